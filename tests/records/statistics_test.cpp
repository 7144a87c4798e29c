/*
 * Tests the statistics records: the fixed byte layouts of Stat_Rec and Stat_type, the day and
 * session reset, the repair of negative times, and the loading of player lists from the current
 * file, the v50 file and every players.dat version. It also covers the command-line player option
 * and the custom-game statistics file. Expected bytes are built by offset with Bytes,
 * independently of the writers under test. Each loader runs against files in a private TempDir.
 * RecordingMessages captures warnings and damage reports so each case can count them. A closing
 * fuzz loop feeds damaged files to both loaders and checks only the invariants that must survive
 * any input.
 */
#include "records/statistics.h"

#include <gtest/gtest.h>

#include <chrono>

#include "io/binary_io.h"
#include "temp_dir.h"

namespace quillon::records {
namespace {

using test::Bytes;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Day number passed as "today"; a record dated earlier, such as kToday - 1, counts as an older day
// and gets reset.
constexpr double kToday = 45000;

// Keeps every callback in order, so a case can check both how many warnings and damage reports
// arrived and their text.
struct RecordingMessages : RecordMessages {
  std::vector<std::string> warnings, errors;
  std::vector<std::filesystem::path> damaged;
  void Warning(std::string_view t) override { warnings.emplace_back(t); }
  void Error(std::string_view t) override { errors.emplace_back(t); }
  void FileDamaged(const std::filesystem::path& file) override { damaged.push_back(file); }
};

// The expected block is zero except at the written offsets, so every other field of a default
// Stat_Rec must serialise as zero. reserved[11] at 126 puts a 2-byte reserved array at 104 and
// ends the record at exactly 128 bytes.
TEST(StatRec, LayoutByOffset) {
  Stat_Rec s;
  s.looses = 1;
  s.wins = 2;
  s.Score = -3;
  s.BestTime = 0.25;
  s.TodayDate = kToday;
  s.SessionBestTime = 0.5;
  s.MaxWonStreak = 7;
  s.StreakStatus = 1;
  s.SessionStreakStatus = 1;
  s.TotalWinMoves = 100000;
  s.SessionMaxWinMoves = 99;
  s.reserved[11] = 0xABCD;
  Bytes e(128);
  e.U16(0, 1).U16(2, 2).I32(4, -3).F64(8, 0.25).F64(16, kToday).F64(48, 0.5).U16(56, 7).U16(62, 1).U16(78, 1);
  e.I32(80, 100000).U16(102, 99).U16(126, 0xABCD);
  const auto bytes = s.ToBytes();
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), e.get());
  // The round trip must restore every field, not only the bytes compared above.
  EXPECT_EQ(Stat_Rec::FromBytes(bytes), s);
}

TEST(StatType, LayoutOfStringsAndRoundTrip) {
  // "Jürgen" is six characters but seven UTF-8 bytes; stored as Windows-1252 its length byte is 6.
  // The 801 statdata entries of 128 bytes fill the first 801 * 128 = 102528 bytes, so the name's
  // length byte follows right after them.
  auto t = Stat_type::Fresh("J\xC3\xBCrgen", kToday);
  t->email = "a@b";
  t->statdata[800].wins = 5;
  const auto bytes = t->ToBytes();
  ASSERT_EQ(bytes.size(), Stat_type::kSize);
  EXPECT_EQ(bytes[102528], 6);
  EXPECT_EQ(bytes[102530], 0xFC);  // ü in Windows-1252
  EXPECT_EQ(bytes[103296], 3);
  EXPECT_EQ(bytes[800 * 128 + 2], 5);
  EXPECT_EQ(*Stat_type::FromBytes(bytes), *t);
}

