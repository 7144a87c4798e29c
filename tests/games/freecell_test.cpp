// The FreeCell family: deals, cells, the double click, the supermove by dragging, and a
// solved FreeCell deal played to the end.
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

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

using FreeCell = SessionFixture;

TEST_F(FreeCell, DealsRoundTheColumnsFromTheOrderedPackWithCellsAfterTheTableau) {
  struct Case {
    int32_t type;
    int cells;
  };
  // Three seeds per variant, including 0 and the largest uint32_t; cells is each variant's
  // free-cell count.
  for (Case c : {Case{32, 4}, Case{459, 4}, Case{466, 3}, Case{467, 2}, Case{487, 4}}) {
    for (uint32_t shuffle : {0u, 77u, 4294967295u}) {
      DealShuffle(c.type, shuffle);
      SetRandSeed(shuffle);
      PackModel pack;
      std::vector<std::vector<int>> tableau(9);
      // 52 draws go round the eight columns, so columns 1 to 4 get 7 cards and the rest 6.
      for (int k = 1; k <= 52; ++k) tableau[static_cast<std::size_t>((k - 1) % 8 + 1)].push_back(pack.Draw());
      for (int p = 1; p <= 8; ++p) EXPECT_EQ(Ids(session.D1[p]), tableau[static_cast<std::size_t>(p)]) << c.type;

      // The pack piles 1 and 2 are gone; foundations 3..6, cells, then the tableau.
      EXPECT_EQ(session.Deck1, nullptr);
      EXPECT_EQ(session.board.FindDeckByID(1), nullptr);
      EXPECT_EQ(session.board.FindDeckByID(2), nullptr);
      EXPECT_EQ(session.D3[1]->DeckID(), 3);
      EXPECT_EQ(session.D2[1]->DeckID(), 7);
      EXPECT_EQ(session.D1[1]->DeckID(), 7 + c.cells);
      EXPECT_EQ(session.D1[8]->DeckID(), 14 + c.cells);
      // D1[9..12] alias the cells, up to the variant's count, and are null beyond it.
      for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(session.D1[8 + i], i <= c.cells ? session.D2[i] : nullptr) << c.type << " entry " << 8 + i;
      EXPECT_EQ(session.D1[1]->DeckTag(), 12);
      EXPECT_EQ(session.board.Score(), -52);
    }
  }
  DealShuffle(game_type::kHardCell, 9);
  // 4 × 3 + 4 × 2 face down plus 8 × 4 face up makes 52.
  EXPECT_EQ(DownCounts(session, 8), (std::vector<int>{3, 3, 3, 3, 2, 2, 2, 2}));
  for (int p = 1; p <= 8; ++p) EXPECT_EQ(session.D1[p]->FacedUpCount(), 4);
}

TEST_F(FreeCell, BraveFreecellStartsEachOfTheFirstPilesWithAnAceUnderATwo) {
  for (uint32_t shuffle : {3u, 2024u}) {
    DealShuffle(game_type::kBraveFreecell, shuffle);
    SetRandSeed(shuffle);
    PackModel pack;
    std::vector<std::vector<int>> t(9);
    // In the ordered 52-card pack, Take(52) is the bottom card, id 1, and the next takes give 14,
    // 27 and 40. With 48 left, Take(48) is id 2, and so on.
    for (int n : {52, 39, 26, 13}) t[5].push_back(pack.Take(static_cast<std::size_t>(n)));
    for (int n : {48, 36, 24, 12}) t[6].push_back(pack.Take(static_cast<std::size_t>(n)));
    EXPECT_EQ(t[5], (std::vector<int>{1, 14, 27, 40}));
    EXPECT_EQ(t[6], (std::vector<int>{2, 15, 28, 41}));
    // Draws as the Draw helper does, on the set-aside aces and twos.
    auto drawFrom = [](std::vector<int>& v) {
      const std::size_t n = Random(static_cast<uint32_t>(v.size()));
      const int id = v[v.size() - 1 - n];
      v.erase(v.end() - 1 - static_cast<std::ptrdiff_t>(n));
      return id;
    };
    std::vector<int> aces = t[5], twos = t[6];
    t[5].clear();
    t[6].clear();
    for (int p = 1; p <= 4; ++p) {
      t[static_cast<std::size_t>(p)].push_back(drawFrom(aces));
      t[static_cast<std::size_t>(p)].push_back(drawFrom(twos));
    }
    // The remaining 44 cards start at pile 5, giving 7 cards on piles 1 to 4 and 6 on piles 5 to
    // 8.
    for (int k = 5; k <= 48; ++k) t[static_cast<std::size_t>((k - 1) % 8 + 1)].push_back(pack.Draw());
    std::set<int> aceSuits, twoSuits;
    for (int p = 1; p <= 8; ++p) {
      EXPECT_EQ(Ids(session.D1[p]), t[static_cast<std::size_t>(p)]) << "pile " << p;
      EXPECT_EQ(session.D1[p]->CardsCount(), p <= 4 ? 7 : 6);
      if (p > 4) continue;
      EXPECT_EQ(session.D1[p]->BottomCard->Rank(), 1);
      EXPECT_EQ(session.D1[p]->BottomCard->FPrevCard->Rank(), 2);
      aceSuits.insert(session.D1[p]->BottomCard->Suit());
      twoSuits.insert(session.D1[p]->BottomCard->FPrevCard->Suit());
    }
    EXPECT_EQ(aceSuits.size(), 4u);
    EXPECT_EQ(twoSuits.size(), 4u);
  }
}

