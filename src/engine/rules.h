#pragma once

#include <string>

#include "engine/deck.h"

namespace quillon {

// The rule library. Lower is the card lying in the pile, Upper the card placed on it; every rule
// answers False when either is missing and, unless its name says otherwise, when either is face down.
// Building wraps round (an Ace goes up on a King).
#define QUILLON_RULES(X)          \
  X(RuleUpInSuit)                 \
  X(RuleDownInSuit)               \
  X(RuleUpDownInSuit)             \
  X(RuleUpInColor)                \
  X(RuleDownInColor)              \
  X(RuleUpDownInColor)            \
  X(RuleUpInAlt)                  \
  X(RuleDownInAlt)                \
  X(RuleUpDownInAlt)              \
  X(RuleUpFree)                   \
  X(RuleDownFree)                 \
  X(RuleUpDownFree)               \
  X(RuleUpFreeButSame)            \
  X(RuleDownFreeButSame)          \
  X(RuleUpDownFreeButSame)        \
  X(RuleUpInSuitStripped)         \
  X(RuleDownInSuitStripped)       \
  X(RuleUpDownInSuitStripped)     \
  X(RuleUpInColorStripped)        \
  X(RuleDownInColorStripped)      \
  X(RuleUpDownInColorStripped)    \
  X(RuleUpInAltStripped)          \
  X(RuleDownInAltStripped)        \
  X(RuleUpDownInAltStripped)      \
  X(RuleUpFreeStripped)           \
  X(RuleDownFreeStripped)         \
  X(RuleUpDownFreeStripped)       \
  X(RuleUpFreeButSameStripped)    \
  X(RuleDownFreeButSameStripped)  \
  X(RuleUpDownFreeButSameStripped) \
  X(RuleUpByTwoInSuit)            \
  X(RuleDownByTwoInSuit)          \
  X(RuleUpByTwoFree)              \
  X(RuleDownByTwoFree)            \
  X(RuleUpInSeq)                  \
  X(RuleDownInSeq)                \
  X(RuleUpInSuitNonConsec)        \
  X(RuleDownInSuitNonConsec)      \
  X(RuleUpThenDownInSuit8)        \
  X(RuleUpThenDownInSuit6)        \
  X(RuleDownInSuitNoStart)        \
  X(RuleAnyInSuit)                \
  X(RuleAnyButSame)               \
  X(RuleAnyInColor)               \
  X(RuleAnyInAlt)                 \
  X(RuleAny)                      \
  X(RuleSameRank)

#define QUILLON_DECLARE_RULE(name) bool name(TCard* Lower, TCard* Upper);
QUILLON_RULES(QUILLON_DECLARE_RULE)
#undef QUILLON_DECLARE_RULE

// The function's name ("RuleUpInSuit"), or empty for a function outside the library.
const char* RuleName(TRuleFunction rule);
// The rule with that name, or nil.
TRuleFunction RuleByName(const std::string& name);

// The three families.
bool IsUpwardRule(TRuleFunction rule);
bool IsDownwardRule(TRuleFunction rule);
bool IsTwoWayRule(TRuleFunction rule);

int NextRank(int rank);
int PrevRank(int rank);

// Does placing Upper on Lower join the start rank of Lower's pile to its neighbour across the seam
// where the foundations' run ends?
bool CrossesStartSeam(TCard* Lower, TCard* Upper);

// The text describing a rule, as the pile tips show it; empty for rules without a text.
std::string RuleText(TRuleFunction rule);
std::string GroupRuleText(TRuleFunction rule);

}  // namespace quillon
