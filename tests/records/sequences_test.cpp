/*
 * Tests sequences, runs of games played in a fixed order, through TSequenceManager,
 * TSequenceLogManager and TGameRecords. The manager holds the built-in and custom sequences, the
 * active run and each player's run statistics; the log manager keeps a record per game of a run;
 * the records, given the manager through records.sequences, send each won or lost game into the
 * active run. Tests drive runs through the records, then check the statistics file, the logs, the
 * run's auto-save file, the state view, how damaged files are reported and kept, and the dumps.
 */
#include "records/sequences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "catalogue/catalogue.h"
#include "records/dump.h"
#include "records/game_records.h"
#include "records/sequence_views.h"
#include "temp_dir.h"

namespace quillon::records {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

constexpr double kToday = 45000;

struct Msgs : RecordMessages {
  std::vector<std::string> errors;
  // Each file told, with what it held when it was told (before anything wrote over it).
  std::vector<std::pair<std::filesystem::path, std::vector<uint8_t>>> damaged, unused;
  // Warnings are dropped and errors kept as text, so only errors and reported files can be
  // checked.
  void Warning(std::string_view) override {}
  void Error(std::string_view t) override { errors.emplace_back(t); }
  void FileDamaged(const std::filesystem::path& file) override { damaged.emplace_back(file, ReadBytes(file)); }
  void FileUnused(const std::filesystem::path& file) override { unused.emplace_back(file, ReadBytes(file)); }
};

// Answers the unfinished-run question from answers, first entry first, removing each answer as it
// is given.
struct ScriptedPrompts : SequencePrompts {
  std::vector<UnfinishedSequenceChoice> answers;
  UnfinishedSequenceChoice AskUnfinishedSequence() override {
    auto a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
};

// Members are built in declaration order: Context() and the manager use dir, games, players and
// msgs declared before them, and the constructor hands the manager to the records so the games
// they record reach the active run.
class Sequences : public ::testing::Test {
 protected:
  Sequences() {
    players.Add(Stat_type::Fresh("Anna", kToday));
    records.today = kToday;
    records.sequences = manager.get();
  }
  SequenceContext Context() { return {&games, &players, kToday, 5, &msgs}; }
  // The bool is unused. Every game has shuffle 11 and score 30, the figures the expectations below
  // use, and lasts 0.51 - 0.5 = 0.01 day, which shows as 00:14:24.
  FinishedGame Game(int32_t type, bool) const { return {type, 11, 30, 40, kToday + 0.5, kToday + 0.51}; }
  // A run of the custom sequence "Three" (1001: Klondike, Spider, FreeCell) that lost its first game
  // (shuffle 11), saved at the close while its second game is on the table.
  bool SaveRunAtItsSecondGame() {
    TSequenceRec* three = manager->CreateSequence("Three", "Three", {108, 181, 32}, 1001);
    manager->StartSequence(three);
    manager->GetGameType();
    manager->SetFirstGameShuffleNumber(11);
    records.AddLostRecordToStatistics(Game(108, false));
    manager->SetNextGameType();
    return manager->SaveAutoSaveOnExit(dir / "assf.lps");
  }

  TempDir dir;
  CatalogueSequenceGames games;
  TPlayerList players;
  Msgs msgs;
  std::unique_ptr<TSequenceManager> manager =
      std::make_unique<TSequenceManager>(dir / "tolvarseq.dat", dir / "tolvarseqcust.dat", Context());
  TSequenceLogManager seqLog{dir / "tolvarlogseq.dat", *manager, dir / "tolvarcurseq.dat"};
  TCustomStatList custom;
  TLogManager log{dir / "tolvarlog.dat", dir / "tolvarlog.tmp"};
  TGameRecords records{players, custom, log, dir / "tolvarstatn.dat", dir / "tolvarcstat.dat"};
};

TEST_F(Sequences, BuiltInsAndScores) {
  const auto& list = manager->SequencesList();
  // Seven built-in sequences; every game name in them must resolve to a type, so TypeOfName never
  // gives -1 for them.
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[0]->name, "Easy Games");
  EXPECT_EQ(list[1]->id, 5);
  const std::vector<int32_t> klondike = {108, 109, 472, 212, 298};
  const TSequenceRec* k = manager->FindSequenceByID(4);
  ASSERT_TRUE(k);
  for (std::size_t i = 0; i < klondike.size(); ++i) EXPECT_EQ(games.TypeOfName(k->GamesList[i]), klondike[i]);
  for (const auto& s : list)
    for (const auto& g : s->GamesList) EXPECT_NE(games.TypeOfName(g), -1) << g;
  EXPECT_EQ(MaxGameScore(257, games), 128);
  EXPECT_EQ(UnplayedGameScore(288, games), -47);
  // A game with more packs scales the maximum by its pack count from GameInfo.
  EXPECT_EQ(MaxGameScore(181, games), 208 * GameInfo()[181].Decks);
  EXPECT_EQ(UnplayedGameScore(108, games), -52);
}

// For the plain packs the maximum is four points per card and the unplayed score minus one per
// card, 36 cards giving 144 and -36; Joker's Patience has figures of its own.
TEST_F(Sequences, ShortPacksScoreByTheirOwnCards) {
  struct Case {
    int32_t type;
    int max, unplayed;
  } cases[] = {
      {257, 128, -32},   // 32 cards
      {263, 128, -32},   // 32 cards
      {266, 144, -36},   // 36 cards
      {289, 144, -36},   // 36 cards
      {288, 213, -47},   // Joker's Patience
      {108, 208, -52},   // one full pack
      {181, 416, -104},  // two full packs
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MaxGameScore(c.type, games), c.max) << c.type;
    EXPECT_EQ(UnplayedGameScore(c.type, games), c.unplayed) << c.type;
  }
}

