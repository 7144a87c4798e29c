/*
 * Checks the built-in game catalogue against fixed expected tables and covers its lookup helpers,
 * the caption helpers, random game choice and the window coordinate file. The catalogue tables
 * (GameNames, GameInfo, LayoutExtent, JumboRatios, RuleDefaults) are all indexed by game type, and
 * the dealable games and rule defaults are checked row by row against the same types. Custom games
 * are reached through a CustomGameDirectory whose index 0 is type 1000, so the lookups are tested
 * with an in-memory fake. The coordinate tests save and load CoordTable files in a fresh temporary
 * folder per test and pin the exact byte layout, the damaged and missing outcomes, and how entries
 * are filled from the work area.
 */
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace quillon {
namespace {

// ---- Dealable games --------------------------------------------------------------------------------

struct DealableRow {
  // One expected row per dealable game; each field is compared with the matching catalogue table
  // at the same type index.
  int32_t type;
  const char* name;
  GameFamily family;
  int difficulty;
  int odds;
  int decks;
  const char* groups;
  bool autoplay;
  int width;
  int height;
  float jumboH;
  float jumboV;
  bool customizable;
};

// Sixteen rows, which must match DealableGames() in count as well as content.
const DealableRow kDealableRows[] = {
    {10, "Bisley", GameFamily::Bisley, 3, 46, 1, "1", true, 670, 495, 1.0f, 1.17f, true},
    {14, "Flower Garden", GameFamily::Stalls, 2, 87, 1, "7:", true, 706, 481, 1.16f, 1.0f, true},
    {17, "Carpet", GameFamily::Carpet, 1, 79, 1, "0", false, 586, 520, 1.0f, 1.0f, true},
    {32, "FreeCell", GameFamily::FreeCell, 2, 92, 1, "35", true, 646, 420, 1.0f, 1.0f, true},
    {459, "Relaxed Freecell", GameFamily::FreeCell, 1, 99, 1, "35", true, 646, 420, 1.0f, 1.2f, true},
    {466, "Three Cells", GameFamily::FreeCell, 2, 99, 1, "35", true, 646, 420, 1.0f, 1.0f, true},
    {467, "Two Cells", GameFamily::FreeCell, 3, 50, 1, "35", true, 646, 420, 1.0f, 1.0f, true},
    {487, "HardCell", GameFamily::FreeCell, 3, 50, 1, "35", true, 646, 420, 1.0f, 1.0f, true},
    {519, "Brave Freecell", GameFamily::FreeCell, 2, 92, 1, "357", true, 646, 420, 1.0f, 1.0f, true},
    {71, "Nestor", GameFamily::Nestor, 1, 15, 1, "4", false, 691, 461, 1.0f, 1.2f, false},
    {108, "Klondike", GameFamily::Klondike, 3, 8, 1, "58", true, 646, 382, 1.0f, 1.0f, true},
    {181, "Spider", GameFamily::Spider, 2, 12, 2, ";", true, 805, 377, 1.0f, 1.0f, false},
    {186, "Monte Carlo", GameFamily::MonteCarlo, 1, 37, 1, "4", false, 586, 516, 1.0f, 1.0f, false},
    {221, "Yukon", GameFamily::Russian, 2, 25, 1, "5B", true, 559, 461, 1.0f, 1.0f, true},
    {514, "Open Yukon", GameFamily::Russian, 1, 99, 1, "5B", true, 559, 520, 1.0f, 1.0f, true},
    {531, "Moosehide", GameFamily::Russian, 2, 75, 1, "5B=", true, 559, 520, 1.0f, 1.0f, true},
};

// Checks that the dealable list and the type-indexed tables agree, so a game changed in one table
// and not the others fails.
TEST(CatalogueDealable, EveryRowMatchesItsCatalogueEntries) {
  ASSERT_EQ(std::size(kDealableRows), DealableGames().size());
  for (const DealableRow& row : kDealableRows) {
    SCOPED_TRACE(row.name);
    // The same type serves as an index into every parallel table below.
    const auto t = static_cast<std::size_t>(row.type);
    const DealableGame* deal = FindDealableGame(row.type);
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->Type, row.type);
    EXPECT_EQ(deal->Name, row.name);
    EXPECT_EQ(deal->Family, row.family);
    EXPECT_EQ(deal->Difficulty, row.difficulty);
    EXPECT_EQ(deal->WinOdds, row.odds);
    EXPECT_EQ(deal->Decks, row.decks);

    EXPECT_EQ(GameNames()[t], row.name);
    const GameInfoEntry& info = GameInfo()[t];
    EXPECT_EQ(info.Difficulty, row.difficulty);
    EXPECT_EQ(info.WinOdds, row.odds);
    EXPECT_EQ(info.Decks, row.decks);
    EXPECT_EQ(info.Groups, row.groups);
    EXPECT_EQ(info.AutoplayAllowed, row.autoplay);
    EXPECT_EQ(IsAutoplayAllowed(row.type), row.autoplay);

    EXPECT_EQ(LayoutExtent()[t].Width, row.width);
    EXPECT_EQ(LayoutExtent()[t].Height, row.height);
    EXPECT_FLOAT_EQ(JumboRatios()[t].Horizontal, row.jumboH);
    EXPECT_FLOAT_EQ(JumboRatios()[t].Vertical, row.jumboV);
    // The threshold must divide ratios of exactly 1.0 from those above it, such as 1.16 and 1.2 in
    // the rows.
    EXPECT_EQ(JumboRatios()[t].Horizontal > kJumboThreshold, row.jumboH > 1.0f);
    EXPECT_EQ(JumboRatios()[t].Vertical > kJumboThreshold, row.jumboV > 1.0f);

    EXPECT_EQ(IsCustomizableGame(row.type), row.customizable);
  }
}

// Scans from -1 to 1001, which covers negative and custom types as well as gaps in the standard
// range.
TEST(CatalogueDealable, OtherTypesHaveNoDealAndFallBackToBisley) {
  std::set<int32_t> dealable;
  for (const DealableRow& row : kDealableRows) dealable.insert(row.type);
  for (int32_t type = -1; type <= 1001; ++type) {
    if (!dealable.count(type)) {
      EXPECT_EQ(FindDealableGame(type), nullptr) << type;
    }
  }
  // The fallback type has to have a deal itself, and that deal has to be of the Bisley family.
  ASSERT_NE(FindDealableGame(kFallbackDealType), nullptr);
  EXPECT_EQ(FindDealableGame(kFallbackDealType)->Family, GameFamily::Bisley);
}

struct RuleRow {
  int32_t type;
  RuleDefaultsEntry rules;
};

// E marks a rule value the player may edit and F one fixed for the game, each with its default
// value.
constexpr RuleItem E(int32_t v) { return {true, v}; }
constexpr RuleItem F(int32_t v) { return {false, v}; }

TEST(CatalogueRuleDefaults, CustomizableDealableGamesHaveTheirDefaults) {
  // Fields are listed in struct order after Customizable: Redeals, CardsOnClick, dfTab, dfeTab,
  // tabGrp, dfFnd, dfFndTab.
  const RuleRow rows[] = {
      {10, {true, F(-1), F(0), E(64), E(0), E(8), E(128), F(0)}},
      {14, {true, F(-1), F(0), E(35), E(1), E(3), E(0), F(0)}},
      {17, {true, E(-1), E(1), F(0), F(0), F(8), E(0), F(0)}},
      {32, {true, F(-1), F(1), E(34), E(1), E(8), E(0), E(0)}},
      {466, {true, F(-1), F(1), E(34), E(1), E(8), E(0), E(0)}},
      {467, {true, F(-1), F(1), E(34), E(1), E(8), E(0), E(0)}},
      {487, {true, F(-1), F(1), E(34), E(1), E(8), E(0), E(0)}},
      {519, {true, F(-1), F(1), E(34), E(1), E(8), E(0), E(0)}},
      {459, {true, F(-1), F(1), E(34), E(1), E(34), E(0), E(0)}},
      {108, {true, E(2), E(3), E(34), E(2), E(2), E(0), E(1)}},
      {221, {true, F(-1), F(1), E(34), E(2), E(9), E(0), E(0)}},
      {514, {true, F(-1), F(1), E(34), E(2), E(9), E(0), E(0)}},
      {531, {true, F(-1), F(1), E(36), E(2), E(9), E(0), E(0)}},
  };
  // Compares both the editable flag and the value, since the same value may be editable in one
  // game and fixed in another.
  auto same = [](const RuleItem& a, const RuleItem& b) { return a.Editable == b.Editable && a.Value == b.Value; };
  for (const RuleRow& row : rows) {
    SCOPED_TRACE(row.type);
    const RuleDefaultsEntry& r = RuleDefaults()[static_cast<std::size_t>(row.type)];
    EXPECT_TRUE(r.Customizable);
    EXPECT_TRUE(same(r.Redeals, row.rules.Redeals));
    EXPECT_TRUE(same(r.CardsOnClick, row.rules.CardsOnClick));
    EXPECT_TRUE(same(r.dfTab, row.rules.dfTab));
    EXPECT_TRUE(same(r.dfeTab, row.rules.dfeTab));
    EXPECT_TRUE(same(r.tabGrp, row.rules.tabGrp));
    EXPECT_TRUE(same(r.dfFnd, row.rules.dfFnd));
    EXPECT_TRUE(same(r.dfFndTab, row.rules.dfFndTab));
  }
}

// Scans past both ends of the standard types; every customizable type must be dealable and outside
// the Nestor, Spider and Monte Carlo families.
TEST(CatalogueRuleDefaults, OnlyCustomizableDealableGamesAreCustomizable) {
  int customizable = 0;
  for (int32_t type = -2; type < 1010; ++type) {
    if (!IsCustomizableGame(type)) continue;
    ++customizable;
    const DealableGame* deal = FindDealableGame(type);
    ASSERT_NE(deal, nullptr) << type;
    EXPECT_NE(deal->Family, GameFamily::Nestor);
    EXPECT_NE(deal->Family, GameFamily::Spider);
    EXPECT_NE(deal->Family, GameFamily::MonteCarlo);
  }
  // Thirteen is the number of dealable rows marked customizable, and the same count as the rule
  // default rows.
  EXPECT_EQ(customizable, 13);
}

// ---- Names and attributes of all entries -----------------------------------------------------------

TEST(CatalogueNames, AreUniqueShortAndSingleByte) {
  // string_view points into the catalogue's own names, which stay valid for the test.
  std::set<std::string_view> seen;
  for (std::size_t t = 0; t < GameNames().size(); ++t) {
    const std::string_view name = GameNames()[t];
    SCOPED_TRACE(t);
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), kMaxGameNameLength);
    // Only printable single-byte characters from space to tilde are allowed.
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F; }));
    EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
  }
}

