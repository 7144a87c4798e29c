#pragma once

// The game families: each deals its types and installs its handlers and game timer routine on the
// session's piles. New Game asks the registry for the family of the type it deals.

#include <memory>

#include "games/catalogue.h"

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

// The families of klondike_spider.cpp.
std::unique_ptr<GameFamilyDeal> MakeKlondikeDeal();
std::unique_ptr<GameFamilyDeal> MakeSpiderDeal();

}  // namespace quillon