// Two free cells and two empty columns besides the target: (2 + 1) * 2^2 - 1 = 11, so a group of 12
// moves as a unit. (A group topped by an Ace never goes onto a tableau pile, so the target is empty.)
TEST_F(FreeCell, DragCarriesAsManyCardsAsTheFreeSpacesAllow) {
  DealShuffle(game_type::kFreeCell, 1);
  EmptyTable();
  TDeck* from = session.D1[1];
  TDeck* to = session.D1[2];
  for (int rank = 13; rank >= 2; --rank) Put(from, Card(rank % 2 ? kSuitHearts : kSuitSpades, rank));
  for (int p = 3; p <= 6; ++p) Put(session.D1[p], Card(kSuitClubs, p));
  Put(session.D2[1], Card(kSuitClubs, 12));
  Put(session.D2[2], Card(kSuitDiamonds, 12));
  TBoard& b = session.board;

  // One free space less: a third cell filled gives (1 + 1) * 4 - 1 = 7, a column filled (2 + 1) * 2 - 1 = 5.
  for (TDeck* filled : {session.D2[3], session.D1[7]}) {
    Put(filled, Card(kSuitDiamonds, 13));
    EXPECT_FALSE(b.DragCard(from->BottomCard, to));
    EXPECT_EQ(from->CardsCount(), 12);
    EmptyPile(filled);
  }

  ASSERT_TRUE(b.DragCard(from->BottomCard, to));
  EXPECT_EQ(to->CardsCount(), 12);
  EXPECT_TRUE(from->Empty());
  session.NewUndo1Click();
  EXPECT_EQ(from->CardsCount(), 12) << "the group moved as one step";
}

TEST_F(FreeCell, CellsTakeOneTopCardAndDoubleClickPrefersTheFoundations) {
  DealShuffle(game_type::kFreeCell, 1);
  EmptyTable();
  TDeck* t = session.D1[1];
  TDeck* cell = session.D2[1];
  Put(t, Card(kSuitHearts, 9));
  Put(t, Card(kSuitSpades, 8));
  bool accept = true;
  TCard* card = Card(kSuitHearts, 9);
  cell->OnAddWithRule(cell, card, accept, false);
  EXPECT_FALSE(accept) << "not the top card";
  card = Card(kSuitSpades, 8);
  cell->OnAddWithRule(cell, card, accept, false);
  EXPECT_TRUE(accept);
  Put(session.D3[1], Card(kSuitClubs, 1));
  card = session.D3[1]->TopCard;
  cell->OnAddWithRule(cell, card, accept, false);
  EXPECT_FALSE(accept) << "nothing comes back from the foundations";
  Put(cell, Card(kSuitDiamonds, 4));
  card = Card(kSuitSpades, 8);
  cell->OnAddWithRule(cell, card, accept, false);
  EXPECT_FALSE(accept) << "a cell holds one card";

  // Double click: 2C goes onto AC; an Ace finds no foundation by rule and goes to the first empty cell.
  session.board.StartPlay();
  session.board.WriteLog = true;
  Put(t, Card(kSuitClubs, 2));
  t->OnDoubleSelect.Fire(t);
  EXPECT_EQ(session.D3[1]->CardsCount(), 2);
  Put(t, Card(kSuitHearts, 1));
  t->OnDoubleSelect.Fire(t);
  // D2[1] already holds 4D, so the Ace goes to D2[2], the first empty cell.
  EXPECT_EQ(session.D2[2]->TopCard, Card(kSuitHearts, 1));
  EXPECT_TRUE(session.D3[2]->Empty());
  Tick();
  EXPECT_EQ(session.D3[2]->TopCard, Card(kSuitHearts, 1)) << "the game timer moves it up";
}

