// Bisley (10), Flower Garden (14, the Stalls deal) and Carpet (17): their deals, handlers and game
// timer routines. Their building rules come from the rule source through the universal builders.
#include "engine/autoplay.h"
#include "engine/rules.h"
#include "games/builders.h"
#include "games/families.h"
#include "games/game_session.h"
#include "games/move_rules.h"

namespace quillon {

namespace {

// ---- Bisley ----------------------------------------------------------------------------------------------

constexpr int kBisleyTableaux = 12;

// Deals Bisley: the Aces start on the Ace foundations in D3, the other 48 cards go to twelve
// tableau piles in D1, and any King dealt on top moves to its King foundation in D2.
class BisleyDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    TBoard& b = s.board;
    // The Ace foundations are built first because the King row's rule and the tableau builder both
    // read them.
    UniFoundationOneRow(s, 500, 5, 1, 4, s.D3, 110, 0);
    UniFoundationOneRow(s, 580, 5, 13, 4, s.D2, 110, 0);
    // The King foundations build the other way from the Ace foundation beside them.
    for (int i = 1; i <= 4; ++i) s.D2[i]->FRule = SimilaroppositeRule(s.D3[i]);
    UniTableauOneRow(s, s.D3, 1, 0, 18, kBisleyTableaux, s.D1, 79, 1, 5, 5);
    // Lays the twelve piles out in two rows of six, 79 pixels apart with 270 pixels between rows;
    // pile 7 lands at left 5, top 275.
    for (int i = 1; i <= kBisleyTableaux; ++i) {
      TDeck* t = s.D1[i];
      t->SetVLeft((i - 1) % 6 * 79 + 5);
      t->SetVTop((i - 1) / 6 * 270 + 5);
      t->Tag = 4;
      // Only the upper row is capped in height; the lower row gets priority 9 instead.
      if (i <= 6)
        t->FMaxHeight = 262;
      else
        t->FPriority = 9;
    }
    // A temporary pile holds the pack during the deal and is freed before the timer is set.
    TDeck* pack = s.NewPile("Deck2");
    s.Deck2 = pack;
    pack->SetVLeft(580);
    pack->SetVTop(5);
    b.GResizable = b.VResizable = true;
    b.GCenterable = b.VCenterable = true;

    // Sets the score to -52, as FillPackPile does for a full pack.
    b.SetScore(-52);
    for (int i = 0; i < 52; ++i) {
      TCard* card = s.Cards(i);
      card->SetVisible(true);
      card->SetFace(true);
      // Each Ace goes straight to the Ace foundation of its suit, so the pack keeps 48 cards.
      if (card->Rank() == 1) {
        s.D3[card->Suit()]->AddCard(card);
        card->BringToFront();
      } else {
        pack->AddCard(card);
      }
    }
    // Deals those 48 cards round robin, card k going to pile (k - 1) % 12 + 1, which gives each
    // pile four cards.
    for (int k = 1; k <= 48; ++k) s.D1[(k - 1) % kBisleyTableaux + 1]->MoveRandomCard(pack, true);
    // Each pile's top is checked only once here; a King under another card waits until the timer
    // finds it on top.
    for (int p = 1; p <= kBisleyTableaux; ++p) {
      TCard* top = s.D1[p]->TopCard;
      if (top && top->Rank() == 13) s.D2[top->Suit()]->MoveCards(top);
    }
    // Deck2 is cleared after the pile is freed, so the session keeps no pointer to it.
    b.FreeDeck(pack);
    s.Deck2 = nullptr;
    // The handler captures the session by reference, so the session must outlive the board's game
    // timer.
    s.SetGameTimerHandler([&s] { Timer(s); });
  }

