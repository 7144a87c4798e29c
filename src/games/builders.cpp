/*
 * Builds foundation and tableau rows from the session's current rule codes, giving each pile its
 * position, rule, fill rule, tags, tips and handlers. Foundations are built before the tableau of
 * the same layout, because the tableau step ends in SetUniWait, which compares the first tableau
 * pile's rules with the first foundation's. The event factories wrap lambdas tagged with the
 * addresses in handler_id. Tags tie the rows together: the New builders tag foundations
 * kTagFoundation, which the New tableau refuses as a source unless dfFndTab is 1.
 */
#include "games/builders.h"

#include "engine/rules.h"
#include "games/move_rules.h"
#include "games/tableau_add.h"
#include "i18n/text.h"

namespace quillon {

namespace handler_id {
namespace {
// Eleven separate objects whose addresses, not their values, give each kind of handler an
// identity; the value they hold never matters.
const char kOnAddToUniDeck = 0, kOnAddToUniDeckSuperNew = 0, kOnUniFndSelect = 0, kUniDouble = 0,
           kBPAfterMove = 0, kEastHaven = 0, kStock = 0, kStock3 = 0, kWaste3 = 0, kEmptyStock = 0,
           kEmptyStock3 = 0;
}  // namespace
// Each factory below passes one of these addresses along with its lambda.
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

// A null source is never disabled.
bool Disabled(const TagSetType& set, const TDeck* from) { return from && set.Contains(from->Tag); }

// Pile i (from 1) of a row.
void PlacePile(TDeck* d, const PileRow& at, int i) {
  // A column grows downward from top, a row rightward from left; with spacing 110, pile 3 sits 220
  // pixels past the first.
  const int offset = at.spacing * (i - 1);
  d->SetVLeft(at.down ? at.left : at.left + offset);
  d->SetVTop(at.down ? at.top + offset : at.top);
}

// The rank an empty tableau pile takes with dfeTab 2: the rank beyond the base in the building
// direction (King for a downward tableau on Aces).
// A stripped pack lacks these ranks: upward the rank after them comes next, downward the Ace.
constexpr int kFirstStrippedRank = 2, kLastStrippedRank = 6;
// E.g. downward on Aces gives King; upward on Aces gives 2, which a stripped pack lacks, so 7;
// downward on 7 gives 6, also lacking, so Ace.
int RankBeyondBase(int baseRank, bool upward, bool stripped) {
  const int r = upward ? (baseRank == kKing ? kAce : baseRank + 1) : (baseRank == kAce ? kKing : baseRank - 1);
  if (!stripped || r < kFirstStrippedRank || r > kLastStrippedRank) return r;
  return upward ? kLastStrippedRank + 1 : kAce;
}

}  // namespace

// ---- Foundations ------------------------------------------------------------------------------------

TDeckEvent OnAddToUniDeck() {
  // Refusals come first: no card, a full pile, a base-rank card while CardValAccepted is off, or a
  // disabled source. A nonempty pile then asks its rule about its top card; an empty one takes any
  // card if FillEmpty says so, else only the rank it names. With CardValAccepted off and FillEmpty
  // equal to CardVal, an empty pile refuses every card.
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
          Action = f == kFillEmptyAnyCard || f == kFillEmptyAnySingleCard || f == card->Rank();
        }
      },
      handler_id::OnAddToUniDeck);
}

TDeckSelectEvent OnUniFndSelect() {
  return TDeckSelectEvent(
      [](TDeck* P, TCard*& card, bool& Action, bool, bool& clickable, bool& ActionOnClick) {
        // Selection itself is always allowed and never acts on a click; only clickable is
        // narrowed.
        Action = true;
        ActionOnClick = false;
        clickable = true;
        if (!card) return;
        // A lone starter card cannot be clicked unless StarterSelectable is on, and without
        // OutsideBuilding only cards of the base rank stay clickable.
        if (!P->StarterSelectable() && P->CardsCount() == 1 && card->Rank() == P->CardVal()) clickable = false;
        if (!P->OutsideBuilding() && card->Rank() != P->CardVal()) clickable = false;
      },
      handler_id::OnUniFndSelect);
}