// Types that other data refers to by number must keep both name and number, checked in both lookup
// directions.
TEST(CatalogueNames, GamesNamedElsewhereKeepTheirNumbers) {
  const std::pair<int32_t, const char*> named[] = {
      {1, "Topsy-Turvy Queens"},
      {7, "Troika"},
      {16, "Twelve Sleeping Maids"},
      {27, "Forty Thieves"},
      {37, "Martha"},
      {39, "Number Ten"},
      {47, "Braid"},
      {53, "Alternative"},
      {109, "Klondike II"},
      {117, "Thumb and Pouch"},
      {130, "Granny's Patience"},
      {136, "Spanish Patience"},
      {140, "Trefoil"},
      {180, "Scorpion"},
      {182, "Spiderette"},
      {183, "Fan"},
      {212, "Seven Devils"},
      {224, "Black Widow"},
      {237, "Ali Baba"},
      {286, "Arizona"},
      {298, "Downhill"},
      {328, "Demon Fan"},
      {347, "Penguin"},
      {360, "Seahaven Towers"},
      {457, "Tarantula"},
      {472, "Australian Patience"},
      {473, "Austerlitz"},
  };
  for (const auto& [type, name] : named) {
    EXPECT_EQ(GameNames()[static_cast<std::size_t>(type)], name) << type;
    EXPECT_EQ(StandardGameType(name), type) << name;
  }
}

