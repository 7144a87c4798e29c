#pragma once

// What the statistics views show, computed from the records: the statistics window's rows, filter,
// sorting and totals line; the detailed statistics; the hi-score ranking; the score history with its
// average and least-squares trend; the win/loss bars; and the win summary. The same views serve the
// games (one row per listed game) and the game sequences (one row per sequence), so they read their
// numbers through StatSource. The dialogs only lay these values out.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/game_log.h"
#include "records/sequences.h"
#include "records/statistics.h"

namespace quillon {
class CustomGameDirectory;
}

namespace quillon::records {

// ---- Scopes and the counters of one scope -----------------------------------------------------------

enum class StatScope { Total = 0, Today = 1, Session = 2 };

// One third of a statistics record (all time, today or this session).
struct ScopeCounts {
  int won = 0;
  int lost = 0;
  int32_t score = 0;
  double bestTime = 0;
  int maxWonStreak = 0;
  int maxLostStreak = 0;
  int currentStreak = 0;
  int streakStatus = 0;  // 1 winning, 0 losing
  int32_t totalWinMoves = 0;
  int minWinMoves = 0;
  int maxWinMoves = 0;
  int total() const { return won + lost; }
};

// Stat_Rec and TSequenceStat name their counters alike.
template <typename Stat>
ScopeCounts CountsOf(const Stat& s, StatScope scope) {
  switch (scope) {
    case StatScope::Today:
      return {s.today_wins,         s.Today_looses,       s.Today_Score,        s.TodayBestTime,
              s.TodayMaxWonStreak,  s.TodayMaxLostStreak, s.TodayCurrentStreak, s.TodayStreakStatus,
              s.TodayTotalWinMoves, s.TodayMinWinMoves,   s.TodayMaxWinMoves};
    case StatScope::Session:
      return {s.Session_wins,         s.Session_looses,       s.Session_Score,        s.SessionBestTime,
              s.SessionMaxWonStreak,  s.SessionMaxLostStreak, s.SessionCurrentStreak, s.SessionStreakStatus,
              s.SessionTotalWinMoves, s.SessionMinWinMoves,   s.SessionMaxWinMoves};
    case StatScope::Total: break;
  }
  return {s.wins,          s.looses,       s.Score,         s.BestTime,    s.MaxWonStreak, s.MaxLostStreak,
          s.CurrentStreak, s.StreakStatus, s.TotalWinMoves, s.MinWinMoves, s.MaxWinMoves};
}

// ---- Where the views read their numbers ------------------------------------------------------------

// One row of the views: a game (its type) or a sequence (its id).
struct StatItem {
  int32_t Key = 0;
  std::string Name;
};

class StatSource {
 public:
  virtual ~StatSource() = default;
  virtual bool SequenceMode() const = 0;
  virtual std::vector<std::string> Players() const = 0;
  virtual int CurrentPlayer() const = 0;
  // The views' games (the listed standard games, then the custom games) or sequences, in list order.
  virtual std::vector<StatItem> Items() const = 0;
  // A player's counters of one item; zeros when the player has none.
  virtual ScopeCounts Counts(int player, int32_t key, StatScope scope) const = 0;
  // The catalogue's odds of winning of a standard game; nullopt for custom games and sequences.
  virtual std::optional<int> WinOdds(int32_t key) const = 0;
};

// The listed standard games, then every custom game (type 1000 + n).
std::vector<StatItem> StatViewGames(const CustomGameDirectory* customs);

class GameStatSource final : public StatSource {
 public:
  GameStatSource(TPlayerList& players, TCustomStatList& customStats, const CustomGameDirectory* customs, double today)
      : players_(players), customStats_(customStats), customs_(customs), today_(today) {}
  bool SequenceMode() const override { return false; }
  std::vector<std::string> Players() const override;
  int CurrentPlayer() const override { return players_.Player_Index; }
  std::vector<StatItem> Items() const override { return StatViewGames(customs_); }
  // A custom game without an entry for the player gets a fresh one.
  ScopeCounts Counts(int player, int32_t key, StatScope scope) const override;
  std::optional<int> WinOdds(int32_t key) const override;

 private:
  TPlayerList& players_;
  TCustomStatList& customStats_;
  const CustomGameDirectory* customs_;
  double today_;
};

class SequenceStatSource final : public StatSource {
 public:
  explicit SequenceStatSource(const TSequenceManager& manager);
  bool SequenceMode() const override { return true; }
  std::vector<std::string> Players() const override;
  int CurrentPlayer() const override;
  std::vector<StatItem> Items() const override;
  ScopeCounts Counts(int player, int32_t key, StatScope scope) const override;
  std::optional<int> WinOdds(int32_t) const override { return std::nullopt; }
  // The played-sequences file is read once; Reload reads it again (after clearing).
  void Reload();