// A record from an older day gets its today and session fields cleared and TodayDate moved to
// today, while lifetime totals such as wins stay.
TEST(StatRec, DayAndSessionResetAndTimeRepair) {
  Stat_Rec s = Stat_Rec::Fresh(kToday - 1);
  s.wins = 3;
  s.today_wins = 2;
  s.TodayMaxWonStreak = 2;
  s.Session_wins = 1;
  s.SessionMaxWinMoves = 9;
  ResetDayAndSession(s, kToday);
  EXPECT_EQ(s.TodayDate, kToday);
  EXPECT_EQ(s.today_wins, 0);
  EXPECT_EQ(s.TodayMaxWonStreak, 0);
  EXPECT_EQ(s.Session_wins, 0);
  EXPECT_EQ(s.SessionMaxWinMoves, 0);
  EXPECT_EQ(s.wins, 3);

  // A record already dated today keeps its today counts.
  Stat_Rec same = Stat_Rec::Fresh(kToday);
  same.today_wins = 4;
  ResetDayAndSession(same, kToday);
  EXPECT_EQ(same.today_wins, 4);

  Stat_Rec t;
  // Times are day fractions, so -30.0 / 1440 is minus thirty minutes. Adding whole hours until the
  // value is no longer negative turns -30 min into +30 min and -90 min into -30 then +30 min.
  t.BestTime = -30.0 / 1440;
  t.TodayBestTime = -90.0 / 1440;
  // SessionBestTime is expected back unchanged even at -1.
  t.SessionBestTime = -1;
  RepairNegativeTimes(t);
  EXPECT_NEAR(t.BestTime, 30.0 / 1440, 1e-12);
  EXPECT_NEAR(t.TodayBestTime, 30.0 / 1440, 1e-12);
  EXPECT_EQ(t.SessionBestTime, -1);
  // A damaged value no number of hours can lift ends as 0 instead of looping for ever.
  Stat_Rec huge;
  huge.BestTime = -1e300;
  RepairNegativeTimes(huge);
  EXPECT_EQ(huge.BestTime, 0);
}

// A tolvarstatn.dat built by hand: tag, count, index, then the given records.
std::vector<uint8_t> StatFile(int32_t count, int32_t index, const std::vector<std::vector<uint8_t>>& records,
                              const char* tag = "v78") {
  // The tag is a short string: length byte 3, then three characters. Count sits at offset 4 and
  // index at 8, and the records follow back to back with no separators.
  Bytes head(12);
  head.U8(0, 3).U8(1, tag[0]).U8(2, tag[1]).U8(3, tag[2]).I32(4, count).I32(8, index);
  std::vector<uint8_t> out = head.get();
  for (const auto& r : records) out.insert(out.end(), r.begin(), r.end());
  return out;
}

std::vector<uint8_t> PlayerRecord(const std::string& name, double todayDate, uint16_t wins) {
  // Game type 108 gets equal total, today and session wins, so a load shows which of the three it
  // keeps.
  auto t = Stat_type::Fresh(name, todayDate);
  t->statdata[108].wins = wins;
  t->statdata[108].today_wins = wins;
  t->statdata[108].Session_wins = wins;
  return t->ToBytes();
}

// Missing records after the stated count are padded with numbered Default names and reported as
// damage. An index outside the list quietly falls back to 0. A count of zero or less, a cut header
// or a short first record leaves one Default player. Only the wrong tag also raises the warning.
TEST(PlayerFile, LoadRules) {
  const auto anna = PlayerRecord("Anna", kToday, 4);
  const auto bob = PlayerRecord("Bob", kToday, 1);
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    std::vector<std::string> names;
    int index;
    bool warned;
    bool damaged;
  };
  std::vector<uint8_t> shortHeader = StatFile(1, 0, {});
  // Six bytes keep the tag and only half of the count.
  shortHeader.resize(6);
  const Case cases[] = {
      {"two players", StatFile(2, 1, {anna, bob}), {"Anna", "Bob"}, 1, false, false},
      {"three said, one held", StatFile(3, 0, {anna}), {"Anna", "Default1", "Default2"}, 0, false, true},
      {"count above 500", StatFile(600, 0, {anna}), {"Anna"}, 0, false, true},
      {"index above 500", StatFile(2, 700, {anna, bob}), {"Anna", "Bob"}, 0, false, false},
      {"index past the end", StatFile(2, 2, {anna, bob}), {"Anna", "Bob"}, 0, false, false},
      {"negative index", StatFile(2, -3, {anna, bob}), {"Anna", "Bob"}, 0, false, false},
      {"count 0", StatFile(0, 0, {anna}), {"Default"}, 0, false, true},
      {"negative count", StatFile(-4, 0, {anna}), {"Default"}, 0, false, true},
      {"header cut after the tag", shortHeader, {"Default"}, 0, false, true},
      {"wrong tag", StatFile(1, 0, {anna}, "v77"), {"Default"}, 0, true, true},
      {"first record short", StatFile(1, 0, {std::vector<uint8_t>(anna.begin(), anna.end() - 1)}), {"Default"}, 0,
       false, true},
  };
  for (const Case& c : cases) {
    // A fresh folder per case, so a file written by one case cannot be read by the next.
    TempDir dir;
    const auto files = PlayerFiles::InFolder(dir.path());
    WriteBytes(files.NewestPlayFile, c.file);
    TPlayerList list;
    RecordingMessages messages;
    // Empty legacy settings, so players.dat plays no part here.
    LoadPlayerList(list, files, kToday, {}, &messages);
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.Name(i));
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(list.Player_Index, c.index) << c.what;
    EXPECT_EQ(messages.warnings.size(), c.warned ? 1u : 0u) << c.what;
    // Damage is reported once, so that the file is copied aside before the close rewrites it.
    EXPECT_EQ(messages.damaged, c.damaged ? std::vector<std::filesystem::path>{files.NewestPlayFile}
                                          : std::vector<std::filesystem::path>{})
        << c.what;
    if (c.warned) {
      EXPECT_EQ(messages.warnings[0], "Error:Unable to read statistics.");
    }
  }
}

