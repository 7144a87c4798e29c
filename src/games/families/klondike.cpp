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
    UniStockWaste(s, 5, 5, 5, 100);
    UniTableauFoundationOneRowNew(s, 230, 5, 0, 17, 7, s.D1, 90, 1, 125, 10, 1, 4, s.D3, 76, 1);
    for (int i = 1; i <= 4; ++i) s.D3[i]->OnAfterMove = BP_OnAfterMove();
    for (int i = 1; i <= 7; ++i) {
      TDeck* p = s.D1[i];
      p->SetVBShift(11);
      p->Tag = 4;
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
