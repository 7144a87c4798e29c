// Bisley (10): its deal, handlers and game timer routine. Its building rules come from the rule
// source through the universal builders.
#include "engine/autoplay.h"
#include "engine/rules.h"
#include "games/builders.h"
#include "games/families.h"
#include "games/game_session.h"
#include "games/move_rules.h"

namespace quillon {

namespace {

constexpr int kBisleyTableaux = 12;

// The top card of each column to the first foundation of either kind that takes it (a King only to its
// own empty King foundation).
void AutoPlayColumns(GameSession& s) {
  const TRuleFunction aceRule = s.D3[1]->Rule();
  const TRuleFunction kingRule = s.D2[1]->Rule();
  for (int p = 1; p <= kBisleyTableaux; ++p) {
    TCard* top = s.D1[p]->TopCard;
    if (!top) continue;
    if (top->Rank() == kKing) {
      if (s.D2[top->Suit()]->Empty()) s.D2[top->Suit()]->MoveCards(top);
      continue;
    }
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

std::optional<bool> TimerStep(GameSession& s) {
  if (!s.D3[1] || !s.D2[1]) return std::nullopt;
  // Kings go to their foundation whatever the autoplay setting.
  for (int p = 1; p <= kBisleyTableaux; ++p) {
    TCard* top = s.D1[p]->TopCard;
    if (top && top->Rank() == kKing && s.D2[top->Suit()]->Empty()) s.D2[top->Suit()]->MoveCards(top);
  }
  if (s.AutoPlay == 0) AutoPlayColumns(s);
  // Where the two halves of a suit meet, the King pile goes onto the Ace pile, one card at a time.
  for (int j = 1; j <= 4; ++j) {
    TDeck* ace = s.D3[j];
    TDeck* king = s.D2[j];
    if (!king->TopCard || !RuleUpFree(ace->TopCard, king->TopCard)) continue;
    s.board.BeginMove();
    while (king->TopCard) ace->MoveCards(king->TopCard);
    s.board.EndMove();
  }
  return s.CheckOnGameOver(s.D3, 4);
}

class BisleyDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    TBoard& b = s.board;
    // Two columns of foundations: the Aces building up, the Kings building down.
    UniFoundationOneRow(
        s, {.piles = s.D3, .count = 4, .baseRank = kAce, .at = {.left = 500, .top = 5, .spacing = 110, .down = true}});
    UniFoundationOneRow(
        s, {.piles = s.D2, .count = 4, .baseRank = kKing, .at = {.left = 580, .top = 5, .spacing = 110, .down = true}});
    // The King foundations build the other way from the Ace foundation beside them.
    for (int i = 1; i <= 4; ++i) s.D2[i]->FRule = SimilaroppositeRule(s.D3[i]);
    UniTableauOneRow(
        s, {.piles = s.D1, .count = kBisleyTableaux, .at = {.left = 5, .top = 5, .spacing = 79}, .cardShiftDown = 18},
        s.D3, kAce);
    for (int i = 1; i <= kBisleyTableaux; ++i) {
      TDeck* t = s.D1[i];
      t->SetVLeft((i - 1) % 6 * 79 + 5);
      t->SetVTop((i - 1) / 6 * 270 + 5);
      t->Tag = kTagTableau;
      if (i <= 6)
        t->FMaxHeight = 262;
      else
        t->FPriority = 9;
    }
    TDeck* pack = s.NewPile("Deck2");
    s.Deck2 = pack;
    pack->SetVLeft(580);
    pack->SetVTop(5);
    b.GResizable = b.VResizable = true;
    b.GCenterable = b.VCenterable = true;

    b.SetScore(-52);
    for (int i = 0; i < 52; ++i) {
      TCard* card = s.Cards(i);
      card->SetVisible(true);
      card->SetFace(true);
      if (card->Rank() == kAce) {
        s.D3[card->Suit()]->AddCard(card);
        card->BringToFront();
      } else {
        pack->AddCard(card);
      }
    }
    // The Aces lie home; the other cards go round the columns, and a King on top goes to its foundation.
    DealRoundRobin(pack, {.piles = s.D1, .count = kBisleyTableaux, .cards = 52 - 4, .face = CardFace::Up});
    for (int p = 1; p <= kBisleyTableaux; ++p) {
      TCard* top = s.D1[p]->TopCard;
      if (top && top->Rank() == kKing) s.D2[top->Suit()]->MoveCards(top);
    }
    b.FreeDeck(pack);
    s.Deck2 = nullptr;
    s.SetGameTimerStep([&s] { return TimerStep(s); });
  }
};

}  // namespace

std::unique_ptr<GameFamilyDeal> MakeBisleyDeal() { return std::make_unique<BisleyDeal>(); }

}  // namespace quillon
