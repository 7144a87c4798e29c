#pragma once

#include "engine/control.h"
#include "engine/mouse.h"

namespace quillon {

class TDeck;
class TBoard;

inline constexpr int kSuitClubs = 1, kSuitDiamonds = 2, kSuitHearts = 3, kSuitSpades = 4;
// Ranks: 1 to 13, the numbers between are the pip cards.
inline constexpr int kAce = 1, kJack = 11, kQueen = 12, kKing = 13;
inline constexpr int kMaxCards = 208;  // four packs
// How a dealt card lands.
enum class CardFace { Down, Up };

inline int MakeCardFace(int suit, int rank) { return suit * 256 + rank; }
inline int SuitOf(int cardFace) { return (cardFace >> 8) & 255; }
inline int RankOf(int cardFace) { return cardFace & 255; }
inline bool IsBlackSuit(int suit) { return suit == kSuitClubs || suit == kSuitSpades; }
inline int MakeCardID(int pack, int suit, int rank) { return (pack - 1) * 52 + (suit - 1) * 13 + rank; }

// Image slots of the card image table.
inline constexpr int kJokerSlot = 87;
inline constexpr int kFirstBackSlot = 53;
inline constexpr int kLastBackSlot = 65;
inline constexpr int kPictureBack = 100;  // the user's own back picture

// One playing card: a control without a window, linked into at most one pile.
class TCard : public TControl {
 public:
  explicit TCard(TBoard* owner) : TControl(owner) {}
  TCard* AsCard() override { return this; }

  // Image slot now shown: a face slot 1..52, the joker 87, a back slot 53..65, or kPictureBack.
  int FPicture = 0;
  bool FFace = false;
  int FCardFace = 257;
  int FCardBack = 1;
  bool FSelected = false;
  bool FHighlighted = false;
  int FCardID = -1;
  TDeck* FHostDeck = nullptr;
  TBoard* FHostBoard = nullptr;
  TDeck* OldHostDeck = nullptr;
  int StartX = 0, StartY = 0;
  TCard* FNextCard = nullptr;  // beneath, towards the bottom
  TCard* FPrevCard = nullptr;  // on top, towards the top
  int CX = 0, CY = 0;
  int DCX = 0, DCY = 0;

  bool Face() const { return FFace; }
  void SetFace(bool value);
  int CardFace() const { return FCardFace; }
  void SetCardFace(int face);
  int CardBack() const { return FCardBack; }
  void SetCardBack(int back);
  int CardID() const { return FCardID; }
  void SetCardID(int id) { FCardID = id; }
  TDeck* HostDeck() const { return FHostDeck; }
  TBoard* HostBoard() const { return FHostBoard; }
  bool Selected() const { return FSelected; }
  void SetSelected(bool s);
  void SelectWithoutRepaint(bool s) { FSelected = s; }
  bool HighLighted() const { return FHighlighted; }
  void SetHighLighted(bool h);

  int Suit() const { return SuitOf(FCardFace); }
  int Rank() const { return RankOf(FCardFace); }
  bool IsBlack() const { return IsBlackSuit(Suit()); }

  void InitFaceAndBack(int face, int back);
  TCard* GetPreviousCard() const { return FHostDeck ? FPrevCard : nullptr; }
  int HowManyCardsHereAndAbove() const;
  bool isInFrontOf(const TCard* other) const;
  // Image slot for the face or back the card shows now.
  int PictureSlot() const;
  // Whether turning this card now would be shown as an animation.
  bool CanAnimateTurn() const;
  // The flip animation to the given face; false when the card shows it already or lies in no pile.
  bool AnimatedTurn(bool AFace);
  // Selects or unselects the card and every card above it (the top card: itself); the card alone.
  void Sel_Unsel(bool Selection);
  void SingleSel_Unsel(bool Selection);
  // May the card be lifted: face up, and when below the top of a pile that checks it, every card above
  // face up too.
  bool CanBeLifted() const;
  // Lifts the card with the cards above it and drops it on the pile, as a drag would.
  bool AutoCardDragMove(TDeck* dest);

  // Mouse events in the card's own coordinates.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void MouseMove(TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void Click();
  void DblClick();
};

}  // namespace quillon