void UniFoundationOneRow(GameSession& s, const FoundationRow& row) {
  // One rule, derived from dfFnd and the stripped flag, is shared by every pile of the row.
  const TRuleFunction rule = RuleForCode(s.CurrentRules().dfFnd, s.board.StrippedDeck);
  const int count = row.count, baseRank = row.baseRank;
  for (int i = 1; i <= count; ++i) {
    TDeck* d = s.NewPile(row.piles, i);
    PlacePile(d, row.at, i);
    d->Tag = kTagFreeSource;  // the plain foundations share the waste's tag
    d->OnAddWithRule = OnAddToUniDeck();
    d->OnSelect = TBoard::EmptySelectEvent();
    d->SetShowEmpty(kShowEmptyFoundation);
    // DeckTag records the row size, which SetUniWait and FoundationElseEmptyPile use as the
    // foundation count.
    d->FDeckTag = count;
    d->FCardVal = baseRank;
    d->FFlatPile = false;
    d->FFillEmpty = baseRank;
    // A stripped pack lacks ranks 2 to 6, leaving 13 - 5 = 8 cards per suit.
    d->FMaxCardCount = s.board.StrippedDeck ? 8 : 13;
    d->FRule = rule;
    d->FAcceptCardGroup = false;
    d->FTipString = QUILLON_TEXT("quillon::Tips", "Build the Foundation %s");
    d->FEmptyDeckTipString = QUILLON_TEXT("quillon::Tips", "Play %s on an empty Foundation");
  }
}

void UniFoundationOneRowNew(GameSession& s, const FoundationRow& row) {
  UniFoundationOneRow(s, row);
  // dfFndTab 1 turns on OutsideBuilding for these foundations and, in UniTableauOneRowNew, lets
  // the tableau take cards from them.
  const bool back = s.CurrentRules().dfFndTab == 1;
  for (int i = 1; i <= row.count; ++i) {
    row.piles[i]->OnSelect = OnUniFndSelect();
    row.piles[i]->FOutsideBuilding = back;
    // kTagFoundation replaces kTagFreeSource and is the tag the New tableau's disabled set checks.
    row.piles[i]->Tag = kTagFoundation;
  }
}

// ---- Tableau -----------------------------------------------------------------------------------------

TDeckEvent OnAddToUniDeckSuperNew(GameSession& s) {
  return TDeckEvent(
      [&s](TDeck* P, TCard*& card, bool& Action, bool clicked) {
        TableauAdd(s, kSupermoveGroups, P, card, Action, clicked);
      },
      handler_id::OnAddToUniDeckSuperNew);
}

bool MoveTopCardToFoundation(TBoard& board, TDeck* pile) {
  // Searches every deck of the board in order and moves the pile's top card to the first
  // foundation that accepts it, returning true only if a move happened.
  if (!pile || !pile->TopCard) return false;
  for (const auto& owned : board.Decks()) {
    TDeck* f = owned.get();
    // Foundations are recognised by their foundation empty display and an add handler; the pile
    // itself is skipped.
    if (f->ShowEmpty() != kShowEmptyFoundation || !f->OnAddWithRule || f == pile) continue;
    TCard* card = pile->TopCard;
    bool accept = false;
    f->OnAddWithRule(f, card, accept, false);
    // The handler receives the card by reference and may change or clear it, so the card is
    // checked again before moving.
    if (!accept || !card) continue;
    bool ignored = true;
    f->OnBeforeMove.Fire(card, f, ignored);
    // OnBeforeMove fires before the top is deselected and moved; if MoveCards fails, the search
    // goes on with the next foundation.
    if (pile->TopCard) pile->TopCard->SetSelected(false);
    if (f->MoveCards(card)) return true;
  }
  return false;
}

TDeckEEvent Uni_OnDoubleSelectDeck() {
  // Dereferences the pile's owner, so the pile must belong to a board.
  return TDeckEEvent([](TDeck* pile) { MoveTopCardToFoundation(*pile->Owner(), pile); },
                     handler_id::Uni_OnDoubleSelectDeck);
}

TDeckNEvent BP_OnAfterMove() {
  return TDeckNEvent(
      [](TDeck* Source, TDeck*, TCard*) {
        // After a move out, turns the source's newly exposed top card face up.
        if (Source && Source->TopCard && !Source->TopCard->Face()) Source->TopCard->SetFace(true);
      },
      handler_id::BP_OnAfterMove);
}

TDeckNEvent EastHaven_OnAfterMove(GameSession& s) {
  return TDeckNEvent(
      [&s](TDeck* Source, TDeck*, TCard*) {
        // Same as BP_OnAfterMove, except that Deck2 never has its top turned.
        if (Source && Source != s.Deck2 && Source->TopCard && !Source->TopCard->Face())
          Source->TopCard->SetFace(true);
      },
      handler_id::EastHaven_OnAfterMove);
}

