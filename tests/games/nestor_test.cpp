// Nestor: the deal, pairing and discarding.
#include <set>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "games/deal_model.h"
#include "games/families.h"
#include "games/session_fixture.h"

namespace quillon {
namespace {

using test::SessionFixture;
using test::EmptyPile;

using Nestor = SessionFixture;

// Shuffle 188 leaves for pile 8's last card only ranks that pile holds (8S, TS, QC, TD, QS): redrawing
// could never end, so that pile keeps a pair; every other pile of these deals has six ranks.
TEST_F(Nestor, NoDealtTableauPileHoldsTwoCardsOfARank) {
  for (uint32_t shuffle = 0; shuffle < 200; ++shuffle) {
    DealShuffle(game_type::kNestor, shuffle);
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
  DealShuffle(game_type::kNestor, 1);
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
  DealShuffle(game_type::kNestor, 3);
  EmptyTable();
  Put(session.D1[1], Card(kSuitClubs, 3));
  Put(session.D1[1], Card(kSuitClubs, 7));
  Put(session.D2[2], Card(kSuitHearts, 7));
  Put(session.D1[5], Card(kSuitDiamonds, 9));
  TBoard& b = session.board;
  EXPECT_FALSE(b.DragCard(Card(kSuitDiamonds, 9), session.D1[1])) << "not the same rank";
  EXPECT_TRUE(b.DragCard(Card(kSuitHearts, 7), session.D1[1])) << "the pair is made, though neither card stays";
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

}  // namespace
}  // namespace quillon
