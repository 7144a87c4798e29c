#include "solver/worker.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace quillon::solver {

Worker::~Worker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    next_.reset();
    cancel_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

uint64_t Worker::Start(PreparedTable table, const Limits& limits) {
  uint64_t ticket;
  {
    std::lock_guard lock(mutex_);
    ticket = ++tickets_;
    next_ = Job{ticket, std::move(table), limits};
    cancel_ = true;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_all();
  return ticket;
}

void Worker::Cancel() {
  std::lock_guard lock(mutex_);
  next_.reset();
  cancel_ = true;
}

void Worker::Run() {
#if defined(__linux__)
  // On Linux a thread has its own nice value: the search takes only what the window leaves.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || next_; });
      if (stop_) return;
      job = std::move(*next_);
      next_.reset();
      cancel_ = false;
    }
    Limits limits = job.limits;
    limits.cancel = &cancel_;
    const Result r = job.table.Solve(limits);
    if (r.stats.cancelled) ++cancelled_;
    done_(job.ticket, r);
  }
}

}  // namespace quillon::solver
