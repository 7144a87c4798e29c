// Flower Garden: the deal and the bouquet.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/rules.h"
#include "games/deal_model.h"
#include "games/session_fixture.h"

namespace quillon {
namespace {

using test::SessionFixture;
using test::Ids;
using test::Draw;
using test::OrderedPack;

using FlowerGarden = SessionFixture;

// Reseeding with the deal's number replays its draws. Sixteen bouquet piles get one card each,
// then 36 cards go round the six beds. Foundations start empty, the score starts at -52, and the
// first bouquet pile is deck 11.
TEST_F(FlowerGarden, DealsBouquetThenBeds) {
  DealShuffle(game_type::kFlowerGarden, 2718);
  SetRandSeed(2718);
  std::vector<int> pack = OrderedPack();
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(Ids(session.D1[i]), (std::vector<int>{Draw(pack)})) << i;
  std::vector<std::vector<int>> beds(7);
  for (int k = 1; k <= 36; ++k) beds[static_cast<std::size_t>((k - 1) % 6 + 1)].push_back(Draw(pack));
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Ids(session.D2[i]), beds[static_cast<std::size_t>(i)]);
  EXPECT_TRUE(session.D3[1]->Empty());
  EXPECT_EQ(session.board.Score(), -52);
  EXPECT_EQ(session.D1[1]->DeckID(), 11);
}

TEST_F(FlowerGarden, BouquetCardPlaysAnywhereAndUndoRestoresTheFan) {
  DealShuffle(game_type::kFlowerGarden, 1);
  EmptyTable();
  // Pile i gets suit 1 + (i - 1) / 4 and rank 2 + (i - 1) % 4 × 2, so pile 2 holds the Four of
  // Clubs.
  for (int i = 1; i <= 16; ++i) Put(session.D1[i], Card(1 + (i - 1) / 4, 2 + (i - 1) % 4 * 2));
  Put(session.D2[1], Card(kSuitHearts, 5));
  TCard* four = Card(kSuitClubs, 4);  // bouquet pile 2, under pile 3's card
  TBoard& b = session.board;
  ASSERT_TRUE(b.DragCard(four, session.D2[1]));
  EXPECT_TRUE(session.D1[2]->Empty());
  session.NewUndo1Click();
  ASSERT_EQ(session.D1[2]->TopCard, four);
  // Undo must also restore the fan: each bouquet pile's top card lies below the next pile's.
  for (int i = 1; i < 16; ++i)
    EXPECT_LT(session.D1[i]->TopCard->ZIndex(), session.D1[i + 1]->TopCard->ZIndex()) << "pile " << i;
  bool accept = true;
  TCard* card = session.D2[1]->TopCard;
  // Even the bed's own top card is refused by an emptied bouquet pile.
  session.D1[2]->OnAddWithRule(session.D1[2], card, accept, false);
  EXPECT_FALSE(accept) << "nothing is put on the bouquet";
}

}  // namespace
}  // namespace quillon
