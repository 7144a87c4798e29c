#include "games/supermove.h"

#include <deque>
#include <tuple>

#include "games/move_rules.h"

namespace quillon {

namespace {

class SupermovePlanner {
 public:
  SupermovePlanner(std::vector<TCard*> group, std::vector<TDeck*> cells, std::deque<TDeck*> columns)
      : group_(std::move(group)), cells_(std::move(cells)), columns_(std::move(columns)) {}

  bool Plan(TDeck* target) {
    Move(static_cast<int>(group_.size()), 0, target);
    return !failed_;
  }
  std::vector<SupermoveStep>& Steps() { return steps_; }

 private:
  // Moves n cards, counted from offset o below the group's top, onto target.
  void Move(int n, int o, TDeck* target) {
    if (failed_ || n <= 0) return;
    const int c = static_cast<int>(cells_.size()) + 1;
    int d = 0;
    if (c < n) {
      d = c;
      while (2 * d < n) d *= 2;
    }
    if (n - d < c && 2 * c >= n) d = n - c;
    std::vector<std::tuple<TDeck*, int, int>> parked;
    while (c < n) {
      if (columns_.empty() || d <= 0) {
        failed_ = true;
        return;
      }
      TDeck* x = columns_.front();
      columns_.pop_front();
      parked.emplace_back(x, o, d);
      Move(d, o, x);
      if (failed_) return;
      n -= d;
      o += d;
      if (c < n && 2 * c >= n)
        d = n - c;
      else
        d /= 2;
    }
    const int m = std::min(c, n);
    for (int i = 0; i < m - 1; ++i)
      steps_.push_back({group_[static_cast<std::size_t>(o + i)], cells_[static_cast<std::size_t>(i)]});
    steps_.push_back({group_[static_cast<std::size_t>(o + m - 1)], target});
    for (int i = m - 2; i >= 0; --i) steps_.push_back({group_[static_cast<std::size_t>(o + i)], target});
    for (auto it = parked.rbegin(); it != parked.rend(); ++it) {
      auto [x, po, pd] = *it;
      Move(pd, po, target);
      columns_.push_front(x);
    }
  }

  std::vector<TCard*> group_;  // from the top down
  std::vector<TDeck*> cells_;
  std::deque<TDeck*> columns_;
  std::vector<SupermoveStep> steps_;
  bool failed_ = false;
};

}  // namespace

std::vector<SupermoveStep> PlanSupermove(const TBoard& board, TCard* card, TDeck* target) {
  TDeck* S = card ? card->HostDeck() : nullptr;
  if (!S || !target) return {};
  FreeSpaces spaces = CollectFreeSpaces(board, S, target);
  if (spaces.Cells.empty() && !spaces.Columns.empty()) {
    spaces.Cells.push_back(spaces.Columns.back());
    spaces.Columns.pop_back();
  }
  std::vector<TCard*> group;
  for (TCard* c = S->TopCard; c; c = c->FNextCard) {
    group.push_back(c);
    if (c == card) break;
  }
  if (group.empty() || group.back() != card) return {};
  SupermovePlanner planner(std::move(group), std::move(spaces.Cells),
                           std::deque<TDeck*>(spaces.Columns.begin(), spaces.Columns.end()));
  if (!planner.Plan(target)) return {};
  return std::move(planner.Steps());
}

bool Supermove(TBoard& board, TCard* card, TDeck* target) {
  const std::vector<SupermoveStep> steps = PlanSupermove(board, card, target);
  if (steps.empty()) return false;
  board.BeginMove();
  for (const SupermoveStep& step : steps) step.Target->MoveCards(step.Card);
  board.EndMove();
  return true;
}

}  // namespace quillon
