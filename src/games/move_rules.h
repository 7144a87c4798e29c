#pragma once

// The game layer's move rules: rule codes, opposite rules, the supermove capacity, and the pick-up
// and drop handlers that turn the rule library's card comparisons into whole-group decisions.

#include <vector>

#include "catalogue/catalogue.h"
#include "engine/board.h"
#include "engine/deck.h"
#include "engine/rules.h"

namespace quillon {

// ---- Rule codes ------------------------------------------------------------------------------------
// A code is a method plus a direction (rule_code:: in catalogue/catalogue.h): kInSuit, kSameColour,
// kAlternateColour, kRegardlessOfSuit, kAnySuitButSame, or kAnyCard, plus kUp, kDown, kUpOrDown; kBothWays
// marks foundations building both ways from their start; kAnyRank + a method are the any-rank rules.

// The rule a code names (the stripped-pack variant when stripped); nil for an unknown code.
TRuleFunction RuleForCode(int code, bool stripped);
// Bit 7: foundations build in both directions.
inline bool RuleCodeBothDirections(int code) { return (code & rule_code::kBothWays) != 0; }
// Method 0: in suit.
inline bool RuleCodeInSuit(int code) { return code % 32 == 0; }

// The rule building the other way from the pile's Rule; two-way rules and RuleAny are their own
// opposites; anything else (or no pile) gives nil.
TRuleFunction SimilaroppositeRule(const TDeck* pile);

// ---- Supermove capacity ----------------------------------------------------------------------------

// A free cell or empty column: isFreecell, fillable by any card, and empty.
bool IsFreeSpace(const TDeck* pile);

struct FreeSpaces {
  std::vector<TDeck*> Cells;    // free spaces holding one card at most
  std::vector<TDeck*> Columns;  // every other free space
};
// The board's free spaces in board order, leaving out the two given piles.
FreeSpaces CollectFreeSpaces(const TBoard& board, const TDeck* except1, const TDeck* except2 = nullptr);

struct FreeSpaceCounts {
  int cells = 0, columns = 0;
};
// How many of each CollectFreeSpaces would list.
FreeSpaceCounts CountFreeSpaces(const TBoard& board, const TDeck* except1, const TDeck* except2 = nullptr);

// (c + 1) * 2^m - 1 for c free cells and m empty columns other than the given piles; a group of up to
// capacity + 1 cards moves as a unit.
int SupermoveCapacity(const TBoard& board, const TDeck* except1, const TDeck* except2 = nullptr);

// The number of cards from the card up to its pile's top.
int GroupSize(const TCard* card);

// Whether an empty pile's FillEmpty takes the group headed (at its bottom) by the card: -1 any group,
// -2 a single top card, a rank 1..13 a group whose bottom card has that rank; 0 nothing.
bool FillEmptyTakes(const TDeck* pile, const TCard* card);

// Does the pile's Rule take the card on its top card without crossing its start seam? A foundation
// or a Consecutive pile may cross it.
bool FitsWithoutSeam(const TDeck* pile, TCard* card);

// A group moved onto P's top card through free spaces: from the card down its pile S through the cards
// S's Rule links (not across S's start seam unless S is Consecutive), stopping at the first card P's
// Rule takes. steps counts the cards passed.
TCard* GroupBaseForTarget(TDeck* S, TDeck* P, TCard* card, int& steps);

// ---- Pick-up and drop handlers ----------------------------------------------------------------------

void Uni_DragSelectNew(TCard* Source, bool& Action);
void Uni_DragRuleNew(TCard* Source, TDeck* Dest, bool& Action);
void Dawson_DragSelect(TCard* Source, bool& Action);
void DownFreeGroupInSuit_DragSelect(TCard* Source, bool& Action);
void DownFree_DragRule(TCard* Source, TDeck* Dest, bool& Action);
void SpiderD3_DragRule(TCard* Source, TDeck* Dest, bool& Action);

// Event slots holding a handler above, with the handler itself as identity.
TDragSelectEvent DragSelectHandler(void (*fn)(TCard*, bool&));
TDragRuleEvent DragRuleHandler(void (*fn)(TCard*, TDeck*, bool&));

}  // namespace quillon
