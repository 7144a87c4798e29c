// Saved games (".tolvar", "asg.lpg"): opened as the window opens them, dealing the game again and
// replaying its journal. A game that opens holds exactly the cards of its deal.
#include <fstream>
#include <iterator>
#include <map>

#include "fuzz_target.h"
#include "games/scripted_game.h"
#include "records/scripted_game_files.h"
#include "table_check.h"

namespace quillon::fuzz {

namespace {
// A few moves of a deal, played from the hints, saved.
Bytes Played(int32_t type, uint32_t shuffle, int moves) {
  ScriptedGame game;
  std::string error;
  if (!game.Deal(std::to_string(type), std::to_string(shuffle), error)) Broken("a seed deals");
  for (int i = 0; i < moves; ++i) {
    TCard* from = nullptr;
    TDeck* to = nullptr;
    TBoard& b = game.session().board;
    b.FoundMoves = 0;
    b.CurrentNextMove = 0;
    if (!b.FindNextMove(from, to, false) || !from || !from->HostDeck()) break;
    const std::string line = "drag " + std::to_string(from->HostDeck()->DeckID()) + " " +
                             std::to_string(from->HostDeck()->GetCardPosition(from)) + " " + std::to_string(to->DeckID());
    if (!game.ApplyLine(line).empty() && !game.ApplyLine("click " + std::to_string(from->HostDeck()->DeckID())).empty())
      break;
  }
  if (moves > 1) game.Undo();
  const auto file = Scratch() / "seed.tolvar";
  if (!records::SaveScriptedGame(game, file, error)) Broken("a seed is saved");
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

std::vector<Bytes> Seeds() {
  return {Played(game_type::kKlondike, 3, 8), Played(game_type::kSpider, 5, 6), Played(game_type::kFreeCell, 1, 6), Played(257, 9, 4), Played(472, 2, 0)};
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon;
  using namespace quillon::fuzz;
  // The number of cards each game type deals, learnt once per type.
  static std::map<int32_t, int> dealt;
  const auto file = WriteScratch("game.tolvar", data, size);
  ScriptedGame game;
  std::string error;
  if (!records::OpenScriptedGame(game, file, error)) return 0;
  const int32_t type = game.session().GameType;
  const int cards = CheckTable(game.session().board);
  if (!dealt.count(type)) {
    ScriptedGame fresh;
    if (!fresh.Deal(std::to_string(type), "1", error)) Broken("an opened game type deals");
    dealt[type] = CheckTable(fresh.session().board);
  }
  Check(cards == dealt[type], "an opened game holds the cards of its deal");
  // Undo and redo over the whole journal stay on a possible table.
  while (game.Undo()) {
  }
  CheckTable(game.session().board);
  return 0;
}
