#pragma once

// One background thread that searches prepared tables, one at a time, at the lowest priority. A new
// search cancels the one under way at once; only the newest waits. Each search is answered through
// the callback, on the worker thread, with the ticket Start gave it.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "solver/solver.h"

namespace quillon::solver {

class Worker {
 public:
  using Done = std::function<void(uint64_t ticket, const Result& result)>;
  explicit Worker(Done done) : done_(std::move(done)) {}
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  // Cancels the search under way and waits for the thread.
  ~Worker();

  // Cancels the search under way (it ends unknown and cancelled) and queues this one; its ticket.
  uint64_t Start(PreparedTable table, const Limits& limits);
  // Cancels the search under way and drops the queued one.
  void Cancel();
  // Searches answered with `cancelled`, for tests.
  int64_t CancelledSearches() const { return cancelled_; }

 private:
  struct Job {
    uint64_t ticket = 0;
    PreparedTable table;
    Limits limits;
  };
  void Run();

  Done done_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> next_;
  std::atomic<bool> cancel_{false};
  std::atomic<int64_t> cancelled_{0};
  bool stop_ = false;
  uint64_t tickets_ = 0;
  std::thread thread_;  // started with the first search
};

}  // namespace quillon::solver
