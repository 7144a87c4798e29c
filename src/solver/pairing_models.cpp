#include "solver/pairing_models.h"

#include <cstdlib>

namespace quillon::solver {

// ---- Nestor ----------------------------------------------------------------------------------------

NestorModel::NestorModel(const Table& table) : table_(table) {}

bool NestorModel::Won(const State& s) const {
  for (int p = 0; p < table_.piles; ++p)
    if (s.height[p] != 0) return false;
  return true;
}

uint64_t NestorModel::Hash(const State& s) const {
  const Zobrist& z = Zobrist::Get();
  uint64_t h = 0;
  for (int p = 0; p < table_.piles; ++p) h ^= z.pile[p][s.height[p]];
  return h;
}

void NestorModel::Children(const State& s, MoveList<Move>& out) const {
  out.Clear();
  int tops[14] = {}, left[14] = {};  // by rank: piles showing it, cards of it still on the table
  for (int p = 0; p < table_.piles; ++p) {
    for (int i = 0; i < s.height[p]; ++i) ++left[RankOf(table_.cards[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)])];
    if (s.height[p] > 0) ++tops[RankOf(Top(s, p))];
  }
  for (int a = 0; a < table_.piles; ++a) {
    if (s.height[a] == 0) continue;
    const int rank = RankOf(Top(s, a));
    for (int b = a + 1; b < table_.piles; ++b) {
      if (s.height[b] == 0 || RankOf(Top(s, b)) != rank) continue;
      // Every card of the rank left is showing: they can only pair among themselves, in any order,
      // and pairing them now loses nothing. That pair is the only move tried.
      if (tops[rank] == left[rank]) {
        out.Clear();
        out.Add({static_cast<uint8_t>(a), static_cast<uint8_t>(b)}, 0);
        return;
      }
      // Pairs that uncover more of the taller piles first.
      out.Add({static_cast<uint8_t>(a), static_cast<uint8_t>(b)}, s.height[a] + s.height[b]);
    }
  }
  out.Sort();
}

void NestorModel::Apply(State& s, const Move& m) const {
  --s.height[m.from];
  --s.height[m.to];
}

int NestorModel::Score(const State& s) const {
  int score = 0;
  for (int p = 0; p < table_.piles; ++p) score -= 4 * s.height[p];
  return score;
}

// ---- Monte Carlo -----------------------------------------------------------------------------------

MonteCarloModel::MonteCarloModel(const Card* stockCards, int count) {
  for (int i = 0; i < count && i < kStockMax; ++i) stockCards_[i] = stockCards[i];
}

bool MonteCarloModel::Neighbours(int a, int b) {
  return a != b && std::abs(a / kWidth - b / kWidth) <= 1 && std::abs(a % kWidth - b % kWidth) <= 1;
}

bool MonteCarloModel::RearrangeActs(const State& s) {
  bool gap = false;
  for (int i = 0; i < kGrid; ++i) {
    if (s.grid[i] == kGap)
      gap = true;
    else if (gap)
      return true;
  }
  return gap && s.stock > 0;
}

bool MonteCarloModel::Won(const State& s) const {
  if (s.stock != 0) return false;
  for (Card c : s.grid)
    if (c != kGap) return false;
  return true;
}

uint64_t MonteCarloModel::Hash(const State& s) const {
  const Zobrist& z = Zobrist::Get();
  uint64_t h = z.extra[s.stock];
  for (int i = 0; i < kGrid; ++i)
    if (s.grid[i] != kGap) h ^= z.pile[i][KeyOf(s.grid[i])];
  return h;
}

void MonteCarloModel::Children(const State& s, MoveList<Move>& out) const {
  out.Clear();
  for (int a = 0; a < kGrid; ++a) {
    if (s.grid[a] == kGap) continue;
    // The neighbours after it in reading order: the rest of its row and the three below it.
    for (int b = a + 1; b < kGrid; ++b) {
      if (s.grid[b] == kGap || RankOf(s.grid[b]) != RankOf(s.grid[a]) || !Neighbours(a, b)) continue;
      // Pairs late in the grid first: they leave the cards before them where they are.
      out.Add({static_cast<uint8_t>(a), static_cast<uint8_t>(b)}, 100 + a);
    }
  }
  if (RearrangeActs(s)) out.Add({kRearrange, 0}, 0);
  out.Sort();
}

void MonteCarloModel::Apply(State& s, const Move& m) const {
  if (m.from != kRearrange) {
    s.grid[m.from] = kGap;
    s.grid[m.to] = kGap;
    return;
  }
  int n = 0;
  for (int i = 0; i < kGrid; ++i)
    if (s.grid[i] != kGap) s.grid[n++] = s.grid[i];
  for (; n < kGrid && s.stock > 0; ++n) s.grid[n] = static_cast<Card>(stockCards_[--s.stock] & ~kFaceDown);
  for (; n < kGrid; ++n) s.grid[n] = kGap;
}

int MonteCarloModel::Score(const State& s) const {
  int score = -4 * s.stock;
  for (Card c : s.grid) score -= c != kGap ? 4 : 0;
  return score;
}

}  // namespace quillon::solver
