// Monte Carlo: the deal, the neighbours, rearranging and the stock mark.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "games/deal_model.h"
#include "games/families.h"
#include "games/session_fixture.h"

namespace quillon {
namespace {

using test::SessionFixture;
using test::EmptyPile;

using MonteCarlo = SessionFixture;

// The expected deal is rebuilt with a model: after reseeding with 5, each draw takes an index from
// Random over the remaining ids, counted back from the last one, and removes that id. The 25 grid
// piles must match the first 25 draws in order, and the stock, walked from its bottom card, must
// match the remaining 27.
TEST_F(MonteCarlo, DealGridAndStock) {
  DealShuffle(game_type::kMonteCarlo, 5);
  SetRandSeed(5);
  std::vector<int> pack;
  for (int id = 1; id <= 52; ++id) pack.push_back(id);
  // With 52 ids left, an index of 0 takes id 52 and an index of 51 takes id 1, so the model
  // depends on both the seed and the order in which piles are compared.
  auto draw = [&pack] {
    const std::size_t n = Random(static_cast<uint32_t>(pack.size()));
    const int id = pack[pack.size() - 1 - n];
    pack.erase(pack.end() - 1 - static_cast<std::ptrdiff_t>(n));
    return id;
  };
  for (int i = 1; i <= 25; ++i) EXPECT_EQ(session.D1[i]->TopCard->CardID(), draw()) << i;
  for (TCard* c = session.Deck2->BottomCard; c; c = c->FPrevCard) EXPECT_EQ(c->CardID(), draw());
  EXPECT_EQ(session.Deck2->CardsCount(), 27);
  EXPECT_EQ(session.Deck2->DeckID(), 2);
  EXPECT_EQ(session.D1[1]->DeckID(), 4);
  // Right after the deal every grid pile holds a card, so the stock has no redeal mark.
  EXPECT_EQ(session.Deck2->ShowEmpty(), kShowEmptyNoRedeal) << "no gap yet";
}

TEST_F(MonteCarlo, NeighboursPairButRowEndsDoNot) {
  DealShuffle(game_type::kMonteCarlo, 5);
  EmptyTable();
  struct Case {
    int a, b;  // grid piles, reading order
    bool pairs;
  };
  // Piles are numbered in reading order in rows of five, so 5 and 6 sit at opposite ends of two
  // rows and are not neighbours, even though their numbers differ by one.
  const Case cases[] = {
      {3, 8, true},    // same column, next row
      {7, 8, true},    // same row
      {7, 13, true},   // diagonal
      {9, 13, true},   // the other diagonal
      {5, 6, false},   // end of one row, start of the next
      {10, 11, false},
      {1, 3, false},   // two apart
      {1, 11, false},
  };
  for (const Case& c : cases) {
    EmptyTable();
    Put(session.D1[c.a], Card(kSuitClubs, 7));
    Put(session.D1[c.b], Card(kSuitHearts, 7));
    // accept starts as the opposite of the expected answer, so a handler that never writes it
    // makes the check fail.
    bool accept = !c.pairs;
    TCard* card = Card(kSuitHearts, 7);
    session.D1[c.a]->OnAddWithRule(session.D1[c.a], card, accept, false);
    EXPECT_EQ(accept, c.pairs) << c.a << "-" << c.b;
  }
  // Piles 8 and 13 share a column; the double click on 13 must pick the seven on 8 and not the two
  // on 12, sending exactly two cards to the discard pile.
  EmptyTable();
  Put(session.D1[8], Card(kSuitClubs, 7));
  Put(session.D1[13], Card(kSuitHearts, 7));
  Put(session.D1[12], Card(kSuitHearts, 2));
  session.D1[13]->OnDoubleSelect.Fire(session.D1[13]);
  EXPECT_EQ(session.D3[1]->CardsCount(), 2);
}

// Emptying piles 2 and 9 leaves two gaps for the stock click to close.
TEST_F(MonteCarlo, RearrangeIsOneUndoStepAndWorksWithAnEmptyStock) {
  DealShuffle(game_type::kMonteCarlo, 11);
  TBoard& b = session.board;
  TDeck* stock = session.Deck2;
  // A pair out of the grid: find one adjacent pair or make one by hand.
  EmptyPile(session.D1[2]);
  EmptyPile(session.D1[9]);
  session.SetYouAreStuck(false);
  const std::vector<TCard*> before = [&] {
    std::vector<TCard*> v;
    for (int i = 1; i <= 25; ++i) v.push_back(session.D1[i]->TopCard);
    return v;
  }();
  TCard* top = stock->TopCard;
  TCard* second = top->FNextCard;
  // After a Tick the stock shows the redeal mark, because the grid now has gaps.
  Tick();
  EXPECT_EQ(stock->ShowEmpty(), kShowEmptyRedeal);
  b.StartPlay();
  bool action = false, clickable = true, onClick = false;
  stock->OnSelect(stock, top, action, true, clickable, onClick);
  EXPECT_TRUE(action && onClick && !clickable);
  // Each card moves up by the number of gaps before it: pile 3 (before[2]) goes to pile 2, and
  // pile 10 (before[9]) goes to pile 8. The last two piles are then filled face up from the
  // stock's top.
  EXPECT_EQ(session.D1[2]->TopCard, before[2]) << "the cards close up in reading order";
  EXPECT_EQ(session.D1[8]->TopCard, before[9]);
  EXPECT_EQ(session.D1[24]->TopCard, top);
  EXPECT_EQ(session.D1[25]->TopCard, second);
  EXPECT_TRUE(session.D1[25]->TopCard->Face());
  // 27 stock cards minus the 2 dealt into the grid.
  EXPECT_EQ(stock->CardsCount(), 25);
  EXPECT_EQ(stock->ShowEmpty(), kShowEmptyNoRedeal);
  session.NewUndo1Click();
  for (int i = 1; i <= 25; ++i) EXPECT_EQ(session.D1[i]->TopCard, before[static_cast<std::size_t>(i - 1)]) << i;
  EXPECT_EQ(stock->TopCard, top);
  EXPECT_FALSE(top->Face());
  EXPECT_EQ(stock->ShowEmpty(), kShowEmptyRedeal) << "the mark follows the undo";

  // With the stock empty the gaps still close, and a full grid leaves the click unhandled.
  std::vector<TCard*> spare;
  // spare keeps the stock cards in top-to-bottom order, so they can be reused after the stock is
  // emptied.
  for (TCard* c = stock->TopCard; c; c = c->FNextCard) spare.push_back(c);
  EmptyPile(stock);
  stock->OnEmptySelect.Fire(stock);
  // Closing the gaps moves pile 25's card to pile 23 and leaves piles 24 and 25 empty, because the
  // stock has no cards to fill them.
  EXPECT_TRUE(session.D1[24]->Empty());
  EXPECT_EQ(session.D1[23]->TopCard, before[24]);
  Put(session.D1[24], spare[0]);
  Put(session.D1[25], spare[1]);
  Put(stock, spare[2], false);
  // action starts true, so the refusal on a full grid is visible.
  action = true;
  top = stock->TopCard;
  stock->OnSelect(stock, top, action, false, clickable, onClick);
  EXPECT_FALSE(action);
  EXPECT_FALSE(onClick);
}

}  // namespace
}  // namespace quillon