TEST_F(Sequences, CustomSequencesFileAndIdentity) {
  std::vector<int32_t> many(30, 108);
  many.push_back(472);
  // The first free custom number is 1001; taking 1003 afterwards does not stop 1002 from being
  // handed out next.
  TSequenceRec* a = manager->CreateSequence("Mine", "Mine", many, manager->UniqueCustomeSequenceID());
  manager->CreateSequence("Third", "Third", {32}, 1003);
  EXPECT_EQ(a->id, 1001);
  EXPECT_EQ(manager->UniqueCustomeSequenceID(), 1002);
  // A name is matched after trimming spaces and tabs, but with case: "fan" is free while "Fan" is
  // taken.
  EXPECT_FALSE(manager->NoSequencesWithThisName("  Fan \t"));
  EXPECT_TRUE(manager->NoSequencesWithThisName("fan"));
  // The joined list of thirty-one names exceeds 255 characters and is still read back whole below.
  ASSERT_GT(JoinGameList(a->GamesList).size(), 255u);
  // Names with a space or a quote are quoted and inner quotes doubled; on splitting, a space after
  // a closing quote also separates names.
  EXPECT_EQ(JoinGameList({"Klondike", "Australian Patience", "Say \"hi\""}),
            "Klondike,\"Australian Patience\",\"Say \"\"hi\"\"\"");
  EXPECT_EQ(SplitGameList("Klondike,\"Australian Patience\" Spider"),
            (std::vector<std::string>{"Klondike", "Australian Patience", "Spider"}));
  ASSERT_TRUE(manager->SaveCustomSequences());

  const auto bytes = ReadBytes(dir / "tolvarseqcust.dat");
  ASSERT_GE(bytes.size(), 12u);
  EXPECT_EQ(bytes[0] | (bytes[1] << 8), 30893);
  EXPECT_EQ(bytes[4], 2);
  EXPECT_EQ(bytes[8] | (bytes[9] << 8), 17628);
  EXPECT_EQ(bytes[12], 4);  // name "Mine"
  const auto back = DecodeCustomSequences(bytes);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].GamesList, a->GamesList);
  EXPECT_EQ(back[1].id, 1003);

  // A bad second entry keeps the first; a huge text length allocates nothing.
  auto damaged = bytes;
  // Changing a byte near the end damages only the second entry, so the first is still returned.
  damaged[damaged.size() - 4] = 0;
  EXPECT_EQ(DecodeCustomSequences(damaged).size(), 1u);
  auto huge = bytes;
  // Offset 216 in the first entry; setting the top byte of that four-byte length to 0x7F makes it
  // at least 0x7F000000, and the decoder returns nothing instead of allocating it.
  const std::size_t lenAt = 8 + 4 + 101 + 101 + 2;
  huge[lenAt + 3] = 0x7F;
  EXPECT_TRUE(DecodeCustomSequences(huge).empty());

  // An entry with a built-in number, or without games, is damaged: skipped, the others kept, and the
  // next write keeps every sequence read.
  const TSequenceRec* mine = a;
  // Number 5 belongs to a built-in sequence and 1009 has no games; each bad middle entry is
  // skipped, its neighbours kept and intact cleared.
  for (auto [id, games] : {std::pair<uint16_t, std::vector<std::string>>{5, {"Klondike"}}, {1009, {}}}) {
    TSequenceRec bad;
    bad.name = "Bad";
    bad.id = id;
    bad.GamesList = games;
    const TSequenceRec* third = manager->FindSequenceByID(1003);
    bool intact = true;
    const auto read = DecodeCustomSequences(EncodeCustomSequences({mine, &bad, third}), &intact);
    ASSERT_EQ(read.size(), 2u) << id;
    EXPECT_EQ(read[0].id, 1001);
    EXPECT_EQ(read[1].id, 1003);
    EXPECT_FALSE(intact);
  }
}

