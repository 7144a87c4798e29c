/*
 * Tests TLogManager over a log file of fixed 112-byte TLogRecord entries. It checks the byte
 * layout, and that appending cuts the name and empties the comment. It also covers comment edits,
 * reading and rewriting the last record, compaction to the newest N records, clearing by player
 * and type, and removing a custom game type with renumbering. Randomly damaged files must never
 * crash any of these calls or leave a partial record behind.
 */
#include "records/game_log.h"

#include <gtest/gtest.h>

#include <chrono>

#include "temp_dir.h"

namespace quillon::records {
namespace {

using test::Bytes;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The deal number goes in gnumber and the game type in snumber, the roles Deals and Types read
// back.
TLogRecord Rec(int32_t deal, int32_t type, const std::string& player, uint8_t status = 0) {
  TLogRecord r;
  r.gnumber = deal;
  r.snumber = type;
  r.Player = player;
  r.status = status;
  return r;
}

// Each test gets a fresh temporary folder, so the log starts missing; Deals and Types reread the
// whole file on every call.
class GameLog : public ::testing::Test {
 protected:
  TempDir dir;
  TLogManager log{dir / "tolvarlog.dat", dir / "tolvarlog.tmp"};

  std::vector<int32_t> Deals() const {
    std::vector<int32_t> out;
    for (const auto& r : log.ReadAll()) out.push_back(r.gnumber);
    return out;
  }
  std::vector<int32_t> Types() const {
    std::vector<int32_t> out;
    for (const auto& r : log.ReadAll()) out.push_back(r.snumber);
    return out;
  }
};

TEST_F(GameLog, RecordLayoutByOffset) {
  TLogRecord r;
  r.gnumber = -5;
  r.snumber = 1002;
  r.status = 1;
  r.score = 52;
  r.moves = 120;
  r.started_time = 45000.5;
  r.play_time = 0.01;
  r.Player = "Anna";
  r.Comment = "nice";
  r.CurrentSession = 17;
  // The expected 112 bytes: status takes the single byte at 8 and score starts at 12. Player
  // starts at 36, Comment at 57 and CurrentSession at 102.
  Bytes e(112);
  e.I32(0, -5).I32(4, 1002).U8(8, 1).I32(12, 52).I32(16, 120).F64(20, 45000.5).F64(28, 0.01).Str(36, "Anna");
  e.Str(57, "nice").I32(102, 17);
  const auto b = r.ToBytes();
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.end()), e.get());
  // Decoding the bytes gives back an equal record.
  EXPECT_EQ(TLogRecord::FromBytes(b), r);
}

TEST_F(GameLog, AppendEmptiesTheCommentAndCutsTheName) {
  // A 31-character name is kept only up to its first 20 characters.
  TLogRecord r = Rec(1, 108, "AVeryLongPlayerNameBeyondTwenty");
  r.Comment = "dropped";
  ASSERT_TRUE(log.AddtoLog(r));
  ASSERT_TRUE(log.AddtoLog(Rec(2, 108, "B")));
  const auto all = log.ReadAll();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].Comment, "");
  EXPECT_EQ(all[0].Player, "AVeryLongPlayerNameB");
  // Two records of 112 bytes each make 224.
  EXPECT_EQ(ReadBytes(log.LogFile).size(), 224u);
}

TEST_F(GameLog, CommentAndLastRecord) {
  for (int i = 0; i < 3; ++i) log.AddtoLog(Rec(i, 108, "A"));
  // The index is zero-based, so this edits the second record; 50 characters are cut to 40.
  ASSERT_TRUE(log.ChangeComment(1, std::string(50, 'c')));
  EXPECT_EQ(log.ReadAll()[1].Comment, std::string(40, 'c'));
  // Index 7 is past the three records, so the call returns false.
  EXPECT_FALSE(log.ChangeComment(7, "x"));  // no such record: nothing changes
  auto last = log.ReadLastRecord();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->gnumber, 2);
  last->Comment = "done";
  ASSERT_TRUE(log.ModifyLastRecord(*last));
  EXPECT_EQ(log.ReadAll()[2].Comment, "done");
  EXPECT_EQ(log.ReadAll().size(), 3u);

  // With no file, there is no last record to read and nothing to modify.
  TLogManager missing(dir / "none.dat", dir / "none.tmp");
  EXPECT_FALSE(missing.ReadLastRecord());
  EXPECT_FALSE(missing.ModifyLastRecord(*last));
}

