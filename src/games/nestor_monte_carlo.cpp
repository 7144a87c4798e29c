// Nestor (71) and Monte Carlo (186): pairing games with fixed rules. A card put on a card of its rank
// takes that card with it to the discard pile.
#include "engine/rules.h"
#include "games/builders.h"
#include "games/families.h"
#include "games/game_session.h"

namespace quillon {

namespace {

constexpr const char* kDiscardTip = "Pile for discarded cards";

// Creates the discard pile as D3[1], where PairingAfterMove sends each pair and AllDiscarded
// counts cards, so both deals call it before any move is played.
TDeck* NewDiscardPile(GameSession& s, int left, int top) {
  TDeck* d = s.NewPile(s.D3, 1);
  d->SetVLeft(left);
  d->SetVTop(top);
  d->Tag = 3;
  d->SetShowEmpty(kShowEmptyFoundation);
  d->FCardVal = -2;
  d->OnSelect = TBoard::EmptySelectEvent();
  d->OnAddWithRule = TBoard::EmptyEvent();
  d->FTipString = kDiscardTip;
  d->FEmptyDeckTipString = kDiscardTip;
  return d;
}

// A card moved onto a card of its rank: both go to the discard pile, within the same move.
TDeckNEvent PairingAfterMove(GameSession& s) {
  // Moves out of Deck2 and moves into D3[1] are skipped, so the pair's own trip to the discard
  // pile never pairs again. FNextCard is the card beneath, and MoveCards(below) takes it together
  // with the card just dropped onto it: a 7 dropped on a 7 sends both 7s away.
  return TDeckNEvent([&s](TDeck* Source, TDeck* Dest, TCard* card) {
    if (!card || Source == s.Deck2 || Dest == s.D3[1] || !s.D3[1]) return;
    TCard* below = card->FNextCard;
    if (card->HostDeck() == Dest && below && below->Rank() == card->Rank()) s.D3[1]->MoveCards(below);
  });
}

// Moves the pile's top card (or the card d's OnAddWithRule answers for it) onto d when d takes it.
bool MoveTopCardIfTaken(TDeck* pile, TDeck* d) {
  // The handler takes the card by reference and may change it, hence the second null test. True
  // means the card moved, so callers stop at the first pile that takes it.
  TCard* card = pile->TopCard;
  if (!card || !d->OnAddWithRule) return false;
  bool accept = false;
  d->OnAddWithRule(d, card, accept, false);
  if (!accept || !card) return false;
  card->SetSelected(false);
  d->MoveCards(card);
  return true;
}

bool AllDiscarded(const GameSession& s) { return s.D3[1] && s.D3[1]->CardsCount() == 52; }

// ---- Nestor --------------------------------------------------------------------------------------------

constexpr int kNestorTableaux = 8;
// D1[1..8] are the tableaux and D1[9..12] are the reserves D2[1..4], aliased in the deal, so loops
// over D1 up to kNestorPiles reach every pile.
constexpr int kNestorReserves = 4;
constexpr int kNestorPiles = kNestorTableaux + kNestorReserves;

TDeckEvent PairingAdd() {
  return TDeckEvent([](TDeck* P, TCard*& card, bool& Action, bool) {
    // Only a non-empty pile other than the card's own takes it, and only for equal rank; an empty
    // pile takes nothing.
    Action = P->TopCard && card && card->HostDeck() != P && P->TopCard->Rank() == card->Rank();
  });
}

TDeckEEvent PairingDoubleClick(GameSession& s) {
  return TDeckEEvent([&s](TDeck* pile) {
    for (int i = 1; i <= kNestorPiles; ++i) {
      TDeck* d = s.D1[i];
      if (d && d != pile && MoveTopCardIfTaken(pile, d)) return;
    }
  });
}

void SetPairingPile(GameSession& s, TDeck* p) {
  p->SetVShift(20);
  p->FCanShowCard = false;
  p->Tag = 4;
  p->SetShowEmpty(4);
  p->OnAddWithRule = PairingAdd();
  p->OnDoubleSelect = PairingDoubleClick(s);
  p->FDeckTag = kNestorPiles;
  p->FTipString = "Discard pairs of cards of the same rank";
  p->FEmptyDeckTipString = "No building";
}

class NestorDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    TBoard& b = s.board;
    TDeck* pack = s.NewPile("Deck1");
    s.Deck1 = pack;
    pack->SetVLeft(100);
    pack->SetVTop(5);
    TDeck* spare = s.NewPile("Deck2");
    s.Deck2 = spare;
    spare->SetVLeft(10);
    spare->SetVTop(5);
    NewDiscardPile(s, 10, 350);
    for (int i = 1; i <= kNestorTableaux; ++i) {
      TDeck* p = s.NewPile(s.D1, i);
      p->SetVLeft(85 * i - 75);
      p->SetVTop(10);
      SetPairingPile(s, p);
    }
    for (int i = 1; i <= kNestorReserves; ++i) {
      TDeck* p = s.NewPile(s.D2, i);
      p->SetVLeft(85 * i + 95);
      p->SetVTop(230);
      SetPairingPile(s, p);
    }
    for (int i = 1; i <= kNestorReserves; ++i) s.D1[kNestorTableaux + i] = s.D2[i];
    b.GResizable = b.VResizable = true;
    b.GCenterable = b.VCenterable = true;

