/*
 * Tests saving, opening and auto-saving games. SaveGame and EncodeSavedGame write a header, the
 * move journal and a trailer; OpenGame reads and checks them, asks its AutoSaveRestoreHost to deal
 * the saved type and seed, then replays the journal and sets the undo cursor. FakeFlow is that
 * host here and records each call, so a test can see whether a deal, a clearing or a warning
 * happened. Bookmarks, the last finished game, save-name planning and the auto-save at shutdown,
 * counted through TGameRecords, are checked on the same boards.
 */
#include "records/saved_game.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/fixture.h"
#include "records/game_records.h"
#include "temp_dir.h"

namespace quillon::records {
namespace {

using test::Bytes;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Dates are in days, so 10.0 / 1440 is ten minutes and 1.0 / 24 is an hour.
constexpr double kNow = 45000.5;

// A stand-in for the game flow: "dealing" lays the thirteen spades face up on pile 1, with two empty
// piles 2 and 3, whatever the type and seed.
class FakeFlow : public AutoSaveRestoreHost {
 public:
  FakeFlow() { Deal(); }
  // Each deal replaces the whole fixture and resets a, b and c to its new piles; a board or pile
  // taken before a deal belongs to the discarded fixture after it.
  void Deal() {
    table.reset();
    table = std::make_unique<quillon::test::BoardFixture>();
    a = table->NewPile();
    b = table->NewPile(100);
    c = table->NewPile(200);
    // Kings go on first, so the ace is on top and each Play moves the next-lowest spade.
    for (int r = 13; r >= 1; --r) table->Put(a, kSuitSpades, r);
    table->board.StartPlay();
    table->board.LogMoves = 0;
  }
  // Moves the top card of pile 1 to pile 2, n times.
  void Play(int n) {
    for (int i = 0; i < n; ++i) b->MoveCards(a->TopCard);
  }

  // Type 700 in the damaged-file test falls outside this range and gives UnknownGameType.
  bool IsOpenableGameType(int32_t t) override { return (t >= 0 && t < 537) || t == 1000; }
  // Records the type and seed and deals afresh; the returned board is the one the journal is
  // replayed on.
  TBoard* DealSavedGame(int32_t t, uint32_t seed) override {
    gameType = t;
    dealt.push_back(seed);
    Deal();
    return &table->board;
  }
  void MarkGameStarted() override { ++started; }
  void ClearTable() override { ++cleared; }
  void Warning(std::string_view text) override { warnings.emplace_back(text); }
  void GameOpened(const std::filesystem::path& f) override { currentFile = f; }
  // Only a true call is kept, so a later false one cannot hide that an auto-saved game was being
  // opened.
  void SetOpeningAutoSavedGame(bool o) override {
    if (o) openingAutoSaved = true;
  }
  int32_t CurrentGameType() override { return gameType; }

  std::unique_ptr<quillon::test::BoardFixture> table;
  TDeck *a = nullptr, *b = nullptr, *c = nullptr;
  int32_t gameType = 1;
  std::vector<uint32_t> dealt;
  int started = 0, cleared = 0;
  bool openingAutoSaved = false;
  std::vector<std::string> warnings;
  std::filesystem::path currentFile;
};

TEST(SavedGame, TwelveMovesThreeUndoneReplaysNineAndKeepsThreeForRedo) {
  TempDir dir;
  FakeFlow flow;
  TBoard& board = flow.table->board;
  board.StartTime = kNow - 10.0 / 1440;  // ten minutes played
  flow.Play(12);
  // Nine moves stay applied, so the cursor MIndex is 8 and moves 9 to 11 remain for redo.
  for (int i = 0; i < 3; ++i) board.UndoMove();
  ASSERT_EQ(board.MIndex, 8);
  board.LogMoves = 15;
  const auto file = dir / "Klondike_4242.tolvar";
  ASSERT_TRUE(SaveGame(file, board, 108, 4242, false, kNow));

  // The bytes, built by offset.
  const auto bytes = ReadBytes(file);
  // 48 header bytes, twelve 28-byte move records and a 4-byte trailer: 388 bytes.
  ASSERT_EQ(bytes.size(), 48u + 12 * 28 + 4);
  Bytes head(48);
  // Little-endian fields by offset: type, seed, move count 12, cursor 8, start time, save time and
  // LogMoves at 36; bytes left unset stay zero.
  head.I32(0, 108).I32(4, 4242).I32(8, 12).I32(12, 8).F64(16, kNow - 10.0 / 1440).F64(24, kNow).I32(36, 15);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 48), head.get());
  const auto first = board.AllMoves[0].ToBytes();
  EXPECT_TRUE(std::equal(first.begin(), first.end(), bytes.begin() + 48));
  EXPECT_EQ(bytes[bytes.size() - 4], 200);

