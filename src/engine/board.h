#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/card.h"
#include "engine/deck.h"
#include "engine/journal.h"
#include "engine/settings.h"
#include "engine/timer.h"
#include "platform/animator.h"
#include "platform/clock.h"
#include "platform/sound.h"

namespace quillon {

// Set while a move or drag is in progress: clicks, drags and further moves do nothing meanwhile.
extern std::atomic<bool> InputSuspended;

// A hint candidate found by the hint search.
struct NextMoveRec {
  TCard* Card = nullptr;
  TDeck* FromDeck = nullptr;
  TDeck* ToDeck = nullptr;
  int Weight = 0;
};

// The table: owner of the 208 cards and of the piles of the current deal, of the move journal and
// of the table-wide counters. There is one board per process.
class TBoard : public TControl {
 public:
  TBoard();
  ~TBoard() override;

  // The process-wide board (the last one created that still lives).
  static TBoard* Instance();

  // Collaborators; the defaults do nothing.
  Animator* animator = &NullAnimator();
  Sound* sound = nullptr;
  Clock* clock = nullptr;
  TEngineSettings settings;
  // Told when an area of the table needs repainting.
  std::function<void(const TRect&)> OnInvalidateRect;

  // --- Fields, in the order the model names them.
  TBoardEvent OnPaint;
  bool FWarnEnabled = true;
  int FShadowStyle = 0;
  int FPattern_Type = 0;
  TDeck* FHighlightedDeck = nullptr;
  int FIDCounter = 0;
  int FVDelta = 0, FGDelta = 0;
  bool FPositionChanged = false;
  bool FNMPositionChanged = true;
  int FScore = -1000;
  int FGameStarted = 0;
  int FRotation_Counter = 0;
  int FRotation_Number = 0;
  TCard* FShownCard = nullptr;
  bool FTipsInStatus = false;
  int FHGradientExtender = 1, FVGradientExtender = 1;
  int FAutoplayedMovesCounter = 0;
  bool FAutoplayed = false;
  TipStringType FStatusTip;

  TBoardEvent OnScoreChange;
  TBoardEvent OnDeckTipChange;
  TBoardEvent OnMadeMove;
  TBoardEvent OnGameStarted;
  TBoardUREvent OnAfterUndo;
  TBoardUREvent OnAfterRedo;
  TDeckNEvent OnDuringRedo;
  TDeckNEvent OnDuringUndo;
  TBoardEvent OnRotationChange;
  TBoardEvent OnUndoRotation;
  TBoardEvent OnRedoRotation;
  TBoardEvent OnEarlyExit;  // fired by the games

  int MerciCounter = 0;
  TCard* ClickedCard = nullptr;
  bool StrippedDeck = false;
  bool movestarted = false;
  int FittingMethod = 0;
  bool UnProcFlag = false;
  bool OpeningSavedGame = false;
  bool OpeningAutoSavedGame = false;
  bool WriteLog = true;
  bool ShowAnimation = true;
  bool Show_Empty_Piles = true;
  bool DisplayScrollBars = true;
  bool ShowFinished = false;
  bool VResizable = false, GResizable = false, VCenterable = false, GCenterable = false;
  bool VJumboShift = false, GJumboShift = false;
  TPoint CentralPoint;
  bool DisableClicking = false;
  int LogMoves = 0;
  int MIndex = -1;
  int SavedMIndex = -1;
  bool OneMoveUndo = false;
  bool OneMoveRedo = false;
  std::vector<MoveData> AllMoves;
  std::vector<MoveData> SavedAllMoves;
  std::array<NextMoveRec, 500> NextMoves{};
  CardPositionArray PrevPosition{};
  CardPositionArray PrevPrevPosition{};
  CardPositionArray CurrentPosition{};
  CardPositionArray NextPosition{};
  int FoundMoves = 0;
  int CurrentNextMove = 0;
  TDeck* SelectedDeck = nullptr;
  int ScoreShift = 5;
  double StartTime = 0.0;
  double EndTime = 0.0;
  bool AutoResize = false;
  double FVResizer = 1.0, FGResizer = 1.0;
  int FVCenterShift = 0, FGCenterShift = 0;
  bool ResetCoordinateEnabled = true;
  std::string CardsInDeckInfoString;
  bool isInSequenceMode = false;
  int SequenceID = 0;
  int SequenceGameID = 0;
  int DecksInGame = 1;
  bool fndBidirectional = false;
  bool fndIsInSuit = false;