TEST(CatalogueInfo, EveryEntryHasValidAttributes) {
  // Collects the codes of the standard groups so every group letter in the entries can be checked
  // against them.
  std::set<char> groupCodes;
  for (const auto& g : StandardGameGroups()) groupCodes.insert(g.Code);
  for (std::size_t t = 0; t < GameInfo().size(); ++t) {
    SCOPED_TRACE(t);
    const GameInfoEntry& info = GameInfo()[t];
    EXPECT_GE(info.Difficulty, 1);
    EXPECT_LE(info.Difficulty, 3);
    EXPECT_GE(info.WinOdds, 1);
    EXPECT_LE(info.WinOdds, 99);
    EXPECT_GE(info.Decks, 1);
    EXPECT_LE(info.Decks, 4);
    EXPECT_LE(info.Groups.size(), kMaxGroupsLength);
    for (char c : info.Groups) {
      EXPECT_TRUE(groupCodes.count(c)) << "group " << c;
      EXPECT_NE(c, kModifiedGamesGroup);  // only custom games are "Modified"
    }
    EXPECT_GT(LayoutExtent()[t].Width, 0);
    EXPECT_GT(LayoutExtent()[t].Height, 0);
    for (float r : {JumboRatios()[t].Horizontal, JumboRatios()[t].Vertical}) {
      EXPECT_GE(r, 1.0f);
      EXPECT_LE(r, 1.33f);
    }
  }
}

