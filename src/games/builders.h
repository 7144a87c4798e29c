#pragma once

// The universal pile builders: rows of foundations and tableau piles and a stock with its waste, made
// from layout parameters and the game's rule values, with the standard handlers installed.

#include "engine/deck.h"
#include "games/game_session.h"

namespace quillon {

// ---- Pile tags ----------------------------------------------------------------------------------------
// A pile's Tag is what the handlers ask of the pile a card comes from, and they ask four things: is it a
// foundation whose cards may not come back (kTagFoundation, in a tableau's FDisabledTag), a tableau
// (kTagTableau: the Russian and Spider group moves), a builders' pile at all (up to kTagLastBuilderTag:
// Carpet's gaps take only those), or a pile never taken from onto a tableau (kTagFixed). Roles they do
// not tell apart share a number: the waste, its fan and the plain foundations (which let cards come
// back) are kTagFreeSource; the stock, and tableau piles until their family tags them, kTagUnclassed.
// A family numbers its own piles above kTagLastBuilderTag. Layouts keep these numbers.
inline constexpr int kTagFreeSource = 1;
inline constexpr int kTagUnclassed = 2;
inline constexpr int kTagFoundation = 3;  // the New builders' foundations
inline constexpr int kTagTableau = 4;
inline constexpr int kTagLastBuilderTag = 10;
inline constexpr int kTagOldFoundation = 15;  // foundations of older custom layouts
inline constexpr int kTagFixed = 99;          // a pile no card is ever taken from onto a tableau

// Where the builders put things, in design units. Every layout names left before top.
//
// A row of piles: where its first pile goes, the distance from one pile to the next, and whether the
// piles stand side by side (across) or one below the other (down).
struct PileRow {
  int left = 0;
  int top = 0;
  int spacing = 0;
  bool down = false;
};

struct FoundationRow {
  PileArray& piles;  // numbered from 1
  int count;
  int baseRank;  // the rank each foundation starts with
  PileRow at;
};

struct TableauRow {
  PileArray& piles;  // numbered from 1
  int count;
  PileRow at;
  // How far each card lies right of and below the card beneath it: a fanned pile when either is
  // above 2, a squared stack otherwise.
  int cardShiftRight = 0;
  int cardShiftDown = 0;
};

struct StockAndWaste {
  int stockLeft, stockTop;
  int wasteLeft, wasteTop;
};

// Redeal counters from the rule values' Redeals.
void SetCustomRotations(GameSession& s);
// CardsToDeal, the waste Deck1, in three-card mode the fan Deck_A, and the stock Deck2.
void UniStockWaste(GameSession& s, const StockAndWaste& at);
// Three-card mode: undo and redo keep the fan on the waste, and the fan double-clicks as the waste.
void KeepFanOnWasteInUndo(GameSession& s);

// Foundations building by the rule values' dfFnd from baseRank. The New form lets the player take
// cards back from them when dfFndTab allows it, and tags them as foundations.
void UniFoundationOneRow(GameSession& s, const FoundationRow& row);
void UniFoundationOneRowNew(GameSession& s, const FoundationRow& row);
// Tableau piles building by dfTab, emptied piles filled as dfeTab says, groups moved as tabGrp says;
// baseRank is the foundations' (the rank beyond it fills an empty pile with dfeTab 2). The New form
// keeps cards from coming back from the foundations unless dfFndTab allows it.
void UniTableauOneRow(GameSession& s, const TableauRow& row, PileArray& foundations, int baseRank);
void UniTableauOneRowNew(GameSession& s, const TableauRow& row, PileArray& foundations, int baseRank);
// Both rows, the tableau building from the foundations' base rank.
void UniTableauFoundationOneRow(GameSession& s, const FoundationRow& foundations, const TableauRow& tableau);
void UniTableauFoundationOneRowNew(GameSession& s, const FoundationRow& foundations, const TableauRow& tableau);
// Autoplay stops waiting when the foundations and the tableau build in complementary directions.
void SetUniWait(PileArray& foundations, PileArray& tableau);
// The first n of the 208 cards into the pile, in creation order; the score becomes -n.
void FillPackPile(GameSession& s, TDeck* pile, int n);
// The pack Deck1 at (100, top), from which the deal takes the cards, and Deck2 at (10, top): a stock,
// or a spare pile the deal frees again.
struct PackAndSpare {
  TDeck* pack;
  TDeck* spare;
};
PackAndSpare NewPackAndSpare(GameSession& s, int top);

// Deals cards from the pack one to each pile in turn: piles[firstPile..count], then from piles[1] again.
struct RoundRobin {
  PileArray& piles;  // numbered from 1
  int count;
  int cards;
  CardFace face;
  int firstPile = 1;
};
void DealRoundRobin(TDeck* pack, const RoundRobin& deal);
// The tableau of Klondike and the Russian family, piles 1..count of D1, and their foundations D3 1..4:
// a pile's face-down cards lie closer (SetVBShift), the card a move uncovers turns up, and a pile takes
// its base rank.
void KlondikeTableau(GameSession& s, int count);

// ---- Shared handlers -------------------------------------------------------------------------------------

// An empty pile that takes one card (a FreeCell cell, a gap of Carpet): from a pile its FDisabledTag
// allows, when accepts(from, card) holds.
TDeckEvent SingleCardAdd(bool (*accepts)(const TDeck* from, const TCard* card));
// A double click that sends the pile's top card to the first foundation (D3, their count in the first's
// DeckTag) that takes it, else to the first empty pile of spaces 1..count.
TDeckEEvent FoundationElseEmptyPile(GameSession& s, PileArray& spaces, int count);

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

}  // namespace quillon
