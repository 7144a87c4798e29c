#pragma once

// The generic search behind every game model: a depth-first search over copies of a compact state,
// children tried best first, with a transposition table of canonical 64-bit state hashes. It stops
// at a won state (winnable, with the moves that led there), when every reachable state has been seen
// (unwinnable), or at a node, time or memory limit or a cancellation (unknown).
//
// A model provides:
//   using State;                        // trivially copyable
//   using Move;                         // trivially copyable
//   bool Won(const State&) const;
//   uint64_t Hash(const State&) const;  // equal for states that play alike (canonical)
//   void Children(const State&, MoveList<Move>&) const;  // best first; one forced move where safe
//   void Apply(State&, const Move&) const;
//   int Score(const State&) const;      // for the best-first search: higher looks closer to a win
// and may provide, for the best-first search to find a child's hash and score from its parent's
// without going over the whole child:
//   struct Parent;                      // what Prepare keeps of a position
//   void Prepare(const State&, Parent&) const;
//   FiguresOf(const Parent&, const State& child, const Move&) const;  // .hash == Hash(child),
//                                                                     // .score == Score(child)
// and, for a won path to be made shorter, whether two states are the same table pile for pile:
//   bool Same(const State&, const State&) const;

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace quillon::solver {

enum class Verdict { Winnable, Unwinnable, Unknown };

struct Limits {
  int64_t maxNodes = std::numeric_limits<int64_t>::max();
  double maxSeconds = 60;
  std::size_t maxMemoryBytes = std::size_t{1} << 30;
  const std::atomic<bool>* cancel = nullptr;  // set from another thread to stop the search
};

struct SearchStats {
  int64_t nodes = 0;
  double seconds = 0;
  std::size_t memoryBytes = 0;  // the most the search held at once
  bool cancelled = false;
  bool outOfMemory = false;  // stopped by the memory limit
};

template <class Move>
struct MoveList {
  static constexpr int kCapacity = 1024;
  Move items[kCapacity];
  int16_t score[kCapacity];
  int size = 0;
  bool overflow = false;  // moves were left out: a search that ends cannot call it a loss
  void Clear() { size = 0; }
  void Add(const Move& m, int s) {
    if (size == kCapacity) {
      overflow = true;
      return;
    }
    items[size] = m;
    score[size] = static_cast<int16_t>(std::clamp(s, -32000, 32000));
    ++size;
  }
  // Highest score first, keeping the generation order among equals.
  void Sort() {
    for (int i = 1; i < size; ++i) {
      const Move m = items[i];
      const int16_t s = score[i];
      int j = i - 1;
      for (; j >= 0 && score[j] < s; --j) {
        items[j + 1] = items[j];
        score[j + 1] = score[j];
      }
      items[j + 1] = m;
      score[j + 1] = s;
    }
  }
};

// A set of 64-bit hashes, open addressing, doubling until the memory budget is spent.
class HashSet {
 public:
  explicit HashSet(std::size_t maxBytes) : maxBytes_(maxBytes) { Resize(std::size_t{1} << 12); }
  // True when the hash was not there and has been added; false when seen before or out of memory
  // (full() then tells which).
  bool Insert(uint64_t h) {
    if (h == 0) h = 1;
    if ((count_ + 1) * 4 > slots_.size() * 3) {
      if (slots_.size() * 2 * sizeof(uint64_t) > maxBytes_) {
        full_ = true;
        return false;
      }
      Resize(slots_.size() * 2);
    }
    std::size_t i = static_cast<std::size_t>(h) & mask_;
    while (slots_[i] != 0) {
      if (slots_[i] == h) return false;
      i = (i + 1) & mask_;
    }
    slots_[i] = h;
    ++count_;
    return true;
  }
  bool full() const { return full_; }
  std::size_t bytes() const { return slots_.size() * sizeof(uint64_t); }
  // The bytes the next Insert would add by doubling the table (0 when the hash fits as it is).
  std::size_t NextGrowth() const { return (count_ + 1) * 4 > slots_.size() * 3 ? bytes() : 0; }

 private:
  void Resize(std::size_t n) {
    std::vector<uint64_t> old;
    old.swap(slots_);
    slots_.assign(n, 0);
    mask_ = n - 1;
    for (uint64_t h : old) {
      if (h == 0) continue;
      std::size_t i = static_cast<std::size_t>(h) & mask_;
      while (slots_[i] != 0) i = (i + 1) & mask_;
      slots_[i] = h;
    }
  }
  std::vector<uint64_t> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
  std::size_t maxBytes_;
  bool full_ = false;
};

// The model's Parent, or an empty type for a model without one.
template <class Model>
struct ParentOf {
  struct type {};
};
template <class Model>
  requires requires { typename Model::Parent; }
struct ParentOf<Model> {
  using type = typename Model::Parent;
};

template <class Model>
struct SearchOutcome {
  Verdict verdict = Verdict::Unknown;
  std::vector<typename Model::Move> moves;
  SearchStats stats;
};

template <class Model>
SearchOutcome<Model> DepthFirstSearch(const Model& model, const typename Model::State& start, const Limits& limits) {
  using State = typename Model::State;
  using Move = typename Model::Move;
  // The path's positions; the children of each wait in one shared array, so that a deep path costs
  // only the moves it has not tried yet.
  struct Frame {
    State state;
    uint32_t begin, end, next;
  };
  SearchOutcome<Model> out;
  const auto t0 = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
  std::vector<Frame> stack;
  std::vector<Move> arena;
  MoveList<Move> children;
  HashSet seen(limits.maxMemoryBytes / 2);
  auto bytes = [&] { return seen.bytes() + stack.capacity() * sizeof(Frame) + arena.capacity() * sizeof(Move); };
  auto finish = [&](Verdict v) {
    if (v == Verdict::Unwinnable && children.overflow) v = Verdict::Unknown;
    out.verdict = v;
    out.stats.seconds = elapsed();
    out.stats.memoryBytes = std::max(out.stats.memoryBytes, bytes());
    return out;
  };
  // The seen set, the path and the waiting moves double when full: the bytes the next doublings add.
  auto growth = [&] {
    std::size_t more = seen.NextGrowth();
    if (stack.size() == stack.capacity()) more += std::max<std::size_t>(stack.capacity(), 1) * sizeof(Frame);
    if (arena.size() + static_cast<std::size_t>(children.size) > arena.capacity())
      more += std::max(arena.capacity(), static_cast<std::size_t>(children.size)) * sizeof(Move);
    return more;
  };
  bool full = false;  // a doubling would have passed the memory limit
  auto enter = [&](const State& s) -> bool {  // false when the state has been searched already
    if (bytes() + seen.NextGrowth() > limits.maxMemoryBytes) {
      full = true;
      return false;
    }
    if (!seen.Insert(model.Hash(s))) return false;
    model.Children(s, children);
    if (bytes() + growth() > limits.maxMemoryBytes) {
      full = true;
      return false;
    }
    const auto begin = static_cast<uint32_t>(arena.size());
    arena.insert(arena.end(), children.items, children.items + children.size);
    stack.push_back({s, begin, static_cast<uint32_t>(arena.size()), begin});
    return true;
  };

  if (model.Won(start)) return finish(Verdict::Winnable);
  enter(start);
  if (full) out.stats.outOfMemory = true;
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next == f.end) {
      arena.resize(f.begin);
      stack.pop_back();
      continue;
    }
    const Move m = arena[f.next++];
    ++out.stats.nodes;
    if ((out.stats.nodes & 1023) == 0) {
      out.stats.memoryBytes = std::max(out.stats.memoryBytes, bytes());
      if (limits.cancel && limits.cancel->load(std::memory_order_relaxed)) {
        out.stats.cancelled = true;
        return finish(Verdict::Unknown);
      }
      if (out.stats.memoryBytes > limits.maxMemoryBytes) out.stats.outOfMemory = true;
      if (elapsed() > limits.maxSeconds || out.stats.outOfMemory) return finish(Verdict::Unknown);
    }
    if (out.stats.nodes >= limits.maxNodes) return finish(Verdict::Unknown);
    State child = f.state;
    model.Apply(child, m);
    if (model.Won(child)) {
      for (const Frame& g : stack) out.moves.push_back(arena[g.next - 1]);
      return finish(Verdict::Winnable);
    }
    if (!enter(child) && (seen.full() || full)) {
      out.stats.outOfMemory = true;
      return finish(Verdict::Unknown);
    }
  }
  return finish(seen.full() || full ? Verdict::Unknown : Verdict::Unwinnable);
}

