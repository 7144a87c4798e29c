// Nestor and Monte Carlo: deals, pairing and discarding, Monte Carlo's neighbours, rearranging and the
// stock mark.
#include <set>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "games/families.h"
#include "games/session_fixture.h"

namespace quillon {
namespace {

using test::SessionFixture;

using Nestor = SessionFixture;
using MonteCarlo = SessionFixture;

void EmptyPile(TDeck* pile) {
  while (pile->TopCard) pile->RemoveCard(pile->TopCard);
}

// Shuffle 188 leaves for pile 8's last card only ranks that pile holds (8S, TS, QC, TD, QS): redrawing
// could never end, so that pile keeps a pair; every other pile of these deals has six ranks.
TEST_F(Nestor, NoDealtTableauPileHoldsTwoCardsOfARank) {
  for (uint32_t shuffle = 0; shuffle < 200; ++shuffle) {
    DealShuffle(71, shuffle);
    for (int p = 1; p <= 8; ++p) {
      std::set<int> ranks;
      for (TCard* c = session.D1[p]->BottomCard; c; c = c->FPrevCard) ranks.insert(c->Rank());
      if (shuffle == 188 && p == 8) {
        EXPECT_EQ(ranks.size(), 5u);
        for (int i = 1; i <= 4; ++i) EXPECT_TRUE(ranks.contains(session.D2[i]->TopCard->Rank()));
        continue;
      }
      ASSERT_EQ(ranks.size(), 6u) << "shuffle " << shuffle << " pile " << p;
    }
    for (int i = 1; i <= 4; ++i) ASSERT_EQ(session.D1[8 + i], session.D2[i]);
    ASSERT_EQ(session.D2[4]->CardsCount(), 1);
  }
  EXPECT_EQ(session.D3[1]->DeckID(), 3);
  EXPECT_EQ(session.D1[1]->DeckID(), 4);
  EXPECT_EQ(session.D2[1]->DeckID(), 12);
  EXPECT_EQ(session.board.Score(), -52);
}

// A pack that can only repeat the pile's ranks would make the redraw endless: the draw is taken.
TEST_F(Nestor, DistinctRankDrawEndsWhenThePackCannotHelp) {
  DealShuffle(71, 1);
  EmptyTable();
  TDeck* pile = session.NewPile("pile");
  TDeck* pack = session.NewPile("pack");
  Put(pile, Card(kSuitClubs, 5));
  Put(pack, Card(kSuitHearts, 5));
  Put(pack, Card(kSuitSpades, 5));
  SetRandSeed(7);
  DealDistinctRanks(pile, pack, 2);
  EXPECT_EQ(pile->CardsCount(), 3);
  EXPECT_TRUE(pack->Empty());

  // With a card of a new rank in the pack, that one is what lands.
  EmptyPile(pile);
  Put(pile, Card(kSuitClubs, 5));
  Put(pack, Card(kSuitHearts, 5));
  Put(pack, Card(kSuitSpades, 5));
  Put(pack, Card(kSuitSpades, 9));
  Put(pack, Card(kSuitDiamonds, 5));
  DealDistinctRanks(pile, pack, 1);
  EXPECT_EQ(pile->TopCard, Card(kSuitSpades, 9));
  EXPECT_EQ(pack->CardsCount(), 3);
}

TEST_F(Nestor, PairsGoToTheDiscardPileAsOneMove) {
  DealShuffle(71, 3);
  EmptyTable();
  Put(session.D1[1], Card(kSuitClubs, 3));
  Put(session.D1[1], Card(kSuitClubs, 7));
  Put(session.D2[2], Card(kSuitHearts, 7));
  Put(session.D1[5], Card(kSuitDiamonds, 9));
  TBoard& b = session.board;
  EXPECT_FALSE(b.DragCard(Card(kSuitDiamonds, 9), session.D1[1])) << "not the same rank";
  b.DragCard(Card(kSuitHearts, 7), session.D1[1]);
  EXPECT_EQ(session.D3[1]->CardsCount(), 2);
  EXPECT_EQ(session.D1[1]->TopCard, Card(kSuitClubs, 3));
  EXPECT_EQ(b.Score(), -52 + 10);
  session.NewUndo1Click();
  EXPECT_TRUE(session.D3[1]->Empty());
  EXPECT_EQ(session.D2[2]->TopCard, Card(kSuitHearts, 7));

  // The double click finds the partner; the last pair wins.
  EmptyTable();
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank)
      if (!(suit <= 2 && rank == 13)) Put(session.D3[1], Card(suit, rank));
  Put(session.D1[8], Card(kSuitClubs, 13));
  Put(session.D2[4], Card(kSuitDiamonds, 13));
  b.SetGameStarted(1);
  session.D2[4]->OnDoubleSelect.Fire(session.D2[4]);
  EXPECT_EQ(session.D3[1]->CardsCount(), 52);
  Tick();
  EXPECT_EQ(records.wins, (std::vector<int32_t>{71}));
}

TEST_F(MonteCarlo, DealGridAndStock) {
  DealShuffle(186, 5);
  SetRandSeed(5);
  std::vector<int> pack;
  for (int id = 1; id <= 52; ++id) pack.push_back(id);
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
  EXPECT_EQ(session.Deck2->ShowEmpty(), kShowEmptyNoRedeal) << "no gap yet";
}

TEST_F(MonteCarlo, NeighboursPairButRowEndsDoNot) {
  DealShuffle(186, 5);
  EmptyTable();
  struct Case {
    int a, b;  // grid piles, reading order
    bool pairs;
  };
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
    bool accept = !c.pairs;
    TCard* card = Card(kSuitHearts, 7);
    session.D1[c.a]->OnAddWithRule(session.D1[c.a], card, accept, false);
    EXPECT_EQ(accept, c.pairs) << c.a << "-" << c.b;
  }
  EmptyTable();
  Put(session.D1[8], Card(kSuitClubs, 7));
  Put(session.D1[13], Card(kSuitHearts, 7));
  Put(session.D1[12], Card(kSuitHearts, 2));
  session.D1[13]->OnDoubleSelect.Fire(session.D1[13]);
  EXPECT_EQ(session.D3[1]->CardsCount(), 2);
}

