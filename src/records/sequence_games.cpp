#include "records/sequence_games.h"

#include "catalogue/catalogue.h"

namespace quillon {

namespace {

bool Dealable(const std::string& name, const records::SequenceGames& games) {
  const int32_t type = games.TypeOfName(name);
  const std::optional<int32_t> base = type < 0 ? std::nullopt : games.BaseType(type);
  return base && FindDealableGame(*base);
}

}  // namespace

std::vector<std::string> UndealableGames(const records::TSequenceRec& sequence, const records::SequenceGames& games) {
  std::vector<std::string> out;
  for (const std::string& name : sequence.GamesList)
    if (!Dealable(name, games)) out.push_back(name);
  return out;
}

std::vector<std::string> SequenceGameChoices(const std::vector<std::string>& games,
                                             const records::SequenceGames& known) {
  std::vector<std::string> out;
  for (const std::string& name : games)
    if (Dealable(name, known)) out.push_back(name);
  return out;
}

}  // namespace quillon
