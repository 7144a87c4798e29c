/*
 * Checks the rule tables and drag handlers that game families share. RuleForCode and the code
 * predicates map numeric rule codes, with or without the stripped flag, to rule functions, and
 * SimilaroppositeRule maps a pile's rule to its reverse. A fixture builds FreeCell-like tables
 * from columns and one-card cells, so that SupermoveCapacity and the universal drag select and
 * drag rule handlers can be checked against that capacity. The Spider handlers are tested on
 * hand-built in-suit runs.
 */
#include "games/move_rules.h"

#include <gtest/gtest.h>

#include "engine/fixture.h"
#include "games/builders.h"

namespace quillon {
namespace {

using test::BoardFixture;

TEST(RuleForCode, MapsCodesToRules) {
  struct Case {
    int code;
    bool stripped;
    TRuleFunction rule;
  };
  const Case cases[] = {
      {0, false, RuleUpInSuit},           {128, false, RuleUpInSuit},        {0, true, RuleUpInSuitStripped},
      {34, false, RuleDownInAlt},         {35, true, RuleDownFreeStripped},  {66, false, RuleUpDownInAlt},
      {147, false, RuleAny},              {147, true, RuleAny},              {9, true, RuleAny},
      {144, false, RuleAnyInSuit},        {148, true, RuleAnyButSame},       {5, false, nullptr},
      {37, false, nullptr},               {-1, false, nullptr},
  };
  // Codes 5, 37 and -1 have no rule and give nullptr. Code 147 gives RuleAny with either flag, and
  // code 9 gives RuleAny when stripped.
  for (const Case& c : cases) EXPECT_EQ(RuleForCode(c.code, c.stripped), c.rule) << c.code << " " << c.stripped;
  EXPECT_TRUE(RuleCodeBothDirections(128));
  EXPECT_FALSE(RuleCodeBothDirections(0));
  EXPECT_TRUE(RuleCodeInSuit(128));
  EXPECT_FALSE(RuleCodeInSuit(34));
}

TEST(SimilaroppositeRule, PairsAndSelfOpposites) {
  BoardFixture f;
  TDeck* pile = f.NewPile();
  // A null pile and a pile with no rule both give nullptr.
  EXPECT_EQ(SimilaroppositeRule(nullptr), nullptr);
  EXPECT_EQ(SimilaroppositeRule(pile), nullptr);  // no rule
  const std::pair<TRuleFunction, TRuleFunction> cases[] = {
      {RuleUpInSuit, RuleDownInSuit}, {RuleDownInAlt, RuleUpInAlt}, {RuleUpByTwoFree, RuleDownByTwoFree},
      {RuleDownInSeq, RuleUpInSeq},   {RuleUpDownFree, RuleUpDownFree}, {RuleAny, RuleAny},
      {RuleSameRank, nullptr},        {RuleUpInSuitStripped, nullptr},
  };
  // Self-opposite rules map to themselves. RuleSameRank and the stripped rule have no opposite and
  // give nullptr.
  for (const auto& [rule, opposite] : cases) {
    pile->FRule = rule;
    EXPECT_EQ(SimilaroppositeRule(pile), opposite) << RuleName(rule);
  }
}

// A FreeCell-like table: free cells, empty columns, a source column holding a run.
class SupermoveTable : public ::testing::Test {
 protected:
  // A column accepts any card when empty, builds down in alternating colour and takes card groups.
  // isFreecell marks it as taking part in the supermove count.
  TDeck* Column() {
    TDeck* d = f.NewPile();
    d->SetVShift(20);
    d->isFreecell = true;
    d->FFillEmpty = kFillEmptyAnyCard;
    d->FRule = RuleDownInAlt;
    d->FCardVal = 1;
    d->FAcceptCardGroup = true;
    d->Tag = kTagTableau;
    return d;
  }
  // A cell holds at most one card and takes any card while empty.
  TDeck* Cell() {
    TDeck* d = f.NewPile();
    d->isFreecell = true;
    d->FMaxCardCount = 1;
    d->FFillEmpty = kFillEmptyAnyCard;
    return d;
  }
  // Puts a run K of spades, Q of hearts, J of clubs, ... of n cards on the pile; returns its bottom card.
  TCard* Run(TDeck* pile, int n) {
    TCard* bottom = nullptr;
    for (int i = 0; i < n; ++i) {
      const int rank = 13 - i;
      // Suits cycle spades, hearts, clubs, diamonds as i goes 0 to 3, and ranks fall from 13, so
      // colours alternate. With n = 7 the run is K to 7.
      const int suit = (i % 2 == 0) ? (i % 4 == 0 ? kSuitSpades : kSuitClubs) : (i % 4 == 1 ? kSuitHearts : kSuitDiamonds);
      TCard* c = f.Put(pile, suit, rank);
      if (!bottom) bottom = c;
    }
    return bottom;
  }
  BoardFixture f;
};

TEST_F(SupermoveTable, CapacityCountsCellsAndColumns) {
  TDeck* source = Column();
  Cell();
  Cell();
  TDeck* empty = Column();
  // Only the non-source empty column and the free cells count. Two cells and one empty column give
  // (2 + 1) * 2 - 1 = 5; with that column as the destination, (2 + 1) - 1 = 2; three cells give (3
  // + 1) * 2 - 1 = 7; two empty columns give (3 + 1) * 4 - 1 = 15.
  EXPECT_EQ(SupermoveCapacity(f.board, source), 5);         // (2 + 1) * 2 - 1
  EXPECT_EQ(SupermoveCapacity(f.board, source, empty), 2);  // the destination does not count
  Cell();
  EXPECT_EQ(SupermoveCapacity(f.board, source), 7);
  Column();
  EXPECT_EQ(SupermoveCapacity(f.board, source), 15);
}

TEST_F(SupermoveTable, PickUpAndDropFollowTheCapacity) {
  TDeck* source = Column();
  Cell();
  Cell();
  TDeck* empty = Column();
  // Both piles use the universal handlers, so lifting and dropping are judged by the supermove
  // capacity.
  for (TDeck* d : {source, empty}) {
    d->OnDragSelect = DragSelectHandler(Uni_DragSelectNew);
    d->OnDragRule = DragRuleHandler(Uni_DragRuleNew);
  }
  Run(source, 7);
  bool action = false;
  // A group one larger than the capacity is accepted: 6 cards with capacity 5 when lifting, and 3
  // cards with capacity 2 when the empty column is the destination. One card more is refused in
  // both cases.
  Uni_DragSelectNew(source->GetCardByNum(6), action);
  EXPECT_TRUE(action) << "a group of 6 may be lifted with capacity 5";
  Uni_DragSelectNew(source->GetCardByNum(7), action);
  EXPECT_FALSE(action);
  Uni_DragRuleNew(source->GetCardByNum(3), empty, action);
  EXPECT_TRUE(action) << "3 cards onto the empty column";
  Uni_DragRuleNew(source->GetCardByNum(4), empty, action);
  EXPECT_FALSE(action) << "the empty column cannot help move onto itself";
}

TEST_F(SupermoveTable, DropRefusals) {
  TDeck* source = Column();
  TDeck* dest = Column();
  f.Put(dest, kSuitHearts, 1);
  TCard* king = f.Put(source, kSuitSpades, 13);
  bool action = true;
  // The rule builds down, but a King is not accepted onto an Ace. action starts true, so the
  // refusal shows.
  Uni_DragRuleNew(king, dest, action);
  EXPECT_FALSE(action) << "a King on an Ace crosses the start seam";

  TCard* six = f.Put(source, kSuitClubs, 6);
  f.Put(dest, kSuitHearts, 7);
  Uni_DragRuleNew(six, dest, action);
  EXPECT_TRUE(action);
  // The destination disables the tag set the source column carries, so the same drop that just
  // passed is refused.
  dest->FDisabledTag = TagSetType{4};
  Uni_DragRuleNew(six, dest, action);
  EXPECT_FALSE(action) << "the source pile's tag is disabled";
}

TEST(SpiderRules, RunsInSuitAndCompleteGroups) {
  BoardFixture f;
  TDeck* t = f.NewPile();
  t->FCardVal = 1;
  // A face-down heart sits under a complete spade run, K down to A. Card 13 counted from the top
  // is the King, so the whole run is lifted.
  f.Put(t, kSuitHearts, 9, false);
  for (int r = 13; r >= 1; --r) f.Put(t, kSuitSpades, r);
  bool action = false;
  DownFreeGroupInSuit_DragSelect(t->GetCardByNum(13), action);
  EXPECT_TRUE(action);
  TDeck* fnd = f.NewPile();
  SpiderD3_DragRule(t->GetCardByNum(13), fnd, action);
  EXPECT_TRUE(action) << "King to Ace onto an empty foundation";
  // Card 12 starts a run of only Q to A, which an empty foundation refuses. A foundation that
  // already holds a card refuses even the full run.
  SpiderD3_DragRule(t->GetCardByNum(12), fnd, action);
  EXPECT_FALSE(action);
  f.Put(fnd, kSuitClubs, 5);
  SpiderD3_DragRule(t->GetCardByNum(13), fnd, action);
  EXPECT_FALSE(action);

  // A run broken by suit cannot be lifted; the Ace ends every run.
  TDeck* u = f.NewPile();
  u->FCardVal = 1;
  f.Put(u, kSuitDiamonds, 5);
  f.Put(u, kSuitClubs, 4);
  DownFreeGroupInSuit_DragSelect(u->GetCardByNum(2), action);
  EXPECT_FALSE(action);
  TDeck* w = f.NewPile();
  w->FCardVal = 1;
  f.Put(w, kSuitDiamonds, 1);
  f.Put(w, kSuitDiamonds, 13);
  // The Diamond King lies on the Diamond Ace, and that pair is not taken as a run.
  DownFreeGroupInSuit_DragSelect(w->GetCardByNum(2), action);
  EXPECT_FALSE(action);

  // Onto a tableau pile: any suit one rank lower, but nothing on an Ace.
  TDeck* p = f.NewPile();
  p->FCardVal = 1;
  f.Put(p, kSuitHearts, 8);
  // A card that lies in no pile is refused. The seven placed in pile q fits on the eight, but once
  // an Ace tops the pile, even a King is refused.
  DownFree_DragRule(f.Card(kSuitClubs, 7), p, action);
  EXPECT_FALSE(action) << "the seven lies in no pile of this test";
  TDeck* q = f.NewPile();
  TCard* seven = f.Put(q, kSuitClubs, 7);
  DownFree_DragRule(seven, p, action);
  EXPECT_TRUE(action);
  f.Put(p, kSuitHearts, 1);
  DownFree_DragRule(f.Put(q, kSuitClubs, 13), p, action);
  EXPECT_FALSE(action);
}

}  // namespace
}  // namespace quillon
