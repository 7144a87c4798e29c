// The journaled move of cards from pile to pile.
#include <cmath>

#include "engine/board.h"
#include "engine/deck.h"
#include "engine/motion.h"

namespace quillon {

bool TDeck::MoveCards(TCard* card) {
  TBoard* board = Owner();
  if (FMaxCardCount > 0 && FCardsCount >= FMaxCardCount) {
    if (card && card->HostDeck() && card->HostDeck()->TopCard) {
      TDeck* from = card->HostDeck();
      from->TopCard->SetSelected(true);
      if (board) board->SelectedDeck = from;
    }
    return false;
  }
  if (!board) return false;
  board->UnProcFlag = true;
  if (board->settings.Highlight) board->SetHighLightedDeck(nullptr);
  if (board->SelectedDeck) {
    if (board->SelectedDeck->TopCard) board->SelectedDeck->TopCard->SetSelected(false);
    board->SelectedDeck = nullptr;
  }
  if (!card) {
    board->UnProcFlag = false;
    return true;
  }
  TDeck* source = card->HostDeck();
  if (!source) {
    AddCard(card);
  } else {
    if (InputSuspended) {
      board->UnProcFlag = false;
      return true;
    }
    InputSuspended = true;
    bool openedGroup = false;
    if (board->WriteLog) {
      if (OnAfterMove && !board->movestarted) {
        board->BeginMove();
        openedGroup = true;
      }
      board->AddMove(static_cast<uint8_t>(source->DeckID()), static_cast<uint8_t>(FDeckID), false,
                     static_cast<uint8_t>(card->CardID()), source->Left(), source->Top(), board->ShowAnimation);
    }
    TCard* last = nullptr;
    for (TCard* c = card; c;) {
      if (board->ShowAnimation && !board->OpeningSavedGame) {
        const bool stockTurn = !source->SoundEnabled() && !FSoundEnabled &&
                               (source->ShowEmpty() == kShowEmptyNoRedeal || source->ShowEmpty() == kShowEmptyRedeal);
        board->PlaySound(stockTurn ? SoundEvent::TurnStockCard : SoundEvent::CardMove);
      }
      last = c;
      c = CardMovement(source, c);
    }
    InputSuspended = false;
    if (board->WriteLog && OnAfterMove) {
      OnAfterMove.Fire(source, this, last);
      if (openedGroup) board->EndMove();
    }
  }
  board->UnProcFlag = false;
  return true;
}

TCard* TDeck::CardMovement(TDeck* deck, TCard*& card) {
  TBoard* board = Owner();
  if (!deck || !card || !board) return nullptr;
  if (card != deck->TopCard || board->Autoplayed()) ++board->FAutoplayedMovesCounter;
  const int unit = board->CardWidth * (card != deck->TopCard ? 2 : 1);
  int frames = (board->ShowAnimation && !board->OpeningSavedGame) ? ClickStepsFrames(board->settings.ClickSteps) : 1;
  board->FoundMoves = 0;

  const TRect start = card->BoundsRect();
  TCard* next = deck->RemoveCard(card);
  card->SetVisible(false);
  card->BringToFront();

  const TRect visible{0, 0, board->ClientWidth, board->ClientHeight};
  if ((!start.Intersects(visible) && !BoundsRect().Intersects(visible)) || board->OpeningSavedGame) {
    card->SetVisible(true);
    AddCard(card);
    return next;
  }
  AddCard(card);
  card->SetVisible(false);
  const TRect end = card->BoundsRect();
  if (!board->Autoplayed() || board->FAutoplayedMovesCounter <= 3) {
    const int d = RoundHalfEven(std::hypot(end.Left - start.Left, end.Top - start.Top));
    if (frames != 1 && d > unit) frames += RoundHalfEven(static_cast<double>(frames) * d / (13.0 * unit));
  }
  if (frames > 1) {
    std::vector<FlightFrame> flight;
    for (const TPoint p : StraightFlight({start.Left, start.Top}, {end.Left, end.Top}, frames))
      flight.push_back({TRect{p.X, p.Y, end.Width, end.Height}, 0, 0, 3});
    board->animator->Flight(*card, flight);
  }
  card->SetVisible(true);
  if (frames == 1 && board->ShowAnimation) board->animator->Wait(10);
  return next;
}

}  // namespace quillon
