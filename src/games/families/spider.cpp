// Spider (181): its deal, the complete run going to a foundation and its game timer routine.
#include "engine/rules.h"
#include "games/builders.h"
#include "games/families.h"
#include "games/game_session.h"
#include "games/move_rules.h"
#include "i18n/text.h"

namespace quillon {

namespace {

// Ten columns and eight foundations; the 104 cards split into 54 dealt to the columns and 50 to
// the stock.
constexpr int kSpiderTableaux = 10;
constexpr int kSpiderFoundations = 8;
constexpr int kStockCards = 50;  // five deals of one card to each column

// A card lies in run on the card below it: one rank lower in the same suit, the card below no Ace.
bool InRun(const TCard* card) {
  TCard* below = card ? card->FNextCard : nullptr;
  return below && below->Rank() != kAce && RuleDownInSuit(below, const_cast<TCard*>(card));
}

// The King at the bottom of the complete run that ends with this Ace, or nil.
TCard* RunToKing(TCard* ace) {
  if (!ace || ace->Rank() != kAce || !ace->Face()) return nullptr;
  TCard* c = ace;
  // Twelve steps down from the Ace, each onto a face-up card one rank higher in the same suit, end
  // on the King; a face-down card, an Ace or a break in the run returns nil.
  for (int n = 1; n < 13; ++n) {
    TCard* below = c->FNextCard;
    if (!below || !below->Face() || below->Rank() == kAce || !RuleDownInSuit(below, c)) return nullptr;
    c = below;
  }
  return c;
}

// The pile's complete King-to-Ace run on top, or nil.
TCard* CompleteRun(TDeck* pile) {
  // A pile of fewer than 13 cards cannot hold a full run, and only tableau piles are searched.
  if (!pile || pile->Tag != kTagTableau || pile->CardsCount() <= 12) return nullptr;
  return RunToKing(pile->TopCard);
}

// Moves a complete run to the foundation as one move and turns up the card it uncovers.
void MoveRunToFoundation(TBoard& board, TCard* king, TDeck* foundation) {
  TDeck* from = king->HostDeck();
  board.BeginMove();
  // MoveCards from the King takes the King and every card lying on it, which is the whole run; the
  // face-down card it uncovers is turned inside the same bracket.
  foundation->MoveCards(king);
  if (from->TopCard && !from->TopCard->Face()) from->TopCard->SetFace(true);
  board.EndMove();
}

TDeck* FirstEmptyFoundation(GameSession& s) {
  for (int i = 1; i <= kSpiderFoundations; ++i)
    if (s.D3[i] && s.D3[i]->Empty()) return s.D3[i];
  return nullptr;
}

class SpiderDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    TBoard& b = s.board;
    const auto [pack, stock] = NewPackAndSpare(s, 5);
    pack->Tag = kTagFreeSource;
    pack->SetShowEmpty(kShowEmptyNothing);
    pack->OnAddWithRule = TBoard::EmptyEvent();
    pack->OnDoubleSelect = Uni_OnDoubleSelectDeck();

    stock->SetGShift(2);
    stock->SetVShift(2);
    stock->SetShowEmpty(kShowEmptyNoRedeal);
    stock->OnSelect = StockClick(s);
    stock->OnAddWithRule = TBoard::EmptyEvent();
    stock->FTipString = QUILLON_TEXT("quillon::Tips", "Click on the Stock to deal one card to each tableau pile");
    stock->FEmptyDeckTipString = QUILLON_TEXT("quillon::Tips", "No redeal");

    LayFoundations(s);
    LayTableau(s);
    b.GResizable = true;
    b.GCenterable = true;

    // Five rounds face down over the ten columns and a sixth over the first four, the rest to the stock;
    // then each column's top card turns up.
    FillPackPile(s, pack, 2 * 52);
    // Dealing 54 cards round-robin gives columns 1 to 4 six cards and columns 5 to 10 five; the 50
    // left go to the stock, so the pack ends empty.
    DealRoundRobin(pack, {.piles = s.D1, .count = kSpiderTableaux, .cards = 54, .face = CardFace::Down});
    for (int k = 1; k <= kStockCards; ++k) stock->MoveRandomCard(pack, CardFace::Down);
    pack->SetGShift(2);
    pack->SetVShift(2);
    // The top cards can be turned only once the deal is done; every column holds at least five
    // cards here.
    for (int p = 1; p <= kSpiderTableaux; ++p) s.D1[p]->TopCard->SetFace(true);

