#include "games/families.h"

namespace quillon {

std::unique_ptr<GameFamilyDeal> MakeFamilyDeal(GameFamily family) {
  switch (family) {
    case GameFamily::Klondike: return MakeKlondikeDeal();
    case GameFamily::Spider: return MakeSpiderDeal();
    // Families still to come: each adds its Make...Deal here.
    case GameFamily::Bisley:
    case GameFamily::Stalls:
    case GameFamily::Carpet:
    case GameFamily::FreeCell:
    case GameFamily::Nestor:
    case GameFamily::MonteCarlo:
    case GameFamily::Russian: return nullptr;
  }
  return nullptr;
}

}  // namespace quillon
