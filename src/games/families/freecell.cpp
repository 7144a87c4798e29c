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

// The tableau's count for the game timer: its automatic moves take D1 with this count, the eight
// tableau piles and, from entry 9 on, the cells.
constexpr int kColumns = 8;
constexpr int kTimerPiles = 12;

int CellCount(int32_t type) {
  if (type == kThreeCells) return 3;
  if (type == kTwoCells) return 2;
  return 4;
}

// The cards one to each column in turn, face up.
void DealFreeCell(GameSession& s, TDeck* pack) {
  DealRoundRobin(pack, {.piles = s.D1, .count = kColumns, .cards = 52, .face = CardFace::Up});
}

// As FreeCell, but the first cards of each column lie face down: three in the left four columns, two
// in the right four.
void DealHardCell(GameSession& s, TDeck* pack) {
  for (int k = 0; k < 52; ++k) {
    const int p = k % kColumns + 1;
    const bool down = s.D1[p]->CardsCount() <= (p <= kColumns / 2 ? 2 : 1);
    s.D1[p]->MoveRandomCard(pack, down ? CardFace::Down : CardFace::Up);
  }
}

// The Aces, then the 2s, out of the ordered pack (counted from its top, Clubs to Spades) onto the fifth
// and sixth columns; each of the left four columns takes a random Ace and a random 2 from there; the rest
// go round from the fifth column, face up.
void DealBraveFreecell(GameSession& s, TDeck* pack) {
  TDeck* aces = s.D1[5];
  TDeck* twos = s.D1[6];
  for (int n : {52, 39, 26, 13}) aces->MoveCardByNum(pack, n, true);
  for (int n : {48, 36, 24, 12}) twos->MoveCardByNum(pack, n, true);
  for (int p = 1; p <= 4; ++p) {
    s.D1[p]->MoveRandomCard(aces, CardFace::Up);
    s.D1[p]->MoveRandomCard(twos, CardFace::Up);
  }
  DealRoundRobin(pack, {.piles = s.D1, .count = kColumns, .cards = 44, .face = CardFace::Up, .firstPile = 5});
}

void LayCells(GameSession& s, int cells) {
  for (int i = 1; i <= cells; ++i) {
    TDeck* c = s.NewPile(s.D2, i);
    c->SetVLeft(75 * i - 65);
    c->SetVTop(5);
    c->SetShowEmpty(kShowEmptyCell);
    c->FMaxCardCount = 1;
    c->isFreecell = true;
    c->OnAddWithRule = SingleCardAdd([](const TDeck* from, const TCard* card) { return card == from->TopCard; });
    c->OnDoubleSelect = Uni_OnDoubleSelectDeck();
    c->FTipString = QUILLON_TEXT("quillon::Tips", "Each Cell (Reserve) may contain only one card");
    c->FEmptyDeckTipString = QUILLON_TEXT("quillon::Tips", "Fill the Cell (Reserve) with any single card");
  }
}

class FreeCellDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    const int32_t type = s.LaunchedGameType;
    const auto [pack, spare] = NewPackAndSpare(s, 410);

    UniFoundationOneRowNew(s,
                           {.piles = s.D3, .count = 4, .baseRank = kAce, .at = {.left = 331, .top = 5, .spacing = 75}});
    const int cells = CellCount(type);
    LayCells(s, cells);
    UniTableauOneRowNew(
        s, {.piles = s.D1, .count = kColumns, .at = {.left = 10, .top = 115, .spacing = 78}, .cardShiftDown = 20}, s.D3,
        kAce);
    for (int i = 1; i <= kColumns; ++i) {
      TDeck* t = s.D1[i];
      t->Tag = kTagTableau;
      t->OnDoubleSelect = FoundationElseEmptyPile(s, s.D2, cells);
      t->FDeckTag = kTimerPiles;
    }
    for (int i = 1; i <= cells; ++i) s.D2[i]->FDisabledTag = s.D1[1]->FDisabledTag;
    // The cells play from entries 9 on of D1 (see kTimerPiles).
    for (int i = 1; i <= cells; ++i) s.D1[kColumns + i] = s.D2[i];
    s.board.GResizable = true;
    s.board.GCenterable = true;
    s.board.SetResizer();

    FillPackPile(s, pack, 52);
    if (type == kHardCell)
      DealHardCell(s, pack);
    else if (type == kBraveFreecell)
      DealBraveFreecell(s, pack);
    else
      DealFreeCell(s, pack);
    if (type == kHardCell) {
      for (int i = 1; i <= 4; ++i) s.D3[i]->OnAfterMove = BP_OnAfterMove();
      for (int i = 1; i <= cells; ++i) s.D2[i]->OnAfterMove = BP_OnAfterMove();
      for (int i = 1; i <= kColumns; ++i) s.D1[i]->OnAfterMove = BP_OnAfterMove();
    }

    s.board.FreeDeck(pack);
    s.board.FreeDeck(spare);
    s.Deck1 = nullptr;
    s.Deck2 = nullptr;
    s.SetGameTimerStep([&s] { return s.StandardTimerStep(); });
  }
};

}  // namespace

std::unique_ptr<GameFamilyDeal> MakeFreeCellDeal() { return std::make_unique<FreeCellDeal>(); }

}  // namespace quillon
