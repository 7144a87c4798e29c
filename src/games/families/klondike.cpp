// Klondike (108): its deal; its moves are the universal builders' handlers.
#include "games/builders.h"
#include "games/families.h"
#include "games/game_session.h"

namespace quillon {

namespace {

class KlondikeDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    SetCustomRotations(s, s.GameType);
    UniStockWaste(s, {.stockLeft = 5, .stockTop = 5, .wasteLeft = 100, .wasteTop = 5});
    UniTableauFoundationOneRowNew(
        s, {.piles = s.D3, .count = 4, .baseRank = kAce, .at = {.left = 230, .top = 5, .spacing = 76}},
        {.piles = s.D1, .count = 7, .at = {.left = 10, .top = 125, .spacing = 90}, .cardShiftDown = 17});
    for (int i = 1; i <= 4; ++i) s.D3[i]->OnAfterMove = BP_OnAfterMove();
    for (int i = 1; i <= 7; ++i) {
      TDeck* p = s.D1[i];
      p->SetVBShift(11);
      p->Tag = kTagTableau;
      p->OnAfterMove = BP_OnAfterMove();
      p->FCardValAccepted = true;
    }
    s.board.GResizable = true;
    s.board.GCenterable = true;

    FillPackPile(s, s.Deck1, 52);
    for (int row = 1; row <= 7; ++row)
      for (int p = row; p <= 7; ++p) s.D1[p]->MoveRandomCard(s.Deck1, false);
    while (!s.Deck1->Empty()) s.Deck2->MoveRandomCard(s.Deck1, false);
    s.Deck1->SetGShift(2);
    s.Deck1->SetVShift(2);
    for (int p = 1; p <= 7; ++p) s.D1[p]->TopCard->SetFace(true);
    SetDeal3URShift(s, 15);
    s.SetGameTimerHandler([&s] { s.StandardGameTimer(); });
  }
};

}  // namespace

std::unique_ptr<GameFamilyDeal> MakeKlondikeDeal() { return std::make_unique<KlondikeDeal>(); }

}  // namespace quillon
