// Mouse input as moves: presses, clicks and click moves, drags and drops, speed moves and the
// right-button peek.
#include <algorithm>
#include <cstdlib>

#include "engine/board.h"
#include "engine/deck.h"
#include "engine/motion.h"
#include "i18n/text.h"

namespace quillon {

// While this flag is set, TCard::MouseDown ignores presses before it can start a peek or arm a
// drag. Being atomic, it can be read here while another thread writes it.
std::atomic<bool> ImagesRebuilding{false};

// The pile's select answer comes first: a refusal means nothing can be lifted. Next, a drag-select
// handler decides, unless the pile is always clickable. Without such a handler, only the top card
// lifts, and only when OnSelect is not the empty-select handler.
bool TDeck::LetsLift(TCard* card) {
  bool clickable = false, onClick = false;
  if (!AskSelect(false, clickable, onClick)) return false;
  if (OnDragSelect && !AlwaysClickable()) {
    bool action = false;
    OnDragSelect(card, action);
    return action;
  }
  return card == TopCard && !OnSelect.Is(TBoard::EmptySelectEventId);
}

// A card can be lifted only when it lies on a pile of this board and no other pile is selected.
// The pile must also be draggable, and both the card's own face-up check and the pile's rules must
// allow it.
bool TBoard::CanLift(TCard* card) {
  TDeck* pile = card ? card->HostDeck() : nullptr;
  return pile && card->FHostBoard == this && (!SelectedDeck || SelectedDeck == pile) && pile->Draggable() &&
         card->CanBeLifted() && pile->LetsLift(card);
}

// ---------------------------------------------------------------------------------------------
// Dispatch of the window's mouse events.

void TBoard::MousePress(int x, int y, TMouseButton button, TShiftState shift) {
  // A new press clears the double-click mark, so the release of an ordinary click after a double
  // click still clicks.
  DoubleClicked = false;
  // The pressed control is kept so that moves and the release reach it even after the pointer
  // leaves it.
  pressed_ = ControlAt(x, y);
  if (auto* card = dynamic_cast<TCard*>(pressed_)) card->MouseDown(button, shift, x - card->Left(), y - card->Top());
}

// The double click is handled before the second press. Setting DoubleClicked makes the following
// release skip Click, because MouseRelease checks it.
void TBoard::MouseDblClick(int x, int y, TMouseButton button, TShiftState shift) {
  pressed_ = ControlAt(x, y);
  TControl* target = pressed_;
  if (button == TMouseButton::Left) {
    if (auto* card = dynamic_cast<TCard*>(target))
      card->DblClick();
    else if (auto* pile = dynamic_cast<TDeck*>(target))
      pile->DblClick();
  }
  // The second press is passed on only if pressed_ still names the same control after the
  // double-click handlers have run.
  DoubleClicked = true;
  // The second press of a double click follows the double click.
  if (auto* card = dynamic_cast<TCard*>(target); card && pressed_ == target)
    card->MouseDown(button, shift | ssDouble, x - card->Left(), y - card->Top());
}

void TBoard::MouseMove(int x, int y, TShiftState shift) {
  // During a drag, every move goes to DragOver and to no control.
  if (Dragging()) {
    DragOver(x, y);
    return;
  }
  // While any button is held, moves go to the pressed control. A card dragged past its own edge
  // therefore still gets them and can reach the threshold that starts the drag.
  const bool held = (shift & (ssLeft | ssRight | ssMiddle)) != 0;
  TControl* target = held && pressed_ ? pressed_ : ControlAt(x, y);
  if (auto* card = dynamic_cast<TCard*>(target))
    card->MouseMove(shift, x - card->Left(), y - card->Top());
  else if (auto* pile = dynamic_cast<TDeck*>(target))
    pile->MouseMove(shift, x - pile->Left(), y - pile->Top());
  else
    Cursor = TCursor::Default;
}

void TBoard::MouseRelease(int x, int y, TMouseButton button, TShiftState shift) {
  if (Dragging()) {
    // Only the left button ends a drag; any other release during a drag is ignored.
    if (button == TMouseButton::Left) {
      // If the pointer moved after the last DragOver, the target is first judged again at the
      // release point.
      if (!(drag_.Last == TPoint{x, y})) DragOver(x, y);
      // A drop needs an accepted target. Otherwise the drag is cancelled and the image slides
      // back.
      if (drag_.Accepted && drag_.Target)
        DragDrop(drag_.Target);
      else
        EndDragWithoutDrop();
      pressed_ = nullptr;
    }
    return;
  }
  TControl* target = pressed_;
  // pressed_ is cleared before any handler runs, so a handler never sees the old press.
  pressed_ = nullptr;
  const bool afterDouble = DoubleClicked;
  // The click comes before the release, and only when the pointer is still over the pressed control.
  if (target && button == TMouseButton::Left && !afterDouble && target->Visible() &&
      target->BoundsRect().Contains(x, y)) {
    if (auto* card = dynamic_cast<TCard*>(target))
      card->Click();
    else if (auto* pile = dynamic_cast<TDeck*>(target))
      pile->Click();
  }
  // MouseUp runs after Click, so it sees flags such as ClickMoveDone set by this same click.
  if (auto* card = dynamic_cast<TCard*>(target))
    card->MouseUp(button, shift, x - card->Left(), y - card->Top());
  else if (auto* pile = dynamic_cast<TDeck*>(target))
    pile->MouseUp(button, shift, x - pile->Left(), y - pile->Top());
  else
    EndPeek();  // a release on the table itself
}

// ---------------------------------------------------------------------------------------------
// Card handlers.

bool TCard::CanBeLifted() const {
  // A face-down card or a card on no pile never lifts. The top card always lifts. When the pile
  // does not demand a face-up run, any face-up card lifts. Otherwise every card above it (the
  // FPrevCard chain) must be face up. For example, in bottom-to-top A up, B down, C up, A fails at
  // B.
  if (!FFace || !FHostDeck) return false;
  if (this == FHostDeck->TopCard || !FHostDeck->CheckOnAllFaceUp()) return true;
  for (const TCard* c = FPrevCard; c; c = c->FPrevCard)
    if (!c->Face()) return false;
  return true;
}

void TCard::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The press point is stored before the early returns, so the drag threshold in MouseMove is
  // always measured from the latest press.
  StartX = x;
  StartY = y;
  TBoard* b = Owner();
  if (!b || b->Dragging() || ImagesRebuilding || InputSuspended) return;
  // A right press in peek mode, on a face-up card of a pile that allows showing, marks the card as
  // shown. The repaint then draws it whole until the release calls EndPeek.
  if (button == TMouseButton::Right && b->PeekMode(shift) && FFace && FHostDeck && FHostDeck->CanShowCard()) {
    // The whole card is shown over the cards that cover it until the button is released.
    b->FShownCard = this;
    b->InvalidateRect(BoundsRect());
  }
  // CardPressed arms a drag; MouseMove starts the drag only while this is set.
  if (button == TMouseButton::Left && b->settings.DragEnabled()) b->CardPressed = true;
}

