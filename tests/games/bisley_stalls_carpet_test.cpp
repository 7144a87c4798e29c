// Bisley, Flower Garden and Carpet: deals, the Kings and the meeting of a suit's halves, the bouquet,
// and the carpet's gaps.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/rules.h"
#include "games/session_fixture.h"

namespace quillon {
namespace {

using test::SessionFixture;

using Bisley = SessionFixture;
using FlowerGarden = SessionFixture;
using Carpet = SessionFixture;

// Card ids in the order the pile links them from BottomCard, the same order the tests build their
// expected vectors in.
std::vector<int> Ids(const TDeck* pile) {
  std::vector<int> ids;
  for (TCard* c = pile->BottomCard; c; c = c->FPrevCard) ids.push_back(c->CardID());
  return ids;
}

// Draws as MoveRandomCard does from a pile whose cards (bottom to top) are ids.
int Draw(std::vector<int>& ids) {
  // n counts from the top. For ids {1,2,3}, n=1 takes ids[1]=2 and leaves {1,3}.
  const std::size_t n = Random(static_cast<uint32_t>(ids.size()));
  const int id = ids[ids.size() - 1 - n];
  ids.erase(ids.end() - 1 - static_cast<std::ptrdiff_t>(n));
  return id;
}

std::vector<int> OrderedPack() {
  std::vector<int> ids;
  for (int id = 1; id <= 52; ++id) ids.push_back(id);
  return ids;
}

TEST_F(Bisley, DealPutsAcesOutAndDealtKingsOnTheirFoundations) {
  for (uint32_t shuffle : {1u, 99u, 123456u}) {
    DealShuffle(10, shuffle);
    // Reseeding with the shuffle number after the deal makes Draw repeat the deal's own random
    // picks.
    SetRandSeed(shuffle);
    std::vector<int> pack;
    for (int id = 1; id <= 52; ++id)
      if ((id - 1) % 13 != 0) pack.push_back(id);
    std::vector<std::vector<int>> t(13);
    // 48 cards go round-robin to piles 1 to 12, four each; k=13 comes back to pile 1.
    for (int k = 1; k <= 48; ++k) t[static_cast<std::size_t>((k - 1) % 12 + 1)].push_back(Draw(pack));
    int kings = 0;
    for (int p = 1; p <= 12; ++p) {
      std::vector<int>& expected = t[static_cast<std::size_t>(p)];
      // A pile whose last dealt card is a King, such as id 13, gives it up to its suit's D2 pile,
      // (13-1)/13+1 = 1.
      if ((expected.back() - 1) % 13 == 12) {
        const int king = expected.back();
        expected.pop_back();
        EXPECT_EQ(session.D2[(king - 1) / 13 + 1]->TopCard->CardID(), king);
        ++kings;
      }
      EXPECT_EQ(Ids(session.D1[p]), expected) << "pile " << p;
    }
    for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ(Ids(session.D3[suit]), (std::vector<int>{(suit - 1) * 13 + 1}));
    // Each King moved adds 5, so two Kings give -22.
    EXPECT_EQ(session.board.Score(), -32 + 5 * kings);
    EXPECT_EQ(session.D2[1]->Rule(), RuleDownInSuit);
    EXPECT_EQ(session.board.FindDeckByID(21), nullptr) << "the pack pile is freed";
  }
  // Kings uncovered by the deal's own King moves go up with the first timer step, autoplay or not.
  DealShuffle(10, 1);  // pile 3 ends KH over KC
  session.AutoPlay = 1;
  Tick();
  for (int p = 1; p <= 12; ++p) {
    if (session.D1[p]->TopCard) {
      EXPECT_NE(session.D1[p]->TopCard->Rank(), 13) << "pile " << p;
    }
  }
  EXPECT_EQ(session.D2[3]->TopCard, Card(kSuitHearts, 13));
}

TEST_F(Bisley, HalvesOfASuitMeetAndTheGameIsWon) {
  DealShuffle(10, 5);
  session.board.SetGameStarted(1);
  EmptyTable();
  // Three suits are finished. Clubs has Ace to 6 on D3[1], King down to 8 on D2[1], and the 7
  // alone on pile 4.
  for (int suit = 2; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) Put(session.D3[suit], Card(suit, rank));
  for (int rank = 1; rank <= 6; ++rank) Put(session.D3[1], Card(kSuitClubs, rank));
  for (int rank = 13; rank >= 8; --rank) Put(session.D2[1], Card(kSuitClubs, rank));
  Put(session.D1[4], Card(kSuitClubs, 7));
  session.AutoPlay = 1;
  Tick();
  EXPECT_EQ(session.D2[1]->CardsCount(), 6) << "the 7 stays without autoplay: the halves are 6 and 8";
  // Autoplay is switched off for the second step; the win recorded for game 10 depends on this
  // order.
  session.AutoPlay = 0;
  Tick();
  EXPECT_EQ(records.wins, (std::vector<int32_t>{10})) << "the 7 went up and the King pile followed";
}

TEST_F(FlowerGarden, DealsBouquetThenBeds) {
  DealShuffle(14, 2718);
  SetRandSeed(2718);
  std::vector<int> pack = OrderedPack();
  // 16 single bouquet cards are drawn first, then 36 go round-robin to six beds, six each. All 52
  // are dealt, so the foundation stays empty.
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(Ids(session.D1[i]), (std::vector<int>{Draw(pack)})) << i;
  std::vector<std::vector<int>> beds(7);
  for (int k = 1; k <= 36; ++k) beds[static_cast<std::size_t>((k - 1) % 6 + 1)].push_back(Draw(pack));
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Ids(session.D2[i]), beds[static_cast<std::size_t>(i)]);
  EXPECT_TRUE(session.D3[1]->Empty());
  EXPECT_EQ(session.board.Score(), -52);
  EXPECT_EQ(session.D1[1]->DeckID(), 11);
}

TEST_F(FlowerGarden, BouquetCardPlaysAnywhereAndUndoRestoresTheFan) {
  DealShuffle(14, 1);
  EmptyTable();
  // Pile i gets suit 1+(i-1)/4 with ranks 2, 4, 6, 8 in turn, so pile 2 holds the 4 that is
  // dragged.
  for (int i = 1; i <= 16; ++i) Put(session.D1[i], Card(1 + (i - 1) / 4, 2 + (i - 1) % 4 * 2));
  Put(session.D2[1], Card(kSuitHearts, 5));
  TCard* four = Card(kSuitClubs, 4);  // bouquet pile 2, under pile 3's card
  TBoard& b = session.board;
  ASSERT_TRUE(b.DragCard(four, session.D2[1]));
  EXPECT_TRUE(session.D1[2]->Empty());
  // Undo must return the 4 to pile 2 and keep the tops' ZIndex rising from pile 1 to 16.
  session.NewUndo1Click();
  ASSERT_EQ(session.D1[2]->TopCard, four);
  for (int i = 1; i < 16; ++i)
    EXPECT_LT(session.D1[i]->TopCard->ZIndex(), session.D1[i + 1]->TopCard->ZIndex()) << "pile " << i;
  bool accept = true;
  TCard* card = session.D2[1]->TopCard;
  session.D1[2]->OnAddWithRule(session.D1[2], card, accept, false);
  EXPECT_FALSE(accept) << "nothing is put on the bouquet";
}

TEST_F(Carpet, DealAndGapsFilledOnlyFromTheWaste) {
  DealShuffle(17, 4);
  SetRandSeed(4);
  std::vector<int> pack = OrderedPack();
  // 20 single carpet cards, then the remaining 32 face down in the stock, 52 in all.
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
  session.D1[2]->OnAddWithRule(session.D1[2], card, accept, false);
  EXPECT_FALSE(accept) << "a carpet card never fills a gap";
  card = Card(kSuitClubs, 9);
  session.D1[2]->OnAddWithRule(session.D1[2], card, accept, false);
  EXPECT_TRUE(accept);
  // accept is not reset here; it is still true from the waste card, so the false below comes from
  // this call.
  session.D1[1]->OnAddWithRule(session.D1[1], card, accept, false);
  EXPECT_FALSE(accept) << "no building on the carpet";

  // The waste's double click: onto a foundation by rule, else into the first gap; Aces go up by timer.
  TDeck* waste = session.Deck1;
  Put(waste, Card(kSuitSpades, 1));
  // Pile 1 holds the Heart 9, so the first gap is pile 2. The Ace goes there, and the tick then
  // moves it up. The Spade 2 then meets a foundation and goes straight up.
  waste->OnDoubleSelect.Fire(waste);
  EXPECT_EQ(session.D1[2]->TopCard, Card(kSuitSpades, 1));
  session.AutoPlay = 1;
  Tick();
  EXPECT_EQ(session.D3[1]->TopCard, Card(kSuitSpades, 1));
  Put(waste, Card(kSuitSpades, 2));
  waste->OnDoubleSelect.Fire(waste);
  EXPECT_EQ(session.D3[1]->TopCard, Card(kSuitSpades, 2));
}

}  // namespace
}  // namespace quillon