    s.SetGameTimerStep([&s] { return TimerStep(s); });
    // The score is recounted after undo and redo so that it follows the restored table.
    b.OnAfterUndo = TBoardUREvent([&s](TDeck*, TDeck*) { UpdateScore(s); });
    b.OnAfterRedo = TBoardUREvent([&s](TDeck*, TDeck*) { UpdateScore(s); });
  }

  static int Score(const GameSession& s) {
    int count = 0;
    for (int p = 1; p <= kSpiderTableaux; ++p) {
      const TDeck* t = s.D1[p];
      if (!t) continue;
      // Counts each face-up card lying in run on the face-up card below it, walking down from the
      // top until a face-down card or the pile's bottom card.
      for (TCard* c = t->TopCard; c && c->FNextCard && c->Face() && c->FNextCard->Face(); c = c->FNextCard)
        if (InRun(c)) ++count;
    }
    for (int f = 1; f <= kSpiderFoundations; ++f)
      if (s.D3[f] && !s.D3[f]->Empty()) count += 13;
    // Each full foundation adds 13. Example: at the deal only the top cards are face up, so count
    // is 0 and the score is -104 whatever ScoreShift is.
    return count * s.board.ScoreShift - 104;
  }

  static void UpdateScore(GameSession& s) {
    if (s.D1[1]) s.board.SetScore(Score(s));
  }

 private:
  // Eight foundations, each taking a complete run from King to Ace as one move.
  static void LayFoundations(GameSession& s) {
    for (int i = 1; i <= kSpiderFoundations; ++i) {
      TDeck* f = s.NewPile(s.D3, i);
      // Foundations run from left 164 to 703, so the last one lines up with the tenth column (77 *
      // 10 - 67 = 703).
      f->SetVLeft(77 * i + 87);
      f->SetVTop(5);
      f->SetShowEmpty(kShowEmptyFoundation);
      f->FFlatPile = false;
      f->FAutoScore = false;
      // A foundation holds exactly one 13-card run, and FoundationAdd takes it only while the
      // foundation is empty.
      f->FMaxCardCount = 13;
      f->OnSelect = TBoard::EmptySelectEvent();
      f->OnAddWithRule = FoundationAdd(s);
      f->FDeckTag = kSpiderFoundations;
      f->FCardVal = kFillEmptyAnySingleCard;
      f->FWait = false;
      f->OnAfterMove = EastHaven_OnAfterMove(s);
      f->OnDragRule = DragRuleHandler(SpiderD3_DragRule);
      f->FTipString = QUILLON_TEXT("quillon::Tips", "No building");
      f->FEmptyDeckTipString = QUILLON_TEXT(
          "quillon::Tips", "Move a sequence of cards built down in suit from Kings to Ace to an empty Foundation");
    }
  }

  // Ten columns building down regardless of suit; runs in suit move as a unit.
  static void LayTableau(GameSession& s) {
    for (int i = 1; i <= kSpiderTableaux; ++i) {
      TDeck* t = s.NewPile(s.D1, i);
      t->SetVLeft(77 * i - 67);
      t->SetVTop(120);
      t->FCanShowCard = true;
      t->SetVShift(18);
      t->SetVBShift(6);
      t->Tag = kTagTableau;
      t->OnAddWithRule = TableauAdd(s);
      t->FTopRule = RuleAnyInSuit;
      t->OnDoubleSelect = DoubleClick(s);
      t->OnAfterMove = EastHaven_OnAfterMove(s);
      t->FDeckTag = kSpiderTableaux;
      t->OnDragSelect = DragSelectHandler(DownFreeGroupInSuit_DragSelect);
      t->OnDragRule = DragRuleHandler(DownFree_DragRule);
      t->FCardVal = kAce;
      t->FTipString = QUILLON_TEXT(
          "quillon::Tips",
          "Build the Tableau down regardless of suit    Groups in sequence down in suit may be moved as a unit");
      t->FEmptyDeckTipString = QUILLON_TEXT("quillon::Tips", "Play any card or group of cards on the empty Tableau");
    }
  }

