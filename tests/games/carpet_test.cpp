// Carpet: the deal and the carpet's gaps.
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

using Carpet = SessionFixture;

TEST_F(Carpet, DealAndGapsFilledOnlyFromTheWaste) {
  DealShuffle(game_type::kCarpet, 4);
  // Reseeding lets Draw replay the deal's picks from an ordered pack: the first 20 go one to each
  // carpet pile, and the other 32 go to the stock face down.
  SetRandSeed(4);
  std::vector<int> pack = OrderedPack();
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(Ids(session.D1[i]), (std::vector<int>{Draw(pack)})) << i;
  std::vector<int> stock;
  for (int k = 1; k <= 32; ++k) stock.push_back(Draw(pack));
  EXPECT_EQ(Ids(session.Deck2), stock);
  EXPECT_EQ(session.Deck2->FacedUpCount(), 0);
  EXPECT_EQ(session.D3[1]->DeckID(), 3);

  EmptyTable();
  Put(session.D1[1], Card(kSuitHearts, 9));
  Put(session.Deck1, Card(kSuitClubs, 9));
  bool accept = true;
  TCard* card = Card(kSuitHearts, 9);
  // OnAddWithRule reports through accept; a 9 lying on the carpet is refused for the empty D1[2].
  session.D1[2]->OnAddWithRule(session.D1[2], card, accept, false);
  EXPECT_FALSE(accept) << "a carpet card never fills a gap";
  card = Card(kSuitClubs, 9);
  // The same rank from the waste is let into the gap, so the pile the card comes from decides, not
  // the card itself.
  session.D1[2]->OnAddWithRule(session.D1[2], card, accept, false);
  EXPECT_TRUE(accept);
  session.D1[1]->OnAddWithRule(session.D1[1], card, accept, false);
  EXPECT_FALSE(accept) << "no building on the carpet";

  // The waste's double click: onto a foundation by rule, else into the first gap; Aces go up by timer.
  TDeck* waste = session.Deck1;
  Put(waste, Card(kSuitSpades, 1));
  // D1[1] still holds the 9, so the Ace lands in D1[2], the first gap.
  waste->OnDoubleSelect.Fire(waste);
  EXPECT_EQ(session.D1[2]->TopCard, Card(kSuitSpades, 1));
  session.AutoPlay = 1;
  Tick();
  EXPECT_EQ(session.D3[1]->TopCard, Card(kSuitSpades, 1));
  Put(waste, Card(kSuitSpades, 2));
  // With the Ace up, the 2 matches the foundation rule and goes there instead of into a gap.
  waste->OnDoubleSelect.Fire(waste);
  EXPECT_EQ(session.D3[1]->TopCard, Card(kSuitSpades, 2));
}

}  // namespace
}  // namespace quillon