// Derives the building rule, the group rule, an optional top rule and the empty-pile fill from the
// rule codes, then applies them to each new pile.
void UniTableauOneRow(GameSession& s, const TableauRow& row, PileArray& foundations, int baseRank) {
  const int count = row.count, hCardShift = row.cardShiftRight, vCardShift = row.cardShiftDown;
  const RuleValues rv = s.CurrentRules();
  const bool stripped = s.board.StrippedDeck;
  const int t = rv.dfTab, e = rv.dfeTab, g = rv.tabGrp;
  using namespace rule_code;
  const int d = DirectionOf(t);
  const TRuleFunction rule = RuleForCode(t, stripped);
  // Group codes add onto the direction code, so d + g names the rule for a movable group.
  const TRuleFunction groupRule = RuleForCode(d + g, stripped);
  // A tableau building regardless of suit with groups in suit: its top card takes its suit only.
  const TRuleFunction topRule = (MethodOf(t) == kRegardlessOfSuit && g == kInSuit) ? RuleForCode(d, stripped) : nullptr;
  // Shifts of 2 pixels or less count as stacked, so only wider shifts make the pile fanned.
  const bool fanned = hCardShift > 2 || vCardShift > 2;

  std::string tip = QUILLON_TEXT("quillon::Tips", "Build the Tableau %s");
  if (g == kAnyGroup)
    tip = QUILLON_TEXT("quillon::Tips",
                       "Build the Tableau %s     Group of cards regardless of rank and suit may be moved as a unit");
  else if (g != kSingleCards)
    tip = QUILLON_TEXT("quillon::Tips", "Build the Tableau %s     Group in sequence %s may be moved as a unit");
  // The empty tip stays empty when none of the cases below matches.
  std::string emptyTip;
  if (e == kEmptyTableauNothing)
    emptyTip = QUILLON_TEXT("quillon::Tips", "No building");
  else if (g == kSingleCards)
    emptyTip = QUILLON_TEXT("quillon::Tips", "Play %s on the empty Tableau");
  else if (e == kEmptyTableauBeyondBase)
    emptyTip = QUILLON_TEXT("quillon::Tips", "Fill the empty Tableau pile by %s or group of cards headed by %s");
  else if (e == kEmptyTableauAnyCard)
    emptyTip = QUILLON_TEXT("quillon::Tips", "Play any card or group of cards on the empty Tableau");

  // Any code other than nothing or any card falls to RankBeyondBase, e.g. a downward tableau on
  // Aces fills with Kings.
  int fill;
  if (e == kEmptyTableauNothing)
    fill = kFillEmptyNone;
  else if (e == kEmptyTableauAnyCard)
    fill = kFillEmptyAnyCard;
  else
    fill = RankBeyondBase(baseRank, d == kUp, stripped);

  for (int i = 1; i <= count; ++i) {
    TDeck* p = s.NewPile(row.piles, i);
    PlacePile(p, row.at, i);
    p->Tag = kTagUnclassed;  // until the family tags its tableau
    p->FDeckTag = count;
    p->SetGShift(hCardShift);
    p->SetVShift(vCardShift);
    p->FCanShowCard = fanned;
    p->OnAddWithRule = OnAddToUniDeckSuperNew(s);
    p->OnDoubleSelect = Uni_OnDoubleSelectDeck();
    p->FRule = rule;
    if (g != kSingleCards) p->FGroupRule = groupRule;
    p->FTopRule = topRule;
    p->FAcceptCardGroup = g != kSingleCards;
    // A fanned single-card tableau still accepts groups, and becomes a free cell when any card may
    // fill it.
    if (g == kSingleCards && fanned) {
      if (e == kEmptyTableauAnyCard) p->isFreecell = true;
      p->FAcceptCardGroup = true;
    }
    // The drag select and drag rule handlers go only on fanned piles.
    if (fanned) {
      p->OnDragSelect = DragSelectHandler(Uni_DragSelectNew);
      p->OnDragRule = DragRuleHandler(Uni_DragRuleNew);
    }
    p->FFillEmpty = fill;
    p->FCardVal = baseRank;
    p->FTipString = tip;
    p->FEmptyDeckTipString = emptyTip;
  }
  // Runs last because it reads the first tableau pile's rules.
  SetUniWait(foundations, row.piles);
}

void UniTableauOneRowNew(GameSession& s, const TableauRow& row, PileArray& foundations, int baseRank) {
  UniTableauOneRow(s, row, foundations, baseRank);
  const bool back = s.CurrentRules().dfFndTab == 1;
  for (int i = 1; i <= row.count; ++i) {
    // Foundation piles become a disabled source unless dfFndTab is 1, and CardValAccepted is
    // switched off.
    row.piles[i]->FDisabledTag = back ? TagSetType{} : TagSetType{kTagFoundation};
    row.piles[i]->FCardValAccepted = false;
  }
}

void UniTableauFoundationOneRow(GameSession& s, const FoundationRow& foundations, const TableauRow& tableau) {
  // Foundations come first because the tableau step hands their piles to SetUniWait.
  UniFoundationOneRow(s, foundations);
  UniTableauOneRow(s, tableau, foundations.piles, foundations.baseRank);
}

