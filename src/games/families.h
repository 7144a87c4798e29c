#pragma once

// The game families: each deals its types and installs its handlers and game timer routine on the
// session's piles. New Game asks the registry for the family of the type it deals.

#include <memory>

#include "catalogue/catalogue.h"

namespace quillon {

class GameSession;

class GameFamilyDeal {
 public:
  virtual ~GameFamilyDeal() = default;
  // Creates the piles, deals the cards from the seeded generator and installs the game timer routine.
  // The board is cleared, the seed set and the journal off when it is called.
  virtual void Deal(GameSession& s) = 0;
};

// A fresh deal routine of the family, or nil when this build has none for it yet.
std::unique_ptr<GameFamilyDeal> MakeFamilyDeal(GameFamily family);

// One file per family in families/: klondike.cpp, spider.cpp, freecell.cpp, russian.cpp, bisley.cpp,
// flower_garden.cpp (the Stalls deal), carpet.cpp, nestor.cpp, monte_carlo.cpp.
std::unique_ptr<GameFamilyDeal> MakeKlondikeDeal();
std::unique_ptr<GameFamilyDeal> MakeSpiderDeal();
std::unique_ptr<GameFamilyDeal> MakeFreeCellDeal();
std::unique_ptr<GameFamilyDeal> MakeRussianDeal();
std::unique_ptr<GameFamilyDeal> MakeBisleyDeal();
std::unique_ptr<GameFamilyDeal> MakeStallsDeal();
std::unique_ptr<GameFamilyDeal> MakeCarpetDeal();
std::unique_ptr<GameFamilyDeal> MakeNestorDeal();
std::unique_ptr<GameFamilyDeal> MakeMonteCarloDeal();

class TDeck;
// Nestor's tableau draw: count random cards from the pack onto the pile, face up, each but the first
// put back and drawn again while its rank is already in the pile. When the pack has no card of a rank
// the pile lacks, the draw is taken as it comes (redrawing could never end).
void DealDistinctRanks(TDeck* pile, TDeck* pack, int count);

}  // namespace quillon
