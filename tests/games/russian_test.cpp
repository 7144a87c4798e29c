// The Russian family: deals and the Russian tableau add with its choice of card.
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
using test::PackModel;
using test::EmptyPile;
using test::DownCounts;

using Russian = SessionFixture;

// For each of the three types, the model reseeds with 31337, deals p cards to pile p for piles 1
// to 7, then four more each to piles 2 to 7. Each pile's ids must match that order. Down counts
// are 0 to 6 except for type 514, where every card is face up.
TEST_F(Russian, DealsPileByPileFromTheFirstFoundation) {
  for (int32_t type : {221, 514, 531}) {
    DealShuffle(type, 31337);
    SetRandSeed(31337);
    PackModel pack;
    std::vector<std::vector<int>> t(8);
    for (int p = 1; p <= 7; ++p)
      for (int k = 1; k <= p; ++k) t[static_cast<std::size_t>(p)].push_back(pack.Draw());
    for (int p = 2; p <= 7; ++p)
      for (int k = 1; k <= 4; ++k) t[static_cast<std::size_t>(p)].push_back(pack.Draw());
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(Ids(session.D1[p]), t[static_cast<std::size_t>(p)]) << type << " " << p;
    EXPECT_TRUE(session.D3[1]->Empty());
    EXPECT_EQ(session.D1[1]->DeckID(), 5);
    EXPECT_EQ(session.board.Score(), -52);
    EXPECT_EQ(DownCounts(session, 7),
              type == 514 ? std::vector<int>(7, 0) : (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(session.D1[1]->FillEmpty(), 13);
  }
  // After the loop, the checked rule is the one from the last type, 531.
  EXPECT_EQ(session.D1[1]->Rule(), RuleDownFreeButSame) << "Moosehide";
}

// Asks pile P's add handler, performing, for the card; answers the card handed over.
TCard* Add(TDeck* P, TCard* card, bool& accept) {
  P->OnAddWithRule(P, card, accept, true);
  return card;
}

TEST_F(Russian, ClickOffersEveryFittingCardOfTheSameRank) {
  DealShuffle(game_type::kYukon, 1);
  EmptyTable();
  TDeck* target = session.D1[1];
  TDeck* source = session.D1[2];
  Put(target, Card(kSuitHearts, 6));
  Put(source, Card(kSuitClubs, 5));
  Put(source, Card(kSuitDiamonds, 9));
  Put(source, Card(kSuitSpades, 5));
  Put(source, Card(kSuitDiamonds, 3));

  // Only the two black fives fit on the red six. They are listed from the top down, Spades then
  // Clubs, and choice 1 selects the second, Clubs.
  prompts.PushChoice(1);
  bool accept = false;
  EXPECT_EQ(Add(target, source->TopCard, accept), Card(kSuitClubs, 5));
  EXPECT_TRUE(accept);
  ASSERT_EQ(prompts.Log.size(), 1u);
  EXPECT_EQ(prompts.Log[0].Caption, "Select the card");
  EXPECT_EQ(prompts.Log[0].Text, "Select the card you would like to move");
  EXPECT_EQ(prompts.Log[0].Items, (std::vector<std::string>{"Spades", "Clubs"}));

  // A choice of -1 cancels and leaves nullptr in place of the card.
  prompts.PushChoice(-1);
  EXPECT_EQ(Add(target, source->TopCard, accept), nullptr) << "cancel moves nothing";

  // In test mode, or with one candidate, nothing is asked.
  TCard* card = source->TopCard;
  // With performing false, no prompt is shown and the topmost fitting card, the Spade five, is
  // chosen.
  target->OnAddWithRule(target, card, accept, false);
  EXPECT_EQ(card, Card(kSuitSpades, 5));
  Put(session.D1[3], Card(kSuitClubs, 5));  // leaves the source: one 5 left there
  EXPECT_EQ(Add(target, source->TopCard, accept), Card(kSuitSpades, 5));
  EXPECT_EQ(prompts.Log.size(), 2u);

  // Nothing comes back from a foundation.
  Put(session.D3[1], Card(kSuitSpades, 5));
  EXPECT_EQ(Add(target, session.D3[1]->TopCard, accept), session.D3[1]->TopCard);
  EXPECT_FALSE(accept);
}

TEST_F(Russian, EmptyPileIsOfferedOnlyKingsWithCardsBelow) {
  DealShuffle(game_type::kYukon, 1);
  EmptyTable();
  TDeck* empty = session.D1[1];
  TDeck* source = session.D1[2];
  // A King is offered only when a card lies below it. The Heart King at the bottom of the pile is
  // skipped, which leaves one candidate and no prompt.
  Put(source, Card(kSuitHearts, 13));  // at the bottom: not offered
  Put(source, Card(kSuitClubs, 4));
  Put(source, Card(kSuitSpades, 13));
  Put(source, Card(kSuitDiamonds, 2));
  bool accept = false;
  EXPECT_EQ(Add(empty, source->TopCard, accept), Card(kSuitSpades, 13));
  EXPECT_TRUE(accept);
  EXPECT_TRUE(prompts.Log.empty());

  Put(session.D1[3], Card(kSuitClubs, 9), false);
  Put(session.D1[3], Card(kSuitDiamonds, 13));
  Put(session.D1[3], Card(kSuitClubs, 12));
  Put(session.D1[3], Card(kSuitClubs, 13));
  Put(session.D1[3], Card(kSuitHearts, 3));
  // Two Kings qualify, Clubs above the Queen and Diamonds above the face-down nine. Choice 1
  // selects Diamonds.
  prompts.PushChoice(1);
  EXPECT_EQ(Add(empty, session.D1[3]->TopCard, accept), Card(kSuitDiamonds, 13));
  ASSERT_EQ(prompts.Log.size(), 1u);
  EXPECT_EQ(prompts.Log[0].Caption, "Select a King");
  EXPECT_EQ(prompts.Log[0].Text, "Select the King that should be moved onto empty pile");
  EXPECT_EQ(prompts.Log[0].Items, (std::vector<std::string>{"Clubs", "Diamonds"}));

  // No King with a card below it: refused.
  EmptyPile(source);
  Put(source, Card(kSuitHearts, 13));
  Put(source, Card(kSuitClubs, 4));
  Add(empty, source->TopCard, accept);
  EXPECT_FALSE(accept);
}

}  // namespace
}  // namespace quillon
