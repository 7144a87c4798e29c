#include "games/game_selection.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/catalogue.h"
#include "engine/random.h"

namespace quillon {
namespace {

std::vector<int32_t> Types(const std::vector<GameListRow>& rows) {
  std::vector<int32_t> t;
  for (const GameListRow& r : rows) t.push_back(r.Type);
  return t;
}

class GameSelection : public ::testing::Test {
 protected:
  GameSelection() {
    groups.SetDefaults();
    TCustomGame a;
    a.GameBase = 108;
    a.GameName = "Easy Klondike";
    a.GameGroup = "G";
    customs.AddGame(a);
    TCustomGame b;
    b.GameBase = 32;
    b.GameName = "Baker";
    customs.AddGame(b);
    list = CreateGameTypeList(groups);
  }
  int IndexOf(char code) const {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].Code == code) return static_cast<int>(i);
    return -1;
  }

  TCustomGamesList customs;
  GameGroups groups{customs};
  std::vector<GameGroupEntry> list;
};

TEST_F(GameSelection, GroupsFilterTheListedGamesAndCustomGames) {
  ASSERT_EQ(list.size(), StandardGameGroups().size() + 2);
  EXPECT_EQ(list.back().Code, 'H');
  EXPECT_EQ(ValidGameGroup(99, list), 0);
  EXPECT_EQ(ValidGameGroup(-1, list), 0);
  // All games: only the seven listed standard games, then the custom games.
  auto all = BuildGameList(list, 0, groups, customs);
  EXPECT_EQ(Types(all), (std::vector<int32_t>{10, 14, 17, 32, 71, 108, 221, 1000, 1001}));
  EXPECT_EQ(Types(BuildGameList(list, IndexOf(kModifiedGamesGroup), groups, customs)),
            (std::vector<int32_t>{1000, 1001}));
  for (int32_t t : Types(BuildGameList(list, IndexOf(kNewGamesGroup), groups, customs))) EXPECT_LT(t, 1000);
  // Favourites: the listed defaults plus the custom game marked with G.
  groups.AddToFavorites(108);
  const auto fav = Types(BuildGameList(list, IndexOf('G'), groups, customs));
  EXPECT_NE(std::find(fav.begin(), fav.end(), 108), fav.end());
  EXPECT_NE(std::find(fav.begin(), fav.end(), 1000), fav.end());
  EXPECT_EQ(std::find(fav.begin(), fav.end(), 1001), fav.end());
  // Recently played: the group character and, for custom games, the recent list.
  groups.AddtoRecentlyPlayed(1001);
  groups.AddtoRecentlyPlayed(71);
  EXPECT_EQ(Types(BuildGameList(list, IndexOf('H'), groups, customs)), (std::vector<int32_t>{71, 1001}));
  groups.ClearRecentlyPlayed();
  EXPECT_TRUE(BuildGameList(list, IndexOf('H'), groups, customs).empty());

  const GameListRow& klondike = all[5];
  EXPECT_EQ(klondike.Name, "Klondike");
  EXPECT_EQ(klondike.Decks, "1");
  const GameListRow& custom = all[7];
  EXPECT_EQ(custom.Difficulty, "Modified");
  EXPECT_EQ(custom.Odds, "Unknown");
  EXPECT_EQ(custom.Decks, "1");
}

TEST_F(GameSelection, SortingByEachColumn) {
  auto rows = BuildGameList(list, 0, groups, customs);
  SortGameList(rows, 1);
  EXPECT_EQ(rows.front().Name, "Baker");
  EXPECT_EQ(rows.back().Name, "Yukon");
  SortGameList(rows, -1);
  EXPECT_EQ(rows.front().Name, "Yukon");
  // Ascending by difficulty or odds, custom games come first.
  for (int key : {2, 3}) {
    SortGameList(rows, key);
    EXPECT_GE(rows[0].Type, 1000);
    EXPECT_GE(rows[1].Type, 1000);
    for (std::size_t i = 3; i < rows.size(); ++i)
      EXPECT_LE(key == 2 ? rows[i - 1].DifficultyKey : rows[i - 1].OddsKey,
                key == 2 ? rows[i].DifficultyKey : rows[i].OddsKey);
  }
  // "Odds of Winning" clicked twice: descending.
  int col = NextColSort(1, 3);
  EXPECT_EQ(col, 3);
  col = NextColSort(col, 3);
  EXPECT_EQ(col, -3);
  SortGameList(rows, col);
  EXPECT_LT(rows.back().Type, 1000 + 2);
  EXPECT_GE(rows.back().Type, 1000);
  EXPECT_EQ(NextColSort(-3, 1), 1);
}

