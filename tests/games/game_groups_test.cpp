/*
 * Exercises GameGroups, which keeps named custom groups, per-game group characters, a favourites
 * group and a capped recently-played list, and keeps the favourite mark of a custom game in that
 * game's record in the bound TCustomGamesList. The fixture binds a GameGroups to three custom
 * games and calls SetDefaults, so every test starts from the two default groups. The tests cover
 * how the recent list is capped and reordered, the byte layout Serialize writes and LoadFromBytes
 * reads back, the fallback to defaults on damaged or cut input, renumbering after a custom game is
 * deleted, and import from the older settings-plus-file layout.
 */
#include "games/game_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include "io/binary_io.h"

namespace quillon {
namespace {

class Groups : public ::testing::Test {
 protected:
  // customs is declared before groups, so it is constructed first and can be handed to the
  // GameGroups constructor.
  Groups() : groups(customs) {
    TCustomGame a;
    a.GameName = "Custom A";
    a.GameBase = 108;
    TCustomGame b = a;
    b.GameName = "Custom B";
    TCustomGame c = a;
    c.GameName = "Custom C";
    // Custom games are numbered from 1000 in the order they are added, so A, B and C are 1000,
    // 1001 and 1002. Type 1001 maps to customs.Games[1].
    customs.AddGame(a);
    customs.AddGame(b);
    customs.AddGame(c);
    // SetDefaults runs after the custom games exist, so the defaults are built against this list.
    groups.SetDefaults();
  }
  TCustomGamesList customs;
  GameGroups groups;
};

TEST_F(Groups, DefaultsAndCharacters) {
  // The defaults are exactly two groups, favourites and recently played.
  ASSERT_EQ(groups.CustomGroups_Number(), 2);
  EXPECT_EQ(groups.FavouritesChar(), 'G');
  EXPECT_EQ(groups.RecentChar(), 'H');
  // These six standard types are the default favourites, and 3 is not among them.
  for (int32_t t : {1, 2, 4, 5, 16, 18}) EXPECT_TRUE(groups.BelongsTo(t, 'G')) << t;
  EXPECT_FALSE(groups.BelongsTo(3, 'G'));
}

TEST_F(Groups, SixteenthRecentGameDropsTheOldest) {
  // Fifteen distinct games fill the list exactly to its cap, with 100 still at the back.
  for (int32_t t = 100; t < 115; ++t) groups.AddtoRecentlyPlayed(t);
  EXPECT_EQ(groups.RecentList.size(), 15u);
  EXPECT_TRUE(groups.BelongsTo(100, 'H'));
  // The sixteenth game goes to the front and the oldest is dropped. For example, after 100..114
  // and then 200, the list runs from 200 down to 101.
  groups.AddtoRecentlyPlayed(200);
  ASSERT_EQ(groups.RecentList.size(), 15u);
  EXPECT_EQ(groups.RecentList.front(), 200);
  EXPECT_EQ(groups.RecentList.back(), 101);
  EXPECT_FALSE(groups.BelongsTo(100, 'H'));

  // Playing a listed game again moves it to the front without a duplicate.
  groups.AddtoRecentlyPlayed(105);
  EXPECT_EQ(groups.RecentList.front(), 105);
  EXPECT_EQ(std::count(groups.RecentList.begin(), groups.RecentList.end(), 105), 1);
  EXPECT_EQ(groups.RecentList.size(), 15u);

  groups.ClearRecentlyPlayed();
  EXPECT_TRUE(groups.RecentList.empty());
  EXPECT_FALSE(groups.BelongsTo(105, 'H'));
}

TEST_F(Groups, FavouritesOfCustomGamesLiveInTheirRecord) {
  // The favourite of a custom game is written as "G" into the GameGroup of record 1001 - 1000 = 1,
  // and adding it twice leaves a single "G".
  groups.AddToFavorites(1001);
  EXPECT_EQ(customs.Games[1].GameGroup, "G");
  groups.AddToFavorites(1001);
  EXPECT_EQ(customs.Games[1].GameGroup, "G");
  groups.RemoveFromFavorites(1001);
  EXPECT_EQ(customs.Games[1].GameGroup, "");
  // 1007 maps to index 7, and only three custom games exist.
  groups.AddToFavorites(1007);  // no such game: nothing happens
}

TEST_F(Groups, StandardGroupStringsAreCutToEight) {
  // The eight codes I..P are added to one standard game, and its group string stays at eight
  // characters.
  for (char c = 'I'; c <= 'P'; ++c) groups.AddCode(108, c);
  EXPECT_EQ(groups.Groups(108).size(), 8u);
}

TEST_F(Groups, SaveAndLoadKeepFavouritesAndRecentOrder) {
  groups.AddToFavorites(108);
  groups.AddtoRecentlyPlayed(32);
  groups.AddtoRecentlyPlayed(1002);
  groups.AddtoRecentlyPlayed(108);
  const auto bytes = groups.Serialize();
  // N, two 256-byte names, then the favourites block: 20 + 256 + 4 + 20 + 4 + 20 and 7 entries.
  ASSERT_GE(bytes.size(), 4u + 512u + 324u);
  // The group count is a 32-bit integer with its low byte first.
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[4], 14);                           // "Favorite Games"
  // The offset skips the count (4 bytes), the two names (512) and the block's 20 zero bytes and
  // 256-byte name. The group number comes next.
  EXPECT_EQ(bytes[4 + 512 + 20 + 256], 1);           // group number of the first block
  EXPECT_EQ(bytes[4 + 512 + 20 + 256 + 4 + 20], 7);  // 1, 2, 4, 5, 16, 18 and 108