  // The current card size (the card image table's).
  int CardWidth = 71;
  int CardHeight = 96;
  // A scalable card set is loaded (offsets then scale with the card size).
  bool ScalableCardSet = false;
  // Jumbo layout (a scalable set asking for it, or the "OverlappingIncreased" setting).
  bool JumboLayout = false;
  // The visible client area of the table, in pixels.
  int ClientWidth = 800;
  int ClientHeight = 600;

  // The lifted-stack size that the last RemoveCard handed on to the next AddCard.
  int FHandedLsWidth = 0;
  int FHandedLsHeight = 0;

  // The 70 ms engine timer; the games install their periodic check on it.
  TTimer GameTimer{70};

  // --- Properties.
  int Score() const { return FScore; }
  void SetScore(int value);
  int GameStarted() const { return FGameStarted; }
  void SetGameStarted(int value);
  int Rotation_Counter() const { return FRotation_Counter; }
  void SetRotation_Counter(int value);
  int Rotation_Number() const { return FRotation_Number; }
  void SetRotation_Number(int value) { FRotation_Number = value; }
  bool Autoplayed() const { return FAutoplayed; }
  void SetAutoplayed(bool value);
  const TipStringType& StatusTip() const { return FStatusTip; }
  void SetStatusTip(const TipStringType& value);
  TDeck* HighLightedDeck() const { return FHighlightedDeck; }
  void SetHighLightedDeck(TDeck* deck);
  bool WarnEnabled() const { return FWarnEnabled; }
  bool PositionChanged() const { return FPositionChanged; }
  bool NMPositionChanged() const { return FNMPositionChanged; }
  bool TipsInStatus() const { return FTipsInStatus; }
  int IDCounter() const { return FIDCounter; }
  void SetIDCounter(int v) { FIDCounter = v; }
  double Now() const { return clock ? clock->Now() : 0.0; }
  void PlaySound(SoundEvent event) const;

  // --- Components: the cards first, then the piles in creation order.
  // Creates the 208 cards, hidden, with their faces and ids.
  void CreateCards();
  const std::vector<std::unique_ptr<TCard>>& Cards() const { return cards_; }
  // Creates a pile owned by the board (not yet numbered: set its HostBoard).
  TDeck* NewDeck();
  // Frees every pile of the current deal; the cards go back to no pile, hidden.
  void FreeDecks();
  const std::vector<std::unique_ptr<TDeck>>& Decks() const { return decks_; }
  TCard* FindCardByID(int id) const;
  TDeck* FindDeckByID(int id) const;

  // --- Z-order of the controls on the table (back to front).
  const std::vector<TControl*>& ZOrder() const { return zorder_; }
  void BringToFront(TControl* control);
  int ZIndexOf(const TControl* control) const;
  // The topmost visible, enabled card or pile under a point, or nil.
  TControl* ControlAt(int x, int y) const;
  void InvalidateRect(const TRect& r) const {
    if (OnInvalidateRect) OnInvalidateRect(r);
  }

  // --- The board's do-nothing handlers, recognised by identity.
  static const void* const EmptyEventId;
  static const void* const EmptySelectEventId;
  static const void* const Empty_DragSelectId;
  static TDeckEvent EmptyEvent();
  static TDeckSelectEvent EmptySelectEvent();
  static TDragSelectEvent Empty_DragSelect();

  // --- Rules and acceptance.
  void CheckTargetOnRule(TControl* CallerObject, TCard* SourceCard, TDeck* DestDeck, bool& Accept);
  bool CardFitOnFoundation(TCard* FromCard);

  // --- The journal.
  void StartPlay();
  void BeginMove();
  void EndMove();
  void AddMove(uint8_t DFrom, uint8_t DTo, bool TurnCard, uint8_t CardID, int DLeft, int DTop, bool ShowA);
  void AddTurnOver(uint8_t DFrom, uint8_t DTo, bool TurnCard);
  void AddRotation();
  void PackMoves();
  void PackStartMoves();
  bool UndoMove();
  bool RedoMove();
  // Copies the journal and its cursor aside, and back.
  void SaveMoves();
  void RestoreMoves();

 private:
  void TakePositionSnapshot();
  void ClearHighlightIfEnabled();
  void UnselectSelectedDeck();
  bool RedoStep();

  std::vector<std::unique_ptr<TCard>> cards_;
  std::vector<std::unique_ptr<TDeck>> decks_;
  std::vector<TControl*> zorder_;
};

}  // namespace quillon