 private:
  static void Timer(GameSession& s) {
    TBoard& b = s.board;
    // Each tick disables the timer and clears the position flag before its work; FinishTimerStep
    // receives the game-over result at the end.
    b.GameTimer.SetEnabled(false);
    b.FPositionChanged = false;
    // Returns early while the foundations do not exist yet.
    if (!s.D3[1] || !s.D2[1]) return;
    // Kings go to their foundation whatever the autoplay setting.
    for (int p = 1; p <= kBisleyTableaux; ++p) {
      TCard* top = s.D1[p]->TopCard;
      // A King moves only onto an empty King foundation of its suit.
      if (top && top->Rank() == 13 && s.D2[top->Suit()]->Empty()) s.D2[top->Suit()]->MoveCards(top);
    }
    // With AutoPlay 0 each tableau top also tries the foundations; at most one card leaves each
    // pile per tick.
    if (s.AutoPlay == 0) {
      // Each row is checked with its first pile's rule.
      const TRuleFunction aceRule = s.D3[1]->Rule();
      const TRuleFunction kingRule = s.D2[1]->Rule();
      for (int p = 1; p <= kBisleyTableaux; ++p) {
        TCard* top = s.D1[p]->TopCard;
        if (!top) continue;
        // A King is never tried against the ordinary rules; it only goes to an empty King
        // foundation.
        if (top->Rank() == 13) {
          if (s.D2[top->Suit()]->Empty()) s.D2[top->Suit()]->MoveCards(top);
          continue;
        }
        // Suits are tried from 1 to 4, the Ace pile before the King pile of the same suit, and the
        // first that accepts takes the card.
        for (int j = 1; j <= 4; ++j) {
          TDeck* ace = s.D3[j];
          TDeck* king = s.D2[j];
          if (aceRule && !ace->IsFull() && aceRule(ace->TopCard, top)) {
            ace->MoveCards(top);
            break;
          }
          if (kingRule && !king->IsFull() && kingRule(king->TopCard, top)) {
            king->MoveCards(top);
            break;
          }
        }
      }
    }
    // Where the two halves of a suit meet, the King pile goes onto the Ace pile, one card at a time.
    for (int j = 1; j <= 4; ++j) {
      TDeck* ace = s.D3[j];
      TDeck* king = s.D2[j];
      // The halves meet when the King pile's top is one rank above the Ace pile's top, e.g. an Ace
      // pile built up to 6 and a King pile built down to 7.
      if (!king->TopCard || !RuleUpFree(ace->TopCard, king->TopCard)) continue;
      // BeginMove and EndMove bracket the whole transfer; each pass moves the King pile's current
      // top, so its cards arrive in rising order, 7 first and the King last.
      b.BeginMove();
      while (king->TopCard) ace->MoveCards(king->TopCard);
      b.EndMove();
    }
    // Only the four Ace foundations are passed to the game-over check.
    s.FinishTimerStep(s.CheckOnGameOver(s.D3, 4));
  }
};

// ---- Flower Garden ----------------------------------------------------------------------------------------

constexpr int kBouquet = 16;
constexpr int kBeds = 6;

// Brings the bouquet's cards to the front in pile order, so that each shows its left part again.
void BouquetRepaint(GameSession& s) {
  // Skips piles not yet created, so it can run before the deal has made all sixteen.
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
    // Builds the foundations in D3 and the six beds in D2 in one call.
    UniTableauFoundationOneRow(s, 170, 5, 12, 0, kBeds, s.D2, 0, 1, 0, 0, 1, 4, s.D3, 80, 1);
    // Foundations 3 and 4 get Tag 2; the first two keep the tag the builder gave them.
    for (int i = 3; i <= 4; ++i) s.D3[i]->Tag = 2;
    // Places the beds in two rows of three, 259 pixels apart; every bed except the last of each
    // row, 3 and 6, is capped at 252 pixels wide.
    for (int i = 1; i <= kBeds; ++i) {
      TDeck* bed = s.D2[i];
      bed->SetVLeft((i - 1) % 3 * 259 + 5);
      bed->SetVTop((i - 1) / 3 * 120 + 120);
      bed->Tag = 4;
      bed->FDeckTag = kBeds;
      if (i != 3 && i != 6) bed->FMaxWidth = 252;
    }
    // The sixteen bouquet piles run in one row at top 370, 39 pixels apart from left 5 to left
    // 590, and take Tags 11 to 26.
    for (int i = 1; i <= kBouquet; ++i) {
      TDeck* p = s.NewPile(s.D1, i);
      p->SetVLeft(39 * i - 34);
      p->SetVTop(370);
      p->FCanShowCard = true;
      p->SetShowEmpty(4);
      p->Tag = i + 10;
      p->FDeckTag = kBouquet;
      // Their add handler is the board's empty event, while a double click sends the top card to a
      // foundation.
      p->OnAddWithRule = TBoard::EmptyEvent();
      p->OnDoubleSelect = Uni_OnDoubleSelectDeck();
      p->OnAfterDragCancelled = TDeckEEvent([&s](TDeck*) { BouquetRepaint(s); });
      p->FTipString = "Play cards from the Reserve to the foundations and to the tableau";
    }
    b.GResizable = b.VResizable = true;
    b.GCenterable = b.VCenterable = true;

    // The first foundation holds the pack while dealing.
    TDeck* pack = s.D3[1];
    FillPackPile(s, pack, 52);
    // Sixteen cards go to the bouquet and 36 round robin to the beds, six each, so 16 + 36 = 52
    // leaves the first foundation empty again.
    for (int i = 1; i <= kBouquet; ++i) s.D1[i]->MoveRandomCard(pack, true);
    for (int k = 1; k <= 36; ++k) s.D2[(k - 1) % kBeds + 1]->MoveRandomCard(pack, true);
    b.SetScore(-52);
    // Undo repaints the bouquet too, as a cancelled drag does.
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
    // More than one deck in play means start cards can repeat, and the autoplay helpers are told
    // so.
    const bool duplicates = b.DecksInGame > 1;
    // Runs the bouquet first and then the beds, passing each set's own pile count.
    for (PileArray* sources : {&s.D1, &s.D2}) {
      const int count = sources == &s.D1 ? kBouquet : kBeds;
      // Start cards move when BaseAutoplay is set or AutoPlay is 0; other cards move only with
      // AutoPlay 0, using the first foundation's wait flag and rule.
      if (s.BaseAutoplay || s.AutoPlay == 0)
        AutoMoveStartCards(s.D3.First(), 4, sources->First(), duplicates, 1, nullptr, count);
      if (s.AutoPlay == 0)
        AutoMoveToFoundations(s.D3.First(), 4, sources->First(), count, false, f1->Wait(), 1, f1->Rule(), nullptr);
    }
    s.FinishTimerStep(s.CheckOnGameOver(s.D3, 4));
  }
};

