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

// A status tip: at most 250 single-byte characters.
using TipStringType = std::string;
inline constexpr std::size_t kTipStringMax = 250;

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

// ShowEmpty values: the pile's role and its empty mark.
inline constexpr int kShowEmptyNone = 0;
inline constexpr int kShowEmptyFoundation = 1;
inline constexpr int kShowEmptyNoRedeal = 2;
inline constexpr int kShowEmptyRedeal = 3;

// One pile: a doubly linked list of cards from BottomCard to TopCard.
class TDeck : public TControl {
 public:
  explicit TDeck(TBoard* owner);

  bool FCheckOnAllFaceUp = true;
  int FDeckTag = 0;
  bool FDraggable = true;
  TRuleFunction FRule = nullptr;
  TRuleFunction FGroupRule = nullptr;
  TRuleFunction FTopRule = nullptr;
  bool FWait = true;
  int FCardVal = -1;
  bool FCardValAccepted = true;
  int FFillEmpty = -1;
  TagSetType FDisabledTag;
  TagSetType FDisabledFETag;
  bool FAlwaysClickable = false;
  bool FAcceptCardGroup = true;
  bool FOutsideBuilding = true;
  bool FStarterSelectable = true;
  int FGShift = 0;
  int FScale = 9;
  int FCardsCount = 0;
  int FFacedUpCount = 0;
  int FFacedDownCount = 0;
  int FVShift = 0;
  int FVBShift = 0;
  int FMaxHeight = 0;
  int FGBShift = 0;
  int FMaxWidth = 0;
  int FMaxVShift = 0;
  int FMaxGShift = 0;
  int FMaxCardCount = -1;
  bool FConsecutive = false;
  int FShowEmpty = 0;
  bool FFlatPile = true;
  bool FAutoScore = true;
  TBoard* FHostBoard = nullptr;
  int FDeckID = 0;
  int FCardRotation = 0;
  int FRealCardHeight = 0;
  int FRealCardWidth = 0;
  bool FSoundEnabled = true;
  TDeck* FDeckToAlign = nullptr;
  int FPriority = 10;
  TipStringType FTipString;
  TipStringType FEmptyDeckTipString;
  bool FCanShowCard = false;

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

  int FVLeft = 0, FVTop = 0;
  int lsWidth = 0, lsHeight = 0, NewlsWidth = 0, NewlsHeight = 0;
  int addinf = 0;
  TCard* TopCard = nullptr;
  TCard* BottomCard = nullptr;
  TDeck* AlignedDeck = nullptr;
  bool LowPriority = false;
  bool isFreecell = false;
  bool EmptySizeCounted = true;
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
  void MoveRandomCard(TDeck* source, bool face);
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
  void MouseMove(TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

  // Shrinking: the face-up offset in pixels that makes the pile fit, and its re-application.
  int EvaluateVShrinking() const;
  int EvaluateGShrinking() const;
  void RecalcVShift();
  void RecalcGShift();
  // The pile information: the card count for the menu bar and the status tip.
  void ShowInfo();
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
