#pragma once

// The solver's models of the pairing games: a card put on a card of its rank takes both off the table.
// Nestor pairs the tops of any two of its piles; Monte Carlo pairs neighbours on a grid of 25 and closes
// the gaps in reading order on a click of its stock, filling the end of the grid from the stock.

#include <array>
#include <cstdint>

#include "solver/cards.h"
#include "solver/search.h"

namespace quillon::solver {

class NestorModel {
 public:
  static constexpr int kMaxPiles = 12;
  static constexpr int kMaxDepth = 16;

  // The piles' cards, bottom first; only the piles' heights change as the game goes on.
  struct Table {
    int piles = 0;
    std::array<std::array<Card, kMaxDepth>, kMaxPiles> cards{};
  };
  struct State {
    uint8_t height[kMaxPiles] = {};
  };
  // The top card of `from` put on the top card of `to`.
  struct Move {
    uint8_t from = 0, to = 0;
  };

  explicit NestorModel(const Table& table);

  bool Won(const State& s) const;
  uint64_t Hash(const State& s) const;
  void Children(const State& s, MoveList<Move>& out) const;
  void Apply(State& s, const Move& m) const;
  int Score(const State& s) const;

 private:
  Card Top(const State& s, int p) const { return table_.cards[static_cast<std::size_t>(p)][s.height[p] - 1u]; }
  Table table_;
};

class MonteCarloModel {
 public:
  static constexpr int kGrid = 25;
  static constexpr int kWidth = 5;
  static constexpr int kStockMax = 52;
  static constexpr uint8_t kRearrange = 255;  // Move::from of the stock's click
  static constexpr Card kGap = 0;             // no card in a grid place (no card byte is 0)

  struct State {
    Card grid[kGrid] = {};
    uint8_t stock = 0;  // cards left in the stock: the next one dealt is stockCards[stock - 1]
  };
  // The card in place `from` put on its neighbour in place `to`; or the stock's click.
  struct Move {
    uint8_t from = 0, to = 0;
  };

  // stockCards bottom first, as the stock holds them.
  MonteCarloModel(const Card* stockCards, int count);

  bool Won(const State& s) const;
  uint64_t Hash(const State& s) const;
  void Children(const State& s, MoveList<Move>& out) const;
  void Apply(State& s, const Move& m) const;
  int Score(const State& s) const;

  // Whether places a and b (0..24, reading order) touch in a row, a column or a diagonal.
  static bool Neighbours(int a, int b);
  // Whether the click would change the table: a gap with a card after it, or a gap and cards to deal.
  static bool RearrangeActs(const State& s);

 private:
  Card stockCards_[kStockMax] = {};
};

}  // namespace quillon::solver