  static TDeckSelectEvent StockClick(GameSession& s) {
    return TDeckSelectEvent(
        [&s](TDeck* stock, TCard*&, bool& Action, bool clicked, bool& clickable, bool& ActionOnClick) {
          // Action is always set, and ActionOnClick only while cards remain; nothing is dealt
          // unless this is a real click.
          Action = true;
          clickable = false;
          ActionOnClick = stock->TopCard != nullptr;
          if (!clicked || !ActionOnClick) return;
          // Any empty column blocks the deal with a message, before a single card moves.
          for (int p = 1; p <= kSpiderTableaux; ++p) {
            if (s.D1[p] && s.D1[p]->Empty()) {
              s.prompts().Information(QUILLON_TR("quillon::Games", "All empty tableau piles must be filled"));
              return;
            }
          }
          s.board.BeginMove();
          // One face-up card goes to each column from left to right, all as one move; the 50 stock
          // cards give five full deals.
          for (int p = 1; p <= kSpiderTableaux && stock->TopCard; ++p) {
            TCard* card = stock->TopCard;
            card->SetFace(true);
            s.D1[p]->MoveCards(card);
          }
          s.board.EndMove();
        });
  }

  static TDeckEvent TableauAdd(GameSession& s) {
    return TDeckEvent([&s](TDeck* P, TCard*& card, bool& Action, bool clicked) {
      Action = false;
      if (!card || !card->HostDeck()) return;
      const bool onTableau = card->HostDeck()->Tag == kTagTableau;
      if (P->TopCard) {
        TCard* top = P->TopCard;
        // A card fits when it is one rank below the top card, in any suit; nothing goes onto an
        // Ace.
        auto fits = [top](TCard* c) { return top->Rank() != kAce && RuleDownFree(top, c); };
        TCard* c = card;
        if (onTableau) {
          while (InRun(c) && c->FNextCard->Face() && !fits(c)) c = c->FNextCard;
        }
        if (!fits(c)) return;
        card = c;
        Action = true;
        return;
      }
      // An empty column takes anything; only a clicked card from a run on a tableau makes the
      // player choose.
      Action = true;
      if (!clicked || !onTableau || !InRun(card)) return;
      switch (s.prompts().MoveToEmptyColumn()) {
        case EmptyColumnAnswer::WholeGroup:
          while (InRun(card) && card->FNextCard->Face()) card = card->FNextCard;
          break;
        case EmptyColumnAnswer::SingleCard: break;
        case EmptyColumnAnswer::Cancel: card = nullptr; break;
      }
    });
  }

  static TDeckEvent FoundationAdd(GameSession& s) {
    return TDeckEvent([&s](TDeck* P, TCard*& card, bool& Action, bool clicked) {
      Action = false;
      // Only an empty foundation takes anything, and only for the top card of a pile that ends in
      // a complete run.
      if (!card || !P->Empty()) return;
      TDeck* from = card->HostDeck();
      if (!from || card != from->TopCard) return;
      TCard* king = CompleteRun(from);
      if (!king) return;
      Action = true;
      // Without a click, only the acceptance is reported; a click moves the whole run here and
      // clears card, since the move is already done.
      if (!clicked) return;
      MoveRunToFoundation(s.board, king, P);
      card = nullptr;
    });
  }

  static TDeckEEvent DoubleClick(GameSession& s) {
    return TDeckEEvent([&s](TDeck* pile) {
      TDeck* f = FirstEmptyFoundation(s);
      TCard* king = CompleteRun(pile);
      // Nothing happens unless there is both an empty foundation and a complete run on this pile.
      if (!f || !king) return;
      if (pile->TopCard) pile->TopCard->SetSelected(false);
      MoveRunToFoundation(s.board, king, f);
    });
  }

  // Complete runs go home; the score follows the table.
  static std::optional<bool> TimerStep(GameSession& s) {
    if (!s.D1[1]) return std::nullopt;
    // Complete runs are moved only while AutoPlay is 0; the empty foundation is looked up again
    // for each column, since each move fills one.
    if (s.AutoPlay == 0) {
      for (int p = 1; p <= kSpiderTableaux; ++p) {
        TCard* king = CompleteRun(s.D1[p]);
        TDeck* f = FirstEmptyFoundation(s);
        if (king && f) MoveRunToFoundation(s.board, king, f);
      }
    }
    UpdateScore(s);
    return s.CheckOnGameOver(s.D3, kSpiderFoundations);
  }
};

}  // namespace

std::unique_ptr<GameFamilyDeal> MakeSpiderDeal() { return std::make_unique<SpiderDeal>(); }

}  // namespace quillon
