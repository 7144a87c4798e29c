#pragma once

#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/rules.h"
#include "pile_text.h"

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
  static std::string Describe(const TDeck* pile) { return PileText(pile); }

  // Installs a plain building handler: an empty pile takes a card of rank CardVal (any card when CardVal
  // is -1), otherwise the pile's Rule decides. When the card asked about does not fit, the handler walks
  // down through the face-up cards linked by the source pile's Rule and hands over the first that fits
  // (a group move), as the games' handlers do.
  static void PlainAdd(TDeck* pile) {
    pile->OnAddWithRule = [](TDeck* d, TCard*& card, bool& action, bool) {
      auto fits = [d](TCard* c) {
        if (!c || !c->Face()) return false;
        if (d->Empty()) return d->CardVal() < 0 || c->Rank() == d->CardVal();
        return d->Rule() && d->Rule()(d->TopCard, c);
      };
      for (TCard* c = card; c; c = c->FNextCard) {
        if (fits(c)) {
          card = c;
          action = true;
          return;
        }
        TDeck* from = c->HostDeck();
        TCard* below = c->FNextCard;
        if (!from || !below || !below->Face() || !from->Rule() || !from->Rule()(below, c)) break;
      }
      action = false;
    };
  }

  TBoard board;
};

}  // namespace quillon::test
