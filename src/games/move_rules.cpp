#include "games/move_rules.h"

#include <algorithm>
#include <utility>

namespace quillon {

// ---- Rule codes ------------------------------------------------------------------------------------

TRuleFunction RuleForCode(int code, bool stripped) {
  using namespace rule_code;
  auto pick = [stripped](TRuleFunction plain, TRuleFunction strippedRule) { return stripped ? strippedRule : plain; };
  switch (code) {
    // Foundations building both ways get the upward rule here; RuleCodeBothDirections tells the rest.
    case kUp + kInSuit:
    case kBothWays + kInSuit: return pick(RuleUpInSuit, RuleUpInSuitStripped);
    case kUp + kSameColour:
    case kBothWays + kSameColour: return pick(RuleUpInColor, RuleUpInColorStripped);
    case kUp + kAlternateColour:
    case kBothWays + kAlternateColour: return pick(RuleUpInAlt, RuleUpInAltStripped);
    case kUp + kRegardlessOfSuit:
    case kBothWays + kRegardlessOfSuit: return pick(RuleUpFree, RuleUpFreeStripped);
    case kUp + kAnySuitButSame:
    case kBothWays + kAnySuitButSame: return pick(RuleUpFreeButSame, RuleUpFreeButSameStripped);
    case kDown + kInSuit: return pick(RuleDownInSuit, RuleDownInSuitStripped);
    case kDown + kSameColour: return pick(RuleDownInColor, RuleDownInColorStripped);
    case kDown + kAlternateColour: return pick(RuleDownInAlt, RuleDownInAltStripped);
    case kDown + kRegardlessOfSuit: return pick(RuleDownFree, RuleDownFreeStripped);
    case kDown + kAnySuitButSame: return pick(RuleDownFreeButSame, RuleDownFreeButSameStripped);
    case kUpOrDown + kInSuit: return pick(RuleUpDownInSuit, RuleUpDownInSuitStripped);
    case kUpOrDown + kSameColour: return pick(RuleUpDownInColor, RuleUpDownInColorStripped);
    case kUpOrDown + kAlternateColour: return pick(RuleUpDownInAlt, RuleUpDownInAltStripped);
    case kUpOrDown + kRegardlessOfSuit: return pick(RuleUpDownFree, RuleUpDownFreeStripped);
    case kUpOrDown + kAnySuitButSame: return pick(RuleUpDownFreeButSame, RuleUpDownFreeButSameStripped);
    case kUp + kAnyCard:
    case kDown + kAnyCard:
    case kUpOrDown + kAnyCard:
    case kAnyRank + kRegardlessOfSuit:
    case kAnyRank + kAnyCard: return RuleAny;
    case kAnyRank + kInSuit: return RuleAnyInSuit;
    case kAnyRank + kSameColour: return RuleAnyInColor;
    case kAnyRank + kAlternateColour: return RuleAnyInAlt;
    case kAnyRank + kAnySuitButSame: return RuleAnyButSame;
    default: return nullptr;
  }
}

TRuleFunction SimilaroppositeRule(const TDeck* pile) {
  if (!pile || !pile->Rule()) return nullptr;
  static const std::pair<TRuleFunction, TRuleFunction> kOpposites[] = {
      {RuleUpInSuit, RuleDownInSuit},       {RuleUpFreeButSame, RuleDownFreeButSame},
      {RuleUpInAlt, RuleDownInAlt},         {RuleUpFree, RuleDownFree},
      {RuleUpInSeq, RuleDownInSeq},         {RuleUpByTwoFree, RuleDownByTwoFree},
      {RuleUpByTwoInSuit, RuleDownByTwoInSuit}, {RuleUpInColor, RuleDownInColor},
  };
  static const TRuleFunction kSelfOpposite[] = {RuleUpDownInSuit, RuleUpDownFreeButSame, RuleUpDownFree,
                                                RuleUpDownInAlt,  RuleUpDownInColor,     RuleAny};
  const TRuleFunction r = pile->Rule();
  for (const auto& [a, b] : kOpposites) {
    if (r == a) return b;
    if (r == b) return a;
  }
  for (TRuleFunction s : kSelfOpposite)
    if (r == s) return s;
  return nullptr;
}

// ---- Supermove capacity ----------------------------------------------------------------------------

bool IsFreeSpace(const TDeck* pile) { return pile && pile->isFreecell && pile->FillEmpty() == kFillEmptyAnyCard && pile->Empty(); }

namespace {

// Calls visit(pile, isCell) for the board's free spaces in board order but the two given piles.
template <class Visit>
void ForEachFreeSpace(const TBoard& board, const TDeck* except1, const TDeck* except2, Visit visit) {
  for (const auto& owned : board.Decks()) {
    TDeck* d = owned.get();
    if (d != except1 && d != except2 && IsFreeSpace(d)) visit(d, d->MaxCardCount() == 1);
  }
}

}  // namespace

FreeSpaces CollectFreeSpaces(const TBoard& board, const TDeck* except1, const TDeck* except2) {
  FreeSpaces spaces;
  ForEachFreeSpace(board, except1, except2,
                   [&](TDeck* d, bool cell) { (cell ? spaces.Cells : spaces.Columns).push_back(d); });
  return spaces;
}

FreeSpaceCounts CountFreeSpaces(const TBoard& board, const TDeck* except1, const TDeck* except2) {
  // Asked for every pile a drag passes over: counted without building the lists.
  FreeSpaceCounts n;
  ForEachFreeSpace(board, except1, except2, [&](TDeck*, bool cell) { ++(cell ? n.cells : n.columns); });
  return n;
}

int SupermoveCapacity(const TBoard& board, const TDeck* except1, const TDeck* except2) {
  const FreeSpaceCounts n = CountFreeSpaces(board, except1, except2);
  // Far more columns than a table holds cannot arise; the cap keeps the shift defined.
  const int columns = std::min(n.columns, 20);
  return (n.cells + 1) * (1 << columns) - 1;
}

int GroupSize(const TCard* card) {
  int n = 0;
  for (const TCard* c = card; c; c = c->FPrevCard) ++n;
  return n;
}

bool FillEmptyTakes(const TDeck* pile, const TCard* card) {
  if (!pile || !card) return false;
  const int f = pile->FillEmpty();
  if (f == kFillEmptyAnyCard) return true;
  if (f == kFillEmptyAnySingleCard) return card->HostDeck() && card == card->HostDeck()->TopCard;
  if (f >= 1 && f <= 13) return card->Rank() == f;
  return false;
}

bool FitsWithoutSeam(const TDeck* pile, TCard* card) {
  if (!pile->Rule() || !pile->Rule()(pile->TopCard, card)) return false;
  return !CrossesStartSeam(pile->TopCard, card) || pile->ShowEmpty() == kShowEmptyFoundation || pile->Consecutive();
}

TCard* GroupBaseForTarget(TDeck* S, TDeck* P, TCard* card, int& steps) {
  TCard* c = card;
  steps = 0;
  while (S->Rule()) {
    TCard* below = c->FNextCard;
    if (!below || !S->Rule()(below, c) || (P->Rule() && P->Rule()(P->TopCard, c))) break;
    if (CrossesStartSeam(below, c) && !S->Consecutive()) break;
    c = below;
    ++steps;
  }
  return c;
}

// ---- Pick-up handlers -------------------------------------------------------------------------------

namespace {

bool TagDisabled(const TagSetType& set, const TDeck* source) { return source && set.Contains(source->Tag); }

// The common walk of the universal pick-up handlers; examineGroup false leaves a group rule unexamined.
bool UniGroupCanBeLifted(TCard* Source, bool examineGroup) {
  TDeck* pile = Source ? Source->HostDeck() : nullptr;
  if (!pile) return false;
  if (Source == pile->TopCard) return true;
  TBoard* board = pile->Owner();
  const int capacity = board ? SupermoveCapacity(*board, pile) : 0;
  int size = 1;
  TCard* upper = pile->TopCard;
  while (upper && upper != Source) {
    TCard* lower = upper->FNextCard;
    if (!lower) return false;
    if (pile->CardVal() != -1 && CrossesStartSeam(lower, upper) && !pile->Consecutive() &&
        pile->GroupRule() != RuleAny)
      return false;
    if (!pile->GroupRule() && !pile->AcceptCardGroup()) return false;
    if (pile->GroupRule()) {
      if (examineGroup) {
        if (!pile->GroupRule()(lower, upper)) return false;
      } else if (pile->GroupRule() == RuleAny && !lower->Face() && lower != Source && lower->FNextCard) {
        // A face-down card inside a group of any cards is stepped over.
        lower = lower->FNextCard;
      }
    } else {
      if (pile->Rule() && !pile->Rule()(lower, upper)) return false;
      if (++size > capacity + 1) return false;
      upper = lower;
      continue;
    }
    ++size;
    upper = lower;
  }
  return upper == Source;
}

}  // namespace

void Uni_DragSelectNew(TCard* Source, bool& Action) { Action = UniGroupCanBeLifted(Source, true); }

void Dawson_DragSelect(TCard* Source, bool& Action) { Action = UniGroupCanBeLifted(Source, false); }

void DownFreeGroupInSuit_DragSelect(TCard* Source, bool& Action) {
  TDeck* pile = Source ? Source->HostDeck() : nullptr;
  Action = false;
  if (!pile) return;
  for (TCard* upper = pile->TopCard; upper != Source; upper = upper->FNextCard) {
    TCard* lower = upper ? upper->FNextCard : nullptr;
    if (!lower) return;
    if (pile->CardVal() != -1 && lower->Rank() == pile->CardVal()) return;
    if (!RuleDownInSuit(lower, upper)) return;
  }
  Action = true;
}

// ---- Drop handlers ------------------------------------------------------------------------------------

void Uni_DragRuleNew(TCard* Source, TDeck* Dest, bool& Action) {
  Action = false;
  TDeck* from = Source ? Source->HostDeck() : nullptr;
  if (!from || !Dest) return;
  if (!Dest->CardValAccepted() && from->TopCard && from->TopCard->Rank() == Dest->CardVal()) return;
  const int size = GroupSize(Source);
  if (!from->GroupRule() && from->isFreecell && Dest->Owner() &&
      size > SupermoveCapacity(*Dest->Owner(), from, Dest) + 1)
    return;
  if (TagDisabled(Dest->FDisabledTag, from)) return;
  const bool fills = Dest->Empty() && FillEmptyTakes(Dest, Source);
  if (!fills) {
    if (!Dest->Rule()) return;
    if (Dest->MaxCardCount() > 0 && size + Dest->CardsCount() > Dest->MaxCardCount()) return;
    if (!Dest->Rule()(Dest->TopCard, Source)) return;
    if (CrossesStartSeam(Dest->TopCard, Source) && Dest->ShowEmpty() != kShowEmptyFoundation &&
        !Dest->Consecutive())
      return;
  } else if (TagDisabled(Dest->FDisabledFETag, from)) {
    return;
  }
  Action = true;
}

void DownFree_DragRule(TCard* Source, TDeck* Dest, bool& Action) {
  Action = false;
  TDeck* from = Source ? Source->HostDeck() : nullptr;
  if (!from || !Dest) return;
  if (TagDisabled(Dest->FDisabledTag, from)) return;
  const bool fills = Dest->Empty() && FillEmptyTakes(Dest, Source);
  if (!fills) {
    if (Dest->MaxCardCount() > 0 && GroupSize(Source) + Dest->CardsCount() > Dest->MaxCardCount()) return;
    if (!RuleDownFree(Dest->TopCard, Source)) return;
    if (Dest->TopCard->Rank() == Dest->CardVal() && Dest->ShowEmpty() != kShowEmptyFoundation) return;
  }
  Action = true;
}

void SpiderD3_DragRule(TCard* Source, TDeck* Dest, bool& Action) {
  Action = false;
  TDeck* from = Source ? Source->HostDeck() : nullptr;
  if (!from || !Dest || !Dest->Empty() || Source->Rank() != kKing) return;
  TCard* c = from->TopCard;
  for (int n = 1; n <= 13; ++n, c = c->FNextCard) {
    if (!c || !c->Face()) return;
    if (n == 13) Action = (c == Source);
  }
}

TDragSelectEvent DragSelectHandler(void (*fn)(TCard*, bool&)) {
  return TDragSelectEvent(fn, reinterpret_cast<const void*>(fn));
}

TDragRuleEvent DragRuleHandler(void (*fn)(TCard*, TDeck*, bool&)) {
  return TDragRuleEvent(fn, reinterpret_cast<const void*>(fn));
}

}  // namespace quillon
