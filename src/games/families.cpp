/*
 * Picks the deal routine for a game family by a switch over GameFamily, each case calling that
 * family's own factory, so New Game gets a fresh, separately owned routine on each call.
 */
#include "games/families.h"

namespace quillon {

std::unique_ptr<GameFamilyDeal> MakeFamilyDeal(GameFamily family) {
  switch (family) {
    case GameFamily::Klondike: return MakeKlondikeDeal();
    case GameFamily::Spider: return MakeSpiderDeal();
    case GameFamily::Bisley: return MakeBisleyDeal();
    case GameFamily::Stalls: return MakeStallsDeal();
    case GameFamily::Carpet: return MakeCarpetDeal();
    case GameFamily::FreeCell: return MakeFreeCellDeal();
    case GameFamily::Nestor: return MakeNestorDeal();
    case GameFamily::MonteCarlo: return MakeMonteCarloDeal();
    case GameFamily::Russian: return MakeRussianDeal();
  }
  // Reached for any family value the switch does not list.
  return nullptr;
}

}  // namespace quillon
