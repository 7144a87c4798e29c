#pragma once

// A player's fair chances: how often a deal consistent with what they have seen can be won. Deals
// are sampled with the unseen cards shuffled among their places (PreparedTable::Sample), each solved
// briefly within a number of positions (not a time, so that the same seed gives the same answer on
// any machine and load).

#include <atomic>
#include <cstdint>
#include <functional>

#include "solver/solver.h"

namespace quillon::solver {

struct OddsOptions {
  int samples = 100;
  uint64_t seed = 1;
  int64_t positionsPerSample = 300'000;
  std::size_t memoryPerSample = std::size_t{128} << 20;
  int jobs = 1;                               // threads solving samples side by side
  const std::atomic<bool>* cancel = nullptr;  // set from another thread to stop
  // Called after each sample with the number done so far (on one of the solving threads, one call
  // at a time).
  std::function<void(int done)> progress;
};

struct Odds {
  int samples = 0;  // solved
  int winnable = 0, unwinnable = 0, unknown = 0;
  bool cancelled = false;
  // The share of the samples won, in whole percent (a sample left undecided counts as not won).
  int Percent() const { return samples ? static_cast<int>((200LL * winnable + samples) / (2LL * samples)) : 0; }
};

// The seed of sample i of an estimate: the samples are the same whichever thread solves them.
uint64_t SampleSeed(uint64_t seed, int i);

// Solves options.samples samples of the table. A cancelled estimate holds what was solved before.
Odds EstimateOdds(const PreparedTable& table, const OddsOptions& options);

}  // namespace quillon::solver
