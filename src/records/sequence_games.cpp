#include "records/sequence_games.h"

#include "catalogue/catalogue.h"

namespace quillon {

std::vector<std::string> UndealableGames(const records::TSequenceRec& sequence, const records::SequenceGames& games) {
  std::vector<std::string> out;
  for (const std::string& name : sequence.GamesList) {
    const int32_t type = games.TypeOfName(name);
    const std::optional<int32_t> base = type < 0 ? std::nullopt : games.BaseType(type);
    if (!base || !FindDealableGame(*base)) out.push_back(name);
  }
  return out;
}

}  // namespace quillon
