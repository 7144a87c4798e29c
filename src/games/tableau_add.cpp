#include "games/tableau_add.h"

#include <vector>

#include "games/builders.h"
#include "games/game_session.h"
#include "games/move_rules.h"
#include "games/supermove.h"

namespace quillon {

namespace {

bool Disabled(const TagSetType& set, const TDeck* from) { return from && set.Contains(from->Tag); }

// Whether the card below `card` continues the group of its pile: face up, the group rule holds and
// no start seam is crossed (unless the pile builds round the corner).
bool Linked(TCard* card, TRuleFunction group) {
  TCard* below = card->FNextCard;
  TDeck* S = card->HostDeck();
  return below && below->Face() && group(below, card) && (!CrossesStartSeam(below, card) || S->Consecutive());
}

// Walks down from the card while the group continues; stops early at a card that stop() accepts.
template <class Stop>
TCard* WalkGroup(TCard* card, TRuleFunction group, Stop stop) {
  while (!stop(card) && Linked(card, group)) card = card->FNextCard;
  return card;
}

int SupermoveRoom(const TBoard& board, const TDeck* S, const TDeck* P) { return SupermoveCapacity(board, S, P); }

TCard* SupermoveCarry(TBoard& board, TCard* lowest, TDeck* P) {
  Supermove(board, lowest, P);
  return nullptr;
}

int FreeSpaceCount(const TBoard& board, const TDeck* S, const TDeck* P) {
  const FreeSpaceCounts n = CountFreeSpaces(board, S, P);
  return n.cells + n.columns;
}

TCard* ParkAndMove(TBoard& board, TCard* lowest, TDeck* P) {
  TDeck* S = lowest->HostDeck();
  std::vector<TCard*> upper;
  for (TCard* c = S->TopCard; c && c != lowest; c = c->FNextCard) upper.push_back(c);
  // The free spaces in board order, cells and columns alike.
  std::vector<TDeck*> spaces;
  for (const auto& d : board.Decks())
    if (d.get() != S && d.get() != P && IsFreeSpace(d.get())) spaces.push_back(d.get());
  if (upper.size() > spaces.size()) return nullptr;
  for (std::size_t i = 0; i < upper.size(); ++i) spaces[i]->MoveCards(upper[i]);
  P->MoveCards(lowest);
  if (upper.empty()) return nullptr;
  for (std::size_t i = upper.size() - 1; i >= 1; --i) P->MoveCards(upper[i]);
  return upper.front();
}

// A free-cell tableau (no group rule): a group moves as far as the free spaces allow.
void FreeCellAdd(GameSession& s, const TableauGroupMove& groups, TDeck* S, TDeck* P, TCard*& card, bool& Action,
                 bool clicked) {
  TBoard& board = s.board;
  if (P->TopCard) {
    const int capacity = groups.Capacity(board, S, P);
    const bool direct = P->Rule() && P->Rule()(P->TopCard, card);
    if (capacity > 0 && !direct) {
      int steps = 0;
      TCard* c = GroupBaseForTarget(S, P, card, steps);
      if (P->MaxCardCount() > 0 && P->CardsCount() + GroupSize(c) > P->MaxCardCount()) return;
      if (steps > capacity || !FitsWithoutSeam(P, c)) return;
      Action = true;
      card = clicked ? groups.Carry(board, c, P) : c;
      return;
    }
    Action = FitsWithoutSeam(P, card);
    return;
  }
  const int f = P->FillEmpty();
  if (Disabled(P->FDisabledFETag, S) || f == kFillEmptyNone) return;
  if (f == kFillEmptyAnySingleCard || f > 0) {
    Action = f == kFillEmptyAnySingleCard || f == card->Rank();
    return;
  }
  // Any card: a click may carry the group above it too.
  Action = true;
  if (!clicked) return;
  const int capacity = groups.Capacity(board, S, P);
  TCard* below = card->FNextCard;
  if (card->HostDeck() == s.Deck1 || capacity < 1 || !S->Rule() || !below || !S->Rule()(below, card)) return;
  switch (s.prompts().MoveToEmptyColumn()) {
    case EmptyColumnAnswer::WholeGroup: {
      TCard* c = card;
      for (int n = 0; n < capacity && c->FNextCard && S->Rule()(c->FNextCard, c); ++n) c = c->FNextCard;
      card = groups.Carry(board, c, P);
      break;
    }
    case EmptyColumnAnswer::SingleCard: break;
    case EmptyColumnAnswer::Cancel: card = nullptr; break;
  }
}

// A tableau with a group rule: the group above the card moves with it, onto a card the pile's rule
// accepts or onto an empty pile that takes its lowest card.
void GroupAdd(GameSession& s, TDeck* S, TDeck* P, TCard*& card, bool& Action, bool clicked) {
  const TRuleFunction group = S->GroupRule();
  if (P->TopCard) {
    TCard* c = WalkGroup(card, group, [P](TCard* x) { return P->Rule() && P->Rule()(P->TopCard, x); });
    if (!FitsWithoutSeam(P, c)) return;
    card = c;
    Action = true;
    return;
  }
  const int f = P->FillEmpty();
  if (Disabled(P->FDisabledFETag, S) || f == kFillEmptyNone) return;
  if (f == kFillEmptyAnySingleCard || f == card->Rank()) {
    Action = true;
    return;
  }
  if (f == kFillEmptyAnyCard) {
    Action = true;
    if (!clicked || !Linked(card, group) || card->FNextCard->Rank() == S->CardVal()) return;
    switch (s.prompts().MoveToEmptyColumn()) {
      case EmptyColumnAnswer::WholeGroup: card = WalkGroup(card, group, [](TCard*) { return false; }); break;
      case EmptyColumnAnswer::SingleCard: break;
      case EmptyColumnAnswer::Cancel: card = nullptr; break;
    }
    return;
  }
  // Only a card of rank f fills the pile: the group moves from the card of that rank in it.
  if (!Linked(card, group)) return;
  TCard* c = WalkGroup(card, group, [f](TCard* x) { return x->Rank() == f; });
  if (c->Rank() != f) {
    card = nullptr;
    return;
  }
  card = c;
  Action = true;
}

}  // namespace

const TableauGroupMove kSupermoveGroups{SupermoveRoom, SupermoveCarry};
const TableauGroupMove kParkingGroups{FreeSpaceCount, ParkAndMove};

void TableauAdd(GameSession& s, const TableauGroupMove& groups, TDeck* P, TCard*& card, bool& Action, bool clicked) {
  Action = false;
  TDeck* S = card ? card->HostDeck() : nullptr;
  if (!S || S->Tag == kTagFixed || P->IsFull()) return;
  if (!P->CardValAccepted() && card->Rank() == P->CardVal()) return;
  if (P->AcceptCardGroup() && S->AcceptCardGroup() && !P->GroupRule() && P->isFreecell &&
      !Disabled(P->FDisabledTag, S)) {
    FreeCellAdd(s, groups, S, P, card, Action, clicked);
    return;
  }
  if (Disabled(P->FDisabledTag, S)) return;
  if (S->AcceptCardGroup() && P->AcceptCardGroup() && S->Rule() && S->GroupRule()) {
    GroupAdd(s, S, P, card, Action, clicked);
    return;
  }
  // A single card.
  if (!P->TopCard) {
    if (Disabled(P->FDisabledFETag, S)) return;
    const int f = P->FillEmpty();
    Action = f == kFillEmptyAnyCard || f == kFillEmptyAnySingleCard || f == card->Rank();
    return;
  }
  Action = FitsWithoutSeam(P, card);
}

}  // namespace quillon