TEST(CatalogueGroups, UserGroupsFollowTheStandardCodes) {
  // The first standard group must be the all-games group.
  EXPECT_EQ(StandardGameGroups().front().Code, kAllGamesGroup);
  EXPECT_EQ(StandardGameGroups().front().Caption, "All Games");
  // User group codes are consecutive letters starting at 'G'.
  EXPECT_EQ(UserGroupCode(1), 'G');
  EXPECT_EQ(UserGroupCode(2), 'H');
  // Standard codes must sort below the first user code, so the two kinds never overlap.
  for (const auto& g : StandardGameGroups()) EXPECT_LT(g.Code, UserGroupCode(1)) << g.Caption;
}

// ---- Lookups ------------------------------------------------------------------------------------------

class FakeCustomGames : public CustomGameDirectory {
 public:
  // One custom game: its name and the standard type it is based on.
  struct Game {
    std::string name;
    int32_t base;
  };
  // Holds the games in order, so index 0 stands for type 1000.
  explicit FakeCustomGames(std::vector<Game> games) : games_(std::move(games)) {}
  int Count() const override { return static_cast<int>(games_.size()); }
  std::optional<std::string> GameName(int index) const override {
    // Indexes outside the list give no value instead of failing.
    if (index < 0 || index >= Count()) return std::nullopt;
    return games_[static_cast<std::size_t>(index)].name;
  }
  std::optional<int32_t> GameBase(int index) const override {
    if (index < 0 || index >= Count()) return std::nullopt;
    return games_[static_cast<std::size_t>(index)].base;
  }

 private:
  std::vector<Game> games_;
};

