#include "games/builders.h"

#include <deque>
#include <tuple>

#include "engine/rules.h"
#include "games/move_rules.h"

namespace quillon {

namespace handler_id {
namespace {
const char kOnAddToUniDeck = 0, kOnAddToUniDeckSuperNew = 0, kOnUniFndSelect = 0, kUniDouble = 0,
           kBPAfterMove = 0, kEastHaven = 0, kStock = 0, kStock3 = 0, kWaste3 = 0, kEmptyStock = 0,
           kEmptyStock3 = 0;
}  // namespace
const void* const OnAddToUniDeck = &kOnAddToUniDeck;
const void* const OnAddToUniDeckSuperNew = &kOnAddToUniDeckSuperNew;
const void* const OnUniFndSelect = &kOnUniFndSelect;
const void* const Uni_OnDoubleSelectDeck = &kUniDouble;
const void* const BP_OnAfterMove = &kBPAfterMove;
const void* const EastHaven_OnAfterMove = &kEastHaven;
const void* const StockClick = &kStock;
const void* const Stock3Click = &kStock3;
const void* const WasteSelect3 = &kWaste3;
const void* const EmptyStockClick = &kEmptyStock;
const void* const EmptyStock3Click = &kEmptyStock3;
}  // namespace handler_id

namespace {

bool Disabled(const TagSetType& set, const TDeck* from) { return from && set.Contains(from->Tag); }

void PlacePile(TDeck* d, int left, int top, int shift, int direction, int i) {
  if (direction != 0) {
    d->SetVLeft(left + shift * (i - 1));
    d->SetVTop(top);
  } else {
    d->SetVLeft(left);
    d->SetVTop(top + shift * (i - 1));
  }
}

// The rank an empty tableau pile takes with dfeTab 2: the rank beyond the base in the building
// direction (King for a downward tableau on Aces).
int RankBeyondBase(int baseRank, bool upward, bool stripped) {
  int r;
  if (upward) {
    r = baseRank == 13 ? 1 : baseRank + 1;
    if (stripped && r >= 2 && r <= 6) r = 7;
  } else {
    r = baseRank == 1 ? 13 : baseRank - 1;
    if (stripped && r >= 2 && r <= 6) r = 1;
  }
  return r;
}

}  // namespace

// ---- Rotations, stock and waste ---------------------------------------------------------------------

void SetCustomRotations(GameSession& s, int32_t gameType) {
  (void)gameType;  // the rule values are those of the session's GameType
  const int r = s.CurrentRules().Redeals;
  if (r >= 1 && r <= 8) {
    s.board.SetRotation_Counter(1);
    s.board.SetRotation_Number(r + 1);
  } else if (r == -2 || r == -1) {
    s.board.SetRotation_Counter(r);
    s.board.SetRotation_Number(r);
  }
}

namespace {

constexpr const char* kWasteTip = "Play cards from the Waste to the foundations and to the tableau";

// Puts the fan back onto the waste and places it on the waste's top card.
void CollectFan(GameSession& s) {
  if (s.Deck_A && s.Deck_A->BottomCard) s.Deck1->MoveCards(s.Deck_A->BottomCard);
  if (s.Deck_A) s.Deck_A->AlignDeck();
}

TDeckSelectEvent StockClick(GameSession& s) {
  return TDeckSelectEvent(
      [&s](TDeck* stock, TCard*&, bool& Action, bool clicked, bool& clickable, bool& ActionOnClick) {
        Action = true;
        clickable = false;
        ActionOnClick = stock->TopCard != nullptr;
        if (!clicked || !ActionOnClick || !s.Deck1) return;
        TCard* card = stock->TopCard;
        card->SetFace(true);
        s.Deck1->MoveCards(card);
      },
      handler_id::StockClick);
}

TDeckSelectEvent Stock3Click(GameSession& s) {
  return TDeckSelectEvent(
      [&s](TDeck* stock, TCard*&, bool& Action, bool clicked, bool& clickable, bool& ActionOnClick) {
        Action = true;
        clickable = false;
        ActionOnClick = stock->TopCard != nullptr;
        if (!clicked || !ActionOnClick || !s.Deck1 || !s.Deck_A) return;
        TBoard& b = s.board;
        b.ShowAnimation = false;
        b.BeginMove();
        CollectFan(s);
        b.ShowAnimation = true;
        for (int i = 0; i < 3 && stock->TopCard; ++i) {
          TCard* card = stock->TopCard;
          card->SetFace(true);
          s.Deck_A->MoveCards(card);
        }
        b.EndMove();
        if (b.Rotation_Counter() >= 0 && b.Rotation_Counter() == b.Rotation_Number() &&
            stock->ShowEmpty() == kShowEmptyRedeal)
          stock->SetShowEmpty(kShowEmptyNoRedeal);
      },
      handler_id::Stock3Click);
}

TDeckSelectEvent WasteSelect3(GameSession& s) {
  return TDeckSelectEvent(
      [&s](TDeck*, TCard*&, bool& Action, bool, bool& clickable, bool& ActionOnClick) {
        Action = true;
        ActionOnClick = false;
        clickable = !s.Deck_A || s.Deck_A->Empty();
      },
      handler_id::WasteSelect3);
}

TDeckEEvent EmptyStockClick(GameSession& s) {
  return TDeckEEvent(
      [&s](TDeck* stock) {
        TBoard& b = s.board;
        const int n = b.Rotation_Number();
        if (b.Rotation_Counter() == n && n != -2) return;
        if (!s.Deck1 || s.Deck1->Empty()) return;
        b.SetRotation_Counter(b.Rotation_Counter() + 1);
        stock->TurnDeckOver(s.Deck1, true);
        if (b.Rotation_Counter() == n && n != -2) stock->SetShowEmpty(kShowEmptyNoRedeal);
      },
      handler_id::EmptyStockClick);
}

TDeckEEvent EmptyStock3Click(GameSession& s) {
  return TDeckEEvent(
      [&s](TDeck* stock) {
        TBoard& b = s.board;
        if (b.Rotation_Counter() >= 0 && b.Rotation_Counter() >= b.Rotation_Number()) return;
        // A game without redeals has none in three-card mode either.
        if (b.Rotation_Number() == -1) return;
        if (!s.Deck1 || (s.Deck1->Empty() && (!s.Deck_A || s.Deck_A->Empty()))) return;
        b.ShowAnimation = false;
        CollectFan(s);
        stock->TurnDeckOver(s.Deck1, true);
        if (b.Rotation_Counter() >= 0) b.SetRotation_Counter(b.Rotation_Counter() + 1);
        b.ShowAnimation = true;
      },
      handler_id::EmptyStock3Click);
}

}  // namespace

void UniStockWaste(GameSession& s, int stockLeft, int stockTop, int wasteTop, int wasteLeft) {
  const RuleValues rules = s.CurrentRules();
  s.CardsToDeal = rules.CardsOnClick;
  const bool three = s.CardsToDeal == 3;

  TDeck* waste = s.NewPile("Deck1");
  s.Deck1 = waste;
  waste->SetVLeft(wasteLeft);
  waste->SetVTop(wasteTop);
  waste->Tag = 1;
  waste->SetShowEmpty(7);
  waste->FSoundEnabled = false;
  waste->OnAddWithRule = TBoard::EmptyEvent();
  waste->OnDoubleSelect = Uni_OnDoubleSelectDeck();
  waste->FTipString = kWasteTip;
  if (three) waste->OnSelect = WasteSelect3(s);

  if (three) {
    TDeck* fan = s.NewPile("Deck_A");
    s.Deck_A = fan;
    fan->SetVLeft(wasteLeft);
    fan->SetVTop(wasteTop);
    fan->SetDeckToAlign(waste);
    fan->SetGShift(15);
    fan->Tag = 1;
    fan->FSoundEnabled = false;
    fan->FCanShowCard = true;
    fan->SetShowEmpty(4);
    fan->OnAddWithRule = TBoard::EmptyEvent();
    fan->OnDoubleSelect = Uni_OnDoubleSelectDeck();
    fan->FTipString = kWasteTip;
  }

  TDeck* stock = s.NewPile("Deck2");
  s.Deck2 = stock;
  stock->SetVLeft(stockLeft);
  stock->SetVTop(stockTop);
  stock->SetGShift(2);
  stock->SetVShift(2);
  stock->FSoundEnabled = false;
  stock->SetShowEmpty(s.board.Rotation_Number() != -1 ? kShowEmptyRedeal : kShowEmptyNoRedeal);
  stock->Tag = 2;
  stock->OnSelect = three ? Stock3Click(s) : StockClick(s);
  stock->OnEmptySelect = three ? EmptyStock3Click(s) : EmptyStockClick(s);
  stock->OnAddWithRule = TBoard::EmptyEvent();
  stock->FTipString = three ? "Click on the Stock to deal three cards at a time to the waste pile"
                            : "Click on the Stock to turn over a card to the waste pile";
  stock->FEmptyDeckTipString = "Click on the empty Stock to redeal";
}

void SetDeal3URShift(GameSession& s, int shift) {
  if (s.CardsToDeal != 3 || !s.Deck_A || !s.Deck1) return;
  // Before each replayed move the fan is placed where the waste's top card will be once the move is
  // done, so that cards arriving on the fan land in their right place.
  auto keepFan = [&s](TDeck* Source, TDeck* Dest, TCard* card) {
    TDeck* waste = s.Deck1;
    TDeck* fan = s.Deck_A;
    TControl* anchor = waste->TopCard ? static_cast<TControl*>(waste->TopCard) : static_cast<TControl*>(waste);
    if (Source == waste && Dest == fan && fan->Empty() && card) {
      // The cards from this one up leave the waste: the fan goes on the card below them.
      anchor = card->FNextCard ? static_cast<TControl*>(card->FNextCard) : static_cast<TControl*>(waste);
    }
    if (fan->Left() != anchor->Left() || fan->Top() != anchor->Top()) {
      fan->SetPosition(anchor->Left(), anchor->Top());
      fan->LayoutCards();
      fan->Invalidate();
    }
  };
  s.board.OnDuringUndo = TDeckNEvent(keepFan);
  s.board.OnDuringRedo = TDeckNEvent(keepFan);
  if (shift != 15) s.Deck_A->SetGShift(shift);
  s.Deck_A->OnDoubleSelect = s.Deck1->OnDoubleSelect;
}

// ---- Foundations ------------------------------------------------------------------------------------

TDeckEvent OnAddToUniDeck() {
  return TDeckEvent(
      [](TDeck* P, TCard*& card, bool& Action, bool) {
        Action = false;
        if (!card) return;
        if (P->IsFull()) return;
        if (!P->CardValAccepted() && card->Rank() == P->CardVal()) return;
        if (Disabled(P->FDisabledTag, card->HostDeck())) return;
        if (P->TopCard) {
          Action = P->Rule() && P->Rule()(P->TopCard, card);
        } else {
          const int f = P->FillEmpty();
          Action = f == -1 || f == -2 || f == card->Rank();
        }
      },
      handler_id::OnAddToUniDeck);
}

TDeckSelectEvent OnUniFndSelect() {
  return TDeckSelectEvent(
      [](TDeck* P, TCard*& card, bool& Action, bool, bool& clickable, bool& ActionOnClick) {
        Action = true;
        ActionOnClick = false;
        clickable = true;
        if (!card) return;
        if (!P->StarterSelectable() && P->CardsCount() == 1 && card->Rank() == P->CardVal()) clickable = false;
        if (!P->OutsideBuilding() && card->Rank() != P->CardVal()) clickable = false;
      },
      handler_id::OnUniFndSelect);
}

void UniFoundationOneRow(GameSession& s, int left, int top, int baseRank, int count, PileArray& piles, int shift,
                         int direction) {
  const TRuleFunction rule = RuleForCode(s.CurrentRules().dfFnd, s.board.StrippedDeck);
  for (int i = 1; i <= count; ++i) {
    TDeck* d = s.NewPile(piles, i);
    PlacePile(d, left, top, shift, direction, i);
    d->Tag = 1;
    d->OnAddWithRule = OnAddToUniDeck();
    d->OnSelect = TBoard::EmptySelectEvent();
    d->SetShowEmpty(kShowEmptyFoundation);
    d->FDeckTag = count;
    d->FCardVal = baseRank;
    d->FFlatPile = false;
    d->FFillEmpty = baseRank;
    d->FMaxCardCount = s.board.StrippedDeck ? 8 : 13;
    d->FRule = rule;
    d->FAcceptCardGroup = false;
    d->FTipString = "Build the Foundation %s";
    d->FEmptyDeckTipString = "Play %s on an empty Foundation";
  }
}

void UniFoundationOneRowNew(GameSession& s, int left, int top, int baseRank, int count, PileArray& piles,
                            int shift, int direction) {
  UniFoundationOneRow(s, left, top, baseRank, count, piles, shift, direction);
  const bool back = s.CurrentRules().dfFndTab == 1;
  for (int i = 1; i <= count; ++i) {
    piles[i]->OnSelect = OnUniFndSelect();
    piles[i]->FOutsideBuilding = back;
    piles[i]->Tag = 3;
  }
}

// ---- Tableau -----------------------------------------------------------------------------------------

namespace {

// Walks down from the card while the pile's group continues: the link rule holds, the card below is
// face up, and no start seam is crossed; stops early at a card that stop() accepts.
template <class Stop>
TCard* WalkGroup(TCard* card, TRuleFunction link, Stop stop) {
  TDeck* S = card->HostDeck();
  while (!stop(card)) {
    TCard* below = card->FNextCard;
    if (!below || !below->Face() || !link(below, card)) break;
    if (CrossesStartSeam(below, card) && !S->Consecutive()) break;
    card = below;
  }
  return card;
}

void SuperNewAdd(GameSession& s, TDeck* P, TCard*& card, bool& Action, bool clicked) {
  Action = false;
  if (!card || !card->HostDeck()) return;
  TDeck* S = card->HostDeck();
  TBoard& board = s.board;
  if (S->Tag == 99 || P->IsFull()) return;
  if (!P->CardValAccepted() && card->Rank() == P->CardVal()) return;

  // A free-cell game: groups move through the free cells and empty columns.
  if (P->AcceptCardGroup() && S->AcceptCardGroup() && !P->GroupRule() && P->isFreecell &&
      !Disabled(P->FDisabledTag, S)) {
    if (P->TopCard) {
      const int capacity = SupermoveCapacity(board, S);
      const bool direct = P->Rule() && P->Rule()(P->TopCard, card);
      if (capacity > 0 && !direct) {
        int steps = 0;
        TCard* c = GroupBaseForTarget(S, P, card, steps);
        if (P->MaxCardCount() > 0 && P->CardsCount() + GroupSize(c) > P->MaxCardCount()) return;
        if (!P->Rule() || !P->Rule()(P->TopCard, c)) return;
        if (steps > capacity) return;
        if (!FitsWithoutSeam(P, c)) return;
        Action = true;
        if (!clicked) {
          card = c;
        } else {
          Supermove(board, c, P);
          card = nullptr;
        }
        return;
      }
      Action = FitsWithoutSeam(P, card);
      return;
    }
    if (Disabled(P->FDisabledFETag, S) || P->FillEmpty() == 0) return;
    if (P->FillEmpty() == -2) {
      Action = true;
      return;
    }
    if (P->FillEmpty() > 0) {
      Action = P->FillEmpty() == card->Rank();
      return;
    }
    Action = true;
    if (!clicked) return;
    const int capacity = SupermoveCapacity(board, S, P);
    TCard* below = card->FNextCard;
    if (card->HostDeck() == s.Deck1 || capacity < 1 || !S->Rule() || !below || !S->Rule()(below, card)) return;
    switch (s.prompts().MoveToEmptyColumn()) {
      case EmptyColumnAnswer::WholeGroup: {
        TCard* c = card;
        int count = 0;
        while (count < capacity && c->FNextCard && S->Rule()(c->FNextCard, c)) {
          c = c->FNextCard;
          ++count;
        }
        Supermove(board, c, P);
        card = nullptr;
        break;
      }
      case EmptyColumnAnswer::SingleCard: break;
      case EmptyColumnAnswer::Cancel: card = nullptr; break;
    }
    return;
  }

  if (Disabled(P->FDisabledTag, S)) return;
  if (S->AcceptCardGroup() && P->AcceptCardGroup() && S->Rule() && S->GroupRule()) {
    const TRuleFunction group = S->GroupRule();
    if (P->TopCard) {
      TCard* c = WalkGroup(card, group, [P](TCard* x) { return P->Rule() && P->Rule()(P->TopCard, x); });
      if (!FitsWithoutSeam(P, c)) return;
      card = c;
      Action = true;
      return;
    }
    if (Disabled(P->FDisabledFETag, S) || P->FillEmpty() == 0) return;
    const int f = P->FillEmpty();
    if (f == -2) {
      Action = true;
      return;
    }
    TCard* below = card->FNextCard;
    const bool inGroup = below && below->Face() && group(below, card);
    if (f == -1) {
      Action = true;
      if (!clicked || !inGroup || below->Rank() == S->CardVal()) return;
      switch (s.prompts().MoveToEmptyColumn()) {
        case EmptyColumnAnswer::WholeGroup:
          card = WalkGroup(card, group, [](TCard*) { return false; });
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
    if (!inGroup) return;
    TCard* c = WalkGroup(card, group, [f](TCard* x) { return x->Rank() == f; });
    if (c->Rank() != f) {
      card = nullptr;
      return;
    }
    card = c;
    Action = true;
    return;
  }
  if (!P->TopCard) {
    if (Disabled(P->FDisabledFETag, S)) return;
    const int f = P->FillEmpty();
    Action = f == -1 || f == -2 || f == card->Rank();
    return;
  }
  Action = FitsWithoutSeam(P, card);
}

}  // namespace

TDeckEvent OnAddToUniDeckSuperNew(GameSession& s) {
  return TDeckEvent([&s](TDeck* P, TCard*& card, bool& Action, bool clicked) { SuperNewAdd(s, P, card, Action, clicked); },
                    handler_id::OnAddToUniDeckSuperNew);
}

bool MoveTopCardToFoundation(TBoard& board, TDeck* pile) {
  if (!pile || !pile->TopCard) return false;
  for (const auto& owned : board.Decks()) {
    TDeck* f = owned.get();
    if (f->ShowEmpty() != kShowEmptyFoundation || !f->OnAddWithRule || f == pile) continue;
    TCard* card = pile->TopCard;
    bool accept = false;
    f->OnAddWithRule(f, card, accept, false);
    if (!accept || !card) continue;
    bool ignored = true;
    f->OnBeforeMove.Fire(card, f, ignored);
    if (pile->TopCard) pile->TopCard->SetSelected(false);
    if (f->MoveCards(card)) return true;
  }
  return false;
}

TDeckEEvent Uni_OnDoubleSelectDeck() {
  return TDeckEEvent([](TDeck* pile) { MoveTopCardToFoundation(*pile->Owner(), pile); },
                     handler_id::Uni_OnDoubleSelectDeck);
}

TDeckNEvent BP_OnAfterMove() {
  return TDeckNEvent(
      [](TDeck* Source, TDeck*, TCard*) {
        if (Source && Source->TopCard && !Source->TopCard->Face()) Source->TopCard->SetFace(true);
      },
      handler_id::BP_OnAfterMove);
}

TDeckNEvent EastHaven_OnAfterMove(GameSession& s) {
  return TDeckNEvent(
      [&s](TDeck* Source, TDeck*, TCard*) {
        if (Source && Source != s.Deck2 && Source->TopCard && !Source->TopCard->Face())
          Source->TopCard->SetFace(true);
      },
      handler_id::EastHaven_OnAfterMove);
}

void UniTableauOneRow(GameSession& s, PileArray& foundations, int baseRank, int hCardShift, int vCardShift,
                      int count, PileArray& piles, int shift, int direction, int top, int left) {
  const RuleValues rv = s.CurrentRules();
  const bool stripped = s.board.StrippedDeck;
  const int t = rv.dfTab, e = rv.dfeTab, g = rv.tabGrp;
  const int d = t & ~15;
  const TRuleFunction rule = RuleForCode(t, stripped);
  const TRuleFunction groupRule = RuleForCode(d + g, stripped);
  const TRuleFunction topRule = (t % 16 == 3 && g == 0) ? RuleForCode(d, stripped) : nullptr;
  const bool fanned = hCardShift > 2 || vCardShift > 2;

  std::string tip = "Build the Tableau %s";
  if (g == 9)
    tip += "     Group of cards regardless of rank and suit may be moved as a unit";
  else if (g != 8)
    tip += "     Group in sequence %s may be moved as a unit";
  std::string emptyTip;
  if (e == 0)
    emptyTip = "No building";
  else if (g == 8)
    emptyTip = "Play %s on the empty Tableau";
  else if (e == 2)
    emptyTip = "Fill the empty Tableau pile by %s or group of cards headed by %s";
  else if (e == 1)
    emptyTip = "Play any card or group of cards on the empty Tableau";

  int fill;
  if (e == 0)
    fill = 0;
  else if (e == 1)
    fill = -1;
  else
    fill = RankBeyondBase(baseRank, d == 0, stripped);

  for (int i = 1; i <= count; ++i) {
    TDeck* p = s.NewPile(piles, i);
    if (direction != 0) {
      p->SetVLeft(left + shift * (i - 1));
      p->SetVTop(top);
    } else {
      p->SetVLeft(left);
      p->SetVTop(top + shift * (i - 1));
    }
    p->Tag = 2;
    p->FDeckTag = count;
    p->SetGShift(hCardShift);
    p->SetVShift(vCardShift);
    p->FCanShowCard = fanned;
    p->OnAddWithRule = OnAddToUniDeckSuperNew(s);
    p->OnDoubleSelect = Uni_OnDoubleSelectDeck();
    p->FRule = rule;
    if (g != 8) p->FGroupRule = groupRule;
    p->FTopRule = topRule;
    p->FAcceptCardGroup = g != 8;
    if (g == 8 && fanned) {
      if (e == 1) p->isFreecell = true;
      p->FAcceptCardGroup = true;
    }
    if (fanned) {
      p->OnDragSelect = DragSelectHandler(Uni_DragSelectNew);
      p->OnDragRule = DragRuleHandler(Uni_DragRuleNew);
    }
    p->FFillEmpty = fill;
    p->FCardVal = baseRank;
    p->FTipString = tip;
    p->FEmptyDeckTipString = emptyTip;
  }
  SetUniWait(foundations, piles);
}

void UniTableauOneRowNew(GameSession& s, PileArray& foundations, int baseRank, int hCardShift, int vCardShift,
                         int count, PileArray& piles, int shift, int direction, int top, int left) {
  UniTableauOneRow(s, foundations, baseRank, hCardShift, vCardShift, count, piles, shift, direction, top, left);
  const bool back = s.CurrentRules().dfFndTab == 1;
  for (int i = 1; i <= count; ++i) {
    piles[i]->FDisabledTag = back ? TagSetType{} : TagSetType{3};
    piles[i]->FCardValAccepted = false;
  }
}

void UniTableauFoundationOneRow(GameSession& s, int fLeft, int fTop, int hCardShift, int vCardShift, int tCount,
                                PileArray& tableau, int tShift, int tDirection, int tTop, int tLeft, int baseRank,
                                int fCount, PileArray& foundations, int fShift, int fDirection) {
  UniFoundationOneRow(s, fLeft, fTop, baseRank, fCount, foundations, fShift, fDirection);
  UniTableauOneRow(s, foundations, baseRank, hCardShift, vCardShift, tCount, tableau, tShift, tDirection, tTop,
                   tLeft);
}

void UniTableauFoundationOneRowNew(GameSession& s, int fLeft, int fTop, int hCardShift, int vCardShift,
                                   int tCount, PileArray& tableau, int tShift, int tDirection, int tTop, int tLeft,
                                   int baseRank, int fCount, PileArray& foundations, int fShift, int fDirection) {
  UniFoundationOneRowNew(s, fLeft, fTop, baseRank, fCount, foundations, fShift, fDirection);
  UniTableauOneRowNew(s, foundations, baseRank, hCardShift, vCardShift, tCount, tableau, tShift, tDirection, tTop,
                      tLeft);
}

void SetUniWait(PileArray& foundations, PileArray& tableau) {
  TDeck* f = foundations[1];
  TDeck* t = tableau[1];
  if (!f || !t) return;
  const TRuleFunction fr = f->Rule();
  const TRuleFunction tr = t->Rule();
  const TRuleFunction top = t->TopRule();
  bool complementary = false;
  if (fr == RuleUpInSuit)
    complementary = tr == RuleDownInSuit || tr == RuleUpDownInSuit || top == RuleDownInSuit;
  else if (fr == RuleDownInSuit)
    complementary = tr == RuleUpInSuit || tr == RuleUpDownInSuit;
  else if (fr == RuleUpInAlt)
    complementary = tr == RuleDownInAlt || tr == RuleUpDownInAlt;
  else if (fr == RuleDownInAlt)
    complementary = tr == RuleUpInAlt || tr == RuleUpDownInAlt;
  else if (fr == RuleUpFree)
    complementary = tr == RuleDownFree || tr == RuleUpDownFree;
  else if (fr == RuleDownFree)
    complementary = tr == RuleUpFree || tr == RuleUpDownFree;
  if (!complementary) return;
  const int count = f->DeckTag();
  for (int i = 1; i <= count && i <= PileArray::kSize; ++i)
    if (foundations[i]) foundations[i]->FWait = false;
}

void FillPackPile(GameSession& s, TDeck* pile, int n) {
  for (int i = 0; i < n; ++i) {
    TCard* card = s.Cards(i);
    card->SetVisible(true);
    pile->AddCard(card);
  }
  s.board.SetScore(-n);
}

// ---- The supermove -----------------------------------------------------------------------------------

namespace {

class SupermovePlanner {
 public:
  SupermovePlanner(std::vector<TCard*> group, std::vector<TDeck*> cells, std::deque<TDeck*> columns)
      : group_(std::move(group)), cells_(std::move(cells)), columns_(std::move(columns)) {}

  bool Plan(TDeck* target) {
    Move(static_cast<int>(group_.size()), 0, target);
    return !failed_;
  }
  std::vector<SupermoveStep>& Steps() { return steps_; }

 private:
  // Moves n cards, counted from offset o below the group's top, onto target.
  void Move(int n, int o, TDeck* target) {
    if (failed_ || n <= 0) return;
    const int c = static_cast<int>(cells_.size()) + 1;
    int d = 0;
    if (c < n) {
      d = c;
      while (2 * d < n) d *= 2;
    }
    if (n - d < c && 2 * c >= n) d = n - c;
    std::vector<std::tuple<TDeck*, int, int>> parked;
    while (c < n) {
      if (columns_.empty() || d <= 0) {
        failed_ = true;
        return;
      }
      TDeck* x = columns_.front();
      columns_.pop_front();
      parked.emplace_back(x, o, d);
      Move(d, o, x);
      if (failed_) return;
      n -= d;
      o += d;
      if (c < n && 2 * c >= n)
        d = n - c;
      else
        d /= 2;
    }
    const int m = std::min(c, n);
    for (int i = 0; i < m - 1; ++i) steps_.push_back({group_[static_cast<std::size_t>(o + i)], cells_[static_cast<std::size_t>(i)]});
    steps_.push_back({group_[static_cast<std::size_t>(o + m - 1)], target});
    for (int i = m - 2; i >= 0; --i) steps_.push_back({group_[static_cast<std::size_t>(o + i)], target});
    for (auto it = parked.rbegin(); it != parked.rend(); ++it) {
      auto [x, po, pd] = *it;
      Move(pd, po, target);
      columns_.push_front(x);
    }
  }

  std::vector<TCard*> group_;  // from the top down
  std::vector<TDeck*> cells_;
  std::deque<TDeck*> columns_;
  std::vector<SupermoveStep> steps_;
  bool failed_ = false;
};

}  // namespace

std::vector<SupermoveStep> PlanSupermove(const TBoard& board, TCard* card, TDeck* target) {
  TDeck* S = card ? card->HostDeck() : nullptr;
  if (!S || !target) return {};
  FreeSpaces spaces = CollectFreeSpaces(board, S, target);
  if (spaces.Cells.empty() && !spaces.Columns.empty()) {
    spaces.Cells.push_back(spaces.Columns.back());
    spaces.Columns.pop_back();
  }
  std::vector<TCard*> group;
  for (TCard* c = S->TopCard; c; c = c->FNextCard) {
    group.push_back(c);
    if (c == card) break;
  }
  if (group.empty() || group.back() != card) return {};
  SupermovePlanner planner(std::move(group), std::move(spaces.Cells),
                           std::deque<TDeck*>(spaces.Columns.begin(), spaces.Columns.end()));
  if (!planner.Plan(target)) return {};
  return std::move(planner.Steps());
}

bool Supermove(TBoard& board, TCard* card, TDeck* target) {
  const std::vector<SupermoveStep> steps = PlanSupermove(board, card, target);
  if (steps.empty()) return false;
  board.BeginMove();
  for (const SupermoveStep& step : steps) step.Target->MoveCards(step.Card);
  board.EndMove();
  return true;
}

}  // namespace quillon
