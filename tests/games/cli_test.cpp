// The command-line tool over the real executable: deal, play with the engine's mouse and drag paths,
// garbage input, the won Klondike fixture, saved games (save, open, replay in the session) and dumps.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/custom_games.h"

#include "engine/board.h"
#include "games/game_session.h"
#include "io/binary_io.h"
#include "pile_text.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "records/records_adapter.h"
#include "records/saved_game.h"
#include "records/statistics.h"
#include "records/temp_dir.h"

namespace quillon {
namespace {

struct Result {
  int status = -1;  // the exit code; -1 when the tool did not exit normally
  std::string out;
  std::string err;
};

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(QUILLON_CLI_PATH).empty()) GTEST_SKIP() << "quillon-cli is not built";
  }

  Result Run(const std::string& args) {
    const std::filesystem::path errFile = dir / "stderr.txt";
    const std::string cmd = std::string(QUILLON_CLI_PATH) + " " + args + " 2>'" + errFile.string() + "'";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int wait = pclose(p);
    r.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    r.err = ReadText(errFile);
    return r;
  }

  std::string File(const std::string& name, const std::string& content) {
    const std::filesystem::path p = dir / name;
    std::ofstream(p, std::ios::binary) << content;
    return "'" + p.string() + "'";
  }

  // Plays the moves on a deal.
  Result Play(uint32_t shuffle, const std::string& moves, const std::string& options = "") {
    return Run("play 108 " + std::to_string(shuffle) + " " + File("moves.txt", moves) + " " + options);
  }

  static std::string FixturePath() { return std::string(QUILLON_TEST_DATA_DIR) + "/klondike_3.moves"; }
  // The fixture's first n moves (its comment line kept).
  static std::string FixtureMoves(int n) {
    std::istringstream in(ReadText(FixturePath()));
    std::string out;
    int moves = 0;
    for (std::string line; moves < n && std::getline(in, line);) {
      out += line + "\n";
      if (!line.empty() && line[0] != '#') ++moves;
    }
    return out;
  }
  // The table lines of an output: from its second line up to the line that does not name a pile.
  static std::string TableOf(const std::string& out) {
    std::istringstream in(out);
    std::string line, table;
    std::getline(in, line);
    while (std::getline(in, line) && !line.empty() && line[0] >= '0' && line[0] <= '9') table += line + "\n";
    return table;
  }

  records::test::TempDir dir;
};

TEST_F(Cli, DealPrintsEveryPileAndRepeatsExactly) {
  const Result a = Run("deal 108 4294967295");
  ASSERT_EQ(a.status, 0);
  EXPECT_EQ(a.out.rfind("game 108 Klondike shuffle 4294967295\n1 Deck1 0:\n2 Deck_A 0:\n3 Deck2 24: #", 0), 0u);
  EXPECT_NE(a.out.find("\n8 D1[1] 1: "), std::string::npos);
  EXPECT_NE(a.out.find("\n14 D1[7] 7: #"), std::string::npos);
  EXPECT_EQ(Run("deal 108 4294967295").out, a.out);
  EXPECT_NE(Run("deal 108 4294967294").out, a.out);
  const Result s = Run("deal 181 0");
  ASSERT_EQ(s.status, 0);
  EXPECT_NE(s.out.find("\n20 D1[10] 5: #"), std::string::npos);
}

TEST_F(Cli, RefusesBadArguments) {
  const std::string moves = File("ok.txt", "tick\n");
  for (const std::string& args :
       {std::string("deal 108 4294967296"), std::string("deal 108 -1"), std::string("deal 108 x"),
        std::string("deal 999 1"), std::string("deal"), std::string("frobnicate 1 2"),
        std::string("play 108 1 /nonexistent/moves"), "play 108 1 " + moves + " --undo", "play 108 1 " + moves + " --undo x",
        "play 108 1 " + moves + " --undo 1", "play 108 1 " + moves + " --frob 1", std::string("open"),
        std::string("open /nonexistent.tolvar"), std::string("dump"), std::string("dump /nonexistent/tolvarstatn.dat"),
        std::string("solve 108 1 --nodes 0"), std::string("solve 108 1 --seconds 0"),
        std::string("solve 108 1 --seconds .5"), std::string("solve 108 1 --seconds 1e3")}) {
    const Result r = Run(args);
    EXPECT_NE(r.status, 0) << args;
    EXPECT_EQ(r.err.rfind("quillon-cli: ", 0), 0u) << args << ": " << r.err;
  }
}

