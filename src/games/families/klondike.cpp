// Klondike (108): its deal; its moves are the universal builders' handlers.
#include "games/builders.h"
#include "games/families.h"
#include "games/game_session.h"

namespace quillon {

namespace {

constexpr int kColumns = 7;

class KlondikeDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    SetCustomRotations(s);
    UniStockWaste(s, {.stockLeft = 5, .stockTop = 5, .wasteLeft = 100, .wasteTop = 5});
    UniTableauFoundationOneRowNew(
        s, {.piles = s.D3, .count = 4, .baseRank = kAce, .at = {.left = 230, .top = 5, .spacing = 76}},
        {.piles = s.D1, .count = kColumns, .at = {.left = 10, .top = 125, .spacing = 90}, .cardShiftDown = 17});
    KlondikeTableau(s, kColumns);
    s.board.GResizable = true;
    s.board.GCenterable = true;

    // Row by row, each row from its own column rightwards; the rest is the stock; the last card of each
    // column turns up.
    FillPackPile(s, s.Deck1, 52);
    for (int row = 1; row <= kColumns; ++row)
      for (int p = row; p <= kColumns; ++p) s.D1[p]->MoveRandomCard(s.Deck1, CardFace::Down);
    while (!s.Deck1->Empty()) s.Deck2->MoveRandomCard(s.Deck1, CardFace::Down);
    s.Deck1->SetGShift(2);
    s.Deck1->SetVShift(2);
    for (int p = 1; p <= kColumns; ++p) s.D1[p]->TopCard->SetFace(true);
    KeepFanOnWasteInUndo(s);
    s.SetGameTimerStep([&s] { return s.StandardTimerStep(); });
  }
};

}  // namespace

std::unique_ptr<GameFamilyDeal> MakeKlondikeDeal() { return std::make_unique<KlondikeDeal>(); }

}  // namespace quillon
