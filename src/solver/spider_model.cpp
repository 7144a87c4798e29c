#include "solver/spider_model.h"

namespace quillon::solver {

namespace {

bool InRun(Card lower, Card upper) {
  return !IsDown(lower) && !IsDown(upper) && SuitOf(lower) == SuitOf(upper) && RankOf(upper) + 1 == RankOf(lower);
}

}  // namespace

int SpiderModel::RunLength(const State& s, int column) {
  const int n = s.piles.Size(column);
  if (n == 0 || IsDown(s.piles.Top(column))) return 0;
  int k = 1;
  while (k < n && InRun(s.piles.FromTop(column, k + 1), s.piles.FromTop(column, k))) ++k;
  return k;
}

uint64_t SpiderModel::Hash(const State& s) const {
  const Zobrist& z = Zobrist::Get();
  uint64_t h = z.extra[s.piles.Size(kStock)];  // the stock deals in a fixed order: its size says all
  for (int p = 0; p < kColumns; ++p) {
    uint64_t col = 0x51ED27ULL;
    const Card* c = s.piles.Begin(p);
    for (int i = 0, n = s.piles.Size(p); i < n && i < Zobrist::kDepth; ++i) col ^= z.pile[i][KeyOf(c[i])];
    h += Mix(col);  // columns are interchangeable
  }
  return h;
}

void SpiderModel::Children(const State& s, MoveList<Move>& out) const {
  out.Clear();
  bool anyEmpty = false;
  for (int p = 0; p < kColumns; ++p) anyEmpty |= s.piles.Empty(p);
  for (int from = 0; from < kColumns; ++from) {
    const int n = s.piles.Size(from);
    const int run = RunLength(s, from);
    if (run == 13) {  // a complete run, King to Ace: nothing can be built on its Ace, so it goes at once
      out.Clear();
      out.Add({static_cast<uint8_t>(from), kFoundation, 13}, 1000);
      return;
    }
    for (int k = 1; k <= run; ++k) {
      const Card bottom = s.piles.FromTop(from, k);
      const bool uncovers = k < n && IsDown(s.piles.FromTop(from, k + 1));
      const bool splits = k < n && InRun(s.piles.FromTop(from, k + 1), bottom);
      bool triedEmpty = false;
      for (int to = 0; to < kColumns; ++to) {
        if (to == from) continue;
        int score = 0;
        if (s.piles.Empty(to)) {
          if (triedEmpty || k == n) continue;  // empty columns are interchangeable
          triedEmpty = true;
          score = uncovers ? 300 : 50;
        } else {
          const Card top = s.piles.Top(to);
          if (RankOf(top) != RankOf(bottom) + 1) continue;
          score = SuitOf(top) == SuitOf(bottom) ? 600 : 200;
          if (uncovers) score += 300;
          if (k == n) score += 250;
          if (splits) score -= 250;
        }
        out.Add({static_cast<uint8_t>(from), static_cast<uint8_t>(to), static_cast<uint8_t>(k)}, score + k);
      }
    }
  }
  if (!anyEmpty && !s.piles.Empty(kStock)) out.Add({kStock, 0, 0}, 100);
  out.Sort();
}

void SpiderModel::Apply(State& s, const Move& m) const {
  if (m.count == 0) {
    for (int p = 0; p < kColumns; ++p) s.piles.Push(p, static_cast<Card>(s.piles.Pop(kStock) & ~kFaceDown));
    return;
  }
  if (m.to == kFoundation) {
    for (int i = 0; i < 13; ++i) s.piles.Pop(m.from);
    ++s.completed;
  } else {
    s.piles.MoveGroup(m.from, m.to, m.count);
  }
  if (!s.piles.Empty(m.from)) s.piles.FromTop(m.from, 1) &= static_cast<Card>(~kFaceDown);
}

int SpiderModel::Score(const State& s) const {
  int score = 400 * s.completed - 2 * s.piles.Size(kStock);
  for (int p = 0; p < kColumns; ++p) {
    const int n = s.piles.Size(p);
    if (n == 0) {
      score += 40;
      continue;
    }
    const Card* c = s.piles.Begin(p);
    for (int i = 0; i < n; ++i) {
      if (IsDown(c[i])) {
        score -= 15;
      } else if (i > 0 && !IsDown(c[i - 1])) {
        if (InRun(c[i - 1], c[i]))
          score += 12;
        else if (RankOf(c[i]) + 1 == RankOf(c[i - 1]))
          score += 4;
        else
          score -= 6;
      }
    }
  }
  return score;
}

}  // namespace quillon::solver
