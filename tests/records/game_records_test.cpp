/*
 * Tests TGameRecords as it turns finished games into player statistics and log records. It checks
 * win and loss counters, streaks, move extremes and best time, and a condition that keeps a win
 * from counting. It also checks the loss written at a game's start so that a killed game still
 * counts, that restored game files go only after a successful log write, and that clearing
 * statistics can clear matching log records too.
 */
#include "records/game_records.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "temp_dir.h"

namespace quillon::records {
namespace {

using test::TempDir;

// Times are in days, so a game starts half a day after kToday and lasts minutes / 1440 days.
constexpr double kToday = 45000;

class GameRecordsTest : public ::testing::Test {
 protected:
  // One fresh player, Anna, sits at index 0; tolvar_runs 3 shows up as the logged CurrentSession.
  GameRecordsTest() {
    players.Add(Stat_type::Fresh("Anna", kToday));
    records.today = kToday;
    records.tolvar_runs = 3;
  }
  // Example: with minutes 5, EndTime - StartTime = 5 / 1440 ≈ 0.00347 days, the value BestTime is
  // checked against.
  FinishedGame Game(int moves, int score, double minutes = 5) const {
    FinishedGame g;
    g.GameType = game_type::kKlondike;
    g.DealNumber = 4242;
    g.Moves = moves;
    g.Score = score;
    g.StartTime = kToday + 0.5;
    g.EndTime = g.StartTime + minutes / 1440;
    return g;
  }
  // A win takes both steps in this order; the first writes to disk before the second adds the
  // score.
  void Win(const FinishedGame& g) {
    records.RecordWonGame(g);
    records.ApplyWinSummary(g.GameType, g.StartTime, g.EndTime);
  }
  // Klondike's statistics sit at index 108 of statdata, and Spider's at 181.
  const Stat_Rec& Klondike() { return players.Record(0).statdata[108]; }

  TempDir dir;
  TPlayerList players;
  TCustomStatList custom;
  TLogManager log{dir / "tolvarlog.dat", dir / "tolvarlog.tmp"};
  TGameRecords records{players, custom, log, dir / "tolvarstatn.dat", dir / "tolvarcstat.dat"};
};

TEST_F(GameRecordsTest, FirstWinOfAFreshEntry) {
  Win(Game(90, 52));
  const Stat_Rec& s = Klondike();
  EXPECT_EQ(s.wins, 1);
  EXPECT_EQ(s.CurrentStreak, 1);
  EXPECT_EQ(s.StreakStatus, 1);
  EXPECT_EQ(s.MinWinMoves, 90);
  EXPECT_EQ(s.MaxWinMoves, 90);
  EXPECT_NEAR(s.BestTime, 5.0 / 1440, 1e-9);
  EXPECT_EQ(s.Score, 52);
  // The win was written before its score was added.
  TPlayerList onDisk;
  // The file shows the win but a score of 0, because the score is added only in memory after the
  // write.
  LoadPlayerList(onDisk, PlayerFiles::InFolder(dir.path()), kToday);
  EXPECT_EQ(onDisk.Record(0).statdata[108].wins, 1);
  EXPECT_EQ(onDisk.Record(0).statdata[108].Score, 0);
  const auto logged = log.ReadAll();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].status, 1);
  EXPECT_EQ(logged[0].gnumber, 4242);
  EXPECT_EQ(logged[0].CurrentSession, 3);
}

TEST_F(GameRecordsTest, WinWinLossStreaks) {
  Win(Game(90, 10));
  Win(Game(80, 10));
  // A loss with kNoScore leaves Score at 10 + 10 = 20 and is logged with score 0.
  records.AddLostRecordToStatistics(Game(20, kNoScore));
  const Stat_Rec& s = Klondike();
  EXPECT_EQ(s.MaxWonStreak, 2);
  // CurrentStreak 1 with StreakStatus 0 means the current streak is one lost game.
  EXPECT_EQ(s.CurrentStreak, 1);
  EXPECT_EQ(s.StreakStatus, 0);
  EXPECT_EQ(s.MaxLostStreak, 1);
  EXPECT_EQ(s.looses, 1);
  EXPECT_EQ(s.Score, 20);  // the loss without a score changed no sum
  EXPECT_EQ(s.MinWinMoves, 80);
  EXPECT_EQ(s.MaxWinMoves, 90);
  EXPECT_EQ(s.TodayMaxWonStreak, 2);
  EXPECT_EQ(s.SessionMaxLostStreak, 1);
  EXPECT_EQ(log.ReadAll().back().score, 0);
}

