#include "shell/sequence_dialogs.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "games/sequence_games.h"
#include "platform/prompts.h"
#include "records/binary_io.h"

namespace quillon {

namespace {

using records::TSequenceGameRec;
using records::TSequenceLogRec;
using records::TSequenceManager;
using records::TSequenceRec;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Money(int32_t score) { return "$" + QString::number(score); }

// A date-time in days since 30 December 1899, in the system's short format.
QString DateTimeText(double days) {
  const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
  const QDateTime at = base.addMSecs(static_cast<qint64>(std::llround(days * 86400000.0)));
  return QLocale::system().toString(at, QLocale::ShortFormat);
}

// Rows of left-aligned columns; each column as wide as its widest cell.
class Table {
 public:
  void Row(QStringList cells) { rows_.push_back(std::move(cells)); }
  QString Text() const {
    std::vector<int> width;
    for (const QStringList& r : rows_)
      for (int i = 0; i < r.size(); ++i) {
        if (static_cast<int>(width.size()) <= i) width.push_back(0);
        width[static_cast<std::size_t>(i)] = std::max(width[static_cast<std::size_t>(i)], static_cast<int>(r[i].size()));
      }
    QString out;
    for (const QStringList& r : rows_) {
      QString line;
      for (int i = 0; i < r.size(); ++i)
        line += i + 1 < r.size() ? r[i].leftJustified(width[static_cast<std::size_t>(i)] + 2) : r[i];
      out += line.trimmed().isEmpty() ? QString("\n") : line + "\n";
    }
    return out;
  }

 private:
  std::vector<QStringList> rows_;
};

std::string LogName(const std::string& player) { return records::CutToAnsi(player, 20); }

}  // namespace

QString SequenceDurationText(double days) {
  if (days < 0) days = 0;
  const long long seconds = static_cast<long long>(std::floor(days * 86400.0 + 1e-6));
  return QString("%1:%2:%3")
      .arg(seconds / 3600, 2, 10, QChar('0'))
      .arg((seconds / 60) % 60, 2, 10, QChar('0'))
      .arg(seconds % 60, 2, 10, QChar('0'));
}

QString SequenceGamesText(const TSequenceRec& sequence) {
  QStringList names;
  for (const std::string& g : sequence.GamesList) names << Q(g);
  return names.join('\n');
}

QString SequenceStateText(const TSequenceManager& manager, const std::optional<TSequenceGameRec>& inProgress,
                          double elapsed) {
  const TSequenceRec* seq = manager.CurrentSequence();
  if (!seq) return "No game sequence has been played.";
  std::vector<TSequenceGameRec> list = manager.CurrentSequenceGameRecList;
  const auto current = static_cast<std::size_t>(manager.CurrentGameIndex());
  const bool showInProgress = manager.isActive && inProgress && current < list.size();
  if (showInProgress) list[current] = *inProgress;

  QString out = "Game sequence: " + Q(seq->name) + "\n";
  if (manager.isActive)
    out += QString("In progress: game %1 of %2\n\n").arg(current + 1).arg(seq->GamesList.size());
  else
    out += QString(manager.AllGamesInCurrentSequenceAreWon() ? "Finished: all games are won\n\n"
                                                              : "Finished: some games are lost\n\n");
  Table t;
  t.Row({"#", "Game", "Game #", "Status", "Score", "Time"});
  for (std::size_t i = 0; i < list.size(); ++i) {
    const TSequenceGameRec& e = list[i];
    const QString name = i < seq->GamesList.size() ? Q(seq->GamesList[i]) : QString();
    if (e.score == records::kNotPlayedScore) {
      t.Row({QString::number(i + 1), name, "", "Not played", "", ""});
      continue;
    }
    const bool playing = showInProgress && i == current;
    const QString status = playing ? "Playing" : e.status == 1 ? "Won" : "Lost";
    const double time = playing ? elapsed : e.play_time;
    t.Row({QString::number(i + 1), name, e.gnumber ? QString::number(static_cast<uint32_t>(e.gnumber)) : QString(),
           status, Money(e.score), time > 0 ? SequenceDurationText(time) : QString()});
  }
  out += t.Text() + "\n";
  Table totals;
  totals.Row({"Your Score:", Money(manager.GetScoreForSequenceGameRecList(list)) +
                                 "  (games not played count their penalty)"});
  totals.Row({"Maximum Score:", Money(manager.MaxSequenceScore(*seq))});
  double time = manager.GetTimeForSequenceGameRecList(list);
  if (showInProgress) time += elapsed;
  totals.Row({"Time:", SequenceDurationText(time)});
  return out + totals.Text();
}

QString SequenceLogText(const std::vector<TSequenceLogRec>& runs, const std::string& player) {
  const std::string name = LogName(player);
  QString out = "Log for player '" + Q(player) + "'\n\n";
  Table t;
  t.Row({"Game #", "Game Sequence", "Status", "Score", "Moves", "Started", "Time"});
  int shown = 0;
  for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
    if (it->player != name) continue;
    ++shown;
    t.Row({QString::number(static_cast<uint32_t>(it->sgNumber)), Q(it->SequenceName), it->status ? "Won" : "Lost",
           Money(it->TotalScore), QString::number(it->TotalMoves), DateTimeText(it->SequencePlayStarted),
           SequenceDurationText(it->SequencePlayTime)});
  }
  if (shown == 0) return out + "No game sequences have been played.\n";
  return out + t.Text();
}