 private:
  const TSequenceManager& manager_;
  std::vector<TSequenceStat> stats_;
};

// ---- Texts -------------------------------------------------------------------------------------------

// The system's currency symbol when it is one character other than "?", else a blank.
std::string CurrencySign(std::string_view systemSymbol);
// A duration in days as "hh:nn:ss".
std::string ClockText(double days);
// A ratio with one decimal and "%": "75.0%".
std::string RatioText(double ratio);
// Two decimals.
std::string AverageText(double average);
// x * 100 / total, 0 when total is 0.
double Ratio(int part, int total);
double Average(int64_t sum, int total);
// Whole percent, halves to even.
int RoundPercent(int part, int total);

// ---- Statistics window -------------------------------------------------------------------------------

// The "Show" filter: "All games", "Played", "Not Played", "Won", "Not won".
enum class StatShow { All = 0, Played = 1, NotPlayed = 2, Won = 3, NotWon = 4 };

struct StatRow {
  int32_t Key = 0;
  std::string Name;
  int Total = 0, Won = 0, Lost = 0;
  double Ratio = 0;
  int32_t Score = 0;
  double Average = 0;
  double BestTime = 0;
};

struct StatTotals {
  int Rows = 0;
  int Total = 0, Won = 0, Lost = 0;
  int64_t Score = 0;
  double Ratio = 0;
  double Average = 0;
  std::optional<double> BestTime;  // the smallest best time above 1e-10
};

bool StatRowShown(StatShow show, const StatRow& row);
std::vector<StatRow> BuildStatRows(const StatSource& source, int player, StatScope scope, StatShow show);
StatTotals ComputeStatTotals(const std::vector<StatRow>& rows);

// Columns "Game", "Total", "Won", "Lost", "W/L Ratio", "Score", "Average", "Best Time".
enum class StatColumn { Game = 0, Total, Won, Lost, Ratio, Score, Average, BestTime };
// The exchange sort of the views: for each position, every later row that compares smaller (larger
// when descending) is exchanged with it. "Game" and "Best Time" compare as text, without case.
void SortStatRows(std::vector<StatRow>& rows, StatColumn column, bool ascending);
// Each column sorts ascending at its first click, then alternates.
class ColumnDirections {
 public:
  explicit ColumnDirections(int columns) : next_(static_cast<std::size_t>(columns), true) {}
  bool Next(int column);  // the direction of this click (true ascending)
 private:
  std::vector<bool> next_;
};

// Cells of a row (and of the totals line, whose first cell is "Total: " + the row count).
std::vector<std::string> StatRowCells(const StatRow& row, const std::string& currency);
std::vector<std::string> StatTotalsCells(const StatTotals& totals, const std::string& currency);

// ---- Win/loss bars and detailed statistics ---------------------------------------------------------

struct Bar {
  std::string Label;
  double Value = 0;
};

// The value axis of a bar chart: whole numbers from Min to Max in steps of Step (1, 2 or 5 times a
// power of ten), so that every tick reads as a distinct whole number ("0, 1, 2", never "0, 0, 1").
// Zero is always on the axis; a chart without values gets 0 to 1. Percentages up to 100 end at 100
// at most.
struct ValueAxis {
  double Min = 0, Max = 1, Step = 1;
  int TickCount() const;
};
ValueAxis WholeNumberAxis(const std::vector<double>& values, int maxTicks = 6);

// The player's bar (only when the scope's wins are not 0): the scope's wins over all-time games, and
// for a standard game the catalogue's odds.
std::vector<Bar> WinLossBars(const std::string& player, const ScopeCounts& scope, const ScopeCounts& allTime,
                             std::optional<int> winOdds);

struct DetailedStatistics {
  std::string Total, Won, Lost, WinRatio, AverageOdds, BestTime, Score, AverageScore;
  std::string MaxWinningStreak, MaxLosingStreak, Current;
  std::string FewestMoves, MostMoves, AverageMoves;
  std::vector<Bar> WinRatioBars;
  std::array<Bar, 3> StreakBars;  // lost (negative), current, won
};
DetailedStatistics ComputeDetailedStatistics(const std::string& player, const ScopeCounts& scope,
                                             const ScopeCounts& allTime, std::optional<int> winOdds);

// ---- Hi-scores -------------------------------------------------------------------------------------

enum class HiScoreKind { BestTime = 0, TotalScore, AverageScore, WinRatio, LongestStreak, FewestMoves };
inline constexpr int kHiScoreRows = 10;
inline constexpr std::string_view kNoBestTime = "99:59:59";

struct HiScoreEntry {
  int Rank = 0;
  std::string Player;
  double Value = 0;
  std::string Text;  // the table's cell
};

struct HiScoreCandidate {
  std::string Player;
  ScopeCounts Counts;
};
// Every player whose total in the scope is above 0, in player-list order.
std::vector<HiScoreCandidate> HiScoreCandidates(const StatSource& source, int32_t key, StatScope scope);
// At most ten entries, best first. Best times rank ascending as text (no time last); the fewest
// winning moves rank ascending (none yet last); every other kind ranks the largest first.
std::vector<HiScoreEntry> RankHiScores(const std::vector<HiScoreCandidate>& candidates, HiScoreKind kind,
                                       const std::string& currency);
std::string HiScoreKindTitle(HiScoreKind kind);

// ---- Score history ------------------------------------------------------------------------------------

// A game or a played sequence as the history shows it.
struct HistoryRecord {
  int32_t Key = 0;
  std::string Player;  // as stored (cut to 20 characters)
  int32_t Score = 0;
  bool Won = false;
  uint32_t Deal = 0;
  double Started = 0;
  double PlayTime = 0;
  int32_t Moves = 0;
  int32_t Session = 0;
};
HistoryRecord HistoryOf(const TLogRecord& r);
HistoryRecord HistoryOf(const TSequenceLogRec& r);

// "All", "Last 30 days", "Last 7 days", "Today", "Current session", "Last N games".
enum class HistoryFilter { All = 0, Last30Days, Last7Days, Today, CurrentSession, LastGames };
inline constexpr int kHistoryLimit = 20000;
// The N of "Last N games" from its field: 20000 when it is not a number.
int HistoryAmountOf(std::string_view text);

std::vector<HistoryRecord> FilterHistory(const std::vector<HistoryRecord>& log, int32_t key, const std::string& player,
                                         HistoryFilter filter, int amount, double today, int32_t session);

struct HistorySeries {
  std::vector<double> Scores;                 // point i + 1
  int64_t AverageValue = 0;                   // integer quotient of the sum by the count
  std::vector<double> Trend;                  // empty below two points
  std::array<double, 3> TrendCoefficients{};  // c0 + c1 i + c2 i^2
  bool AxisAutomatic = true;
  double AxisMin = 0, AxisMax = 0;
};
// Least squares of degree 2 through (i, y_i), i = 1..n (of degree n - 1 when fewer points than three).
std::array<double, 3> QuadraticTrend(const std::vector<double>& y);
HistorySeries ComputeHistorySeries(const std::vector<HistoryRecord>& records);
// The line under the chart for a point.
std::string HistoryPointText(const HistoryRecord& r, const std::string& startedText);

// ---- Win summary --------------------------------------------------------------------------------------

// Over every player's entry of the game, before the win is recorded.
struct WinSummaryBests {
  double BestTime = 99.99;  // days; 99.99 when nobody has one
  int BestWinPercent = 0;
  int LongestStreak = 0;
};
WinSummaryBests ComputeWinSummaryBests(const std::vector<ScopeCounts>& allPlayers);

struct WinSummary {
  bool StatisticsEnabled = true;
  // Show Solution played part of the game: nothing was counted (StatisticsEnabled is then false).
  bool PlayedByComputer = false;
  std::string YourTime, YourBestTime, BestTime;
  std::string Won, Lost, Total, BestWinRatio;
  std::string WinningStreak, YourLongestStreak, LongestStreak;
  std::vector<std::string> Stars;
};
// `after` is the player's entry once the win is counted, before the best times and streak maxima
// are updated (`playerBestTime` is the best time then).
WinSummary ComputeWinSummary(double gameTime, const WinSummaryBests& before, const ScopeCounts& after,
                             double playerBestTime, bool statisticsEnabled);

// ---- The game selection's panel ---------------------------------------------------------------------------

// Image 0 won at least once, 1 lost, 2 never played.
int GameStatusImage(const Stat_Rec& stat);

struct GameStatsPanel {
  std::string Won = "0", Total = "0", WinRatio = "0", Average;
  bool AverageShown = false;
};
// The panel for a game's record; winOdds for a standard game (nullopt hides "Average win ratio:").
GameStatsPanel ShowGameStats(const Stat_Rec* stat, std::optional<int> winOdds);

}  // namespace quillon::records
