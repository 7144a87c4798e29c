#pragma once

// What the family tests share: the deal re-derived from the ordered pack and the generator, and small
// pile helpers.

#include <cstddef>
#include <vector>

#include "engine/deck.h"
#include "engine/random.h"
#include "games/game_session.h"

namespace quillon::test {

// The CardIDs of a pile, bottom to top.
inline std::vector<int> Ids(const TDeck* pile) {
  std::vector<int> ids;
  for (TCard* c = pile->BottomCard; c; c = c->FPrevCard) ids.push_back(c->CardID());
  return ids;
}

// Draws as MoveRandomCard does from a pile whose cards (bottom to top) are ids.
inline int Draw(std::vector<int>& ids) {
  const std::size_t n = Random(static_cast<uint32_t>(ids.size()));
  const int id = ids[ids.size() - 1 - n];
  ids.erase(ids.end() - 1 - static_cast<std::ptrdiff_t>(n));
  return id;
}

inline std::vector<int> OrderedPack() {
  std::vector<int> ids;
  for (int id = 1; id <= 52; ++id) ids.push_back(id);
  return ids;
}

// The ordered pack of CardIDs 1..52, bottom to top, drawn as MoveRandomCard draws: a draw of n takes
// the (n + 1)-th card from the top.
struct PackModel {
  std::vector<int> ids;
  PackModel() {
    for (int id = 1; id <= 52; ++id) ids.push_back(id);
  }
  int Take(std::size_t fromTop) {  // 1 = top
    const std::size_t i = ids.size() - fromTop;
    const int id = ids[i];
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    return id;
  }
  int Draw() { return Take(Random(static_cast<uint32_t>(ids.size())) + 1); }
};

inline void EmptyPile(TDeck* pile) {
  while (pile->TopCard) pile->RemoveCard(pile->TopCard);
}

// The face-down cards of tableau piles D1[1..piles].
inline std::vector<int> DownCounts(const GameSession& s, int piles) {
  std::vector<int> n;
  for (int p = 1; p <= piles; ++p) n.push_back(s.D1[p]->FacedDownCount());
  return n;
}

}  // namespace quillon::test
