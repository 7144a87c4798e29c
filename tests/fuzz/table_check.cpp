/*
 * Walks each pile of a board from BottomCard through GetPreviousCard. It checks that every card
 * names that pile as host, that no card turns up on two piles, and that the walk's length equals
 * CardsCount. It returns the count of distinct cards.
 */
#include "table_check.h"

#include <set>

#include "engine/deck.h"

namespace quillon::fuzz {

int CheckTable(const TBoard& board) {
  std::set<const TCard*> seen;
  for (const auto& deck : board.Decks()) {
    int n = 0;
    for (const TCard* c = deck->BottomCard; c; c = c->GetPreviousCard()) {
      Check(c->HostDeck() == deck.get(), "a card lies on the pile that lists it");
      Check(seen.insert(c).second, "no card lies on two piles");
      // Checked inside the loop so that a cycle in the links stops at the first extra card instead
      // of walking forever.
      Check(++n <= deck->CardsCount(), "a pile holds no more cards than it counts");
    }
    Check(n == deck->CardsCount(), "a pile holds as many cards as it counts");
  }
  return static_cast<int>(seen.size());
}

}  // namespace quillon::fuzz
