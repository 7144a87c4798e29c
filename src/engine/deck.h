#pragma once

#include <cstdint>
#include <string>

#include "engine/card.h"
#include "engine/event.h"

namespace quillon {

class TDeck;
class TBoard;
struct CardPositionData;

// A building rule: may Upper be placed on Lower? Compared by identity.
using TRuleFunction = bool (*)(TCard* Lower, TCard* Upper);

// A status tip: at most 250 bytes of UTF-8.
using TipStringType = std::string;
inline constexpr std::size_t kTipStringMax = 250;

// Cuts a tip to kTipStringMax bytes, never inside a character of a translated tip.
inline void CutTip(TipStringType& tip) {
  if (tip.size() <= kTipStringMax) return;
  std::size_t n = kTipStringMax;
  while (n > 0 && (static_cast<unsigned char>(tip[n]) & 0xC0) == 0x80) --n;
  tip.resize(n);
}

// The label of a start rank or FillEmpty value in the tips ("an Ace", "any card"), and of a group
// headed by such a card.
std::string RankLabel(int value);
std::string GroupRankLabel(int value);

// Tag values 1..24 as a 32-bit set (bit n for tag n).
class TagSetType {
 public:
  TagSetType() = default;
  TagSetType(std::initializer_list<int> tags) {
    for (int t : tags) Include(t);
  }
  void Include(int tag) {
    if (tag >= 1 && tag <= 24) bits_ |= (1u << tag);
  }
  void Exclude(int tag) {
    if (tag >= 1 && tag <= 24) bits_ &= ~(1u << tag);
  }
  bool Contains(int tag) const { return tag >= 1 && tag <= 24 && (bits_ & (1u << tag)) != 0; }
  bool Empty() const { return bits_ == 0; }
  uint32_t Bits() const { return bits_; }
  friend bool operator==(const TagSetType&, const TagSetType&) = default;

 private:
  uint32_t bits_ = 0;
};

using TDeckEvent = Event<void(TDeck* Sender, TCard*& ACard, bool& Action, bool clicked)>;
using TDeckSelectEvent =
    Event<void(TDeck* Sender, TCard*& ACard, bool& Action, bool clicked, bool& clickable, bool& ActionOnClick)>;
using TDeckNEvent = Event<void(TDeck* Source, TDeck* Dest, TCard* ACard)>;
using TDeckEEvent = Event<void(TDeck* Sender)>;
using TDeckTipEvent = Event<void(TDeck* Sender, TipStringType& ATipString)>;
using TBoardEvent = Event<void(TDeck* Sender)>;
using TBoardUREvent = Event<void(TDeck* DestDeck, TDeck* SourceDeck)>;
using TDragSelectEvent = Event<void(TCard* Source, bool& Action)>;
using TDragRuleEvent = Event<void(TCard* Source, TDeck* Dest, bool& Action)>;

// ShowEmpty values: the pile's role and the mark an empty pile shows.
inline constexpr int kShowEmptyNone = 0;        // an outline, when empty piles are shown
inline constexpr int kShowEmptyFoundation = 1;  // a foundation: its frame and start rank
inline constexpr int kShowEmptyNoRedeal = 2;    // a stock that cannot be redealt
inline constexpr int kShowEmptyRedeal = 3;      // a stock that can be redealt
inline constexpr int kShowEmptyNothing = 4;     // nothing (a fan over its pile, a bouquet pile, a pack)
inline constexpr int kShowEmptyHintTarget = 5;  // the ring, while Show Next Move points at the pile
inline constexpr int kShowEmptyCell = 6;        // the ring of a free cell
inline constexpr int kShowEmptyWaste = 7;       // the ring marker of the waste

// FillEmpty values (what an empty pile takes) other than a rank; the start rank CardVal uses the two
// "any" values too.
inline constexpr int kFillEmptyNone = 0;            // nothing
inline constexpr int kFillEmptyAnyCard = -1;        // any card, or a group
inline constexpr int kFillEmptyAnySingleCard = -2;  // any single card

// One pile: a doubly linked list of cards from BottomCard to TopCard.
class TDeck : public TControl {
 public:
  explicit TDeck(TBoard* owner);
  TDeck* AsDeck() override { return this; }

