// Nestor (71): a pairing game with fixed rules; its deal, the pairing handlers and its game timer routine.
#include "engine/rules.h"
#include "games/builders.h"
#include "games/families.h"
#include "games/families/pairing.h"
#include "games/game_session.h"
#include "i18n/text.h"

namespace quillon {

namespace {

// Eight columns and four reserves give the twelve pairing piles; once the deal links the reserves
// in, D1[1..12] reaches all of them.
constexpr int kNestorTableaux = 8;
constexpr int kNestorReserves = 4;
constexpr int kNestorPiles = kNestorTableaux + kNestorReserves;
constexpr int kCardsAColumn = 6;  // of distinct ranks

TDeckEvent PairingAdd() {
  return TDeckEvent([](TDeck* P, TCard*& card, bool& Action, bool) {
    // Only a card of the same rank from another pile is taken, and only onto a card: an empty pile
    // takes nothing.
    Action = P->TopCard && card && card->HostDeck() != P && P->TopCard->Rank() == card->Rank();
  });
}

TDeckEEvent PairingDoubleClick(GameSession& s) {
  return TDeckEEvent([&s](TDeck* pile) {
    // Moves the top card onto the first other pile, in D1 order, that takes it; it makes one move
    // at most.
    for (int i = 1; i <= kNestorPiles; ++i) {
      TDeck* d = s.D1[i];
      if (d && d != pile && MoveTopCardIfTaken(pile, d)) return;
    }
  });
}

void SetPairingPile(GameSession& s, TDeck* p) {
  p->SetVShift(20);
  p->FCanShowCard = false;
  p->Tag = kTagTableau;
  p->SetShowEmpty(kShowEmptyNothing);
  p->OnAddWithRule = PairingAdd();
  p->OnDoubleSelect = PairingDoubleClick(s);
  p->FDeckTag = kNestorPiles;
  p->FTipString = QUILLON_TEXT("quillon::Tips", "Discard pairs of cards of the same rank");
  p->FEmptyDeckTipString = QUILLON_TEXT("quillon::Tips", "No building");
}

class NestorDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    TBoard& b = s.board;
    const auto [pack, spare] = NewPackAndSpare(s, 5);
    NewDiscardPile(s, 10, 350);
    for (int i = 1; i <= kNestorTableaux; ++i) {
      TDeck* p = s.NewPile(s.D1, i);
      // Columns sit 85 apart, from left 10 to 605; the reserves below run from 180 to 435.
      p->SetVLeft(85 * i - 75);
      p->SetVTop(10);
      SetPairingPile(s, p);
    }
    for (int i = 1; i <= kNestorReserves; ++i) {
      TDeck* p = s.NewPile(s.D2, i);
      p->SetVLeft(85 * i + 95);
      p->SetVTop(230);
      SetPairingPile(s, p);
    }
    // D1[9..12] now point at the reserves, so the after-move loop below and the double-click
    // handler reach them too.
    for (int i = 1; i <= kNestorReserves; ++i) s.D1[kNestorTableaux + i] = s.D2[i];
    b.GResizable = b.VResizable = true;
    b.GCenterable = b.VCenterable = true;

    FillPackPile(s, pack, 52);
    // The columns take 48 cards and the reserves the last four, so the pack is empty when it is
    // freed.
    for (int p = 1; p <= kNestorTableaux; ++p) DealDistinctRanks(s.D1[p], pack, kCardsAColumn);
    for (int i = 1; i <= kNestorReserves; ++i) s.D2[i]->MoveRandomCard(pack, CardFace::Up);
    b.FreeDeck(pack);
    b.FreeDeck(spare);
    s.Deck1 = nullptr;
    s.Deck2 = nullptr;
    for (int i = 1; i <= kNestorPiles; ++i) s.D1[i]->OnAfterMove = PairingAfterMove(s);
    s.SetGameTimerStep([&s] { return AllDiscarded(s); });
  }
};

}  // namespace

void DealDistinctRanks(TDeck* pile, TDeck* pack, int count) {
  auto rankInPile = [pile](int rank, const TCard* except) {
    for (const TCard* c = pile->TopCard; c; c = c->FNextCard)
      if (c != except && c->Rank() == rank) return true;
    return false;
  };
  for (int n = 1; n <= count && !pack->Empty(); ++n) {
    // When the pack holds no card of a rank the pile lacks, redrawing could never end: take the draw.
    bool possible = false;
    for (const TCard* c = pack->TopCard; c && !possible; c = c->FNextCard) possible = !rankInPile(c->Rank(), nullptr);
    for (;;) {
      pile->MoveRandomCard(pack, CardFace::Up);
      TCard* top = pile->TopCard;
      // The draw stays when it is the pile's first card, when no redraw could help, or when its
      // rank is new among the cards below it; otherwise MoveCardByNum hands it back to the pack
      // for another draw. Example: a pile of 3 and 7, with only 3s and 7s left in the pack, keeps
      // its first draw.
      if (pile->CardsCount() == 1 || !possible || !rankInPile(top->Rank(), top)) break;
      pack->MoveCardByNum(pile, 1, true);
    }
  }
}

std::unique_ptr<GameFamilyDeal> MakeNestorDeal() { return std::make_unique<NestorDeal>(); }

}  // namespace quillon
