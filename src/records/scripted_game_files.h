#pragma once

// A scripted game written to and read from a saved-game file, as quillon-cli's "play --save" and
// "open" do.

#include <filesystem>
#include <string>

#include "games/scripted_game.h"

namespace quillon::records {

// Writes the game to a saved-game file; the reason in `error` when it cannot (a won game has nothing
// left to save).
[[nodiscard]] bool SaveScriptedGame(const ScriptedGame& game, const std::filesystem::path& file, std::string& error);
// Opens a saved game in `game` and replays it; the reason in `error` when it cannot.
[[nodiscard]] bool OpenScriptedGame(ScriptedGame& game, const std::filesystem::path& file, std::string& error);

}  // namespace quillon::records