// Files that are not plain readable files are refused with their real cause, before anything is read:
// a folder, a device that never ends, an unreadable file; an endless line is cut off; options once.
TEST_F(Cli, RefusesWhatIsNotAReadableFileWithItsCause) {
  const std::string moves = File("ok.txt", "tick\n");
  const std::string locked = File("locked.txt", "tick\n");
  std::filesystem::permissions(dir / "locked.txt", std::filesystem::perms::none);
  const bool rootReadsAnything = static_cast<bool>(std::ifstream(dir / "locked.txt"));
  struct Case {
    std::string args;
    std::string cause;
  };
  std::vector<Case> cases = {
      {"play 108 1 '" + dir.path().string() + "'", "not a regular file"},
      {"play 108 1 /dev/zero", "not a regular file"},
      {"play 108 1 /nonexistent/moves", "no such file"},
      {"open '" + dir.path().string() + "'", "not a regular file"},
      {"dump /dev/null", "not a regular file"},
      {"play 108 1 " + moves + " --save a --save b", "given twice"},
      {"play 108 1 " + moves + " --undo 1 --undo 1", "given twice"},
  };
  if (!rootReadsAnything) cases.push_back({"play 108 1 " + locked, "permission denied"});
  for (const Case& c : cases) {
    const Result r = Run(c.args);
    EXPECT_NE(r.status, 0) << c.args;
    EXPECT_NE(r.err.find(c.cause), std::string::npos) << c.args << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
  std::filesystem::permissions(dir / "locked.txt", std::filesystem::perms::owner_all);

  const Result endless = Run("play 108 1 - < /dev/zero");
  EXPECT_EQ(endless.status, 1);
  EXPECT_NE(endless.err.find("line 1 is longer than 4096 characters"), std::string::npos) << endless.err;
}

// Every candidate that hint prints is a move block that play accepts, in the drag games and in the
// pairing games whose cards move by two clicks.
TEST_F(Cli, HintsAreMovesThatPlayAccepts) {
  for (const char* game : {"108 3", "181 7", "32 1", "10 5", "14 2", "17 4", "71 3", "186 5"}) {
    SCOPED_TRACE(game);
    const Result h = Run(std::string("hint ") + game);
    ASSERT_EQ(h.status, 0) << h.err;
    std::istringstream in(h.out);
    std::vector<std::string> blocks;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("# ", 0) == 0)
        blocks.emplace_back();
      else if (!blocks.empty())
        blocks.back() += line + "\n";
    }
    ASSERT_FALSE(blocks.empty()) << h.out;
    for (const std::string& block : blocks) {
      const Result p = Run(std::string("play ") + game + " " + File("hint.moves", block));
      EXPECT_EQ(p.status, 0) << block << p.err;
    }
  }
}

// Shuffle 1 deals D1[5] "#4D #QD #4C #AD TH", D1[6] "#9H #TS #3H #6C #4S TD", D1[7] "... #KH 9C".
TEST_F(Cli, MovesGoThroughTheMouseModel) {
  struct Case {
    uint32_t shuffle;
    const char* moves;
    const char* expected;  // a line of the final table
  } cases[] = {
      {1, "click 14\nclick 12\n", "12 D1[5] 6: #4D #QD #4C #AD TH 9C"},  // click, click: a click move
      {1, "click 14\nclick 12\n", "14 D1[7] 6: #5S #7C #JC #2D #4H KH"},  // and the card below turns up
      {1, "drag 14 1 13\n", "13 D1[6] 7: #9H #TS #3H #6C #4S TD 9C"},
      {1, "click 3\nclick 3\n", "3 Deck2 18: #"},                // each stock click deals three
      {1, "click 3\nclick 3\nundo\n", "3 Deck2 21: #"},
      {1, "click 14\nclick 14\ndrag 14 1 13\n", "13 D1[6] 7: "},  // the second click unselects
      {3, "dblclick 14\n", "4 D3[1] 1: A"},                      // a double click sends the Ace up
  };
  for (const Case& c : cases) {
    const Result r = Play(c.shuffle, c.moves);
    EXPECT_EQ(r.status, 0) << c.moves << r.err;
    EXPECT_NE(r.out.find(std::string("\n") + c.expected), std::string::npos) << c.moves << "\n" << r.out;
  }
}

