#pragma once

// The add handler of a tableau pile (its OnAddWithRule): whether the dragged or clicked card may go onto
// pile P, which card of its group moves, and, on a click, the group carried over. One state machine
// serves every tableau; a game chooses how the room for a group is counted and how the group is
// carried.

#include "engine/board.h"
#include "engine/deck.h"

namespace quillon {

class GameSession;

struct TableauGroupMove {
  // How many single-card steps the free cells and empty columns allow for a group going from S onto
  // P (neither of them counts).
  int (*Capacity)(const TBoard& board, const TDeck* S, const TDeck* P);
  // Carries the group whose lowest card is `lowest` onto P as one move; the card the caller has still
  // to move onto P, or nil when the whole group has gone.
  TCard* (*Carry)(TBoard& board, TCard* lowest, TDeck* P);
};

// The supermove: room as (free cells + 1) * 2^(empty columns) - 1, the group carried in single-card
// steps through the free spaces (the standard tableau of the universal builders).
extern const TableauGroupMove kSupermoveGroups;
// Parking: room as the plain number of free spaces; the cards above the lowest are parked one per free
// space, the lowest moved and the parked cards brought back (custom Russian games whose groups are
// not "any group").
extern const TableauGroupMove kParkingGroups;

void TableauAdd(GameSession& s, const TableauGroupMove& groups, TDeck* P, TCard*& card, bool& Action, bool clicked);

}  // namespace quillon