void TBoard::ClearHighlight() {
  // The walk goes from the top card downwards through FNextCard, unmarking each highlighted card,
  // then forgets the pile.
  if (!FHighlightedDeck) return;
  for (TCard* c = FHighlightedDeck->TopCard; c; c = c->FNextCard)
    if (c->HighLighted()) c->SetHighLighted(false);
  SetHighLightedDeck(nullptr);
}

// Moves are forwarded to the pile in pile coordinates. For example, a card at (120,200) on a pile
// at (100,50) turns card point (5,5) into pile point (25,155).
void TCard::MouseMove(TShiftState shift, int x, int y) {
  TBoard* b = Owner();
  TDeck* pile = FHostDeck;
  if (!b || !pile || !FHostBoard) return;
  // While a pile is selected the card stands for its pile.
  pile->MouseMove(shift, x + Left() - pile->Left(), y + Top() - pile->Top());

  // Highlight follows the pointer only when the option is on and the window has focus. Moving to
  // another pile first clears the old pile's marks.
  if (b->settings.Highlight && b->WindowFocused) {
    if (b->HighLightedDeck() && b->HighLightedDeck() != pile) b->ClearHighlight();
    // The marks are recomputed when this card is unmarked, or when the card below it is marked.
    // The second case means the pointer moved up a marked run, which must shrink to start here.
    if (FFace && !b->SelectedDeck && (!FHighlighted || (FNextCard && FNextCard->HighLighted()))) {
      if (pile->LetsLift(this)) {
        // Cards below this one are unmarked, and this card and every card above it are marked, so
        // the mark shows the stack a lift would take.
        for (TCard* c = FNextCard; c; c = c->FNextCard) c->SetHighLighted(false);
        for (TCard* c = this; c; c = c->FPrevCard) c->SetHighLighted(true);
        b->SetHighLightedDeck(pile);
      } else {
        for (TCard* c = this; c; c = c->FPrevCard) c->SetHighLighted(false);
      }
    }
  }

  const bool onlyLeft = (shift & ssLeft) && !(shift & (ssRight | ssMiddle));
  // A drag starts only with the left button alone, an armed press, drag enabled, input not
  // suspended, and a liftable card. No other pile may be selected.
  if ((b->SelectedDeck && b->SelectedDeck != pile) || !pile->Draggable() || !onlyLeft || !b->CardPressed ||
      !b->settings.DragEnabled() || InputSuspended || !CanBeLifted())
    return;
  if (!pile->LetsLift(this)) return;
  const int threshold = b->settings.DragThreshold();
  // Moves within the threshold on both axes start nothing. With a threshold of 4, a press at
  // (10,10) and a move to (13,14) stay put, but a move to (15,10) starts the drag.
  if (std::abs(x - StartX) <= threshold && std::abs(y - StartY) <= threshold) return;
  b->BeginDrag(this, x, y);
}

