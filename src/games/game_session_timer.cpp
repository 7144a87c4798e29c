// The game session: the game timer's automatic moves, the stuck check and the end of a game.
#include "games/game_session.h"

#include "engine/autoplay.h"
#include "engine/random.h"

namespace quillon {

// ---- The game timer -------------------------------------------------------------------------------------------------------

void GameSession::SetGameTimerStep(TimerStep step) {
  board.GameTimer.OnTimer = [this, step = std::move(step)] {
    board.GameTimer.SetEnabled(false);
    board.FPositionChanged = false;
    if (const std::optional<bool> won = step()) FinishTimerStep(*won);
  };
}

bool GameSession::CheckOnGameOver(const PileArray& piles, int count) const {
  if (count < 1) return false;
  for (int i = 1; i <= count && i <= PileArray::kSize; ++i) {
    const TDeck* p = piles[i];
    if (!p || !p->TopCard) return false;
    const int n = p->CardsCount();
    if (!(n == 13 || (p->MaxCardCount() > 0 && n == p->MaxCardCount()))) return false;
  }
  return true;
}

std::optional<bool> GameSession::StandardTimerStep() {
  TDeck* f1 = D3[1];
  if (!f1) return std::nullopt;
  const AutoMovePiles piles{.foundations = D3.First(),
                            .foundationCount = f1->DeckTag(),
                            .sources = D1.First(),
                            .sourceCount = D1[1] ? D1[1]->DeckTag() : 0,
                            .clicked = Deck1};
  if (BaseAutoplay || AutoPlay == 0)
    AutoMoveStartCards({.piles = piles, .duplicateSuits = board.DecksInGame > 1, .rank = f1->CardVal()});
  if (AutoPlay == 0)
    AutoMoveToFoundations({.piles = piles, .wait = f1->Wait(), .base = f1->CardVal(), .rule = f1->Rule()});
  return CheckOnGameOver(D3, piles.foundationCount);
}

void GameSession::FinishTimerStep(bool won) {
  if (won) {
    board.GameTimer.SetEnabled(false);
    Game_Over();
    return;
  }
  SetYouAreStuck(IsStuck());
  if (board.PositionChanged()) board.GameTimer.SetEnabled(true);
}

bool GameSession::IsStuck() {
  if (!ShowStuckMessage || LaunchedGameType == kClockGameType || !window_->StatusBarVisible() || InputSuspended ||
      window_->MoveInProgress())
    return false;
  if (board.Rotation_Counter() > 0 && board.Rotation_Counter() != board.Rotation_Number()) return false;
  if (Redeal_Btn && Redeal_Btn->Enabled()) return false;

  bool clickMove = false;
  bool pileMove = false;
  ScanForMoves(true, clickMove, pileMove);
  if (clickMove) return false;
  if (!pileMove) return true;

  // One move left that only goes back to where the table was is no move.
  board.FoundMoves = 0;
  board.CurrentNextMove = 0;
  TCard* from = nullptr;
  TDeck* to = nullptr;
  if (!board.FindNextMove(from, to, false) || board.FoundMoves != 1 || !from || !to) return false;
  const TDeck* source = from->HostDeck();
  if (to->ShowEmpty() == kShowEmptyFoundation && to->Empty() && source && source->ShowEmpty() != kShowEmptyFoundation)
    return false;
  to->MoveInSavedPosition(from);
  return board.NextPosition == board.PrevPosition;
}

bool GameSession::AnyMoveExists() {
  bool clickMove = false;
  bool pileMove = false;
  ScanForMoves(false, clickMove, pileMove);
  return clickMove || pileMove;
}

void GameSession::ScanForMoves(bool stockRule, bool& clickMove, bool& pileMove) {
  for (const auto& ownedS : board.Decks()) {
    TDeck* S = ownedS.get();
    if (!S->Visible() || !S->Enabled()) continue;
    if (stockRule && S == Deck2 && (S->TopCard || S->ShowEmpty() == kShowEmptyRedeal) && S->OnSelect &&
        !S->OnSelect.Is(TBoard::EmptySelectEventId)) {
      bool action = false, clickable = false, onClick = false;
      TCard* top = S->TopCard;
      S->OnSelect(S, top, action, false, clickable, onClick);
      if (action) clickMove = true;
    } else if (S->TopCard && S->OnSelect) {
      bool action = false, clickable = false, onClick = false;
      TCard* top = S->TopCard;
      S->OnSelect(S, top, action, false, clickable, onClick);
      if (onClick) clickMove = true;
    }
    if (!S->TopCard || pileMove) continue;
    for (const auto& ownedD : board.Decks()) {
      TDeck* D = ownedD.get();
      if (D == S || !D->Visible() || !D->Enabled() || !D->OnAddWithRule) continue;
      TCard* card = S->TopCard;
      if (S->OnSelect) {
        bool action = false, clickable = false, onClick = false;
        S->OnSelect(S, card, action, false, clickable, onClick);
        if (!clickable) continue;
        card = S->TopCard;
      }
      if (S->ShowEmpty() == kShowEmptyFoundation && S->CardsCount() == 1 && card->Rank() == S->CardVal() &&
          D->ShowEmpty() == kShowEmptyFoundation && D->Empty() && D->CardVal() == S->CardVal())
        continue;
      bool accept = false;
      D->OnAddWithRule(D, card, accept, false);
      if (D->MaxCardCount() >= 0 && D->CardsCount() >= D->MaxCardCount()) accept = false;
      if (accept) {
        pileMove = true;
        break;
      }
    }
  }
}

void GameSession::SetYouAreStuck(bool stuck) {
  if (FYouAreStuck == stuck) return;
  FYouAreStuck = stuck;
  window_->RefreshStatusBar();
  if (stuck) board.PlaySound(SoundEvent::YouAreStuck);
}

// ---- The end of a game -------------------------------------------------------------------------------------------------------

void GameSession::Game_Over(std::optional<std::string> message) {
  board.GameTimer.SetEnabled(false);
  board.MIndex = -1;
  window_->RefreshCardFinder();
  board.UnProcFlag = false;
  board.animator->Wait(60);
  records_->SaveLastFinished();
  board.SetGameStarted(0);
  window_->FlashWindow();
  board.PlaySound(SoundEvent::GameIsWon);
  board.animator->Wait(50);
  if (message) prompts().Information(*message);
  ClearBoard();
  ApplyGameWindow(GameType);
  RunWinSummary();
}

void GameSession::RunWinSummary() {
  if (GamePaused) {
    window_->ResumeFromPause();
    GamePaused = false;
  }
  const int32_t type = GameType;
  fireworksTicks_ = 0;
  WinTimer.SetEnabled(true);
  double gameTime = board.EndTime - board.StartTime;
  for (int guard = 0; gameTime < 0 && guard < 48; ++guard) gameTime += 1.0 / 24.0;
  records_->RecordWin(type, SavedRandSeed, gameTime);
  const WinSummaryResult result = window_->ShowWinSummary(type, gameTime);
  ClearBoard();
  board.StartPlay();
  board.SetScore(kNoScore);
  WinTimer.SetEnabled(false);
  if (GameType != type) ApplyGameWindow(GameType);
  GameRecords& rec = *records_;
  if (rec.SequenceActive()) {
    if (rec.SequenceIsLastGame()) {
      rec.EndSequence();
      rec.ShowSequenceState();
      ClearBoard();
      ApplyGameWindow(GameType);
      rec.StartSequenceTimer();
    } else {
      rec.ShowSequenceState();
      GameType = rec.SequenceNextGameType();
      rec.SetSequenceJustStarted(true);
      redeal_timer.SetEnabled(true);
    }
  } else if (result == WinSummaryResult::NewGame) {
    redeal_timer.SetEnabled(true);
  }
}

void GameSession::FireworksTick() {
  const int y = static_cast<int>(Random(static_cast<uint32_t>(std::max(board.ClientHeight, 1))));
  const int index = static_cast<int>(Random(103));
  const int x = static_cast<int>(Random(static_cast<uint32_t>(std::max(board.ClientWidth, 1))));
  TCard* card = Cards(index);
  if (!card->Visible()) {
    card->SetFace(true);
    card->SetPosition(x, y);
    card->BringToFront();
    card->SetVisible(true);
  }
  if (++fireworksTicks_ >= 90) {
    fireworksTicks_ = 0;
    for (const auto& c : board.Cards())
      if (!c->HostDeck()) c->SetVisible(false);
  }
}

}  // namespace quillon
