/*
 * Checks the game log's view helpers: FilterLogRows keeps one player's rows for a filter, newest
 * start first; SortLogRows orders rows by a column in the direction ColumnDirections hands out;
 * LogRowOf and LogRowCells turn a game or a sequence record into display cells. Rows are built
 * with Row and compared only by their Index, so each expectation is an order of indexes.
 */
#include "records/log_views.h"

#include <gtest/gtest.h>

#include "records/stat_views.h"

namespace quillon::records {
namespace {

constexpr double kToday = 45000.25;  // a quarter past the day's start
constexpr int32_t kSession = 7;

// Deal is set to 100 plus the index, so deals rise with the index and the Deal column sorts as 0,
// 1, 2.
LogViewRow Row(std::size_t index, const std::string& player, bool won, double started, double playTime, int32_t session,
               const std::string& name = "Klondike", int32_t score = 0) {
  LogViewRow r;
  r.Index = index;
  r.Player = player;
  r.Won = won;
  r.Started = started;
  r.PlayTime = playTime;
  r.Session = session;
  r.Name = name;
  r.Score = score;
  r.Deal = static_cast<uint32_t>(100 + index);
  return r;
}

std::vector<std::size_t> Indexes(const std::vector<LogViewRow>& rows) {
  std::vector<std::size_t> out;
  for (const LogViewRow& r : rows) out.push_back(r.Index);
  return out;
}

TEST(LogViews, FilterKeepsThePlayersRowsNewestFirst) {
  const std::string longName = "A player with a long name";  // stored cut to 20 characters
  // The day starts at 45000: row 2 ends at 45000.05 and row 3 at 44999.995. By start time, newest
  // first, Anna's rows come 4 (-0.1), 3 (-0.26), 2 (-0.3), 0 (-3).
  const std::vector<LogViewRow> log = {
      Row(0, "Anna", true, kToday - 3, 0.01, 5),
      Row(1, "Bert", false, kToday - 0.1, 0.01, kSession),
      // Started yesterday, ended today: a game of today.
      Row(2, "Anna", false, kToday - 0.3, 0.1, kSession),
      // Ended just before midnight: yesterday's.
      Row(3, "Anna", true, kToday - 0.26, 0.005, 6),
      Row(4, "Anna", true, kToday - 0.1, 0.01, kSession),
      Row(5, longName.substr(0, 20), true, kToday - 1, 0.01, kSession),
  };
  const struct {
    LogFilter filter;
    std::vector<std::size_t> rows;
  } cases[] = {
      {LogFilter::All, {4, 3, 2, 0}},   {LogFilter::Today, {4, 2}}, {LogFilter::CurrentSession, {4, 2}},
      {LogFilter::Lost, {2}},           {LogFilter::Won, {4, 3, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Indexes(FilterLogRows(log, "Anna", c.filter, kToday, kSession)), c.rows) << static_cast<int>(c.filter);
  // The uncut name still finds row 5, whose stored name holds only its first 20 characters.
  EXPECT_EQ(Indexes(FilterLogRows(log, longName, LogFilter::All, kToday, kSession)), std::vector<std::size_t>{5});
  EXPECT_TRUE(FilterLogRows(log, "Nobody", LogFilter::All, kToday, kSession).empty());
}

TEST(LogViews, EachColumnSortsAscendingThenDescending) {
  std::vector<LogViewRow> rows = {
      Row(0, "A", true, 3, 0.02, 1, "spider", 40),
      Row(1, "A", false, 1, 0.01, 1, "Carpet", -10),
      Row(2, "A", true, 2, 0.03, 1, "FreeCell", 40),
  };
  rows[0].Moves = 5;
  rows[1].Moves = 9;
  rows[2].Moves = 7;
  // Comments sort without regard to case: "a", "b", "C" gives 2, 0, 1, where plain byte order
  // would put "C" first.
  rows[0].Comment = "b";
  rows[1].Comment = "C";
  rows[2].Comment = "a";
  const struct {
    LogColumn column;
    std::vector<std::size_t> ascending;
  } cases[] = {
      {LogColumn::Deal, {0, 1, 2}},    {LogColumn::Name, {1, 2, 0}},    {LogColumn::Status, {1, 0, 2}},
      {LogColumn::Score, {1, 0, 2}},   {LogColumn::Moves, {0, 2, 1}},   {LogColumn::Started, {1, 2, 0}},
      {LogColumn::Time, {1, 0, 2}},    {LogColumn::Comment, {2, 0, 1}},
  };
  for (const auto& c : cases) {
    // A fresh ColumnDirections for each case: its first Next for a column gives ascending, the
    // second descending.
    ColumnDirections directions(kLogColumnCount);
    const int column = static_cast<int>(c.column);
    std::vector<LogViewRow> sorted = rows;
    SortLogRows(sorted, c.column, directions.Next(column));
    EXPECT_EQ(Indexes(sorted), c.ascending) << column;
    SortLogRows(sorted, c.column, directions.Next(column));
    // Equal values keep the order they had, so only the columns without ties reverse exactly.
    std::vector<std::size_t> reversed(c.ascending.rbegin(), c.ascending.rend());
    // Status and Score tie rows 0 and 2; the descending sort keeps them in their ascending order
    // 0, 2 ahead of row 1, not reversed to 2, 0.
    if (c.column == LogColumn::Status || c.column == LogColumn::Score) reversed = {0, 2, 1};
    EXPECT_EQ(Indexes(sorted), reversed) << column;
  }
}

TEST(LogViews, CellsOfAGameAndOfASequence) {
  TLogRecord game;
  game.gnumber = -1;  // shuffle numbers are unsigned
  game.snumber = 108;
  game.status = 1;
  game.score = -12;
  game.moves = 33;
  game.play_time = 1.0 / 24 + 1.0 / 86400;
  game.Player = "Anna";
  game.Comment = "close one";
  const LogViewRow row = LogRowOf(game, 4, "Klondike");
  // The unsigned shuffle shows as 4294967295, status 1 as Won, the score after the currency text,
  // and one hour plus one second of play_time (in days) as 01:00:01; the started cell is the text
  // passed in.
  EXPECT_EQ(LogRowCells(row, "$", "started", 8),
            (std::vector<std::string>{"4294967295", "Klondike", "Won", "$-12", "33", "started", "01:00:01", "close one"}));

  TSequenceLogRec run;
  run.sequenceID = 1001;
  run.SequenceName = "Trio";
  run.sgNumber = 11;
  run.TotalScore = 60;
  run.TotalMoves = 90;
  run.SequencePlayTime = 0.5;
  const LogViewRow seq = LogRowOf(run, 0);
  EXPECT_EQ(seq.Key, 1001);
  // A sequence row has seven cells and no comment; sgNumber fills the deal cell, an unset status
  // shows Lost, and half a day shows as 12:00:00.
  EXPECT_EQ(LogRowCells(seq, " ", "started", 7),
            (std::vector<std::string>{"11", "Trio", "Lost", " 60", "90", "started", "12:00:00"}));
}

}  // namespace
}  // namespace quillon::records