// The record is two days old, so loading resets every statdata entry's day and session fields, not
// only entry 5.
TEST(PlayerFile, LoadResetsSessionAndOldDayThenSavesByteForByte) {
  TempDir dir;
  const auto files = PlayerFiles::InFolder(dir.path());
  auto rec = Stat_type::Fresh("Anna", kToday - 2);
  rec->statdata[5].wins = 9;
  rec->statdata[5].today_wins = 3;
  rec->statdata[5].Session_wins = 2;
  rec->statdata[5].BestTime = -30.0 / 1440;
  WriteBytes(files.NewestPlayFile, StatFile(1, 0, {rec->ToBytes()}));
  TPlayerList list;
  LoadPlayerList(list, files, kToday);
  const Stat_Rec& e = list.Record(0).statdata[5];
  EXPECT_EQ(e.wins, 9);
  EXPECT_EQ(e.today_wins, 0);
  EXPECT_EQ(e.Session_wins, 0);
  EXPECT_EQ(e.TodayDate, kToday);
  EXPECT_NEAR(e.BestTime, 30.0 / 1440, 1e-12);

  // Saving must write exactly the loaded state. The expected image therefore applies the same
  // reset to all entries and takes the repaired BestTime from the loaded list.
  ASSERT_TRUE(SaveStandardPlayerStat(list, files.NewestPlayFile));
  Stat_type expected = *rec;
  for (auto& s : expected.statdata) {
    s.TodayDate = kToday;
    s.today_wins = 0;
    s.Session_wins = 0;
  }
  expected.statdata[5].BestTime = e.BestTime;
  EXPECT_EQ(ReadBytes(files.NewestPlayFile), StatFile(1, 0, {expected.ToBytes()}));
}

// With no file at all the list is one Default player whose records carry today's date.
TEST(PlayerFile, NoFileGivesDefault) {
  TempDir dir;
  TPlayerList list;
  EXPECT_EQ(LoadPlayerList(list, PlayerFiles::InFolder(dir.path()), kToday), PlayerSource::Fresh);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Name(0), "Default");
  EXPECT_EQ(list.Record(0).statdata[0].TodayDate, kToday);
}