void UniTableauFoundationOneRowNew(GameSession& s, const FoundationRow& foundations, const TableauRow& tableau) {
  UniFoundationOneRowNew(s, foundations);
  UniTableauOneRowNew(s, tableau, foundations.piles, foundations.baseRank);
}

void SetUniWait(PileArray& foundations, PileArray& tableau) {
  // Only the first pile of each row is compared, and nothing happens if either row is missing.
  TDeck* f = foundations[1];
  TDeck* t = tableau[1];
  if (!f || !t) return;
  const TRuleFunction fr = f->Rule();
  const TRuleFunction tr = t->Rule();
  const TRuleFunction top = t->TopRule();
  bool complementary = false;
  // E.g. foundations up in suit with a tableau down in suit, or with a top rule down in suit, are
  // complementary; foundations up in color never are.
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
  // The foundation count comes from the first foundation's DeckTag and is capped at
  // PileArray::kSize; FWait is cleared on each pile present.
  const int count = f->DeckTag();
  for (int i = 1; i <= count && i <= PileArray::kSize; ++i)
    if (foundations[i]) foundations[i]->FWait = false;
}

void FillPackPile(GameSession& s, TDeck* pile, int n) {
  // Takes the first n cards in card order, makes them visible and sets the score to -n; their
  // faces are left as they are.
  for (int i = 0; i < n; ++i) {
    TCard* card = s.Cards(i);
    card->SetVisible(true);
    pile->AddCard(card);
  }
  s.board.SetScore(-n);
}

PackAndSpare NewPackAndSpare(GameSession& s, int top) {
  // Creates the pack as Deck1 at left 100 and the spare as Deck2 at left 10, both at the given
  // top, and stores them in the session too.
  TDeck* pack = s.NewPile("Deck1");
  s.Deck1 = pack;
  pack->SetVLeft(100);
  pack->SetVTop(top);
  TDeck* spare = s.NewPile("Deck2");
  s.Deck2 = spare;
  spare->SetVLeft(10);
  spare->SetVTop(top);
  return {pack, spare};
}

void DealRoundRobin(TDeck* pack, const RoundRobin& deal) {
  // Counts from firstPile and wraps: firstPile 3, count 7 and 10 cards give piles 3 to 7, then 1
  // to 5.
  for (int k = 0; k < deal.cards; ++k)
    deal.piles[(deal.firstPile - 1 + k) % deal.count + 1]->MoveRandomCard(pack, deal.face);
}

void KlondikeTableau(GameSession& s, int count) {
  // Expects D3[1..4] and D1[1..count] to exist; the foundations and the tableau both turn up the
  // card a move exposes.
  for (int i = 1; i <= 4; ++i) s.D3[i]->OnAfterMove = BP_OnAfterMove();
  for (int i = 1; i <= count; ++i) {
    TDeck* p = s.D1[i];
    p->SetVBShift(11);
    p->Tag = kTagTableau;
    p->OnAfterMove = BP_OnAfterMove();
    p->FCardValAccepted = true;
  }
}

TDeckEvent SingleCardAdd(bool (*accepts)(const TDeck* from, const TCard* card)) {
  // Accepts only onto an empty pile, from a source not in its disabled set, when the predicate
  // agrees; a null or hostless card is refused.
  return TDeckEvent([accepts](TDeck* P, TCard*& card, bool& Action, bool) {
    Action = false;
    TDeck* from = card ? card->HostDeck() : nullptr;
    if (!from || P->FDisabledTag.Contains(from->Tag)) return;
    Action = P->Empty() && accepts(from, card);
  });
}

TDeckEEvent FoundationElseEmptyPile(GameSession& s, PileArray& spaces, int count) {
  // Captures spaces by reference, so that array must outlive the handler; tries foundations 1 up
  // to the first one's DeckTag, then the first empty space.
  return TDeckEEvent([&s, &spaces, count](TDeck* pile) {
    TCard* card = pile->TopCard;
    TDeck* first = s.D3[1];
    if (!card || !first) return;
    auto moveTo = [card](TDeck* to) {
      card->SetSelected(false);
      to->MoveCards(card);
    };
    // An empty foundation takes nothing by rule: start cards go there by the game timer.
    for (int i = 1; first->Rule() && i <= first->DeckTag(); ++i) {
      if (s.D3[i] && first->Rule()(s.D3[i]->TopCard, card)) return moveTo(s.D3[i]);
    }
    for (int i = 1; i <= count; ++i)
      if (spaces[i] && spaces[i]->Empty()) return moveTo(spaces[i]);
  });
}

}  // namespace quillon
