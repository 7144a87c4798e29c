#pragma once

// Piles of card bytes packed end to end in one fixed array: pile p holds cards[start[p]..start[p+1]),
// bottom first. Copying a table is one small memcpy and moving cards never allocates.

#include <cstdint>
#include <cstring>

#include "solver/cards.h"

namespace quillon::solver {

template <int kCards, int kPiles>
struct PackedPiles {
  uint8_t start[kPiles + 1] = {};
  Card cards[kCards] = {};

  int Size(int p) const { return start[p + 1] - start[p]; }
  bool Empty(int p) const { return start[p + 1] == start[p]; }
  const Card* Begin(int p) const { return cards + start[p]; }
  Card* Begin(int p) { return cards + start[p]; }
  // The card n from the top (1 the top card).
  Card FromTop(int p, int n) const { return cards[start[p + 1] - n]; }
  Card& FromTop(int p, int n) { return cards[start[p + 1] - n]; }
  Card Top(int p) const { return FromTop(p, 1); }

  void Push(int p, Card c) { Insert(p, &c, 1); }
  Card Pop(int p) {
    const Card c = Top(p);
    Erase(p, 1);
    return c;
  }
  // Moves the top n cards of one pile onto another, keeping their order: the cards between the two
  // places shift by n, and so do the starts of the piles between.
  void MoveGroup(int from, int to, int n) {
    Card group[kCards];
    const auto size = static_cast<std::size_t>(n);
    const int src = start[from + 1] - n, dst = start[to + 1];
    std::memcpy(group, cards + src, size);
    if (from < to) {
      std::memmove(cards + src, cards + src + n, static_cast<std::size_t>(dst - src - n));
      std::memcpy(cards + dst - n, group, size);
      for (int q = from + 1; q <= to; ++q) start[q] = static_cast<uint8_t>(start[q] - n);
    } else {
      std::memmove(cards + dst + n, cards + dst, static_cast<std::size_t>(src - dst));
      std::memcpy(cards + dst, group, size);
      for (int q = to + 1; q <= from; ++q) start[q] = static_cast<uint8_t>(start[q] + n);
    }
  }

 private:
  void Erase(int p, int n) {
    const int pos = start[p + 1] - n, total = start[kPiles];
    std::memmove(cards + pos, cards + pos + n, static_cast<std::size_t>(total - pos - n));
    for (int q = p + 1; q <= kPiles; ++q) start[q] = static_cast<uint8_t>(start[q] - n);
  }
  void Insert(int p, const Card* group, int n) {
    const int pos = start[p + 1], total = start[kPiles];
    std::memmove(cards + pos + n, cards + pos, static_cast<std::size_t>(total - pos));
    std::memcpy(cards + pos, group, static_cast<std::size_t>(n));
    for (int q = p + 1; q <= kPiles; ++q) start[q] = static_cast<uint8_t>(start[q] + n);
  }
};

}  // namespace quillon::solver
