#pragma once

// The universal pile builders: rows of foundations and tableau piles and a stock with its waste, made
// from layout parameters and the game's rule values, with the standard handlers installed.

#include <vector>

#include "engine/deck.h"
#include "games/game_session.h"

namespace quillon {

// Redeal counters from the rule values' Redeals.
void SetCustomRotations(GameSession& s, int32_t gameType);
// CardsToDeal, the waste Deck1, in three-card mode the fan Deck_A, and the stock Deck2.
void UniStockWaste(GameSession& s, int stockLeft, int stockTop, int wasteTop, int wasteLeft);
// Three-card mode: undo and redo keep the fan on the waste.
void SetDeal3URShift(GameSession& s, int shift);

// A row runs horizontally when direction is non-zero, vertically when 0; piles are numbered from 1.
void UniFoundationOneRow(GameSession& s, int left, int top, int baseRank, int count, PileArray& piles, int shift,
                         int direction);
void UniFoundationOneRowNew(GameSession& s, int left, int top, int baseRank, int count, PileArray& piles,
                            int shift, int direction);
void UniTableauOneRow(GameSession& s, PileArray& foundations, int baseRank, int hCardShift, int vCardShift,
                      int count, PileArray& piles, int shift, int direction, int top, int left);
void UniTableauOneRowNew(GameSession& s, PileArray& foundations, int baseRank, int hCardShift, int vCardShift,
                         int count, PileArray& piles, int shift, int direction, int top, int left);
void UniTableauFoundationOneRow(GameSession& s, int fLeft, int fTop, int hCardShift, int vCardShift, int tCount,
                                PileArray& tableau, int tShift, int tDirection, int tTop, int tLeft, int baseRank,
                                int fCount, PileArray& foundations, int fShift, int fDirection);
void UniTableauFoundationOneRowNew(GameSession& s, int fLeft, int fTop, int hCardShift, int vCardShift,
                                   int tCount, PileArray& tableau, int tShift, int tDirection, int tTop, int tLeft,
                                   int baseRank, int fCount, PileArray& foundations, int fShift, int fDirection);
// Autoplay stops waiting when the foundations and the tableau build in complementary directions.
void SetUniWait(PileArray& foundations, PileArray& tableau);
// The first n of the 208 cards into the pile, in creation order; the score becomes -n.
void FillPackPile(GameSession& s, TDeck* pile, int n);

// ---- The standard handlers, as event slots whose identity names the handler ----------------------

TDeckEvent OnAddToUniDeck();
TDeckEvent OnAddToUniDeckSuperNew(GameSession& s);
TDeckSelectEvent OnUniFndSelect();
TDeckEEvent Uni_OnDoubleSelectDeck();
TDeckNEvent BP_OnAfterMove();
TDeckNEvent EastHaven_OnAfterMove(GameSession& s);

// The handlers' identities.
namespace handler_id {
extern const void* const OnAddToUniDeck;
extern const void* const OnAddToUniDeckSuperNew;
extern const void* const OnUniFndSelect;
extern const void* const Uni_OnDoubleSelectDeck;
extern const void* const BP_OnAfterMove;
extern const void* const EastHaven_OnAfterMove;
extern const void* const StockClick;
extern const void* const Stock3Click;
extern const void* const WasteSelect3;
extern const void* const EmptyStockClick;
extern const void* const EmptyStock3Click;
}  // namespace handler_id

// Moves the pile's top card to the first foundation (ShowEmpty 1, in board order) that takes it.
bool MoveTopCardToFoundation(TBoard& board, TDeck* pile);

// ---- The supermove -------------------------------------------------------------------------------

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