  // Opened an hour later in a fresh session.
  FakeFlow later;
  const double openedAt = kNow + 1.0 / 24;
  ASSERT_EQ(OpenGame(file, later, openedAt), OpenResult::Opened);
  TBoard& replayed = later.table->board;
  EXPECT_EQ(later.dealt, std::vector<uint32_t>{4242});
  EXPECT_EQ(later.gameType, 108);
  EXPECT_EQ(replayed.MIndex, 8);
  EXPECT_EQ(replayed.AllMoves.size(), 12u);
  EXPECT_EQ(later.b->CardsCount(), 9);
  EXPECT_EQ(later.a->CardsCount(), 4);
  EXPECT_EQ(replayed.LogMoves, 15);
  // OpenGame sets StartTime so the elapsed time at opening is still the ten minutes saved, not ten
  // minutes plus the hour the file lay unopened.
  EXPECT_NEAR(openedAt - replayed.StartTime, 10.0 / 1440, 1e-9);  // the clock resumes at ten minutes
  EXPECT_EQ(later.started, 1);
  EXPECT_EQ(later.currentFile, file);
  // The redo tail is there.
  replayed.RedoMove();
  EXPECT_EQ(later.b->CardsCount(), 10);

  // The automatic bookmark returns to the dealt position with every move available for redo.
  MakeAutomaticBookmark(replayed);
  EXPECT_TRUE(RestoreBookmark(replayed));
  EXPECT_EQ(replayed.MIndex, -1);
  EXPECT_EQ(later.a->CardsCount(), 13);
  EXPECT_EQ(replayed.AllMoves.size(), 12u);
  CreateBookmark(replayed);
  later.Play(2);
  EXPECT_TRUE(RestoreBookmark(replayed));
  EXPECT_EQ(later.a->CardsCount(), 13);
}

TEST(SavedGame, WonGameFileAndNames) {
  TempDir dir;
  FakeFlow flow;
  flow.Play(2);
  ASSERT_TRUE(SaveLastFinished(dir / "Games", flow.table->board, 108, 7, kNow));
  SavedGame g;
  ASSERT_EQ(DecodeSavedGame(ReadBytes(dir / "Games" / "LF.lpg"), g), SavedGameDamage::None);
  EXPECT_TRUE(g.header.Won);
  EXPECT_EQ(g.header.Cursor, 0);

  // Spaces become underscores and the seed follows an underscore before the .tolvar extension; a
  // name that already has an extension keeps it.
  EXPECT_EQ(SuggestedSaveName("Monte Carlo", 12345), "Monte_Carlo_12345.tolvar");
  EXPECT_EQ(WithSavedGameExtension("mine"), std::filesystem::path("mine.tolvar"));
  EXPECT_EQ(WithSavedGameExtension("mine.sav"), std::filesystem::path("mine.sav"));
  // With no current file the dialog opens on the suggested name in the Games folder; a user's
  // .tolvar file is saved over without a dialog, while Save As and an .lpg file always ask.
  const auto fresh = PlanSave(SaveCommand::SaveGame, "", dir.path(), "Monte Carlo", 12345);
  EXPECT_TRUE(fresh.ShowDialog);
  EXPECT_EQ(fresh.PresetFile, dir / "Games" / "Monte_Carlo_12345.tolvar");
  const auto user = PlanSave(SaveCommand::SaveGame, dir / "mine.tolvar", dir.path(), "Klondike", 1);
  EXPECT_FALSE(user.ShowDialog);
  EXPECT_EQ(user.PresetFile, dir / "mine.tolvar");
  EXPECT_TRUE(PlanSave(SaveCommand::SaveAs, dir / "mine.tolvar", dir.path(), "Klondike", 1).ShowDialog);
  EXPECT_TRUE(PlanSave(SaveCommand::SaveGame, dir / "asg.lpg", dir.path(), "Klondike", 1).ShowDialog);
  EXPECT_FALSE(OpenDialogPreset(dir / "Games" / "LF.lpg"));
  EXPECT_EQ(SavedGameFilter(), "TOLVAR Solitaire game (*.tolvar)|*.tolvar");
}

