// The universal stock and waste: one card or three a click, redeals by the rule values.
#include "games/builders.h"
#include "i18n/text.h"

namespace quillon {

// ---- Rotations, stock and waste ---------------------------------------------------------------------

void SetCustomRotations(GameSession& s) {
  const int r = s.CurrentRules().Redeals;
  // With 2 redeals the counter starts at 1 and the limit is 3: empty-stock clicks raise it to 2
  // and then 3, and the next one does nothing. The unlimited and no-redeal values become both
  // counter and limit, and any other value leaves the rotations unchanged.
  if (r >= 1 && r <= 8) {
    s.board.SetRotation_Counter(1);
    s.board.SetRotation_Number(r + 1);
  } else if (r == kUnlimitedRedeals || r == kNoRedeals) {
    s.board.SetRotation_Counter(r);
    s.board.SetRotation_Number(r);
  }
}

namespace {

constexpr const char* kWasteTip =
    QUILLON_TEXT("quillon::Tips", "Play cards from the Waste to the foundations and to the tableau");

// Puts the fan back onto the waste and places it on the waste's top card.
void CollectFan(GameSession& s) {
  if (s.Deck_A && s.Deck_A->BottomCard) s.Deck1->MoveCards(s.Deck_A->BottomCard);
  if (s.Deck_A) s.Deck_A->AlignDeck();
}

TDeckSelectEvent StockClick(GameSession& s) {
  return TDeckSelectEvent(
      [&s](TDeck* stock, TCard*&, bool& Action, bool clicked, bool& clickable, bool& ActionOnClick) {
        // With clicked false the handler only reports, so a caller can ask whether a click would
        // act.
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
        // Collecting the fan and dealing form one journal move, so a single undo reverses both;
        // the fan's return is not animated.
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
        // Replaces the redeal mark once the counter has reached the limit; a negative counter
        // never does this.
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
        // The waste's own cards are clickable only while the fan is empty, or when there is no
        // fan.
        clickable = !s.Deck_A || s.Deck_A->Empty();
      },
      handler_id::WasteSelect3);
}

TDeckEEvent EmptyStockClick(GameSession& s) {
  return TDeckEEvent(
      [&s](TDeck* stock) {
        TBoard& b = s.board;
        const int n = b.Rotation_Number();
        // Refused at the limit unless redeals are unlimited, and also when the waste is empty.
        // With limit 3 and counter 2, the click turns the waste over, sets 3 and shows the
        // no-redeal mark.
        if (b.Rotation_Counter() == n && n != kUnlimitedRedeals) return;
        if (!s.Deck1 || s.Deck1->Empty()) return;
        b.SetRotation_Counter(b.Rotation_Counter() + 1);
        stock->TurnDeckOver(s.Deck1, true);
        if (b.Rotation_Counter() == n && n != kUnlimitedRedeals) stock->SetShowEmpty(kShowEmptyNoRedeal);
      },
      handler_id::EmptyStockClick);
}

TDeckEEvent EmptyStock3Click(GameSession& s) {
  return TDeckEEvent(
      [&s](TDeck* stock) {
        TBoard& b = s.board;
        // Negative counters pass this test, so the no-redeal value is checked separately.
        if (b.Rotation_Counter() >= 0 && b.Rotation_Counter() >= b.Rotation_Number()) return;
        // A game without redeals has none in three-card mode either.
        if (b.Rotation_Number() == kNoRedeals) return;
        // The fan is collected first so its cards are turned over with the waste's.
        if (!s.Deck1 || (s.Deck1->Empty() && (!s.Deck_A || s.Deck_A->Empty()))) return;
        b.ShowAnimation = false;
        CollectFan(s);
        stock->TurnDeckOver(s.Deck1, true);
        // Negative counters are never incremented.
        if (b.Rotation_Counter() >= 0) b.SetRotation_Counter(b.Rotation_Counter() + 1);
        b.ShowAnimation = true;
      },
      handler_id::EmptyStock3Click);
}

}  // namespace

void UniStockWaste(GameSession& s, const StockAndWaste& at) {
  const RuleValues rules = s.CurrentRules();
  s.CardsToDeal = rules.CardsOnClick;
  const bool three = s.CardsToDeal == 3;

  TDeck* waste = s.NewPile("Deck1");
  s.Deck1 = waste;
  waste->SetVLeft(at.wasteLeft);
  waste->SetVTop(at.wasteTop);
  waste->Tag = kTagFreeSource;
  waste->SetShowEmpty(kShowEmptyWaste);
  waste->FSoundEnabled = false;
  waste->OnAddWithRule = TBoard::EmptyEvent();
  waste->OnDoubleSelect = Uni_OnDoubleSelectDeck();
  waste->FTipString = kWasteTip;
  if (three) waste->OnSelect = WasteSelect3(s);

  if (three) {
    TDeck* fan = s.NewPile("Deck_A");
    s.Deck_A = fan;
    fan->SetVLeft(at.wasteLeft);
    fan->SetVTop(at.wasteTop);
    // Spread sideways by 15 and aligned to the waste; CollectFan and KeepFanOnWasteInUndo keep it
    // on the waste's top card.
    fan->SetDeckToAlign(waste);
    fan->SetGShift(15);
    fan->Tag = kTagFreeSource;
    fan->FSoundEnabled = false;
    fan->FCanShowCard = true;
    fan->SetShowEmpty(kShowEmptyNothing);
    fan->OnAddWithRule = TBoard::EmptyEvent();
    fan->OnDoubleSelect = Uni_OnDoubleSelectDeck();
    fan->FTipString = kWasteTip;
  }

  TDeck* stock = s.NewPile("Deck2");
  s.Deck2 = stock;
  stock->SetVLeft(at.stockLeft);
  stock->SetVTop(at.stockTop);
  stock->SetGShift(2);
  stock->SetVShift(2);
  stock->FSoundEnabled = false;
  // Reads the rotation limit now, so rotations must be set before this call.
  stock->SetShowEmpty(s.board.Rotation_Number() != kNoRedeals ? kShowEmptyRedeal : kShowEmptyNoRedeal);
  stock->Tag = kTagUnclassed;
  stock->OnSelect = three ? Stock3Click(s) : StockClick(s);
  stock->OnEmptySelect = three ? EmptyStock3Click(s) : EmptyStockClick(s);
  stock->OnAddWithRule = TBoard::EmptyEvent();
  stock->FTipString =
      three ? QUILLON_TEXT("quillon::Tips", "Click on the Stock to deal three cards at a time to the waste pile")
            : QUILLON_TEXT("quillon::Tips", "Click on the Stock to turn over a card to the waste pile");
  stock->FEmptyDeckTipString = QUILLON_TEXT("quillon::Tips", "Click on the empty Stock to redeal");
}

void KeepFanOnWasteInUndo(GameSession& s) {
  // Only three-card games with both piles need this. It also copies the waste's current
  // double-click handler to the fan, so call it once that handler is final.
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
    // The fan is moved and relaid only when its position differs from the anchor's.
    if (fan->Left() != anchor->Left() || fan->Top() != anchor->Top()) {
      fan->SetPosition(anchor->Left(), anchor->Top());
      fan->LayoutCards();
      fan->Invalidate();
    }
  };
  s.board.OnDuringUndo = TDeckNEvent(keepFan);
  s.board.OnDuringRedo = TDeckNEvent(keepFan);
  s.Deck_A->OnDoubleSelect = s.Deck1->OnDoubleSelect;
}

}  // namespace quillon
