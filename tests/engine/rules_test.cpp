/*
 * Checks the card rules. It covers the named build rules looked up by RuleByName, refusals for
 * missing or face-down cards, pile-dependent rules such as turning at a pile size or refusing the
 * start rank, rule families and rank wrapping, the start-seam check and the rule texts. It also
 * checks how the board decides whether a drop target or a foundation takes a card. The fixture's
 * board owns the cards, and each check first turns the chosen cards face up or down.
 */
#include "engine/rules.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace quillon {
namespace {

using test::BoardFixture;

class Rules : public ::testing::Test, public BoardFixture {
 protected:
  // A face-up card of the given pack (so that two cards of one suit and rank can meet).
  TCard* Up(int suit, int rank, int pack = 1) {
    // The ID fixes pack, suit and rank, so the pack picks which copy is used and two equal cards
    // can meet.
    TCard* c = board.FindCardByID(MakeCardID(pack, suit, rank));
    board.WriteLog = false;
    c->SetFace(true);
    return c;
  }
  TCard* Down(int suit, int rank, int pack = 1) {
    // Down goes through Up first, so the card ends face down whatever its earlier state.
    TCard* c = Up(suit, rank, pack);
    c->SetFace(false);
    return c;
  }
};

// The lower card is the one already lying and the upper card is placed on it, as the failure
// message prints "lower <- upper".
struct RuleCase {
  const char* rule;
  int lowerSuit, lowerRank, upperSuit, upperRank;
  bool expected;
};

constexpr int C = kSuitClubs, D = kSuitDiamonds, H = kSuitHearts, S = kSuitSpades;

TEST_F(Rules, LibraryAnswers) {
  // Examples from the table: UpInSuit takes an ace on a king, UpByTwoFree takes a king on a jack
  // and an ace on a queen, and DownByTwoInSuit takes a queen on an ace. The FreeButSame rules
  // refuse two cards of one suit.
  const RuleCase cases[] = {
      {"RuleUpInSuit", H, 13, H, 1, true},  // building wraps
      {"RuleUpInSuit", H, 5, D, 6, false},
      {"RuleDownInSuit", S, 1, S, 13, true},
      {"RuleUpDownInSuit", C, 7, C, 6, true},
      {"RuleUpInColor", C, 4, S, 5, true},
      {"RuleUpInColor", C, 4, H, 5, false},
      {"RuleDownInColor", D, 9, H, 8, true},
      {"RuleUpDownInColor", D, 9, C, 8, false},
      {"RuleUpInAlt", C, 4, H, 5, true},
      {"RuleDownInAlt", H, 10, S, 9, true},
      {"RuleDownInAlt", H, 10, D, 9, false},
      {"RuleUpDownInAlt", S, 2, D, 1, true},
      {"RuleUpFree", S, 2, S, 3, true},
      {"RuleDownFree", S, 2, H, 3, false},
      {"RuleUpDownFree", S, 12, H, 11, true},
      {"RuleUpFreeButSame", S, 2, S, 3, false},
      {"RuleDownFreeButSame", S, 3, C, 2, true},
      {"RuleUpDownFreeButSame", S, 3, S, 2, false},
      {"RuleUpInSuitStripped", C, 1, C, 7, true},
      {"RuleUpInSuitStripped", C, 1, C, 2, true},
      {"RuleUpInSuit", C, 1, C, 7, false},
      {"RuleDownInSuitStripped", C, 7, C, 1, true},
      {"RuleDownInSuitStripped", C, 1, C, 7, false},
      {"RuleUpDownInAltStripped", C, 7, H, 1, true},
      {"RuleUpDownFreeButSameStripped", C, 7, C, 1, false},
      {"RuleUpByTwoFree", S, 11, H, 13, true},
      {"RuleUpByTwoFree", S, 12, H, 1, true},
      {"RuleDownByTwoInSuit", D, 1, D, 12, true},
      {"RuleDownByTwoInSuit", D, 1, H, 12, false},
      {"RuleUpByTwoInSuit", D, 13, D, 2, true},
      {"RuleDownByTwoFree", D, 5, C, 3, true},
      {"RuleUpInSeq", S, 5, D, 6, true},
      {"RuleUpInSeq", S, 5, H, 6, false},
      {"RuleUpInSeq", H, 5, S, 6, true},
      {"RuleDownInSeq", H, 6, C, 5, true},
      {"RuleDownInSeq", S, 6, H, 5, true},
      {"RuleDownInSeq", S, 6, C, 5, false},
      {"RuleUpInSuitNonConsec", C, 3, C, 9, true},
      {"RuleUpInSuitNonConsec", C, 13, C, 1, false},
      {"RuleDownInSuitNonConsec", C, 9, C, 3, true},
      {"RuleAnyInSuit", H, 2, H, 11, true},
      {"RuleAnyButSame", H, 2, H, 11, false},
      {"RuleAnyInColor", H, 2, D, 11, true},
      {"RuleAnyInAlt", H, 2, D, 11, false},
      {"RuleAny", H, 2, S, 11, true},
      {"RuleSameRank", H, 2, S, 2, true},
      {"RuleSameRank", H, 2, S, 3, false},
  };
  for (const auto& tc : cases) {
    TRuleFunction rule = RuleByName(tc.rule);
    // An unknown name yields nullptr, and the assertion ends the test before the call.
    ASSERT_NE(rule, nullptr) << tc.rule;
    // Pack 1 holds one card of each suit and rank, so an identical pair takes its upper card from
    // pack 2.
    const int upperPack = (tc.lowerSuit == tc.upperSuit && tc.lowerRank == tc.upperRank) ? 2 : 1;
    EXPECT_EQ(rule(Up(tc.lowerSuit, tc.lowerRank), Up(tc.upperSuit, tc.upperRank, upperPack)), tc.expected)
        << tc.rule << " " << tc.lowerRank << "/" << tc.lowerSuit << " <- " << tc.upperRank << "/" << tc.upperSuit;
  }
}

TEST_F(Rules, MissingOrFaceDownCardsAreRefused) {
  for (const char* name : {"RuleUpInSuit", "RuleAny", "RuleAnyInColor", "RuleSameRank", "RuleUpInSeq"}) {
    TRuleFunction rule = RuleByName(name);
    // Each of these five rules refuses a null card on either side.
    EXPECT_FALSE(rule(nullptr, Up(H, 1))) << name;
    EXPECT_FALSE(rule(Up(H, 1), nullptr)) << name;
  }
  // A face-down lower card is refused whether the colours match (heart with diamond) or not (heart
  // with club).
  EXPECT_FALSE(RuleAnyInColor(Down(H, 4), Up(D, 9)));
  EXPECT_FALSE(RuleAnyInColor(Down(H, 4), Up(C, 9)));
  // This is a face-down upper card: face up, a heart 5 on a heart 4 would build up in suit.
  EXPECT_FALSE(RuleUpInSuit(Up(H, 4), Down(H, 5)));
}

TEST_F(Rules, UpThenDownTurnsWithThePileSize) {
  TDeck* d = NewPile();
  for (int r = 1; r <= 7; ++r) Put(d, kSuitHearts, r);
  // The pile holds hearts ace to 7, so the rule still builds upward: the 8 fits, and a 6 from pack
  // 2 does not.
  EXPECT_TRUE(RuleUpThenDownInSuit8(d->TopCard, Up(H, 8)));
  EXPECT_FALSE(RuleUpThenDownInSuit8(d->TopCard, Up(H, 6, 2)));
  Put(d, kSuitHearts, 8);
  // With eight cards the rule turns, so a 7 fits downward on the 8 and the 9 no longer fits. Pack
  // 2 supplies the 7 because pack 1's 7 lies in the pile.
  EXPECT_TRUE(RuleUpThenDownInSuit8(d->TopCard, Up(H, 7, 2)));
  EXPECT_FALSE(RuleUpThenDownInSuit8(d->TopCard, Up(H, 9)));
  EXPECT_FALSE(RuleUpThenDownInSuit8(Up(S, 1), Up(S, 2)));  // Lower lies in no pile
  // The 6 variant has already turned at eight cards, so it also takes the 7.
  EXPECT_TRUE(RuleUpThenDownInSuit6(d->TopCard, Up(H, 7, 2)));
}

TEST_F(Rules, DownInSuitNoStartRefusesTheStartRank) {
  TDeck* d = NewPile();
  // FCardVal is the pile's start rank. With 5, a 5 on the 6 is refused, and with 1 the same move
  // is allowed.
  d->FCardVal = 5;
  Put(d, kSuitSpades, 6);
  EXPECT_FALSE(RuleDownInSuitNoStart(d->TopCard, Up(S, 5)));
  d->FCardVal = 1;
  EXPECT_TRUE(RuleDownInSuitNoStart(d->TopCard, Up(S, 5)));
}

TEST_F(Rules, Families) {
  // Stripped and colour variants belong to the up, down or two-way families, but the by-two and
  // FreeButSame rules do not.
  EXPECT_TRUE(IsUpwardRule(RuleUpInAltStripped));
  EXPECT_FALSE(IsUpwardRule(RuleUpByTwoFree));
  EXPECT_TRUE(IsDownwardRule(RuleDownFree));
  EXPECT_FALSE(IsDownwardRule(RuleDownFreeButSame));
  EXPECT_TRUE(IsTwoWayRule(RuleUpDownInColorStripped));
  EXPECT_FALSE(IsTwoWayRule(nullptr));
  // Ranks wrap between king 13 and ace 1.
  EXPECT_EQ(NextRank(13), 1);
  EXPECT_EQ(NextRank(4), 5);
  EXPECT_EQ(PrevRank(1), 13);
  EXPECT_EQ(PrevRank(4), 3);
}

TEST_F(Rules, CrossesStartSeam) {
  TDeck* d = NewPile();
  TDeck* src = NewPile();
  d->FCardVal = 5;
  d->FRule = RuleDownInAlt;
  TCard* five = Put(d, kSuitSpades, 5);
  TCard* four = Put(src, kSuitHearts, 4);
  // Under a down rule with start 5, a 4 on the start-rank 5 crosses the seam. A 5 on a 6 does not.
  EXPECT_TRUE(CrossesStartSeam(five, four));
  d->RemoveCard(five);
  TCard* six = Put(d, kSuitSpades, 6);
  TCard* redFive = Put(src, kSuitHearts, 5);
  EXPECT_FALSE(CrossesStartSeam(six, redFive));

  d->FRule = RuleUpInSuit;
  d->FCardVal = 6;
  // Under an up rule with start 6, a 7 on the start-rank 6 crosses as well.
  EXPECT_TRUE(CrossesStartSeam(six, Put(src, kSuitSpades, 7)));

  d->FRule = RuleUpDownInSuit;
  EXPECT_TRUE(CrossesStartSeam(six, Put(src, kSuitSpades, 5)));  // start rank, then the one below it
  // A two-way rule crosses in both directions: 6 to 5 with start 6, and 6 to 7 with start 7.
  d->FCardVal = 7;
  EXPECT_TRUE(CrossesStartSeam(six, Put(src, kSuitSpades, 7, true)));  // below the start, then the start

  // With no rule, or with no lower card, the answer is false.
  d->FRule = nullptr;
  EXPECT_FALSE(CrossesStartSeam(six, four));
  EXPECT_FALSE(CrossesStartSeam(nullptr, four));
}

TEST_F(Rules, RuleTexts) {
  TDeck* d = NewPile();
  d->FRule = RuleDownInAlt;
  d->FGroupRule = RuleUpInSuitNonConsec;
  EXPECT_EQ(d->RuleToString(), "down by alternate color");
  // RuleUpInSuitNonConsec has a text as a pile rule but none as a group rule, and RuleSameRank has
  // none at all.
  EXPECT_EQ(d->GroupRuleToString(), "");
  d->FRule = RuleUpInSuitNonConsec;
  EXPECT_EQ(d->RuleToString(), "upward in suit, not necessarily consecutively");
  d->FRule = RuleSameRank;
  EXPECT_EQ(d->RuleToString(), "");
  d->FGroupRule = RuleDownFreeStripped;
  // The group text does not depend on FRule, which here is RuleSameRank and has no text.
  EXPECT_EQ(d->GroupRuleToString(), "down regardless of suit");
  d->FRule = nullptr;
  EXPECT_EQ(d->RuleToString(), "");
}

class Acceptance : public Rules {
 protected:
  void SetUp() override {
    src = NewPile(0, 0);
    src->SetVShift(18);
    dst = NewPile(100, 0);
    // src holds the spade 9 under the heart 8, so TopCard is the 8 and BottomCard lifts both cards
    // as a group.
    Put(src, kSuitSpades, 9);
    Put(src, kSuitHearts, 8);
    // dst's add handler counts its calls, records whether the move was a click and accepts only
    // rank 8.
    dst->OnAddWithRule = [this](TDeck*, TCard*& card, bool& action, bool clicked) {
      ++addAsked;
      lastClicked = clicked;
      action = card->Rank() == 8;
    };
  }
  TDeck* src = nullptr;
  TDeck* dst = nullptr;
  int addAsked = 0;
  bool lastClicked = true;
};

TEST_F(Acceptance, CheckTargetOnRule) {
  bool accept = false;
  // The 8 dragged onto dst passes through the add handler, which sees a drag, not a click.
  board.CheckTargetOnRule(dst, src->TopCard, dst, accept);
  EXPECT_TRUE(accept);
  EXPECT_FALSE(lastClicked);

  accept = true;  // a drop back onto the own pile
  // The target is the card's own pile, so the drop is refused.
  board.CheckTargetOnRule(src->TopCard, src->TopCard, src, accept);
  EXPECT_FALSE(accept);

  accept = true;
  // A maximum of 0 makes dst full. −1 lifts the limit again, as the foundation test also relies
  // on.
  dst->FMaxCardCount = 0;  // full
  board.CheckTargetOnRule(dst, src->TopCard, dst, accept);
  EXPECT_FALSE(accept);
  dst->FMaxCardCount = -1;

  accept = false;
  // With no target pile, the drop is refused even though dst's handler would take the 8.
  board.CheckTargetOnRule(dst, src->TopCard, nullptr, accept);
  EXPECT_FALSE(accept);

  // A group may be dropped only where groups are accepted.
  dst->FAcceptCardGroup = false;
  accept = true;
  // BottomCard, the 9, carries the 8 with it, so this drop is a group.
  board.CheckTargetOnRule(dst, src->BottomCard, dst, accept);
  EXPECT_FALSE(accept);
  dst->FAcceptCardGroup = true;

  // OnDragRule, when assigned, answers alone.
  int dragAsked = 0;
  dst->OnDragRule = [&](TCard*, TDeck*, bool& action) {
    ++dragAsked;
    action = true;
  };
  addAsked = 0;
  accept = false;
  // The 9-and-8 group is taken even though OnAddWithRule would refuse a 9, and that handler is
  // never called.
  board.CheckTargetOnRule(dst, src->BottomCard, dst, accept);
  EXPECT_TRUE(accept);
  EXPECT_EQ(dragAsked, 1);
  EXPECT_EQ(addAsked, 0);

  // Without any rule event the answer stays no.
  dst->OnDragRule = nullptr;
  dst->OnAddWithRule = nullptr;
  accept = false;
  board.CheckTargetOnRule(dst, src->TopCard, dst, accept);
  EXPECT_FALSE(accept);
}

TEST_F(Acceptance, CardFitOnFoundation) {
  // found is an empty foundation with start rank 1 whose handler refuses every card.
  TDeck* found = NewPile(200, 0);
  found->SetShowEmpty(kShowEmptyFoundation);
  found->FCardVal = 1;
  found->OnAddWithRule = [](TDeck*, TCard*&, bool& action, bool) { action = false; };
  TDeck* t = NewPile(300, 0);
  TCard* ace = Put(t, kSuitDiamonds, 1);
  // The empty foundation takes its start rank even when its handler says no.
  EXPECT_TRUE(board.CardFitOnFoundation(ace));
  // The heart 8 is not the start rank, and the handler refuses it.
  EXPECT_FALSE(board.CardFitOnFoundation(src->TopCard));

  found->SetVisible(false);
  // An invisible foundation does not count.
  EXPECT_FALSE(board.CardFitOnFoundation(ace));
  found->SetVisible(true);

  // The source pile's select event also counts: the empty event, or one that marks the card as not
  // clickable, blocks the move.
  t->OnSelect = TBoard::EmptySelectEvent();
  EXPECT_FALSE(board.CardFitOnFoundation(ace));
  t->OnSelect = [](TDeck*, TCard*&, bool& action, bool, bool& clickable, bool&) {
    action = true;
    clickable = false;
  };
  EXPECT_FALSE(board.CardFitOnFoundation(ace));
  t->OnSelect = nullptr;

  found->OnAddWithRule = [](TDeck*, TCard*&, bool& action, bool) { action = true; };
  // With a club ace already on it and an accepting handler, a maximum of one card makes the
  // foundation full, and −1 lifts the limit.
  Put(found, kSuitClubs, 1);
  found->FMaxCardCount = 1;
  EXPECT_FALSE(board.CardFitOnFoundation(src->TopCard));
  found->FMaxCardCount = -1;
  EXPECT_TRUE(board.CardFitOnFoundation(src->TopCard));
  // A null card, or a card lying in no pile, never fits.
  EXPECT_FALSE(board.CardFitOnFoundation(nullptr));
  EXPECT_FALSE(board.CardFitOnFoundation(Card(kSuitClubs, 13)));  // in no pile
}

}  // namespace
}  // namespace quillon
