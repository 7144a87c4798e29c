#pragma once

#include "engine/board.h"
#include "fuzz_target.h"

namespace quillon::fuzz {

// Checks that the table is one a game can hold: every pile's linked cards are its own, as many as it
// counts, and no card lies on two piles. The number of cards on the table.
int CheckTable(const TBoard& board);

}  // namespace quillon::fuzz