TEST_F(Cli, RefusedMovesStopWithTheirLine) {
  struct Case {
    const char* moves;
    const char* message;
  } cases[] = {
      {"click 10\nclick 9\n", "line 2: 'click 9': move refused"},  // 8S onto 5H
      {"drag 10 1 8\n", "move refused"},                           // 8S onto QS
      {"drag 3 1 8\n", "the card cannot be lifted"},               // face down in the stock
      {"drag 4 1 8\n", "pile 4 has no card 1"},
      {"click 4\n", "the click does nothing"},
      {"dblclick 8\n", "the double click does nothing"},
      {"click 14\ndrag 13 1 12\n", "pile 14 is selected"},
      {"undo\n", "nothing to undo"},
      {"redo\n", "nothing to redo"},
  };
  for (const Case& c : cases) {
    const Result r = Play(1, c.moves);
    EXPECT_EQ(r.status, 1) << c.moves;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.moves << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << c.moves;
  }
}

// Whatever the input, the tool either plays it or names the line it refuses; it never crashes.
TEST_F(Cli, GarbageNeverCrashes) {
  auto refusedCleanly = [](const Result& r) {
    return r.status == 1 && r.err.rfind("quillon-cli: line ", 0) == 0 && r.err.find("Sanitizer") == std::string::npos &&
           r.err.find("runtime error") == std::string::npos;
  };
  const std::vector<std::string> lines = {
      "drag 8 99999999999999999999 9", "drag 8 0 9", "drag 8 -1 9", "drag 99999999999 1 9", "drag 8 1 -9223372036854775808",
      "click -0", "click 4294967296", "dblclick 256", "click 0", "drag 8 1 14 14", "tick 1", "undo 3", "DRAG 8 1 9",
      std::string("\0\xff\xfe click", 9), "click\t", std::string(100000, 'x'), "drag 8 1", "drag", "click 8 8",
      "dblclick -1", "drag +8 1 9", "drag 8 1e3 9", "drag 0x8 1 9"};
  for (const std::string& line : lines) {
    const Result r = Play(1, line + "\n");
    EXPECT_TRUE(refusedCleanly(r)) << line.substr(0, 40) << ": status " << r.status << " " << r.err.substr(0, 300);
  }

  // Seeded random scripts of plausible and implausible moves: played or refused, never anything else.
  std::mt19937 rng(4242);
  const char* words[] = {"drag", "click", "dblclick", "undo", "redo", "tick"};
  auto number = [&rng]() -> std::string {
    switch (rng() % 4) {
      case 0: return std::to_string(static_cast<int>(rng() % 16));
      case 1: return std::to_string(static_cast<int>(rng() % 600) - 100);
      case 2: return std::to_string(rng()) + std::to_string(rng());
      default: return std::to_string(1 + rng() % 14);
    }
  };
  for (int run = 0; run < 25; ++run) {
    std::string script;
    for (int i = 0; i < 40; ++i) {
      const std::string w = words[rng() % 6];
      script += w;
      const int args = w == "drag" ? 3 : (w == "click" || w == "dblclick") ? 1 : 0;
      for (int a = 0; a < args + (rng() % 10 == 0 ? 1 : 0); ++a) script += " " + number();
      script += "\n";
    }
    const Result r = Play(rng(), script);
    EXPECT_TRUE(r.status == 0 ? r.out.find("\nmoves ") != std::string::npos : refusedCleanly(r))
        << "run " << run << ": status " << r.status << " " << r.err.substr(0, 300);
  }
}