TEST(CatalogueLookup, NamesAndTypesOfStandardAndCustomGames) {
  // Holds a duplicate name, "My Spider", and a name, "Yukon", that clashes with a standard game.
  const FakeCustomGames customs({{"My Spider", 181}, {"Easy Carpet", 17}, {"Yukon", 221}, {"My Spider", 108}});

  EXPECT_EQ(GameName(221), "Yukon");
  // Type 1001 is custom index 1; type 1004 lies past the four games, and 1000 has no directory to
  // look in.
  EXPECT_EQ(GameName(1001, &customs), "Easy Carpet");
  EXPECT_EQ(GameName(1004, &customs), std::nullopt);  // beyond the list
  EXPECT_EQ(GameName(1000), std::nullopt);            // no custom games known
  EXPECT_EQ(GameName(537), std::nullopt);
  EXPECT_EQ(GameName(-1), std::nullopt);

  // Name lookup is exact and case-sensitive, and tries standard names before custom ones.
  EXPECT_EQ(GameTypeOfName("Klondike", &customs), 108);
  EXPECT_EQ(GameTypeOfName("klondike", &customs), kNoGameType);  // exact match only
  EXPECT_EQ(GameTypeOfName("Yukon", &customs), 221);             // standard names come first
  // Both custom "My Spider" entries match, and the lower index, type 1000, wins.
  EXPECT_EQ(GameTypeOfName("My Spider", &customs), 1000);        // the first custom game of that name
  EXPECT_EQ(GameTypeOfName("Easy Carpet", &customs), 1001);
  EXPECT_EQ(GameTypeOfName("Easy Carpet"), kNoGameType);
  EXPECT_EQ(GameTypeOfName("", &customs), kNoGameType);
}

TEST(CatalogueLookup, CustomGamesTakeAttributesFromTheirBase) {
  const FakeCustomGames customs({{"My Spider", 181}, {"Easy Carpet", 17}});

  // Custom type 1000 is based on Spider, type 181, so it takes Spider's attributes.
  ASSERT_EQ(BaseGameType(1000, &customs), 181);
  EXPECT_EQ(GameInfo()[181].Decks, 2);
  // Autoplay follows the base game: yes for the Spider base, no for the Carpet base, no when the
  // custom index is out of range.
  EXPECT_TRUE(IsAutoplayAllowed(1000, &customs));
  EXPECT_FALSE(IsAutoplayAllowed(1001, &customs));
  EXPECT_EQ(BaseGameType(1005, &customs), std::nullopt);
  EXPECT_FALSE(IsAutoplayAllowed(1005, &customs));
  EXPECT_EQ(BaseGameType(108), 108);
  EXPECT_FALSE(IsAutoplayAllowed(600));
  EXPECT_FALSE(IsCustomizableGame(1000));  // custom games are judged by the caller, not here
}

TEST(CatalogueLookup, StoredTypesOutsideTheCatalogueBecomeOne) {
  // Types 0 to 536 and custom types from 1000 are kept; negative types and 537 to 999 become 1.
  const std::pair<int32_t, int32_t> cases[] = {{-5, 1},  {-1, 1},  {0, 0},       {536, 536},
                                               {537, 1}, {999, 1}, {1000, 1000}, {1234, 1234}};
  for (const auto& [stored, expected] : cases) EXPECT_EQ(NormalizeStoredGameType(stored), expected) << stored;
}

// ---- Captions -----------------------------------------------------------------------------------------

TEST(CatalogueCaptions, OddsLabelsAtTheirBoundaries) {
  // The bands are: below 0 Unknown, 0 to 9 Very Low, 10 to 29 Low, 30 to 39 Below Average, 40 to
  // 50 Average, 51 to 69 Above Average, 70 to 79 High, 80 and up Very High.
  const std::pair<int, const char*> cases[] = {
      {-1, "Unknown"},       {0, "Very Low"},       {9, "Very Low"}, {10, "Low"},       {29, "Low"},
      {30, "Below Average"}, {39, "Below Average"}, {40, "Average"}, {50, "Average"},   {51, "Above Average"},
      {69, "Above Average"}, {70, "High"},          {79, "High"},    {80, "Very High"}, {99, "Very High"},
  };
  for (const auto& [odds, label] : cases) EXPECT_EQ(OddsLabel(odds), label) << odds;
  EXPECT_EQ(OddsPercentText(92), "92%");
}