TEST_F(Sequences, OneGameRunWonUpdatesStatisticsAtOnce) {
  TSequenceRec* one = manager->CreateSequence("One", "One", {108}, 1001);
  manager->StartSequence(one);
  EXPECT_EQ(manager->GetGameType(), 108);
  manager->SetFirstGameShuffleNumber(11);
  records.RecordWonGame(Game(108, true));
  // A run of one won game finishes at once, so its statistics are already written.
  const TSequenceStat st = manager->LoadSequenceStat(*one, "Anna");
  EXPECT_EQ(st.PositionID, 0);
  EXPECT_EQ(st.wins, 1);
  EXPECT_EQ(st.Score, 30);
  EXPECT_EQ(st.HighestScore, 30);
  EXPECT_EQ(st.MaxWonStreak, 1);
  EXPECT_EQ(seqLog.ReadAll().size(), 1u);
  EXPECT_TRUE(records.AfterSequenceWin().RunOver);
  EXPECT_FALSE(manager->isActive);

  const auto bytes = ReadBytes(dir / "tolvarseq.dat");
  // One player's record for one sequence fills the whole 472-byte file.
  ASSERT_EQ(bytes.size(), 472u);
  EXPECT_EQ(bytes[0] | (bytes[1] << 8), 1001);
  EXPECT_EQ(bytes[8], 4);    // "Anna"
  EXPECT_EQ(bytes[266], 1);  // wins
}

TEST_F(Sequences, WrongGameStaysUnplayedAndTheRunIsLost) {
  TSequenceRec* two = manager->CreateSequence("Two", "Two", {108, 181}, 1001);
  manager->StartSequence(two);
  manager->GetGameType();
  // Winning type 32 while the run expects 108 leaves the first game unplayed, with
  // kNotPlayedScore, and still moves the run on.
  records.RecordWonGame(Game(32, true));  // not the sequence's game
  EXPECT_EQ(manager->CurrentSequenceGameRecList[0].score, kNotPlayedScore);
  auto next = records.AfterSequenceWin();
  EXPECT_EQ(next.NextGameType, 181);
  ScriptedPrompts prompts;
  // New Game right after the advance deals the new current game.
  auto d = records.NewGameInSequence(prompts, Game(108, false), false);
  EXPECT_EQ(d.step, TGameRecords::SequenceStep::DealSequenceGame);
  EXPECT_EQ(d.GameType, 181);
  records.RecordWonGame(Game(181, true));
  const TSequenceStat st = manager->LoadSequenceStat(*two, "Anna");
  EXPECT_EQ(st.looses, 1);
  // One unplayed Klondike (-52) plus the won Spider's 30; the run counts as one loss because one
  // of its games was not won.
  EXPECT_EQ(st.Score, -52 + 30);
  EXPECT_EQ(seqLog.ReadAll().size(), 2u);
}

TEST_F(Sequences, UnfinishedSequenceChoices) {
  TSequenceRec* three = manager->CreateSequence("Three", "Three", {108, 181, 32}, 1001);
  manager->StartSequence(three);
  manager->GetGameType();
  ScriptedPrompts prompts;
  prompts.answers = {UnfinishedSequenceChoice::ContinueCurrentGame, UnfinishedSequenceChoice::PlayNextGame,
                     UnfinishedSequenceChoice::ExitSequence};
  // Continue keeps the game on the table: the step is Cancelled, the type stays 108 and nothing is
  // logged.
  auto d = records.NewGameInSequence(prompts, Game(108, false), true);
  EXPECT_EQ(d.step, TGameRecords::SequenceStep::Cancelled);
  EXPECT_EQ(d.GameType, 108);
  EXPECT_TRUE(seqLog.ReadAll().empty());
  // Play Next Game logs the current game as lost and deals the run's second game, 181.
  d = records.NewGameInSequence(prompts, Game(108, false), true);
  EXPECT_EQ(d.step, TGameRecords::SequenceStep::DealSequenceGame);
  EXPECT_EQ(d.GameType, 181);
  EXPECT_EQ(seqLog.ReadAll().size(), 1u);
  // The unfinished run is offered back to the same player.
  auto last = seqLog.ReadLastSequence();
  ASSERT_TRUE(last);
  EXPECT_EQ((*last)[0].snumber, 108);
  d = records.NewGameInSequence(prompts, Game(181, false), true);
  // Exit ends the run and leaves the manager inactive; the run is counted as a single loss.
  EXPECT_EQ(d.step, TGameRecords::SequenceStep::SequenceEnded);
  EXPECT_FALSE(manager->isActive);
  const TSequenceStat st = manager->LoadSequenceStat(*three, "Anna");
  EXPECT_EQ(st.looses, 1);
  EXPECT_EQ(st.Score, 30 + 30 - 52);  // two lost games with their scores, one unplayed
}