TEST(SavedGame, DamagedFilesLeaveTheGameOnTheTable) {
  TempDir dir;
  FakeFlow source;
  source.Play(3);
  const auto good = EncodeSavedGame(SnapshotGame(source.table->board, 108, 9, false, kNow));
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    OpenResult result;
    const char* warning;
  };
  // Writes v as four little-endian bytes at the given offset of a copy of the good file.
  auto with = [&](std::size_t at, int32_t v) {
    auto b = good;
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    return b;
  };
  auto cut = good;
  cut.pop_back();
  // With three moves the cursor can be at most 2, so 3 lies past the journal; every case must fail
  // before any deal, and only the unknown type warns.
  const Case cases[] = {
      {"huge move count", with(8, 0x7FFFFFF0), OpenResult::Damaged, nullptr},
      {"negative move count", with(8, -5), OpenResult::Damaged, nullptr},
      {"cursor past the journal", with(12, 3), OpenResult::Damaged, nullptr},
      {"wrong trailer", with(good.size() - 4, 201), OpenResult::Damaged, nullptr},
      {"truncated", cut, OpenResult::Damaged, nullptr},
      {"unknown game type", with(0, 700), OpenResult::UnknownGameType, "Cannot open saved game"},
  };
  for (const Case& c : cases) {
    FakeFlow flow;
    WriteBytes(dir / "x.tolvar", c.bytes);
    EXPECT_EQ(OpenGame(dir / "x.tolvar", flow, kNow), c.result) << c.what;
    EXPECT_TRUE(flow.dealt.empty()) << c.what;
    EXPECT_EQ(flow.warnings.size(), c.warning ? 1u : 0u) << c.what;
  }
  FakeFlow flow;
  EXPECT_EQ(OpenGame(dir / "none.tolvar", flow, kNow), OpenResult::MissingFile);
  ASSERT_EQ(flow.warnings.size(), 1u);
  // A missing file warns with its full path.
  EXPECT_EQ(flow.warnings[0], "Cannot open file " + (dir / "none.tolvar").string());
}

TEST(SavedGame, MovesThatCannotBeReplayed) {
  TempDir dir;
  FakeFlow source;
  source.Play(3);
  SavedGame g = SnapshotGame(source.table->board, 108, 9, false, kNow);
  g.moves[1].DTo = 77;  // no such pile
  WriteBytes(dir / "bad.tolvar", EncodeSavedGame(g));
  FakeFlow flow;
  // The game is dealt, the bad move stops the replay, and the table is cleared once with a single
  // warning.
  EXPECT_EQ(OpenGame(dir / "bad.tolvar", flow, kNow), OpenResult::ReplayFailed);
  EXPECT_EQ(flow.warnings, std::vector<std::string>{"Cannot open saved game"});
  EXPECT_EQ(flow.cleared, 1);
  EXPECT_EQ(flow.table->board.Score(), -1000);
  EXPECT_EQ(flow.table->board.LogMoves, 0);
}

