#include "solver/batch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "catalogue/catalogue.h"
#include "games/scripted_game.h"

namespace quillon::solver {

namespace {

constexpr std::size_t kMostDeals = 1'000'000;
constexpr long long kLastShuffle = 4'294'967'295LL;

}  // namespace

bool ParseShuffles(const std::string& text, std::vector<uint32_t>& shuffles, std::string& error) {
  shuffles.clear();
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const std::string part = text.substr(at, comma - at);
    const std::size_t dash = part.find('-');
    long long from = 0, to = 0;
    const bool single = dash == std::string::npos;
    if (!ParseInt(single ? part : part.substr(0, dash), 0, kLastShuffle, from) ||
        !ParseInt(single ? part : part.substr(dash + 1), 0, kLastShuffle, to)) {
      error = "bad shuffle number or range: " + part;
      return false;
    }
    if (to < from) {
      error = "a range that runs backwards: " + part;
      return false;
    }
    if (static_cast<std::size_t>(to - from) >= kMostDeals - shuffles.size()) {
      error = "more than " + std::to_string(kMostDeals) + " deals";
      return false;
    }
    for (long long n = from; n <= to; ++n) shuffles.push_back(static_cast<uint32_t>(n));
    at = comma + 1;
  }
  return true;
}

void SolveDeals(int32_t type, const std::vector<uint32_t>& shuffles, const Limits& limits, int jobs,
                const std::filesystem::path& customGames, const std::function<void(const DealAnswer&)>& answered) {
  std::mutex board;  // dealing and replaying: the deal generator is the process's
  std::mutex mutex;  // the answers
  std::condition_variable ready;
  std::vector<std::optional<DealAnswer>> answers(shuffles.size());
  std::atomic<std::size_t> next{0};

  auto work = [&] {
    for (std::size_t i; (i = next++) < shuffles.size();) {
      DealAnswer a;
      a.shuffle = shuffles[i];
      std::unique_ptr<ScriptedGame> game;
      PreparedTable table;
      {
        std::lock_guard lock(board);
        game = std::make_unique<ScriptedGame>();
        std::string error;
        if ((customGames.empty() || type < kFirstCustomGameType || game->UseCustomGames(customGames, error)) &&
            game->Deal(std::to_string(type), std::to_string(a.shuffle), error))
          table = PrepareTable(game->session());
        else
          a.result.note = error;
      }
      if (a.result.note.empty()) a.result = table.Solve(limits);
      {
        std::lock_guard lock(board);
        if (a.result.verdict == Verdict::Winnable) {
          if (const std::string why = CheckMoves(*game, a.result.moves); !why.empty()) {
            a.result.verdict = Verdict::Unknown;
            a.result.note = "the replay refused the solution: " + why;
            a.result.moves.clear();
          }
        }
        game.reset();
      }
      {
        std::lock_guard lock(mutex);
        answers[i] = std::move(a);
      }
      ready.notify_all();
    }
  };

  const auto count = static_cast<std::size_t>(std::clamp<int>(jobs, 1, std::max<int>(1, int(shuffles.size()))));
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < count; ++t) threads.emplace_back(work);
  for (std::size_t i = 0; i < shuffles.size(); ++i) {
    DealAnswer a;
    {
      std::unique_lock lock(mutex);
      ready.wait(lock, [&] { return answers[i].has_value(); });
      a = std::move(*answers[i]);
      answers[i].reset();
    }
    answered(a);
  }
  for (std::thread& t : threads) t.join();
}

BatchSummary Summarize(const std::vector<DealAnswer>& answers) {
  BatchSummary s;
  std::vector<double> times;
  for (const DealAnswer& a : answers) {
    ++s.deals;
    switch (a.result.verdict) {
      case Verdict::Winnable: ++s.winnable; break;
      case Verdict::Unwinnable: ++s.unwinnable; break;
      case Verdict::Unknown: ++s.unknown; break;
    }
    times.push_back(a.result.stats.seconds);
    s.mostMemoryBytes = std::max(s.mostMemoryBytes, a.result.stats.memoryBytes);
    s.positions += a.result.stats.nodes;
  }
  if (!times.empty()) {
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    s.medianSeconds = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  }
  return s;
}

}  // namespace quillon::solver
