// The Russian family (Yukon 221, Open Yukon 514, Moosehide 531): its deal and the Russian tableau add
// with its choice of card.
#include <string>
#include <vector>

#include "engine/rules.h"
#include "games/builders.h"
#include "games/families.h"
#include "games/game_session.h"
#include "games/move_rules.h"

namespace quillon {

namespace {

constexpr int kOpenYukon = 514;

// Foundations carry Tag 3 (the New builders) or 15; nothing comes back from them onto a Russian tableau.
bool IsFoundationTag(int tag) { return tag == 3 || tag == 15; }

const char* const kSuitNames[] = {"", "Clubs", "Diamonds", "Hearts", "Spades"};

std::vector<std::string> SuitItems(const std::vector<TCard*>& cards) {
  std::vector<std::string> items;
  for (TCard* c : cards) items.emplace_back(kSuitNames[c->Suit()]);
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
    if (f == -1) {
      Action = true;
      return;
    }
    if (f == -2) {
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
      card = ChooseCard(s, kings, "Select a King", "Select the King that should be moved onto empty pile");
    return;
  }

  if (S->Tag == 4) {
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
      card = ChooseCard(s, candidates, "Select the card", "Select the card you would like to move");
    return;
  }
  Action = P->Rule() && P->Rule()(P->TopCard, card);
}

// The older tableau add of custom Russian games whose groups are not "any group": the capacity is the
// plain number of free spaces, and a group move parks its upper cards in them one at a time.
bool IsFree(const TDeck* d, const TDeck* a, const TDeck* b) { return d != a && d != b && IsFreeSpace(d); }

std::vector<TDeck*> FreeSpacesOf(const TBoard& board, const TDeck* S, const TDeck* P) {
  std::vector<TDeck*> spaces;
  for (const auto& d : board.Decks())
    if (IsFree(d.get(), S, P)) spaces.push_back(d.get());
  return spaces;
}

// Parks the cards above the lowest one in the free spaces, moves the lowest onto P and brings the parked
// cards back onto P but the last, which is left for the caller to move (the card handed back).
TCard* ParkAndMove(TBoard& board, TCard* lowest, TDeck* P) {
  TDeck* S = lowest->HostDeck();
  std::vector<TCard*> upper;
  for (TCard* c = S->TopCard; c && c != lowest; c = c->FNextCard) upper.push_back(c);
  const std::vector<TDeck*> spaces = FreeSpacesOf(board, S, P);
  if (upper.size() > spaces.size()) return nullptr;
  for (std::size_t i = 0; i < upper.size(); ++i) spaces[i]->MoveCards(upper[i]);
  P->MoveCards(lowest);
  if (upper.empty()) return nullptr;
  for (std::size_t i = upper.size() - 1; i >= 1; --i) P->MoveCards(upper[i]);
  return upper.front();
}

void UniDeckNewAdd(GameSession& s, TDeck* P, TCard*& card, bool& Action, bool clicked) {
  Action = false;
  TDeck* S = card ? card->HostDeck() : nullptr;
  if (!S || S->Tag == 99 || P->IsFull()) return;
  if (!P->CardValAccepted() && card->Rank() == P->CardVal()) return;
  TBoard& board = s.board;
  const bool disabled = P->FDisabledTag.Contains(S->Tag);

  if (P->AcceptCardGroup() && S->AcceptCardGroup() && !P->GroupRule() && P->isFreecell && !disabled) {
    const int capacity = static_cast<int>(FreeSpacesOf(board, S, P).size());
    if (P->TopCard) {
      const bool direct = P->Rule() && P->Rule()(P->TopCard, card);
      if (capacity > 0 && !direct) {
        int steps = 0;
        TCard* c = GroupBaseForTarget(S, P, card, steps);
        if (P->MaxCardCount() > 0 && P->CardsCount() + GroupSize(c) > P->MaxCardCount()) return;
        if (!FitsWithoutSeam(P, c) || steps > capacity) return;
        Action = true;
        card = clicked ? ParkAndMove(board, c, P) : c;
        return;
      }
      Action = FitsWithoutSeam(P, card);
      return;
    }
    const int f = P->FillEmpty();
    if (f == 0) return;
    if (f != -1) {
      Action = f == -2 || f == card->Rank();
      return;
    }
    Action = true;
    TCard* below = card->FNextCard;
    if (!clicked || card->HostDeck() == s.Deck1 || capacity < 1 || !S->Rule() || !below || !S->Rule()(below, card))
      return;
    switch (s.prompts().MoveToEmptyColumn()) {
      case EmptyColumnAnswer::WholeGroup: {
        TCard* c = card;
        for (int n = 0; n < capacity && c->FNextCard && S->Rule()(c->FNextCard, c); ++n) c = c->FNextCard;
        card = ParkAndMove(board, c, P);
        break;
      }
      case EmptyColumnAnswer::SingleCard: break;
      case EmptyColumnAnswer::Cancel: card = nullptr; break;
    }
    return;
  }

  if (disabled) return;
  const TRuleFunction group = S->GroupRule();
  auto linked = [&](TCard* c) {
    TCard* below = c->FNextCard;
    return below && below->Face() && group(below, c) && (!CrossesStartSeam(below, c) || S->Consecutive());
  };
  if (S->AcceptCardGroup() && P->AcceptCardGroup() && S->Rule() && group) {
    if (P->TopCard) {
      TCard* c = card;
      while (!(P->Rule() && P->Rule()(P->TopCard, c)) && linked(c)) c = c->FNextCard;
      if (!FitsWithoutSeam(P, c)) return;
      card = c;
      Action = true;
      return;
    }
    const int f = P->FillEmpty();
    if (f == 0) return;
    if (f == -2) {
      Action = true;
      return;
    }
    if (f == -1) {
      Action = true;
      TCard* below = card->FNextCard;
      if (!clicked || !linked(card) || below->Rank() == S->CardVal()) return;
      switch (s.prompts().MoveToEmptyColumn()) {
        case EmptyColumnAnswer::WholeGroup:
          while (linked(card)) card = card->FNextCard;
          break;
        case EmptyColumnAnswer::SingleCard: break;
        case EmptyColumnAnswer::Cancel: card = nullptr; break;
      }
      return;
    }
    if (f == card->Rank()) {
      Action = true;
      return;
    }
    if (!linked(card)) return;
    TCard* c = card;
    while (c->Rank() != f && linked(c)) c = c->FNextCard;
    if (c->Rank() != f) {
      card = nullptr;
      return;
    }
    card = c;
    Action = true;
    return;
  }
  if (!P->TopCard) {
    const int f = P->FillEmpty();
    Action = f == -1 || f == -2 || f == card->Rank();
    return;
  }
  Action = FitsWithoutSeam(P, card);
}

class RussianDeal final : public GameFamilyDeal {
 public:
  void Deal(GameSession& s) override {
    const bool open = s.LaunchedGameType == kOpenYukon;
    UniFoundationOneRowNew(s, 5, 5, 1, 4, s.D3, 78, 1);
    for (int i = 1; i <= 4; ++i) s.D3[i]->OnAfterMove = BP_OnAfterMove();
    UniTableauOneRowNew(s, s.D3, 1, 0, 17, 7, s.D1, 78, 1, 120, 5);
    for (int i = 1; i <= 7; ++i) {
      TDeck* t = s.D1[i];
      t->SetVBShift(11);
      t->Tag = 4;
      t->OnAfterMove = BP_OnAfterMove();
      t->FCardValAccepted = true;
      if (t->GroupRule() == RuleAny)
        t->OnAddWithRule = TDeckEvent(
            [&s](TDeck* P, TCard*& card, bool& Action, bool clicked) { RussianAdd(s, P, card, Action, clicked); });
      else
        t->OnAddWithRule = TDeckEvent(
            [&s](TDeck* P, TCard*& card, bool& Action, bool clicked) { UniDeckNewAdd(s, P, card, Action, clicked); });
    }
    s.board.GResizable = true;
    s.board.GCenterable = true;
    s.board.SetResizer();

    // The first foundation holds the pack while dealing.
    TDeck* pack = s.D3[1];
    FillPackPile(s, pack, 52);
    for (int p = 1; p <= 7; ++p)
      for (int k = 1; k <= p; ++k) s.D1[p]->MoveRandomCard(pack, open || k == p);
    for (int p = 2; p <= 7; ++p)
      for (int k = 1; k <= 4; ++k) s.D1[p]->MoveRandomCard(pack, true);
    s.board.SetScore(-52);
    s.SetGameTimerHandler([&s] { s.StandardGameTimer(); });
  }
};

}  // namespace

std::unique_ptr<GameFamilyDeal> MakeRussianDeal() { return std::make_unique<RussianDeal>(); }

}  // namespace quillon
