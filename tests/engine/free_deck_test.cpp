#include <gtest/gtest.h>

#include "fixture.h"

namespace quillon {
namespace {

class FreeDeck : public ::testing::Test, public test::BoardFixture {};

TEST_F(FreeDeck, TemporaryPackGoesAndTheOthersKeepTheirNumbers) {
  TDeck* pack = NewPile();
  TDeck* tableau = NewPile();
  TDeck* aligned = NewPile();
  aligned->SetDeckToAlign(pack);
  Put(pack, kSuitClubs, 1);
  TCard* kept = Put(tableau, kSuitClubs, 2);
  board.SelectedDeck = pack;
  board.FreeDeck(pack);
  EXPECT_EQ(board.Decks().size(), 2u);
  EXPECT_EQ(board.FindDeckByID(1), nullptr);
  EXPECT_EQ(board.FindDeckByID(2), tableau);
  EXPECT_EQ(board.SelectedDeck, nullptr);
  EXPECT_EQ(aligned->DeckToAlign(), nullptr);
  EXPECT_EQ(Card(kSuitClubs, 1)->HostDeck(), nullptr);
  EXPECT_FALSE(Card(kSuitClubs, 1)->Visible());
  EXPECT_EQ(kept->HostDeck(), tableau);
  EXPECT_EQ(board.ZIndexOf(pack), -1);
  board.FreeDeck(pack);  // already gone: nothing happens
  EXPECT_EQ(board.Decks().size(), 2u);
}

}  // namespace
}  // namespace quillon