TEST_F(MonteCarlo, RearrangeIsOneUndoStepAndWorksWithAnEmptyStock) {
  DealShuffle(186, 11);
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
  Tick();
  EXPECT_EQ(stock->ShowEmpty(), kShowEmptyRedeal);
  b.StartPlay();
  bool action = false, clickable = true, onClick = false;
  stock->OnSelect(stock, top, action, true, clickable, onClick);
  EXPECT_TRUE(action && onClick && !clickable);
  EXPECT_EQ(session.D1[2]->TopCard, before[2]) << "the cards close up in reading order";
  EXPECT_EQ(session.D1[8]->TopCard, before[9]);
  EXPECT_EQ(session.D1[24]->TopCard, top);
  EXPECT_EQ(session.D1[25]->TopCard, second);
  EXPECT_TRUE(session.D1[25]->TopCard->Face());
  EXPECT_EQ(stock->CardsCount(), 25);
  EXPECT_EQ(stock->ShowEmpty(), kShowEmptyNoRedeal);
  session.NewUndo1Click();
  for (int i = 1; i <= 25; ++i) EXPECT_EQ(session.D1[i]->TopCard, before[static_cast<std::size_t>(i - 1)]) << i;
  EXPECT_EQ(stock->TopCard, top);
  EXPECT_FALSE(top->Face());
  EXPECT_EQ(stock->ShowEmpty(), kShowEmptyRedeal) << "the mark follows the undo";

  // With the stock empty the gaps still close, and a full grid leaves the click unhandled.
  std::vector<TCard*> spare;
  for (TCard* c = stock->TopCard; c; c = c->FNextCard) spare.push_back(c);
  EmptyPile(stock);
  stock->OnEmptySelect.Fire(stock);
  EXPECT_TRUE(session.D1[24]->Empty());
  EXPECT_EQ(session.D1[23]->TopCard, before[24]);
  Put(session.D1[24], spare[0]);
  Put(session.D1[25], spare[1]);
  Put(stock, spare[2], false);
  action = true;
  top = stock->TopCard;
  stock->OnSelect(stock, top, action, false, clickable, onClick);
  EXPECT_FALSE(action);
  EXPECT_FALSE(onClick);
}

}  // namespace
}  // namespace quillon