    FillPackPile(s, pack, 52);
    // Eight tableaux of six cards, with six different ranks each where the pack allows, then one
    // card per reserve: 48 + 4 = 52, which leaves the pack empty.
    for (int p = 1; p <= kNestorTableaux; ++p) DealDistinctRanks(s.D1[p], pack, 6);
    for (int i = 1; i <= kNestorReserves; ++i) s.D2[i]->MoveRandomCard(pack, true);
    // Both session pointers are cleared along with the freed piles; PairingAfterMove's Deck2 test
    // then compares with null.
    b.FreeDeck(pack);
    b.FreeDeck(spare);
    s.Deck1 = nullptr;
    s.Deck2 = nullptr;
    for (int i = 1; i <= kNestorPiles; ++i) s.D1[i]->OnAfterMove = PairingAfterMove(s);
    s.SetGameTimerHandler([&s] { Timer(s); });
  }

 private:
  static void Timer(GameSession& s) {
    TBoard& b = s.board;
    b.GameTimer.SetEnabled(false);
    b.FPositionChanged = false;
    s.FinishTimerStep(AllDiscarded(s));
  }
};

// ---- Monte Carlo ----------------------------------------------------------------------------------------

constexpr int kGrid = 25;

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
  // Scans in reading order: an empty pile among 1..24 sets gap, and any card after such a gap sets
  // act. With piles 7 and 8 empty and pile 9 full, both are set and the stock shows the redeal
  // mark; with only piles 24 and 25 empty and the stock empty, act stays false and the mark is the
  // no-redeal one.
  for (int i = 1; i <= kGrid; ++i) {
    TDeck* p = s.D1[i];
    if (p->Empty()) {
      if (i <= kGrid - 1) gap = true;
    } else if (gap) {
      act = true;
    }
  }
  const int mark = gap && (act || !stock->Empty()) ? kShowEmptyRedeal : kShowEmptyNoRedeal;
  stock->SetShowEmpty(mark);
  stock->Invalidate();
}

// Closes the gaps in reading order and fills the grid's end from the stock, as one undoable move.
void Rearrange(GameSession& s) {
  TBoard& b = s.board;
  TDeck* stock = s.Deck2;
  if (!stock || !s.D1[1]) return;
  b.SetGameStarted(1);
  // BeginMove is called once, at the first card that moves, so a rearrange that moves nothing adds
  // no move to the journal.
  bool opened = false;
  auto open = [&] {
    if (!opened) b.BeginMove();
    opened = true;
  };
  // Each empty pile before the last takes the top card of the next non-empty pile after it. Piles
  // are visited in increasing order, and a pile emptied this way is reached later, so cards slide
  // toward pile 1: with piles 2 and 4 empty, 2 takes 3's card, 3 takes 5's, 4 takes 6's.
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
  // With two pairs gone, 21 cards end up in piles 1..21, and piles 22..25 take four stock cards,
  // turned face up.
  int first = 1;
  while (first <= kGrid && !s.D1[first]->Empty()) ++first;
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
    // The rearrange runs only on a real click with a gap; a query with clicked false changes
    // nothing.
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
    if (!P->TopCard || !from || !card->Face() || P->TopCard->Rank() != card->Rank()) return;
    // Tags are 101 + 10 * row + column: the gap of 10 between rows keeps row ends apart.
    const int d = P->Tag > from->Tag ? P->Tag - from->Tag : from->Tag - P->Tag;
    // With tag 113 (row 1, column 2), the pairing tags are 112 and 114, 103 and 123, and the
    // diagonals 102, 124, 104 and 122. Tags 105 and 111 differ by 6, and a difference of 0 (the
    // pile itself) is refused.
    Action = d == 1 || d == 9 || d == 10 || d == 11;
  });
}

TDeckEEvent MonteCarloDoubleClick() {
  return TDeckEEvent([](TDeck* pile) {
    // Only grid piles (tags above 100) that hold a card are tried, in the board's deck order, so
    // the stock (tag 2) and the discard pile (tag 3) never are.
    TBoard* b = pile->Owner();
    if (!b || !pile->TopCard) return;
    for (const auto& owned : b->Decks()) {
      TDeck* d = owned.get();
      if (d != pile && d->TopCard && d->Tag > 100 && MoveTopCardIfTaken(pile, d)) return;
    }
  });
}

class MonteCarloDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    TBoard& b = s.board;
    TDeck* pack = s.NewPile("Deck1");
    s.Deck1 = pack;
    pack->SetVLeft(100);
    pack->SetVTop(5);
    TDeck* stock = s.NewPile("Deck2");
    s.Deck2 = stock;
    stock->SetVLeft(10);
    stock->SetVTop(5);
    stock->SetGShift(2);
    stock->SetVShift(2);
    stock->Tag = 2;
    stock->OnAddWithRule = TBoard::EmptyEvent();
    stock->OnSelect = MonteCarloStockClick(s);
    stock->OnEmptySelect = TDeckEEvent([&s](TDeck*) { Rearrange(s); });
    stock->SetShowEmpty(kShowEmptyRedeal);
    stock->FTipString = "Click on the Stock to rearrange cards";
    stock->FEmptyDeckTipString = "Click on the Stock to rearrange cards";
    NewDiscardPile(s, 500, 205);
    for (int i = 1; i <= kGrid; ++i) {
      const int row = (i - 1) / 5, column = (i - 1) % 5;
      TDeck* p = s.NewPile(s.D1, i);
      // Pile i sits at row (i-1)/5 and column (i-1)%5, so pile 7 is at row 1, column 1, with tag
      // 112.
      p->SetVLeft(column * 75 + 110);
      p->SetVTop(row * 100 + 5);
      p->FCanShowCard = false;
      p->Tag = 101 + 10 * row + column;
      p->SetShowEmpty(kShowEmptyNone);
      p->OnAddWithRule = MonteCarloAdd();
      p->OnDoubleSelect = MonteCarloDoubleClick();
      p->FDeckTag = kGrid;
      p->FTipString = "Discard pairs of cards of the same rank adjacent in a row, a diagonal, or a column";
      p->FEmptyDeckTipString = "No building";
    }
    b.GCenterable = b.VCenterable = true;
    b.CentralPoint = TPoint{297, 255};
    b.OnAfterUndo = TBoardUREvent([&s](TDeck*, TDeck*) { RefreshStockMark(s); });
    b.OnAfterRedo = TBoardUREvent([&s](TDeck*, TDeck*) { RefreshStockMark(s); });

    FillPackPile(s, pack, 52);
    for (int i = 1; i <= kGrid; ++i) s.D1[i]->MoveRandomCard(pack, true);
    // 25 grid cards and 27 stock cards make 52. Stock cards are dealt with false, and Rearrange
    // turns each one face up as it deals it.
    for (int k = 1; k <= 27; ++k) stock->MoveRandomCard(pack, false);
    b.FreeDeck(pack);
    s.Deck1 = nullptr;
    for (int i = 1; i <= kGrid; ++i) s.D1[i]->OnAfterMove = PairingAfterMove(s);
    s.SetGameTimerHandler([&s] { Timer(s); });
    // A full grid has no gap, so the first mark is the no-redeal one, which replaces the redeal
    // mark set above.
    RefreshStockMark(s);
  }

 private:
  static void Timer(GameSession& s) {
    TBoard& b = s.board;
    b.GameTimer.SetEnabled(false);
    b.FPositionChanged = false;
    if (AllDiscarded(s)) {
      s.FinishTimerStep(true);
      return;
    }
    RefreshStockMark(s);
    s.FinishTimerStep(false);
  }
};

}  // namespace

// Each drawn card is redrawn while its rank is already in the pile, unless no rank missing from
// the pile is left in the pack. rankInPile skips except, so the new card is not matched with
// itself. A pile's first card is always kept.
void DealDistinctRanks(TDeck* pile, TDeck* pack, int count) {
  auto rankInPile = [pile](int rank, const TCard* except) {
    for (const TCard* c = pile->TopCard; c; c = c->FNextCard)
      if (c != except && c->Rank() == rank) return true;
    return false;
  };
  for (int n = 1; n <= count && !pack->Empty(); ++n) {
    // When the pack holds no card of a rank the pile lacks, redrawing could never end: take the draw.
    bool possible = false;
    for (const TCard* c = pack->TopCard; c && !possible; c = c->FNextCard) possible = !rankInPile(c->Rank(), nullptr);
    for (;;) {
      pile->MoveRandomCard(pack, true);
      TCard* top = pile->TopCard;
      if (pile->CardsCount() == 1 || !possible || !rankInPile(top->Rank(), top)) break;
      // Card 1 of the pile goes back into the pack before the next random draw.
      pack->MoveCardByNum(pile, 1, true);
    }
  }
}

std::unique_ptr<GameFamilyDeal> MakeNestorDeal() { return std::make_unique<NestorDeal>(); }
std::unique_ptr<GameFamilyDeal> MakeMonteCarloDeal() { return std::make_unique<MonteCarloDeal>(); }

}  // namespace quillon
