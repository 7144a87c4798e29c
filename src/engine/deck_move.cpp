// The journaled, animated move of cards from pile to pile.
#include <cmath>

#include "engine/board.h"
#include "engine/deck.h"
#include "engine/motion.h"

namespace quillon {

namespace {

// The stock's own sound when a card goes between two silent piles and one of them is a stock.
SoundEvent MoveSound(const TDeck* source, const TDeck* dest) {
  // Only the source pile is tested for being a stock, by either of its two stock ShowEmpty values;
  // the turn-stock sound needs both piles silent as well, and every other case gets the ordinary
  // move sound.
  const bool stock = source->ShowEmpty() == kShowEmptyNoRedeal || source->ShowEmpty() == kShowEmptyRedeal;
  return (!source->SoundEnabled() && !dest->SoundEnabled() && stock) ? SoundEvent::TurnStockCard : SoundEvent::CardMove;
}

// The part of the board now on screen, in board coordinates: the scroll positions give its corner
// and the client size its extent.
TRect VisibleArea(const TBoard& b) { return {b.HorzScrollPos, b.VertScrollPos, b.ClientWidth, b.ClientHeight}; }

// The pile's rectangle grown by its offsets for every card it holds, so that it covers where the next
// card lands.
TRect ReachOf(const TDeck& d) {
  // Negative offsets count as 0, so only piles fanning right or down grow. Example: 5 cards,
  // InternalVShift 20 and a 96-pixel card add 20*5+96 = 196 to the height.
  TRect r = d.BoundsRect();
  r.Width += std::max(0, d.InternalGShift) * d.CardsCount() + d.RealCardWidth();
  r.Height += std::max(0, d.InternalVShift) * d.CardsCount() + d.RealCardHeight();
  return r;
}

}  // namespace

bool TDeck::MoveCards(TCard* card) {
  TBoard* board = Owner();
  // A pile with a positive capacity that is full refuses the move and re-selects the source's top
  // card, so the refused card stays marked. Unlike IsFull, a capacity of 0 does not refuse here.
  if (FMaxCardCount > 0 && FCardsCount >= FMaxCardCount) {
    if (card && card->HostDeck() && card->HostDeck()->TopCard) {
      TDeck* from = card->HostDeck();
      from->TopCard->SetSelected(true);
      if (board) board->SelectedDeck = from;
    }
    return false;
  }
  if (!board) return false;
  // UnProcFlag stays set while the move runs and is cleared on every return after this point.
  board->UnProcFlag = true;
  if (board->settings.Highlight) board->ClearHighlight();
  if (board->SelectedDeck) {
    if (board->SelectedDeck->TopCard) board->SelectedDeck->TopCard->SetSelected(false);
    board->SelectedDeck = nullptr;
  }
  // A nil card moves nothing, but the highlight and selection are already cleared and the call
  // reports success.
  if (!card) {
    board->UnProcFlag = false;
    return true;
  }
  // The table's extent before the move, handed to ResetScrollBoxSize at the end.
  int spx = 0, spy = 0;
  board->GetMaxWidthHeight(spx, spy);
  TDeck* source = card->HostDeck();
  if (!source) {
    AddCard(card);
  } else {
    // A move started while another is running (InputSuspended) does nothing and still reports
    // success.
    if (InputSuspended) {
      board->UnProcFlag = false;
      return true;
    }
    InputSuspended = true;
    bool openedGroup = false;
    // A journal group is opened only when this pile has OnAfterMove and none is open; openedGroup
    // makes this call the one that closes it. Pile and card IDs are stored as single bytes.
    if (board->WriteLog) {
      if (OnAfterMove && !board->movestarted) {
        board->Cursor = TCursor::Default;
        board->BeginMove();
        openedGroup = true;
      }
      board->AddMove(static_cast<uint8_t>(source->DeckID()), static_cast<uint8_t>(FDeckID), false,
                     static_cast<uint8_t>(card->CardID()), source->Left(), source->Top(), board->ShowAnimation);
    }
    const TRect visible = VisibleArea(*board);
    TCard* last = nullptr;
    // CardMovement hands back the card that lay above the moved one, so the loop carries the card
    // and everything above it, one by one; last ends as the card moved last.
    for (TCard* c = card; c;) {
      const bool seen = c->BoundsRect().Intersects(visible) || ReachOf(*this).Intersects(visible);
      // Because ShowAnimation is required anyway, a sound plays for each card while animation is
      // on, the card or this pile's reach is on screen, and no saved game is being opened.
      if ((c == source->TopCard || board->ShowAnimation) && seen && board->ShowAnimation && !board->OpeningSavedGame)
        board->PlaySound(MoveSound(source, this));
      last = c;
      c = CardMovement(source, c);
    }
    source->RecalcVShift();
    source->RecalcGShift();
    InputSuspended = false;
    // OnAfterMove runs after InputSuspended is cleared, so a move the handler starts is not turned
    // away by the guard above.
    if (board->WriteLog && OnAfterMove) {
      OnAfterMove.Fire(source, this, last);
      if (openedGroup) board->EndMove();
    }
  }
  board->UnProcFlag = false;
  RecalcVShift();
  RecalcGShift();
  board->ResetScrollBoxSize(this, spx, spy);
  return true;
}

TCard* TDeck::CardMovement(TDeck* deck, TCard*& card) {
  TBoard* board = Owner();
  if (!deck || !card || !board) return nullptr;
  const bool group = card != deck->TopCard;
  // The counter grows for group moves and autoplayed moves; past 3 in an autoplay run, flights are
  // no longer lengthened.
  if (group || board->Autoplayed()) ++board->FAutoplayedMovesCounter;
  const int unit = board->CardWidth * (group ? 2 : 1);
  const bool animate = board->ShowAnimation && !board->OpeningSavedGame;
  int frames = animate ? ClickStepsFrames(board->settings.ClickSteps) : 1;
  // Any hint list found before is dropped, since the position changes.
  board->FoundMoves = 0;

  const TRect start = card->BoundsRect();
  // RemoveCard returns the card that lay above, which the caller moves next.
  TCard* next = deck->RemoveCard(card);
  card->SetVisible(false);
  card->BringToFront();

  const TRect visible = VisibleArea(*board);
  // A card whose start and landing are both off screen, or any card while a saved game opens, is
  // placed at once without a flight.
  if ((!start.Intersects(visible) && !ReachOf(*this).Intersects(visible)) || board->OpeningSavedGame) {
    card->SetVisible(true);
    AddCard(card);
    return next;
  }
  // The card is added first so its BoundsRect gives the landing place, then hidden until the
  // flight ends.
  AddCard(card);
  card->SetVisible(false);
  const TRect end = card->BoundsRect();
  // Long flights take longer, except late in an autoplay run.
  if (!board->Autoplayed() || board->FAutoplayedMovesCounter <= 3) {
    // Example: 10 frames, a single 70-pixel card (unit 70) and a 455-pixel flight add
    // RoundHalfEven(10*455/910) = 5 frames, 15 in all. Flights up to one unit, or with a single
    // frame, keep their count.
    const int d = RoundHalfEven(std::hypot(end.Left - start.Left, end.Top - start.Top));
    if (frames != 1 && d > unit) frames += RoundHalfEven(static_cast<double>(frames) * d / (13.0 * unit));
  }
  if (animate) {
    const TEngineSettings& s = board->settings;
    const TPoint from{start.Left, start.Top}, to{end.Left, end.Top};
    // The flight is drawn straight only when both ends lie less than 30 pixels below the top of
    // the visible area.
    const bool arc = s.EnhancedAnimationEnabled && !(from.Y - visible.Top < 30 && to.Y - visible.Top < 30);
    const std::vector<TPoint> path = arc ? board->ArcCache.Arc(from, to, frames) : StraightFlight(from, to, frames);
    std::vector<FlightFrame> flight;
    flight.reserve(path.size());
    for (int k = 1; k <= static_cast<int>(path.size()); ++k) {
      const TShadow shadow =
          FlightShadow(k, frames, board->FShadowStyle, s.ShadowEnabled, s.EnhancedAnimationEnabled, board->DpiFactor);
      const TPoint p = path[static_cast<std::size_t>(k - 1)];
      // Each frame keeps the landing size and gets the shadow and delay for its index k out of
      // frames.
      flight.push_back({TRect{p.X, p.Y, end.Width, end.Height}, shadow.Offset, shadow.Edge, FlightFrameDelay(k, frames)});
    }
    board->animator->Flight(*card, flight);
  }
  card->SetVisible(true);
  // A move shown without a flight still pauses with Wait(10) when animation is on.
  if (frames == 1 && board->ShowAnimation) board->animator->Wait(10);
  return next;
}

}  // namespace quillon
