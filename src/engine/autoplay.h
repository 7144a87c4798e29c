#pragma once

#include "engine/deck.h"

namespace quillon {

// Automatic moves to the foundations. Each function makes at most one move (AutoMoveStartCards
// excepted) and answers whether it moved a card. Nothing happens while input is suspended.

// Where the automatic moves look: foundationCount foundations and sourceCount sources, both in the order
// they are tried, and the pile the player clicked (nil: none).
struct AutoMovePiles {
  TDeck* const* foundations = nullptr;
  int foundationCount = 0;
  TDeck* const* sources = nullptr;
  int sourceCount = 0;
  TDeck* clicked = nullptr;
};

struct FoundationAutoMove {
  AutoMovePiles piles;
  bool clickedFirst = false;  // the clicked pile's card is tried before the sources' (else after)
  // A card waits until the foundations have caught up with it (normally the foundations' Wait).
  bool wait = false;
  int base = kAce;               // the foundations' start rank (normally their CardVal)
  TRuleFunction rule = nullptr;  // the foundations' building rule
};

// Moves up or down according to the direction of the rule; other rules move nothing.
bool AutoMoveToFoundations(const FoundationAutoMove& move);
bool AutoMoveUp(const FoundationAutoMove& move);
bool AutoMoveDown(const FoundationAutoMove& move);

struct StartCardAutoMove {
  AutoMovePiles piles;
  // Unless set, a suit that already has a foundation keeps its card.
  bool duplicateSuits = false;
  int rank = kAce;  // the foundations' start card
};

// Moves face-up start cards to empty foundations, round after round until nothing moves. A nil source
// ends the whole operation.
bool AutoMoveStartCards(const StartCardAutoMove& move);

// Whether some non-empty pile of the list has a bottom card of the card's suit.
bool SuitHasFoundation(TDeck* const* Piles, int Count, const TCard* ACard);
// The rank position after (before) m, skipping the gap of a stripped pack.
int RankAfter(int m);
int RankBefore(int m);

// A card's place on a foundation that starts at Base: upward the start card is 1, downward it is 13.
int UpwardPosition(int rank, int Base);
int DownwardPosition(int rank, int Base);

}  // namespace quillon
