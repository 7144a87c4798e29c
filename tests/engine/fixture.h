#pragma once

#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/rules.h"

namespace quillon::test {

// A board with its 208 cards and helpers to lay out small tables.
class BoardFixture {
 public:
  BoardFixture() { board.CreateCards(); }

  TDeck* NewPile(int vleft = 0, int vtop = 0) {
    TDeck* d = board.NewDeck();
    d->SetHostBoard(&board);
    d->SetVLeft(vleft);
    d->SetVTop(vtop);
    return d;
  }

  // The card of the first pack with that suit and rank.
  TCard* Card(int suit, int rank) const { return board.FindCardByID(MakeCardID(1, suit, rank)); }

  // Puts the card on the pile directly (no journal).
  TCard* Put(TDeck* pile, int suit, int rank, bool faceUp = true) {
    TCard* c = Card(suit, rank);
    if (c->HostDeck()) c->HostDeck()->RemoveCard(c);
    const bool log = board.WriteLog;
    board.WriteLog = false;
    c->SetFace(faceUp);
    board.WriteLog = log;
    pile->AddCard(c);
    c->SetVisible(true);
    c->BringToFront();
    return c;
  }

  // The pile's cards bottom to top as "AS 2H ..." (face-down cards with a leading '#').
  static std::string Describe(const TDeck* pile) {
    static const char kRanks[] = "?A23456789TJQK";
    static const char kSuits[] = "?CDHS";
    std::string s;
    for (const TCard* c = pile->BottomCard; c; c = c->FPrevCard) {
      if (!s.empty()) s += ' ';
      if (!c->Face()) s += '#';
      s += kRanks[c->Rank()];
      s += kSuits[c->Suit()];
    }
    return s;
  }

  TBoard board;
};

}  // namespace quillon::test
