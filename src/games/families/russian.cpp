// The Russian family (Yukon 221, Open Yukon 514, Moosehide 531): its deal and the Russian tableau add
// with its choice of card.
#include <string>
#include <vector>

#include "engine/rules.h"
#include "games/builders.h"
#include "games/families.h"
#include "games/game_session.h"
#include "games/move_rules.h"
#include "games/tableau_add.h"
#include "i18n/text.h"

namespace quillon {

namespace {

constexpr int kColumns = 7;
constexpr int kFaceUpAdded = 4;  // the face-up cards each column but the first gets after the triangle

// Nothing comes back from a foundation onto a Russian tableau.
bool IsFoundationTag(int tag) { return tag == kTagFoundation || tag == kTagOldFoundation; }

const char* const kSuitNames[] = {"", QUILLON_TEXT("quillon::Games", "Clubs"),
                                  QUILLON_TEXT("quillon::Games", "Diamonds"), QUILLON_TEXT("quillon::Games", "Hearts"),
                                  QUILLON_TEXT("quillon::Games", "Spades")};

std::vector<std::string> SuitItems(const std::vector<TCard*>& cards) {
  std::vector<std::string> items;
  for (TCard* c : cards) items.push_back(Tr("quillon::Games", kSuitNames[c->Suit()]));
  return items;
}

// Lets the player choose among several candidate cards; nil on cancel.
TCard* ChooseCard(GameSession& s, const std::vector<TCard*>& candidates, const std::string& caption,
                  const std::string& text) {
  const int i = s.prompts().Choose(caption, text, SuitItems(candidates));
  if (i < 0 || i >= static_cast<int>(candidates.size())) return nullptr;
  return candidates[static_cast<std::size_t>(i)];
}

void RussianAdd(GameSession& s, TDeck* P, TCard*& card, bool& Action, bool clicked) {
  Action = false;
  TDeck* S = card ? card->HostDeck() : nullptr;
  if (!S || IsFoundationTag(S->Tag)) return;

  if (!P->TopCard) {
    const int f = P->FillEmpty();
    if (f == kFillEmptyAnyCard) {
      Action = true;
      return;
    }
    if (f == kFillEmptyAnySingleCard) {
      Action = card == S->TopCard;
      return;
    }
    if (f <= 0) return;
    // Only a card of that rank with cards below it is worth moving onto an empty pile.
    std::vector<TCard*> kings;
    for (TCard* c = card; c && c->Face(); c = c->FNextCard)
      if (c->Rank() == f && c->FNextCard) kings.push_back(c);
    if (kings.empty()) return;
    Action = true;
    card = kings.front();
    if (clicked && kings.size() > 1)
      card = ChooseCard(s, kings, QUILLON_TR("quillon::Games", "Select a King"),
                        QUILLON_TR("quillon::Games", "Select the King that should be moved onto empty pile"));
    return;
  }

  if (S->Tag == kTagTableau) {
    std::vector<TCard*> found;
    for (TCard* c = card; c && c->Face(); c = c->FNextCard)
      if (FitsWithoutSeam(P, c)) found.push_back(c);
    if (found.empty()) return;
    const int rank = found.back()->Rank();
    std::vector<TCard*> candidates;
    for (TCard* c : found)
      if (c->Rank() == rank) candidates.push_back(c);
    Action = true;
    card = candidates.front();
    if (clicked && candidates.size() > 1)
      card = ChooseCard(s, candidates, QUILLON_TR("quillon::Games", "Select the card"),
                        QUILLON_TR("quillon::Games", "Select the card you would like to move"));
    return;
  }
  Action = P->Rule() && P->Rule()(P->TopCard, card);
}

class RussianDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    const bool open = s.LaunchedGameType == game_type::kOpenYukon;
    UniTableauFoundationOneRowNew(
        s, {.piles = s.D3, .count = 4, .baseRank = kAce, .at = {.left = 5, .top = 5, .spacing = 78}},
        {.piles = s.D1, .count = kColumns, .at = {.left = 5, .top = 120, .spacing = 78}, .cardShiftDown = 17});
    KlondikeTableau(s, kColumns);
    for (int i = 1; i <= kColumns; ++i) {
      TDeck* t = s.D1[i];
      if (t->GroupRule() == RuleAny)
        t->OnAddWithRule = TDeckEvent(
            [&s](TDeck* P, TCard*& card, bool& Action, bool clicked) { RussianAdd(s, P, card, Action, clicked); });
      else
        t->OnAddWithRule = TDeckEvent([&s](TDeck* P, TCard*& card, bool& Action, bool clicked) {
          // Custom games whose groups are not "any group" carry a group through the free spaces.
          TableauAdd(s, kParkingGroups, P, card, Action, clicked);
        });
    }
    s.board.GResizable = true;
    s.board.GCenterable = true;
    s.board.SetResizer();

    // Column p gets p cards, the last face up (all of them in Open Yukon), then the columns from the
    // second four face-up cards each. The first foundation holds the pack while dealing.
    TDeck* pack = s.D3[1];
    FillPackPile(s, pack, 52);
    for (int p = 1; p <= kColumns; ++p)
      for (int k = 1; k <= p; ++k) s.D1[p]->MoveRandomCard(pack, open || k == p ? CardFace::Up : CardFace::Down);
    for (int p = 2; p <= kColumns; ++p)
      for (int k = 1; k <= kFaceUpAdded; ++k) s.D1[p]->MoveRandomCard(pack, CardFace::Up);
    s.board.SetScore(-52);
    s.SetGameTimerStep([&s] { return s.StandardTimerStep(); });
  }
};

}  // namespace

std::unique_ptr<GameFamilyDeal> MakeRussianDeal() { return std::make_unique<RussianDeal>(); }

}  // namespace quillon