TEST(PlayerFile, ImportsV50) {
  TempDir dir;
  const auto files = PlayerFiles::InFolder(dir.path());
  // A v50 record is 33856 bytes: 64-byte entries per game type, with the name at 32064 = 501 * 64
  // and the user name 256 bytes later.
  Bytes rec(33856);
  rec.U16(108 * 64 + 0, 5).U16(108 * 64 + 2, 6).I32(108 * 64 + 4, 77).F64(108 * 64 + 16, kToday);
  rec.U16(108 * 64 + 26, 2);       // today_wins
  rec.U16(108 * 64 + 42, 9);       // Session_wins: dropped by the session reset
  rec.U16(108 * 64 + 56, 3);       // MaxWonStreak: not imported
  rec.Str(32064, "Carla").Str(32064 + 256, "carla1");
  WriteBytes(files.NewPlayFile, StatFile(1, 0, {rec.get()}, "v50"));
  TPlayerList list;
  // v50 is read from files.NewPlayFile and reported as PlayerSource::V50.
  EXPECT_EQ(LoadPlayerList(list, files, kToday), PlayerSource::V50);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Name(0), "Carla");
  EXPECT_EQ(list.Record(0).username, "carla1");
  const Stat_Rec& e = list.Record(0).statdata[108];
  EXPECT_EQ(e.looses, 5);
  EXPECT_EQ(e.wins, 6);
  EXPECT_EQ(e.Score, 77);
  EXPECT_EQ(e.today_wins, 2);
  EXPECT_EQ(e.Session_wins, 0);
  EXPECT_EQ(e.MaxWonStreak, 0);
  EXPECT_EQ(list.Record(0).statdata[600].TodayDate, kToday);

  RecordingMessages m;
  // Reloading into the same list with an unknown tag replaces its contents with Default and warns
  // once.
  WriteBytes(files.NewPlayFile, StatFile(1, 0, {rec.get()}, "v49"));
  LoadPlayerList(list, files, kToday, {}, &m);
  EXPECT_EQ(list.Name(0), "Default");
  EXPECT_EQ(m.warnings.size(), 1u);
}

TEST(PlayerFile, ImportsEveryPlayersDatVersion) {
  // Players.dat carries no names or counts of its own up to v32, so the player count, active
  // player and names come from these settings. A player whose name comes back empty becomes
  // Default.
  LegacyPlayerSettings legacy;
  legacy.Players = 2;
  legacy.Active_Player = 1;
  legacy.UserName = [](int n) { return n == 1 ? std::string("Uno") : std::string(); };

  auto tagged = [](const char* tag, std::vector<uint8_t> body) {
    std::vector<uint8_t> out = {3, static_cast<uint8_t>(tag[0]), static_cast<uint8_t>(tag[1]), static_cast<uint8_t>(tag[2])};
    out.insert(out.end(), body.begin(), body.end());
    return out;
  };
  auto concat = [](std::vector<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // Oldest: 201 entries of 24 bytes.
  Bytes oldest(4824);
  oldest.U16(7 * 24, 1).U16(7 * 24 + 2, 2).I32(7 * 24 + 4, 30).F64(7 * 24 + 8, 0.1).U16(7 * 24 + 16, 99);
  // v28: 501 entries of 48 bytes, names from the settings.
  Bytes v28(24048);
  v28.U16(300 * 48 + 2, 4).U16(300 * 48 + 26, 1).F64(300 * 48 + 16, kToday);
  // v32/v33: the 48-byte entries and the seven strings.
  Bytes v32(25840);
  v32.U16(300 * 48 + 2, 4).Str(24048, "Zed");
  Bytes v32NoName(25840);
  // v41: the current record.
  const auto v41 = PlayerRecord("Vera", kToday, 8);

  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    std::vector<std::string> names;
    int index;
    int type;
    uint16_t wins;
  };
  // From v33 on, a count of 2 and an index of 0 precede the records and override Players and
  // Active_Player from the settings.
  Bytes counts(8);
  counts.I32(0, 2).I32(4, 0);
  const Case cases[] = {
      {"oldest", concat({oldest.get(), oldest.get()}), {"Uno", "Default"}, 1, 7, 2},
      {"oldest, one record short", oldest.get(), {"Uno", "Default"}, 1, 7, 2},
      {"v28", tagged("v28", concat({v28.get(), v28.get()})), {"Uno", "Default"}, 1, 300, 4},
      {"v32 takes its own name, else the settings'", tagged("v32", concat({v32.get(), v32NoName.get()})),
       {"Zed", "Default"}, 1, 300, 4},
      {"v33 counts from the file", tagged("v33", concat({counts.get(), v32.get()})), {"Zed", "Default1"}, 0, 300, 4},
      {"v41", tagged("v41", concat({counts.get(), v41, v41})), {"Vera", "Vera"}, 0, 108, 8},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const auto files = PlayerFiles::InFolder(dir.path());
    WriteBytes(files.PlayFile, c.file);
    TPlayerList list;
    EXPECT_EQ(LoadPlayerList(list, files, kToday, legacy), PlayerSource::PlayersDat) << c.what;
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.Name(i));
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(list.Player_Index, c.index) << c.what;
    // Whatever the version, the chosen type keeps its wins, loses its session wins and is dated
    // today.
    EXPECT_EQ(list.Record(0).statdata[static_cast<std::size_t>(c.type)].wins, c.wins) << c.what;
    EXPECT_EQ(list.Record(0).statdata[static_cast<std::size_t>(c.type)].Session_wins, 0) << c.what;
    EXPECT_EQ(list.Record(0).statdata[static_cast<std::size_t>(c.type)].TodayDate, kToday) << c.what;
  }
  // Without a player count in the settings players.dat is not read.
  TempDir dir;
  const auto files = PlayerFiles::InFolder(dir.path());
  // A valid v41 file is still ignored when the settings give no player count.
  WriteBytes(files.PlayFile, tagged("v41", concat({counts.get(), v41, v41})));
  TPlayerList list;
  EXPECT_EQ(LoadPlayerList(list, files, kToday, {}), PlayerSource::Fresh);
  EXPECT_EQ(list.Name(0), "Default");
}