TEST(SavedGame, MovesThatDoNotFitTheTableAreRefused) {
  TempDir dir;
  FakeFlow source;
  source.Play(3);
  const SavedGame good = SnapshotGame(source.table->board, 108, 9, false, kNow);
  struct Case {
    const char* what;
    int move;
    int32_t card;  // the card the record names instead (-1: its own)
    int32_t from;  // the source pile the record names instead (-1: its own)
  };
  // Records naming a card that is not on the record's source pile.
  const Case cases[] = {
      {"card already moved to the target", 1, good.moves[0].CardID, -1},
      {"card that was never dealt (a second copy)", 1, 200, -1},
      {"card lying on another pile than the source", 1, -1, source.c->DeckID()},
  };
  for (const Case& c : cases) {
    SavedGame g = good;
    // Only the named card or source pile changes; the rest of the journal stays valid, so any
    // refusal comes from the card check.
    MoveData& m = g.moves[static_cast<std::size_t>(c.move)];
    if (c.card >= 0) m.CardID = static_cast<uint8_t>(c.card);
    if (c.from >= 0) m.DFrom = static_cast<decltype(m.DFrom)>(c.from);
    WriteBytes(dir / "bad.tolvar", EncodeSavedGame(g));
    FakeFlow flow;
    EXPECT_EQ(OpenGame(dir / "bad.tolvar", flow, kNow), OpenResult::ReplayFailed) << c.what;
    EXPECT_EQ(flow.cleared, 1) << c.what;
    // The refused replay leaves the thirteen dealt spades on the three piles, none lost or
    // doubled.
    EXPECT_EQ(flow.a->CardsCount() + flow.b->CardsCount() + flow.c->CardsCount(), 13) << c.what;
  }
  // The whole journal still opens.
  WriteBytes(dir / "good.tolvar", EncodeSavedGame(good));
  FakeFlow flow;
  EXPECT_EQ(OpenGame(dir / "good.tolvar", flow, kNow), OpenResult::Opened);
  EXPECT_EQ(flow.b->CardsCount(), 3);
}

// A data folder with one player's records and its auto-save files.
struct AutoSaveFolder {
  TempDir dir;
  TPlayerList players = [] {
    TPlayerList p;
    p.Add(Stat_type::Fresh("Anna", 45000));
    return p;
  }();
  TCustomStatList custom;
  TLogManager log{dir / "tolvarlog.dat", dir / "tolvarlog.tmp"};
  TGameRecords records{players, custom, log, dir / "tolvarstatn.dat", dir / "tolvarcstat.dat"};
  AutoSaveFiles files = AutoSaveFiles::InFolder(dir.path());
};

TEST(SavedGame, AutoSavedGameIsRestoredAndCountedWhenItEnds) {
  AutoSaveFolder folder;
  auto& [dir, players, custom, log, records, files] = folder;

  FakeFlow flow;
  flow.Play(4);
  FinishedGame current{108, 77, 10, 4, kNow, kNow};
  // The second flag turns the auto-save on or off and the third says whether the game may be
  // saved, as the later calls show; a saved game is not counted yet, so nothing is logged.
  const auto shut = AutoSaveAtShutdown({true, true, true, true}, flow.table->board, current, 108, 77, records, files, kNow);
  EXPECT_TRUE(shut.Saved);
  EXPECT_FALSE(shut.RecordedLost);
  EXPECT_TRUE(log.ReadAll().empty());

  FakeFlow next;
  ASSERT_EQ(RestoreAutoSavedGame(files, true, next, records, kNow + 1), OpenResult::Opened);
  EXPECT_TRUE(next.openingAutoSaved);
  // Four moves were replayed from the file: thirteen minus four cards remain on pile 1.
  EXPECT_EQ(next.a->CardsCount(), 9);
  // The file stays until the game is counted: a crash before then loses nothing.
  EXPECT_TRUE(std::filesystem::exists(files.AutoSaveFile));
  // Counted when it ends (the deal of the auto-saved game counts: PutIntoStat stays on).
  records.AddLostRecordToStatistics(current);
  EXPECT_EQ(players.Record(0).statdata[108].looses, 1);
  EXPECT_FALSE(std::filesystem::exists(files.AutoSaveFile));

  // With auto-save off the game is counted as lost at closing and no file is left.
  const auto off = AutoSaveAtShutdown({true, false, true, true}, next.table->board, current, 108, 77, records, files, kNow);
  EXPECT_TRUE(off.RecordedLost);
  EXPECT_FALSE(std::filesystem::exists(files.AutoSaveFile));
  EXPECT_EQ(players.Record(0).statdata[108].looses, 2);
  // A game that may not be saved is counted as lost and not saved (it would be counted twice).
  const auto unsavable =
      AutoSaveAtShutdown({true, true, false, true}, next.table->board, current, 108, 77, records, files, kNow);
  EXPECT_TRUE(unsavable.RecordedLost);
  EXPECT_FALSE(unsavable.Saved);
  EXPECT_FALSE(std::filesystem::exists(files.AutoSaveFile));
  // An auto-save that cannot be written (a full disk; here a folder in its place) counts the game.
  std::filesystem::create_directories(files.AutoSaveFile);
  const auto refused = AutoSaveAtShutdown({true, true, true, true}, next.table->board, current, 108, 77, records, files, kNow);
  EXPECT_FALSE(refused.Saved);
  EXPECT_TRUE(refused.RecordedLost);
  EXPECT_EQ(refused.FailedFile, files.AutoSaveFile);
  // Losses so far: one when the restored game ended, one with auto-save off, one for the unsavable
  // game and this one, four in all, each also logged.
  EXPECT_EQ(players.Record(0).statdata[108].looses, 4);
  EXPECT_EQ(log.ReadAll().size(), 4u);
}

