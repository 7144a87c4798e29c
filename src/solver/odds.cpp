#include "solver/odds.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace quillon::solver {

uint64_t SampleSeed(uint64_t seed, int i) {
  return Mix(Mix(seed) + 0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(i + 1));
}

Odds EstimateOdds(const PreparedTable& table, const OddsOptions& options) {
  Limits limits;
  limits.maxNodes = options.positionsPerSample;
  limits.maxSeconds = 86'400;  // the positions limit the search, not the clock
  limits.maxMemoryBytes = options.memoryPerSample;
  limits.cancel = options.cancel;
  std::mutex mutex;
  std::atomic<int> next{0};
  Odds odds;
  auto work = [&] {
    for (int i; (i = next++) < options.samples;) {
      if (options.cancel && *options.cancel) break;
      const Result r = table.Sample(SampleSeed(options.seed, i)).Solve(limits);
      std::lock_guard lock(mutex);
      if (r.stats.cancelled || (options.cancel && *options.cancel)) {
        odds.cancelled = true;
        break;
      }
      ++odds.samples;
      switch (r.verdict) {
        case Verdict::Winnable: ++odds.winnable; break;
        case Verdict::Unwinnable: ++odds.unwinnable; break;
        case Verdict::Unknown: ++odds.unknown; break;
      }
      if (options.progress) options.progress(odds.samples);
    }
  };
  const int threads = std::clamp(options.jobs, 1, std::max(1, options.samples));
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  if (options.cancel && *options.cancel) odds.cancelled = true;
  return odds;
}

}  // namespace quillon::solver