TEST_F(Sequences, AutoSaveRestoresTheRun) {
  ASSERT_TRUE(SaveRunAtItsSecondGame());
  const std::vector<uint8_t> assf = {0x31, 0xD4, 0, 0, 0xE9, 0x03, 1, 0, 181, 0, 0, 0, 11, 0, 0, 0};
  EXPECT_EQ(ReadBytes(dir / "assf.lps"), assf);

  // A second manager in the same folder: other.dat does not exist, so the custom sequence is
  // created again by hand, with its number 1001, before the run file is read.
  TSequenceManager next(dir / "tolvarseq.dat", dir / "other.dat", Context());
  TSequenceLogManager nextLog(dir / "tolvarlogseq.dat", next, {});
  next.CreateSequence("Three", "Three", {108, 181, 32}, 1001);
  // 181 is both the game restored on the table and the run's current game, so the run resumes at
  // index 1 with the lost first game's score 30.
  next.LoadAutoSaveOnExit(dir / "assf.lps", 181);
  EXPECT_TRUE(next.isActive);
  EXPECT_FALSE(next.JustStarted);
  EXPECT_EQ(next.CurrentGameIndex(), 1);
  EXPECT_EQ(next.CurrentSequenceGameRecList[0].score, 30);
  // Kept while the run it resumed goes on (the records remove it once the game is counted); a file
  // that resumes nothing (another game was restored) is removed.
  EXPECT_TRUE(std::filesystem::exists(dir / "assf.lps"));
  TSequenceManager other(dir / "tolvarseq.dat", dir / "other.dat", Context());
  other.CreateSequence("Three", "Three", {108, 181, 32}, 1001);
  // Here the restored game is 108, not the run's current one: nothing resumes and the file is
  // removed.
  other.LoadAutoSaveOnExit(dir / "assf.lps", 108);
  EXPECT_FALSE(other.isActive);
  EXPECT_FALSE(std::filesystem::exists(dir / "assf.lps"));
}

// The played sequences file is checked before the start-up rewrites it: a damaged one is told with
// what it held, and keeps the records before the damage.
TEST_F(Sequences, DamagedStatisticsAreToldBeforeTheRewriteAndKeepTheRecordsBeforeTheDamage) {
  std::vector<uint8_t> whole;
  // Two records, numbered 4 and 2, for Anna and Bob, each with one won and one lost run.
  for (const auto& [name, id] : {std::pair{"Anna", uint16_t{4}}, std::pair{"Bob", uint16_t{2}}}) {
    TSequenceStat st = TSequenceStat::Fresh(id, name, kToday);
    ApplyWonRun(st, 500, 90, 0.01);
    ApplyLostRun(st, -40);
    const auto bytes = st.ToBytes();
    whole.insert(whole.end(), bytes.begin(), bytes.end());
  }
  // Records are fixed-size, so kSecond is where Bob's record starts.
  constexpr std::size_t kSecond = TSequenceStat::kSize;
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    std::size_t kept;  // records left
  };
  const auto put16 = [](std::vector<uint8_t>& b, std::size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  const Case cases[] = {
      {"cut by one byte", [](std::vector<uint8_t>& b) { b.pop_back(); }, 1},
      {"random bytes",
       [](std::vector<uint8_t>& b) {
         // A fixed linear congruential sequence, so the garbage is the same on every run of the
         // test.
         uint32_t x = 12345;
         for (auto& c : b) c = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 16);
       },
       0},
      {"zeros", [](std::vector<uint8_t>& b) { std::fill(b.begin() + kSecond, b.end(), 0); }, 1},
      {"more wins today than in all", [&](std::vector<uint8_t>& b) { put16(b, kSecond + 270, 9); }, 1},
      {"a streak longer than the runs", [&](std::vector<uint8_t>& b) { put16(b, kSecond + 416, 3); }, 1},
      {"a name that is not text", [](std::vector<uint8_t>& b) { b[kSecond + 10] = 0x07; }, 1},
      {"an empty name", [](std::vector<uint8_t>& b) { b[8] = 0; }, 0},
  };
  // Each case writes the damaged file and builds a manager on it; construction checks, reports and
  // rewrites the file, so the assertions read what the manager left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> damaged = whole;
    c.damage(damaged);
    WriteBytes(dir / "tolvarseq.dat", damaged);
    Msgs told;
    // kToday + 1 puts the manager a day later, so the kept records get their day reset.
    TSequenceManager m(dir / "tolvarseq.dat", dir / "none.dat", {&games, &players, kToday + 1, 6, &told});
    ASSERT_EQ(told.damaged.size(), 1u);
    EXPECT_EQ(told.damaged[0].first, dir / "tolvarseq.dat");
    // The bytes reported are the damaged ones, read before the rewrite.
    EXPECT_EQ(told.damaged[0].second, damaged);
    const auto kept = ReadBytes(dir / "tolvarseq.dat");
    bool intact = false;
    const auto stats = DecodeSequenceStats(kept, &intact);
    // What is left must decode as whole: the file is cut at the first bad record, so an empty name
    // in Anna's record keeps nothing.
    EXPECT_TRUE(intact);
    ASSERT_EQ(stats.size(), c.kept);
    if (c.kept) {
      EXPECT_EQ(stats[0].player, "Anna");
      EXPECT_EQ(stats[0].wins, 1);
      EXPECT_EQ(stats[0].looses, 1);
      EXPECT_EQ(stats[0].TodayDate, kToday + 1);  // the day's reset still made
    }
  }
  // A whole file is not told; the names and counts are read back.
  WriteBytes(dir / "tolvarseq.dat", whole);
  Msgs told;
  TSequenceManager m(dir / "tolvarseq.dat", dir / "none.dat", {&games, &players, kToday, 6, &told});
  EXPECT_TRUE(told.damaged.empty());
  EXPECT_EQ(DecodeSequenceStats(ReadBytes(dir / "tolvarseq.dat")).size(), 2u);
}

