#pragma once

// The solver: whether the table of a game can still be won, and how. It reads the table and the rule
// values of the session into the compact state of its family's model, searches it, writes a won
// game's moves in the move language of quillon-cli ("drag FROM N TO", "click PILE", "tick") and
// replays them through the real game before calling the table winnable.

#include <string>
#include <vector>

#include "solver/search.h"

namespace quillon {

class GameSession;
class ScriptedGame;

namespace solver {

struct Result {
  Verdict verdict = Verdict::Unknown;
  std::vector<std::string> moves;  // a winnable table's moves, "tick" last
  SearchStats stats;
  std::string note;  // why the table could not be searched, or what the replay found
};

// Why the session's game lies outside every model, or empty when one covers it.
std::string Unsupported(const GameSession& s);

// Searches the table of the session as it stands (nothing is changed on it).
Result SolveTable(const GameSession& s, const Limits& limits);

// Replays the moves on a game dealt from the same shuffle; empty when they win it, else what went wrong.
std::string CheckMoves(ScriptedGame& freshDeal, const std::vector<std::string>& moves);

// SolveTable on `game`, with a winnable answer checked on `freshDeal` (the same game and shuffle, dealt
// and untouched); a list the replay refuses makes the answer unknown, with the reason in the note.
Result SolveChecked(const ScriptedGame& game, ScriptedGame& freshDeal, const Limits& limits);

const char* VerdictText(Verdict v);

}  // namespace solver
}  // namespace quillon