TEST(SavedGame, ARunFileLeftWithoutItsGameJoinsNoLaterGame) {
  AutoSaveFolder folder;
  auto& [dir, players, custom, log, records, files] = folder;
  // A crash after the run's file was written and before its game was: no run is resumed at the next
  // start, and the file must not make the next game saved resume it.
  SequenceAutoSave run;
  run.id = 4;
  run.GameType = 108;
  const auto bytes = run.ToBytes();
  WriteBytes(files.SequenceAutoSaveFile, std::vector<uint8_t>(bytes.begin(), bytes.end()));
  FakeFlow flow;
  flow.Play(4);
  FinishedGame current{108, 77, 10, 4, kNow, kNow};
  EXPECT_TRUE(AutoSaveAtShutdown({true, true, true, true}, flow.table->board, current, 108, 77, records, files, kNow).Saved);
  EXPECT_TRUE(std::filesystem::exists(files.AutoSaveFile));
  EXPECT_FALSE(std::filesystem::exists(files.SequenceAutoSaveFile));
}

TEST(SavedGame, ADamagedAutoSaveIsKeptAndSaysSo) {
  AutoSaveFolder folder;
  auto& [dir, players, custom, log, records, files] = folder;
  WriteBytes(files.AutoSaveFile, {1, 2, 3});
  FakeFlow flow;
  // Three bytes do not decode: the file is kept and no restored file is recorded.
  EXPECT_EQ(RestoreAutoSavedGame(files, true, flow, records, kNow), OpenResult::Damaged);
  EXPECT_TRUE(std::filesystem::exists(files.AutoSaveFile));
  EXPECT_TRUE(records.RestoredGameFiles.empty());
  // With the second argument false the call reports MissingFile although the file is there.
  EXPECT_EQ(RestoreAutoSavedGame(files, false, flow, records, kNow), OpenResult::MissingFile);
}

TEST(SavedGameFuzz, DamagedFilesNeverCrash) {
  TempDir dir;
  FakeFlow source;
  source.Play(6);
  source.table->board.UndoMove();
  const auto good = EncodeSavedGame(SnapshotGame(source.table->board, 108, 9, false, kNow));
  test::Damager damager(7);
  FakeFlow flow;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
  // Stops after 500 rounds or 700 ms, whichever comes first, so the test's running time stays
  // bounded.
  for (int round = 0; round < 500 && std::chrono::steady_clock::now() < deadline; ++round) {
    const auto bytes = damager.Damage(good);
    SavedGame g;
    if (DecodeSavedGame(bytes, g) == SavedGameDamage::None) {
      // Any file that decodes must hold its 28-byte moves plus 52 bytes, the 48-byte header and
      // the 4-byte trailer.
      ASSERT_LE(g.moves.size() * 28 + 52, bytes.size());
    }
    WriteBytes(dir / "f.tolvar", bytes);
    // The result is ignored: a round passes as long as opening returns; the same flow is reused
    // across rounds.
    OpenGame(dir / "f.tolvar", flow, kNow);
  }
}

}  // namespace
}  // namespace quillon::records