TEST(CatalogueCaptions, DifficultyLevels) {
  EXPECT_EQ(DifficultyCaption(1), "Easy");
  EXPECT_EQ(DifficultyCaption(2), "Average");
  EXPECT_EQ(DifficultyCaption(3), "Difficult");
  EXPECT_EQ(DifficultyCaption(0), "");
  EXPECT_EQ(DifficultyCaption(4), "");
  EXPECT_EQ(kModifiedDifficultyCaption, "Modified");
}

// ---- Listed and random games ----------------------------------------------------------------------

TEST(CatalogueListed, OnlyTheSevenSelectableGamesAreListed) {
  // Only these seven types are listed; the scan covers negative, gap and custom types.
  const std::set<int32_t> listed{10, 14, 17, 32, 71, 108, 221};
  EXPECT_EQ(ListedGames().count(), listed.size());
  for (int32_t type = -10; type < 1100; ++type) EXPECT_EQ(IsListedGame(type), listed.count(type) == 1) << type;
}

// Feeds PickRandomGame a scripted draw, so each pick is fully determined and the test can reach
// every listed game.
TEST(CatalogueRandom, ScriptedDrawsReachAllSevenIncludingYukon) {
  std::vector<uint32_t> ranges;
  uint32_t next = 0;
  // Records each range asked for and returns 0, 1, 2 and so on in turn.
  auto scripted = [&](uint32_t n) {
    ranges.push_back(n);
    return next++;
  };
  std::vector<int32_t> picked;
  for (int i = 0; i < 7; ++i) picked.push_back(PickRandomGame(scripted));

  // Draws 0 to 6 map to the listed games in ascending type order, so the last draw reaches Yukon.
  EXPECT_EQ(picked, (std::vector<int32_t>{10, 14, 17, 32, 71, 108, 221}));
  EXPECT_TRUE(std::all_of(ranges.begin(), ranges.end(), [](uint32_t n) { return n == 7; }));
  for (int32_t type : picked) EXPECT_TRUE(IsListedGame(type));
}

// ---- goptions.dat -------------------------------------------------------------------------------------

