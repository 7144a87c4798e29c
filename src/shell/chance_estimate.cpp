/*
 * Runs one odds estimate at a time on its own std::thread. Start stops and joins the previous
 * thread, then bumps a generation number that tags every progress and finished message posted back
 * to this object's thread, where a message whose generation is no longer current is dropped.
 */
#include "shell/chance_estimate.h"

#include <QMetaObject>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace quillon {

void ChanceEstimate::Stop() {
  cancel_ = true;
  if (thread_.joinable()) thread_.join();
  running_ = false;
}

void ChanceEstimate::Start(solver::PreparedTable prepared, const solver::OddsOptions& options, uint64_t table) {
  // The previous thread must be joined before thread_ is assigned again: assigning to a joinable
  // std::thread calls std::terminate.
  Stop();
  cancel_ = false;
  running_ = true;
  const uint64_t generation = ++generation_;
  thread_ = std::thread([this, prepared = std::move(prepared), options, table, generation] {
#if defined(__linux__)
    // The estimate takes only what the window leaves.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
    solver::OddsOptions o = options;
    o.cancel = &cancel_;
    o.progress = [this, generation](int done) {
      QMetaObject::invokeMethod(
          this,
          [this, generation, done] {
            if (generation == generation_) emit progress(done);
          },
          Qt::QueuedConnection);
    };
    const solver::Odds odds = solver::EstimateOdds(prepared, o);
    QMetaObject::invokeMethod(
        this,
        [this, generation, table, odds] {
          if (generation != generation_) return;
          running_ = false;
          emit finished(table, odds);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace quillon
