// Carpet (17): its deal, handlers and game timer routine. Its building rules come from the rule
// source through the universal builders.
#include "engine/autoplay.h"
#include "engine/rules.h"
#include "games/builders.h"
#include "games/families.h"
#include "games/game_session.h"
#include "games/move_rules.h"
#include "i18n/text.h"

namespace quillon {

namespace {

constexpr int kCarpet = 20;

TDeckEvent CarpetAdd() {
  return TDeckEvent([](TDeck* P, TCard*& card, bool& Action, bool) {
    Action = false;
    TDeck* from = card ? card->HostDeck() : nullptr;
    if (!from || P->FDisabledTag.Contains(from->Tag)) return;
    // Gaps are filled from the waste side only, never from another carpet pile.
    Action = P->Empty() && from->Tag <= kTagLastBuilderTag;
  });
}

TDeckEEvent CarpetWasteDoubleClick(GameSession& s) {
  return TDeckEEvent([&s](TDeck* waste) {
    TCard* card = waste->TopCard;
    TDeck* first = s.D3[1];
    if (!card || !first) return;
    for (int i = 1; i <= 4; ++i) {
      if (first->Rule() && first->Rule()(s.D3[i]->TopCard, card)) {
        card->SetSelected(false);
        s.D3[i]->MoveCards(card);
        return;
      }
    }
    for (int i = 1; i <= kCarpet; ++i) {
      if (s.D1[i] && s.D1[i]->Empty()) {
        card->SetSelected(false);
        s.D1[i]->MoveCards(card);
        return;
      }
    }
  });
}

class CarpetDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    TBoard& b = s.board;
    SetCustomRotations(s, s.GameType);
    UniStockWaste(s, {.stockLeft = 10, .stockTop = 260, .wasteLeft = 100, .wasteTop = 260});
    s.Deck1->OnDoubleSelect = CarpetWasteDoubleClick(s);
    UniFoundationOneRowNew(s,
                           {.piles = s.D3, .count = 4, .baseRank = kAce, .at = {.left = 227, .top = 5, .spacing = 82}});
    for (int i = 1; i <= kCarpet; ++i) {
      TDeck* p = s.NewPile(s.D1, i);
      p->SetVLeft((i - 1) % 5 * 75 + 200);
      p->SetVTop((i - 1) / 5 * 99 + 112);
      p->Tag = kTagLastBuilderTag + i;
      p->FDeckTag = kCarpet;
      p->OnAddWithRule = CarpetAdd();
      p->OnDoubleSelect = Uni_OnDoubleSelectDeck();
      p->FDisabledTag = TagSetType{kTagFoundation};
      p->FTipString = QUILLON_TEXT("quillon::Tips",
                                   "Play cards from the Tableau to the foundations    No building within the Tableau");
      p->FEmptyDeckTipString = QUILLON_TEXT("quillon::Tips", "Play %s on the empty Tableau");
    }
    b.GCenterable = b.VCenterable = true;
    b.CentralPoint = TPoint{385, 310};

    FillPackPile(s, s.Deck1, 52);
    for (int i = 1; i <= kCarpet; ++i) s.D1[i]->MoveRandomCard(s.Deck1, true);
    for (int k = 1; k <= 32; ++k) s.Deck2->MoveRandomCard(s.Deck1, false);
    s.Deck1->SetGShift(2);
    s.Deck1->SetVShift(2);
    SetDeal3URShift(s, 15);
    s.SetGameTimerHandler([&s] { Timer(s); });
  }

 private:
  static void Timer(GameSession& s) {
    TBoard& b = s.board;
    b.GameTimer.SetEnabled(false);
    b.FPositionChanged = false;
    if (!s.D3[1]) return;
    // Start cards go up whatever the autoplay settings.
    AutoMoveStartCards(s.D3.First(), 4, s.D1.First(), b.DecksInGame > 1, 1, s.Deck1, kCarpet);
    s.FinishTimerStep(s.CheckOnGameOver(s.D3, 4));
  }
};

}  // namespace

std::unique_ptr<GameFamilyDeal> MakeCarpetDeal() { return std::make_unique<CarpetDeal>(); }

}  // namespace quillon
