#include "engine/autoplay.h"

#include <algorithm>

#include "engine/board.h"
#include "engine/rules.h"

namespace quillon {

namespace {

bool StrippedPack() {
  const TBoard* b = TBoard::Instance();
  return b && b->StrippedDeck;
}

// A pile the player clicked is represented by the pile aligned on it while that one shows a face-up card.
TDeck* ClickedPile(TDeck* clicked) {
  if (clicked && clicked->AlignedDeck && clicked->AlignedDeck->TopCard && clicked->AlignedDeck->TopCard->Face())
    return clicked->AlignedDeck;
  return clicked;
}

// The source's OnSelect, when it has a real one, must let its top card go.
bool SourceLetsGo(TDeck* S) {
  if (!S->OnSelect || S->OnSelect.Is(TBoard::EmptySelectEventId)) return true;
  bool action = false, clickable = false, actionOnClick = false;
  TCard* top = S->TopCard;
  S->OnSelect(S, top, action, false, clickable, actionOnClick);
  return action;
}

bool FoundationCanTake(TDeck* F, TCard* card, TRuleFunction Rule) {
  if (!F || !card || F == card->HostDeck() || !Rule) return false;
  if (F->CardsCount() == 13 && F->MaxCardCount() <= 13) return false;
  if (F->IsFull() || !Rule(F->TopCard, card)) return false;
  TBoard* b = F->Owner();
  return !(b && b->SeveralFoundationMovesArePossible(card, F));
}

bool MoveOnto(TDeck* F, TCard* card) {
  TBoard* b = F->Owner();
  if (!b) return false;
  b->SetAutoplayed(true);
  F->MoveCards(card);
  if (F->TopCard && !F->TopCard->Face()) F->TopCard->SetFace(true);
  return card->HostDeck() == F;
}

// Sends the card to the first foundation that can take it.
bool ToFirstFoundation(TDeck* const* Fnd, int FndCount, TCard* card, TRuleFunction Rule) {
  for (int i = 0; i < FndCount; ++i)
    if (FoundationCanTake(Fnd[i], card, Rule)) return MoveOnto(Fnd[i], card);
  return false;
}

template <class Position, class ClickedOk, class SourceOk>
bool AutoMove(const FoundationAutoMove& m, Position pos, ClickedOk clickedOk, SourceOk sourceOk) {
  const AutoMovePiles& p = m.piles;
  if (InputSuspended || !p.foundations || p.foundationCount <= 0) return false;
  TDeck* const clicked = ClickedPile(p.clicked);
  auto tryClicked = [&] {
    if (!clicked || !clicked->TopCard || !clicked->TopCard->Face()) return false;
    TCard* card = clicked->TopCard;
    if (m.wait && !clickedOk(pos(card->Rank()))) return false;
    return ToFirstFoundation(p.foundations, p.foundationCount, card, m.rule);
  };
  if (m.clickedFirst && tryClicked()) return true;
  for (int i = 0; p.sources && i < p.sourceCount; ++i) {
    TDeck* S = p.sources[i];
    if (!S || !S->TopCard) continue;
    TCard* card = S->TopCard;
    if (m.wait && !sourceOk(pos(card->Rank()))) continue;
    if (!SourceLetsGo(S)) continue;
    if (ToFirstFoundation(p.foundations, p.foundationCount, card, m.rule)) return true;
  }
  return !m.clickedFirst && tryClicked();
}

}  // namespace

int UpwardPosition(int rank, int Base) { return ((rank - Base + 13) % 13 + 13) % 13 + 1; }

int DownwardPosition(int rank, int Base) { return 13 - ((Base - rank + 13) % 13 + 13) % 13; }

int RankAfter(int m) { return StrippedPack() ? std::max(m + 1, 7) : m + 1; }

int RankBefore(int m) { return (StrippedPack() && m >= 3 && m <= 7) ? 1 : m - 1; }

bool SuitHasFoundation(TDeck* const* Piles, int Count, const TCard* ACard) {
  if (!Piles || !ACard) return false;
  for (int i = 0; i < Count; ++i)
    if (Piles[i] && Piles[i]->BottomCard && Piles[i]->BottomCard->Suit() == ACard->Suit()) return true;
  return false;
}

bool AutoMoveUp(const FoundationAutoMove& move) {
  const int base = move.base;
  auto pos = [base](int rank) { return UpwardPosition(rank, base); };
  // The least advanced foundation; an empty one counts as holding its start card.
  int m = 13;
  for (int i = 0; move.piles.foundations && i < move.piles.foundationCount; ++i)
    if (TDeck* f = move.piles.foundations[i]) m = std::min(m, f->TopCard ? pos(f->TopCard->Rank()) : 1);
  return AutoMove(
      move, pos, [m](int p) { return p <= m + 1; }, [m](int p) { return p <= RankAfter(m); });
}

bool AutoMoveDown(const FoundationAutoMove& move) {
  const int base = move.base;
  auto pos = [base](int rank) { return DownwardPosition(rank, base); };
  int m = 1;
  for (int i = 0; move.piles.foundations && i < move.piles.foundationCount; ++i)
    if (TDeck* f = move.piles.foundations[i]) m = std::max(m, f->TopCard ? pos(f->TopCard->Rank()) : 13);
  return AutoMove(
      move, pos, [m](int p) { return p >= m - 1; }, [m](int p) { return p >= RankBefore(m); });
}

bool AutoMoveToFoundations(const FoundationAutoMove& move) {
  static const TRuleFunction kUp[] = {&RuleUpInSuit,         &RuleUpInColor,         &RuleUpInAlt,
                                      &RuleUpFree,           &RuleUpInSuitStripped,  &RuleUpInColorStripped,
                                      &RuleUpInAltStripped,  &RuleUpFreeStripped,    &RuleUpByTwoFree,
                                      &RuleUpByTwoInSuit,    &RuleUpInSeq};
  static const TRuleFunction kDown[] = {&RuleDownInSuit,          &RuleDownInColor,
                                        &RuleDownInAlt,           &RuleDownFree,
                                        &RuleDownFreeButSame,     &RuleDownInSuitStripped,
                                        &RuleDownInColorStripped, &RuleDownInAltStripped,
                                        &RuleDownFreeStripped,    &RuleDownFreeButSameStripped,
                                        &RuleDownByTwoFree,       &RuleDownByTwoInSuit,
                                        &RuleDownInSeq};
  if (std::find(std::begin(kUp), std::end(kUp), move.rule) != std::end(kUp)) return AutoMoveUp(move);
  if (std::find(std::begin(kDown), std::end(kDown), move.rule) != std::end(kDown)) return AutoMoveDown(move);
  return false;
}

bool AutoMoveStartCards(const StartCardAutoMove& move) {
  const AutoMovePiles& p = move.piles;
  if (InputSuspended || !p.foundations) return false;
  TDeck* const clicked = ClickedPile(p.clicked);
  auto firstEmpty = [&]() -> TDeck* {
    for (int i = 0; i < p.foundationCount; ++i)
      if (p.foundations[i] && p.foundations[i]->Empty()) return p.foundations[i];
    return nullptr;
  };
  auto qualifies = [&](TDeck* S) {
    TCard* card = S->TopCard;
    return card && SourceLetsGo(S) && card->Face() && card->Rank() == move.rank;
  };
  auto suitTaken = [&](TDeck* S) {
    return !move.duplicateSuits && SuitHasFoundation(p.foundations, p.foundationCount, S->TopCard);
  };
  auto moveToEmpty = [&](TCard* card) {
    TDeck* F = firstEmpty();
    if (!F) return false;
    F->Owner()->SetAutoplayed(true);
    F->MoveCards(card);
    F->SetVisible(true);
    return card->HostDeck() == F;
  };
  bool movedAny = false;
  for (;;) {
    bool moved = false;
    for (int i = 0; p.sources && i < p.sourceCount && !moved; ++i) {
      TDeck* S = p.sources[i];
      if (!S) return movedAny;
      if (!qualifies(S) || suitTaken(S)) continue;
      moved = moveToEmpty(S->TopCard);
    }
    if (!moved && clicked && qualifies(clicked)) {
      if (suitTaken(clicked)) return movedAny;
      moved = moveToEmpty(clicked->TopCard);
    }
    if (!moved) return movedAny;
    movedAny = true;
  }
}

}  // namespace quillon