void TCard::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TBoard* b = Owner();
  if (!b) return;
  b->CardPressed = false;
  b->DoubleClicked = false;
  // A right release ends a peek when one is on or peek mode is active. Otherwise, if the release
  // is still inside the card, it asks for a speed move.
  if (button == TMouseButton::Right) {
    if (b->PeekMode(shift) || b->FShownCard) {
      b->EndPeek();
    } else if (x >= 0 && y >= 0 && x < Width() && y < Height() && FHostDeck) {
      b->SetGameStarted(1);
      b->SpeedMove(this);
    }
  } else if (button == TMouseButton::Left && (shift & ssCtrl) && !b->ClickMoveDone && FHostDeck) {
    b->SetGameStarted(1);
    b->SpeedMove(this);
  }
}

void TCard::Click() {
  TBoard* b = Owner();
  if (!b || b->Dragging()) return;
  b->Cursor = TCursor::Default;
  if (InputSuspended || !FHostDeck) return;
  // ClickedCard tells the pile's click handlers which card was hit; TDeck::Click clears it when it
  // ends.
  b->ClickedCard = this;
  FHostDeck->Click();
}

void TCard::DblClick() {
  TBoard* b = Owner();
  if (!b) return;
  b->DoubleClicked = true;
  // When double-click speed moves are off, the pile's own double-click handling takes over.
  if (!b->settings.DoubleClickSpeedMove) {
    if (FHostDeck) FHostDeck->DblClick();
    return;
  }
  if (b->Dragging() || InputSuspended || !FHostDeck) return;
  b->StopEngineTimer();
  // A pending selection is dropped, so SpeedMove starts from this card's pile and not from a pile
  // chosen earlier.
  if (b->SelectedDeck) {
    if (b->SelectedDeck->TopCard) b->SelectedDeck->TopCard->SetSelected(false);
    b->SelectedDeck = nullptr;
  }
  b->ClickedCard = nullptr;
  b->SetGameStarted(1);
  b->SpeedMove(this);
}

