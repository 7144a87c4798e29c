#pragma once

// The supermove: a group moved onto a pile in single-card steps through the free cells and empty
// columns, as one journal step.

#include <vector>

#include "engine/board.h"
#include "engine/deck.h"

namespace quillon {

struct SupermoveStep {
  TCard* Card;
  TDeck* Target;
};
// Single-card steps that move the group from the card up to its pile's top onto target through the
// free cells and empty columns, or an empty list when the group is larger than they allow.
std::vector<SupermoveStep> PlanSupermove(const TBoard& board, TCard* card, TDeck* target);
// Carries the planned steps out as one move group (one journal step); false when nothing was moved.
bool Supermove(TBoard& board, TCard* card, TDeck* target);

}  // namespace quillon