// Either log is checked before anything is appended: a partial last record or records that cannot be
// right are told with what the log held, and the records before them kept.
TEST_F(Sequences, DamagedLogsAreToldAndKeepTheRecordsBeforeTheDamage) {
  // Three games go through the records, so both the game log and the run's log hold three records
  // of their own size.
  TSequenceRec* two = manager->CreateSequence("Two", "Two", {108, 181}, 1001);
  manager->StartSequence(two);
  manager->GetGameType();
  records.AddLostRecordToStatistics(Game(108, false));
  records.RecordWonGame(Game(108, true));
  records.RecordWonGame(Game(108, true));
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&, std::size_t)> damage;  // the bytes and the record size
    std::size_t kept;
  };
  // Kept counts: a partial last record keeps the two before it, zeros from the second keep one, a
  // whole appended record of garbage keeps the three good ones, and a bad result in the second
  // keeps one.
  const Case cases[] = {
      {"a partial last record", [](std::vector<uint8_t>& b, std::size_t) { b.pop_back(); }, 2},
      {"zeros from the second record",
       [](std::vector<uint8_t>& b, std::size_t n) { std::fill(b.begin() + n, b.end(), 0); }, 1},
      {"garbage at the end", [](std::vector<uint8_t>& b, std::size_t n) { b.insert(b.end(), n, 0xEE); }, 3},
      {"a result that is neither", [](std::vector<uint8_t>& b, std::size_t n) { b[n + (n == 112 ? 8 : 41)] = 7; }, 1},
  };
  struct Log {
    std::filesystem::path file;
    std::size_t size;
    std::function<bool(Msgs&)> check;
  };
  const Log logs[] = {
      {log.LogFile, TLogRecord::kSize,
       [&](Msgs& m) { return log.SetAsideDamage([&](const std::filesystem::path& f) { m.FileDamaged(f); }); }},
      {seqLog.LogFile, TSequenceGameRec::kSize,
       [&](Msgs& m) { return seqLog.SetAsideDamage([&](const std::filesystem::path& f) { m.FileDamaged(f); }); }},
  };
  for (const Log& l : logs) {
    const std::vector<uint8_t> whole = ReadBytes(l.file);
    ASSERT_EQ(whole.size(), 3 * l.size);
    Msgs none;
    // An undamaged log is left alone: the check returns false and reports nothing.
    EXPECT_FALSE(l.check(none));
    EXPECT_TRUE(none.damaged.empty());
    for (const Case& c : cases) {
      SCOPED_TRACE(l.file.filename().string() + ": " + c.name);
      std::vector<uint8_t> damaged = whole;
      c.damage(damaged, l.size);
      WriteBytes(l.file, damaged);
      Msgs told;
      // Each case starts from the whole log; the check reports the damaged bytes once and
      // truncates the file to the kept records.
      EXPECT_TRUE(l.check(told));
      ASSERT_EQ(told.damaged.size(), 1u);
      EXPECT_EQ(told.damaged[0].second, damaged);
      EXPECT_EQ(ReadBytes(l.file),
                std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.kept * l.size)));
    }
    // Puts the whole log back before the next log is tested.
    WriteBytes(l.file, whole);
  }
}