// The player's name joined to -u or as the next parameter; whatever follows names saved games.
TEST(CommandLine, PlayerNameJoinedOrSeparate) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> player;
    std::vector<std::string> files;
  };
  // Surrounding quotes are stripped from the name. A bare -u with nothing after it yields no
  // player. Arguments not consumed by -u are collected as files.
  const Case cases[] = {
      {{"-uAnna"}, "Anna", {}},
      {{"-u", "Anna"}, "Anna", {}},
      {{"-u", "Anna Lee", "game.tolvar"}, "Anna Lee", {"game.tolvar"}},
      {{"game.tolvar", "-u", "\"Anna\""}, "Anna", {"game.tolvar"}},
      {{"-u"}, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    // The trace label is the first one or two arguments.
    SCOPED_TRACE(c.args.size() > 1 ? c.args[0] + " " + c.args[1] : c.args[0]);
    const CommandLine cl = ParseCommandLine(c.args);
    EXPECT_EQ(cl.PlayerName, c.player);
    EXPECT_EQ(cl.Files, c.files);
  }
}

TEST(CommandLine, PlayerOption) {
  // A quoted name joined directly to -u is unquoted too.
  const CommandLine cl = ParseCommandLine({"-u\"Anna\"", "game.tolvar"});
  EXPECT_EQ(cl.PlayerName, "Anna");
  EXPECT_EQ(cl.Files, std::vector<std::string>{"game.tolvar"});
  TPlayerList list;
  list.Add(Stat_type::Fresh("Default", kToday));
  list.Add(Stat_type::Fresh("Anna", kToday));
  EXPECT_TRUE(SelectPlayerByName(list, *cl.PlayerName));
  EXPECT_EQ(list.Player_Index, 1);
  // A name not in the list returns false and leaves Player_Index where it was.
  EXPECT_FALSE(SelectPlayerByName(list, "Nobody"));
  EXPECT_EQ(list.Player_Index, 1);
}

// ---- Custom-game statistics -------------------------------------------------------------------------

std::vector<uint8_t> CustomEntry(const std::string& game, const std::string& player, uint16_t wins, double today,
                                 bool old = false) {
  // An entry holds the game name as a short string at 0 and the player at 30, then the statistics
  // at 288. The new entry is 416 bytes with a 128-byte Stat_Rec; the old one is 352 bytes with a
  // 64-byte one. The game name's 30-byte field allows at most 29 characters.
  Bytes e(old ? 352 : 416);
  // The 5 at 288 + 42 sits in Session_wins, which the load is expected to clear.
  e.Str(0, game).Str(30, player).U16(288 + 2, wins).F64(288 + 16, today).U16(288 + 42, 5);
  return e.get();
}