// ---- Manage Sequences ------------------------------------------------------------------------------

ManageSequencesDialog::ManageSequencesDialog(const TSequenceManager& manager, int selectedId, QWidget* parent)
    : QDialog(parent), manager_(manager) {
  setWindowTitle("Manage Sequences");
  auto* layout = new QVBoxLayout(this);
  auto* lists = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Sequences", this));
  list_ = new QListWidget(this);
  left->addWidget(list_);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("Games", this));
  games_ = new QPlainTextEdit(this);
  games_->setReadOnly(true);
  right->addWidget(games_);
  lists->addLayout(left);
  lists->addLayout(right);
  layout->addLayout(lists);
  unplayable_ = new QLabel(this);
  unplayable_->setObjectName("unplayable");
  unplayable_->setWordWrap(true);
  layout->addWidget(unplayable_);
  for (const auto& s : manager_.SequencesList()) {
    auto* item = new QListWidgetItem(Q(s->name), list_);
    item->setData(Qt::UserRole, static_cast<int>(s->id));
    if (s->id == selectedId) list_->setCurrentItem(item);
  }
  if (!list_->currentItem() && list_->count() > 0) list_->setCurrentRow(0);
  auto* buttons = new QDialogButtonBox(this);
  play_ = buttons->addButton("Play", QDialogButtonBox::AcceptRole);
  play_->setDefault(true);
  play_->setObjectName("play");
  ShowGames();
  connect(list_, &QListWidget::currentItemChanged, this, [this] { ShowGames(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
    if (play_->isEnabled()) accept();
  });
  buttons->addButton("Close", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(480, 320);
}

records::TSequenceRec* ManageSequencesDialog::Selected() const {
  if (!list_->currentItem()) return nullptr;
  return manager_.FindSequenceByID(list_->currentItem()->data(Qt::UserRole).toInt());
}

void ManageSequencesDialog::ShowGames() {
  const TSequenceRec* s = Selected();
  games_->setPlainText(s ? SequenceGamesText(*s) : QString());
  // A run of a sequence naming games this program cannot deal could never be completed.
  std::vector<std::string> missing;
  if (s && manager_.context.games) missing = UndealableGames(*s, *manager_.context.games);
  QStringList names;
  for (const std::string& name : missing) names << Q(name);
  unplayable_->setText(names.isEmpty() ? QString()
                                       : "This sequence cannot be played here: " + names.join(", ") +
                                             (names.size() == 1 ? " is" : " are") + " not available in Quillon.");
  unplayable_->setVisible(!names.isEmpty());
  play_->setEnabled(s && names.isEmpty());
}

// ---- Text views --------------------------------------------------------------------------------------

SequenceTextDialog::SequenceTextDialog(const QString& caption, const QString& text, QWidget* parent)
    : QDialog(parent) {
  Build(caption);
  text_->setPlainText(text);
}

void SequenceTextDialog::Build(const QString& caption) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(text_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(680, 420);
}

QString SequenceTextDialog::text() const { return text_->toPlainText(); }

// ---- The unfinished-sequence question ------------------------------------------------------------------

records::UnfinishedSequenceChoice QtSequencePrompts::Ask(bool offerNextGame) {
  const TSequenceRec* seq = manager_.CurrentSequence();
  const bool last = manager_.CurrentGameIsLastInSequence();
  QMessageBox box(QMessageBox::Information, "Unfinished game sequence: " + (seq ? Q(seq->name) : QString()),
                  "You have the unfinished sequence of games.\nSelect the action you want to perform:",
                  QMessageBox::NoButton, parent_);
  QPushButton* next = nullptr;
  if (offerNextGame) {
    next = box.addButton("Play the next game in this sequence", QMessageBox::AcceptRole);
    next->setEnabled(!last);
  }
  QPushButton* exit = box.addButton(last ? "Finish this sequence" : "Exit the sequence", QMessageBox::DestructiveRole);
  QPushButton* stay = box.addButton("Continue playing the current game", QMessageBox::RejectRole);
  box.setDefaultButton(stay);
  box.setEscapeButton(stay);
  box.exec();
  if (next && box.clickedButton() == next) return records::UnfinishedSequenceChoice::PlayNextGame;
  if (box.clickedButton() == exit) return records::UnfinishedSequenceChoice::ExitSequence;
  return records::UnfinishedSequenceChoice::ContinueCurrentGame;
}

}  // namespace quillon
