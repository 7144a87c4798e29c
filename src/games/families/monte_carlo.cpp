// Monte Carlo (186): a pairing game with fixed rules on a grid of 25; its deal, handlers and game
// timer routine.
#include "engine/rules.h"
#include "games/builders.h"
#include "games/families.h"
#include "games/families/pairing.h"
#include "games/game_session.h"
#include "i18n/text.h"

namespace quillon {

namespace {

constexpr int kGrid = 25;
// The grid piles are tagged kGridTag + kRowStride * row + column: the gap between rows keeps a row's
// end from touching the next row's start.
constexpr int kGridTag = 101;
constexpr int kRowStride = 10;

// True when any of the 25 grid piles is empty, pile 25 included; piles not yet created are
// skipped.
bool GridHasGap(const GameSession& s) {
  for (int i = 1; i <= kGrid; ++i)
    if (s.D1[i] && s.D1[i]->Empty()) return true;
  return false;
}

// The stock shows that a click would act: a gap among piles 1..24 with a card after it or cards to deal.
void RefreshStockMark(GameSession& s) {
  TDeck* stock = s.Deck2;
  if (!stock || !s.D1[1]) return;
  bool gap = false, act = false;
  for (int i = 1; i <= kGrid; ++i) {
    TDeck* p = s.D1[i];
    if (p->Empty()) {
      // An empty last pile does not count as a gap, so with only pile 25 empty the mark stays off
      // even while cards remain in the stock.
      if (i <= kGrid - 1) gap = true;
    } else if (gap) {
      act = true;
    }
  }
  // Example: piles 3 and 7 empty and pile 4 holding a card gives gap and act, so the redeal mark
  // shows even with an empty stock.
  const int mark = gap && (act || !stock->Empty()) ? kShowEmptyRedeal : kShowEmptyNoRedeal;
  stock->SetShowEmpty(mark);
  stock->Invalidate();
}

// Closes the gaps in reading order and fills the grid's end from the stock, as one undoable move.
void Rearrange(GameSession& s) {
  TBoard& b = s.board;
  TDeck* stock = s.Deck2;
  if (!stock || !s.D1[1]) return;
  // Any rearrangement counts as the game having started.
  b.SetGameStarted(1);
  bool opened = false;
  // The move is opened only before the first card actually moves, so a click that changes nothing
  // leaves no empty undo step.
  auto open = [&] {
    if (!opened) b.BeginMove();
    opened = true;
  };
  // Each gap takes the card of the first filled pile after it. Example: piles 2 and 3 empty; pile
  // 2 takes pile 4's card, then pile 3 takes pile 5's, since pile 4 is now empty.
  for (int i = 1; i < kGrid; ++i) {
    if (!s.D1[i]->Empty()) continue;
    for (int j = i + 1; j <= kGrid; ++j) {
      if (TCard* card = s.D1[j]->TopCard) {
        open();
        s.D1[i]->MoveCards(card);
        break;
      }
    }
  }
  // The filling below goes on from this first empty pile without testing each one, so it relies on
  // the compaction having left the gaps together at the grid's end.
  int first = 1;
  while (first <= kGrid && !s.D1[first]->Empty()) ++first;
  // Stock cards are turned face up as they go, until the grid's end or the stock runs out.
  for (int i = first; i <= kGrid && stock->TopCard; ++i) {
    open();
    TCard* card = stock->TopCard;
    card->SetFace(true);
    s.D1[i]->MoveCards(card);
  }
  if (opened) b.EndMove();
  RefreshStockMark(s);
  s.SetYouAreStuck(s.IsStuck());
}

TDeckSelectEvent MonteCarloStockClick(GameSession& s) {
  return TDeckSelectEvent([&s](TDeck*, TCard*&, bool& Action, bool clicked, bool& clickable, bool& ActionOnClick) {
    // A click acts only when some grid pile is empty; ActionOnClick follows Action, and clickable
    // is always cleared.
    Action = GridHasGap(s);
    clickable = false;
    ActionOnClick = Action;
    if (clicked && Action) Rearrange(s);
  });
}

TDeckEvent MonteCarloAdd() {
  return TDeckEvent([](TDeck* P, TCard*& card, bool& Action, bool) {
    Action = false;
    TDeck* from = card ? card->HostDeck() : nullptr;
    // Only a face-up card of the same rank as the target's top card can pair, and its source pile
    // must be known.
    if (!P->TopCard || !from || !card->Face() || P->TopCard->Rank() != card->Rank()) return;
    // Neighbours: beside (1), above or below (kRowStride), or diagonal.
    const int d = P->Tag > from->Tag ? P->Tag - from->Tag : from->Tag - P->Tag;
    // Example: piles 102 (row 0, column 1) and 111 (row 1, column 0) differ by 9, a diagonal; the
    // row-end pile 105 and row-start pile 111 differ by 6 and never pair.
    Action = d == 1 || d == kRowStride - 1 || d == kRowStride || d == kRowStride + 1;
  });
}

TDeckEEvent MonteCarloDoubleClick() {
  return TDeckEEvent([](TDeck* pile) {
    TBoard* b = pile->Owner();
    if (!b || !pile->TopCard) return;
    for (const auto& owned : b->Decks()) {
      TDeck* d = owned.get();
      // The tag test keeps the search to piles tagged from kGridTag up, and the first one for
      // which MoveTopCardIfTaken succeeds ends it.
      if (d != pile && d->TopCard && d->Tag >= kGridTag && MoveTopCardIfTaken(pile, d)) return;
    }
  });
}

class MonteCarloDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    TBoard& b = s.board;
    const auto [pack, stock] = NewPackAndSpare(s, 5);
    stock->SetGShift(2);
    stock->SetVShift(2);
    stock->Tag = kTagUnclassed;
    stock->OnAddWithRule = TBoard::EmptyEvent();
    stock->OnSelect = MonteCarloStockClick(s);
    // A click on an emptied stock still closes the gaps.
    stock->OnEmptySelect = TDeckEEvent([&s](TDeck*) { Rearrange(s); });
    stock->SetShowEmpty(kShowEmptyRedeal);
    stock->FTipString = QUILLON_TEXT("quillon::Tips", "Click on the Stock to rearrange cards");
    stock->FEmptyDeckTipString = QUILLON_TEXT("quillon::Tips", "Click on the Stock to rearrange cards");
    NewDiscardPile(s, 500, 205);
    for (int i = 1; i <= kGrid; ++i) {
      // Example: i = 7 gives row 1, column 1, so left 185, top 105 and tag 112.
      const int row = (i - 1) / 5, column = (i - 1) % 5;
      TDeck* p = s.NewPile(s.D1, i);
      p->SetVLeft(column * 75 + 110);
      p->SetVTop(row * 100 + 5);
      p->FCanShowCard = false;
      p->Tag = kGridTag + kRowStride * row + column;
      p->SetShowEmpty(kShowEmptyNone);
      p->OnAddWithRule = MonteCarloAdd();
      p->OnDoubleSelect = MonteCarloDoubleClick();
      p->FDeckTag = kGrid;
      p->FTipString = QUILLON_TEXT(
          "quillon::Tips", "Discard pairs of cards of the same rank adjacent in a row, a diagonal, or a column");
      p->FEmptyDeckTipString = QUILLON_TEXT("quillon::Tips", "No building");
    }
    b.GCenterable = b.VCenterable = true;
    b.CentralPoint = TPoint{297, 255};
    // Undo and redo can open or close gaps, so the mark is worked out again.
    b.OnAfterUndo = TBoardUREvent([&s](TDeck*, TDeck*) { RefreshStockMark(s); });
    b.OnAfterRedo = TBoardUREvent([&s](TDeck*, TDeck*) { RefreshStockMark(s); });

    FillPackPile(s, pack, 52);
    for (int i = 1; i <= kGrid; ++i) s.D1[i]->MoveRandomCard(pack, CardFace::Up);
    for (int k = 1; k <= 52 - kGrid; ++k) stock->MoveRandomCard(pack, CardFace::Down);
    b.FreeDeck(pack);
    s.Deck1 = nullptr;
    // Set only after the 25 face-up and 27 face-down cards are dealt.
    for (int i = 1; i <= kGrid; ++i) s.D1[i]->OnAfterMove = PairingAfterMove(s);
    s.SetGameTimerStep([&s]() -> std::optional<bool> {
      // True ends the game as won; otherwise the mark is refreshed and play goes on.
      if (AllDiscarded(s)) return true;
      RefreshStockMark(s);
      return false;
    });
    // A fresh deal has no gap, so the stock starts without the redeal mark even though it holds 27
    // cards.
    RefreshStockMark(s);
  }
};

}  // namespace

std::unique_ptr<GameFamilyDeal> MakeMonteCarloDeal() { return std::make_unique<MonteCarloDeal>(); }

}  // namespace quillon
