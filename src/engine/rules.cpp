/*
 * Defines the pile-building rules as predicates on a lower card l and the upper card u placed on
 * it, each requiring both cards to be present and face up. Most are built by the Rule template
 * from one suit test and one rank test. The rest test rank steps of two, a fixed suit cycle,
 * unlimited rank gaps, or the size or CardVal of the lower card's pile. Tables map each rule to
 * its identifier string and to a translatable description, and three sets sort the one-step rules
 * by direction for CrossesStartSeam.
 */
#include "engine/rules.h"

#include <cstring>
#include <utility>

#include "i18n/text.h"

namespace quillon {

namespace {

// Every rule checks this first, so a null or face-down card on either side rejects the move before
// any rank or suit is read.
bool BothUp(TCard* l, TCard* u) { return l && u && l->Face() && u->Face(); }
bool SameSuit(TCard* l, TCard* u) { return l->Suit() == u->Suit(); }
bool SameColor(TCard* l, TCard* u) { return l->IsBlack() == u->IsBlack(); }
bool AltColor(TCard* l, TCard* u) { return l->IsBlack() != u->IsBlack(); }
bool Any(TCard*, TCard*) { return true; }
bool ButSame(TCard* l, TCard* u) { return !SameSuit(l, u); }

// Ranks run 1 to 13 and wrap: Up(King, Ace) holds because 13 % 13 + 1 = 1. Down is the same
// relation with the cards swapped.
bool Up(TCard* l, TCard* u) { return u->Rank() == (l->Rank() % 13) + 1; }
bool Down(TCard* l, TCard* u) { return l->Rank() == (u->Rank() % 13) + 1; }
bool UpDown(TCard* l, TCard* u) { return Up(l, u) || Down(l, u); }
// The Ace-7 link of a stripped pack.
bool UpStripped(TCard* l, TCard* u) { return Up(l, u) || (l->Rank() == 1 && u->Rank() == 7); }
// The downward mirror: a 7 may take an Ace, and the Ace then takes a King through the ordinary
// wrap in Down.
bool DownStripped(TCard* l, TCard* u) { return Down(l, u) || (l->Rank() == 7 && u->Rank() == 1); }
bool UpDownStripped(TCard* l, TCard* u) { return UpStripped(l, u) || DownStripped(l, u); }

// The short-circuit after BothUp keeps the suit and rank tests, which dereference both pointers,
// from ever seeing null.
template <bool (*Suits)(TCard*, TCard*), bool (*Ranks)(TCard*, TCard*)>
bool Rule(TCard* l, TCard* u) {
  return BothUp(l, u) && Suits(l, u) && Ranks(l, u);
}

// A fixed cycle over suit values 4, 2, 1, 3 and back to 4. SuitAfterDown is its inverse, and any
// other suit value gives 0.
int SuitAfterUp(int suit) {
  switch (suit) {
    case 4: return 2;
    case 2: return 1;
    case 1: return 3;
    case 3: return 4;
  }
  return 0;
}

int SuitAfterDown(int suit) {
  switch (suit) {
    case 3: return 1;
    case 1: return 2;
    case 2: return 4;
    case 4: return 3;
  }
  return 0;
}

// Goes up while the lower card's pile holds fewer than turnAt cards and down from then on. With
// turnAt 8, a pile of 7 takes the next rank up and a pile of 8 the next rank down. A card with no
// pile never matches.
bool UpThenDownInSuit(TCard* l, TCard* u, int turnAt) {
  if (!BothUp(l, u) || !SameSuit(l, u) || !l->HostDeck()) return false;
  return l->HostDeck()->CardsCount() < turnAt ? Up(l, u) : Down(l, u);
}

}  // namespace

// Each public rule is one instantiation of Rule, with the suit test first and the rank test
// second.
bool RuleUpInSuit(TCard* l, TCard* u) { return Rule<SameSuit, Up>(l, u); }
bool RuleDownInSuit(TCard* l, TCard* u) { return Rule<SameSuit, Down>(l, u); }
bool RuleUpDownInSuit(TCard* l, TCard* u) { return Rule<SameSuit, UpDown>(l, u); }
bool RuleUpInColor(TCard* l, TCard* u) { return Rule<SameColor, Up>(l, u); }
bool RuleDownInColor(TCard* l, TCard* u) { return Rule<SameColor, Down>(l, u); }
bool RuleUpDownInColor(TCard* l, TCard* u) { return Rule<SameColor, UpDown>(l, u); }
bool RuleUpInAlt(TCard* l, TCard* u) { return Rule<AltColor, Up>(l, u); }
bool RuleDownInAlt(TCard* l, TCard* u) { return Rule<AltColor, Down>(l, u); }
bool RuleUpDownInAlt(TCard* l, TCard* u) { return Rule<AltColor, UpDown>(l, u); }
bool RuleUpFree(TCard* l, TCard* u) { return Rule<Any, Up>(l, u); }
bool RuleDownFree(TCard* l, TCard* u) { return Rule<Any, Down>(l, u); }
bool RuleUpDownFree(TCard* l, TCard* u) { return Rule<Any, UpDown>(l, u); }
bool RuleUpFreeButSame(TCard* l, TCard* u) { return Rule<ButSame, Up>(l, u); }
bool RuleDownFreeButSame(TCard* l, TCard* u) { return Rule<ButSame, Down>(l, u); }
bool RuleUpDownFreeButSame(TCard* l, TCard* u) { return Rule<ButSame, UpDown>(l, u); }

// The stripped variants differ only in the rank test, which adds the Ace-7 link in the named
// direction.
bool RuleUpInSuitStripped(TCard* l, TCard* u) { return Rule<SameSuit, UpStripped>(l, u); }
bool RuleDownInSuitStripped(TCard* l, TCard* u) { return Rule<SameSuit, DownStripped>(l, u); }
bool RuleUpDownInSuitStripped(TCard* l, TCard* u) { return Rule<SameSuit, UpDownStripped>(l, u); }
bool RuleUpInColorStripped(TCard* l, TCard* u) { return Rule<SameColor, UpStripped>(l, u); }
bool RuleDownInColorStripped(TCard* l, TCard* u) { return Rule<SameColor, DownStripped>(l, u); }
bool RuleUpDownInColorStripped(TCard* l, TCard* u) { return Rule<SameColor, UpDownStripped>(l, u); }
bool RuleUpInAltStripped(TCard* l, TCard* u) { return Rule<AltColor, UpStripped>(l, u); }
bool RuleDownInAltStripped(TCard* l, TCard* u) { return Rule<AltColor, DownStripped>(l, u); }
bool RuleUpDownInAltStripped(TCard* l, TCard* u) { return Rule<AltColor, UpDownStripped>(l, u); }
bool RuleUpFreeStripped(TCard* l, TCard* u) { return Rule<Any, UpStripped>(l, u); }
bool RuleDownFreeStripped(TCard* l, TCard* u) { return Rule<Any, DownStripped>(l, u); }
bool RuleUpDownFreeStripped(TCard* l, TCard* u) { return Rule<Any, UpDownStripped>(l, u); }
bool RuleUpFreeButSameStripped(TCard* l, TCard* u) { return Rule<ButSame, UpStripped>(l, u); }
bool RuleDownFreeButSameStripped(TCard* l, TCard* u) { return Rule<ButSame, DownStripped>(l, u); }
bool RuleUpDownFreeButSameStripped(TCard* l, TCard* u) { return Rule<ButSame, UpDownStripped>(l, u); }

// Mod 13 lets the step wrap: a Jack (11) takes a King because 13 % 13 = 0 = 13 % 13, a Queen takes
// an Ace, and a King takes a 2.
bool RuleUpByTwoInSuit(TCard* l, TCard* u) {
  return BothUp(l, u) && SameSuit(l, u) && (l->Rank() + 2) % 13 == u->Rank() % 13;
}
// The same relation reversed: a Jack may go on a King, and an Ace on a Queen.
bool RuleDownByTwoInSuit(TCard* l, TCard* u) {
  return BothUp(l, u) && SameSuit(l, u) && l->Rank() % 13 == (u->Rank() + 2) % 13;
}
bool RuleUpByTwoFree(TCard* l, TCard* u) { return BothUp(l, u) && (l->Rank() + 2) % 13 == u->Rank() % 13; }
bool RuleDownByTwoFree(TCard* l, TCard* u) { return BothUp(l, u) && l->Rank() % 13 == (u->Rank() + 2) % 13; }

// Needs a one-rank step up, and u's suit must come next after l's in the SuitAfterUp cycle, so the
// suit changes on every card.
bool RuleUpInSeq(TCard* l, TCard* u) { return BothUp(l, u) && Up(l, u) && SuitAfterUp(l->Suit()) == u->Suit(); }
bool RuleDownInSeq(TCard* l, TCard* u) {
  return BothUp(l, u) && Down(l, u) && SuitAfterDown(l->Suit()) == u->Suit();
}
// Any higher rank in the same suit, with no wrap, so nothing ever goes on a King here.
bool RuleUpInSuitNonConsec(TCard* l, TCard* u) { return BothUp(l, u) && SameSuit(l, u) && u->Rank() > l->Rank(); }
bool RuleDownInSuitNonConsec(TCard* l, TCard* u) {
  return BothUp(l, u) && SameSuit(l, u) && u->Rank() < l->Rank();
}
bool RuleUpThenDownInSuit8(TCard* l, TCard* u) { return UpThenDownInSuit(l, u, 8); }
bool RuleUpThenDownInSuit6(TCard* l, TCard* u) { return UpThenDownInSuit(l, u, 6); }
// Down in suit, except that the upper card may not have the rank given by CardVal of the lower
// card's pile. The pile is checked for null before CardVal is read.
bool RuleDownInSuitNoStart(TCard* l, TCard* u) {
  return BothUp(l, u) && l->HostDeck() && SameSuit(l, u) && Down(l, u) && u->Rank() != l->HostDeck()->CardVal();
}
bool RuleAnyInSuit(TCard* l, TCard* u) { return BothUp(l, u) && SameSuit(l, u); }
bool RuleAnyButSame(TCard* l, TCard* u) { return BothUp(l, u) && !SameSuit(l, u); }
bool RuleAnyInColor(TCard* l, TCard* u) { return BothUp(l, u) && SameColor(l, u); }
bool RuleAnyInAlt(TCard* l, TCard* u) { return BothUp(l, u) && AltColor(l, u); }
bool RuleAny(TCard* l, TCard* u) { return BothUp(l, u); }
bool RuleSameRank(TCard* l, TCard* u) { return BothUp(l, u) && l->Rank() == u->Rank(); }

namespace {

struct RuleEntry {
  TRuleFunction fn;
  const char* name;
};

// Built from the QUILLON_RULES list, pairing each rule function with its own identifier as a
// string, so the stored name is exactly the function's name.
constexpr RuleEntry kRules[] = {
#define QUILLON_RULE_ENTRY(name) {&name, #name},
    QUILLON_RULES(QUILLON_RULE_ENTRY)
#undef QUILLON_RULE_ENTRY
};

struct RuleTextEntry {
  TRuleFunction fn;
  const char* text;
};

// The stripped variants share their plain counterparts' texts. RuleSameRank, the up-then-down
// rules and RuleDownInSuitNoStart have no entry here.
constexpr RuleTextEntry kRuleTexts[] = {
    {RuleUpInSuit, QUILLON_TEXT("quillon::Rules", "up in suit")},
    {RuleDownInSuit, QUILLON_TEXT("quillon::Rules", "down in suit")},
    {RuleUpDownInSuit, QUILLON_TEXT("quillon::Rules", "up or down in suit")},
    {RuleUpInColor, QUILLON_TEXT("quillon::Rules", "up by the same color")},
    {RuleDownInColor, QUILLON_TEXT("quillon::Rules", "down by the same color")},
    {RuleUpDownInColor, QUILLON_TEXT("quillon::Rules", "up or down by the same color")},
    {RuleUpInAlt, QUILLON_TEXT("quillon::Rules", "up by alternate color")},
    {RuleDownInAlt, QUILLON_TEXT("quillon::Rules", "down by alternate color")},
    {RuleUpDownInAlt, QUILLON_TEXT("quillon::Rules", "up or down by alternate color")},
    {RuleUpFree, QUILLON_TEXT("quillon::Rules", "up regardless of suit")},
    {RuleDownFree, QUILLON_TEXT("quillon::Rules", "down regardless of suit")},
    {RuleUpDownFree, QUILLON_TEXT("quillon::Rules", "up or down regardless of suit")},
    {RuleUpFreeButSame, QUILLON_TEXT("quillon::Rules", "up by any suit but the same")},
    {RuleDownFreeButSame, QUILLON_TEXT("quillon::Rules", "down by any suit but the same")},
    {RuleUpDownFreeButSame, QUILLON_TEXT("quillon::Rules", "up or down by any suit but the same")},
    {RuleUpInSuitStripped, QUILLON_TEXT("quillon::Rules", "up in suit")},
    {RuleDownInSuitStripped, QUILLON_TEXT("quillon::Rules", "down in suit")},
    {RuleUpDownInSuitStripped, QUILLON_TEXT("quillon::Rules", "up or down in suit")},
    {RuleUpInColorStripped, QUILLON_TEXT("quillon::Rules", "up by the same color")},
    {RuleDownInColorStripped, QUILLON_TEXT("quillon::Rules", "down by the same color")},
    {RuleUpDownInColorStripped, QUILLON_TEXT("quillon::Rules", "up or down by the same color")},
    {RuleUpInAltStripped, QUILLON_TEXT("quillon::Rules", "up by alternate color")},
    {RuleDownInAltStripped, QUILLON_TEXT("quillon::Rules", "down by alternate color")},
    {RuleUpDownInAltStripped, QUILLON_TEXT("quillon::Rules", "up or down by alternate color")},
    {RuleUpFreeStripped, QUILLON_TEXT("quillon::Rules", "up regardless of suit")},
    {RuleDownFreeStripped, QUILLON_TEXT("quillon::Rules", "down regardless of suit")},
    {RuleUpDownFreeStripped, QUILLON_TEXT("quillon::Rules", "up or down regardless of suit")},
    {RuleUpFreeButSameStripped, QUILLON_TEXT("quillon::Rules", "up by any suit but the same")},
    {RuleDownFreeButSameStripped, QUILLON_TEXT("quillon::Rules", "down by any suit but the same")},
    {RuleUpDownFreeButSameStripped, QUILLON_TEXT("quillon::Rules", "up or down by any suit but the same")},
    {RuleUpByTwoInSuit, QUILLON_TEXT("quillon::Rules", "up by two in suit")},
    {RuleDownByTwoInSuit, QUILLON_TEXT("quillon::Rules", "down by two in suit")},
    {RuleUpByTwoFree, QUILLON_TEXT("quillon::Rules", "up by two regardless of suit")},
    {RuleDownByTwoFree, QUILLON_TEXT("quillon::Rules", "down by two regardless of suit")},
    {RuleUpInSeq,
     QUILLON_TEXT("quillon::Rules", "up in the following sequence of suits - Spades, Diamonds, Clubs, Hearts, etc.")},
    {RuleDownInSeq,
     QUILLON_TEXT("quillon::Rules", "down in the following sequence of suits - Hearts, Clubs, Diamonds, Spades, etc.")},
    {RuleUpInSuitNonConsec, QUILLON_TEXT("quillon::Rules", "upward in suit, not necessarily consecutively")},
    {RuleDownInSuitNonConsec, QUILLON_TEXT("quillon::Rules", "downward in suit, not necessarily consecutively")},
    {RuleAnyInSuit, QUILLON_TEXT("quillon::Rules", "in suit, regardless of rank")},
    {RuleAnyButSame, QUILLON_TEXT("quillon::Rules", "regardless of rank, by any suit but the same")},
    {RuleAnyInColor, QUILLON_TEXT("quillon::Rules", "by the same color, regadless of suit")},
    {RuleAnyInAlt, QUILLON_TEXT("quillon::Rules", "regardless of rank, by alternate color")},
    {RuleAny, QUILLON_TEXT("quillon::Rules", "regardless of rank and suit")},
};

// A null rule belongs to no set; otherwise this scans the set linearly, comparing function
// addresses.
template <std::size_t N>
bool InSet(TRuleFunction rule, const TRuleFunction (&set)[N]) {
  if (!rule) return false;
  for (TRuleFunction f : set)
    if (f == rule) return true;
  return false;
}

// Only the one-step suit, color, alternate and free rules and their stripped forms are sorted.
// ButSame, by-two, sequence and non-consecutive rules belong to no set, so CrossesStartSeam
// returns false for them.
constexpr TRuleFunction kUpward[] = {RuleUpInSuit,  RuleUpInSuitStripped, RuleUpInColor, RuleUpInColorStripped,
                                     RuleUpInAlt,   RuleUpInAltStripped,  RuleUpFree,    RuleUpFreeStripped};
constexpr TRuleFunction kDownward[] = {RuleDownInSuit,  RuleDownInSuitStripped, RuleDownInColor,
                                       RuleDownInColorStripped, RuleDownInAlt, RuleDownInAltStripped,
                                       RuleDownFree,    RuleDownFreeStripped};
constexpr TRuleFunction kTwoWay[] = {RuleUpDownInSuit,  RuleUpDownInSuitStripped, RuleUpDownInColor,
                                     RuleUpDownInColorStripped, RuleUpDownInAlt, RuleUpDownInAltStripped,
                                     RuleUpDownFree,    RuleUpDownFreeStripped};

}  // namespace

// Linear search; a null or unlisted rule gives the empty string.
const char* RuleName(TRuleFunction rule) {
  for (const auto& e : kRules)
    if (e.fn == rule) return e.name;
  return "";
}

// Exact, case-sensitive match on the identifier; an unknown name gives nullptr.
TRuleFunction RuleByName(const std::string& name) {
  for (const auto& e : kRules)
    if (name == e.name) return e.fn;
  return nullptr;
}

bool IsUpwardRule(TRuleFunction rule) { return InSet(rule, kUpward); }
bool IsDownwardRule(TRuleFunction rule) { return InSet(rule, kDownward); }
bool IsTwoWayRule(TRuleFunction rule) { return InSet(rule, kTwoWay); }

// These wrap King to Ace and Ace to King, matching the % 13 wrap of Up and Down.
int NextRank(int rank) { return rank == 13 ? 1 : rank + 1; }
int PrevRank(int rank) { return rank == 1 ? 13 : rank - 1; }

// Reads the rule and CardVal v from the lower card's pile only. With v = 5 and an upward rule, a 6
// on the 5 gives true. With v = 1 and a downward rule, the upper card must be a King, because
// PrevRank wraps.
bool CrossesStartSeam(TCard* Lower, TCard* Upper) {
  if (!Lower || !Upper || !Lower->HostDeck() || !Upper->HostDeck()) return false;
  const TDeck* pile = Lower->HostDeck();
  const TRuleFunction r = pile->Rule();
  if (!r) return false;
  const int v = pile->CardVal();
  const int lower = Lower->Rank();
  const int upper = Upper->Rank();
  // A one-direction rule needs the lower card at rank v. A two-way rule matches v and the rank
  // just below it in either order. Every other case falls through to false.
  if (lower == v && IsUpwardRule(r)) return upper == NextRank(v);
  if (lower == v && IsDownwardRule(r)) return upper == PrevRank(v);
  if (IsTwoWayRule(r)) return (upper == PrevRank(v) && lower == v) || (lower == PrevRank(v) && upper == v);
  return false;
}

// A null or unlisted rule gives an empty string. A found text is passed through Tr in the
// quillon::Rules context.
std::string RuleText(TRuleFunction rule) {
  if (!rule) return {};
  for (const auto& e : kRuleTexts)
    if (e.fn == rule) return Tr("quillon::Rules", e.text);
  return {};
}

std::string GroupRuleText(TRuleFunction rule) {
  // The two non-consecutive rules give no group text; every other rule falls through to RuleText.
  if (rule == RuleUpInSuitNonConsec || rule == RuleDownInSuitNonConsec) return {};
  return RuleText(rule);
}

}  // namespace quillon
