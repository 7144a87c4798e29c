// The game session: the play commands (undo, redo, autoplay, collect, show next move, bookmarks)
// and the custom game commands.
#include "engine/autoplay.h"
#include "games/game_groups.h"
#include "games/game_session.h"
#include "games/move_rules.h"
#include "i18n/text.h"

namespace quillon {

// ---- Play commands -------------------------------------------------------------------------------------------------

bool GameSession::BeginUndoRedo() {
  if (GamePaused) {
    window_->ResumeFromPause();
    GamePaused = false;
  }
  if (board.UnProcFlag || InputSuspended) return false;
  board.UnProcFlag = true;
  window_->SetCommandEnabled(GameCommand::Undo, false);
  window_->SetCommandEnabled(GameCommand::Redo, false);
  board.GameTimer.SetEnabled(false);
  return true;
}

void GameSession::NewUndo1Click() {
  if (!BeginUndoRedo()) return;
  // One-move undo takes back only the last move; unlimited undo any recorded one.
  const bool can = (UndoRedo_option == 1 && board.OneMoveUndo) || (UndoRedo_option == 2 && board.MIndex >= 0);
  if (can) {
    board.UndoMove();
    SetYouAreStuck(false);
  }
  board.UnProcFlag = false;
}

void GameSession::NewRedo1Click() {
  if (!BeginUndoRedo()) return;
  const bool can = (UndoRedo_option == 1 && board.OneMoveRedo) || UndoRedo_option == 2;
  if (can) board.RedoMove();
  board.UnProcFlag = false;
}

void GameSession::Autoplay1Click(bool checked) {
  AutoPlay = checked ? 0 : 1;
  if (checked && board.GameStarted() == 1 && board.GameTimer.OnTimer) board.GameTimer.SetEnabled(true);
  window_->SetAutoplayCommand(IsAutoplayAllowed(GameType, customs_), checked);
  StoreAutoPlay(GameType, AutoPlay);
}

bool GameSession::CollectToFoundationsEnabled() const { return board.GameStarted() == 1; }

void GameSession::miCollectToFoundationsClick() {
  if (board.GameTimer.OnTimer) board.GameTimer.SetEnabled(false);
  if (board.SelectedDeck) {
    if (board.SelectedDeck->TopCard) board.SelectedDeck->TopCard->SetSelected(false);
    board.SelectedDeck = nullptr;
  }
  std::vector<TDeck*> foundations;
  for (const auto& d : board.Decks())
    if (d->ShowEmpty() == kShowEmptyFoundation && d->CardVal() > 0 && d->OnAddWithRule) foundations.push_back(d.get());
  for (int pass = 0; pass < kMaxCards; ++pass) {
    bool moved = false;
    for (TDeck* f : foundations) {
      if (!f->Visible() || !f->Enabled()) continue;
      for (const auto& owned : board.Decks()) {
        TDeck* S = owned.get();
        if (S->ShowEmpty() == kShowEmptyFoundation || !S->TopCard || !S->TopCard->Face() || !S->Visible() ||
            S->OnSelect.Is(TBoard::EmptySelectEventId) || (S->AlignedDeck && !S->AlignedDeck->Empty()))
          continue;
        TCard* card = S->TopCard;
        if (S->OnSelect) {
          bool action = false, clickable = false, onClick = false;
          S->OnSelect(S, card, action, false, clickable, onClick);
          if (onClick || !action || !clickable) continue;
          card = S->TopCard;
        }
        bool accept = false;
        f->OnAddWithRule(f, card, accept, false);
        if (!accept || !card) continue;
        bool ignored = true;
        f->OnBeforeMove.Fire(card, f, ignored);
        card->SetSelected(false);
        // Cards that move start the game (it is counted and can be saved from now on).
        if (board.GameStarted() != 1) board.SetGameStarted(1);
        if (f->MoveCards(card)) moved = true;
      }
    }
    if (!moved) break;
  }
  if (board.GameTimer.OnTimer) board.GameTimer.SetEnabled(true);
}

void GameSession::ShowNextMove1Click() {
  if (GamePaused) {
    window_->ResumeFromPause();
    GamePaused = false;
  }
  TCard* from = nullptr;
  TDeck* to = nullptr;
  if (!board.FindNextMove(from, to, true) || !from || !to) return;
  ShowMove(from, to);
}

void GameSession::ShowMove(TCard* from, TDeck* to) {
  if (board.SelectedDeck) {
    if (board.SelectedDeck->TopCard) board.SelectedDeck->TopCard->SetSelected(false);
    board.SelectedDeck = nullptr;
  }
  board.SetHighLightedDeck(nullptr);
  Animator& a = *board.animator;
  if (from) {
    from->SetSelected(true);
    a.Wait(370);
    from->SetSelected(false);
    a.Wait(150);
  }
  if (!to) return;
  if (to->TopCard) {
    to->TopCard->SetSelected(true);
    to->Invalidate();
    a.Wait(370);
    to->TopCard->SetSelected(false);
    return;
  }
  const int old = to->ShowEmpty();
  for (int blink = 0; blink < 2; ++blink) {
    to->SetShowEmpty(kShowEmptyHintTarget);
    a.Wait(370);
    to->SetShowEmpty(old);
    to->Invalidate();
    if (blink == 0) a.Wait(200);
  }
}

void GameSession::RestoreBookmark1Click() {
  if (GamePaused) {
    window_->ResumeFromPause();
    GamePaused = false;
  }
  if (board.UnProcFlag || InputSuspended || window_->MoveInProgress()) return;
  SetYouAreStuck(false);
  board.UnProcFlag = true;
  board.GameTimer.SetEnabled(false);
  records_->RestoreBookmark();
  board.UnProcFlag = false;
  // The restored position is checked again at once (automatic moves, a win, the stuck state).
  if (board.GameStarted() == 1 && board.GameTimer.OnTimer) board.GameTimer.SetEnabled(true);
}

// ---- Custom games -------------------------------------------------------------------------------------------------

bool GameSession::ModifyRulesEnabled() const {
  return IsCustomizableGame(GameType) || (IsCustomGameType(GameType) && customs_ &&
                                          customs_->GetGamePointerByIndex(GameType - kFirstCustomGameType));
}

void GameSession::ModifyRules1Click() {
  if (!customs_ || !ModifyRulesEnabled()) return;
  if (GamePaused) {
    window_->ResumeFromPause();
    GamePaused = false;
  }
  const bool timerRan = board.GameTimer.Enabled();
  board.GameTimer.SetEnabled(false);
  SavedGameType = GameType;
  auto restartTimer = [this, timerRan] {
    if (timerRan) board.GameTimer.SetEnabled(true);
  };

  static CustomGameHost noHost;
  CustomGameHost& host = customHost_ ? *customHost_ : noHost;
  RuleEditorModel model(GameType, *customs_);
  const std::string caption =
      FillArgs(QUILLON_TR("quillon::Games", "Modify Rules for %1"), {GameName(GameType, customs_).value_or("")});
  // A name that is taken is refused and the editor stays open.
  for (;;) {
    if (!host.EditRules(caption, model)) {
      restartTimer();
      return;
    }
    const std::string refusal = model.NameRefusal();
    if (refusal.empty()) break;
    prompts().Warning(refusal);
  }
  static const CoordTable defaultCoords(TRect{0, 0, 1024, 768});
  const char favourites = groups_ ? groups_->FavouritesChar() : UserGroupCode(1);
  customs_->AddGame(model.MakeRecord(coord_ ? *coord_ : defaultCoords, favourites));
  const int32_t type = kFirstCustomGameType + customs_->Count() - 1;
  host.CustomGameAdded(type);

  const std::string name = customs_->Games.back().GameName;
  const std::string question =
      board.GameStarted() == 1
          ? QUILLON_TR("quillon::Games", "Do you want to stop the current game and start playing '%1' ?")
          : QUILLON_TR("quillon::Games", "Do you want to start playing '%1' ?");
  if (!prompts().YesNo(kProductName, FillArgs(question, {name}), false).Yes) {
    restartTimer();
    return;
  }
  GameType = type;
  const bool confirm = ConfirmNewGame;
  ConfirmNewGame = false;
  Deal_MIClick();
  ConfirmNewGame = confirm;
}

bool GameSession::DeleteCustomGame(int32_t type) {
  if (!customs_ || !IsCustomGameType(type)) return false;
  const int n = type - kFirstCustomGameType;
  const TCustomGame* game = customs_->GetGamePointerByIndex(n);
  if (!game) return false;
  const std::string name = game->GameName;
  const int32_t base = game->GameBase;
  if (ConfirmOnDeleteGame) {
    const YesNoAnswer answer =
        prompts().YesNo(kProductName,
                        FillArgs(QUILLON_TR("quillon::Games",
                                            "You are going to permanently remove solitaire game '%1' along with "
                                            "statistics and log records. Are you sure you want to proceed?"),
                                 {name}),
                        true);
    if (answer.DontShowAgain) ConfirmOnDeleteGame = false;
    if (!answer.Yes) return false;
  }
  const bool current = type == GameType;
  if (current) {
    ClearBoard();
    GameType = base;
    ApplyGameWindow(GameType);
  }
  static CustomGameHost noHost;
  CustomGameHost& host = customHost_ ? *customHost_ : noHost;
  host.RemoveSequencesWith(type);
  customs_->RemoveGameAt(n);
  host.CustomGameRemoved(type, name);
  if (groups_) groups_->CustomGameDeleted(n);
  // The later custom games moved down one number; the game flow's own types follow them.
  for (int32_t* t : {&GameType, &SavedGameType, &LaunchedGameType})
    if (IsCustomGameType(*t) && *t > type) --*t;
  // The table of the deleted game was cleared: its base game is dealt in its place.
  if (current) redeal_timer.SetEnabled(true);
  return true;
}

}  // namespace quillon
