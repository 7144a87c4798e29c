#pragma once

#include "games/custom_games.h"

namespace quillon::test {

// A whole, valid custom game: Klondike with unlimited redeals, any group moving, cards back from the
// foundations.
inline TCustomGame SampleCustomGame() {
  TCustomGame g;
  g.GameBase = 108;
  g.GameName = "Easy Klondike";
  g.coord = {10, 20, 700, 900, 1};
  g.Decks = 1;
  g.Redeals = -2;
  g.CardsOnClick = 1;
  g.Tableaus = 7;
  g.dfTab = 34;
  g.dfeTab = 1;
  g.tabGrp = 9;
  g.Foundations = 4;
  g.dfFnd = 0;
  g.dfFndTab = 1;
  g.GameGroup = "58G";
  return g;
}

}  // namespace quillon::test
