// Our FreeCell solver beside fc-solve's library, in one process, on the same boards: random FreeCell
// shuffles drawn from a printed seed, each dealt by our engine and given to both solvers as the same
// table. Each deal is timed for each solver in turn (the order alternating from deal to deal, so that
// a change in the machine's load falls on both alike): ours from reading the table to the written move
// list, fc-solve's from its reading the board (preset "lg", as `fc-solve -l lg`) to the last move of
// its solution and its recycling. Every list of ours is then replayed through the game to a win.
// Usage: fc_solve_bench [COUNT=1000] [SEED=random]
// Last line: "ratio R" (our time over fc-solve's).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <freecell-solver/fcs_cl.h>
#include <freecell-solver/fcs_user.h>
#include <random>
#include <string>
#include <vector>

#include "engine/board.h"
#include "games/scripted_game.h"
#include "solver/solver.h"

namespace {

using Clock = std::chrono::steady_clock;

// The eight columns of the dealt FreeCell table, a line each, bottom card first ("KD 5C ...").
std::string Board(const quillon::GameSession& s) {
  std::string board;
  for (int i = 1; i <= 8; ++i) {
    const quillon::TDeck* d = s.D1[i];
    std::string line;
    for (const quillon::TCard* c = d->BottomCard; c; c = c->FPrevCard) {
      if (!line.empty()) line += ' ';
      line += quillon::CardText(c);
    }
    board += line + "\n";
  }
  return board;
}

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : std::random_device{}();
  std::printf("seed %u (fc_solve_bench %d %u gives the same deals)\n", seed, count, seed);
  std::mt19937 pick(seed);

  void* fcs = freecell_solver_user_alloc();
  char* error = nullptr;
  freecell_solver_str_t known[] = {nullptr};
  if (freecell_solver_user_cmd_line_read_cmd_line_preset(fcs, "lg", known, &error, 0, nullptr) != 0) {
    std::fprintf(stderr, "fc_solve_bench: fc-solve has no preset lg: %s\n", error ? error : "");
    return 1;
  }

  double ours = 0, theirs = 0;
  int won = 0, replayed = 0, theirWon = 0;
  long long ourMoves = 0, theirMoves = 0;
  quillon::solver::Limits limits;
  limits.maxSeconds = 60;
  for (int i = 0; i < count; ++i) {
    const uint32_t shuffle = 1 + static_cast<uint32_t>(pick() % 4294967295u);
    quillon::ScriptedGame game;
    std::string why;
    if (!game.Deal("32", std::to_string(shuffle), why)) {
      std::fprintf(stderr, "fc_solve_bench: shuffle %u: %s\n", shuffle, why.c_str());
      return 1;
    }
    const std::string board = Board(game.session());

    quillon::solver::Result r;
    auto runOurs = [&] {
      const auto a = Clock::now();
      r = quillon::solver::PrepareTable(game.session()).Solve(limits);
      ours += Seconds(a, Clock::now());
    };
    auto runTheirs = [&] {
      const auto a = Clock::now();
      const int status = freecell_solver_user_solve_board(fcs, board.c_str());
      int moves = 0;
      if (status == FCS_STATE_WAS_SOLVED) {
        fcs_move_t move;
        while (freecell_solver_user_get_next_move(fcs, &move) == 0) ++moves;
        ++theirWon;
        theirMoves += moves;
      }
      freecell_solver_user_recycle(fcs);
      theirs += Seconds(a, Clock::now());
    };
    if (i % 2) {
      runTheirs();
      runOurs();
    } else {
      runOurs();
      runTheirs();
    }
    if (r.verdict == quillon::solver::Verdict::Winnable) {
      ++won;
      ourMoves += static_cast<long long>(r.moves.size()) - 1;  // "tick" ends every list
      const std::string refused = quillon::solver::CheckMoves(game, r.moves);
      if (refused.empty())
        ++replayed;
      else
        std::printf("  shuffle %u: our list was refused: %s\n", shuffle, refused.c_str());
    }
  }
  freecell_solver_user_free(fcs);

  std::printf("FreeCell, %d random shuffles, both solvers in this process\n", count);
  std::printf("  ours:           %.3f s, %d solved (%.1f%%), %d replayed to a win, mean length %.1f moves\n", ours, won,
              100.0 * won / count, replayed, won ? double(ourMoves) / won : 0.0);
  std::printf("  fc-solve -l lg: %.3f s, %d solved (%.1f%%), mean length %.1f moves\n", theirs, theirWon,
              100.0 * theirWon / count, theirWon ? double(theirMoves) / theirWon : 0.0);
  std::printf("ratio %.3f\n", ours / theirs);
  return replayed == won ? 0 : 1;
}