// The run file: a damaged one is told; one whose custom sequence could not be read this time (or
// whose earlier games are in the part of the log that was damaged) is told as unused and kept.
TEST_F(Sequences, ARunFileIsKeptWhenWhatItNamesCouldNotBeRead) {
  ASSERT_TRUE(SaveRunAtItsSecondGame());
  ASSERT_TRUE(manager->SaveCustomSequences());
  const std::vector<uint8_t> run = ReadBytes(dir / "assf.lps");
  std::vector<uint8_t> customs = ReadBytes(dir / "tolvarseqcust.dat");

  // The custom sequences file is cut: the sequence is missing only for that reason.
  customs.pop_back();
  WriteBytes(dir / "cut.dat", customs);
  Msgs told;
  TSequenceManager cut(dir / "tolvarseq.dat", dir / "cut.dat", {&games, &players, kToday, 6, &told});
  TSequenceLogManager cutLog(dir / "tolvarlogseq.dat", cut, {});
  // The run is not resumed, but the file is reported unused, kept unchanged and RunFileKept set.
  cut.LoadAutoSaveOnExit(dir / "assf.lps", 181);
  EXPECT_FALSE(cut.isActive);
  EXPECT_TRUE(cut.RunFileKept);
  ASSERT_EQ(told.unused.size(), 1u);
  EXPECT_EQ(told.unused[0].second, run);
  EXPECT_EQ(ReadBytes(dir / "assf.lps"), run);

  // The log lost the run's first game to damage.
  Msgs logTold;
  TSequenceManager damagedLog(dir / "tolvarseq.dat", dir / "tolvarseqcust.dat",
                              {&games, &players, kToday, 6, &logTold});
  TSequenceLogManager lostLog(dir / "lost.dat", damagedLog, {});
  // LogWhole false marks the run's log as damaged, and lost.dat does not hold the run's first
  // game.
  lostLog.LogWhole = false;
  damagedLog.LoadAutoSaveOnExit(dir / "assf.lps", 181);
  EXPECT_TRUE(damagedLog.RunFileKept);
  EXPECT_EQ(logTold.unused.size(), 1u);
  EXPECT_EQ(ReadBytes(dir / "assf.lps"), run);

  // A run file that does not read (cut, zeros, another first int) is told as damaged.
  for (std::vector<uint8_t> bad : {std::vector<uint8_t>(run.begin(), run.end() - 1), std::vector<uint8_t>(16, 0),
                                   std::vector<uint8_t>(run.begin(), run.end())}) {
    // Only the third, full copy has 16 bytes and a non-zero first byte; flipping a bit of its
    // second byte changes the first int.
    if (bad.size() == 16 && bad[0] != 0) bad[1] ^= 0x40;
    WriteBytes(dir / "assf.lps", bad);
    Msgs badTold;
    TSequenceManager m(dir / "tolvarseq.dat", dir / "tolvarseqcust.dat", {&games, &players, kToday, 6, &badTold});
    m.LoadAutoSaveOnExit(dir / "assf.lps", 181);
    EXPECT_FALSE(m.isActive);
    // A run file that does not read is reported damaged and not kept.
    EXPECT_FALSE(m.RunFileKept);
    ASSERT_EQ(badTold.damaged.size(), 1u);
    EXPECT_EQ(badTold.damaged[0].second, bad);
  }
}

TEST_F(Sequences, CorruptedLogAndRemoval) {
  TSequenceRec* one = manager->CreateSequence("One", "One", {108}, 1001);
  manager->StartSequence(one);
  manager->GetGameType();
  records.RecordWonGame(Game(108, true));
  TSequenceRec* other = manager->CreateSequence("Other", "Other", {181}, 1002);
  manager->StartSequence(other);
  manager->GetGameType();
  records.RecordWonGame(Game(181, true));
  ASSERT_EQ(seqLog.ReadSequenceLogRecList().size(), 2u);
  // Removing sequence one drops its statistics and its log records; the remaining record sits at
  // position 0.
  manager->RemoveSequence(one);
  const auto stats = DecodeSequenceStats(ReadBytes(dir / "tolvarseq.dat"));
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].SequenceID, 1002);
  EXPECT_EQ(stats[0].PositionID, 0);
  EXPECT_EQ(seqLog.ReadAll().size(), 1u);

  auto bad = seqLog.ReadAll()[0];
  // A negative game number makes the log unreadable: the list comes back empty, an error is
  // reported and the file is moved aside.
  bad.snumber = -4;
  const auto badBytes = bad.ToBytes();
  WriteBytes(seqLog.LogFile, std::vector<uint8_t>(badBytes.begin(), badBytes.end()));
  EXPECT_TRUE(seqLog.ReadSequenceLogRecList().empty());
  EXPECT_EQ(msgs.errors, std::vector<std::string>{"Log file was corrupted. All log records were lost."});
  // The damaged log is put aside; a later damaged log goes beside it, never over it.
  EXPECT_FALSE(std::filesystem::exists(seqLog.LogFile));
  const std::vector<uint8_t> first(badBytes.begin(), badBytes.end());
  EXPECT_EQ(ReadBytes(dir / "tolvarlogseq.dat.corrupt"), first);
  bad.snumber = -7;
  const auto secondBytes = bad.ToBytes();
  WriteBytes(seqLog.LogFile, std::vector<uint8_t>(secondBytes.begin(), secondBytes.end()));
  EXPECT_TRUE(seqLog.ReadSequenceLogRecList().empty());
  // The first set-aside file keeps its bytes; the second damaged log gets the next name, with 2
  // appended.
  EXPECT_EQ(ReadBytes(dir / "tolvarlogseq.dat.corrupt"), first);
  EXPECT_EQ(ReadBytes(dir / "tolvarlogseq.dat.corrupt2"), std::vector<uint8_t>(secondBytes.begin(), secondBytes.end()));
}

