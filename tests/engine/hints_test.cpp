#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/autoplay.h"
#include "engine/random.h"
#include "fixture.h"

namespace quillon {
namespace {

using test::BoardFixture;

constexpr int C = kSuitClubs, D = kSuitDiamonds, H = kSuitHearts, S = kSuitSpades;

class Hints : public ::testing::Test, public BoardFixture {
 protected:
  TDeck* Tableau(int vleft, TRuleFunction rule = &RuleDownInAlt) {
    TDeck* d = NewPile(vleft, 120);
    d->SetVShift(18);
    d->FRule = rule;
    d->FCardVal = 13;  // an empty pile takes a King
    PlainAdd(d);
    return d;
  }
  TDeck* Foundation(int vleft, int cardVal = 1, TRuleFunction rule = &RuleUpInSuit) {
    TDeck* d = NewPile(vleft, 0);
    d->SetShowEmpty(kShowEmptyFoundation);
    d->FCardVal = cardVal;
    d->FRule = rule;
    PlainAdd(d);
    return d;
  }
  TDeck* Cell(int vleft) {
    TDeck* d = NewPile(vleft, 0);
    d->FMaxCardCount = 1;
    PlainAdd(d);
    return d;
  }
  // Every candidate of the current list as (card, pile) -> weight.
  std::map<std::pair<TCard*, TDeck*>, int> Candidates() const {
    std::map<std::pair<TCard*, TDeck*>, int> m;
    for (int i = 1; i <= board.FoundMoves; ++i) m[{board.NextMoves[i].FromCard, board.NextMoves[i].ToDeck}] = board.NextMoves[i].Weight;
    return m;
  }
};

TEST_F(Hints, NoMoveLeavesTheVariablesAlone) {
  TDeck* t1 = Tableau(0);
  TDeck* t2 = Tableau(100);
  Put(t1, C, 5);
  Put(t2, S, 9);
  TCard* from = Card(H, 13);
  TDeck* to = t1;
  EXPECT_FALSE(board.FindNextMove(from, to, false));
  EXPECT_EQ(from, Card(H, 13));
  EXPECT_EQ(to, t1);
  EXPECT_EQ(board.FoundMoves, 0);
}

TEST_F(Hints, CandidatesAreWeighedByWhatTheMoveAchieves) {
  TDeck* f1 = Foundation(0);
  TDeck* f2 = Foundation(80);
  TDeck* cell = Cell(160);
  TDeck* t1 = Tableau(0);
  TDeck* t2 = Tableau(80);
  TDeck* t3 = Tableau(160, &RuleDownFree);
  t3->FTopRule = &RuleDownInSuit;
  TDeck* t4 = Tableau(240);
  TDeck* t5 = Tableau(320);
  TDeck* t6 = Tableau(400);
  TDeck* t7 = Tableau(480);
  Put(f1, H, 1);
  Put(t1, H, 2);               // to the foundation
  Put(t2, C, 9);               // onto TC by the top rule
  Put(t3, C, 10);
  Put(t4, S, 1);               // AS beneath 5D fits the empty foundation
  Put(t4, D, 5);
  Put(t5, C, 6);
  Put(t6, H, 8);               // 8H-7S moves as a group onto 9S
  Put(t6, S, 7);
  Put(t7, S, 9);
  (void)f2;

  TCard* from = nullptr;
  TDeck* to = nullptr;
  ASSERT_TRUE(board.FindNextMove(from, to, false));
  EXPECT_EQ(from, Card(H, 2));
  EXPECT_EQ(to, f1);

  auto all = Candidates();
  EXPECT_EQ((all[{Card(H, 2), f1}]), 10010);
  EXPECT_EQ((all[{Card(C, 9), t3}]), 8010);
  EXPECT_EQ((all[{Card(D, 5), t5}]), 7010);
  EXPECT_EQ((all[{Card(H, 8), t7}]), 6010);
  EXPECT_EQ((all[{Card(H, 8), t2}]), 6010);
  EXPECT_EQ((all[{Card(S, 9), t3}]), 5010);  // a plain move
  EXPECT_EQ((all[{Card(S, 7), cell}]), 10);  // into an empty cell
  EXPECT_EQ((all[{Card(C, 9), cell}]), 10);
  EXPECT_EQ((all[{Card(D, 5), cell}]), 7010);  // it uncovers the Ace too
  // Nothing else: the cell takes each of the eight top cards, plus the six moves above.
  EXPECT_EQ(board.FoundMoves, 8 + 6);
  for (int i = 1; i < board.FoundMoves; ++i) EXPECT_GE(board.NextMoves[i].Weight, board.NextMoves[i + 1].Weight);
}

TEST_F(Hints, RepeatedHintsCycleAndAnyMoveStartsAgain) {
  TDeck* t1 = Tableau(0);
  TDeck* t2 = Tableau(100);
  TDeck* t3 = Tableau(200);
  Put(t1, H, 8);
  Put(t2, S, 7);
  Put(t3, C, 9);
  // 7S onto 8H, 8H onto 9C: two candidates.
  TCard* from = nullptr;
  TDeck* to = nullptr;
  ASSERT_TRUE(board.FindNextMove(from, to, false));
  EXPECT_EQ(board.FoundMoves, 2);
  const auto first = std::make_pair(from, to);
  ASSERT_TRUE(board.FindNextMove(from, to, true));
  EXPECT_NE(std::make_pair(from, to), first);
  ASSERT_TRUE(board.FindNextMove(from, to, true));
  EXPECT_EQ(std::make_pair(from, to), first);  // wrapped
  // Asking again without MoveToNext keeps the offer.
  ASSERT_TRUE(board.FindNextMove(from, to, false));
  EXPECT_EQ(std::make_pair(from, to), first);

  // A move voids the list; the new search sees the new table.
  t1->MoveCards(Card(S, 7));
  EXPECT_EQ(board.FoundMoves, 0);
  from = nullptr;
  to = nullptr;
  ASSERT_TRUE(board.FindNextMove(from, to, false));
  EXPECT_EQ(board.FoundMoves, 1);
  EXPECT_EQ(from, Card(H, 8));  // with 7S on it, as a group
  EXPECT_EQ(to, t3);
}

TEST_F(Hints, RestrictionsToACardAndToAPile) {
  TDeck* t1 = Tableau(0);
  TDeck* t2 = Tableau(100);
  TDeck* t3 = Tableau(200);
  Put(t1, H, 8);
  Put(t2, S, 7);
  Put(t3, D, 8);
  TCard* from = Card(S, 7);
  TDeck* to = t3;
  ASSERT_TRUE(board.FindNextMove(from, to, false));
  EXPECT_EQ(board.FoundMoves, 1);
  EXPECT_EQ(to, t3);
  // Another card given: the old list is dropped.
  from = Card(H, 8);
  to = nullptr;
  EXPECT_FALSE(board.FindNextMove(from, to, false));
}

TEST_F(Hints, AStockThatActsOnAClickIsOneCandidate) {
  TDeck* stock = NewPile(0, 0);
  stock->OnSelect = [](TDeck*, TCard*&, bool& action, bool, bool& clickable, bool& onClick) {
    action = true;
    clickable = true;
    onClick = true;
  };
  TDeck* t1 = Tableau(100);
  Put(stock, S, 7);  // would fit 8H if it were offered as a move
  Put(t1, H, 8);
  TCard* from = nullptr;
  TDeck* to = nullptr;
  ASSERT_TRUE(board.FindNextMove(from, to, false));
  EXPECT_EQ(board.FoundMoves, 1);
  EXPECT_EQ(from, Card(S, 7));
  EXPECT_EQ(to, stock);
}

TEST_F(Hints, PilesThatRefuseSelectionOrAreHiddenOfferNothing) {
  TDeck* t1 = Tableau(0);
  TDeck* t2 = Tableau(100);
  TDeck* t3 = Tableau(200);
  Put(t1, H, 8);
  Put(t2, S, 7);
  Put(t3, C, 7);
  t2->OnSelect = TBoard::EmptySelectEvent();
  t3->SetVisible(false);
  TCard* from = nullptr;
  TDeck* to = nullptr;
  EXPECT_FALSE(board.FindNextMove(from, to, false));
}

TEST_F(Hints, DeeperCardsAreOfferedWhenBothGroupRulesAreAny) {
  TDeck* t1 = Tableau(0, &RuleAny);
  TDeck* t2 = Tableau(100, &RuleDownInAlt);
  Put(t1, C, 3, false);
  Put(t1, C, 4);
  Put(t1, S, 4);
  Put(t1, D, 9);
  Put(t2, H, 5);
  TCard* from = nullptr;
  TDeck* to = t2;
  ASSERT_TRUE(board.FindNextMove(from, to, false));
  EXPECT_EQ(Candidates().size(), 1u);  // the handler's choice, 4S with 9D
  EXPECT_EQ(from, Card(S, 4));

  t1->FGroupRule = &RuleAny;
  t2->FGroupRule = &RuleAny;
  board.FoundMoves = 0;
  from = nullptr;
  ASSERT_TRUE(board.FindNextMove(from, to, false));
  auto all = Candidates();
  EXPECT_EQ(all.size(), 2u);  // and 4C beneath it, not the face-down 3C
  EXPECT_EQ((all[{Card(S, 4), t2}]), 6010);
  EXPECT_EQ((all[{Card(C, 4), t2}]), 6010);
}

TEST_F(Hints, SpeedMovePrefersFoundationsAndSkipsLowPriorityTargets) {
  TDeck* f1 = Foundation(0);
  TDeck* t1 = Tableau(0);
  TDeck* t2 = Tableau(100);
  Put(f1, H, 1);
  Put(t1, H, 2);
  Put(t2, S, 3);
  TCard* from = Card(H, 2);
  TDeck* to = nullptr;
  ASSERT_TRUE(board.FindNextMoveSpeedMove(from, to, false));
  EXPECT_EQ(to, f1);

  TDeck* a = Tableau(200);
  TDeck* b = Tableau(300);
  TDeck* c = Tableau(400);
  Put(a, H, 8);
  Put(b, D, 8);
  Put(c, S, 7);
  a->FPriority = 20;
  a->LowPriority = true;
  from = Card(S, 7);
  to = nullptr;
  ASSERT_TRUE(board.FindNextMoveSpeedMove(from, to, false));
  EXPECT_EQ(to, b);
}

TEST_F(Hints, SpeedMovePrefersATargetWhoseTopRuleTakesTheCard) {
  for (uint32_t seed : {0u, 1u, 2u, 3u, 4u, 5u}) {
    board.FreeDecks();
    board.SetIDCounter(0);
    SetRandSeed(seed);
    TDeck* a = Tableau(0, &RuleDownFree);
    TDeck* b = Tableau(100, &RuleDownFree);
    TDeck* src = Tableau(200, &RuleDownFree);
    a->FTopRule = &RuleDownInSuit;
    b->FTopRule = &RuleDownInSuit;
    Put(a, H, 8);
    Put(b, S, 8);
    Put(src, S, 7);
    TCard* from = Card(S, 7);
    TDeck* to = nullptr;
    ASSERT_TRUE(board.FindNextMoveSpeedMove(from, to, false));
    EXPECT_EQ(to, b) << "seed " << seed;
  }
}

TEST_F(Hints, SeveralFoundationMoves) {
  TDeck* f1 = Foundation(0);
  TDeck* f2 = Foundation(80);
  TDeck* f3 = Foundation(160);
  TDeck* t1 = Tableau(0);
  TDeck* t2 = Tableau(80);
  TDeck* t3 = Tableau(160);
  board.fndIsInSuit = true;
  Put(f1, H, 1);
  Put(t1, H, 2);
  // One pack: never.
  EXPECT_FALSE(board.SeveralFoundationMovesArePossible(Card(H, 2), f1));

  board.DecksInGame = 2;
  TCard* ah2 = board.FindCardByID(MakeCardID(2, H, 1));
  TCard* twoH2 = board.FindCardByID(MakeCardID(2, H, 2));
  ah2->SetFace(true);
  f2->AddCard(ah2);
  twoH2->SetFace(true);
  t2->AddCard(twoH2);
  Put(f3, D, 1);
  Put(t3, D, 2);
  EXPECT_EQ(board.NumberOfMovesOnFoundations(nullptr, f1), 2);
  EXPECT_EQ(board.NumberOfMovesOnFoundations(Card(H, 2), nullptr), 2);
  EXPECT_EQ(board.NumberOfMovesOnFoundations(nullptr, nullptr), 5);
  // a = 2 onto f1, b = 2 from t1: equal, so the move is not held back...
  EXPECT_FALSE(board.SeveralFoundationMovesArePossible(Card(H, 2), f1));
  // ...but with foundations building both ways it is.
  board.fndBidirectional = true;
  EXPECT_TRUE(board.SeveralFoundationMovesArePossible(Card(H, 2), f1));
  board.fndBidirectional = false;
  // a = 2 onto f1, b = 1 from t3.
  EXPECT_TRUE(board.SeveralFoundationMovesArePossible(Card(D, 2), f1));
  board.settings.PauseAutoplay = false;
  EXPECT_FALSE(board.SeveralFoundationMovesArePossible(Card(D, 2), f1));
}

TEST_F(Hints, VisibleCardsByFace) {
  TDeck* stack = NewPile(0, 0);
  TDeck* fan = Tableau(100);
  TDeck* covered = Tableau(200);
  TDeck* cover = NewPile(200, 0);
  cover->SetDeckToAlign(covered);
  Put(stack, C, 1);
  Put(stack, C, 2);
  board.DecksInGame = 2;
  TCard* ac2 = board.FindCardByID(MakeCardID(2, C, 1));
  ac2->SetFace(true);
  fan->AddCard(ac2);
  ac2->SetVisible(true);
  Put(fan, H, 5);
  Put(covered, D, 1);
  Put(cover, D, 2);
  const int face = MakeCardFace(C, 1);
  EXPECT_EQ(board.FindVisibleCardsByCardFace(face), std::vector<TCard*>{ac2});
  EXPECT_TRUE(board.FindVisibleCardsByCardFace(MakeCardFace(D, 1)).empty());
  stack->RemoveCard(Card(C, 2));
  EXPECT_EQ(board.FindVisibleCardsByCardFace(face), (std::vector<TCard*>{Card(C, 1), ac2}));

  struct Recorder : Animator {
    TCard* watched = nullptr;
    int waited = 0;
    bool selectedWhileWaiting = false;
    void Wait(int ms) override {
      waited += ms;
      selectedWhileWaiting = watched->Selected();
    }
  } rec;
  rec.watched = ac2;
  board.animator = &rec;
  board.HighLightVisibleCardsByCardFace(face);
  EXPECT_EQ(rec.waited, 700);
  EXPECT_TRUE(rec.selectedWhileWaiting);
  EXPECT_FALSE(ac2->Selected());
  board.animator = &NullAnimator();
}

TEST_F(Hints, MoveInSavedPositionForeseesTheTable) {
  TDeck* t1 = Tableau(0);
  TDeck* t2 = Tableau(100);
  Put(t1, C, 13);
  Put(t1, H, 12);
  Put(t1, C, 11);
  Put(t2, D, 13);
  const CardPositionArray before = board.CurrentPosition;
  t2->MoveInSavedPosition(Card(H, 12));
  EXPECT_EQ(board.CurrentPosition, before);
  const CardPositionArray foreseen = board.NextPosition;
  t2->MoveCards(Card(H, 12));
  EXPECT_EQ(board.CurrentPosition, foreseen);
  EXPECT_EQ(Describe(t2), "KD QH JC");
}

// --- Autoplay.

class Autoplay : public Hints {
 protected:
  void SetUp() override {
    for (int i = 0; i < 4; ++i) fnd[i] = Foundation(80 * i);
    for (int i = 0; i < 3; ++i) src[i] = Tableau(80 * i);
  }
  // The first foundationCount foundations and sourceCount sources, and the clicked pile.
  AutoMovePiles Piles(int foundationCount, int sourceCount, TDeck* clicked = nullptr) {
    return {.foundations = fnd, .foundationCount = foundationCount, .sources = src, .sourceCount = sourceCount,
            .clicked = clicked};
  }
  TDeck* fnd[4]{};
  TDeck* src[3]{};
};

TEST_F(Autoplay, UpwardWaitsForTheLowestFoundation) {
  Put(fnd[0], C, 1);
  Put(fnd[1], D, 1);
  Put(fnd[1], D, 2);
  Put(fnd[1], D, 3);
  Put(fnd[2], S, 1);
  Put(fnd[2], S, 2);
  // fnd[3] empty: counts as holding its start card.
  Put(src[0], D, 4);
  Put(src[1], C, 2);
  EXPECT_TRUE(AutoMoveUp({.piles = Piles(4, 3), .wait = true, .base = 1, .rule = &RuleUpInSuit}));
  EXPECT_EQ(Describe(fnd[0]), "AC 2C");
  EXPECT_TRUE(board.Autoplayed());
  // The empty foundation still holds the 4 back.
  EXPECT_FALSE(AutoMoveUp({.piles = Piles(4, 3), .wait = true, .base = 1, .rule = &RuleUpInSuit}));
  EXPECT_EQ(Describe(src[0]), "4D");
  // Without Wait it goes.
  EXPECT_TRUE(AutoMoveUp({.piles = Piles(4, 3), .base = 1, .rule = &RuleUpInSuit}));
  EXPECT_EQ(Describe(fnd[1]), "AD 2D 3D 4D");
}

TEST_F(Autoplay, ClickedPileFirstOrLast) {
  Put(fnd[0], C, 1);
  Put(fnd[1], S, 1);
  Put(src[0], C, 2);
  Put(src[2], S, 2);
  EXPECT_TRUE(AutoMoveUp({.piles = Piles(2, 1, src[2]), .clickedFirst = true, .wait = true, .base = 1, .rule = &RuleUpInSuit}));
  EXPECT_EQ(Describe(fnd[1]), "AS 2S");
  EXPECT_EQ(Describe(src[0]), "2C");
  Put(src[2], S, 3);
  EXPECT_TRUE(AutoMoveUp({.piles = Piles(2, 1, src[2]), .base = 1, .rule = &RuleUpInSuit}));
  EXPECT_EQ(Describe(fnd[0]), "AC 2C");
}

TEST_F(Autoplay, SourcesThatRefuseSelectionKeepTheirCards) {
  Put(fnd[0], C, 1);
  Put(src[0], C, 2);
  src[0]->OnSelect = [](TDeck*, TCard*&, bool& action, bool, bool&, bool&) { action = false; };
  EXPECT_FALSE(AutoMoveUp({.piles = Piles(1, 1), .wait = true, .base = 1, .rule = &RuleUpInSuit}));
  InputSuspended = true;
  src[0]->OnSelect = nullptr;
  EXPECT_FALSE(AutoMoveUp({.piles = Piles(1, 1), .wait = true, .base = 1, .rule = &RuleUpInSuit}));
  InputSuspended = false;
  EXPECT_TRUE(AutoMoveUp({.piles = Piles(1, 1), .wait = true, .base = 1, .rule = &RuleUpInSuit}));
}

TEST_F(Autoplay, DownwardMirrorsAndTheRuleChoosesTheDirection) {
  for (TDeck* f : fnd) {
    f->FCardVal = 13;
    f->FRule = &RuleDownInSuit;
  }
  Put(fnd[0], C, 13);
  Put(fnd[1], D, 13);
  Put(fnd[1], D, 12);
  Put(src[0], D, 11);  // fits, but the clubs are behind
  Put(src[1], C, 12);
  EXPECT_FALSE(AutoMoveToFoundations({.piles = Piles(2, 2), .wait = true, .base = 13, .rule = &RuleAny}));
  EXPECT_TRUE(AutoMoveToFoundations({.piles = Piles(2, 2), .wait = true, .base = 13, .rule = &RuleDownInSuit}));
  EXPECT_EQ(Describe(fnd[0]), "KC QC");
  EXPECT_TRUE(AutoMoveToFoundations({.piles = Piles(2, 2), .wait = true, .base = 13, .rule = &RuleDownInSuit}));
  EXPECT_EQ(Describe(fnd[1]), "KD QD JD");
}

TEST_F(Autoplay, StartCardsOneFoundationPerSuit) {
  board.DecksInGame = 2;
  TCard* ac2 = board.FindCardByID(MakeCardID(2, C, 1));
  Put(src[0], C, 1);
  ac2->SetFace(true);
  src[1]->AddCard(ac2);
  Put(src[2], H, 1);
  EXPECT_TRUE(AutoMoveStartCards({.piles = Piles(4, 3), .rank = 1}));
  EXPECT_EQ(Describe(fnd[0]), "AC");
  EXPECT_EQ(Describe(fnd[1]), "AH");
  EXPECT_EQ(src[1]->TopCard, ac2);
  EXPECT_TRUE(AutoMoveStartCards({.piles = Piles(4, 3), .duplicateSuits = true, .rank = 1}));
  EXPECT_EQ(fnd[2]->TopCard, ac2);
}

TEST_F(Autoplay, StartCardsStopAtANilSource) {
  Put(src[1], C, 1);
  TDeck* withGap[] = {src[0], nullptr, src[1]};
  EXPECT_FALSE(AutoMoveStartCards({.piles = {.foundations = fnd, .foundationCount = 4, .sources = withGap, .sourceCount = 3}, .rank = 1}));
  EXPECT_EQ(Describe(src[1]), "AC");
  // The clicked pile is tried after the sources.
  EXPECT_TRUE(AutoMoveStartCards({.piles = Piles(4, 1, src[1]), .rank = 1}));
  EXPECT_EQ(Describe(fnd[0]), "AC");
}

TEST_F(Autoplay, RankStepsAndPositions) {
  EXPECT_EQ(RankAfter(3), 4);
  EXPECT_EQ(RankBefore(5), 4);
  board.StrippedDeck = true;
  EXPECT_EQ(RankAfter(1), 7);
  EXPECT_EQ(RankAfter(8), 9);
  EXPECT_EQ(RankBefore(7), 1);
  EXPECT_EQ(RankBefore(3), 1);
  EXPECT_EQ(RankBefore(9), 8);
  EXPECT_EQ(UpwardPosition(5, 5), 1);
  EXPECT_EQ(UpwardPosition(4, 5), 13);
  EXPECT_EQ(DownwardPosition(13, 13), 13);
  EXPECT_EQ(DownwardPosition(1, 13), 1);
  TDeck* piles[] = {fnd[0], fnd[1]};
  Put(fnd[1], H, 1);
  EXPECT_TRUE(SuitHasFoundation(piles, 2, Card(H, 9)));
  EXPECT_FALSE(SuitHasFoundation(piles, 2, Card(C, 1)));
}

}  // namespace
}  // namespace quillon
