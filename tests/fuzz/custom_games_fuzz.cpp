// The custom games file: read as at start-up, then every game read (up to a few) is dealt, so that the
// rule values of a record reach the builders.
#include "games/scripted_game.h"
#include "fuzz_target.h"
#include "games/custom_games.h"
#include "games/sample_custom_game.h"
#include "table_check.h"

namespace quillon::fuzz {

std::vector<Bytes> Seeds() {
  TCustomGame g = test::SampleCustomGame();
  TCustomGamesList list;
  list.AddGame(g);
  // The same rules on other bases, where they are valid there.
  for (int32_t base : {181, 32, 257, 472}) {
    g.GameBase = base;
    g.GameName = "On " + std::to_string(base);
    if (HasValidRules(g)) list.AddGame(g);
  }
  return {list.Serialize(), TCustomGamesList().Serialize()};
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon;
  using namespace quillon::fuzz;
  const auto file = WriteScratch(kCustomGamesFileName, data, size);
  TCustomGamesList list;
  list.LoadGamesFromFile(file);
  for (const TCustomGame& g : list.Games)
    Check(HasValidRules(g), "only records with valid rules are kept");
  ScriptedGame game;
  std::string error;
  if (!game.UseCustomGames(file, error)) return 0;
  for (int i = 0; i < list.Count() && i < 4; ++i) {
    if (!game.Deal(std::to_string(kFirstCustomGameType + i), "7", error)) continue;
    CheckTable(game.session().board);
    // A first move, so that the rules' move checks run too.
    game.ApplyLine("click 1");
  }
  return 0;
}
