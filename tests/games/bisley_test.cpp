// Bisley: the deal, the Kings and the meeting of a suit's halves.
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

using Bisley = SessionFixture;

TEST_F(Bisley, DealPutsAcesOutAndDealtKingsOnTheirFoundations) {
  for (uint32_t shuffle : {1u, 99u, 123456u}) {
    DealShuffle(game_type::kBisley, shuffle);
    // Reseeding with the shuffle number lets Draw replay the deal's own sequence of picks from the
    // same pack.
    SetRandSeed(shuffle);
    std::vector<int> pack;
    // The pack skips ids 1, 14, 27 and 40, the Aces, since they start on the D3 piles; 48 cards
    // remain.
    for (int id = 1; id <= 52; ++id)
      if ((id - 1) % 13 != 0) pack.push_back(id);
    std::vector<std::vector<int>> t(13);
    // Cards go round the twelve piles in turn: k = 1 lands on pile 1, k = 12 on pile 12 and k = 13
    // on pile 1 again, so each pile gets four.
    for (int k = 1; k <= 48; ++k) t[static_cast<std::size_t>((k - 1) % 12 + 1)].push_back(Draw(pack));
    int kings = 0;
    for (int p = 1; p <= 12; ++p) {
      std::vector<int>& expected = t[static_cast<std::size_t>(p)];
      // Only a King dealt last onto a pile is checked here; it is expected on its suit's D2
      // foundation, so id 26 goes to D2[2].
      if ((expected.back() - 1) % 13 == 12) {
        const int king = expected.back();
        expected.pop_back();
        EXPECT_EQ(session.D2[(king - 1) / 13 + 1]->TopCard->CardID(), king);
        ++kings;
      }
      EXPECT_EQ(Ids(session.D1[p]), expected) << "pile " << p;
    }
    for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ(Ids(session.D3[suit]), (std::vector<int>{(suit - 1) * 13 + 1}));
    // Each King moved by the deal adds 5 to the score, so two Kings give -22.
    EXPECT_EQ(session.board.Score(), -32 + 5 * kings);
    EXPECT_EQ(session.D2[1]->Rule(), RuleDownInSuit);
    EXPECT_EQ(session.board.FindDeckByID(21), nullptr) << "the pack pile is freed";
  }
  // Kings uncovered by the deal's own King moves go up with the first timer step, autoplay or not.
  DealShuffle(game_type::kBisley, 1);  // pile 3 ends KH over KC
  session.AutoPlay = 1;
  Tick();
  // No pile may end on a King after the step, since any uncovered King has left for its
  // foundation.
  for (int p = 1; p <= 12; ++p) {
    if (session.D1[p]->TopCard) {
      EXPECT_NE(session.D1[p]->TopCard->Rank(), 13) << "pile " << p;
    }
  }
  EXPECT_EQ(session.D2[3]->TopCard, Card(kSuitHearts, 13));
}

TEST_F(Bisley, HalvesOfASuitMeetAndTheGameIsWon) {
  DealShuffle(game_type::kBisley, 5);
  session.board.SetGameStarted(1);
  EmptyTable();
  for (int suit = 2; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) Put(session.D3[suit], Card(suit, rank));
  for (int rank = 1; rank <= 6; ++rank) Put(session.D3[1], Card(kSuitClubs, rank));
  // Clubs are split: Ace to 6 on the D3 foundation and King down to 8 on the D2 one, leaving only
  // the 7 between them.
  for (int rank = 13; rank >= 8; --rank) Put(session.D2[1], Card(kSuitClubs, rank));
  Put(session.D1[4], Card(kSuitClubs, 7));
  session.AutoPlay = 1;
  Tick();
  EXPECT_EQ(session.D2[1]->CardsCount(), 6) << "the 7 stays without autoplay: the halves are 6 and 8";
  session.AutoPlay = 0;
  Tick();
  EXPECT_EQ(records.wins, (std::vector<int32_t>{10})) << "the 7 went up and the King pile followed";
}

}  // namespace
}  // namespace quillon