TEST_F(GameSelection, PreviewLayoutsRoundTripAndAreCentred) {
  PreviewLayout layout;
  layout.CellWidth = 24;
  layout.Records = {{0, 0, 131}, {150, 0, 149}, {32, 41, 54}, {32, 45, 7}, {0, 0, 118}};
  const auto bytes = EncodePreviewLayout(layout);
  ASSERT_EQ(bytes.size(), 6u + 5 * 5);
  EXPECT_EQ(DecodePreviewLayout(bytes), layout);
  auto bad = bytes;
  bad[2] = 0xF5, bad[3] = 0x01;  // 501 records
  EXPECT_FALSE(DecodePreviewLayout(bad));
  EXPECT_FALSE(DecodePreviewLayout(std::span<const uint8_t>(bytes).first(20)));

  // Rightmost card at x = 150, cell width 24: an extent of 174, centred on 277 pixels.
  const PreviewPlan plan = PlanGamePreview(layout, 277, 219, false, 33);
  EXPECT_EQ(plan.StripWidth, 24);
  EXPECT_EQ(plan.ExtentX, 174);
  EXPECT_EQ(plan.OffsetX, 51);
  EXPECT_EQ(plan.ExtentY, 45 + 33);
  // The frame, the labelled foundation, the back, the face, then three stock cards one pixel apart.
  ASSERT_EQ(plan.Steps.size(), 1u + 2 + 1 + 1 + 3);
  EXPECT_EQ(plan.Steps[1].cell, 59);
  EXPECT_EQ(plan.Steps[2].kind, PreviewStep::Kind::Label);
  EXPECT_EQ(plan.Steps[2].label, "A");
  EXPECT_EQ(plan.Steps[2].x, 150 + 51 + 4);
  EXPECT_EQ(plan.Steps[3].cell, 53);
  EXPECT_EQ(plan.Steps[4].cell, 7);
  EXPECT_EQ(plan.Steps[7].cell, 53);
  EXPECT_EQ(plan.Steps[7].x, plan.Steps[5].x + 2);

  // At 192 pixels per inch: the 48-pixel strips and every position doubled.
  const PreviewPlan high = PlanGamePreview(layout, 554, 438, true, 66);
  EXPECT_EQ(high.StripWidth, 48);
  EXPECT_EQ(high.ExtentX, 300 + 48);
  EXPECT_EQ(high.Steps[4].x - high.Steps[3].x, 0);
  EXPECT_EQ(high.Steps[4].y - high.Steps[3].y, 8);
  struct Case {
    int w;
    int strip;
  };
  for (const Case c : {Case{15, 15}, Case{19, 19}, Case{22, 22}, Case{25, 24}}) EXPECT_EQ(PreviewStripWidth(c.w, false), c.strip);
}

// A miniature is a deal of its own: the generator that deals the table and picks Random Game draws
// afterwards as if no miniature had been drawn.
TEST_F(GameSelection, PreviewsLeaveTheDealGeneratorAsTheyFoundIt) {
  constexpr uint32_t kState = 0x5EED1234u;
  SetRandSeed(kState);
  const int32_t randomGame = PickRandomGame([](uint32_t n) { return Random(n); });
  for (const int32_t type : {71, 17, 186}) {
    SetRandSeed(kState);
    ASSERT_TRUE(GamePreviewLayout(type)) << type;
    EXPECT_EQ(RandSeed(), kState) << type;
    EXPECT_EQ(PickRandomGame([](uint32_t n) { return Random(n); }), randomGame) << type;
  }
}

TEST_F(GameSelection, EveryDealableGameHasAPreviewThatFits) {
  for (const DealableGame& g : DealableGames()) {
    const auto layout = GamePreviewLayout(g.Type);
    ASSERT_TRUE(layout) << g.Name;
    EXPECT_GT(layout->Records.size(), 10u) << g.Name;
    const PreviewPlan plan = PlanGamePreview(*layout, kPreviewWidth, kPreviewHeight, false, layout->CellHeight);
    EXPECT_GE(plan.OffsetX, 0) << g.Name;
    EXPECT_GE(plan.OffsetY, 0) << g.Name;
  }
  EXPECT_FALSE(GamePreviewLayout(0)) << "a type without a deal";
  // Klondike: the stock's frame and content marker, seven columns of a face-down fan under one card.
  const auto k = GamePreviewLayout(108);
  const auto count = [&k](uint8_t code) {
    return std::count_if(k->Records.begin(), k->Records.end(), [code](const PreviewRecord& r) { return r.code == code; });
  };
  EXPECT_EQ(count(131), 1);
  EXPECT_EQ(count(118), 1);
  EXPECT_EQ(count(54), 21);
  EXPECT_EQ(count(149), 4) << "four empty foundations labelled A";
}

}  // namespace
}  // namespace quillon