// The file is two header numbers, then each entry between markers 21 and 31, then an optional
// trailer 99.
std::vector<uint8_t> CustomFile(const std::vector<std::vector<uint8_t>>& entries, bool trailer = true) {
  Bytes head(8);
  head.I32(0, 10).I32(4, 3);
  std::vector<uint8_t> out = head.get();
  for (const auto& e : entries) {
    Bytes m(4);
    m.I32(0, 21);
    out.insert(out.end(), m.get().begin(), m.get().end());
    out.insert(out.end(), e.begin(), e.end());
    m.I32(0, 31);
    out.insert(out.end(), m.get().begin(), m.get().end());
  }
  if (trailer) {
    Bytes t(4);
    t.I32(0, 99);
    out.insert(out.end(), t.get().begin(), t.get().end());
  }
  return out;
}

TEST(CustomStats, FileLayoutAndLoadRules) {
  TempDir dir;
  const auto newFile = dir / "tolvarcstat.dat";
  const auto oldFile = dir / "custstat.dat";
  TPlayerList players;
  players.Add(Stat_type::Fresh("Anna", kToday));

  TCustomStatList list;
  list.AddGame("My Game", players, kToday);
  list.Get("My Game", "Anna", kToday).Stat.wins = 3;
  list.Get("My Game", "Anna", kToday).Stat.Session_looses = 5;
  ASSERT_TRUE(list.Save(newFile));
  Bytes expectedEntry(416);
  // Session_looses sits at 288 + 40 and must be saved as set, not reset.
  expectedEntry.Str(0, "My Game").Str(30, "Anna").U16(288 + 2, 3).F64(288 + 16, kToday).U16(288 + 40, 5);
  EXPECT_EQ(ReadBytes(newFile), CustomFile({expectedEntry.get()}));

  // Loading: session reset; entries of unknown players dropped; names compared without case.
  WriteBytes(newFile, CustomFile({CustomEntry("G", "anna", 2, kToday), CustomEntry("G", "Ghost", 1, kToday)}));
  TCustomStatList loaded;
  ASSERT_TRUE(loaded.Load(newFile, oldFile, players, kToday));
  ASSERT_EQ(loaded.Entries().size(), 1u);
  EXPECT_EQ(loaded.Entries()[0].Stat.wins, 2);
  EXPECT_EQ(loaded.Entries()[0].Stat.Session_wins, 0);

  // The players are not all known (their statistics file was damaged): the other players' entries stay
  // to be written back.
  TCustomStatList kept;
  // Passing false keeps entries of unknown players, so they are written back rather than lost.
  ASSERT_TRUE(kept.Load(newFile, oldFile, players, kToday, false));
  ASSERT_EQ(kept.Entries().size(), 2u);
  EXPECT_EQ(kept.Entries()[1].Player, "Ghost");

  // A damaged tail keeps the entries before it; a wrong header loads nothing. Both are reported.
  auto damaged = CustomFile({CustomEntry("A", "Anna", 1, kToday), CustomEntry("B", "Anna", 1, kToday)}, false);
  // Each wrapped entry takes 4 + 416 + 4 = 424 bytes after the 8-byte header, so the second end
  // marker starts at 8 + 848 - 4 = 852. Setting it to 30 damages only that entry.
  damaged[8 + 424 + 424 - 4] = 30;  // the second entry's end marker
  WriteBytes(newFile, damaged);
  TCustomStatList partial;
  RecordingMessages messages;
  partial.Load(newFile, oldFile, players, kToday, true, &messages);
  ASSERT_EQ(partial.Entries().size(), 1u);
  EXPECT_EQ(partial.Entries()[0].GameName, "A");
  EXPECT_EQ(messages.damaged.size(), 1u);
  auto wrong = CustomFile({CustomEntry("A", "Anna", 1, kToday)});
  // Offset 4 is the second header number, 3, which is changed to 4.
  wrong[4] = 4;
  WriteBytes(newFile, wrong);
  TCustomStatList none;
  EXPECT_FALSE(none.Load(newFile, oldFile, players, kToday, true, &messages));
  EXPECT_TRUE(none.Entries().empty());
  EXPECT_EQ(messages.damaged.size(), 2u);
  WriteBytes(newFile, CustomFile({CustomEntry("A", "Anna", 1, kToday)}));
  TCustomStatList whole;
  // A valid file loads without a further damage report, so the count stays at 2.
  EXPECT_TRUE(whole.Load(newFile, oldFile, players, kToday, true, &messages));
  EXPECT_EQ(messages.damaged.size(), 2u);

  // The previous file, read only when the new one is missing.
  std::filesystem::remove(newFile);
  // The old file's 352-byte entry, dated three days back, is read only while tolvarcstat.dat is
  // absent and gets its day reset.
  WriteBytes(oldFile, CustomFile({CustomEntry("Old", "Anna", 7, kToday - 3, true)}));
  TCustomStatList old;
  ASSERT_TRUE(old.Load(newFile, oldFile, players, kToday));
  ASSERT_EQ(old.Entries().size(), 1u);
  EXPECT_EQ(old.Entries()[0].Stat.wins, 7);
  EXPECT_EQ(old.Entries()[0].Stat.TodayDate, kToday);
}