TEST_F(Cli, KlondikeFixtureIsWon) {
  const Result r = Run("play 108 3 '" + FixturePath() + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string tail = r.out.substr(r.out.rfind("\nmoves ") + 1);
  EXPECT_EQ(tail.substr(tail.find(" score ")), " score 208 won\n") << r.out;
  for (const char* f : {"\n4 D3[1] 13: A", "\n5 D3[2] 13: A", "\n6 D3[3] 13: A", "\n7 D3[4] 13: A"})
    EXPECT_NE(r.out.find(f), std::string::npos) << f;
  // A won game takes no further move.
  const Result after = Run("play 108 3 " + File("more.txt", ReadText(FixturePath()) + "tick\n"));
  EXPECT_EQ(after.status, 1);
  EXPECT_NE(after.err.find("already won"), std::string::npos);
}

// The table of the session in the tool's layout.
std::string SessionTable(const GameSession& s) {
  std::vector<const TDeck*> piles;
  for (const auto& d : s.board.Decks()) piles.push_back(d.get());
  std::sort(piles.begin(), piles.end(), [](const TDeck* a, const TDeck* b) { return a->DeckID() < b->DeckID(); });
  std::string out;
  for (const TDeck* d : piles) {
    out += std::to_string(d->DeckID()) + " " + s.PileName(d) + " " + std::to_string(d->CardsCount()) + ":";
    for (const TCard* c = d->BottomCard; c; c = c->FPrevCard)
      out += " " + test::CardText(c);
    out += "\n";
  }
  return out;
}

// Twelve moves, three undone, saved; opening replays nine and leaves three to redo.
// solve's move list is what play takes and wins with; a lost deal says so; both print their figures.
// A Klondike deal may also stay unknown within the positions given here (a node limit, so that the
// answers do not change on a busy machine; FreeCell's searches take turns, so a deal the whole search
// wins in 10,000 positions may take 65,000 in all).
TEST_F(Cli, SolvedDealsWinThroughPlay) {
  std::mt19937 pick(20261213);
  for (const char* game : {"32", "32", "32", "108", "108"}) {
    const std::string shuffle = std::to_string(pick() % 1'000'000);
    const Result r = Run(std::string("solve ") + game + " " + shuffle + " --nodes 200000 --seconds 600");
    ASSERT_NE(r.err.find("nodes "), std::string::npos) << r.err;
    if (r.status == 1) {
      EXPECT_EQ(r.out, "unwinnable\n");
      continue;
    }
    if (r.status == 2 && std::string(game) == "108") {
      EXPECT_EQ(r.out, "unknown\n");
      continue;
    }
    ASSERT_EQ(r.status, 0) << game << " " << shuffle << ": " << r.err;
    const Result played = Run(std::string("play ") + game + " " + shuffle + " " + File("solution.txt", r.out));
    EXPECT_NE(played.out.find(" won\n"), std::string::npos) << game << " " << shuffle << ": " << played.err;
  }
  const Result lost = Run("solve 467 1");
  EXPECT_EQ(lost.status, 1);
  EXPECT_EQ(lost.out, "unwinnable\n");
  const Result unknown = Run("solve 108 1 --nodes 100");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "unknown\n");
}

// solve over a range: a line a deal in the order asked, then the summary; exit 0 when every deal was
// decided (Two Cells 1 lost, 2 won), 1 when one stayed unknown; JSON lines with --json; bad ranges
// and options refused with exit 2.
TEST_F(Cli, SolveRangeLinesSummaryAndExitStatus) {
  const Result decided = Run("solve 467 1-2 --jobs 2 --nodes 3000000 --seconds 600");
  EXPECT_EQ(decided.status, 0) << decided.err;
  std::istringstream lines(decided.out);
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line);) got.push_back(line);
  ASSERT_EQ(got.size(), 3u) << decided.out;
  EXPECT_EQ(got[0].rfind("1 unwinnable 0 moves ", 0), 0u) << got[0];
  EXPECT_EQ(got[1].rfind("2 winnable ", 0), 0u) << got[1];
  EXPECT_NE(got[1].find(" positions "), std::string::npos) << got[1];
  EXPECT_EQ(got[2].rfind("summary: 2 deals, 1 winnable, 1 unwinnable, 0 unknown, 100.0% decided, median ", 0), 0u)
      << got[2];

  const Result unknown = Run("solve 108 3,1 --nodes 100 --jobs 1 --json");
  EXPECT_EQ(unknown.status, 1) << unknown.err;
  EXPECT_EQ(unknown.out.rfind("{\"shuffle\":3,\"verdict\":\"unknown\",\"moves\":0,\"positions\":", 0), 0u)
      << unknown.out;
  EXPECT_NE(unknown.out.find("\n{\"shuffle\":1,"), std::string::npos) << unknown.out;
  EXPECT_NE(unknown.out.find("\n{\"summary\":{\"deals\":2,\"winnable\":0,\"unwinnable\":0,\"unknown\":2,"),
            std::string::npos)
      << unknown.out;

  for (const char* args : {"solve 108 5-3", "solve 108 1-x", "solve 108 1-2 --jobs 0", "solve 108 1-2 --frob 1",
                           "solve 999 1-2", "solve 186 1-2 --json --json"}) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.err.rfind("quillon-cli: ", 0), 0u) << args << ": " << r.err;
  }
}