  // back is bound to its own copy of the custom games, so anything it writes while loading stays
  // apart from the fixture's records.
  TCustomGamesList customs2 = customs;
  GameGroups back(customs2);
  back.LoadFromBytes(bytes);
  EXPECT_EQ(back.CustomGroups, groups.CustomGroups);
  // The recent order, newest first, survives the round trip.
  EXPECT_EQ(back.RecentList, (std::vector<int32_t>{108, 1002, 32}));
  EXPECT_TRUE(back.BelongsTo(108, 'G'));
  EXPECT_TRUE(back.BelongsTo(1002, 'H'));
  EXPECT_FALSE(back.BelongsTo(3, 'G'));
}

TEST_F(Groups, OnlyNameXXXXXXXXGivesFavouritesPlusRecent) {
  ByteWriter w;
  w.I32(1);
  // The file names a single group, yet both default names come back.
  w.ShortString("XXXXXXXX", 255);
  // The favourites block (group 1) with one entry: type 7.
  w.Zeros(20);
  w.ShortString("Favorite Games", 255);
  w.I32(1);
  w.Zeros(20);
  w.I32(1);
  w.Zeros(20);
  w.I32(7);
  w.I32(1);
  // Sixteen zero bytes complete the 24-byte entry. The test expects type 1 from the defaults and
  // type 7 from the block to both be favourites.
  w.Zeros(16);
  TCustomGamesList none;
  GameGroups g(none);
  g.LoadFromBytes(w.bytes());
  ASSERT_EQ(g.CustomGroups_Number(), 2);
  EXPECT_EQ(g.CustomGroups[0].Name, "Favorite Games");
  EXPECT_EQ(g.CustomGroups[1].Name, "Recently Played Games");
  EXPECT_TRUE(g.BelongsTo(1, 'G'));
  EXPECT_TRUE(g.BelongsTo(7, 'G'));
}

TEST_F(Groups, UnknownCustomGameInTheRecentListKeepsItsPlaceAndTheGroupsTheirs) {
  // custgame.dat lost a record: the recent list names a custom game beyond the list. That entry stays
  // as it is (restoring the custom games brings it back), and so do the player's groups and favourites.
  groups.AddtoRecentlyPlayed(10);
  groups.AddtoRecentlyPlayed(1002);
  groups.AddtoRecentlyPlayed(14);
  groups.AddToFavorites(7);
  groups.RemoveFromFavorites(18);
  // This adds a third custom group, whose Code() character tags type 32 below.
  groups.CustomGroups.push_back({"Patience", 3});
  groups.AddCode(32, groups.CustomGroups[2].Code());
  const auto bytes = groups.Serialize();
  TCustomGamesList fewer;  // only two custom games now: 1002 is unknown
  TCustomGame a;
  a.GameName = "A";
  fewer.AddGame(a);
  fewer.AddGame(a);
  GameGroups g(fewer);
  // Loading still succeeds when a recent entry names a custom game beyond the list.
  EXPECT_TRUE(g.LoadFromBytes(bytes));
  EXPECT_EQ(g.CustomGroups_Number(), 3);
  EXPECT_EQ(g.RecentList, (std::vector<int32_t>{14, 1002, 10}));
  // Identical bytes show that nothing was dropped or renumbered on load.
  EXPECT_EQ(g.Serialize(), bytes);
  EXPECT_TRUE(g.BelongsTo(7, 'G'));
  EXPECT_FALSE(g.BelongsTo(18, 'G'));
  EXPECT_TRUE(g.BelongsTo(32, g.CustomGroups[2].Code()));
}

TEST_F(Groups, DeletingACustomGameKeepsTheRecentListLoadable) {
  groups.AddtoRecentlyPlayed(1000);
  groups.AddtoRecentlyPlayed(1002);
  groups.AddtoRecentlyPlayed(108);
  groups.AddtoRecentlyPlayed(1001);
  // Record 1 (type 1001) is removed. Its recent entry goes, and 1002 shifts down to 1001. For
  // example, the list {1001, 108, 1002, 1000} becomes {108, 1001, 1000}.
  customs.RemoveGameAt(1);
  groups.CustomGameDeleted(1);
  EXPECT_EQ(groups.RecentList, (std::vector<int32_t>{108, 1001, 1000}));
  const auto bytes = groups.Serialize();
  GameGroups back(customs);
  back.LoadFromBytes(bytes);
  EXPECT_EQ(back.RecentList, groups.RecentList);
  EXPECT_TRUE(back.BelongsTo(108, 'H'));
}

TEST_F(Groups, DamagedFilesFallBackToTheDefaults) {
  // The damaged inputs are: empty, a cut count, two huge or negative counts, a name cut short, and
  // all zeros.
  const std::vector<std::vector<uint8_t>> damaged = {
      {},
      {1, 0, 0},
      {0xFF, 0xFF, 0xFF, 0x7F},
      {0xFF, 0xFF, 0xFF, 0xFF},
      {3, 0, 0, 0, 5, 'A', 'B'},
      std::vector<uint8_t>(600, 0)};  // zeros over a whole file: no groups, and bytes after them
  for (const auto& bytes : damaged) {
    TCustomGamesList none;
    GameGroups g(none);
    EXPECT_FALSE(g.LoadFromBytes(bytes));
    EXPECT_EQ(g.CustomGroups_Number(), 2);
    EXPECT_TRUE(g.BelongsTo(16, 'G'));
  }
  TCustomGamesList none;
  GameGroups zero(none);
  // A count of zero reads no groups, and the defaults stay. The return value is not checked here.
  zero.LoadFromBytes(std::vector<uint8_t>{0, 0, 0, 0});
  EXPECT_EQ(zero.CustomGroups_Number(), 2);
}

// A file cut short is damaged, but the groups and the entries before the cut stay the player's.
TEST_F(Groups, ACutFileKeepsTheGroupsAndTheEntriesBeforeTheCut) {
  groups.CustomGroups.push_back({"Evenings", 3});
  const char evenings = groups.CustomGroups.back().Code();
  groups.AddCode(3, evenings);
  groups.AddToFavorites(108);
  groups.AddtoRecentlyPlayed(32);
  groups.AddtoRecentlyPlayed(1001);
  const auto whole = groups.Serialize();
  // A block head is 324 bytes. Each entry is 24 bytes: two 32-bit values and 16 zero bytes.
  constexpr std::size_t kBlockHead = 20 + 256 + 4 + 20 + 4 + 20, kEntry = 24;
  struct Case {
    std::size_t dropped;  // bytes cut off the end
    std::vector<int32_t> recent;
  };
  // The Evenings block is written last, after the recent block. The largest cut removes it whole
  // plus 10 bytes of the recent block's last entry, which holds 32, the oldest game.
  const Case cases[] = {
      {1, {1001, 32}},                            // inside the last group's only entry
      {kEntry, {1001, 32}},                       // that entry gone
      {kEntry + 30, {1001, 32}},                  // into the last group's head
      {kBlockHead + kEntry + 10, {1001}},         // into the recent block's last entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dropped);
    // The iterator offset is signed, hence the cast.
    const std::vector<uint8_t> cut(whole.begin(), whole.end() - static_cast<std::ptrdiff_t>(c.dropped));
    TCustomGamesList customs2 = customs;
    GameGroups back(customs2);
    EXPECT_FALSE(back.LoadFromBytes(cut));
    EXPECT_EQ(back.CustomGroups, groups.CustomGroups);
    EXPECT_TRUE(back.BelongsTo(108, back.FavouritesChar()));
    EXPECT_EQ(back.RecentList, c.recent);
    // The Evenings entry for type 3 is lost in every case. Even a one-byte cut keeps that entry
    // from being applied.
    EXPECT_FALSE(back.BelongsTo(3, evenings));
  }
}

TEST_F(Groups, OlderInstallationReadsSettingsAndCustomDat) {
  MemorySettingsBackend settings;
  settings.Write("Players", "Customs", "2");
  settings.Write("Players", "C1", "Mine");
  settings.Write("Players", "C2", "Recent");
  ByteWriter w;
  auto block = [&](int number, std::vector<std::pair<int32_t, int32_t>> entries) {
    w.Zeros(20);
    w.ShortString("x", 255);
    w.I32(number);
    w.Zeros(20);
    w.I32(static_cast<int32_t>(entries.size()));
    w.Zeros(20);
    for (auto [a, b] : entries) {
      w.I32(a);
      w.I32(b);
      w.Zeros(16);
    }
  };
  block(1, {{3, 1}});
  block(2, {{0, 14}, {1, 10}});
  // A directory named by the process id keeps test runs apart.
  const auto dir = std::filesystem::temp_directory_path() / ("quillon-groups-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(WriteFileAtomic(dir / "custom.dat", w.bytes()));
  TCustomGamesList none;
  GameGroups g(none);
  // tolvarcust.dat is never written, so the loader falls back to the settings names and the
  // custom.dat blocks.
  g.LoadGameGroups(dir / "tolvarcust.dat", dir / "custom.dat", &settings);
  std::filesystem::remove_all(dir);
  // The group name comes from the settings, not from the block's "x".
  EXPECT_EQ(g.CustomGroups[0].Name, "Mine");
  EXPECT_TRUE(g.BelongsTo(3, 'G'));
  // Recent entries pair an index with a type. Index 0 comes first, which gives {14, 10}.
  EXPECT_EQ(g.RecentList, (std::vector<int32_t>{14, 10}));
}

}  // namespace
}  // namespace quillon
