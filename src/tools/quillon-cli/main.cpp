// quillon-cli: the headless tool over the core. deal, play and hint drive the same game flow as the
// window, with the do-nothing animator and silent prompts; open replays a saved game; dump prints a
// data file; solve searches a won Klondike game.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "engine/board.h"
#include "records/dump.h"

namespace quillon::cli {
namespace {

constexpr int kExitUsage = 2;
constexpr int kExitRefused = 1;

const char* kUsage =
    "usage: quillon-cli deal GAME SHUFFLE\n"
    "       quillon-cli play GAME SHUFFLE MOVES [--undo K] [--save FILE]   (MOVES a file, or - for standard input)\n"
    "       quillon-cli hint GAME SHUFFLE [MOVES]\n"
    "       quillon-cli open FILE\n"
    "       quillon-cli dump FILE [--json]\n"
    "       quillon-cli solve GAME SHUFFLE [--nodes N] [--seconds S]\n"
    "GAME is a game type number, SHUFFLE a shuffle number 0..4294967295; instead of GAME,\n"
    "  --custom FILE INDEX names custom game INDEX (from 0) of a custgame.dat file.\n"
    "Moves, one a line: drag FROM N TO | click DECK | dblclick DECK | undo | redo | tick\n";

int Usage(const std::string& why) {
  std::cerr << "quillon-cli: " << why << "\n" << kUsage;
  return kExitUsage;
}

int Fail(int code, const std::string& why) {
  std::cerr << "quillon-cli: " << why << "\n";
  return code;
}

// Applies the moves; false (after a message) at the first malformed or refused one.
bool PlayMoves(CliGame& game, std::istream& in) {
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string error = game.ApplyLine(line);
    if (!error.empty()) {
      std::string shown = line.substr(0, 80);
      for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
      std::cerr << "quillon-cli: line " << number << ": '" << shown << (line.size() > 80 ? "...'" : "'") << ": "
                << error << "\n";
      return false;
    }
  }
  return true;
}

bool PlayFrom(CliGame& game, const std::string& source, int& status) {
  if (source == "-") {
    if (!PlayMoves(game, std::cin)) return status = kExitRefused, false;
    return true;
  }
  std::ifstream file(source, std::ios::binary);
  if (!file) return status = Fail(kExitUsage, "cannot read " + source), false;
  if (!PlayMoves(game, file)) return status = kExitRefused, false;
  return true;
}

void PrintHints(GameSession& s) {
  TBoard& b = s.board;
  b.FoundMoves = 0;
  b.CurrentNextMove = 0;
  TCard* from = nullptr;
  TDeck* to = nullptr;
  if (!b.FindNextMove(from, to, false)) return;
  for (int i = 1; i <= b.FoundMoves && i < static_cast<int>(b.NextMoves.size()); ++i) {
    const NextMoveData& m = b.NextMoves[static_cast<std::size_t>(i)];
    if (!m.FromCard || !m.ToDeck || !m.FromCard->HostDeck()) continue;
    std::cout << m.FromCard->HostDeck()->DeckID() << " " << CardText(m.FromCard) << " -> " << m.ToDeck->DeckID()
              << "\n";
  }
}

// The options after the positional arguments: "--name value" pairs from the allowed set.
bool Options(const std::vector<std::string>& args, std::size_t from, const std::vector<std::string>& allowed,
             std::vector<std::pair<std::string, std::string>>& out, std::string& error) {
  for (std::size_t i = from; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (std::find(allowed.begin(), allowed.end(), a) == allowed.end()) {
      error = "unknown option " + a;
      return false;
    }
    if (a == "--json") {
      out.emplace_back(a, "");
      continue;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return false;
    }
    out.emplace_back(a, args[++i]);
  }
  return true;
}

int Run(std::vector<std::string> args) {
  if (args.empty()) return Usage("no command");
  // "--custom FILE INDEX" in place of GAME: custom game INDEX of that file, type 1000 + INDEX.
  std::string customFile;
  if (args.size() >= 4 && args[1] == "--custom") {
    long long index = 0;
    if (!ParseInt(args[3], 0, 799, index)) return Usage("bad custom game index: " + args[3]);
    customFile = args[2];
    args.erase(args.begin() + 1, args.begin() + 4);
    args.insert(args.begin() + 1, std::to_string(kFirstCustomGameType + index));
  }
  const std::string& cmd = args[0];
  std::vector<std::pair<std::string, std::string>> opts;
  std::string error;

  if (cmd == "dump") {
    if (args.size() < 2 || !Options(args, 2, {"--json"}, opts, error))
      return Usage(error.empty() ? "dump needs a file" : error);
    const auto format = opts.empty() ? records::DumpFormat::Text : records::DumpFormat::Json;
    const std::optional<std::string> text = records::DumpRecordFile(args[1], format, &error);
    if (!text) return Fail(kExitRefused, args[1] + ": " + error);
    std::cout << *text;
    return 0;
  }

  if (cmd == "open") {
    if (args.size() != 2) return Usage("open needs exactly one file");
    CliGame game;
    if (!game.Open(args[1], error)) return Fail(kExitRefused, error);
    const TBoard& b = game.session().board;
    std::cout << game.Table() << "cursor " << b.MIndex << " of " << b.AllMoves.size() << "\n";
    return 0;
  }

  const bool deal = cmd == "deal" && args.size() == 3;
  const bool play = cmd == "play" && args.size() >= 4;
  const bool hint = cmd == "hint" && (args.size() == 3 || args.size() == 4);
  const bool solve = cmd == "solve" && args.size() >= 3;
  if (!deal && !play && !hint && !solve) return Usage("unknown command or wrong arguments");
  if (play && !Options(args, 4, {"--save", "--undo"}, opts, error)) return Usage(error);
  if (solve && !Options(args, 3, {"--nodes", "--seconds"}, opts, error)) return Usage(error);

  CliGame game;
  if (!customFile.empty() && !game.UseCustomGames(customFile, error)) return Fail(kExitUsage, error);
  if (!game.Deal(args[1], args[2], error)) return Fail(kExitUsage, error);
  if (deal) {
    std::cout << game.Table();
    return 0;
  }

  if (solve) {
    SolveLimits limits;
    for (const auto& [name, value] : opts) {
      long long v = 0;
      if (!ParseInt(value, 1, name == "--nodes" ? 1'000'000'000LL : 86'400LL, v))
        return Usage("bad value for " + name + ": " + value);
      if (name == "--nodes")
        limits.maxNodes = v;
      else
        limits.maxSeconds = static_cast<double>(v);
    }
    const SolveResult r = Solve(game, limits);
    std::cerr << "quillon-cli: " << (r.solved ? "solved" : "not solved") << " after " << r.nodes << " nodes"
              << (r.problem.empty() ? "" : ": " + r.problem) << "\n";
    if (!r.solved) return kExitRefused;
    for (const std::string& m : r.moves) std::cout << m << "\n";
    return 0;
  }

  int status = 0;
  if (args.size() == 4 || play) {
    if (!PlayFrom(game, args[3], status)) return status;
  }
  if (hint) {
    if (!game.Won()) PrintHints(game.session());
    return 0;
  }

  std::string saveFile;
  long long undo = 0;
  for (const auto& [name, value] : opts) {
    if (name == "--save") saveFile = value;
    if (name == "--undo" && !ParseInt(value, 0, 100'000, undo)) return Usage("bad value for --undo: " + value);
  }
  for (long long i = 0; i < undo; ++i)
    if (!game.Undo()) return Fail(kExitRefused, "only " + std::to_string(i) + " moves could be undone");
  if (!saveFile.empty() && !game.Save(saveFile, error)) return Fail(kExitRefused, error);
  std::cout << game.Result();
  return 0;
}

}  // namespace
}  // namespace quillon::cli

int main(int argc, char** argv) {
  try {
    return quillon::cli::Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "quillon-cli: " << e.what() << "\n";
    return 3;
  }
}
