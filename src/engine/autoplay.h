#pragma once

#include "engine/deck.h"

namespace quillon {

// Automatic moves to the foundations. Fnd holds FndCount foundation piles, Src SrcCount source piles,
// both in the order they are tried. Wait makes a card wait until the foundations have caught up with
// it (normally the foundations' Wait); Base is the foundations' start rank (normally their CardVal) and
// Rule their building rule; Clicked is the pile the player clicked, or nil. Each function makes at most
// one move (AutoMoveStartCards excepted) and answers whether it moved a card. Nothing happens while
// input is suspended.

// Moves up or down according to the direction of Rule; other rules move nothing.
bool AutoMoveToFoundations(TDeck* const* Fnd, int FndCount, TDeck* const* Src, int SrcCount, bool ClickedFirst,
                           bool Wait, int Base, TRuleFunction Rule, TDeck* Clicked);
bool AutoMoveUp(TDeck* const* Fnd, int FndCount, TDeck* const* Src, int SrcCount, bool ClickedFirst, bool Wait,
                int Base, TRuleFunction Rule, TDeck* Clicked);
bool AutoMoveDown(TDeck* const* Fnd, int FndCount, TDeck* const* Src, int SrcCount, bool ClickedFirst, bool Wait,
                  int Base, TRuleFunction Rule, TDeck* Clicked);
// Moves face-up cards of rank Rank to empty foundations, round after round until nothing moves; unless
// DuplicateSuits, a suit that already has a foundation keeps its card. A nil entry of Src ends the
// whole operation.
bool AutoMoveStartCards(TDeck* const* Fnd, int FndCount, TDeck* const* Src, bool DuplicateSuits, int Rank,
                        TDeck* Clicked, int SrcCount);

// Whether some non-empty pile of the list has a bottom card of the card's suit.
bool SuitHasFoundation(TDeck* const* Piles, int Count, const TCard* ACard);
// The rank position after (before) m, skipping the gap of a stripped pack.
int RankAfter(int m);
int RankBefore(int m);

// A card's place on a foundation that starts at Base: upward the start card is 1, downward it is 13.
int UpwardPosition(int rank, int Base);
int DownwardPosition(int rank, int Base);

}  // namespace quillon
