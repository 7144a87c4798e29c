// Spider: the deal, the stock, complete runs going to the foundations.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "games/builders.h"
#include "games/session_fixture.h"

namespace quillon {
namespace {

using test::SessionFixture;

using Spider = SessionFixture;

// Shuffle 4294967295 is the largest uint32_t value. Piles 1 to 4 get six cards and piles 5 to 10
// get five, so 4 × 6 + 6 × 5 = 54 lie on the tableau and 50 stay in the stock, 104 in all. The ids
// pin the numbering: stock 2, first foundation 3, first tableau pile 11.
TEST_F(Spider, DealAndScore) {
  DealShuffle(game_type::kSpider, 4294967295u);
  int tableau = 0;
  for (int p = 1; p <= 10; ++p) {
    tableau += session.D1[p]->CardsCount();
    EXPECT_EQ(session.D1[p]->CardsCount(), p <= 4 ? 6 : 5);
  }
  EXPECT_EQ(tableau, 54);
  EXPECT_EQ(session.Deck2->CardsCount(), 50);
  EXPECT_EQ(session.Deck2->DeckID(), 2);
  EXPECT_EQ(session.D3[1]->DeckID(), 3);
  EXPECT_EQ(session.D1[1]->DeckID(), 11);
  EXPECT_EQ(session.board.Score(), -104);
}

// One click deals ten cards from the stock (50 down to 40), and a single undo must restore the
// table text exactly. Pile 3 is then emptied through Put, outside the journal, so the next click
// must refuse with the prompt and leave the table unchanged.
TEST_F(Spider, StockNeedsEveryPileFilledAndUndoesAtOnce) {
  DealShuffle(game_type::kSpider, 99);
  TDeck* stock = session.Deck2;
  auto click = [&] {
    bool action = false, clickable = false, onClick = false;
    TCard* top = stock->TopCard;
    stock->OnSelect(stock, top, action, true, clickable, onClick);
  };
  const std::string dealt = Table();
  click();
  EXPECT_EQ(stock->CardsCount(), 40);
  session.NewUndo1Click();
  EXPECT_EQ(Table(), dealt) << "one undo takes back all ten cards";

  while (session.D1[3]->TopCard) Put(session.D3[8], session.D1[3]->TopCard);
  const std::string before = Table();
  click();
  ASSERT_EQ(prompts.Log.size(), 1u);
  EXPECT_EQ(prompts.Log[0].Text, "All empty tableau piles must be filled");
  EXPECT_EQ(Table(), before);
}

// Only Tick moves the cards here: the timer fires up to 1000 times, until it disables itself. The
// thirteen spades leave pile 1, the 9D under them turns face up, and the expected score adds 13 ×
// 5 to the dealt -104, giving -39.
TEST_F(Spider, CompleteRunGoesUpWithAutoplay) {
  DealShuffle(game_type::kSpider, 3);
  EmptyTable();
  TDeck* t = session.D1[1];
  Put(t, Card(kSuitDiamonds, 9), false);
  for (int r = 13; r >= 1; --r) Put(t, Card(kSuitSpades, r));
  Put(session.D1[2], Card(kSuitHearts, 4));
  session.AutoPlay = 0;
  Tick();
  EXPECT_EQ(session.D3[1]->CardsCount(), 13);
  EXPECT_EQ(Cards(t), "9D") << "the card under the King is turned up";
  EXPECT_EQ(session.board.Score(), 13 * 5 - 104);
}

TEST_F(Spider, TableauAddHandsOverTheRunInSuit) {
  DealShuffle(game_type::kSpider, 3);
  EmptyTable();
  Put(session.D1[1], Card(kSuitHearts, 8));
  Put(session.D1[1], Card(kSuitClubs, 7));
  Put(session.D1[1], Card(kSuitClubs, 6));
  Put(session.D1[2], Card(kSuitSpades, 8));
  TCard* card = session.D1[1]->TopCard;
  bool action = false;
  // The 6C is passed in, and the handler swaps in the 7C that fits on the 8S, so the whole in-suit
  // run below it travels along.
  session.D1[2]->OnAddWithRule(session.D1[2], card, action, false);
  EXPECT_TRUE(action);
  EXPECT_EQ(card, Card(kSuitClubs, 7)) << "the 7 fits by rank, the 6 in run moves with it";
}

}  // namespace
}  // namespace quillon
