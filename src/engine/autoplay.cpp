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
bool AutoMove(TDeck* const* Fnd, int FndCount, TDeck* const* Src, int SrcCount, bool ClickedFirst, bool Wait,
              TRuleFunction Rule, TDeck* Clicked, Position pos, ClickedOk clickedOk, SourceOk sourceOk) {
  if (InputSuspended || !Fnd || FndCount <= 0) return false;
  Clicked = ClickedPile(Clicked);
  auto tryClicked = [&] {
    if (!Clicked || !Clicked->TopCard || !Clicked->TopCard->Face()) return false;
    TCard* card = Clicked->TopCard;
    if (Wait && !clickedOk(pos(card->Rank()))) return false;
    return ToFirstFoundation(Fnd, FndCount, card, Rule);
  };
  if (ClickedFirst && tryClicked()) return true;
  for (int i = 0; Src && i < SrcCount; ++i) {
    TDeck* S = Src[i];
    if (!S || !S->TopCard) continue;
    TCard* card = S->TopCard;
    if (Wait && !sourceOk(pos(card->Rank()))) continue;
    if (!SourceLetsGo(S)) continue;
    if (ToFirstFoundation(Fnd, FndCount, card, Rule)) return true;
  }
  return !ClickedFirst && tryClicked();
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

bool AutoMoveUp(TDeck* const* Fnd, int FndCount, TDeck* const* Src, int SrcCount, bool ClickedFirst, bool Wait,
                int Base, TRuleFunction Rule, TDeck* Clicked) {
  auto pos = [Base](int rank) { return UpwardPosition(rank, Base); };
  // The least advanced foundation; an empty one counts as holding its start card.
  int m = 13;
  for (int i = 0; Fnd && i < FndCount; ++i)
    if (Fnd[i]) m = std::min(m, Fnd[i]->TopCard ? pos(Fnd[i]->TopCard->Rank()) : 1);
  return AutoMove(
      Fnd, FndCount, Src, SrcCount, ClickedFirst, Wait, Rule, Clicked, pos, [m](int p) { return p <= m + 1; },
      [m](int p) { return p <= RankAfter(m); });
}

bool AutoMoveDown(TDeck* const* Fnd, int FndCount, TDeck* const* Src, int SrcCount, bool ClickedFirst, bool Wait,
                  int Base, TRuleFunction Rule, TDeck* Clicked) {
  auto pos = [Base](int rank) { return DownwardPosition(rank, Base); };
  int m = 1;
  for (int i = 0; Fnd && i < FndCount; ++i)
    if (Fnd[i]) m = std::max(m, Fnd[i]->TopCard ? pos(Fnd[i]->TopCard->Rank()) : 13);
  return AutoMove(
      Fnd, FndCount, Src, SrcCount, ClickedFirst, Wait, Rule, Clicked, pos, [m](int p) { return p >= m - 1; },
      [m](int p) { return p >= RankBefore(m); });
}

bool AutoMoveToFoundations(TDeck* const* Fnd, int FndCount, TDeck* const* Src, int SrcCount, bool ClickedFirst,
                           bool Wait, int Base, TRuleFunction Rule, TDeck* Clicked) {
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
  if (std::find(std::begin(kUp), std::end(kUp), Rule) != std::end(kUp))
    return AutoMoveUp(Fnd, FndCount, Src, SrcCount, ClickedFirst, Wait, Base, Rule, Clicked);
  if (std::find(std::begin(kDown), std::end(kDown), Rule) != std::end(kDown))
    return AutoMoveDown(Fnd, FndCount, Src, SrcCount, ClickedFirst, Wait, Base, Rule, Clicked);
  return false;
}

bool AutoMoveStartCards(TDeck* const* Fnd, int FndCount, TDeck* const* Src, bool DuplicateSuits, int Rank,
                        TDeck* Clicked, int SrcCount) {
  if (InputSuspended || !Fnd) return false;
  Clicked = ClickedPile(Clicked);
  auto firstEmpty = [&]() -> TDeck* {
    for (int i = 0; i < FndCount; ++i)
      if (Fnd[i] && Fnd[i]->Empty()) return Fnd[i];
    return nullptr;
  };
  auto qualifies = [&](TDeck* S) {
    TCard* card = S->TopCard;
    return card && SourceLetsGo(S) && card->Face() && card->Rank() == Rank;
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
    for (int i = 0; Src && i < SrcCount && !moved; ++i) {
      TDeck* S = Src[i];
      if (!S) return movedAny;
      if (!qualifies(S)) continue;
      if (!DuplicateSuits && SuitHasFoundation(Fnd, FndCount, S->TopCard)) continue;
      moved = moveToEmpty(S->TopCard);
    }
    if (!moved && Clicked && qualifies(Clicked)) {
      if (!DuplicateSuits && SuitHasFoundation(Fnd, FndCount, Clicked->TopCard)) return movedAny;
      moved = moveToEmpty(Clicked->TopCard);
    }
    if (!moved) return movedAny;
    movedAny = true;
  }
}

}  // namespace quillon