void TCard::Sel_Unsel(bool Selection) {
  // With no pile, or as the top card, only this card changes. Otherwise this card and every card
  // above it change together.
  if (!FHostDeck || this == FHostDeck->TopCard) {
    SetSelected(Selection);
    return;
  }
  for (TCard* c = this; c; c = c->FPrevCard) c->SetSelected(Selection);
}

void TCard::SingleSel_Unsel(bool Selection) { SetSelected(Selection); }

// Dropping from program code goes through DragCard, with its checks; without a board this is
// false.
bool TCard::AutoCardDragMove(TDeck* dest) {
  TBoard* b = Owner();
  return b && b->DragCard(this, dest);
}

// ---------------------------------------------------------------------------------------------
// Pile handlers.

void TDeck::MouseMove(TShiftState, int, int) {
  TBoard* b = Owner();
  if (!b) return;
  // The pile info and tip are refreshed on every move over the pile, selection or not.
  ShowInfo();
  TDeck* selected = b->SelectedDeck;
  if (!selected || selected == this || !selected->TopCard) return;
  bool action = false;
  // The add rule is only asked, not applied (last argument false), whether the selected pile's top
  // card could come here. It is not asked when the pile is at its limit, and a negative limit
  // means no limit.
  if (OnAddWithRule && (FMaxCardCount < 0 || FCardsCount < FMaxCardCount)) {
    TCard* card = selected->TopCard;
    OnAddWithRule(this, card, action, false);
  }
  b->Cursor = action ? TCursor::DownArrow : TCursor::Default;
}

void TDeck::MouseUp(TMouseButton button, TShiftState, int, int) {
  TBoard* b = Owner();
  if (!b) return;
  b->CardPressed = false;
  b->DoubleClicked = false;
  // A left release ends a peek that is still showing, so a stuck peek can be closed with the other
  // button.
  if (button == TMouseButton::Left && b->FShownCard) b->EndPeek();
}

bool TDeck::AskSelect(bool clicked, bool& clickable, bool& actionOnClick) {
  // With no OnSelect handler, the pile can be selected and clicked and does not act on the click.
  // A handler starts from all false and sets the answers. clicked=true lets it act on a real
  // click, for example to deal, and report that through actionOnClick.
  bool action = true;
  clickable = true;
  actionOnClick = false;
  if (OnSelect) {
    action = false;
    clickable = false;
    TCard* top = TopCard;
    OnSelect(this, top, action, clicked, clickable, actionOnClick);
  }
  return action;
}

