#include "records/stat_views.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "games/custom_games.h"
#include "i18n/text.h"
#include "io/binary_io.h"

namespace quillon::records {
namespace {

// Three players and three games; the numbers are small enough to check by hand.
class FixtureSource final : public StatSource {
 public:
  bool SequenceMode() const override { return false; }
  std::vector<std::string> Players() const override { return {"Ann", "Bob", "Cy"}; }
  int CurrentPlayer() const override { return 0; }
  std::vector<StatItem> Items() const override { return {{108, "Klondike"}, {32, "FreeCell"}, {1000, "my game"}}; }
  ScopeCounts Counts(int player, int32_t key, StatScope scope) const override {
    auto it = counts.find({player, key, static_cast<int>(scope)});
    return it == counts.end() ? ScopeCounts{} : it->second;
  }
  std::optional<int> WinOdds(int32_t key) const override { return key == 108 ? std::optional<int>(23) : std::nullopt; }
  std::map<std::tuple<int, int32_t, int>, ScopeCounts> counts;
};

ScopeCounts Counts(int won, int lost, int32_t score, double best = 0, int maxStreak = 0, int minMoves = 0) {
  ScopeCounts c;
  c.won = won;
  c.lost = lost;
  c.score = score;
  c.bestTime = best;
  c.maxWonStreak = maxStreak;
  c.minWinMoves = minMoves;
  return c;
}

constexpr double kMinute = 1.0 / 1440;

FixtureSource Fixture() {
  FixtureSource f;
  f.counts[{0, 108, 0}] = Counts(3, 1, 120, 4 * kMinute);
  f.counts[{0, 32, 0}] = Counts(0, 2, -10);
  f.counts[{0, 108, 1}] = Counts(1, 0, 40, 5 * kMinute);
  return f;
}

TEST(StatViews, RowsRatiosAveragesAndTotals) {
  const FixtureSource f = Fixture();
  const auto rows = BuildStatRows(f, 0, StatScope::Total, StatShow::All);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(StatRowCells(rows[0], "$"),
            (std::vector<std::string>{"Klondike", "4", "3", "1", "75.0%", "$120", "$30.00", "00:04:00"}));
  EXPECT_EQ(StatRowCells(rows[1], "$"),
            (std::vector<std::string>{"FreeCell", "2", "0", "2", "0.0%", "$-10", "$-5.00", ""}));
  EXPECT_EQ(StatRowCells(rows[2], "$"),
            (std::vector<std::string>{"my game", "0", "0", "0", "0.0%", "$0", "$0.00", ""}));
  // 3 of 6 won, 110 over 6 games, the smallest best time.
  EXPECT_EQ(StatTotalsCells(ComputeStatTotals(rows), "$"),
            (std::vector<std::string>{"Total: 3", "6", "3", "3", "50.0%", "$110", "$18.33", "00:04:00"}));
  // The scope picks the other third of the record.
  const auto today = BuildStatRows(f, 0, StatScope::Today, StatShow::Played);
  ASSERT_EQ(today.size(), 1u);
  EXPECT_EQ(today[0].Total, 1);
  EXPECT_EQ(StatTotalsCells(ComputeStatTotals({}), "$")[4], "0.0%");
}

TEST(StatViews, ShowFilter) {
  const FixtureSource f = Fixture();
  struct Case {
    StatShow show;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {StatShow::All, {"Klondike", "FreeCell", "my game"}},
      {StatShow::Played, {"Klondike", "FreeCell"}},
      {StatShow::NotPlayed, {"my game"}},
      {StatShow::Won, {"Klondike"}},
      {StatShow::NotWon, {"FreeCell"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const StatRow& r : BuildStatRows(f, 0, StatScope::Total, c.show)) names.push_back(r.Name);
    EXPECT_EQ(names, c.names) << static_cast<int>(c.show);
  }
  // A row with a best time but no games counts as played.
  StatRow timeOnly;
  timeOnly.BestTime = kMinute;
  EXPECT_TRUE(StatRowShown(StatShow::Played, timeOnly));
  EXPECT_FALSE(StatRowShown(StatShow::NotPlayed, timeOnly));
}

TEST(StatViews, SortingByColumnsAndDirections) {
  const FixtureSource f = Fixture();
  auto names = [](const std::vector<StatRow>& rows) {
    std::vector<std::string> n;
    for (const StatRow& r : rows) n.push_back(r.Name);
    return n;
  };
  auto rows = BuildStatRows(f, 0, StatScope::Total, StatShow::All);
  SortStatRows(rows, StatColumn::Game, true);  // without regard to case
  EXPECT_EQ(names(rows), (std::vector<std::string>{"FreeCell", "Klondike", "my game"}));
  SortStatRows(rows, StatColumn::Score, false);
  EXPECT_EQ(names(rows), (std::vector<std::string>{"Klondike", "my game", "FreeCell"}));
  SortStatRows(rows, StatColumn::Lost, true);
  EXPECT_EQ(names(rows).front(), "my game");
  SortStatRows(rows, StatColumn::BestTime, false);
  EXPECT_EQ(names(rows).front(), "Klondike");

  ColumnDirections d(8);
  EXPECT_TRUE(d.Next(2));
  EXPECT_FALSE(d.Next(2));
  EXPECT_TRUE(d.Next(2));
  EXPECT_TRUE(d.Next(5));  // every column keeps its own direction
}

TEST(StatViews, HiScoreRankings) {
  FixtureSource f;
  f.counts[{0, 108, 0}] = Counts(3, 1, 120, 4 * kMinute, 2, 40);
  f.counts[{1, 108, 0}] = Counts(1, 3, 120, 2 * kMinute, 1, 25);
  f.counts[{2, 108, 0}] = Counts(0, 2, -20, 0, 0, 0);
  const auto candidates = HiScoreCandidates(f, 108, StatScope::Total);
  ASSERT_EQ(candidates.size(), 3u);
  struct Case {
    HiScoreKind kind;
    std::vector<std::string> players;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      // No best time ranks last and shows an empty cell.
      {HiScoreKind::BestTime, {"Bob", "Ann", "Cy"}, {"00:02:00  ", "00:04:00  ", ""}},
      // Equal totals: the exchange sort moves Cy to the front, swapping Ann behind Bob; read from the
      // end, Ann leads.
      {HiScoreKind::TotalScore, {"Ann", "Bob", "Cy"}, {"$120", "$120", "$-20"}},
      {HiScoreKind::AverageScore, {"Ann", "Bob", "Cy"}, {"$30.00", "$30.00", "$-10.00"}},
      {HiScoreKind::WinRatio, {"Ann", "Bob", "Cy"}, {"75.0%", "25.0%", "0.0%"}},
      {HiScoreKind::LongestStreak, {"Ann", "Bob", "Cy"}, {"2", "1", "0"}},
      // The fewest moves first; a player without a won game (0) last.
      {HiScoreKind::FewestMoves, {"Bob", "Ann", "Cy"}, {"25", "40", "0"}},
  };
  for (const Case& c : cases) {
    const auto ranked = RankHiScores(candidates, c.kind, "$");
    std::vector<std::string> players, texts;
    for (const HiScoreEntry& e : ranked) {
      players.push_back(e.Player);
      texts.push_back(e.Text);
      EXPECT_EQ(e.Rank, static_cast<int>(players.size()));
    }
    EXPECT_EQ(players, c.players) << HiScoreKindTitle(c.kind);
    EXPECT_EQ(texts, c.texts) << HiScoreKindTitle(c.kind);
  }
  // Two players with equal values in list order A, B: B is listed first.
  const auto pair = RankHiScores({{"A", Counts(1, 0, 5)}, {"B", Counts(1, 0, 5)}}, HiScoreKind::TotalScore, "$");
  EXPECT_EQ(pair[0].Player, "B");
  // A player without games in the scope is no candidate; the table holds ten at most.
  EXPECT_TRUE(HiScoreCandidates(f, 108, StatScope::Today).empty());
  std::vector<HiScoreCandidate> many(12, HiScoreCandidate{"P", Counts(1, 0, 5)});
  EXPECT_EQ(RankHiScores(many, HiScoreKind::TotalScore, "$").size(), 10u);
}

TEST(StatViews, QuadraticTrendCoefficients) {
  struct Case {
    std::vector<double> y;
    std::array<double, 3> c;
  };
  const Case cases[] = {
      {{1, 4, 9, 16}, {0, 0, 1}},         // y = x^2 exactly
      {{5, 1, 2, 6}, {12.5, -9.6, 2.0}},  // normal equations: 4 10 30 | 14, 10 30 100 | 37, 30 100 354 | 123
      {{3, 5, 7}, {1, 2, 0}},             // a straight line
      {{10, 20}, {0, 10, 0}},             // two points: the line through them
  };
  for (const Case& c : cases) {
    const auto got = QuadraticTrend(c.y);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.c[i], 1e-9) << i;
  }
}

TEST(StatViews, HistorySeriesAverageTrendAndAxis) {
  auto records = [](std::vector<int32_t> scores) {
    std::vector<HistoryRecord> r;
    for (int32_t s : scores) r.push_back(HistoryRecord{108, "Ann", s});
    return r;
  };
  const HistorySeries s = ComputeHistorySeries(records({5, 1, 2, 6}));
  EXPECT_EQ(s.AverageValue, 3);  // 14 div 4
  ASSERT_EQ(s.Trend.size(), 4u);
  EXPECT_NEAR(s.Trend[0], 4.9, 1e-9);
  EXPECT_NEAR(s.Trend[3], 6.1, 1e-9);
  EXPECT_FALSE(s.AxisAutomatic);
  EXPECT_EQ(s.AxisMin, -4);
  EXPECT_EQ(s.AxisMax, 16);
  EXPECT_EQ(ComputeHistorySeries(records({-7, 0})).AverageValue, -3);  // truncated toward zero
  // Equal scores: the trend joins the scores themselves.
  EXPECT_EQ(ComputeHistorySeries(records({8, 8, 8})).Trend, (std::vector<double>{8, 8, 8}));
  // One record: one point, no trend, an automatic axis.
  const HistorySeries one = ComputeHistorySeries(records({12}));
  EXPECT_EQ(one.Scores.size(), 1u);
  EXPECT_TRUE(one.Trend.empty());
  EXPECT_TRUE(one.AxisAutomatic);
  EXPECT_EQ(one.AverageValue, 12);
}

TEST(StatViews, HistoryFilters) {
  const double today = 45000.5;
  std::vector<HistoryRecord> log;
  auto add = [&log](int32_t key, const std::string& player, double started, int32_t session, int32_t score) {
    HistoryRecord r{key, player, score};
    r.Started = started;
    r.PlayTime = 0.01;
    r.Session = session;
    log.push_back(r);
  };
  add(108, "Ann", 44960.2, 1, 1);  // 40 days ago
  add(108, "Ann", 44980.2, 1, 2);  // 20 days ago
  add(108, "Ann", 44995.2, 2, 3);  // 5 days ago
  add(108, "Ann", 45000.1, 3, 4);  // today
  add(108, "Bob", 45000.1, 3, 5);
  add(32, "Ann", 45000.1, 3, 6);
  struct Case {
    HistoryFilter filter;
    int amount;
    std::vector<double> scores;
  };
  const Case cases[] = {
      {HistoryFilter::All, 0, {1, 2, 3, 4}},
      {HistoryFilter::Last30Days, 0, {2, 3, 4}},
      {HistoryFilter::Last7Days, 0, {3, 4}},
      {HistoryFilter::Today, 0, {4}},
      {HistoryFilter::CurrentSession, 0, {4}},
      {HistoryFilter::LastGames, 2, {3, 4}},
      {HistoryFilter::LastGames, HistoryAmountOf(""), {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    const auto kept = FilterHistory(log, 108, "Ann", c.filter, c.amount, today, 3);
    EXPECT_EQ(ComputeHistorySeries(kept).Scores, c.scores) << static_cast<int>(c.filter);
  }
  EXPECT_EQ(HistoryAmountOf("30"), 30);
  EXPECT_EQ(HistoryAmountOf("3x"), kHistoryLimit);
  // The log keeps names cut to 20 characters.
  add(108, CutToAnsi("A very long player name here", 20), 45000.1, 3, 7);
  EXPECT_EQ(FilterHistory(log, 108, "A very long player name here", HistoryFilter::All, 0, today, 3).size(), 1u);
}

TEST(StatViews, DetailedStatisticsAndBars) {
  ScopeCounts c = Counts(3, 1, 90, 4 * kMinute);
  c.maxWonStreak = 2;
  c.maxLostStreak = 1;
  c.currentStreak = 2;
  c.streakStatus = 1;
  c.totalWinMoves = 250;
  c.minWinMoves = 70;
  c.maxWinMoves = 100;
  const DetailedStatistics d = ComputeDetailedStatistics("Ann", c, c, 23);
  EXPECT_EQ(d.WinRatio, "75.0%");
  EXPECT_EQ(d.AverageScore, "22.50");
  EXPECT_EQ(d.AverageOdds, "23%");
  EXPECT_EQ(d.Current, "2 wins");
  EXPECT_EQ(d.AverageMoves, "83");  // 250 div 3
  EXPECT_EQ(d.FewestMoves, "70");
  ASSERT_EQ(d.WinRatioBars.size(), 2u);
  EXPECT_EQ(d.WinRatioBars[0].Label, "Ann - 75.0%");
  EXPECT_EQ(d.WinRatioBars[1].Label, "Odds of Winning - 23%");
  EXPECT_EQ(d.StreakBars[0].Value, -1);
  EXPECT_EQ(d.StreakBars[1].Value, 2);
  EXPECT_EQ(d.StreakBars[2].Label, "Won:2");

  // Today's wins over all-time games; no wins in the scope: no player's bar.
  const ScopeCounts today = Counts(1, 0, 0);
  EXPECT_EQ(WinLossBars("Ann", today, c, std::nullopt)[0].Value, 25.0);
  const DetailedStatistics none = ComputeDetailedStatistics("Ann", ScopeCounts{}, ScopeCounts{}, std::nullopt);
  EXPECT_TRUE(none.WinRatioBars.empty());
  EXPECT_EQ(none.FewestMoves, "-");
  EXPECT_EQ(none.AverageMoves, "-");
  EXPECT_EQ(none.Current, "0 losses");
}

TEST(StatViews, ChartAxesOnSmallNumbersStepInWholeNumbers) {
  struct Case {
    std::vector<double> values;
    double min, max, step;
  };
  const Case cases[] = {
      {{}, 0, 1, 1},         // an empty chart: 0 and 1, not "1, 1, 1, 0, 0"
      {{0, 0, 0}, 0, 1, 1},  // no streaks yet
      {{1}, 0, 1, 1},
      {{3}, 0, 3, 1},
      {{7}, 0, 8, 2},
      {{66.7, 23}, 0, 80, 20},  // a win ratio beside the odds: never "0, 51, 101"
      {{100, 23}, 0, 100, 20},  // a whole ratio ends at 100
      {{99.5, 12}, 0, 100, 20},
      {{-1, 0, 1}, -1, 1, 1},   // streaks: lost below zero, won above
      {{-3, -2, 0}, -3, 0, 1},  // losing only: the top is 0, not "-0"
      {{-12, 4, 9}, -15, 10, 5},
      {{250, 1}, 0, 250, 50},
      {{1234}, 0, 1500, 500},
      {{0.4}, 0, 1, 1},  // a fraction still gets whole ticks
  };
  for (const Case& c : cases) {
    const ValueAxis axis = WholeNumberAxis(c.values);
    std::string where;
    for (double v : c.values) where += std::to_string(v) + " ";
    EXPECT_EQ(axis.Min, c.min) << where;
    EXPECT_EQ(axis.Max, c.max) << where;
    EXPECT_EQ(axis.Step, c.step) << where;
    EXPECT_FALSE(axis.Min == 0 && std::signbit(axis.Min)) << where << "(-0)";
    EXPECT_LE(axis.TickCount(), 6) << where;
    EXPECT_EQ(axis.Min + (axis.TickCount() - 1) * axis.Step, axis.Max) << where;
  }
}

TEST(StatViews, StreakTextsCountInTheLanguagesRule) {
  struct Case {
    int streak;
    int status;  // 1 winning
    const char* text;
  };
  const Case cases[] = {{0, 0, "0 losses"}, {1, 0, "1 loss"}, {2, 0, "2 losses"},
                        {1, 1, "1 win"},    {2, 1, "2 wins"}, {11, 1, "11 wins"}};
  for (const Case& c : cases) {
    ScopeCounts counts;
    counts.currentStreak = c.streak;
    counts.streakStatus = c.status;
    EXPECT_EQ(ComputeDetailedStatistics("Ann", counts, counts, std::nullopt).Current, c.text);
  }
  // French counts 0 as one; the texts themselves come from the catalogue (here untranslated).
  SetCurrentLanguageCode("FRA");
  ScopeCounts none;
  EXPECT_EQ(ComputeDetailedStatistics("Ann", none, none, std::nullopt).Current, "0 loss");
  SetCurrentLanguageCode("ENGL");
}

TEST(StatViews, BarsCarryTheRoundedValueTheirLabelShows) {
  const ScopeCounts two = Counts(2, 1, 0);  // 66.666...%
  const std::vector<Bar> bars = WinLossBars("Ann", two, two, std::nullopt);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].Label, "Ann - 66.7%");
  EXPECT_EQ(bars[0].Value, 66.7);
  // No streak is drawn as "-0".
  const DetailedStatistics d = ComputeDetailedStatistics("Ann", ScopeCounts{}, ScopeCounts{}, std::nullopt);
  for (const Bar& b : d.StreakBars) EXPECT_FALSE(std::signbit(b.Value)) << b.Label;
}

TEST(StatViews, WinSummaryValuesAndStars) {
  // Before this win: Ann 2 won 1 lost (best 5 min, streak 2); Bob 1 won 1 lost (best 3 min, streak 1).
  const WinSummaryBests before =
      ComputeWinSummaryBests({Counts(2, 1, 0, 5 * kMinute, 2), Counts(1, 1, 0, 3 * kMinute, 1)});
  EXPECT_NEAR(before.BestTime, 3 * kMinute, 1e-12);
  EXPECT_EQ(before.BestWinPercent, 67);
  EXPECT_EQ(before.LongestStreak, 2);
  // Ann's third win in 4 minutes, her third in a row.
  ScopeCounts after = Counts(3, 1, 0, 5 * kMinute, 2);
  after.currentStreak = 3;
  const WinSummary w = ComputeWinSummary(4 * kMinute, before, after, 5 * kMinute, true);
  EXPECT_EQ(w.Won, " 3  (75%)");
  EXPECT_EQ(w.Lost, " 1  (25%)");
  EXPECT_EQ(w.Total, " 4");
  EXPECT_EQ(w.YourTime, " 00:04:00");
  EXPECT_EQ(w.BestTime, " 00:03:00");
  EXPECT_EQ(w.BestWinRatio, " 67%");
  EXPECT_EQ(w.Stars, (std::vector<std::string>{"Your Best Time", "Best Win Ratio", "Longest Winning Streak"}));
  // Nobody has a time yet; no stars while statistics are off.
  const WinSummary first = ComputeWinSummary(kMinute, ComputeWinSummaryBests({}), Counts(1, 0, 0), 0, false);
  EXPECT_EQ(first.BestTime, " ##:##:##");
  EXPECT_EQ(first.YourBestTime, " ##:##:##");
  EXPECT_TRUE(first.Stars.empty());
  EXPECT_EQ(RoundPercent(1, 8), 12);  // 12.5 rounds to even
}

TEST(StatViews, CurrencySignAndSources) {
  EXPECT_EQ(CurrencySign("$"), "$");
  EXPECT_EQ(CurrencySign("\xE2\x82\xAC"), "\xE2\x82\xAC");
  EXPECT_EQ(CurrencySign("?"), " ");
  EXPECT_EQ(CurrencySign("EUR"), " ");

  // The game source reads the player's record; a custom game gets a fresh entry.
  TPlayerList players;
  players.Add(Stat_type::Fresh("Ann", 45000));
  players.Current().statdata[108].wins = 2;
  players.Current().statdata[108].Session_looses = 1;
  TCustomStatList customStats;
  TCustomGamesList customs;
  TCustomGame g;
  g.GameBase = 108;
  g.GameName = "Easy Klondike";
  customs.AddGame(g);
  GameStatSource source(players, customStats, &customs, 45000);
  const auto items = source.Items();
  ASSERT_EQ(items.size(), 8u);  // the seven listed games and the custom game
  EXPECT_EQ(items.back().Key, 1000);
  EXPECT_EQ(source.Counts(0, 108, StatScope::Total).won, 2);
  EXPECT_EQ(source.Counts(0, 108, StatScope::Session).lost, 1);
  EXPECT_EQ(source.Counts(0, 1000, StatScope::Total).total(), 0);
  EXPECT_NE(customStats.Find("Easy Klondike", "Ann"), nullptr);
  EXPECT_EQ(source.WinOdds(1000), std::nullopt);
}

TEST(GameSelectionPanel, StatisticsPanelAndStatusImage) {
  Stat_Rec s;
  EXPECT_EQ(GameStatusImage(s), 2);
  s.looses = 1;
  EXPECT_EQ(GameStatusImage(s), 1);
  s.wins = 3;
  EXPECT_EQ(GameStatusImage(s), 0);
  const GameStatsPanel p = ShowGameStats(&s, 23);
  EXPECT_EQ(p.Won, "3");
  EXPECT_EQ(p.Total, "4");
  EXPECT_EQ(p.WinRatio, "   75.0%");
  EXPECT_EQ(p.Average, "23%");
  EXPECT_TRUE(p.AverageShown);
  Stat_Rec lost;
  lost.looses = 2;
  EXPECT_EQ(ShowGameStats(&lost, std::nullopt).WinRatio, " 0%");
  EXPECT_FALSE(ShowGameStats(&lost, std::nullopt).AverageShown);
  const GameStatsPanel none = ShowGameStats(nullptr, 23);
  EXPECT_EQ(none.Won, "0");
  EXPECT_FALSE(none.AverageShown);
}

}  // namespace
}  // namespace quillon::records
