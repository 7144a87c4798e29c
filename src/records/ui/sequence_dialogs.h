#pragma once

// The game sequences' dialogs: Manage Sequences (TdlgManageSequences), Create game sequence
// (TdlgSequenceCreate), the unfinished-sequence question (TdlgUnfinishedSequence), Current Sequence
// State (TdlgSequenceState), and the two log views: the sequence log (TdlgSequenceLog) and the game
// log (TdlgGameLog), which share their grid, player choice and filter (TLogView).

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "records/log_views.h"
#include "records/sequence_views.h"
#include "records/sequences.h"
#include "records/ui/statistics_dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace quillon {

// ---- Create game sequence --------------------------------------------------------------------------

class TdlgSequenceCreate final : public QDialog {
  Q_OBJECT
 public:
  // `allGames`: every standard game name and every custom game.
  TdlgSequenceCreate(records::TSequenceManager& manager, const std::vector<std::string>& allGames,
                     QWidget* parent = nullptr);
  QLineEdit* nameField() const { return name_; }
  QListWidget* allList() const { return all_; }
  QListWidget* selectedList() const { return selected_; }
  QPushButton* button(const QString& text) const;
  // "->" and "<-".
  void MoveToSelected();
  void MoveToAll();
  // "OK": refuses an empty game list and a name in use (the dialog stays open); otherwise creates the
  // sequence and closes.
  void accept() override;

 private:
  void Move(QListWidget* from, QListWidget* to);
  void UpdateButtons();

  records::TSequenceManager& manager_;
  QLineEdit* name_ = nullptr;
  QListWidget* all_ = nullptr;
  QListWidget* selected_ = nullptr;
  QPushButton* toSelected_ = nullptr;
  QPushButton* toAll_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// ---- Manage Sequences ------------------------------------------------------------------------------

struct ManageSequencesContext {
  records::TSequenceManager* manager = nullptr;
  std::vector<std::string> players;
  int currentPlayer = 0;
  int32_t lastSelectedId = 0;
  // Every standard game name and every custom game, for Create.
  std::vector<std::string> allGames;
  // The games of a sequence this program cannot deal (such a sequence is shown, never played).
  std::function<std::vector<std::string>(const records::TSequenceRec&)> Undealable;
  std::function<void()> OpenStatistics;
  std::function<void()> OpenLog;
};

class TdlgManageSequences final : public QDialog {
  Q_OBJECT
 public:
  TdlgManageSequences(ManageSequencesContext context, QWidget* parent = nullptr);
  // The selected sequence (none when the list is empty).
  records::TSequenceRec* Selected() const;
  // The player of the "Player" drop-down.
  int Player() const;
  QListWidget* list() const { return list_; }
  QPlainTextEdit* games() const { return games_; }
  QComboBox* playerBox() const { return player_; }
  QPushButton* button(const QString& text) const;

 private:
  void Fill(int32_t selectId);
  void ShowGames();

  ManageSequencesContext context_;
  QListWidget* list_ = nullptr;
  QPlainTextEdit* games_ = nullptr;
  QComboBox* player_ = nullptr;
  QLabel* unplayable_ = nullptr;  // why Play is disabled
  QPushButton* play_ = nullptr;
  QPushButton* delete_ = nullptr;
};

// ---- The unfinished-sequence question --------------------------------------------------------------

class TdlgUnfinishedSequence final : public QDialog {
  Q_OBJECT
 public:
  // `offerNextGame` off (Manage Sequences) leaves "Play the next game in this sequence" out.
  TdlgUnfinishedSequence(const QString& sequenceName, bool lastGame, bool offerNextGame, QWidget* parent = nullptr);
  records::UnfinishedSequenceChoice Choice() const { return choice_; }
  QPushButton* button(const QString& text) const;

 private:
  records::UnfinishedSequenceChoice choice_ = records::UnfinishedSequenceChoice::ContinueCurrentGame;
};

// The game flow's question, asked through TdlgUnfinishedSequence.
class QtSequencePrompts final : public records::SequencePrompts {
 public:
  QtSequencePrompts(QWidget* parent, const records::TSequenceManager& manager) : parent_(parent), manager_(manager) {}
  records::UnfinishedSequenceChoice AskUnfinishedSequence() override { return Ask(true); }
  records::UnfinishedSequenceChoice Ask(bool offerNextGame);

 private:
  QWidget* parent_;
  const records::TSequenceManager& manager_;
};

// ---- Current Sequence State ------------------------------------------------------------------------

class TdlgSequenceState final : public QDialog {
  Q_OBJECT
 public:
  TdlgSequenceState(const records::SequenceStateView& view, QWidget* parent = nullptr);
  QTableWidget* gamesGrid() const { return games_; }
  QTableWidget* totalsGrid() const { return totals_; }
  QTableWidget* summaryGrid() const { return summary_; }
  QLabel* headline() const { return headline_; }
  QPushButton* button() const { return button_; }

 private:
  QTableWidget* games_ = nullptr;
  QTableWidget* totals_ = nullptr;
  QTableWidget* summary_ = nullptr;
  QLabel* headline_ = nullptr;
  QPushButton* button_ = nullptr;
};

// ---- Log views -------------------------------------------------------------------------------------

struct LogViewContext {
  // Players, the day and session, the score history (in the log's mode).
  StatViewContext stats;
  // The log, oldest first; read once when the view opens.
  std::function<std::vector<records::LogViewRow>()> ReadLog;
  // The "Filter log records" choice, shared by both log views.
  int* LogFilter = nullptr;
};

// The grid with its sortable columns, the player, the filter, "&OK" and "Score &History...".
class TLogView : public QDialog {
  Q_OBJECT
 public:
  QTableWidget* grid() const { return grid_; }
  QComboBox* playerBox() const { return player_; }
  QComboBox* filterBox() const { return filter_; }
  QPushButton* button(const QString& text) const;
  // The row's log entry, or nullptr.
  const records::LogViewRow* RowAt(int row) const;
  const records::LogViewRow* SelectedRow() const;
  // A click on a column header.
  void SortBy(int column);

 protected:
  // `columns`: the header texts (the game log adds "Comment").
  TLogView(LogViewContext context, const QStringList& columns, QWidget* parent);
  void Rebuild();
  void ShowRows();
  QPushButton* AddButton(const QString& text, const std::function<void()>& run);
  LogViewContext context_;
  std::vector<records::LogViewRow> log_;

 private:
  void SetCaption();

  std::vector<records::LogViewRow> rows_;
  QTableWidget* grid_ = nullptr;
  QComboBox* player_ = nullptr;
  QComboBox* filter_ = nullptr;
  QLayout* buttons_ = nullptr;
  records::ColumnDirections directions_{records::kLogColumnCount};
  std::string currency_;
};

class TdlgSequenceLog final : public TLogView {
  Q_OBJECT
 public:
  TdlgSequenceLog(LogViewContext context, QWidget* parent = nullptr);
};

// The game log: also replays a game and edits its comment.
class TdlgGameLog final : public TLogView {
  Q_OBJECT
 public:
  static constexpr int kReplayResult = 4;
  // `ChangeComment` writes the comment of a log record (by its record number).
  TdlgGameLog(LogViewContext context, std::function<void(std::size_t, const std::string&)> ChangeComment,
              QWidget* parent = nullptr);
  // The game to replay after kReplayResult.
  const records::LogViewRow& Replay() const { return replay_; }

 private:
  std::function<void(std::size_t, const std::string&)> changeComment_;
  records::LogViewRow replay_;
};

}  // namespace quillon
