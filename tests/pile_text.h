#pragma once

#include <string>

#include "engine/card.h"
#include "engine/deck.h"

namespace quillon::test {

// A card as "AS", "TH", "KC", with a leading '#' when it lies face down.
inline std::string CardText(const TCard* c) {
  static const char kRanks[] = "?A23456789TJQK";
  static const char kSuits[] = "?CDHS";
  std::string s;
  if (!c->Face()) s += '#';
  s += kRanks[c->Rank()];
  s += kSuits[c->Suit()];
  return s;
}

// The pile's cards bottom to top as "AS 2H ...".
inline std::string PileText(const TDeck* pile) {
  std::string s;
  for (const TCard* c = pile->BottomCard; c; c = c->FPrevCard) {
    if (!s.empty()) s += ' ';
    s += CardText(c);
  }
  return s;
}

}  // namespace quillon::test