// ---- Carpet -------------------------------------------------------------------------------------------------

constexpr int kCarpet = 20;

// Accepts a card only onto an empty carpet pile, from a source whose Tag is below 10 and not in
// the pile's disabled set; a null card or one without a host is refused.
TDeckEvent CarpetAdd() {
  return TDeckEvent([](TDeck* P, TCard*& card, bool& Action, bool) {
    Action = false;
    TDeck* from = card ? card->HostDeck() : nullptr;
    if (!from || P->FDisabledTag.Contains(from->Tag)) return;
    // Gaps are filled from the waste side only, never from another carpet pile.
    Action = P->Empty() && from->Tag < 10;
  });
}

// On a double click, sends the top card to the first foundation that accepts it under the first
// foundation's rule, else to the first empty carpet pile, else leaves it where it is.
TDeckEEvent CarpetWasteDoubleClick(GameSession& s) {
  return TDeckEEvent([&s](TDeck* waste) {
    TCard* card = waste->TopCard;
    TDeck* first = s.D3[1];
    if (!card || !first) return;
    for (int i = 1; i <= 4; ++i) {
      // A null rule on the first foundation skips the foundations and goes straight to the gaps.
      if (first->Rule() && first->Rule()(s.D3[i]->TopCard, card)) {
        card->SetSelected(false);
        s.D3[i]->MoveCards(card);
        return;
      }
    }
    for (int i = 1; i <= kCarpet; ++i) {
      if (s.D1[i] && s.D1[i]->Empty()) {
        card->SetSelected(false);
        s.D1[i]->MoveCards(card);
        return;
      }
    }
  });
}

class CarpetDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    TBoard& b = s.board;
    SetCustomRotations(s, s.GameType);
    UniStockWaste(s, 10, 260, 260, 100);
    // The deal below leaves Deck1 empty once the stock has moved to Deck2.
    s.Deck1->OnDoubleSelect = CarpetWasteDoubleClick(s);
    UniFoundationOneRowNew(s, 227, 5, 1, 4, s.D3, 82, 1);
    for (int i = 1; i <= kCarpet; ++i) {
      TDeck* p = s.NewPile(s.D1, i);
      // Twenty carpet piles sit in four rows of five, 75 pixels apart with 99 between rows; pile
      // 20 lands at left 500, top 409.
      p->SetVLeft((i - 1) % 5 * 75 + 200);
      p->SetVTop((i - 1) / 5 * 99 + 112);
      // Tags 11 to 30 keep every carpet pile at 10 or above, so CarpetAdd refuses moves between
      // carpet piles.
      p->Tag = i + 10;
      p->FDeckTag = kCarpet;
      p->OnAddWithRule = CarpetAdd();
      p->OnDoubleSelect = Uni_OnDoubleSelectDeck();
      p->FDisabledTag = TagSetType{3};
      p->FTipString = "Play cards from the Tableau to the foundations    No building within the Tableau";
      p->FEmptyDeckTipString = "Play %s on the empty Tableau";
    }
    b.GCenterable = b.VCenterable = true;
    b.CentralPoint = TPoint{385, 310};

    // Fills Deck1 with all 52 cards, moves 20 to the carpet passing true and the remaining 32 to
    // Deck2 passing false.
    FillPackPile(s, s.Deck1, 52);
    for (int i = 1; i <= kCarpet; ++i) s.D1[i]->MoveRandomCard(s.Deck1, true);
    for (int k = 1; k <= 32; ++k) s.Deck2->MoveRandomCard(s.Deck1, false);
    s.Deck1->SetGShift(2);
    s.Deck1->SetVShift(2);
    SetDeal3URShift(s, 15);
    s.SetGameTimerHandler([&s] { Timer(s); });
  }

 private:
  static void Timer(GameSession& s) {
    TBoard& b = s.board;
    b.GameTimer.SetEnabled(false);
    b.FPositionChanged = false;
    if (!s.D3[1]) return;
    // Start cards go up whatever the autoplay settings.
    AutoMoveStartCards(s.D3.First(), 4, s.D1.First(), b.DecksInGame > 1, 1, s.Deck1, kCarpet);
    s.FinishTimerStep(s.CheckOnGameOver(s.D3, 4));
  }
};

}  // namespace

// Factories handing each family's deal object to the caller as a unique pointer.
std::unique_ptr<GameFamilyDeal> MakeBisleyDeal() { return std::make_unique<BisleyDeal>(); }
std::unique_ptr<GameFamilyDeal> MakeStallsDeal() { return std::make_unique<StallsDeal>(); }
std::unique_ptr<GameFamilyDeal> MakeCarpetDeal() { return std::make_unique<CarpetDeal>(); }

}  // namespace quillon