  bool FCheckOnAllFaceUp = true;    // a card under others is picked up only when all above it face up
  int FDeckTag = 0;                 // how many piles of its kind the family made (the game timer's count)
  bool FDraggable = true;
  TRuleFunction FRule = nullptr;       // what may go onto the top card
  TRuleFunction FGroupRule = nullptr;  // what holds a group together for moving it as a unit; nil: no groups
  TRuleFunction FTopRule = nullptr;    // a rule for the top card alone, when it differs from FRule
  bool FWait = true;                // autoplay waits for the tableau before filling this foundation
  int FCardVal = kFillEmptyAnyCard;  // the start rank (a foundation's base), or a FillEmpty "any" value
  bool FCardValAccepted = true;     // a card of the start rank may come onto this pile
  int FFillEmpty = kFillEmptyAnyCard;  // what the empty pile takes: a rank or a kFillEmpty value
  TagSetType FDisabledTag;          // the Tags of the piles this pile takes no card from
  TagSetType FDisabledFETag;        // the same, only while this pile is empty
  bool FAlwaysClickable = false;    // click-to-move works here even when the player turned clicks off
  bool FAcceptCardGroup = true;     // a group may come onto (or leave) this pile as a unit
  bool FOutsideBuilding = true;     // cards other than the start card may be taken from this foundation
  bool FStarterSelectable = true;   // the start card may be taken from this foundation when alone
  int FGShift = 0;                  // design offset of each face-up card to the right of the one beneath
  int FScale = 9;                   // cards per visible edge step of a squared stack (at a 96-pixel card)
  int FCardsCount = 0;
  int FFacedUpCount = 0;
  int FFacedDownCount = 0;
  int FVShift = 0;                  // design offset of each face-up card below the one beneath
  int FVBShift = 0;                 // the same for face-down cards (0: as face-up ones)
  int FMaxHeight = 0;               // design height a fanned column may take before it shrinks (0: the table's)
  int FGBShift = 0;                 // FGShift for face-down cards
  int FMaxWidth = 0;                // design width a fanned row may take before it shrinks (0: the table's)
  int FMaxVShift = 0;               // unused: kept with the other shift limits
  int FMaxGShift = 0;               // unused: kept with the other shift limits
  int FMaxCardCount = -1;           // capacity (a free cell holds 1); -1 unlimited
  bool FConsecutive = false;        // building may run on past the King to the Ace (round the corner)
  int FShowEmpty = kShowEmptyNone;  // the pile's role and empty mark: a kShowEmpty value
  bool FFlatPile = true;            // a squared stack draws no edges of the cards beneath
  bool FAutoScore = true;           // a card going onto this foundation scores
  TBoard* FHostBoard = nullptr;
  int FDeckID = 0;                  // the pile's number on its board, from 1 (the journal names piles by it)
  int FCardRotation = 0;            // degrees the cards are drawn turned by
  int FRealCardHeight = 0;          // the pixel size of the cards on this pile
  int FRealCardWidth = 0;
  bool FSoundEnabled = true;        // cards arriving here make the move sound
  TDeck* FDeckToAlign = nullptr;    // the pile this one sits on (a fan over its waste)
  int FPriority = 10;               // the hints prefer targets of a higher number
  TipStringType FTipString;            // the status tip over the cards ("%s" takes the start rank)
  TipStringType FEmptyDeckTipString;   // the status tip over the empty pile
  bool FCanShowCard = false;        // the right button peeks at a covered card of this pile

  // Events.
  TDeckEEvent OnBeforeUndo;  // never fired
  TDeckSelectEvent OnSelect;
  TDeckEEvent OnDoubleSelect;
  TDeckEEvent OnEmptySelect;
  TDeckEvent OnAddWithRule;
  TDeckTipEvent OnTipEvent;
  TDeckNEvent OnAfterMove;
  TDragSelectEvent OnDragSelect;
  TDragRuleEvent OnDragRule;
  TDeckEEvent OnAfterDragCancelled;
  TDragRuleEvent OnBeforeMove;

  int FVLeft = 0, FVTop = 0;  // the place in design units (VLeft, VTop)
  // The lifted image's size while cards of this pile are dragged (handed between piles by the board).
  int lsWidth = 0, lsHeight = 0, NewlsWidth = 0, NewlsHeight = 0;
  int addinf = 0;  // unused
  TCard* TopCard = nullptr;
  TCard* BottomCard = nullptr;
  TDeck* AlignedDeck = nullptr;    // the pile sitting on this one (the inverse of FDeckToAlign)
  bool LowPriority = false;        // the hints try moves onto this pile last
  bool isFreecell = false;         // an empty pile here counts as a free space for moving groups
  bool EmptySizeCounted = true;    // the empty pile counts when the table's extent is measured
  // The offsets in pixels as laid out now: the design offsets scaled, then shrunk to fit.
  int InternalVShift = 0, InternalGShift = 0, InternalVBShift = 0, InternalGBShift = 0;

