// The command-line tool's deal and play over the real executable.
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Result {
  int status;
  std::string out;
};

Result RunCli(const std::string& args) {
  const std::string cmd = std::string(QUILLON_CLI_PATH) + " " + args + " 2>/dev/null";
  Result r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
  r.status = pclose(p);
  return r;
}

class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(QUILLON_CLI_PATH).empty()) GTEST_SKIP() << "quillon-cli is not built";
  }
};

TEST_F(Cli, DealPrintsEveryPileAndRepeatsExactly) {
  const Result a = RunCli("deal 108 4294967295");
  ASSERT_EQ(a.status, 0);
  EXPECT_EQ(a.out.rfind("game 108 Klondike shuffle 4294967295\n1 Deck1 0:\n2 Deck_A 0:\n3 Deck2 24: #", 0), 0u);
  EXPECT_NE(a.out.find("\n8 D1[1] 1: "), std::string::npos);
  EXPECT_NE(a.out.find("\n14 D1[7] 7: #"), std::string::npos);
  EXPECT_EQ(RunCli("deal 108 4294967295").out, a.out);
  EXPECT_NE(RunCli("deal 108 4294967294").out, a.out);
  const Result s = RunCli("deal 181 0");
  ASSERT_EQ(s.status, 0);
  EXPECT_NE(s.out.find("\n20 D1[10] 5: #"), std::string::npos);
}

TEST_F(Cli, RefusesBadInput) {
  for (const char* args : {"deal 108 4294967296", "deal 108 -1", "deal 108 x", "deal 999 1", "deal 32 1", "deal",
                           "play 108 1 /nonexistent/moves", "frobnicate 1 2"})
    EXPECT_NE(RunCli(args).status, 0) << args;
  const std::string moves = testing::TempDir() + "/bad_moves.txt";
  for (const char* line : {"drag 8 1\n", "drag 8 1 99\n", "click 0\n", "drag 10 3 9\n", "jump\n"}) {
    std::ofstream(moves) << line;
    EXPECT_NE(RunCli("play 108 1 " + moves).status, 0) << line;
  }
  std::ofstream(moves) << "click 3\nundo\nredo\ntick\n";
  const Result ok = RunCli("play 108 1 " + moves);
  EXPECT_EQ(ok.status, 0);
  EXPECT_NE(ok.out.find("\nmoves 1 score -52 open\n"), std::string::npos) << ok.out;
}

}  // namespace
