/*
 * Tests how the close-time writes are run and reported. Each CloseWrite pairs a file name with a
 * callback that returns whether its write worked. RunCloseWrites returns the failed entries in
 * their original order, so that list can be passed straight back in for a retry.
 * CloseWriteFailureText turns a failed list, an autosave name and a counted flag into the player's
 * message. The tests check the message's opening words, which names and phrases it holds, and that
 * a folder standing at a file's path stops the text from blaming a full disk.
 */
#include "games/close_writes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace quillon {
namespace {

TEST(CloseWrites, FailedWritesAreRetriedAndToldInOneMessage) {
  // Counts calls to the statistics writer: one in the first run and one in the retry, so it ends
  // at 2.
  int statisticsTries = 0;
  bool diskFull = true;
  const std::vector<CloseWrite> writes = {
      {"custgame.dat", [] { return true; }},
      {"tolvarstatn.dat", [&] { return ++statisticsTries, !diskFull; }},
      {"tolvarcust.dat", [&] { return !diskFull; }},
  };
  // custgame.dat returns true and drops out; the other two fail while diskFull is true, in list
  // order.
  std::vector<CloseWrite> failed = RunCloseWrites(writes);
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_EQ(failed[0].File, "tolvarstatn.dat");
  diskFull = false;
  // With diskFull cleared, both failed callbacks now succeed and nothing is left. The result is
  // discarded, so failed still holds both entries for the message cases below.
  EXPECT_TRUE(RunCloseWrites(failed).empty());
  EXPECT_EQ(statisticsTries, 2);

  struct Case {
    std::string autoSave;
    bool counted;
    std::vector<std::string> told, notTold;
  };
  // With no autosave the text lists both failed files and offers a retry, but never names the file
  // that was written or the game in progress. With an autosave name, the counted flag picks which
  // note follows the name.
  const std::vector<Case> cases = {
      {"", false, {"tolvarstatn.dat", "tolvarcust.dat", "retry"}, {"custgame.dat", "game in progress"}},
      {"asg.lpg", true, {"asg.lpg (the game in progress was counted as lost instead)"}, {"neither"}},
      {"asg.lpg", false, {"asg.lpg (the game in progress could be neither saved nor counted)"}, {"counted as lost"}},
  };
  for (const Case& c : cases) {
    const std::string text = CloseWriteFailureText(failed, c.autoSave, c.counted);
    // rfind(prefix, 0) == 0 is a starts-with check.
    EXPECT_EQ(text.rfind("These files could not be written (the disk may be full):", 0), 0u);
    for (const std::string& t : c.told) EXPECT_NE(text.find(t), std::string::npos) << t;
    for (const std::string& t : c.notTold) EXPECT_EQ(text.find(t), std::string::npos) << t;
  }
}

// A folder where a file belongs is no full disk: the message names what stands there and does not send
// the player to free space; one plain failure beside it and the disk may be the cause again.
TEST(CloseWrites, WhatStandsInAFilesPlaceIsNotBlamedOnTheDisk) {
  // remove_all with an error_code tolerates a missing directory, so each run starts empty.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillon-close-writes-test";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  // A directory takes the file's path, so writing tolvarstatn.dat there can only fail.
  std::filesystem::create_directories(dir / "tolvarstatn.dat");
  const std::string folder = (dir / "tolvarstatn.dat").string(), plain = (dir / "tolvarcust.dat").string();
  const auto never = [] { return false; };
  struct Case {
    std::vector<CloseWrite> failed;
    std::string autoSave;
    bool disk;
  };
  // Only the folder on its own drops the disk wording. A plain failure next to it, whether a
  // listed file or the autosave, brings the disk back as a possible cause.
  const std::vector<Case> cases = {
      {{{folder, never}}, "", false},
      {{{folder, never}}, plain, true},
      {{{folder, never}, {plain, never}}, "", true},
      {{{plain, never}}, "", true},
  };
  for (const Case& c : cases) {
    const std::string text = CloseWriteFailureText(c.failed, c.autoSave, false);
    SCOPED_TRACE(text);
    EXPECT_EQ(text.rfind(c.disk ? "These files could not be written (the disk may be full):"
                                : "These files could not be written:",
                         0),
              0u);
    // The two hints exclude each other: the disk case asks for space, the folder case asks to move
    // things away.
    EXPECT_EQ(text.find("Free some space") != std::string::npos, c.disk);
    EXPECT_EQ(text.find("Move away what stands in their place") != std::string::npos, !c.disk);
  }
  EXPECT_NE(CloseWriteFailureText({{folder, never}}, "", false).find(folder + " (it is a folder, not a file)"),
            std::string::npos);
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace quillon