// Reading the log removes the records of a custom game that is gone, but not when the custom games
// file was damaged: the game may be missing only because its record could not be read.
TEST_F(Sequences, RunsOfAMissingCustomGameStayWhileTheCustomGamesFileIsDamaged) {
  TSequenceGameRec played;
  played.sequenceID = 4;  // Klondike, a built-in sequence
  played.sgNumber = 7;
  played.Player = "Anna";
  played.snumber = 1000;  // a custom game this list does not hold
  ASSERT_TRUE(seqLog.AddtoLog(played));
  played.snumber = 1001;
  played.orderNum = 1;
  ASSERT_TRUE(seqLog.AddtoLog(played));
  const std::vector<uint8_t> before = ReadBytes(seqLog.LogFile);
  // With the custom games file marked damaged, records naming missing custom games are not shown
  // and the log file is left byte for byte.
  seqLog.CustomGamesWhole = false;
  EXPECT_TRUE(seqLog.ReadSequenceLogRecList().empty());
  EXPECT_EQ(ReadBytes(seqLog.LogFile), before);
  // With a whole custom games file the game is really gone: its records go and the later custom
  // games' numbers close up.
  seqLog.CustomGamesWhole = true;
  EXPECT_TRUE(seqLog.ReadSequenceLogRecList().empty());
  const std::vector<TSequenceGameRec> after = seqLog.ReadAll();
  ASSERT_EQ(after.size(), 1u);
  // The record of game 1000 went and the one of 1001 was renumbered 1000; its orderNum 1 stays.
  EXPECT_EQ(after[0].snumber, 1000);
  EXPECT_EQ(after[0].orderNum, 1);
}

// ---- Current Sequence State ------------------------------------------------------------------------

using Cells = std::array<std::string, 6>;

TEST_F(Sequences, StateOfARunInProgress) {
  TSequenceRec* three = manager->CreateSequence("Three", "Three", {108, 181, 32}, 1001);
  manager->StartSequence(three);
  manager->GetGameType();
  manager->SetFirstGameShuffleNumber(11);
  records.RecordWonGame(Game(108, true));
  ASSERT_EQ(records.AfterSequenceWin().NextGameType, 181);

  // After the won game: the games not played yet show their number and name only; their penalty
  // counts in the score (Spider has two packs).
  SequenceStateView v = BuildSequenceStateView(*manager, false, std::nullopt, "$");
  EXPECT_EQ(v.Caption, "Current Sequence State: Three");
  EXPECT_FALSE(v.Finished);
  ASSERT_EQ(v.Games.size(), 3u);
  EXPECT_EQ(v.Games[0], (Cells{"1", "Klondike", "11", "Won", "$30", "00:14:24"}));
  EXPECT_EQ(v.Games[1], (Cells{"2", "Spider", "", "", "", ""}));
  EXPECT_EQ(v.YourScore, "$" + std::to_string(30 - 104 - 52));
  EXPECT_EQ(v.MaximumScore, "$" + std::to_string(208 + 416 + 208));
  EXPECT_EQ(v.Button, "Next Game");
  EXPECT_TRUE(v.Summary.empty());

  // Asked for from the menu: the game on the table shows its deal and score so far, no status or time.
  TSequenceGameRec playing = seqLog.GetCurrentGameState(77, 5, 9);
  v = BuildSequenceStateView(*manager, true, playing, "$");
  EXPECT_EQ(v.Games[1], (Cells{"2", "Spider", "77", "", "$5", ""}));
  EXPECT_EQ(v.YourScore, "$" + std::to_string(30 + 5 - 52));
  EXPECT_EQ(v.Button, "OK");

  // A run being ended from Manage Sequences is still active: the progress layout with "OK".
  manager->isTerminated = true;
  v = BuildSequenceStateView(*manager, false, std::nullopt, "$");
  EXPECT_FALSE(v.Finished);
  EXPECT_EQ(v.Button, "OK");
}

TEST_F(Sequences, StateOfAWonRunShowsTheSummaryWithTimes) {
  TSequenceRec* one = manager->CreateSequence("One", "One", {108}, 1001);
  manager->StartSequence(one);
  manager->GetGameType();
  manager->SetFirstGameShuffleNumber(11);
  records.RecordWonGame(Game(108, true));
  ASSERT_TRUE(records.AfterSequenceWin().RunOver);

  // A won run shows the summary with its time rows; 00:14:24 is the 0.01 day of its one game.
  const SequenceStateView v = BuildSequenceStateView(*manager, false, std::nullopt, "$");
  ASSERT_TRUE(v.Finished);
  EXPECT_TRUE(v.AllWon);
  EXPECT_EQ(v.Headline, "Congratulations: all games are won!");
  EXPECT_EQ(v.Button, "OK");
  const std::vector<std::pair<std::string, std::string>> expected = {{"Played Sequences", ""},
                                                                     {"Won:", "1  (100%)"},
                                                                     {"Lost:", "0  (0%)"},
                                                                     {"", ""},
                                                                     {"Score", ""},
                                                                     {"Your Score: ", "$30"},
                                                                     {"Your Best Score:", "30"},
                                                                     {"Best Score:", "30"},
                                                                     {"", ""},
                                                                     {"Time", ""},
                                                                     {"Your Time:", "00:14:24  "},
                                                                     {"Your Best Time:", "00:00:00  "},
                                                                     {"Best Time:", "00:14:24  "}};
  ASSERT_EQ(v.Summary.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(v.Summary[i].Label, expected[i].first) << i;
    EXPECT_EQ(v.Summary[i].Value, expected[i].second) << i;
  }
  // Row 0, a label with no value, is a title; row 3, empty on both sides, is not.
  EXPECT_TRUE(v.Summary[0].Title());
  EXPECT_FALSE(v.Summary[3].Title());  // an empty line
}

