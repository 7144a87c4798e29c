// The FreeCell family (FreeCell 32, Relaxed Freecell 459, Three Cells 466, Two Cells 467, HardCell 487,
// Brave Freecell 519): its deal, the cells and the FreeCell double click.
#include "engine/rules.h"
#include "games/builders.h"
#include "games/families.h"
#include "games/game_session.h"
#include "i18n/text.h"

namespace quillon {

namespace {

using namespace game_type;

TDeckEvent CellAdd() {
  return TDeckEvent([](TDeck* P, TCard*& card, bool& Action, bool) {
    Action = false;
    TDeck* from = card ? card->HostDeck() : nullptr;
    if (!from || P->FDisabledTag.Contains(from->Tag)) return;
    Action = P->Empty() && card == from->TopCard;
  });
}

TDeckEEvent FreeCellDoubleClick(GameSession& s) {
  return TDeckEEvent([&s](TDeck* pile) {
    TCard* card = pile->TopCard;
    TDeck* first = s.D3[1];
    if (!card || !first || !first->Rule()) return;
    for (int i = 1; i <= first->DeckTag(); ++i) {
      TDeck* f = s.D3[i];
      // An empty foundation takes nothing by rule: Aces go there by the game timer's start-card move.
      if (f && first->Rule()(f->TopCard, card)) {
        card->SetSelected(false);
        f->MoveCards(card);
        return;
      }
    }
    for (int i = 1; i <= 4; ++i) {
      TDeck* cell = s.D2[i];
      if (cell && cell->Empty()) {
        card->SetSelected(false);
        cell->MoveCards(card);
        return;
      }
    }
  });
}

// The tableau's count for the game timer: its automatic moves take D1 with this count, the eight
// tableau piles and, from entry 9 on, the cells.
constexpr int kTimerPiles = 12;

int CellCount(int32_t type) {
  if (type == kThreeCells) return 3;
  if (type == kTwoCells) return 2;
  return 4;
}

class FreeCellDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    const int32_t type = s.LaunchedGameType;
    const auto [pack, spare] = NewPackAndSpare(s, 410);

    UniFoundationOneRowNew(s,
                           {.piles = s.D3, .count = 4, .baseRank = kAce, .at = {.left = 331, .top = 5, .spacing = 75}});
    const int cells = CellCount(type);
    for (int i = 1; i <= cells; ++i) {
      TDeck* c = s.NewPile(s.D2, i);
      c->SetVLeft(75 * i - 65);
      c->SetVTop(5);
      c->SetShowEmpty(kShowEmptyCell);
      c->FMaxCardCount = 1;
      c->isFreecell = true;
      c->OnAddWithRule = CellAdd();
      c->OnDoubleSelect = Uni_OnDoubleSelectDeck();
      c->FTipString = QUILLON_TEXT("quillon::Tips", "Each Cell (Reserve) may contain only one card");
      c->FEmptyDeckTipString = QUILLON_TEXT("quillon::Tips", "Fill the Cell (Reserve) with any single card");
    }
    UniTableauOneRowNew(
        s, {.piles = s.D1, .count = 8, .at = {.left = 10, .top = 115, .spacing = 78}, .cardShiftDown = 20}, s.D3, kAce);
    for (int i = 1; i <= 8; ++i) {
      TDeck* t = s.D1[i];
      t->Tag = kTagTableau;
      t->OnDoubleSelect = FreeCellDoubleClick(s);
      t->FDeckTag = kTimerPiles;
    }
    for (int i = 1; i <= cells; ++i) s.D2[i]->FDisabledTag = s.D1[1]->FDisabledTag;
    // The cells play from entries 9 on of D1 (see kTimerPiles).
    for (int i = 1; i <= cells; ++i) s.D1[8 + i] = s.D2[i];
    s.board.GResizable = true;
    s.board.GCenterable = true;
    s.board.SetResizer();

    FillPackPile(s, pack, 52);
    auto pile = [&s](int k) { return s.D1[(k - 1) % 8 + 1]; };
    if (type == kHardCell) {
      for (int k = 1; k <= 52; ++k) {
        const int p = (k - 1) % 8 + 1;
        const bool down = pile(k)->CardsCount() <= (p <= 4 ? 2 : 1);
        pile(k)->MoveRandomCard(pack, !down);
      }
    } else if (type == kBraveFreecell) {
      // The Aces, then the 2s, out of the ordered pack (counted from its top), Clubs to Spades.
      for (int n : {52, 39, 26, 13}) s.D1[5]->MoveCardByNum(pack, n, true);
      for (int n : {48, 36, 24, 12}) s.D1[6]->MoveCardByNum(pack, n, true);
      for (int p = 1; p <= 4; ++p) {
        s.D1[p]->MoveRandomCard(s.D1[5], true);
        s.D1[p]->MoveRandomCard(s.D1[6], true);
      }
      for (int k = 5; k <= 48; ++k) pile(k)->MoveRandomCard(pack, true);
    } else {
      for (int k = 1; k <= 52; ++k) pile(k)->MoveRandomCard(pack, true);
    }
    if (type == kHardCell) {
      for (int i = 1; i <= 4; ++i) s.D3[i]->OnAfterMove = BP_OnAfterMove();
      for (int i = 1; i <= cells; ++i) s.D2[i]->OnAfterMove = BP_OnAfterMove();
      for (int i = 1; i <= 8; ++i) s.D1[i]->OnAfterMove = BP_OnAfterMove();
    }

    s.board.FreeDeck(pack);
    s.board.FreeDeck(spare);
    s.Deck1 = nullptr;
    s.Deck2 = nullptr;
    s.SetGameTimerHandler([&s] { s.StandardGameTimer(); });
  }
};

}  // namespace

std::unique_ptr<GameFamilyDeal> MakeFreeCellDeal() { return std::make_unique<FreeCellDeal>(); }

}  // namespace quillon