TEST_F(GameRecordsTest, NotCountedWinStillImprovesTheBestTime) {
  // With CollectStatistics at 3 this win is not counted: wins and Score stay 0, but BestTime and
  // the log still change.
  records.CollectStatistics = 3;
  Win(Game(90, 10, 3));
  EXPECT_EQ(Klondike().wins, 0);
  EXPECT_EQ(Klondike().Score, 0);
  EXPECT_NEAR(Klondike().BestTime, 3.0 / 1440, 1e-9);
  EXPECT_EQ(log.ReadAll().size(), 1u);  // logged whatever the condition
}

TEST_F(GameRecordsTest, AGameKilledAfterItsFirstMoveCountsOneLoss) {
  // The loss is written to disk at the start and taken back in memory, so the saved file counts
  // one loss until the game ends.
  records.GameStarted(108);
  EXPECT_EQ(Klondike().looses, 0);  // in memory the loss is taken back
  TPlayerList afterCrash;
  LoadPlayerList(afterCrash, PlayerFiles::InFolder(dir.path()), kToday);
  EXPECT_EQ(afterCrash.Record(0).statdata[108].looses, 1);
  // A normal win instead shows the win and not the loss.
  Win(Game(50, 5));
  TPlayerList afterWin;
  LoadPlayerList(afterWin, PlayerFiles::InFolder(dir.path()), kToday);
  EXPECT_EQ(afterWin.Record(0).statdata[108].looses, 0);
  EXPECT_EQ(afterWin.Record(0).statdata[108].wins, 1);
  // Custom games and uncounted games write nothing at their start.
  std::filesystem::remove(dir / "tolvarstatn.dat");
  records.GameStarted(1000);
  records.PutIntoStat = false;
  records.GameStarted(108);
  EXPECT_FALSE(std::filesystem::exists(dir / "tolvarstatn.dat"));
}

TEST_F(GameRecordsTest, RestoredGameFilesGoOnlyOnceTheGameIsLogged) {
  // The log cannot be written (its place is taken, as a full disk would refuse it): the auto-saved
  // game stays, so that the game is not gone from everywhere.
  test::WriteBytes(dir / "asg.lpg", {1, 2, 3});
  // A folder in the log's place makes the log write fail, so the restored file stays.
  std::filesystem::create_directory(dir / "tolvarlog.dat");
  records.RestoredGameFiles = {dir / "asg.lpg"};
  records.AddLostRecordToStatistics(Game(10, 0));
  EXPECT_TRUE(std::filesystem::exists(dir / "asg.lpg"));
  // Once the record is written, the restored game's file goes.
  std::filesystem::remove(dir / "tolvarlog.dat");
  // The second attempt writes the log and removes the file; the failed first attempt logged
  // nothing, so one record results.
  records.AddLostRecordToStatistics(Game(10, 0));
  EXPECT_FALSE(std::filesystem::exists(dir / "asg.lpg"));
  EXPECT_EQ(log.ReadAll().size(), 1u);
}

TEST_F(GameRecordsTest, ClearStatisticsWithTheLog) {
  Win(Game(90, 10));
  records.AddLostRecordToStatistics(Game(20, 3));
  FinishedGame spider = Game(10, 1);
  spider.GameType = game_type::kSpider;
  records.AddLostRecordToStatistics(spider);
  // Player 0, type 108: its counters reset while TodayDate stays kToday, and with the last
  // argument true its log records go too. Spider's loss and its log record remain.
  records.ClearStatistics(0, {108}, false, true);
  EXPECT_EQ(Klondike().wins, 0);
  EXPECT_EQ(Klondike().MaxWonStreak, 0);
  EXPECT_EQ(Klondike().TodayDate, kToday);
  EXPECT_EQ(players.Record(0).statdata[181].looses, 1);
  ASSERT_EQ(log.ReadAll().size(), 1u);
  EXPECT_EQ(log.ReadAll()[0].snumber, 181);
  // An empty type list with the third argument true clears Spider as well, and the log ends empty.
  records.ClearStatistics(0, {}, true, true);
  EXPECT_EQ(players.Record(0).statdata[181].looses, 0);
  EXPECT_TRUE(log.ReadAll().empty());
}

}  // namespace
}  // namespace quillon::records