TEST_F(FreeCell, ThreeCellsAutoplayPlaysFromTheCells) {
  DealShuffle(game_type::kThreeCells, 8);
  // With three cells, D1[12] has no cell to alias.
  EXPECT_EQ(session.D1[12], nullptr);
  EmptyTable();
  Put(session.D2[3], Card(kSuitSpades, 1));
  Put(session.D1[4], Card(kSuitSpades, 2));
  Put(session.D1[5], Card(kSuitHearts, 9));
  Tick();
  // One tick plays AS from the cell and then 2S from the tableau.
  EXPECT_EQ(session.D3[1]->CardsCount(), 2);
  EXPECT_TRUE(session.D2[3]->Empty());
}

TEST_F(FreeCell, HardCellTurnsUpWhatIsUncovered) {
  DealShuffle(game_type::kHardCell, 4);
  TDeck* p = session.D1[5];
  TBoard& b = session.board;
  // Filling the four cells uncovers a card, which is turned face up; pile 5 goes from two
  // face-down cards to one.
  for (int i = 1; i <= 4; ++i) ASSERT_TRUE(b.DragCard(p->TopCard, session.D2[i])) << i;
  TCard* uncovered = p->TopCard;
  EXPECT_TRUE(uncovered->Face());
  EXPECT_EQ(p->FacedDownCount(), 1);
  session.NewUndo1Click();
  EXPECT_EQ(p->TopCard->FNextCard, uncovered);
  EXPECT_FALSE(uncovered->Face()) << "undo turns it down again";
}

TEST_F(FreeCell, SolvedDealPlaysToAWin) {
  DealShuffle(game_type::kFreeCell, 1);
  std::ifstream in(std::string(QUILLON_TEST_DATA_DIR) + "/games/freecell_32_1.moves");
  ASSERT_TRUE(in);
  TBoard& b = session.board;
  int lines = 0, groups = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream w(line);
    std::string cmd;
    int from = 0, n = 0, to = 0;
    // Blank lines and '#' lines are skipped, and "tick" runs the timer. Any other line gives a
    // source deck id, a card number counted by GetCardByNum and a target deck id.
    if (!(w >> cmd) || cmd[0] == '#') continue;
    if (cmd == "tick") {
      Tick();
      continue;
    }
    ASSERT_TRUE(w >> from >> n >> to) << line;
    TDeck* source = b.FindDeckByID(from);
    ASSERT_NE(source, nullptr) << line;
    ASSERT_TRUE(b.DragCard(source->GetCardByNum(n), b.FindDeckByID(to))) << line;
    ++lines;
    // A card number above 1 drags a group.
    if (n > 1) ++groups;
  }
  EXPECT_GT(groups, 0) << "the solution uses supermoves";
  EXPECT_EQ(records.wins, (std::vector<int32_t>{32}));
  EXPECT_EQ(lines, 122);
}

// The same solution through the command-line tool, as the moves file says it.
TEST(FreeCellCli, SolvedDealPlaysToAWin) {
  // The test is skipped when the tool path is empty.
  if (std::string(QUILLON_CLI_PATH).empty()) GTEST_SKIP() << "quillon-cli is not built";
  const std::string cmd = std::string(QUILLON_CLI_PATH) + " play 32 1 " + QUILLON_TEST_DATA_DIR +
                          "/games/freecell_32_1.moves 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  // Reads the whole output, with stderr merged by 2>&1, for the exit check and the final line.
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  EXPECT_EQ(pclose(p), 0) << out;
  // The tool must replay the same 122 moves and report a won game with score 208.
  EXPECT_NE(out.find("\nmoves 122 score 208 won\n"), std::string::npos) << out;
}

// ---- Russian ----------------------------------------------------------------------------------------

}  // namespace
}  // namespace quillon
