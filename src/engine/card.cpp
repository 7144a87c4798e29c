#include "engine/card.h"

#include <algorithm>

#include "engine/board.h"
#include "engine/deck.h"
#include "engine/motion.h"

namespace quillon {

namespace {

TBoard* BoardOf(const TCard& card) { return card.Owner() ? card.Owner() : TBoard::Instance(); }

// Shows the picture the card's face or back calls for now, at its pile's card size (or the board's).
void ShowNewPicture(TCard& card) {
  card.FPicture = card.PictureSlot();
  if (TDeck* pile = card.HostDeck()) {
    card.SetSize(pile->RealCardWidth(), pile->RealCardHeight());
  } else if (TBoard* b = BoardOf(card)) {
    card.SetSize(b->CardWidth, b->CardHeight);
  }
  card.Invalidate();
}

}  // namespace

int TCard::PictureSlot() const {
  if (FFace) {
    if (FCardFace == 0) return kJokerSlot;
    return (Suit() - 1) * 13 + Rank();
  }
  if (FCardBack == kPictureBack) return kPictureBack;
  return std::clamp(52 + FCardBack, kFirstBackSlot, kLastBackSlot);
}

bool TCard::CanAnimateTurn() const {
  const TBoard* b = FHostBoard;
  if (!FHostDeck || !b) return false;
  return b->ShowAnimation && b->settings.FlipEnabled && b->WriteLog && b->GameStarted() == 1 &&
         (FHostDeck->VShift() > 2 || FHostDeck->GShift() > 2);
}

void TCard::SetFace(bool value) {
  TBoard* board = BoardOf(*this);
  if (FHostDeck && FHostBoard) FHostBoard->FoundMoves = 0;
  const bool changes = value != FFace;
  if (FHostBoard && FHostBoard->WriteLog && changes) {
    FHostBoard->AddMove(0, 0, true, static_cast<uint8_t>(FCardID), FHostDeck ? FHostDeck->Left() : Left(),
                        FHostDeck ? FHostDeck->Top() : Top(), false);
  }
  const bool wasSelected = FSelected;
  const bool wasHighlighted = FHighlighted;
  FSelected = false;
  FHighlighted = false;
  if (changes && CanAnimateTurn()) {
    FHostBoard->PlaySound(SoundEvent::CardFlip);
    AnimatedTurn(value);
  }
  if (changes && FHostDeck) {
    if (value) {
      ++FHostDeck->FFacedUpCount;
      --FHostDeck->FFacedDownCount;
    } else {
      --FHostDeck->FFacedUpCount;
      ++FHostDeck->FFacedDownCount;
    }
  }
  FFace = value;
  FPicture = PictureSlot();
  FSelected = wasSelected;
  FHighlighted = wasHighlighted;
  if (changes) Invalidate();
  if (board) {
    if (FCardID >= 1 && FCardID <= kMaxCards) board->CurrentPosition[FCardID - 1].Face = value;
    board->FPositionChanged = true;
    board->FNMPositionChanged = true;
  }
}

bool TCard::AnimatedTurn(bool AFace) {
  TBoard* b = FHostBoard;
  if (AFace == FFace || !FHostDeck || !b) return false;
  const bool wasVisible = Visible();
  SetVisible(false);
  BringToFront();
  b->animator->Flip(*this, FlipFrames(BoundsRect()));
  SetVisible(wasVisible || this == FHostDeck->TopCard);
  return true;
}

void TCard::SetCardFace(int face) {
  FCardFace = face;
  if (!FFace) return;
  ShowNewPicture(*this);
}

void TCard::SetCardBack(int back) {
  FCardBack = back;
  if (FFace) return;
  ShowNewPicture(*this);
}

void TCard::InitFaceAndBack(int face, int back) {
  FCardFace = face;
  FCardBack = back;
  if (TBoard* b = BoardOf(*this)) SetSize(b->CardWidth, b->CardHeight);
}

void TCard::SetSelected(bool s) {
  if (FSelected == s) return;
  FSelected = s;
  if (Visible()) Invalidate();
}

void TCard::SetHighLighted(bool h) {
  if (FHighlighted == h) return;
  FHighlighted = h;
  if (Visible()) Invalidate();
}

int TCard::HowManyCardsHereAndAbove() const {
  if (!FHostDeck) return 0;
  int n = 1;
  for (const TCard* c = FPrevCard; c; c = c->FPrevCard) ++n;
  return n;
}

bool TCard::isInFrontOf(const TCard* other) const {
  if (!other || Owner() != other->Owner()) return true;
  return ZIndex() >= other->ZIndex();
}

}  // namespace quillon