  // Properties.
  bool CheckOnAllFaceUp() const { return FCheckOnAllFaceUp; }
  int DeckTag() const { return FDeckTag; }
  bool Draggable() const { return FDraggable; }
  TRuleFunction Rule() const { return FRule; }
  TRuleFunction GroupRule() const { return FGroupRule; }
  TRuleFunction TopRule() const { return FTopRule; }
  bool Wait() const { return FWait; }
  int CardVal() const { return FCardVal; }
  bool CardValAccepted() const { return FCardValAccepted; }
  int FillEmpty() const { return FFillEmpty; }
  bool AlwaysClickable() const { return FAlwaysClickable; }
  bool AcceptCardGroup() const { return FAcceptCardGroup; }
  bool OutsideBuilding() const { return FOutsideBuilding; }
  bool StarterSelectable() const { return FStarterSelectable; }
  int DeckScale() const { return FScale; }
  int CardsCount() const { return FCardsCount; }
  int FacedUpCount() const { return FFacedUpCount; }
  int FacedDownCount() const { return FFacedDownCount; }
  int MaxCardCount() const { return FMaxCardCount; }
  bool Consecutive() const { return FConsecutive; }
  bool FlatPile() const { return FFlatPile; }
  bool AutoScore() const { return FAutoScore; }
  int DeckID() const { return FDeckID; }
  int CardRotation() const { return FCardRotation; }
  int RealCardWidth() const { return FRealCardWidth; }
  int RealCardHeight() const { return FRealCardHeight; }
  bool SoundEnabled() const { return FSoundEnabled; }
  int Priority() const { return FPriority; }
  bool CanShowCard() const { return FCanShowCard; }
  TBoard* HostBoard() const { return FHostBoard; }
  TDeck* DeckToAlign() const { return FDeckToAlign; }
  int ShowEmpty() const { return FShowEmpty; }
  int VLeft() const { return FVLeft; }
  int VTop() const { return FVTop; }
  int VShift() const { return FVShift; }
  int GShift() const { return FGShift; }
  int VBShift() const { return FVBShift; }
  int GBShift() const { return FGBShift; }
  bool Empty() const { return FCardsCount == 0; }
  // Full when a capacity is set and reached.
  bool IsFull() const { return FMaxCardCount >= 0 && FCardsCount >= FMaxCardCount; }

  // Setting the board numbers the pile; nil is ignored.
  void SetHostBoard(TBoard* board);
  void SetDeckToAlign(TDeck* deck);
  void SetShowEmpty(int value);

  // Design-unit placement and offsets; each converts to pixels and lays the cards out again.
  void SetVLeft(int v);
  void SetVTop(int v);
  void SetVShift(int v);
  void SetGShift(int v);
  void SetVBShift(int v);
  void SetGBShift(int v);
  void SetCardRotation(int degrees);

  // Card operations.
  void AddCard(TCard* card);
  TCard* RemoveCard(TCard* card);
  TCard* GetCardByNum(int n) const;
  int GetCardPosition(const TCard* card) const;
  void MoveCardByNum(TDeck* source, int n, bool face);
  void MoveRandomCard(TDeck* source, CardFace face);
  TCard* GetRandomCard() const;
  void TurnDeckOver(TDeck* source, bool turn);
  void CountCards(int& up, int& down) const;
  // The journaled move of the card and every card above it onto this pile.
  bool MoveCards(TCard* card);
  // Moves one card from deck onto this pile and returns the card that lay directly above it.
  TCard* CardMovement(TDeck* deck, TCard*& card);

  // Mouse: the click-move state machine, the double click, moves and releases over the pile
  // (coordinates in the pile's own).
  void Click();
  void DblClick();
  // Asks OnSelect about the top card (clicked: a click, not a drag or a search); a pile without the
  // handler may be taken from. The action is returned, the other answers set.
  bool AskSelect(bool clicked, bool& clickable, bool& actionOnClick);
  // The pile's own answer whether the card, with the cards above it, may be lifted: OnSelect for the
  // top card, then OnDragSelect for the group (the building rule and the most cards a move may carry).
  bool LetsLift(TCard* card);
  void MouseMove(TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

  // Shrinking: the face-up offset in pixels that makes the pile fit, and its re-application.
  int EvaluateVShrinking() const;
  int EvaluateGShrinking() const;
  void RecalcVShift();
  void RecalcGShift();
  // The pile information: the card count for the menu bar and the status tip.
  void ShowInfo();
  // Only its card count, in the menu bar.
  void ShowCardsInDeck();
  // The status tip this pile shows now.
  TipStringType TipText() const;
  // A foundation holding all it can.
  bool IsFullFoundation() const;

  // NextPosition := CurrentPosition with card and every card above it moved onto this pile.
  bool MoveInSavedPosition(TCard* card);

  // Keeps a position table in step with this pile.
  void AddCardInPosition(TCard* card, CardPositionData* position) const;
  void RemoveTopCardInPosition(TCard* card, CardPositionData* position) const;
  void RemoveMiddleCardInPosition(TCard* card, CardPositionData* position) const;

  // Texts of the building rules.
  TipStringType RuleToString() const;
  TipStringType GroupRuleToString() const;

  // Places this pile on the top card of DeckToAlign (or its position when it is empty).
  void AlignDeck();
  // Lays the cards out again from the pile's corner with the current offsets.
  void LayoutCards();

 private:
  void ApplyDesignPosition();
  void ComputeInternalShifts();
  int UnshrunkShift(int design, double scale) const;
  int EvaluateShrinking(bool vertical) const;
  int StackStep() const;  // how many cards make one step of a stack's edge
};

}  // namespace quillon
