/*
 * Sets up the discard pile D3[1] and the handlers that pairing games share. After a move,
 * PairingAfterMove sends a card and the same-rank card under it to D3[1], and AllDiscarded reports
 * when all 52 cards are there.
 */
#include "games/families/pairing.h"

#include "games/builders.h"
#include "i18n/text.h"

namespace quillon {

namespace {

constexpr const char* kDiscardTip = QUILLON_TEXT("quillon::Tips", "Pile for discarded cards");

}  // namespace

TDeck* NewDiscardPile(GameSession& s, int left, int top) {
  TDeck* d = s.NewPile(s.D3, 1);
  d->SetVLeft(left);
  d->SetVTop(top);
  d->Tag = kTagFoundation;
  d->SetShowEmpty(kShowEmptyFoundation);
  d->FCardVal = kFillEmptyAnySingleCard;
  d->OnSelect = TBoard::EmptySelectEvent();
  d->OnAddWithRule = TBoard::EmptyEvent();
  d->FTipString = kDiscardTip;
  d->FEmptyDeckTipString = kDiscardTip;
  return d;
}

TDeckNEvent PairingAfterMove(GameSession& s) {
  return TDeckNEvent([&s](TDeck* Source, TDeck* Dest, TCard* card) {
    // Moves from the session's Deck2 and moves onto the discard pile are ignored, and so is a
    // session that has no discard pile.
    if (!card || Source == s.Deck2 || Dest == s.D3[1] || !s.D3[1]) return;
    TCard* below = card->FNextCard;
    if (card->HostDeck() == Dest && below && below->Rank() == card->Rank()) s.D3[1]->MoveCards(below);
  });
}

bool MoveTopCardIfTaken(TDeck* pile, TDeck* d) {
  TCard* card = pile->TopCard;
  if (!card || !d->OnAddWithRule) return false;
  bool accept = false;
  // clicked is false here, and the rule may replace card with the one it would take.
  d->OnAddWithRule(d, card, accept, false);
  if (!accept || !card) return false;
  card->SetSelected(false);
  d->MoveCards(card);
  return true;
}

bool AllDiscarded(const GameSession& s) { return s.D3[1] && s.D3[1]->CardsCount() == 52; }

}  // namespace quillon
