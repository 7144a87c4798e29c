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
using records::TSequenceStat;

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

QString Percent(int part, int total) {
  if (total <= 0) return "-";
  return QString::number(static_cast<int>(std::lround(100.0 * part / total))) + "%";
}

QString BestTimeText(double days) { return days > 0 ? SequenceDurationText(days) : QString("-"); }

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

QString SequenceStatisticsText(const TSequenceManager& manager, const std::string& player) {
  const std::vector<TSequenceStat> stats = manager.LoadSequenceStatList(player);
  QString out = "Statistics for player '" + Q(player) + "'\n";
  struct Scope {
    const char* title;
    int (*won)(const TSequenceStat&);
    int (*lost)(const TSequenceStat&);
    int32_t (*score)(const TSequenceStat&);
    double (*best)(const TSequenceStat&);
  };
  const Scope scopes[] = {
      {"All time", [](const TSequenceStat& s) -> int { return s.wins; }, [](const TSequenceStat& s) -> int { return s.looses; },
       [](const TSequenceStat& s) { return s.Score; }, [](const TSequenceStat& s) { return s.BestTime; }},
      {"Today", [](const TSequenceStat& s) -> int { return s.today_wins; },
       [](const TSequenceStat& s) -> int { return s.Today_looses; }, [](const TSequenceStat& s) { return s.Today_Score; },
       [](const TSequenceStat& s) { return s.TodayBestTime; }},
      {"This session", [](const TSequenceStat& s) -> int { return s.Session_wins; },
       [](const TSequenceStat& s) -> int { return s.Session_looses; },
       [](const TSequenceStat& s) { return s.Session_Score; }, [](const TSequenceStat& s) { return s.SessionBestTime; }},
  };
  for (const Scope& scope : scopes) {
    out += "\n" + QString(scope.title) + "\n";
    Table t;
    t.Row({"Game Sequence", "Total", "Won", "Lost", "Won %", "Score", "Best Time"});
    int won = 0, lost = 0;
    int64_t score = 0;
    for (const TSequenceStat& s : stats) {
      const int w = scope.won(s), l = scope.lost(s);
      won += w;
      lost += l;
      score += scope.score(s);
      t.Row({Q(manager.FindSequenceNameByID(s.SequenceID)), QString::number(w + l), QString::number(w),
             QString::number(l), Percent(w, w + l), Money(scope.score(s)), BestTimeText(scope.best(s))});
    }
    t.Row({"Total", QString::number(won + lost), QString::number(won), QString::number(lost), Percent(won, won + lost),
           "$" + QString::number(score), ""});
    out += t.Text();
  }
  return out;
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

QString SequenceHiScoresText(const TSequenceManager& manager, const TSequenceRec& sequence) {
  std::vector<TSequenceStat> stats;
  for (const TSequenceStat& s : manager.LoadSequenceStatList())
    if (s.SequenceID == sequence.id && s.wins + s.looses > 0) stats.push_back(s);
  std::stable_sort(stats.begin(), stats.end(), [](const TSequenceStat& a, const TSequenceStat& b) {
    if (a.wins != b.wins) return a.wins > b.wins;
    return a.HighestScore > b.HighestScore;
  });
  QString out = "Hi-Scores for game sequence '" + Q(sequence.name) + "'\n\n";
  if (stats.empty()) {
    out += "No runs of this sequence have been finished.\n";
  } else {
    Table t;
    t.Row({"Player", "Total", "Won", "Won %", "Score", "Best Score", "Best Time", "Winning Streak", "Fewest Moves"});
    for (const TSequenceStat& s : stats) {
      const int total = s.wins + s.looses;
      t.Row({Q(s.player), QString::number(total), QString::number(s.wins), Percent(s.wins, total), Money(s.Score),
             Money(s.HighestScore), BestTimeText(s.BestTime), QString::number(s.MaxWonStreak),
             s.MinWinMoves ? QString::number(s.MinWinMoves) : QString("-")});
    }
    out += t.Text();
  }
  const auto [bestTime, bestScore] = manager.GetBestTimeAndScoreForAllPlayers(sequence);
  out += "\nBest Time: " + (bestTime > 0 ? SequenceDurationText(bestTime) : QString("----"));
  out += "\nBest Score: " + (bestScore == -10000 ? QString("----") : Money(bestScore)) + "\n";
  return out;
}

QString SequenceScoreHistoryText(const std::vector<TSequenceLogRec>& runs, const TSequenceRec& sequence,
                                 const std::string& player) {
  const std::string name = LogName(player);
  QString out = "Score history of '" + Q(sequence.name) + "' for player '" + Q(player) + "'\n\n";
  Table t;
  t.Row({"#", "Started", "Status", "Score"});
  int n = 0;
  int64_t sum = 0;
  for (const TSequenceLogRec& r : runs) {
    if (r.sequenceID != sequence.id || r.player != name) continue;
    ++n;
    sum += r.TotalScore;
    t.Row({QString::number(n), DateTimeText(r.SequencePlayStarted), r.status ? "Won" : "Lost", Money(r.TotalScore)});
  }
  if (n == 0) return out + "No runs of this sequence in the log.\n";
  return out + t.Text() +
         QString("\nRuns: %1   Average score: $%2\n").arg(n).arg(QString::number(static_cast<double>(sum) / n, 'f', 1));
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

SequenceTextDialog::SequenceTextDialog(const QString& caption, const TSequenceManager& manager, int selectedId,
                                       std::function<QString(const TSequenceRec&)> textOf, QWidget* parent)
    : QDialog(parent) {
  sequences_ = new QComboBox(this);
  for (const auto& s : manager.SequencesList()) {
    sequences_->addItem(Q(s->name), static_cast<int>(s->id));
    if (s->id == selectedId) sequences_->setCurrentIndex(sequences_->count() - 1);
  }
  Build(caption);
  auto show = [this, &manager, textOf = std::move(textOf)] {
    const TSequenceRec* s = manager.FindSequenceByID(sequences_->currentData().toInt());
    text_->setPlainText(s ? textOf(*s) : QString());
  };
  show();
  connect(sequences_, &QComboBox::currentIndexChanged, this, show);
}

void SequenceTextDialog::Build(const QString& caption) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  if (sequences_) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Game Sequence", this));
    row->addWidget(sequences_, 1);
    layout->addLayout(row);
  }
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