void TDeck::Click() {
  TBoard* b = Owner();
  if (!b || b->Dragging()) return;
  b->SetAutoplayed(false);
  // ClickMoveDone is reset before the early returns, so a click that moves nothing never blocks
  // the Ctrl speed move in MouseUp.
  b->ClickMoveDone = false;
  if (InputSuspended) return;
  b->StopEngineTimer();
  if (b->DisableClicking) return;
  // DisableClicking turns away a click that arrives while this one is still being handled, until
  // it is cleared at the end.
  b->DisableClicking = true;
  b->SetGameStarted(1);

  if (TDeck* selected = b->SelectedDeck) {
    // Clicking the selected pile again just deselects it.
    if (selected == this) {
      if (TopCard) TopCard->SetSelected(false);
      b->SelectedDeck = nullptr;
    } else {
      // The selected pile's top card is offered here. Its selection mark is cleared first, so the
      // mark goes either way. Only an accepted add rule, applied with last argument true, moves
      // the cards.
      TCard* card = selected->TopCard;
      if (card) card->SetSelected(false);
      b->SelectedDeck = nullptr;
      bool action = false;
      if (!IsFull() && OnAddWithRule && card) {
        bool before = false;
        OnBeforeMove.Fire(card, this, before);
        OnAddWithRule(this, card, action, true);
      }
      if (action) {
        b->SetGameStarted(1);
        b->SetAutoplayed(false);
        MoveCards(card);
      } else if (b->WarnEnabled()) {
        b->prompts->Information(QUILLON_TR("quillon::Games", "This move is not allowed"));
      } else if (selected->TopCard) {
        b->SelectedDeck = selected;
        selected->TopCard->SetSelected(true);
      }
      // This is set even when the move was refused, so the same click's MouseUp makes no Ctrl
      // speed move.
      b->ClickMoveDone = true;
    }
  } else if (TopCard) {
    if (b->settings.Highlight) b->ClearHighlight();
    bool clickable = false, onClick = false;
    const bool action = AskSelect(true, clickable, onClick);
    // A pile that acted on the click itself (a stock dealing) is not left selected: the next click
    // would otherwise try to move its face-down top card.
    if (action && !onClick && (b->settings.ClickEnabled() || FAlwaysClickable) && TopCard) {
      b->SelectedDeck = this;
      TopCard->SetSelected(true);
    }
  } else {
    // An empty pile with nothing selected only fires OnEmptySelect, for the game to handle.
    b->SetGameStarted(1);
    OnEmptySelect.Fire(this);
    b->SetGameStarted(1);
  }
  // The closing steps run on every path past the DisableClicking guard, so clicking is allowed
  // again.
  b->DisableClicking = false;
  b->ClickedCard = nullptr;
  b->RestartEngineTimer();
}

void TDeck::DblClick() {
  TBoard* b = Owner();
  if (!b || InputSuspended || Empty() || !FHostBoard || !OnDoubleSelect) return;
  const TEngineSettings& s = b->settings;
  // In drag-only play nothing is selected, so there the pile need not be the selected pile.
  const bool dragOnly = s.DragEnabled() && !s.ClickEnabled();
  if (b->SelectedDeck != this && !(dragOnly && !FAlwaysClickable)) return;
  b->StopEngineTimer();
  // In click play the double click fires directly. In drag-only play it fires only when the pile's
  // select handler calls the pile clickable.
  if (s.ClickEnabled() || !s.DragEnabled() || FAlwaysClickable) {
    b->SetGameStarted(1);
    OnDoubleSelect.Fire(this);
  } else {
    bool clickable = false, onClick = false;
    if (AskSelect(false, clickable, onClick) && clickable) OnDoubleSelect.Fire(this);
  }
  b->RestartEngineTimer();
}

// ---------------------------------------------------------------------------------------------
// Speed moves and the peek.

bool TBoard::SpeedMove(TCard* card) {
  if (!card || !card->HostDeck()) return false;
  TDeck* pile = card->HostDeck();
  bool clickable = false, onClick = false;
  // A pile that acts on its own click, such as a dealing stock, is clicked instead of searched for
  // moves.
  const bool action = pile->AskSelect(false, clickable, onClick);
  if (onClick) {
    pile->Click();
    return true;
  }
  if (!action) return false;
  TDeck* target = nullptr;
  if (!FindNextMoveSpeedMove(card, target, false) || !target) return false;
  // A move found back onto the card's own pile, or onto the pile already selected, makes no move,
  // and the found-move count is reset.
  if ((!SelectedDeck && target == pile) || (SelectedDeck && SelectedDeck == target)) {
    FoundMoves = 0;
    return false;
  }
  // The click path in TDeck::Click moves the selected pile's top card. The source is selected
  // first so that an always-clickable pile moves through target->Click().
  if (!SelectedDeck) SelectedDeck = pile;
  StopEngineTimer();
  if (pile->AlwaysClickable()) {
    target->Click();
  } else {
    bool before = false;
    target->OnBeforeMove.Fire(card, target, before);
    SetAutoplayed(false);
    target->MoveCards(card);
  }
  RestartEngineTimer();
  return true;
}

