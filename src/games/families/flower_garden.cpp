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

// The beds, two rows of three below the foundations (the right ones may spread to the table's edge),
// and the bouquet, a row of fanned piles along the bottom.
constexpr int kBedsARow = 3;
constexpr PileRow kBedPlaces{.left = 5, .top = 120, .spacing = 259};
constexpr int kBedRowSpacing = 120;
constexpr int kBedMaxWidth = 252;
constexpr PileRow kBouquetPlaces{.left = 5, .top = 370, .spacing = 39};
constexpr int kCardsABed = 6;

void LayBeds(GameSession& s) {
  for (int i = 1; i <= kBeds; ++i) {
    TDeck* bed = s.D2[i];
    bed->SetVLeft((i - 1) % kBedsARow * kBedPlaces.spacing + kBedPlaces.left);
    bed->SetVTop((i - 1) / kBedsARow * kBedRowSpacing + kBedPlaces.top);
    bed->Tag = kTagTableau;
    bed->FDeckTag = kBeds;
    if (i % kBedsARow != 0) bed->FMaxWidth = kBedMaxWidth;
  }
}

void LayBouquet(GameSession& s) {
  for (int i = 1; i <= kBouquet; ++i) {
    TDeck* p = s.NewPile(s.D1, i);
    p->SetVLeft(kBouquetPlaces.spacing * (i - 1) + kBouquetPlaces.left);
    p->SetVTop(kBouquetPlaces.top);
    p->FCanShowCard = true;
    p->SetShowEmpty(kShowEmptyNothing);
    p->Tag = kTagLastBuilderTag + i;
    p->FDeckTag = kBouquet;
    p->OnAddWithRule = TBoard::EmptyEvent();
    p->OnDoubleSelect = Uni_OnDoubleSelectDeck();
    p->OnAfterDragCancelled = TDeckEEvent([&s](TDeck*) { BouquetRepaint(s); });
    p->FTipString = QUILLON_TEXT("quillon::Tips", "Play cards from the Reserve to the foundations and to the tableau");
  }
}

// The bouquet and the beds play to the foundations, the bouquet first.
std::optional<bool> TimerStep(GameSession& s) {
  TDeck* f1 = s.D3[1];
  if (!f1) return std::nullopt;
  for (PileArray* sources : {&s.D1, &s.D2}) {
    const AutoMovePiles piles{.foundations = s.D3.First(),
                              .foundationCount = 4,
                              .sources = sources->First(),
                              .sourceCount = sources == &s.D1 ? kBouquet : kBeds};
    if (s.BaseAutoplay || s.AutoPlay == 0)
      AutoMoveStartCards({.piles = piles, .duplicateSuits = s.board.DecksInGame > 1});
    if (s.AutoPlay == 0) AutoMoveToFoundations({.piles = piles, .wait = f1->Wait(), .rule = f1->Rule()});
  }
  return s.CheckOnGameOver(s.D3, 4);
}

class StallsDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    TBoard& b = s.board;
    UniTableauFoundationOneRow(
        s, {.piles = s.D3, .count = 4, .baseRank = kAce, .at = {.left = 170, .top = 5, .spacing = 80}},
        {.piles = s.D2, .count = kBeds, .at = {}, .cardShiftRight = 12});
    for (int i = 3; i <= 4; ++i) s.D3[i]->Tag = kTagUnclassed;
    LayBeds(s);
    LayBouquet(s);
    b.GResizable = b.VResizable = true;
    b.GCenterable = b.VCenterable = true;

    // One face-up card on each bouquet pile, then the beds in turn. The first foundation holds the
    // pack while dealing.
    TDeck* pack = s.D3[1];
    FillPackPile(s, pack, 52);
    for (int i = 1; i <= kBouquet; ++i) s.D1[i]->MoveRandomCard(pack, CardFace::Up);
    DealRoundRobin(pack, {.piles = s.D2, .count = kBeds, .cards = kBeds * kCardsABed, .face = CardFace::Up});
    b.SetScore(-52);
    b.OnAfterUndo = TBoardUREvent([&s](TDeck*, TDeck*) { BouquetRepaint(s); });
    s.SetGameTimerStep([&s] { return TimerStep(s); });
  }
};

}  // namespace

std::unique_ptr<GameFamilyDeal> MakeStallsDeal() { return std::make_unique<StallsDeal>(); }

}  // namespace quillon