// odds and grade: the same seed gives the same answer; moves played first change what is seen.
TEST_F(Cli, OddsAndGrade) {
  const Result a = Run("odds 108 3 --samples 6 --seed 5 --positions 20000 --jobs 2");
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out.rfind("about ", 0), 0u) << a.out;
  EXPECT_NE(a.out.find("% from what you can see (6 samples: "), std::string::npos) << a.out;
  EXPECT_EQ(Run("odds 108 3 --samples 6 --seed 5 --positions 20000 --jobs 1").out, a.out);
  const Result played = Run("odds 108 3 " + File("clicks.txt", "click 3\n") + " --samples 6 --seed 5 --positions 20000");
  EXPECT_EQ(played.status, 0) << played.err;
  const Result freecell = Run("odds 32 1 --samples 3");
  EXPECT_EQ(freecell.out, "about 100% from what you can see (3 samples: 3 winnable, 0 unwinnable, 0 unknown)\n");
  EXPECT_EQ(Run("odds 108 3 --samples 0").status, 2);
  EXPECT_EQ(Run("odds 108 3 --seed x").status, 2);

  const Result lost = Run("grade 467 1 --samples 2");
  EXPECT_EQ(lost.status, 1);
  EXPECT_EQ(lost.out, "none\n");
  const Result won = Run("grade 32 1 --samples 2");
  EXPECT_EQ(won.status, 0) << won.err;
  EXPECT_TRUE(won.out == "easy\n" || won.out == "medium\n" || won.out == "hard\n") << won.out;
}

TEST_F(Cli, SavedGameOpensWithTheUndoneMovesToRedo) {
  const std::filesystem::path saved = dir / "k3.tolvar";
  const Result play = Play(3, FixtureMoves(12), "--undo 3 --save '" + saved.string() + "'");
  ASSERT_EQ(play.status, 0) << play.err;
  const Result nine = Play(3, FixtureMoves(9));
  const Result twelve = Play(3, FixtureMoves(12));
  ASSERT_EQ(nine.status, 0);
  EXPECT_EQ(TableOf(play.out), TableOf(nine.out));

  records::SavedGame game;
  const auto bytes = ReadWholeFile(saved);
  ASSERT_TRUE(bytes);
  ASSERT_EQ(records::DecodeSavedGame(*bytes, game), records::SavedGameDamage::None);
  EXPECT_EQ(game.header.GameType, 108);
  EXPECT_EQ(game.header.DealNumber, 3u);
  EXPECT_FALSE(game.header.Won);

  const Result open = Run("open '" + saved.string() + "'");
  ASSERT_EQ(open.status, 0) << open.err;
  EXPECT_EQ(open.out.rfind("game 108 Klondike shuffle 3\n", 0), 0u);
  EXPECT_EQ(TableOf(open.out), TableOf(nine.out));
  EXPECT_NE(open.out.find("\ncursor " + std::to_string(game.header.Cursor) + " of " + std::to_string(game.moves.size()) +
                          "\n"),
            std::string::npos)
      << open.out;

  // The same file in a session: nine moves to undo, three to redo, the playing time going on.
  ScriptedPrompts prompts;
  FixedClock clock(game.header.SaveTime + 0.25);
  GameSession session(&prompts, nullptr, nullptr);
  session.board.clock = &clock;
  SessionSavedGameHost host(session);
  ASSERT_EQ(records::OpenGame(saved, host, clock.Now()), records::OpenResult::Opened);
  EXPECT_EQ(SessionTable(session), TableOf(nine.out));
  EXPECT_EQ(session.board.MIndex, game.header.Cursor);
  EXPECT_NEAR(session.board.StartTime, game.header.StartTime + 0.25, 1e-9);
  EXPECT_EQ(session.board.GameStarted(), 1);
  EXPECT_FALSE(session.PutIntoStat) << "an opened game counts only when it is the auto-saved one";
  EXPECT_EQ(session.FileToSave, saved.string());

  int redone = 0;
  for (int i = 0; i < 5; ++i) {
    const int before = session.board.MIndex;
    session.NewRedo1Click();
    if (session.board.MIndex != before) ++redone;
  }
  EXPECT_EQ(redone, 3);
  EXPECT_EQ(SessionTable(session), TableOf(twelve.out));
  int undone = 0;
  for (int i = 0; i < 20; ++i) {
    const int before = session.board.MIndex;
    session.NewUndo1Click();
    if (session.board.MIndex != before) ++undone;
  }
  EXPECT_EQ(undone, 12);
  EXPECT_EQ(SessionTable(session), TableOf(Run("deal 108 3").out));
}

