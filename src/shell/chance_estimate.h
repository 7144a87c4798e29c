#pragma once

// "Estimate My Chances" off the window's thread: the fair chances of a table (deals consistent with
// what the player has seen, each solved briefly) on a thread of its own at the lowest priority, its
// progress and its answer sent back to the window's thread. Cancel stops it at once; a new estimate
// cancels the one under way.

#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "solver/odds.h"

namespace quillon {

class ChanceEstimate : public QObject {
  Q_OBJECT
 public:
  explicit ChanceEstimate(QObject* parent = nullptr) : QObject(parent) {}
  ~ChanceEstimate() override { Stop(); }

  // Starts estimating the table's chances (the one under way is cancelled first); `table` names the
  // table for the answer (its fingerprint).
  void Start(solver::PreparedTable prepared, const solver::OddsOptions& options, uint64_t table);
  // Stops the estimate under way; its finished() still comes, cancelled.
  void Cancel() { cancel_ = true; }
  bool Running() const { return running_; }

 signals:
  void progress(int done);
  void finished(uint64_t table, const quillon::solver::Odds& odds);

 private:
  void Stop();

  std::atomic<bool> cancel_{false};
  bool running_ = false;
  uint64_t generation_ = 0;  // answers of an estimate replaced since are dropped
  std::thread thread_;
};

}  // namespace quillon