class CoordFileTest : public ::testing::Test {
 protected:
  // A random folder name keeps runs from sharing or clearing each other's files.
  void SetUp() override {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("quillon-catalogue-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    file_ = dir_ / std::string(kCoordFileName);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Reads the file as raw bytes so saved output can be compared byte for byte.
  static std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteAll(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Appends the low byte and then the high byte; -1 gives FF FF, the same two's-complement form as
  // a saved field.
  static void PutLE16(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  }

  // Work area whose last two values, less 20, give the default height 780 and width 1260, and
  // whose first two, plus 4, give top 34 and left 14.
  const TRect area_{10, 30, 1280, 800};
  std::filesystem::path dir_;
  std::filesystem::path file_;
};

TEST_F(CoordFileTest, DefaultsComeFromTheWorkArea) {
  // Field order is top, left, height, width, then the autoplay value.
  const coordtype d = CoordTable::DefaultCoord(area_);
  EXPECT_EQ(d, (coordtype{34, 14, 780, 1260, 0}));
  CoordTable table(area_);
  // 801 entries, types 0 to 800; Entry gives null outside that range.
  EXPECT_EQ(table.size(), 801u);
  EXPECT_EQ(table[0], d);
  EXPECT_EQ(table[800], d);
  EXPECT_NE(table.Entry(800), nullptr);
  EXPECT_EQ(table.Entry(801), nullptr);
  EXPECT_EQ(table.Entry(-1), nullptr);
}

TEST_F(CoordFileTest, SaveWritesTheDocumentedBytesAndLoadReadsThemBack) {
  CoordTable table(area_);
  // Values include negatives, 0x1234, the int16 limits and a nonzero autoplay value of 5, so any
  // change in sign handling or byte order shows.
  table[0] = {-5, 7, 600, 800, 1};
  table[108] = {0x1234, -2, 32767, 1, 0};
  table[536] = {-32768, 300, 2, 3, 1};
  table[800] = {1, 2, 3, 4, 5};

  // The file starts with a four-byte tag.
  std::vector<uint8_t> expected{0x03, 0x36, 0x2E, 0x31};
  for (std::size_t i = 0; i < 801; ++i) {
    int top = 34, left = 14, height = 780, width = 1260, autoplay = 0;
    if (i == 0) top = -5, left = 7, height = 600, width = 800, autoplay = 1;
    if (i == 108) top = 0x1234, left = -2, height = 32767, width = 1, autoplay = 0;
    if (i == 536) top = -32768, left = 300, height = 2, width = 3, autoplay = 1;
    if (i == 800) top = 1, left = 2, height = 3, width = 4, autoplay = 5;
    for (int v : {top, left, height, width, autoplay}) PutLE16(expected, v);
  }
  // 4 tag bytes + 801 records × 10 bytes = 8014.
  ASSERT_EQ(expected.size(), 8014u);

  ASSERT_TRUE(table.SaveCoord(file_));
  EXPECT_EQ(ReadAll(file_), expected);
  // After saving, the file must be the only thing left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1)
      << "the temporary file is left behind";

  // Starts from other defaults, so every entry that matches must have come from the file.
  CoordTable loaded(TRect{0, 0, 640, 480});
  EXPECT_EQ(loaded.LoadCoord(file_, area_), CoordTable::LoadResult::Loaded);
  for (std::size_t i = 0; i < 801; ++i) EXPECT_EQ(loaded[i], table[i]) << i;
}

TEST_F(CoordFileTest, SavingReplacesAnOlderFile) {
  // The older 20000-byte file is longer than a save, so leftover bytes would show in the
  // comparison.
  WriteAll(file_, std::vector<uint8_t>(20000, 0xAB));
  CoordTable table(area_);
  ASSERT_TRUE(table.SaveCoord(file_));
  EXPECT_EQ(ReadAll(file_), table.Serialize());
}

TEST_F(CoordFileTest, SavingIntoAMissingFolderFails) {
  CoordTable table(area_);
  // Saving must report failure when the folder does not exist.
  EXPECT_FALSE(table.SaveCoord(dir_ / "no-such-folder" / "goptions.dat"));
}

TEST_F(CoordFileTest, ZeroHeightsAndWidthsTakeWorkAreaSizes) {
  CoordTable table(area_);
  // Zero height or width is saved as zero and replaced on load from the work area given to the
  // load.
  table[5] = {0, 0, 0, 0, 1};
  table[6] = {3, 4, 500, 0, 0};
  table[7] = {3, 4, 0, 700, 0};
  ASSERT_TRUE(table.SaveCoord(file_));

  // With this area zero becomes 700 - 20 = 680 high and 1024 - 20 = 1004 wide; nonzero sizes and
  // positions stay as saved.
  const TRect other{0, 0, 1024, 700};
  CoordTable loaded(area_);
  ASSERT_EQ(loaded.LoadCoord(file_, other), CoordTable::LoadResult::Loaded);
  EXPECT_EQ(loaded[5], (coordtype{0, 0, 680, 1004, 1}));
  EXPECT_EQ(loaded[6], (coordtype{3, 4, 500, 1004, 0}));
  EXPECT_EQ(loaded[7], (coordtype{3, 4, 680, 700, 0}));
  // Entries with no zero sizes load unchanged.
  EXPECT_EQ(loaded[8], table[8]);
}

TEST_F(CoordFileTest, TheTagIsNotCheckedAndExtraBytesAreIgnored) {
  CoordTable table(area_);
  table[42] = {1, 2, 3, 4, 1};
  std::vector<uint8_t> bytes = table.Serialize();
  // A tag with a different number and three extra trailing bytes must still load fully.
  bytes[0] = 0x03, bytes[1] = '5', bytes[2] = '.', bytes[3] = '0';
  bytes.insert(bytes.end(), {9, 9, 9});
  WriteAll(file_, bytes);

  CoordTable loaded(TRect{0, 0, 800, 600});
  ASSERT_EQ(loaded.LoadCoord(file_, area_), CoordTable::LoadResult::Loaded);
  EXPECT_EQ(loaded[42], table[42]);
  EXPECT_EQ(loaded[0], table[0]);
}

TEST_F(CoordFileTest, AShortFileKeepsTheEntriesBeforeTheCut) {
  CoordTable source(area_);
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = {1, 1, 100, 100, 1};
  // Every source entry differs from the defaults, so an entry taken from the file shows.
  std::vector<uint8_t> bytes = source.Serialize();

  // The length, and the entries read whole from it.
  for (const auto& [length, kept] : std::vector<std::pair<std::size_t, std::size_t>>{
           {0, 0}, {3, 0}, {104, 10}, {105, 10}, {bytes.size() - 1, 800}}) {
    SCOPED_TRACE(length);
    // Records are read whole after the 4 tag bytes: 104 and 105 bytes keep (104 - 4) / 10 = 10
    // entries, and 8013 bytes keep 800.
    WriteAll(file_, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
    CoordTable table(area_);
    // Presets entries 3 and 800 so the checks show that uncovered entries return to the defaults
    // instead of keeping old values.
    table[3] = {9, 9, 9, 9, 1};
    table[800] = {9, 9, 9, 9, 1};
    // Any short file reports Damaged, even when it still held some whole entries.
    EXPECT_EQ(table.LoadCoord(file_, area_), CoordTable::LoadResult::Damaged);
    for (std::size_t i = 0; i < table.size(); ++i)
      ASSERT_EQ(table[i], i < kept ? source[i] : CoordTable::DefaultCoord(area_)) << i;
  }
}

TEST_F(CoordFileTest, AFileWithoutAVersionTagIsDamagedAndNothingOfItIsTaken) {
  CoordTable source(area_);
  source[4] = {1, 2, 3, 4, 1};
  for (const auto& damage : {std::vector<uint8_t>(CoordTable::kFileSize, 0), std::vector<uint8_t>{0x09, '6', '.', '1'},
                             std::vector<uint8_t>{0x03, 0x01, '.', '1'}}) {
    std::vector<uint8_t> bytes = source.Serialize();
    // Overwrites only the head of a valid image, so the records after it are intact and must still
    // be ignored.
    std::copy(damage.begin(), damage.end(), bytes.begin());
    WriteAll(file_, bytes);
    CoordTable table(area_);
    EXPECT_EQ(table.LoadCoord(file_, area_), CoordTable::LoadResult::Damaged);
    // A refused tag leaves every entry at the defaults, including the one set in the source.
    EXPECT_EQ(table[4], CoordTable::DefaultCoord(area_));
  }
}

TEST_F(CoordFileTest, MissingFileLeavesTheDefaults) {
  CoordTable table(area_);
  // A missing file reports Missing and leaves every entry at the default.
  EXPECT_EQ(table.LoadCoord(dir_ / "absent.dat", area_), CoordTable::LoadResult::Missing);
  for (std::size_t i = 0; i < table.size(); ++i) ASSERT_EQ(table[i], CoordTable::DefaultCoord(area_)) << i;
}

TEST(CoordRecord, EncodesLittleEndianInFieldOrder) {
  // Fields are top, left, height, width and autoplay; -1 encodes as FF FF and 0x7F00 as 00 7F.
  const coordtype c{0x0102, -1, 0x0304, 0x7F00, 1};
  const auto bytes = EncodeCoord(c);
  const std::array<uint8_t, 10> expected{0x02, 0x01, 0xFF, 0xFF, 0x04, 0x03, 0x00, 0x7F, 0x01, 0x00};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(DecodeCoord(bytes.data()), c);
}

}  // namespace
}  // namespace quillon