TEST_F(Cli, OpenRefusesDamagedFilesAndUnknownTypes) {
  const std::filesystem::path saved = dir / "k.tolvar";
  ASSERT_EQ(Play(3, FixtureMoves(4), "--save '" + saved.string() + "'").status, 0);
  std::vector<uint8_t> bytes = *ReadWholeFile(saved);
  auto write = [&](const std::vector<uint8_t>& b) {
    std::ofstream out(saved, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  };
  std::vector<uint8_t> truncated(bytes.begin(), bytes.end() - 3);
  std::vector<uint8_t> unknownType = bytes;
  unknownType[0] = 0x39, unknownType[1] = 0x02;  // 569
  std::vector<uint8_t> missingCustom = bytes;
  missingCustom[0] = 0xE8, missingCustom[1] = 0x03;  // 1000: a custom game that does not exist
  for (const auto& b : {truncated, unknownType, missingCustom}) {
    write(b);
    const Result r = Run("open '" + saved.string() + "'");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

TEST_F(Cli, DumpsStatisticsAsTextAndJson) {
  records::TPlayerList players;
  players.Add(records::Stat_type::Fresh("Anna", 45000));
  players.Record(0).statdata[108].wins = 3;
  players.Record(0).statdata[108].looses = 2;
  const std::filesystem::path stats = dir / "tolvarstatn.dat";
  ASSERT_TRUE(records::SaveStandardPlayerStat(players, stats));

  const Result text = Run("dump '" + stats.string() + "'");
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Anna"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("gameType: 108"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("wins: 3"), std::string::npos);
  EXPECT_NE(text.out.find("looses: 2"), std::string::npos);

  const Result json = Run("dump '" + stats.string() + "' --json");
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out.front(), '{');
  EXPECT_EQ(json.out.substr(json.out.size() - 2), "}\n");
  EXPECT_NE(json.out.find("\"Anna\""), std::string::npos);
  EXPECT_NE(json.out.find("\"gameType\": 108"), std::string::npos) << json.out.substr(0, 2000);
  EXPECT_NE(json.out.find("\"wins\": 3"), std::string::npos);

  EXPECT_EQ(Run("dump " + File("notes.txt", "hello")).status, 1) << "a file of no known kind";
}

TEST_F(Cli, CustomGamesDealThroughTheirBase) {
  TCustomGamesList customs;
  TCustomGame g;
  g.GameBase = 108;
  g.GameName = "Klondike by Ones";
  g.Redeals = -2;
  g.CardsOnClick = 1;
  g.dfTab = 34;
  g.dfeTab = 2;
  g.tabGrp = 9;
  customs.AddGame(g);
  ASSERT_TRUE(customs.SaveGamesToFile(dir / "custgame.dat"));
  const std::string file = "'" + (dir / "custgame.dat").string() + "'";

  const Result deal = Run("deal --custom " + file + " 0 5");
  ASSERT_EQ(deal.status, 0) << deal.err;
  EXPECT_EQ(deal.out.rfind("game 1000 Klondike by Ones shuffle 5\n", 0), 0u) << deal.out;
  EXPECT_EQ(deal.out.find("Deck_A"), std::string::npos);  // one card a click: no three-card fan

  // A click on the stock turns one card onto the waste.
  const Result play = Run("play --custom " + file + " 0 5 " + File("m.txt", "click 2\n"));
  ASSERT_EQ(play.status, 0) << play.err;
  std::istringstream lines(play.out);
  std::string line;
  bool checked = false;
  while (std::getline(lines, line))
    if (line.rfind("1 Deck1 1:", 0) == 0) checked = true;
  EXPECT_TRUE(checked) << play.out;

  EXPECT_EQ(Run("deal --custom " + file + " 1 5").status, 2);
  EXPECT_EQ(Run("deal --custom " + file + " x 5").status, 2);
  EXPECT_EQ(Run("deal --custom /nonexistent/custgame.dat 0 5").status, 2);
}

}  // namespace
}  // namespace quillon
