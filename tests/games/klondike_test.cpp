// Klondike: the deal, the stock and its redeal marks, the builders' handlers, the empty column
// question and the supermove.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "games/builders.h"
#include "games/session_fixture.h"

namespace quillon {
namespace {

using test::SessionFixture;

using Klondike = SessionFixture;

// The Klondike deal re-derived apart from KlondikeDeal: the ordered pack, 28 draws row by row onto piles
// r..7, then 24 draws onto the stock; a draw of n takes the (n + 1)-th card from the pack's top.
TEST_F(Klondike, DealDrawsRowByRowThenTheStock) {
  for (uint32_t shuffle : {0u, 1u, 123456789u, 4294967295u}) {
    DealShuffle(game_type::kKlondike, shuffle);
    std::vector<int> pack;  // CardIDs bottom to top
    for (int id = 1; id <= 52; ++id) pack.push_back(id);
    SetRandSeed(shuffle);
    auto draw = [&pack] {
      const int n = static_cast<int>(Random(static_cast<uint32_t>(pack.size())));
      const int id = pack[pack.size() - 1 - static_cast<std::size_t>(n)];
      pack.erase(pack.end() - 1 - n);
      return id;
    };
    std::vector<std::vector<int>> tableau(8);
    for (int row = 1; row <= 7; ++row)
      for (int p = row; p <= 7; ++p) tableau[p].push_back(draw());
    std::vector<int> stock;
    while (!pack.empty()) stock.push_back(draw());

    // Three-card mode: Deck1 1, Deck_A 2, Deck2 3, foundations 4..7, tableau 8..14.
    EXPECT_EQ(session.Deck1->DeckID(), 1);
    EXPECT_EQ(session.Deck_A->DeckID(), 2);
    EXPECT_EQ(session.Deck2->DeckID(), 3);
    EXPECT_EQ(session.D3[1]->DeckID(), 4);
    EXPECT_EQ(session.D1[1]->DeckID(), 8);
    EXPECT_EQ(session.D1[7]->DeckID(), 14);
    for (int p = 1; p <= 7; ++p) {
      std::vector<int> ids;
      for (TCard* c = session.D1[p]->BottomCard; c; c = c->FPrevCard) {
        ids.push_back(c->CardID());
        EXPECT_EQ(c->Face(), c == session.D1[p]->TopCard);
      }
      EXPECT_EQ(ids, tableau[p]) << "shuffle " << shuffle << " pile " << p;
    }
    std::vector<int> ids;
    for (TCard* c = session.Deck2->BottomCard; c; c = c->FPrevCard) ids.push_back(c->CardID());
    EXPECT_EQ(ids, stock);
    EXPECT_EQ(session.board.Score(), -52);
    EXPECT_EQ(session.D1[1]->FillEmpty(), 13) << "empty tableau piles take Kings";
  }
}

TEST_F(Klondike, ThreeCardStockAndRedealMarks) {
  DealShuffle(game_type::kKlondike, 42);
  TBoard& b = session.board;
  EXPECT_EQ(b.Rotation_Counter(), 1);
  EXPECT_EQ(b.Rotation_Number(), 3);
  TDeck* stock = session.Deck2;
  auto click = [&] {
    if (stock->TopCard) {
      bool action = false, clickable = false, onClick = false;
      TCard* top = stock->TopCard;
      stock->OnSelect(stock, top, action, true, clickable, onClick);
    } else {
      stock->OnEmptySelect.Fire(stock);
    }
  };
  // 24 cards: eight clicks of three; the last click of a pass with two left moves both.
  for (int i = 0; i < 7; ++i) click();
  EXPECT_EQ(stock->CardsCount(), 3);
  EXPECT_EQ(session.Deck_A->CardsCount(), 3);
  // Take one card off the fan so that the last pass leaves two.
  Put(session.D3[1], session.Deck_A->TopCard);
  click();  // three more
  EXPECT_TRUE(stock->Empty());
  click();  // redeal 1
  EXPECT_EQ(b.Rotation_Counter(), 2);
  EXPECT_EQ(stock->CardsCount(), 23);
  for (int i = 0; i < 7; ++i) click();
  ASSERT_EQ(stock->CardsCount(), 2);
  click();
  EXPECT_EQ(session.Deck_A->CardsCount(), 2) << "with two cards left both go to the fan";
  EXPECT_TRUE(stock->Empty());
  click();  // redeal 2
  EXPECT_EQ(b.Rotation_Counter(), 3);
  EXPECT_EQ(stock->ShowEmpty(), kShowEmptyRedeal);
  click();
  EXPECT_EQ(stock->ShowEmpty(), kShowEmptyNoRedeal) << "no redeal left after two";
  while (stock->TopCard) click();
  const int waste = session.Deck1->CardsCount() + session.Deck_A->CardsCount();
  click();
  EXPECT_TRUE(stock->Empty()) << "no third redeal";
  EXPECT_EQ(session.Deck1->CardsCount() + session.Deck_A->CardsCount(), waste);
}

TEST_F(Klondike, StockDealIsOneUndoStep) {
  DealShuffle(game_type::kKlondike, 7);
  const std::string dealt = Table();
  bool action = false, clickable = false, onClick = false;
  TCard* top = session.Deck2->TopCard;
  session.Deck2->OnSelect(session.Deck2, top, action, true, clickable, onClick);
  EXPECT_EQ(session.Deck_A->CardsCount(), 3);
  session.NewUndo1Click();
  EXPECT_EQ(Table(), dealt);
  session.NewRedo1Click();
  EXPECT_EQ(session.Deck_A->CardsCount(), 3);
}

TEST_F(Klondike, StuckCheckWaitsWhileRedealsRemain) {
  DealShuffle(game_type::kKlondike, 11);
  EmptyTable();
  // Nothing can move: a lone five on a tableau pile, the rest off the table.
  Put(session.D1[1], Card(kSuitHearts, 5));
  EXPECT_FALSE(session.IsStuck()) << "redeal counter 1 of 3";
  session.board.SetRotation_Counter(3);
  session.Deck2->SetShowEmpty(kShowEmptyNoRedeal);
  EXPECT_TRUE(session.IsStuck());
}

// The clock's tick offers Show Next Move only while some card can move.
TEST_F(Klondike, ShowNextMoveIsOfferedOnlyWhileAMoveExists) {
  DealShuffle(game_type::kKlondike, 11);
  session.board.SetGameStarted(1);
  EmptyTable();
  struct Case {
    const char* table;
    TDeck* pile;
    TCard* card;
    bool offered;
  };
  const Case cases[] = {
      {"a lone five of hearts", session.D1[1], Card(kSuitHearts, 5), false},
      {"a black six beside it", session.D1[2], Card(kSuitSpades, 6), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    Put(c.pile, c.card);
    session.board.FNMPositionChanged = true;
    session.TimeTimer.SetEnabled(true);
    session.TimeTimer.Fire();
    ASSERT_TRUE(window.commands.count(GameCommand::ShowNextMove));
    EXPECT_EQ(window.commands[GameCommand::ShowNextMove], c.offered);
  }
}

TEST_F(Klondike, AutoplayAndBaseAutoplay) {
  DealShuffle(game_type::kKlondike, 5);
  EmptyTable();
  Put(session.D1[1], Card(kSuitHearts, 1));
  Put(session.D1[2], Card(kSuitHearts, 2));
  session.AutoPlay = 1;  // automatic moves off, start cards still go up
  Tick();
  EXPECT_EQ(Cards(session.D3[1]), "AH");
  EXPECT_EQ(Cards(session.D1[2]), "2H");
  session.AutoPlay = 0;
  Tick();
  EXPECT_EQ(Cards(session.D3[1]), "AH 2H");
  EXPECT_EQ(session.board.Score(), -52 + 2 * 5);
}

TEST_F(Klondike, DoubleClickGoesToTheFirstFoundation) {
  DealShuffle(game_type::kKlondike, 5);
  EmptyTable();
  Put(session.Deck1, Card(kSuitClubs, 1));
  session.Deck1->OnDoubleSelect.Fire(session.Deck1);
  EXPECT_EQ(Cards(session.D3[1]), "AC");
}

TEST_F(Klondike, EmptyColumnQuestion) {
  DealShuffle(game_type::kKlondike, 5);
  EmptyTable();
  // A King-headed run with a 9 on top of another pile: a click on the empty pile.
  Put(session.D1[2], Card(kSuitHearts, 5), false);
  Put(session.D1[2], Card(kSuitSpades, 13));
  Put(session.D1[2], Card(kSuitHearts, 12));
  Put(session.D1[2], Card(kSuitClubs, 11));
  TCard* card = session.D1[2]->TopCard;
  bool action = false;
  session.D1[1]->OnAddWithRule(session.D1[1], card, action, false);
  EXPECT_TRUE(action);
  EXPECT_EQ(card, Card(kSuitSpades, 13)) << "an empty pile takes the group headed by the King";

  // Any card on an empty pile (a custom-style rule): the question decides.
  session.D1[1]->FFillEmpty = kFillEmptyAnyCard;
  prompts.PushColumn(EmptyColumnAnswer::SingleCard);
  card = session.D1[2]->TopCard;
  session.D1[1]->OnAddWithRule(session.D1[1], card, action, true);
  EXPECT_TRUE(action);
  EXPECT_EQ(card, Card(kSuitClubs, 11)) << "a single card only";
  prompts.PushColumn(EmptyColumnAnswer::WholeGroup);
  card = session.D1[2]->TopCard;
  session.D1[1]->OnAddWithRule(session.D1[1], card, action, true);
  EXPECT_EQ(card, Card(kSuitSpades, 13));
  prompts.PushColumn(EmptyColumnAnswer::Cancel);
  card = session.D1[2]->TopCard;
  session.D1[1]->OnAddWithRule(session.D1[1], card, action, true);
  EXPECT_EQ(card, nullptr);
  EXPECT_EQ(prompts.Unanswered, 0);
}

// A FreeCell-like table built by the universal builders (FreeCell's rule values), with cells.
TEST_F(Klondike, SupermoveOfEightIsOneUndoStep) {
  DealShuffle(game_type::kKlondike, 5);
  EmptyTable();
  session.GameType = game_type::kFreeCell;
  UniTableauOneRowNew(
      session, {.piles = session.D2, .count = 3, .at = {.left = 10, .top = 115, .spacing = 78}, .cardShiftDown = 20},
      session.D3, kAce);
  std::vector<TDeck*> cells;
  for (int i = 0; i < 3; ++i) {
    TDeck* c = session.NewPile("cell");
    c->FMaxCardCount = 1;
    c->isFreecell = true;
    cells.push_back(c);
  }
  TDeck* source = session.D2[1];
  TDeck* target = session.D2[2];
  ASSERT_TRUE(source->isFreecell);
  Put(target, Card(kSuitDiamonds, 13));
  const int suits[] = {kSuitSpades, kSuitHearts, kSuitClubs, kSuitDiamonds};
  for (int i = 0; i < 9; ++i) Put(source, Card(suits[i % 4], 12 - i));
  // Nine cards Q..4 would need capacity 8: refused with three cells and one empty column.
  TCard* card = source->TopCard;
  bool action = true;
  target->OnAddWithRule(target, card, action, false);
  EXPECT_FALSE(action);
  // Eight cards (J..4) onto a black Queen.
  Put(target, Card(kSuitClubs, 12));
  session.board.StartPlay();
  const std::string before = Table();
  const int moves = session.board.LogMoves;
  card = source->TopCard;
  target->OnAddWithRule(target, card, action, true);
  EXPECT_TRUE(action);
  EXPECT_EQ(card, nullptr) << "the handler moved the group itself";
  EXPECT_EQ(target->CardsCount(), 10);
  EXPECT_EQ(Cards(source), "QS");
  EXPECT_EQ(session.board.LogMoves, moves + 1);
  for (TDeck* c : cells) EXPECT_TRUE(c->Empty());
  EXPECT_TRUE(session.D2[3]->Empty());
  session.NewUndo1Click();
  EXPECT_EQ(Table(), before);
}

}  // namespace
}  // namespace quillon