// Best first: the open position that scores highest is expanded next (less the moves it took to
// get there, so that shorter ways win ties). Every position reached is kept with the move that made
// it, so it finds short, direct wins where the depth-first search may wander; it costs memory, and
// it too proves a loss when nothing is left open.
template <class Model>
SearchOutcome<Model> BestFirstSearch(const Model& model, const typename Model::State& start, const Limits& limits) {
  using State = typename Model::State;
  using Move = typename Model::Move;
  struct Node {
    State state;
    uint32_t parent;
    Move move;
  };
  struct Open {
    int32_t score;
    uint32_t node;
    bool operator<(const Open& o) const { return score < o.score || (score == o.score && node < o.node); }
  };
  SearchOutcome<Model> out;
  const auto t0 = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
  std::vector<Node> nodes;
  std::vector<Open> open;  // a binary heap
  HashSet seen(limits.maxMemoryBytes / 4);
  MoveList<Move> children;
  std::vector<uint16_t> depth;
  auto bytes = [&] {
    return seen.bytes() + nodes.capacity() * sizeof(Node) + open.capacity() * sizeof(Open) +
           depth.capacity() * sizeof(uint16_t);
  };
  // What the next new position would add where a table or a vector has to double for it.
  auto growth = [&] {
    auto doubling = [](const auto& v) {
      return v.size() == v.capacity() ? std::max<std::size_t>(v.capacity(), 1) * sizeof(v[0]) : 0;
    };
    return seen.NextGrowth() + doubling(nodes) + doubling(open) + doubling(depth);
  };
  auto finish = [&](Verdict v) {
    if (v == Verdict::Unwinnable && children.overflow) v = Verdict::Unknown;
    out.verdict = v;
    out.stats.seconds = elapsed();
    out.stats.memoryBytes = std::max(out.stats.memoryBytes, bytes());
    return out;
  };
  constexpr bool kPilewise = requires { typename Model::Parent; };
  typename ParentOf<Model>::type parent;
  struct Figures {
    uint64_t hash;
    int score;
  };
  // The score only counts for a child not seen before: a model without FiguresOf finds it later.
  auto figuresOf = [&](const State& child, const Move& m) -> Figures {
    if constexpr (kPilewise) {
      const auto f = model.FiguresOf(parent, child, m);
      return {f.hash, f.score};
    } else {
      return {model.Hash(child), 0};
    }
  };
  auto scoreOf = [&](const State& child, const Figures& f) {
    if constexpr (kPilewise) return f.score;
    else return model.Score(child);
  };
  auto push = [&](const State& s, uint32_t parentNode, const Move& m, int score, int d) {
    nodes.push_back({s, parentNode, m});
    depth.push_back(static_cast<uint16_t>(std::min(d, 65535)));
    open.push_back({score - d, static_cast<uint32_t>(nodes.size() - 1)});
    std::push_heap(open.begin(), open.end());
  };
  auto path = [&](uint32_t n) {
    for (; n != 0; n = nodes[n].parent) out.moves.push_back(nodes[n].move);
    std::reverse(out.moves.begin(), out.moves.end());
  };

  if (model.Won(start)) return finish(Verdict::Winnable);
  seen.Insert(model.Hash(start));
  push(start, 0, Move{}, model.Score(start), 0);
  while (!open.empty()) {
    std::pop_heap(open.begin(), open.end());
    const uint32_t n = open.back().node;
    open.pop_back();
    const State s = nodes[n].state;
    const int d = depth[n] + 1;
    model.Children(s, children);
    if constexpr (kPilewise) model.Prepare(s, parent);
    for (int i = 0; i < children.size; ++i) {
      ++out.stats.nodes;
      if ((out.stats.nodes & 1023) == 0) {
        out.stats.memoryBytes = std::max(out.stats.memoryBytes, bytes());
        if (limits.cancel && limits.cancel->load(std::memory_order_relaxed)) {
          out.stats.cancelled = true;
          return finish(Verdict::Unknown);
        }
        if (elapsed() > limits.maxSeconds) return finish(Verdict::Unknown);
      }
      if (out.stats.nodes >= limits.maxNodes) return finish(Verdict::Unknown);
      State child = s;
      model.Apply(child, children.items[i]);
      const Figures figures = figuresOf(child, children.items[i]);
      // Stop before a doubling would pass the memory limit.
      if (bytes() + growth() > limits.maxMemoryBytes) {
        out.stats.outOfMemory = true;
        return finish(Verdict::Unknown);
      }
      if (!seen.Insert(figures.hash)) {
        if (seen.full()) {
          out.stats.outOfMemory = true;
          return finish(Verdict::Unknown);
        }
        continue;
      }
      if (model.Won(child)) {
        path(n);
        out.moves.push_back(children.items[i]);
        return finish(Verdict::Winnable);
      }
      push(child, n, children.items[i], scoreOf(child, figures), d);
    }
  }
  return finish(Verdict::Unwinnable);
}

