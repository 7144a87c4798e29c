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

// The carpet: four rows of five piles, each a gap a single card fills.
constexpr int kCarpet = 20;
constexpr int kCarpetRow = 5;
constexpr PileRow kCarpetPiles{.left = 200, .top = 112, .spacing = 75};
constexpr int kCarpetRowSpacing = 99;

class CarpetDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    TBoard& b = s.board;
    SetCustomRotations(s);
    UniStockWaste(s, {.stockLeft = 10, .stockTop = 260, .wasteLeft = 100, .wasteTop = 260});
    // The waste's card goes home, else to the first gap.
    s.Deck1->OnDoubleSelect = FoundationElseEmptyPile(s, s.D1, kCarpet);
    UniFoundationOneRowNew(s,
                           {.piles = s.D3, .count = 4, .baseRank = kAce, .at = {.left = 227, .top = 5, .spacing = 82}});
    for (int i = 1; i <= kCarpet; ++i) {
      TDeck* p = s.NewPile(s.D1, i);
      p->SetVLeft((i - 1) % kCarpetRow * kCarpetPiles.spacing + kCarpetPiles.left);
      p->SetVTop((i - 1) / kCarpetRow * kCarpetRowSpacing + kCarpetPiles.top);
      p->Tag = kTagLastBuilderTag + i;
      p->FDeckTag = kCarpet;
      // Gaps are filled from the waste side only, never from another carpet pile.
      p->OnAddWithRule = SingleCardAdd([](const TDeck* from, const TCard*) { return from->Tag <= kTagLastBuilderTag; });
      p->OnDoubleSelect = Uni_OnDoubleSelectDeck();
      p->FDisabledTag = TagSetType{kTagFoundation};
      p->FTipString = QUILLON_TEXT("quillon::Tips",
                                   "Play cards from the Tableau to the foundations    No building within the Tableau");
      p->FEmptyDeckTipString = QUILLON_TEXT("quillon::Tips", "Play %s on the empty Tableau");
    }
    b.GCenterable = b.VCenterable = true;
    b.CentralPoint = TPoint{385, 310};

    // One card face up on each carpet pile, the rest face down to the stock.
    FillPackPile(s, s.Deck1, 52);
    for (int i = 1; i <= kCarpet; ++i) s.D1[i]->MoveRandomCard(s.Deck1, CardFace::Up);
    for (int k = 1; k <= 52 - kCarpet; ++k) s.Deck2->MoveRandomCard(s.Deck1, CardFace::Down);
    s.Deck1->SetGShift(2);
    s.Deck1->SetVShift(2);
    KeepFanOnWasteInUndo(s);
    // Start cards go up whatever the autoplay settings.
    s.SetGameTimerStep([&s]() -> std::optional<bool> {
      if (!s.D3[1]) return std::nullopt;
      AutoMoveStartCards({.piles = {.foundations = s.D3.First(),
                                    .foundationCount = 4,
                                    .sources = s.D1.First(),
                                    .sourceCount = kCarpet,
                                    .clicked = s.Deck1},
                          .duplicateSuits = s.board.DecksInGame > 1});
      return s.CheckOnGameOver(s.D3, 4);
    });
  }
};

}  // namespace

std::unique_ptr<GameFamilyDeal> MakeCarpetDeal() { return std::make_unique<CarpetDeal>(); }

}  // namespace quillon