TEST_F(GameLog, CompactKeepsTheNewest) {
  std::vector<uint8_t> bytes;
  // 2003 records are written straight to the file; compacting to 2000 drops the oldest three,
  // leaving deals 3 through 2002.
  for (int i = 0; i < 2003; ++i) {
    const auto b = Rec(i, 108, "A").ToBytes();
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  WriteBytes(log.LogFile, bytes);
  log.CompactLog(2000);
  const auto deals = Deals();
  ASSERT_EQ(deals.size(), 2000u);
  EXPECT_EQ(deals.front(), 3);
  EXPECT_EQ(deals.back(), 2002);
  const auto before = ReadBytes(log.LogFile);
  // A log already at the limit is left byte for byte as it was, and no temporary file remains.
  log.CompactLog(2000);
  EXPECT_EQ(ReadBytes(log.LogFile), before);
  EXPECT_FALSE(std::filesystem::exists(log.LogTmpFile));
}

TEST_F(GameLog, ClearPlayerLog) {
  log.AddtoLog(Rec(1, 108, "A"));
  log.AddtoLog(Rec(2, 181, "A"));
  log.AddtoLog(Rec(3, 108, "B"));
  log.AddtoLog(Rec(4, 108, "A"));
  // Only A's type-108 records go, leaving deals 2 and 3; type -1 then removes every record of A.
  log.ClearPlayerLog("A", 108);
  EXPECT_EQ(Deals(), (std::vector<int32_t>{2, 3}));
  log.ClearPlayerLog("A", -1);
  EXPECT_EQ(Deals(), (std::vector<int32_t>{3}));
}

TEST_F(GameLog, RemovingACustomGameRenumbers) {
  // Deal equals type here so renumbering can be traced. Removing 1002 drops both of its records,
  // and the types above it move down one: 1003 becomes 1002 and 1004 becomes 1003.
  for (int32_t t : {108, 1001, 1002, 1003, 1004, 1002}) log.AddtoLog(Rec(t, t, "A"));
  log.RemoveCustomGameAndReindex(1002);
  EXPECT_EQ(Types(), (std::vector<int32_t>{108, 1001, 1002, 1003}));
  EXPECT_EQ(Deals(), (std::vector<int32_t>{108, 1001, 1003, 1004}));
  log.RemoveCustomGameAndReindex(108);  // a standard type: nothing renumbered
  EXPECT_EQ(Types(), (std::vector<int32_t>{1001, 1002, 1003}));
  log.RemoveCustomGameAndReindex(-1);
  EXPECT_TRUE(log.ReadAll().empty());
}

TEST_F(GameLog, DamagedLogsNeverCrash) {
  std::vector<uint8_t> good;
  for (int i = 0; i < 4; ++i) {
    const auto b = Rec(i, 108, "A").ToBytes();
    good.insert(good.end(), b.begin(), b.end());
  }
  // A fixed seed makes the damage repeat from run to run. The loop stops after 300 rounds or 500
  // ms, whichever comes first.
  test::Damager damager(99);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  for (int round = 0; round < 300 && std::chrono::steady_clock::now() < deadline; ++round) {
    WriteBytes(log.LogFile, damager.Damage(good));
    // n counts only the whole records in the damaged bytes; a partial tail is not counted.
    const auto n = ReadBytes(log.LogFile).size() / 112;
    log.AddtoLog(Rec(9, 108, "A"));
    log.ChangeComment(static_cast<int64_t>(damager.Next() % 8), "c");
    log.ReadLastRecord();
    log.CompactLog(3);
    // One append and a compaction to 3 allow at most min(n + 1, 3) records. The size must stay a
    // multiple of 112, so no partial record survives.
    ASSERT_LE(log.ReadAll().size(), std::min<std::size_t>(n + 1, 3));
    ASSERT_EQ(ReadBytes(log.LogFile).size() % 112, 0u);
  }
}

}  // namespace
}  // namespace quillon::records
