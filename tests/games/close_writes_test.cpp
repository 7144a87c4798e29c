#include "games/close_writes.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(CloseWrites, FailedWritesAreRetriedAndToldInOneMessage) {
  int statisticsTries = 0;
  bool diskFull = true;
  const std::vector<CloseWrite> writes = {
      {"custgame.dat", [] { return true; }},
      {"tolvarstatn.dat", [&] { return ++statisticsTries, !diskFull; }},
      {"tolvarcust.dat", [&] { return !diskFull; }},
  };
  std::vector<CloseWrite> failed = RunCloseWrites(writes);
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_EQ(failed[0].File, "tolvarstatn.dat");
  diskFull = false;
  EXPECT_TRUE(RunCloseWrites(failed).empty());
  EXPECT_EQ(statisticsTries, 2);

  struct Case {
    std::string autoSave;
    bool counted;
    std::vector<std::string> told, notTold;
  };
  const std::vector<Case> cases = {
      {"", false, {"tolvarstatn.dat", "tolvarcust.dat", "retry"}, {"custgame.dat", "game in progress"}},
      {"asg.lpg", true, {"asg.lpg (the game in progress was counted as lost instead)"}, {"neither"}},
      {"asg.lpg", false, {"asg.lpg (the game in progress could be neither saved nor counted)"}, {"counted as lost"}},
  };
  for (const Case& c : cases) {
    const std::string text = CloseWriteFailureText(failed, c.autoSave, c.counted);
    EXPECT_EQ(text.rfind("These files could not be written (the disk may be full):", 0), 0u);
    for (const std::string& t : c.told) EXPECT_NE(text.find(t), std::string::npos) << t;
    for (const std::string& t : c.notTold) EXPECT_EQ(text.find(t), std::string::npos) << t;
  }
}

}  // namespace
}  // namespace quillon