TEST(CustomStats, GetAddRemove) {
  TPlayerList players;
  players.Add(Stat_type::Fresh("A", kToday));
  players.Add(Stat_type::Fresh("B", kToday));
  TCustomStatList list;
  // AddGame creates one entry per player, two here.
  list.AddGame("G", players, kToday);
  EXPECT_EQ(list.Entries().size(), 2u);
  // Get appends an entry for an unknown game and player pair; a second call returns that same
  // entry.
  list.Get("H", "A", kToday);
  EXPECT_EQ(list.Entries().size(), 3u);
  EXPECT_EQ(&list.Get("H", "A", kToday), &list.Entries()[2]);
  // RemoveGame drops every entry of the game, for all players.
  list.RemoveGame("G");
  EXPECT_EQ(list.Entries().size(), 1u);
  EXPECT_EQ(list.Get(std::string(40, 'x'), "A", kToday).GameName.size(), 29u);
}

// Damaged statistics files of every kind: the documented fallback, never a crash.
TEST(StatisticsFuzz, DamagedFilesLoad) {
  // Each round alternates the damaged current file between NewestPlayFile and PlayFile, for at
  // most 400 rounds or 1.5 s. Only invariants are checked: one to kMaxPlayers players, a valid
  // index, and no more custom entries than the two written.
  TempDir dir;
  const auto files = PlayerFiles::InFolder(dir.path());
  auto rec = Stat_type::Fresh("Anna", kToday)->ToBytes();
  const auto current = StatFile(1, 0, {rec});
  const auto custom = CustomFile({CustomEntry("A", "Anna", 1, kToday), CustomEntry("B", "Anna", 2, kToday)});
  test::Damager damager(1234);
  LegacyPlayerSettings legacy;
  // Players = 1 lets a damaged players.dat be read too.
  legacy.Players = 1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  int rounds = 0;
  while (std::chrono::steady_clock::now() < deadline && rounds < 400) {
    ++rounds;
    std::error_code ec;
    // Both files are removed so that only this round's target exists; ec absorbs the error when
    // one is missing.
    std::filesystem::remove(files.NewestPlayFile, ec);
    std::filesystem::remove(files.PlayFile, ec);
    const auto& target = (rounds % 2) ? files.NewestPlayFile : files.PlayFile;
    WriteBytes(target, damager.Damage(current));
    TPlayerList list;
    RecordingMessages m;
    LoadPlayerList(list, files, kToday, legacy, &m);
    ASSERT_GE(list.Count(), 1);
    ASSERT_LE(list.Count(), kMaxPlayers);
    ASSERT_GE(list.Player_Index, 0);
    ASSERT_LT(list.Player_Index, list.Count());

    WriteBytes(dir / "tolvarcstat.dat", damager.Damage(custom));
    TPlayerList players;
    players.Add(Stat_type::Fresh("Anna", kToday));
    TCustomStatList cs;
    cs.Load(dir / "tolvarcstat.dat", dir / "custstat.dat", players, kToday);
    ASSERT_LE(cs.Entries().size(), 2u);
  }
}

}  // namespace
}  // namespace quillon::records
