// Flower Garden (14, the Stalls deal): its deal, the bouquet and its game timer routine. Its building
// rules come from the rule source through the universal builders.
#include "engine/autoplay.h"
#include "engine/rules.h"
#include "games/builders.h"
#include "games/families.h"
#include "games/game_session.h"
#include "games/move_rules.h"
#include "i18n/text.h"

namespace quillon {

namespace {

constexpr int kBouquet = 16;
constexpr int kBeds = 6;

// Brings the bouquet's cards to the front in pile order, so that each shows its left part again.
void BouquetRepaint(GameSession& s) {
  for (int i = 1; i <= kBouquet; ++i) {
    TDeck* p = s.D1[i];
    if (!p) continue;
    if (p->TopCard) p->TopCard->BringToFront();
    p->Invalidate();
  }
}

class StallsDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    TBoard& b = s.board;
    // The beds are placed below, in two rows of three.
    UniTableauFoundationOneRow(
        s, {.piles = s.D3, .count = 4, .baseRank = kAce, .at = {.left = 170, .top = 5, .spacing = 80}},
        {.piles = s.D2, .count = kBeds, .at = {}, .cardShiftRight = 12});
    for (int i = 3; i <= 4; ++i) s.D3[i]->Tag = kTagStock;
    for (int i = 1; i <= kBeds; ++i) {
      TDeck* bed = s.D2[i];
      bed->SetVLeft((i - 1) % 3 * 259 + 5);
      bed->SetVTop((i - 1) / 3 * 120 + 120);
      bed->Tag = kTagTableau;
      bed->FDeckTag = kBeds;
      if (i != 3 && i != 6) bed->FMaxWidth = 252;
    }
    for (int i = 1; i <= kBouquet; ++i) {
      TDeck* p = s.NewPile(s.D1, i);
      p->SetVLeft(39 * i - 34);
      p->SetVTop(370);
      p->FCanShowCard = true;
      p->SetShowEmpty(kShowEmptyNothing);
      p->Tag = kTagLastBuilderTag + i;
      p->FDeckTag = kBouquet;
      p->OnAddWithRule = TBoard::EmptyEvent();
      p->OnDoubleSelect = Uni_OnDoubleSelectDeck();
      p->OnAfterDragCancelled = TDeckEEvent([&s](TDeck*) { BouquetRepaint(s); });
      p->FTipString =
          QUILLON_TEXT("quillon::Tips", "Play cards from the Reserve to the foundations and to the tableau");
    }
    b.GResizable = b.VResizable = true;
    b.GCenterable = b.VCenterable = true;

    // The first foundation holds the pack while dealing.
    TDeck* pack = s.D3[1];
    FillPackPile(s, pack, 52);
    for (int i = 1; i <= kBouquet; ++i) s.D1[i]->MoveRandomCard(pack, true);
    for (int k = 1; k <= 36; ++k) s.D2[(k - 1) % kBeds + 1]->MoveRandomCard(pack, true);
    b.SetScore(-52);
    b.OnAfterUndo = TBoardUREvent([&s](TDeck*, TDeck*) { BouquetRepaint(s); });
    s.SetGameTimerHandler([&s] { Timer(s); });
  }

 private:
  static void Timer(GameSession& s) {
    TBoard& b = s.board;
    b.GameTimer.SetEnabled(false);
    b.FPositionChanged = false;
    TDeck* f1 = s.D3[1];
    if (!f1) return;
    const bool duplicates = b.DecksInGame > 1;
    for (PileArray* sources : {&s.D1, &s.D2}) {
      const int count = sources == &s.D1 ? kBouquet : kBeds;
      if (s.BaseAutoplay || s.AutoPlay == 0)
        AutoMoveStartCards(s.D3.First(), 4, sources->First(), duplicates, 1, nullptr, count);
      if (s.AutoPlay == 0)
        AutoMoveToFoundations(s.D3.First(), 4, sources->First(), count, false, f1->Wait(), 1, f1->Rule(), nullptr);
    }
    s.FinishTimerStep(s.CheckOnGameOver(s.D3, 4));
  }
};

}  // namespace

std::unique_ptr<GameFamilyDeal> MakeStallsDeal() { return std::make_unique<StallsDeal>(); }

}  // namespace quillon
