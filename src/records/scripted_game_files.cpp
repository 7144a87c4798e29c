#include "records/scripted_game_files.h"

#include "records/records_adapter.h"
#include "records/saved_game.h"

namespace quillon::records {

bool SaveScriptedGame(const ScriptedGame& game, const std::filesystem::path& file, std::string& error) {
  if (game.Won()) {
    error = "the game is won; there is nothing left to save";
    return false;
  }
  const GameSession& s = game.session();
  const TBoard& b = s.board;
  if (!SaveGame(file, b, s.GameType, s.SavedRandSeed, false, b.Now())) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

bool OpenScriptedGame(ScriptedGame& game, const std::filesystem::path& file, std::string& error) {
  GameSession& s = game.session();
  SessionSavedGameHost host(s);
  game.ClearMessages();
  switch (OpenGame(file, host, s.board.Now())) {
    case OpenResult::Opened: return true;
    case OpenResult::MissingFile: error = "cannot read " + file.string(); break;
    case OpenResult::Damaged: error = file.string() + " is not a saved game or is damaged"; break;
    case OpenResult::UnknownGameType: error = file.string() + " names a game type that cannot be opened"; break;
    case OpenResult::ReplayFailed:
      error = GameSession::HasDeal(s.GameType)
                  ? file.string() + ": the moves do not replay on the deal"
                  : file.string() + ": game type " + std::to_string(s.GameType) + " is not available yet";
      break;
  }
  return false;
}

}  // namespace quillon::records