// A won path made shorter: from each of its positions, the move that reaches the furthest later
// position of the path at once (the same table, pile for pile) stands for the moves between. A move
// put in is one the model offers where it is made; the path still ends on the same won table.
template <class Model>
  requires requires(const Model& m, const typename Model::State& s) { m.Same(s, s); }
void ShortenPath(const Model& model, const typename Model::State& start, std::vector<typename Model::Move>& moves) {
  using State = typename Model::State;
  using Move = typename Model::Move;
  std::vector<State> path{start};
  path.reserve(moves.size() + 1);
  for (const Move& m : moves) {
    State next = path.back();
    model.Apply(next, m);
    path.push_back(next);
  }
  std::unordered_multimap<uint64_t, std::size_t> at;
  for (std::size_t i = 0; i < path.size(); ++i) at.emplace(model.Hash(path[i]), i);
  auto children = std::make_unique<MoveList<Move>>();
  std::vector<Move> shorter;
  for (std::size_t i = 0; i < moves.size();) {
    std::size_t reach = i + 1;
    Move best = moves[i];
    model.Children(path[i], *children);
    for (int c = 0; c < children->size; ++c) {
      State child = path[i];
      model.Apply(child, children->items[c]);
      const auto [first, last] = at.equal_range(model.Hash(child));
      for (auto it = first; it != last; ++it)
        if (it->second > reach && model.Same(child, path[it->second])) {
          reach = it->second;
          best = children->items[c];
        }
    }
    shorter.push_back(best);
    i = reach;
  }
  moves = std::move(shorter);
}

}  // namespace quillon::solver