void TBoard::EndPeek() {
  // The card's area is repainted after the pointer is cleared, so it is drawn again in its place
  // in the pile.
  if (!FShownCard) return;
  InvalidateRect(FShownCard->BoundsRect());
  FShownCard = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Dragging.

TDeck* TBoard::PileOf(TControl* c) const {
  // Returns a pile for a pile or for a card on one; any other control, or none, gives null.
  if (!c) return nullptr;
  if (TDeck* pile = c->AsDeck()) return pile;
  if (TCard* card = c->AsCard()) return card->HostDeck();
  return nullptr;
}

void TBoard::DisableNonTargets(TCard* SourceCard) {
  // Only controls that are enabled when disabled here are recorded. EnableNonTargets then turns
  // back on exactly those.
  drag_.Disabled.clear();
  auto disable = [&](TControl* c) {
    if (!c->Enabled()) return;
    c->SetEnabled(false);
    drag_.Disabled.push_back(c);
  };
  // A card is a target when its pile is (the rules see the pile, never the card under the pointer), so
  // each pile is asked once for itself and its cards. Cards out of play are on no pile and under no
  // pointer.
  for (const auto& owned : decks_) {
    TDeck* pile = owned.get();
    bool accept = false;
    CheckTargetOnRule(pile, SourceCard, pile, accept);
    if (accept) continue;
    disable(pile);
    // The walk goes bottom to top through FPrevCard and takes every card of a refusing pile.
    for (TCard* c = pile->BottomCard; c; c = c->FPrevCard) disable(c);
  }
}

void TBoard::EnableNonTargets(TCard*) {
  // Only what DisableNonTargets disabled: a pile the game disabled stays so.
  for (TControl* c : drag_.Disabled) c->SetEnabled(true);
  drag_.Disabled.clear();
}

void TBoard::BeginDrag(TCard* card, int gx, int gy, bool markTargets) {
  TDeck* pile = card->HostDeck();
  ClearHighlight();
  // InputSuspended makes the card and pile handlers ignore other input until the drop or cancel
  // clears it.
  InputSuspended = true;
  CardPressed = false;
  SetAutoplayed(false);
  drag_ = TDragState{};
  drag_.Card = card;
  drag_.Source = pile;
  if (markTargets) DisableNonTargets(card);
  card->OldHostDeck = pile;
  card->CX = card->Left();
  card->CY = card->Top();
  // A grip point outside the card is moved to its centre; a 71×96 card gripped at (-1,5) is held
  // at (35,48).
  if (gx < 0 || gy < 0 || gx >= card->Width() || gy >= card->Height()) {
    gx = card->Width() / 2;
    gy = card->Height() / 2;
  }
  // The image's top-left corner is always the pointer plus (DCX,DCY).
  card->DCX = -gx;
  card->DCY = -gy;
  // The lifted stack leaves the table; its image follows the pointer.
  TRect lifted = card->BoundsRect();
  // The rectangle grows to cover every carried card. For example, a card at top 100 and height 96
  // with two cards above it, each 20 lower, gives height 136. The cards are hidden while the image
  // stands for them.
  for (TCard* c = card; c; c = c->FPrevCard) {
    lifted.Width = std::max(lifted.Width, c->BoundsRect().Right() - lifted.Left);
    lifted.Height = std::max(lifted.Height, c->BoundsRect().Bottom() - lifted.Top);
    c->SetVisible(false);
  }
  pile->lsWidth = lifted.Width;
  pile->lsHeight = lifted.Height;
  drag_.ImageSize = {lifted.Width, lifted.Height};
  pile->Invalidate();
  PlaySound(SoundEvent::StartCardDragging);
  StopEngineTimer();
}

TDeck* TBoard::CornerTarget() const {
  TCard* card = drag_.Card;
  const int w = card->Width(), h = card->Height();
  // Four points just inside the image's corners are probed in board coordinates, in the order
  // top-left, top-right, bottom-left, bottom-right. The first pile that accepts wins, and the
  // source pile is skipped.
  const TPoint corners[] = {{3, 3}, {w - 3, 3}, {3, h - 2}, {w - 3, h - 3}};
  for (const TPoint p : corners) {
    TControl* c = ControlAt(card->CX + p.X, card->CY + p.Y);
    TDeck* pile = PileOf(c);
    if (!pile || pile == drag_.Source) continue;
    bool accept = false;
    const_cast<TBoard*>(this)->CheckTargetOnRule(c, card, pile, accept);
    if (accept) return pile;
  }
  return nullptr;
}

TRect TBoard::CarriedImageRect() const {
  const TCard* card = drag_.Card;
  if (!card) return {};
  // The rectangle is at least one card in size and grows to the lifted stack's size.
  return {card->CX, card->CY, std::max(card->Width(), drag_.ImageSize.X), std::max(card->Height(), drag_.ImageSize.Y)};
}

void TBoard::CarryImageTo(int x, int y) {
  TCard* card = drag_.Card;
  if (!card || (x == card->CX && y == card->CY)) return;
  // Both the rectangle left behind and the new one are repainted.
  InvalidateRect(CarriedImageRect());
  card->CX = x;
  card->CY = y;
  InvalidateRect(CarriedImageRect());
}

void TBoard::PutDownCarriedImage() {
  // Landing makes this run once per drag; DragDrop, EndDragWithoutDrop and FinishDrag all call it.
  if (!drag_.Card || drag_.Landing) return;
  InvalidateRect(CarriedImageRect());
  drag_.Landing = true;
}

void TBoard::DragOver(int x, int y) {
  TCard* card = drag_.Card;
  if (!card) return;
  drag_.Last = {x, y};
  StopEngineTimer();
  CarryImageTo(x + card->DCX, y + card->DCY);

  TControl* under = ControlAt(x, y);
  TDeck* pile = PileOf(under);
  // The target is cleared on every move, so a pile passed earlier is never used at the drop.
  drag_.Accepted = false;
  drag_.Target = nullptr;
  if (pile) {
    bool accept = false;
    CheckTargetOnRule(under, card, pile, accept);
    if (accept) {
      drag_.Accepted = true;
      drag_.Target = pile;
      Cursor = TCursor::DownArrow;
      SetGameStarted(1);
      FoundMoves = 0;
    } else {
      Cursor = TCursor::Default;
    }
  } else if (!under) {
    // Over the table itself: a pile under one of the image's corners may take the card.
    drag_.Target = CornerTarget();
    drag_.Accepted = drag_.Target != nullptr;
    Cursor = TCursor::Default;
  } else {
    Cursor = TCursor::Default;
  }
}

void TBoard::DragDrop(TDeck* dest) {
  TCard* card = drag_.Card;
  TDeck* source = drag_.Source;
  if (!card || !dest || !source) return;
  if (SelectedDeck) {
    if (SelectedDeck->TopCard) SelectedDeck->TopCard->SetSelected(false);
    SelectedDeck = nullptr;
  }
  if (source->TopCard) source->TopCard->SetSelected(false);
  int spx = 0, spy = 0;
  // The extent is taken before the cards move, and ResetScrollBoxSize compares against it at the
  // end.
  GetMaxWidthHeight(spx, spy);
  bool before = false;
  dest->OnBeforeMove.Fire(card, dest, before);
  bool openedGroup = false;
  if (WriteLog) {
    // A journal group is opened only when the destination reacts after moves and no group is open
    // yet. openedGroup makes sure only this group is closed below.
    if (dest->OnAfterMove && !movestarted) {
      BeginMove();
      openedGroup = true;
    }
    AddMove(static_cast<uint8_t>(source->DeckID()), static_cast<uint8_t>(dest->DeckID()), false,
            static_cast<uint8_t>(card->CardID()), source->Left(), source->Top(), ShowAnimation);
  }
  // From here the landing slide shows the cards, not the carried image.
  PutDownCarriedImage();
  std::vector<TCard*> moved;
  // The card and every card above it move in order. RemoveCard gives the next one, and the cards
  // stay hidden so the slide shows only the image.
  for (TCard* c = card; c;) {
    TCard* next = source->RemoveCard(c);
    dest->AddCard(c);
    c->SetVisible(false);
    c->BringToFront();
    moved.push_back(c);
    c = next;
  }
  FoundMoves = 0;
  Cursor = TCursor::Default;
  // The image settles onto the cards' place.
  const std::vector<TPoint> frames =
      SettleFrames({card->CX, card->CY}, {card->Left(), card->Top()}, settings.DragSteps);
  if (ShowAnimation) animator->Slide(*card, frames, kSlideFrameMs);
  source->Invalidate();
  for (TCard* c : moved) c->SetVisible(true);
  if (source->TopCard) source->TopCard->SetVisible(true);
  PlaySound(SoundEvent::CardMove);
  animator->Wait(10);
  InputSuspended = false;
  // Every control is a target again before the game hears of the move.
  EnableNonTargets(card);
  drag_.Card = nullptr;
  if (WriteLog && dest->OnAfterMove) {
    // The last carried card, which is topmost, is given to the after-move handler.
    dest->OnAfterMove.Fire(source, dest, moved.back());
    if (openedGroup) EndMove();
  }
  // Both piles changed their counts, so their offsets are judged again for shrinking.
  source->RecalcVShift();
  source->RecalcGShift();
  dest->RecalcVShift();
  dest->RecalcGShift();
  FinishDrag();
  ResetScrollBoxSize(dest, spx, spy);
}

void TBoard::EndDragWithoutDrop() {
  TCard* card = drag_.Card;
  TDeck* source = drag_.Source;
  if (!card) return;
  EnableNonTargets(card);
  Cursor = TCursor::Default;
  if (source) source->OnAfterDragCancelled.Fire(source);
  if (SelectedDeck) {
    if (SelectedDeck->TopCard) SelectedDeck->TopCard->SetSelected(false);
    SelectedDeck = nullptr;
  }
  PutDownCarriedImage();
  const std::vector<TPoint> frames =
      SettleFrames({card->CX, card->CY}, {card->Left(), card->Top()}, settings.DragSteps);
  if (ShowAnimation) animator->Slide(*card, frames, kSlideFrameMs);
  // The cards were never moved, so the image slides back to them. The walk shows them again up to
  // the first card no longer on the source pile.
  for (TCard* c = card; c && c->HostDeck() == source; c = c->FPrevCard) c->SetVisible(true);
  animator->Wait(10);
  FinishDrag();
}

void TBoard::FinishDrag() {
  // The image is put down before drag_ is reset, because after the reset there is no card and
  // nothing would be repainted.
  PutDownCarriedImage();
  drag_ = TDragState{};
  InputSuspended = false;
  RestartEngineTimer();
}

bool TBoard::DragCard(TCard* card, TDeck* dest) {
  if (!dest || Dragging() || InputSuspended || !CanLift(card)) return false;
  FoundMoves = 0;
  // A program drag grips the card 10 pixels in from its corner, and is dropped before anything could
  // point at another pile: the piles that would not take the card are not marked.
  BeginDrag(card, 10, 10, false);
  // Hover the destination: the pile itself, or its top card where the pile is covered by cards.
  TControl* over = dest->TopCard && dest->TopCard->Visible() && dest->TopCard->Enabled()
                       ? static_cast<TControl*>(dest->TopCard)
                       : static_cast<TControl*>(dest);
  bool accept = false;
  CheckTargetOnRule(over, card, dest, accept);
  if (accept) {
    const TDeck* source = card->HostDeck();
    drag_.Accepted = true;
    drag_.Target = dest;
    SetGameStarted(1);
    CarryImageTo(over->Left(), over->Top());
    DragDrop(dest);
    // The card may have gone on from the target: a pair made takes both cards to the discard pile.
    return card->HostDeck() != source;
  }
  // A refused target cancels the lifted drag, so the cards return visible to their pile.
  EndDragWithoutDrop();
  return false;
}

}  // namespace quillon
