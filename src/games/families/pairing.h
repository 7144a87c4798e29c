#pragma once

// What Nestor and Monte Carlo share: pairing games with fixed rules, where a card put on a card of its
// rank takes that card with it to the discard pile.

#include "engine/deck.h"
#include "games/game_session.h"

namespace quillon {

// The discard pile D3[1] at the given place: it takes no card from the player.
TDeck* NewDiscardPile(GameSession& s, int left, int top);
// A card moved onto a card of its rank: both go to the discard pile, within the same move.
TDeckNEvent PairingAfterMove(GameSession& s);
// Moves the pile's top card (or the card d's OnAddWithRule answers for it) onto d when d takes it.
bool MoveTopCardIfTaken(TDeck* pile, TDeck* d);
// Whether all 52 cards are on the discard pile.
bool AllDiscarded(const GameSession& s);

}  // namespace quillon
