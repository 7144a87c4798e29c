#pragma once

// The "Sequence" menu's windows: Manage Sequences (pick a sequence and play it), the unfinished-sequence
// question, and read-only text views of the current run, the sequence statistics, the sequence log,
// the hi-scores and the score history. The texts are built by plain functions so that they can be
// checked without opening a window.

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/sequences.h"

class QComboBox;
class QLabel;
class QPushButton;
class QListWidget;
class QPlainTextEdit;

namespace quillon {

// A duration in days as "hh:mm:ss".
QString SequenceDurationText(double days);

// The games of a sequence, one name per line.
QString SequenceGamesText(const records::TSequenceRec& sequence);

// The run of the current sequence: one line per game (played, won, lost or not played yet), the score
// so far against the maximum and the playing time so far. `inProgress` replaces the entry of the game
// on the table while a run is active; `elapsed` is that game's playing time so far.
QString SequenceStateText(const records::TSequenceManager& manager,
                          const std::optional<records::TSequenceGameRec>& inProgress, double elapsed);

// The player's finished and unfinished runs as the sequence log holds them, newest first.
QString SequenceLogText(const std::vector<records::TSequenceLogRec>& runs, const std::string& player);

// Manage Sequences: the sequences with their games; "Play" closes it with OK.
class ManageSequencesDialog final : public QDialog {
  Q_OBJECT
 public:
  ManageSequencesDialog(const records::TSequenceManager& manager, int selectedId, QWidget* parent = nullptr);
  // The selected sequence (none when the list is empty).
  records::TSequenceRec* Selected() const;
  QListWidget* list() const { return list_; }

 private:
  void ShowGames();

  const records::TSequenceManager& manager_;
  QListWidget* list_ = nullptr;
  QPlainTextEdit* games_ = nullptr;
  QLabel* unplayable_ = nullptr;  // why Play is disabled
  QPushButton* play_ = nullptr;
};

// A read-only text view.
class SequenceTextDialog final : public QDialog {
  Q_OBJECT
 public:
  SequenceTextDialog(const QString& caption, const QString& text, QWidget* parent = nullptr);
  QString text() const;

 private:
  void Build(const QString& caption);

  QPlainTextEdit* text_ = nullptr;
};

// The unfinished-sequence question as a message box with the three choices.
class QtSequencePrompts final : public records::SequencePrompts {
 public:
  QtSequencePrompts(QWidget* parent, const records::TSequenceManager& manager) : parent_(parent), manager_(manager) {}
  records::UnfinishedSequenceChoice AskUnfinishedSequence() override { return Ask(true); }
  // offerNextGame off: Manage Sequences asks before starting another sequence.
  records::UnfinishedSequenceChoice Ask(bool offerNextGame);

 private:
  QWidget* parent_;
  const records::TSequenceManager& manager_;
};

}  // namespace quillon
