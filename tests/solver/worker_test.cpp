// The background worker: tables searched from their copy after the game is gone, a new search
// cancelling the one under way, each answer with its ticket.
#include <condition_variable>
#include <map>
#include <mutex>

#include <gtest/gtest.h>

#include "games/scripted_game.h"
#include "solver/worker.h"

namespace quillon::solver {
namespace {

PreparedTable Prepared(const char* game, const char* shuffle) {
  ScriptedGame g;
  std::string error;
  EXPECT_TRUE(g.Deal(game, shuffle, error)) << error;
  return PrepareTable(g.session());  // the game goes; the copy stays searchable
}

TEST(Worker, ANewSearchCancelsTheOneUnderWayAndEachAnswerKeepsItsTicket) {
  std::mutex m;
  std::condition_variable answered;
  std::map<uint64_t, Result> results;
  Worker worker([&](uint64_t ticket, const Result& r) {
    std::lock_guard lock(m);
    results[ticket] = r;
    answered.notify_all();
  });
  Limits limits;
  limits.maxSeconds = 60;
  // Klondike shuffle 1 takes millions of positions; shuffle 36 is won in about 1,500.
  const uint64_t longSearch = worker.Start(Prepared("108", "1"), limits);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const uint64_t next = worker.Start(Prepared("108", "36"), limits);
  EXPECT_NE(longSearch, next);

  std::unique_lock lock(m);
  ASSERT_TRUE(answered.wait_for(lock, std::chrono::seconds(30), [&] { return results.count(next) > 0; }));
  ASSERT_EQ(results.count(longSearch), 1u);
  EXPECT_EQ(results[longSearch].verdict, Verdict::Unknown);
  EXPECT_TRUE(results[longSearch].stats.cancelled);
  EXPECT_LT(results[longSearch].stats.seconds, 5.0);
  EXPECT_EQ(results[next].verdict, Verdict::Winnable);
  EXPECT_FALSE(results[next].moves.empty());
  EXPECT_EQ(worker.CancelledSearches(), 1);
}

// The worker goes while a search runs: it is cancelled and the thread joined.
TEST(Worker, DestroyingTheWorkerEndsTheSearch) {
  int answers = 0;
  {
    Worker worker([&](uint64_t, const Result& r) {
      EXPECT_TRUE(r.stats.cancelled);
      ++answers;
    });
    worker.Start(Prepared("108", "1"), Limits{});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace quillon::solver
