/*
 * Tests the binary form of custom games and the rule editor model. A TCustomGame writes a fixed
 * 104-byte record with little-endian 32-bit fields. TCustomGamesList frames records in a file with
 * a tag, a version, begin and end markers per record, and a trailer. It converts version-2 records
 * and keeps what it read before any damage. RuleEditorModel opens from a base or custom type,
 * checks the name in its stored form against the list, and builds a record with MakeRecord.
 * SplitBuildingCode and BuildingCode convert between building codes and editor items.
 */
#include "games/custom_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <unistd.h>

#include "games/sample_custom_game.h"
#include "io/binary_io.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// The directory is unique per process id and object address, so parallel runs and several
// instances never share one; the destructor deletes it.
class TempDir {
 public:
  TempDir() {
    path_ = fs::temp_directory_path() / ("quillon-custom-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

// Writes low byte first. Going through uint32_t makes negatives two's complement, e.g. -2 becomes
// FE FF FF FF.
void PutI32(std::vector<uint8_t>& b, std::size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// Layout checked: base at 0, a name length byte at 4 with the name from 5, a 10-byte coordinate
// block at 34, twelve int32 fields from 44 to 92, then a group length byte at 92 with its text
// from 93. FromBytes must reverse it.
TEST(CustomGameRecord, BytesAtTheDocumentedOffsets) {
  const TCustomGame g = test::SampleCustomGame();
  std::vector<uint8_t> expected(104, 0);
  PutI32(expected, 0, 108);
  expected[4] = 13;
  std::memcpy(&expected[5], "Easy Klondike", 13);
  const uint8_t coord[] = {10, 0, 20, 0, 0xBC, 0x02, 0x84, 0x03, 1, 0};
  std::memcpy(&expected[34], coord, 10);
  const int32_t ints[] = {1, -2, 1, 7, 34, 1, 9, 4, 0, 1, 0, 0};
  for (std::size_t i = 0; i < 12; ++i) PutI32(expected, 44 + 4 * i, ints[i]);
  expected[92] = 3;
  std::memcpy(&expected[93], "58G", 3);
  EXPECT_EQ(g.ToBytes(), expected);
  EXPECT_EQ(TCustomGame::FromBytes(expected.data()), g);
}

TEST(CustomGamesFile, RoundTripAndFraming) {
  TempDir dir;
  TCustomGamesList list;
  list.AddGame(test::SampleCustomGame());
  TCustomGame second = test::SampleCustomGame();
  second.GameName = "Spider Lite";
  second.GameBase = 181;
  list.AddGame(second);
  ASSERT_TRUE(list.SaveGamesToFile(dir / "custgame.dat"));

  auto bytes = ReadWholeFile(dir / "custgame.dat");
  ASSERT_TRUE(bytes);
  // Size = 8 header bytes + 2 × (4 begin + 104 record + 4 end) + 4 trailer = 236. The checks read
  // the low bytes of tag 10, version 3, begin 21, end 31 and trailer 99.
  ASSERT_EQ(bytes->size(), 8u + 2 * (4 + 104 + 4) + 4);
  EXPECT_EQ((*bytes)[0], 10);
  EXPECT_EQ((*bytes)[4], 3);
  EXPECT_EQ((*bytes)[8], 21);
  EXPECT_EQ((*bytes)[8 + 4 + 104], 31);
  EXPECT_EQ(bytes->back(), 0);
  EXPECT_EQ((*bytes)[bytes->size() - 4], 99);

  TCustomGamesList back;
  back.LoadGamesFromFile(dir / "custgame.dat");
  EXPECT_EQ(back.Games, list.Games);
  EXPECT_EQ(back.GetGameIndex("Spider Lite"), 1);
  EXPECT_EQ(back.GameBase(1), 181);
  // Index 2 lies past the two games: GameName gives nullopt and GetGameByIndex throws.
  EXPECT_FALSE(back.GameName(2).has_value());
  EXPECT_THROW(back.GetGameByIndex(2), CustomGameMissing);
}

TEST(CustomGamesFile, VersionTwoIsConvertedAndWrittenBackAsThree) {
  // An old 92-byte record: no dfFndTab, GameGroup at offset 80.
  std::vector<uint8_t> old(92, 0);
  PutI32(old, 0, 108);
  old[4] = 4;
  std::memcpy(&old[5], "Mine", 4);
  const int32_t ints[] = {1, 3, 3, 7, 34, 2, 2, 4, 0};
  for (std::size_t i = 0; i < 9; ++i) PutI32(old, 44 + 4 * i, ints[i]);
  old[80] = 1;
  old[81] = '8';
  std::vector<uint8_t> file(8, 0);
  PutI32(file, 0, 10);
  PutI32(file, 4, 2);
  std::vector<uint8_t> frame(4);
  PutI32(frame, 0, 21);
  file.insert(file.end(), frame.begin(), frame.end());
  file.insert(file.end(), old.begin(), old.end());
  PutI32(frame, 0, 31);
  file.insert(file.end(), frame.begin(), frame.end());
  PutI32(frame, 0, 99);
  file.insert(file.end(), frame.begin(), frame.end());

  TCustomGamesList list;
  // The version-2 record lacks dfFndTab, so loading fills it from the base's default. The rewrite
  // uses version 3 and 112-byte frames (4 + 104 + 4).
  list.Deserialize(file);
  ASSERT_EQ(list.Count(), 1);
  const TCustomGame& g = list.Games[0];
  EXPECT_EQ(g.GameName, "Mine");
  EXPECT_EQ(g.Redeals, 3);
  EXPECT_EQ(g.dfFnd, 0);
  EXPECT_EQ(g.dfFndTab, 1);  // Klondike's default
  EXPECT_EQ(g.GameGroup, "8");
  const auto rewritten = list.Serialize();
  EXPECT_EQ(rewritten[4], 3);
  EXPECT_EQ(rewritten.size(), 8u + 112 + 4);
}

TEST(CustomGamesFile, DamagedFilesKeepWhatWasReadBefore) {
  TCustomGamesList two;
  two.AddGame(test::SampleCustomGame());
  TCustomGame b = test::SampleCustomGame();
  b.GameName = "B";
  two.AddGame(b);
  const auto good = two.Serialize();

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int expected;
    bool intact;
  };
  std::vector<uint8_t> wrongTag = good;
  wrongTag[0] = 11;
  std::vector<uint8_t> wrongVersion = good;
  wrongVersion[4] = 4;
  std::vector<uint8_t> badFrame = good;
  // Record frames are 112 bytes, so the second begin marker sits at 8 + 112, and the first
  // record's fields start at 12.
  badFrame[8 + 112] = 22;  // the second game's begin marker
  std::vector<uint8_t> truncated(good.begin(), good.begin() + 8 + 112 + 50);
  // Whole records with impossible values: only that record goes (offsets within the first record).
  auto withFirst = [&](std::size_t offset, int32_t value) {
    std::vector<uint8_t> bytes = good;
    PutI32(bytes, 12 + offset, value);
    return bytes;
  };
  std::vector<uint8_t> noTrailer(good.begin(), good.end() - 4);
  // Header faults lose everything. A bad frame or a cut second record keeps the first game. A
  // missing trailer keeps both but reports false. An impossible value drops only that record, so
  // one game loads. 4 tableaus + 251 + 4 foundations = 255 piles pass, while 252 + 4 = 256 do not.
  const Case cases[] = {
      {"empty", {}, 0, false},
      {"wrong tag", wrongTag, 0, false},
      {"wrong version", wrongVersion, 0, false},
      {"bad frame", badFrame, 1, false},
      {"truncated record", truncated, 1, false},
      {"no trailer", noTrailer, 2, false},
      {"base 537", withFirst(0, 537), 1, false},
      {"base -1", withFirst(0, -1), 1, false},
      {"tableau rule near the limit", withFirst(60, 2147483640), 1, false},
      {"group moves near the limit", withFirst(68, 2147483647), 1, false},
      {"foundation rule 5", withFirst(76, 5), 1, false},
      {"five packs", withFirst(44, 5), 1, false},
      {"packs below zero", withFirst(44, -1), 1, false},
      {"tableaus near the limit", withFirst(56, 2147483647), 1, false},
      {"tableaus below zero", withFirst(56, -3), 1, false},
      {"foundations near the limit", withFirst(72, 2147483600), 1, false},
      {"more piles than a table holds", withFirst(56, 252), 1, false},  // with its 4 foundations
      {"four packs, 251 tableaus", [&] { auto b = withFirst(44, 4); PutI32(b, 12 + 56, 251); return b; }(), 2, true},
      {"made from a standard game (no counts)", [&] { auto b = withFirst(44, 0); PutI32(b, 12 + 56, 0); PutI32(b, 12 + 72, 0); return b; }(), 2, true},
      {"group moves as a building code", withFirst(68, 34), 2, true},
      {"whole", good, 2, true},
  };
  for (const auto& c : cases) {
    TCustomGamesList list;
    EXPECT_EQ(list.Deserialize(c.bytes), c.intact) << c.what;
    EXPECT_EQ(list.Count(), c.expected) << c.what;
  }
  TCustomGamesList none;
  // A missing file returns true with no games.
  EXPECT_TRUE(none.LoadGamesFromFile("/nonexistent/custgame.dat"));  // missing is not damaged
  EXPECT_EQ(none.Count(), 0);
}

TEST(RuleEditor, NamesAreCutAndComparedAsTheFileKeepsThem) {
  TCustomGamesList customs;
  RuleEditorModel first(108, customs);
  // 28 ASCII letters and a two-byte character that Windows-1252 holds as one byte, then more.
  first.Name = std::string(28, 'K') + "\xC3\xA9" + "tail";
  EXPECT_TRUE(first.NameRefusal().empty());
  const TCustomGame a = first.MakeRecord(CoordTable(TRect{0, 0, 800, 600}), 'G');
  EXPECT_EQ(a.GameName, std::string(28, 'K') + "\xC3\xA9");  // 29 stored characters, none split
  customs.AddGame(a);

  RuleEditorModel second(108, customs);
  second.Name = std::string(28, 'K') + "\xC3\xA9" + "other tail";  // differs only beyond what is stored
  // The stored forms are equal, so the name counts as taken even though the typed names differ.
  EXPECT_FALSE(second.NameRefusal().empty());
  // A character the file cannot hold is stored as '?': "K\u4e00" would merge with "K?".
  customs.AddGame([] {
    TCustomGame g = test::SampleCustomGame();
    g.GameName = "K?";
    return g;
  }());
  second.Name = "K\xE4\xB8\x80";
  EXPECT_FALSE(second.NameRefusal().empty());
  // The stored form round-trips through the file unchanged.
  TCustomGamesList back;
  back.Deserialize(customs.Serialize());
  EXPECT_EQ(back.GetGameIndex(a.GameName), 0);
}

TEST(RuleEditor, OpensWithTheBaseDefaultsAndEnabling) {
  TCustomGamesList customs;
  RuleEditorModel klondike(108, customs);
  EXPECT_EQ(klondike.Name, "Klondike");
  EXPECT_EQ(klondike.Choices.Redeals, 2);
  EXPECT_EQ(klondike.Choices.StockClick, editor_item::kDealThreeCards);
  EXPECT_EQ(klondike.Choices.TabDirection, 1);  // 34: down in alternate colour
  EXPECT_EQ(klondike.Choices.TabMethod, 2);
  EXPECT_EQ(klondike.Choices.GroupMoves, 4);  // tabGrp 2
  EXPECT_EQ(klondike.Choices.EmptyTableau, 2);
  EXPECT_EQ(klondike.Choices.ReturnFromFnd, editor_item::kReturnAllowed);

  RuleEditorModel freecell(32, customs);
  EXPECT_FALSE(freecell.Choices.RedealsEnabled);
  EXPECT_EQ(freecell.Choices.Redeals, editor_item::kNone);  // shown empty

  RuleEditorModel bisley(10, customs);
  EXPECT_FALSE(bisley.Choices.FndDirectionEnabled);  // 128: the direction is fixed
  EXPECT_TRUE(bisley.Choices.FndMethodEnabled);
  EXPECT_EQ(bisley.Choices.TabDirection, 2);  // 64 up and down
}

TEST(RuleEditor, KlondikeOneCardUnlimitedRedeals) {
  TCustomGamesList customs;
  RuleEditorModel editor(108, customs);
  // A fresh model takes the base's name, which already exists.
  EXPECT_FALSE(editor.NameRefusal().empty());  // "Klondike" already exists
  editor.Name = "Klondike Easy";
  EXPECT_TRUE(editor.NameRefusal().empty());
  editor.Choices.StockClick = editor_item::kDealOneCard;
  editor.Choices.Redeals = editor_item::kUnlimitedRedeals;
  CoordTable coords(TRect{0, 0, 1024, 768});
  TCustomGame g = editor.MakeRecord(coords, 'G');
  EXPECT_EQ(g.GameBase, 108);
  EXPECT_EQ(g.CardsOnClick, 1);
  EXPECT_EQ(g.Redeals, kUnlimitedRedeals);
  EXPECT_EQ(g.dfTab, 34);
  EXPECT_EQ(g.dfFnd, 0);
  // The record takes the base's coordinates from the table and leaves the passed group letter out
  // of GameGroup.
  EXPECT_EQ(g.coord, coords[108]);
  EXPECT_EQ(g.GameGroup.find('G'), std::string::npos);

  // Modifying a custom game and keeping its name is refused.
  customs.AddGame(g);
  // Opening a custom type loads its own values, and keeping its name is refused like any
  // duplicate.
  RuleEditorModel again(1000, customs);
  EXPECT_EQ(again.Name, "Klondike Easy");
  EXPECT_EQ(again.Choices.Redeals, editor_item::kUnlimitedRedeals);
  EXPECT_EQ(again.NameRefusal(),
            "Solitaire with this name (\"Klondike Easy\") already exists. Please choose different name for the "
            "customized game.");
}

TEST(RuleEditor, BisleyKeepsItsFixedFoundationDirection) {
  TCustomGamesList customs;
  RuleEditorModel editor(10, customs);
  editor.Name = "My Bisley";
  editor.Choices.FndMethod = 1;
  const TCustomGame g = editor.MakeRecord(CoordTable(TRect{0, 0, 800, 600}), 'G');
  // Choosing a foundation method still yields 129, because Bisley's fixed direction is kept; the
  // tableau code stays 64.
  EXPECT_EQ(g.dfFnd, 129);
  EXPECT_EQ(g.dfTab, 64);
}

TEST(RuleEditor, BuildingCodes) {
  // Each code maps to a direction and method pair. Codes 40 and 96 give -1, -1, and BuildingCode
  // maps -1, -1 back to 0.
  const std::pair<int32_t, std::pair<int, int>> cases[] = {
      {0, {0, 0}}, {130, {0, 2}}, {34, {1, 2}}, {68, {2, 4}}, {144, {3, 0}}, {40, {-1, -1}}, {96, {-1, -1}}};
  for (const auto& [code, items] : cases) {
    int dir = 0, method = 0;
    SplitBuildingCode(code, dir, method);
    EXPECT_EQ(dir, items.first) << code;
    EXPECT_EQ(method, items.second) << code;
  }
  EXPECT_EQ(BuildingCode(1, 2), 34);
  EXPECT_EQ(BuildingCode(-1, -1), 0);
}

}  // namespace
}  // namespace quillon
