#include "engine/deck.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/board.h"
#include "engine/random.h"
#include "engine/rules.h"

namespace quillon {

namespace {

// Fits a tip into its 250 characters.
TipStringType Tip(std::string s) {
  CutTip(s);
  return s;
}

// Clears InputSuspended when the scope ends.
struct SuspendInput {
  SuspendInput() { InputSuspended = true; }
  ~SuspendInput() { InputSuspended = false; }
};

}  // namespace

TDeck::TDeck(TBoard* owner) : TControl(owner) {
  const int w = owner ? owner->CardWidth : 71;
  const int h = owner ? owner->CardHeight : 96;
  FRealCardWidth = w;
  FRealCardHeight = h;
  SetSize(w, h);
  Tag = 0;
}

void TDeck::SetHostBoard(TBoard* board) {
  if (!board) return;
  FHostBoard = board;
  ++board->FIDCounter;
  FDeckID = board->FIDCounter;
}

void TDeck::SetDeckToAlign(TDeck* deck) {
  if (!deck) return;
  FDeckToAlign = deck;
  deck->AlignedDeck = this;
}

void TDeck::SetShowEmpty(int value) {
  const int old = FShowEmpty;
  FShowEmpty = value;
  // Every value but 0 draws its own mark on an empty pile (5 is the blink of an empty target).
  if (value != 0 || (old != 0 && Empty())) Invalidate();
}

int TDeck::StackStep() const {
  const TBoard* b = Owner();
  const int cardHeight = b && b->CardHeight > 0 ? b->CardHeight : 96;
  return std::max(1, RoundHalfEven(static_cast<double>(FScale) * 96.0 / cardHeight));
}

// ---------------------------------------------------------------------------------------------
// Cards in and out.

void TDeck::AddCard(TCard* card) {
  TBoard* board = Owner();
  if (board) {
    board->FPositionChanged = true;
    board->FNMPositionChanged = true;
  }
  if (!card) return;
  if (board) {
    lsWidth = board->FHandedLsWidth;
    lsHeight = board->FHandedLsHeight;
  }
  TCard* oldTop = TopCard;
  card->FNextCard = oldTop;
  card->FPrevCard = nullptr;
  card->FHostBoard = FHostBoard;

  const int w = FRealCardWidth;
  const int h = FRealCardHeight;
  if (!oldTop) {
    card->SetBounds(Left(), Top(), w, h);
  } else if (!oldTop->Face() && (FVBShift >= 3 || FGBShift >= 3)) {
    card->SetBounds(oldTop->Left() + InternalGBShift, oldTop->Top() + InternalVBShift, w, h);
  } else if (FVShift > 2 || FGShift > 2) {
    card->SetBounds(oldTop->Left() + InternalGShift, oldTop->Top() + InternalVShift, w, h);
  } else {
    oldTop->SetVisible(false);
    if (!FFlatPile && FGShift == 0 && FVShift == 0) {
      card->SetBounds(Left() + 2, Top() + 2, w, h);
      SetSize(w + 2, h + 2);
    } else {
      const int b = FCardsCount / StackStep();
      const int x = Left() + b * FGShift;
      const int y = Top() + b * FVShift;
      card->SetBounds(x, y, w, h);
      SetSize(std::max(Width(), x + w - Left()), std::max(Height(), y + h - Top()));
    }
  }

  if (oldTop) oldTop->FPrevCard = card;
  card->FHostDeck = this;
  TopCard = card;
  if (!oldTop) BottomCard = card;
  ++FCardsCount;
  if (card->Face())
    ++FFacedUpCount;
  else
    ++FFacedDownCount;
  if (FHostBoard && FShowEmpty == kShowEmptyFoundation && FAutoScore)
    FHostBoard->SetScore(FHostBoard->Score() + FHostBoard->ScoreShift);
  if (board) AddCardInPosition(card, board->CurrentPosition.data());
}

TCard* TDeck::RemoveCard(TCard* card) {
  TBoard* board = Owner();
  if (board) {
    board->FHandedLsWidth = lsWidth;
    board->FHandedLsHeight = lsHeight;
  }
  if (!card || card->FHostDeck != this) return nullptr;

  TCard* result = nullptr;
  const int countBefore = FCardsCount;
  if (card == TopCard) {
    TCard* below = card->FNextCard;
    TopCard = below;
    if (below) {
      below->FPrevCard = nullptr;
      below->SetVisible(true);
    }
    card->FHostDeck = nullptr;
    card->FHostBoard = nullptr;
    card->FNextCard = nullptr;
    card->FPrevCard = nullptr;
    if (board) RemoveTopCardInPosition(card, board->CurrentPosition.data());
    if (FVShift < 3 && FGShift < 3) {
      const int w = FRealCardWidth;
      const int h = FRealCardHeight;
      if (!FFlatPile && FVShift == 0 && FGShift == 0) {
        if (countBefore > 2)
          SetSize(w + 2, h + 2);
        else
          SetSize(w, h);
      } else {
        const int b = countBefore < 2 ? 0 : (countBefore - 1) / StackStep();
        SetSize(w + b * FGShift, h + b * FVShift);
      }
    }
  } else {
    // Every card above slides into the place of the card beneath it, closing the gap.
    std::vector<TRect> places;
    for (TCard* c = card; c; c = c->FPrevCard) places.push_back(c->BoundsRect());
    std::size_t i = 0;
    for (TCard* c = card->FPrevCard; c; c = c->FPrevCard, ++i) c->SetBounds(places[i].Left, places[i].Top, places[i].Width, places[i].Height);
    TCard* above = card->FPrevCard;
    TCard* below = card->FNextCard;
    above->FNextCard = below;
    if (below)
      below->FPrevCard = above;
    else
      BottomCard = above;
    if (board) RemoveMiddleCardInPosition(card, board->CurrentPosition.data());
    card->FHostDeck = nullptr;
    card->FHostBoard = nullptr;
    card->FNextCard = nullptr;
    card->FPrevCard = nullptr;
    card->SetVisible(true);
    result = above;
  }

  --FCardsCount;
  if (card->Face())
    --FFacedUpCount;
  else
    --FFacedDownCount;
  if (FCardsCount == 0) {
    BottomCard = nullptr;
    TopCard = nullptr;
  }
  if (FHostBoard && FShowEmpty == kShowEmptyFoundation && FAutoScore)
    FHostBoard->SetScore(FHostBoard->Score() - FHostBoard->ScoreShift);
  return result;
}

TCard* TDeck::GetCardByNum(int n) const {
  if (n < 1 || n > FCardsCount) return nullptr;
  TCard* c = TopCard;
  for (int i = 1; i < n && c; ++i) c = c->FNextCard;
  return c;
}

int TDeck::GetCardPosition(const TCard* card) const {
  int n = 1;
  for (const TCard* c = TopCard; c; c = c->FNextCard, ++n)
    if (c == card) return n;
  return FCardsCount + 1;
}

void TDeck::MoveCardByNum(TDeck* source, int n, bool face) {
  if (InputSuspended || !source || source->Empty() || n < 1 || source->CardsCount() < n) return;
  TCard* card = nullptr;
  {
    SuspendInput busy;
    card = source->GetCardByNum(n);
    source->RemoveCard(card);
    if (card->Face() != face) card->SetFace(face);
    AddCard(card);
    card->SetVisible(true);
    card->BringToFront();
  }
  OnAfterMove.Fire(source, this, card);
}

void TDeck::MoveRandomCard(TDeck* source, CardFace face) {
  if (!source || source->Empty()) return;
  MoveCardByNum(source, static_cast<int>(Random(static_cast<uint32_t>(source->CardsCount()))) + 1,
                face == CardFace::Up);
}

TCard* TDeck::GetRandomCard() const {
  return GetCardByNum(static_cast<int>(Random(static_cast<uint32_t>(FCardsCount))) + 1);
}

void TDeck::TurnDeckOver(TDeck* source, bool turn) {
  if (!source || source->Empty()) return;
  TBoard* board = Owner();
  if (FHostBoard && FHostBoard->WriteLog)
    FHostBoard->AddTurnOver(static_cast<uint8_t>(source->DeckID()), static_cast<uint8_t>(FDeckID), turn);
  if (board) {
    board->animator->Wait(30);
    if (!board->OpeningSavedGame) board->PlaySound(SoundEvent::TurnADeck);
    board->animator->Wait(30);
  }
  while (TCard* card = source->TopCard) {
    card->Invalidate();
    source->RemoveCard(card);
    card->SetVisible(true);
    if (turn) card->SetFace(!card->Face());
    AddCard(card);
    card->BringToFront();
  }
  Invalidate();
}

void TDeck::CountCards(int& up, int& down) const {
  up = FFacedUpCount;
  down = FFacedDownCount;
  if (!BottomCard) return;
  if (BottomCard->Face())
    --up;
  else
    --down;
}

// ---------------------------------------------------------------------------------------------
// Positions.

void TDeck::AddCardInPosition(TCard* card, CardPositionData* p) const {
  const int id = card->CardID();
  if (id < 1 || id > kMaxCards) return;
  p[id - 1] = {FDeckID, 0, card->Face()};
  for (int i = 0; i < kMaxCards; ++i)
    if (p[i].DeckID == FDeckID) ++p[i].DPosition;
}

void TDeck::RemoveTopCardInPosition(TCard* card, CardPositionData* p) const {
  const int id = card->CardID();
  if (id < 1 || id > kMaxCards) return;
  p[id - 1] = {-1, 1, card->Face()};
  for (int i = 0; i < kMaxCards; ++i)
    if (p[i].DeckID == FDeckID) --p[i].DPosition;
}

void TDeck::RemoveMiddleCardInPosition(TCard* card, CardPositionData* p) const {
  const int id = card->CardID();
  if (id < 1 || id > kMaxCards) return;
  const int old = p[id - 1].DPosition;
  p[id - 1].DeckID = -1;
  p[id - 1].Face = card->Face();
  for (int i = 0; i < kMaxCards; ++i)
    if (p[i].DeckID == FDeckID && p[i].DPosition > old) --p[i].DPosition;
  p[id - 1].DPosition = 0;
}

// ---------------------------------------------------------------------------------------------
// Rule texts.

TipStringType TDeck::RuleToString() const { return Tip(RuleText(FRule)); }

TipStringType TDeck::GroupRuleToString() const { return Tip(GroupRuleText(FGroupRule)); }

}  // namespace quillon
