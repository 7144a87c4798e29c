// The detailed statistics of one game: played games, win ratio, streaks and moves, with two charts.
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

#include "records/ui/statistics_dialogs.h"

namespace quillon {

using ui::Q;

namespace {

// The captions of the value rows, in the order of DetailedStatistics' fields.
const char* const kPlayed[] = {"Total", "Won", "Lost", "Win ratio", "Average odds of winning", "Best time", "Score",
                               "Average score"};
const char* const kStreaks[] = {"Max winning streak", "Max losing streak", "Current"};
const char* const kMoves[] = {"The smallest number of winning moves", "The max number of winning moves",
                              "The average number of winning moves"};

}  // namespace

TdlgDetailedStatistics::TdlgDetailedStatistics(StatViewContext context, int32_t key, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
  const records::StatSource& source = *context_.source;
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Player", this));
  player_ = ui::NewPlayerBox(source, source.CurrentPlayer(), this);
  top->addWidget(player_, 1);
  top->addWidget(new QLabel("Game", this));
  game_ = new QComboBox(this);
  for (const records::StatItem& item : source.Items()) {
    game_->addItem(Q(item.Name), item.Key);
    if (item.Key == key) game_->setCurrentIndex(game_->count() - 1);
  }
  top->addWidget(game_, 1);
  layout->addLayout(top);
  tabs_ = new QTabBar(this);
  tabs_->addTab("Total");
  tabs_->addTab("Today");
  tabs_->addTab("Current session");
  layout->addWidget(tabs_);

  auto* body = new QGridLayout;
  auto group = [this](const QString& title, const char* const* captions, int count) {
    auto* box = new QGroupBox(title, this);
    auto* form = new QFormLayout(box);
    for (int i = 0; i < count; ++i) {
      auto* caption = new QLabel(QString(captions[i]) + ":", box);
      auto* value = new QLabel(box);
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      form->addRow(caption, value);
      values_.emplace_back(caption, value);
    }
    return box;
  };
  QGroupBox* played = group("Played Games", kPlayed, 8);
  QGroupBox* streaks = group("Streaks", kStreaks, 3);
  QGroupBox* moves = group("Moves", kMoves, 3);
  ratioChart_ = ui::NewBarChart(this);
  ratioChart_->chart()->setTitle("Win ratio");
  streakChart_ = ui::NewBarChart(this);
  body->addWidget(played, 0, 0);
  body->addWidget(ratioChart_, 0, 1);
  body->addWidget(streaks, 1, 0);
  body->addWidget(streakChart_, 1, 1);
  body->addWidget(moves, 2, 0, 1, 2);
  layout->addLayout(body, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);

  connect(player_, &QComboBox::currentIndexChanged, this, [this] { Refill(); });
  connect(game_, &QComboBox::currentIndexChanged, this, [this] { Refill(); });
  connect(tabs_, &QTabBar::currentChanged, this, [this] { Refill(); });
  Refill();
  resize(720, 600);
}

void TdlgDetailedStatistics::SetScope(records::StatScope scope) { tabs_->setCurrentIndex(static_cast<int>(scope)); }
void TdlgDetailedStatistics::SetPlayer(int player) { player_->setCurrentIndex(player); }

void TdlgDetailedStatistics::Refill() {
  const int32_t key = game_->currentData().toInt();
  setWindowTitle("Detailed Statistics for '" + game_->currentText() + "'");
  const int player = player_->currentIndex();
  const records::StatSource& source = *context_.source;
  const auto scope = static_cast<records::StatScope>(tabs_->currentIndex());
  const records::DetailedStatistics d =
      records::ComputeDetailedStatistics(player_->currentText().toStdString(), source.Counts(player, key, scope),
                                         source.Counts(player, key, records::StatScope::Total), source.WinOdds(key));
  const std::string* texts[] = {&d.Total,       &d.Won,          &d.Lost,          &d.WinRatio,
                                &d.AverageOdds, &d.BestTime,     &d.Score,         &d.AverageScore,
                                &d.MaxWinningStreak, &d.MaxLosingStreak, &d.Current, &d.FewestMoves,
                                &d.MostMoves,   &d.AverageMoves};
  for (std::size_t i = 0; i < values_.size(); ++i) {
    // A custom game's average odds are left as they were.
    if (i == 4 && !source.WinOdds(key)) continue;
    values_[i].second->setText(Q(*texts[i]));
  }
  ui::SetBars(ratioChart_, d.WinRatioBars, {QColor(Qt::green), QColor(Qt::yellow)}, true, "%.0f");
  ui::SetBars(streakChart_, {d.StreakBars.begin(), d.StreakBars.end()},
              {QColor(Qt::gray), QColor(Qt::green), QColor(Qt::red)}, true, "%.0f");
}

QString TdlgDetailedStatistics::Value(const QString& caption) const {
  for (const auto& [label, value] : values_)
    if (label->text() == caption + ":") return value->text();
  return {};
}

}  // namespace quillon
