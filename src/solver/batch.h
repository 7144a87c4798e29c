#pragma once

// Many deals of one game solved in one process, on several threads: each deal is dealt on a board of
// its own, searched, and a won list replayed on that deal before it is reported. Dealing and replaying
// use the process-wide deal generator, so they take turns; the searches run side by side.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "solver/solver.h"

namespace quillon::solver {

// Shuffle numbers written as a range "FROM-TO" or a list of numbers and ranges separated by commas
// ("1-100", "7,12,400-410"); false with the reason for text that is neither, or a range that runs
// backwards or holds more than a million deals.
bool ParseShuffles(const std::string& text, std::vector<uint32_t>& shuffles, std::string& error);

struct DealAnswer {
  uint32_t shuffle = 0;
  Result result;  // a winnable list has been replayed to a win on the deal
};

// Solves each deal of GAME (a custom game's type needs the custom games file) on `jobs` threads
// (at least one), each within `limits`. `answered` is called on the calling thread once for each
// deal, in the order of `shuffles`, as soon as that deal and those before it are done.
void SolveDeals(int32_t type, const std::vector<uint32_t>& shuffles, const Limits& limits, int jobs,
                const std::filesystem::path& customGames, const std::function<void(const DealAnswer&)>& answered);

// The figures of a batch: how many of each verdict, the median search time, the most memory one
// search held, and the time of the whole batch.
struct BatchSummary {
  int deals = 0, winnable = 0, unwinnable = 0, unknown = 0;
  double medianSeconds = 0;
  std::size_t mostMemoryBytes = 0;
  int64_t positions = 0;
  double DecidedShare() const { return deals ? double(winnable + unwinnable) / deals : 0; }
};
BatchSummary Summarize(const std::vector<DealAnswer>& answers);

}  // namespace quillon::solver