TEST_F(Sequences, StateOfAnEndedRunCountsThePenaltiesWithoutTimes) {
  TSequenceRec* three = manager->CreateSequence("Three", "Three", {108, 181, 32}, 1001);
  manager->StartSequence(three);
  manager->GetGameType();
  manager->SetFirstGameShuffleNumber(11);
  ScriptedPrompts prompts;
  prompts.answers = {UnfinishedSequenceChoice::ExitSequence};
  // Exit on the first game ends the run at once with that game lost.
  ASSERT_EQ(records.NewGameInSequence(prompts, Game(108, false), true).step, TGameRecords::SequenceStep::SequenceEnded);

  SequenceStateView v = BuildSequenceStateView(*manager, false, std::nullopt, "$");
  ASSERT_TRUE(v.Finished);
  EXPECT_FALSE(v.AllWon);
  EXPECT_EQ(v.Headline, "Some games are lost");
  EXPECT_EQ(v.Games[0], (Cells{"1", "Klondike", "11", "Lost", "$30", "00:14:24"}));
  EXPECT_EQ(v.Games[1], (Cells{"2", "Spider", "", "", "$-104", ""}));
  EXPECT_EQ(v.Games[2], (Cells{"3", "FreeCell", "", "", "$-52", ""}));
  // Eight rows: the played-sequences and score parts with their blank separator, and no time part.
  ASSERT_EQ(v.Summary.size(), 8u) << "no time rows for a lost run";
  EXPECT_EQ(v.Summary[1].Value, "0  (0%)");
  EXPECT_EQ(v.Summary[2].Value, "1  (100%)");
  EXPECT_EQ(v.Summary[5].Value, "$" + std::to_string(30 - 104 - 52));
  EXPECT_EQ(v.Summary[6].Value, "0") << "the highest score starts at 0";

  // Nobody to compare with: the best score over all players is shown as "----"; a player without runs
  // has no percentages.
  manager->context.players = nullptr;
  v = BuildSequenceStateView(*manager, false, std::nullopt, "$");
  EXPECT_EQ(v.Summary[7].Value, "----");
  EXPECT_EQ(v.Summary[1].Value, "0");
  EXPECT_EQ(v.Summary[2].Value, "0");
}

TEST_F(Sequences, DumpsAndDamagedFilesNeverCrash) {
  TSequenceRec* one = manager->CreateSequence("One", "One", {108}, 1001);
  manager->StartSequence(one);
  manager->GetGameType();
  records.RecordWonGame(Game(108, true));
  ASSERT_TRUE(manager->SaveCustomSequences());
  std::string err;
  auto json = DumpRecordFile(dir / "tolvarseq.dat", DumpFormat::Json, &err);
  ASSERT_TRUE(json) << err;
  EXPECT_NE(json->find("\"SequenceID\": 1001"), std::string::npos);
  auto text = DumpRecordFile(dir / "tolvarlog.dat", DumpFormat::Text, &err);
  ASSERT_TRUE(text) << err;
  EXPECT_NE(text->find("Player: \"Anna\""), std::string::npos);
  // A file with an unknown .xyz name gives no dump.
  EXPECT_FALSE(DumpRecordFile(dir / "nothing.xyz", DumpFormat::Text, &err));

  const auto cust = ReadBytes(dir / "tolvarseqcust.dat");
  const auto log = ReadBytes(seqLog.LogFile);
  test::Damager damager(5);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
  // Bounded by 300 rounds or 700 ms. Each round damages the custom sequences, the run log and the
  // statistics file, then builds a new manager and log on them; results are ignored, only
  // returning matters.
  for (int round = 0; round < 300 && std::chrono::steady_clock::now() < deadline; ++round) {
    const auto c = damager.Damage(cust);
    DecodeCustomSequences(c);
    WriteBytes(dir / "tolvarseqcust.dat", c);
    WriteBytes(seqLog.LogFile, damager.Damage(log));
    WriteBytes(dir / "tolvarseq.dat",
               damager.Damage(ReadBytes(dir / "tolvarseq.dat").empty() ? std::vector<uint8_t>(472, 1)
                                                                       : ReadBytes(dir / "tolvarseq.dat")));
    TSequenceManager m(dir / "tolvarseq.dat", dir / "tolvarseqcust.dat", Context());
    TSequenceLogManager l(seqLog.LogFile, m, {});
    l.ReadSequenceLogRecList();
    l.ReadLastSequence();
    m.LoadSequenceStatList();
    for (const char* f : {"tolvarseq.dat", "tolvarlogseq.dat", "tolvarseqcust.dat"})
      DumpRecordFile(dir / f, DumpFormat::Json);
  }
}

}  // namespace
}  // namespace quillon::records
