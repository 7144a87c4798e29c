#include "games/game_session.h"

#include <chrono>
#include <limits>

#include "engine/autoplay.h"
#include "engine/random.h"
#include "games/families.h"
#include "games/game_groups.h"
#include "games/move_rules.h"

namespace quillon {

namespace {

GameRecords& NoRecords() {
  static GameRecords none;
  return none;
}

GameWindow& NoWindow() {
  static GameWindow none;
  return none;
}

constexpr std::size_t kShuffleListMax = 20;
constexpr std::size_t kShuffleDialogMax = 10;
constexpr int kTimerSettleLimit = 10000;
constexpr const char* kNotCountedNotice = "A chosen or replayed deal: this game is not counted in the statistics";

}  // namespace

RuleValues RuleValuesOf(const RuleDefaultsEntry& d) {
  return RuleValues{d.Redeals.Value, d.CardsOnClick.Value, d.dfTab.Value, d.dfeTab.Value,
                    d.tabGrp.Value,  d.dfFnd.Value,        d.dfFndTab.Value};
}

GameSession::GameSession(Prompts* prompts, GameRecords* records, GameWindow* window)
    : records_(records ? records : &NoRecords()), window_(window ? window : &NoWindow()) {
  if (prompts) board.prompts = prompts;
  board.CreateCards();
  board.OnGameStarted = TBoardEvent([this](TDeck*) { OnGameStarted(); });
  board.OnMadeMove = TBoardEvent([this](TDeck*) { OnMadeMove(); });
  board.OnScoreChange = TBoardEvent([this](TDeck*) { OnScoreChange(); });
  board.OnDeckTipChange = TBoardEvent([this](TDeck*) {
    if (board.TipsInStatus()) window_->RefreshStatusBar();
  });
  ClockSeed = [] {
    return static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  };
  redeal_timer.OnTimer = [this] {
    redeal_timer.SetEnabled(false);
    Deal_MIClick();
  };
  TimeTimer.OnTimer = [this] {
    if (!board.NMPositionChanged()) return;
    board.FNMPositionChanged = false;
    window_->RefreshCardFinder();
  };
  WinTimer.OnTimer = [this] { FireworksTick(); };
}

GameSession::~GameSession() {
  // The piles hold handlers that point back here; they go first.
  board.GameTimer.OnTimer = nullptr;
  board.FreeDecks();
}

TCard* GameSession::Cards(int index) const {
  return board.Cards().at(static_cast<std::size_t>(index)).get();
}

TDeck* GameSession::NewPile(const std::string& name) {
  TDeck* d = board.NewDeck();
  d->SetHostBoard(&board);
  pileNames_[d->DeckID()] = name;
  return d;
}

TDeck* GameSession::NewPile(PileArray& array, int index) {
  TDeck* d = NewPile(array.Name() + "[" + std::to_string(index) + "]");
  array[index] = d;
  return d;
}

std::string GameSession::PileName(const TDeck* pile) const {
  if (!pile) return {};
  auto it = pileNames_.find(pile->DeckID());
  return it != pileNames_.end() ? it->second : "pile " + std::to_string(pile->DeckID());
}

RuleValues GameSession::CurrentRules() const {
  if (IsCustomGameType(GameType) && customs_) {
    if (const TCustomGame* g = customs_->GetGamePointerByIndex(GameType - kFirstCustomGameType))
      return RuleValues{g->Redeals, g->CardsOnClick, g->dfTab, g->dfeTab, g->tabGrp, g->dfFnd, g->dfFndTab};
  }
  int32_t type = IsStandardGameType(GameType) ? GameType : LaunchedGameType;
  if (!IsStandardGameType(type)) type = kFallbackDealType;
  return RuleValuesOf(RuleDefaults()[static_cast<std::size_t>(type)]);
}

// ---- Questions ------------------------------------------------------------------------------------------

bool GameSession::Confirm(const std::string& caption, const std::string& text) {
  const YesNoAnswer answer = prompts().YesNo(caption, text, true);
  if (answer.DontShowAgain) ConfirmNewGame = false;
  return answer.Yes;
}

// ---- Seeding -----------------------------------------------------------------------------------------------

void GameSession::PushShuffle(uint32_t seed) {
  const std::string text = std::to_string(seed);
  std::erase(Shuffle_List, text);
  Shuffle_List.insert(Shuffle_List.begin(), text);
  if (Shuffle_List.size() > kShuffleListMax) Shuffle_List.resize(kShuffleListMax);
}

void GameSession::init_deal(int mode) {
  if (mode == 1) {
    PutIntoStat = board.OpeningAutoSavedGame;
    SetRandSeed(SavedRandSeed);
    tableSeed_ = SavedRandSeed;
    return;
  }
  PutIntoStat = true;
  const uint32_t seed = ClockSeed ? ClockSeed() : 0;
  SetRandSeed(seed);
  SavedRandSeed = seed;
  tableSeed_ = seed;
  PushShuffle(seed);
}

int GameSession::random_deal(int /*mode*/, int range) {
  return static_cast<int>(Random(static_cast<uint32_t>(std::max(range, 0)))) + 1;
}

// ---- Window-side state -------------------------------------------------------------------------------------

int GameSession::AutoPlayOf(int32_t type) const {
  if (IsCustomGameType(type)) {
    const TCustomGame* g = customs_ ? customs_->GetGamePointerByIndex(type - kFirstCustomGameType) : nullptr;
    return g ? g->coord.AutoPlay : 0;
  }
  const coordtype* c = coord_ ? coord_->Entry(type) : nullptr;
  return c ? c->AutoPlay : 0;
}

void GameSession::StoreAutoPlay(int32_t type, int value) {
  if (IsCustomGameType(type)) {
    if (TCustomGame* g = customs_ ? customs_->GetGamePointerByIndex(type - kFirstCustomGameType) : nullptr)
      g->coord.AutoPlay = static_cast<int16_t>(value);
    return;
  }
  if (coordtype* c = coord_ ? coord_->Entry(type) : nullptr) c->AutoPlay = static_cast<int16_t>(value);
}

void GameSession::SetAutoPlayForAllGames(bool on) {
  if (coord_)
    for (int32_t type = 0; type < kStandardGameCount; ++type)
      if (IsAutoplayAllowed(type)) StoreAutoPlay(type, on ? 0 : 1);
  const bool allowed = IsAutoplayAllowed(GameType, customs_);
  AutoPlay = allowed ? AutoPlayOf(GameType) : 1;
  window_->SetAutoplayCommand(allowed, AutoPlay == 0);
}

void GameSession::StoreWindowPlacement() {
  if (!window_->IsMaximized()) window_->StoreWindowPlacement(GameType);
}

std::string GameSession::Caption() const {
  std::string name = GameName(GameType, customs_).value_or(std::string(*StandardGameName(1)));
  std::string caption = std::string(kProductName) + "  -  " + name;
  if (Shuffled) caption += " [#" + std::to_string(SavedRandSeed) + "]";
  if (records_->SequenceActive()) caption += std::string(" - ") + "Sequence Mode";
  return caption;
}

void GameSession::ApplyGameWindow(int32_t type) {
  if (!GameName(type, customs_)) type = 1;
  window_->SetCaption(Caption());
  if (!window_->IsMaximized() && !window_->IsFullScreen()) window_->ApplyWindowSize(type);
  const bool allowed = IsAutoplayAllowed(type, customs_);
  AutoPlay = allowed ? AutoPlayOf(type) : 1;
  window_->SetAutoplayCommand(allowed, AutoPlay == 0);
  window_->SetHelpCaption(GameName(type, customs_).value_or("") + " Help");
  const int32_t base = BaseGameType(type, customs_).value_or(1);
  board.DecksInGame = GameInfo()[static_cast<std::size_t>(IsStandardGameType(base) ? base : 1)].Decks;
  int32_t saved = GameType;
  GameType = type;
  const int dfFnd = CurrentRules().dfFnd;
  GameType = saved;
  board.fndBidirectional = RuleCodeBothDirections(dfFnd);
  board.fndIsInSuit = RuleCodeInSuit(dfFnd);
}

// ---- Board events ----------------------------------------------------------------------------------------------

void GameSession::OnGameStarted() {
  if (records_->CreateAutomaticBookmark()) {
    board.SavedMIndex = -1;
    window_->SetCommandEnabled(GameCommand::RestoreBookmark, true);
  }
  for (GameCommand c : {GameCommand::SaveAs, GameCommand::SaveGame, GameCommand::CreateBookmark, GameCommand::Pause,
                        GameCommand::ShowNextMove})
    window_->SetCommandEnabled(c, true);
  const int32_t type = SavedGameType != kNoGameType ? SavedGameType : GameType;
  if (IsStandardGameType(type) && PutIntoStat && CollectStatistics == 1) records_->WriteProvisionalLoss(type);
}

void GameSession::OnMadeMove() {
  if (board.GameStarted() != 1) {
    window_->SetCommandEnabled(GameCommand::SaveGame, false);
    window_->SetCommandEnabled(GameCommand::SaveAs, false);
  }
  if (board.MIndex >= 0) window_->SetCommandEnabled(GameCommand::CreateBookmark, true);
  bool undo = false, redo = false;
  if (UndoRedo_option == 1) {
    undo = board.OneMoveUndo;
    redo = board.OneMoveRedo;
  } else if (UndoRedo_option == 2) {
    undo = board.MIndex >= 0;
    redo = board.MIndex < static_cast<int>(board.AllMoves.size()) - 1;
  }
  window_->SetCommandEnabled(GameCommand::Undo, undo);
  window_->SetCommandEnabled(GameCommand::Redo, redo);
}

void GameSession::OnScoreChange() { window_->RefreshStatusBar(); }

// ---- Clearing the table -------------------------------------------------------------------------------------------

void GameSession::ClearBoard() {
  board.SetHighLightedDeck(nullptr);
  SetYouAreStuck(false);
  // The tip of a pile of the game that goes does not stay for the next one.
  board.SetStatusTip({});
  board.VResizable = board.GResizable = board.VCenterable = board.GCenterable = false;
  board.CentralPoint = TPoint{};
  board.FVCenterShift = board.FGCenterShift = 0;
  board.FVResizer = board.FGResizer = 1.0;
  board.StrippedDeck = false;
  board.OnAfterUndo = nullptr;
  board.OnAfterRedo = nullptr;
  board.OnDuringUndo = nullptr;
  board.OnDuringRedo = nullptr;
  board.OnUndoRotation = nullptr;
  board.OnRedoRotation = nullptr;
  if (board.SelectedDeck) {
    if (board.SelectedDeck->TopCard) board.SelectedDeck->TopCard->SetSelected(false);
    board.SelectedDeck = nullptr;
  }
  Redeal_Btn = nullptr;
  board.GameTimer.SetEnabled(false);
  board.FreeDecks();
  Deck1 = Deck2 = Deck_A = Deck_A1 = nullptr;
  Deckv.fill(nullptr);
  Deckg.fill(nullptr);
  Deckk.fill(nullptr);
  for (PileArray* a : {&K_D, &G_D, &D_D, &F_D, &D0, &D1, &D2, &D3}) a->Clear();
  pileNames_.clear();
  board.SetIDCounter(0);
  board.MerciCounter = 0;
  board.SetGameStarted(0);
  for (GameCommand c : {GameCommand::Pause, GameCommand::ShowNextMove, GameCommand::Undo, GameCommand::Redo,
                        GameCommand::SaveGame, GameCommand::SaveAs})
    window_->SetCommandEnabled(c, false);
  Shuffled = false;
  board.FoundMoves = 0;
  window_->RefreshCardFinder();
}

// ---- New Game and the commands that lead to it ------------------------------------------------------------------------

void GameSession::RecordAbandonedGame(int32_t type, uint32_t seed) { records_->AddLostRecordToStatistics(type, seed); }

bool GameSession::HasDeal(int32_t launchedType) {
  const DealableGame* game = FindDealableGame(launchedType);
  if (!game) game = FindDealableGame(kFallbackDealType);
  return game && MakeFamilyDeal(game->Family) != nullptr;
}

bool GameSession::DealLaunchedType() {
  const DealableGame* game = FindDealableGame(LaunchedGameType);
  if (!game) {
    // A type without a deal of its own is dealt as Bisley; a custom game keeps its type and so its own
    // rule values.
    const bool customKept = IsCustomGameType(GameType) && customs_ &&
                            customs_->GetGamePointerByIndex(GameType - kFirstCustomGameType);
    if (!customKept) GameType = kFallbackDealType;
    LaunchedGameType = kFallbackDealType;
    game = FindDealableGame(kFallbackDealType);
  }
  family_ = game ? MakeFamilyDeal(game->Family) : nullptr;
  if (!family_) return false;
  family_->Deal(*this);
  return true;
}

void GameSession::Deal_MIClick() {
  // 1. A busy table waits.
  if (GamePaused) {
    window_->ResumeFromPause();
    GamePaused = false;
  }
  if (board.UnProcFlag || InputSuspended || window_->MoveInProgress()) return;
  redeal_timer.SetEnabled(false);
  StoreWindowPlacement();

  // 2. Confirmation.
  GameRecords& rec = *records_;
  if (board.GameStarted() == 1 && ConfirmNewGame && deal_mode == 0 &&
      (!rec.SequenceActive() || rec.SequenceJustStarted())) {
    if (!Confirm("Confirm New Game", "Do you want to start new game?")) {
      if (SavedGameType != kNoGameType) GameType = SavedGameType;
      return;
    }
    if (!rec.SequenceActive()) ApplyGameWindow(GameType);
  }

  // 3. Sequence mode: the manager decides the game.
  bool countAsStarted = false;
  bool firstOfSequence = false;
  if (rec.SequenceActive()) {
    if (rec.SequenceJustStarted()) {
      SavedGameType = GameType;
      if (board.GameStarted() == 1) rec.AddLostRecordOutsideSequence(GameType, tableSeed_);
      board.SetGameStarted(0);
      GameType = rec.SequenceCurrentGameType();
      firstOfSequence = true;
      countAsStarted = true;
    } else {
      switch (rec.AskUnfinishedSequence()) {
        case UnfinishedSequenceChoice::Cancel: GameType = rec.SequenceCurrentGameType(); return;
        case UnfinishedSequenceChoice::EndSequence:
          board.SetGameStarted(0);
          rec.EndSequence();
          RecordAbandonedGame(GameType, tableSeed_);
          ClearBoard();
          rec.ShowSequenceState();
          break;
        case UnfinishedSequenceChoice::SkipToNext:
          RecordAbandonedGame(GameType, tableSeed_);
          board.SetGameStarted(0);
          GameType = rec.SequenceNextGameType();
          countAsStarted = true;
          break;
      }
    }
    if (rec.SequenceActive() && GameType == kNoGameType) {
      rec.EndSequence();
      GameType = 1;
      countAsStarted = false;
    }
  }

  // 5, 6. The type actually dealt.
  LaunchedGameType = BaseGameType(GameType, customs_).value_or(1);
  rec.AddRecentGame(GameType);
  if (groups_) groups_->AddtoRecentlyPlayed(GameType);

  // 7. The table is busy while dealing.
  board.GameTimer.SetEnabled(false);
  board.GameTimer.OnTimer = nullptr;
  for (GameCommand c : {GameCommand::NewGame, GameCommand::RestartGame, GameCommand::SaveGame, GameCommand::SaveAs})
    window_->SetCommandEnabled(c, false);
  board.UnProcFlag = true;

  // 8. The abandoned game counts as lost.
  if (board.GameStarted() == 1 && !rec.SequenceActive())
    RecordAbandonedGame(SavedGameType != kNoGameType ? SavedGameType : GameType, tableSeed_);
  board.LogMoves = 0;
  board.SetScore(-1000);
  window_->SetBusyCursor(true);
  window_->ApplyRandomAppearance();
  ClearBoard();

  // 9, 10. Seed.
  if (countAsStarted) board.SetGameStarted(1);
  init_deal(deal_mode);
  if (rec.SequenceActive() && firstOfSequence) rec.SetSequenceFirstSeed(SavedRandSeed);
  if (deal_mode == 0) FileToSave.clear();

  // 11, 12.
  board.SetRotation_Counter(-1);
  board.SetRotation_Number(-1);
  Shuffled = true;
  window_->SetCaption(Caption());
  board.WriteLog = false;
  CollectStatistics = CollectStatisticsQueue;
  window_->ApplyAutoCardSize();
  board.PlaySound(SoundEvent::Shuffle);
  FDeckSuits = 4;
  if (IsStandardGameType(LaunchedGameType)) {
    const JumboRatio& j = JumboRatios()[static_cast<std::size_t>(LaunchedGameType)];
    board.GJumboShift = j.Horizontal > kJumboThreshold;
    board.VJumboShift = j.Vertical > kJumboThreshold;
  }

  // 13. Deal.
  lastDealDone_ = DealLaunchedType();
  if (!lastDealDone_) Shuffled = false;

  // 14.
  SavedGameType = kNoGameType;
  if (board.GameTimer.OnTimer && !RestoredGame) board.GameTimer.SetEnabled(true);
  board.StartPlay();
  board.StartTime = board.Now();
  board.WriteLog = true;

  // 15.
  window_->SetCommandEnabled(GameCommand::Undo, true);
  window_->SetCommandEnabled(GameCommand::RestoreBookmark, false);
  window_->SetCommandEnabled(GameCommand::CreateBookmark, false);
  window_->SetBusyCursor(false);
  deal_mode = 0;
  window_->SetCommandEnabled(GameCommand::RestartGame, true);
  window_->SetCommandEnabled(GameCommand::NewGame, true);

  // 16.
  AutoPlay = AutoPlayOf(GameType);
  window_->SetAutoplayCommand(IsAutoplayAllowed(GameType, customs_), AutoPlay == 0);

  // 17.
  board.UnProcFlag = false;
  window_->SetCommandEnabled(GameCommand::Undo, false);
  window_->SetCommandEnabled(GameCommand::Redo, false);
  SetYouAreStuck(false);
  window_->SetCaption(Caption());
  window_->RefreshStatusBar();
  FCanSave = true;
  FileToSave.clear();
  window_->FitWindow();
  window_->NudgePointer();
  window_->RefreshCardFinder();
  // Said once, as the game starts: a deal chosen by number or replayed does not count.
  window_->ShowStatusNotice(lastDealDone_ && !PutIntoStat ? kNotCountedNotice : "");
}

void GameSession::Replay1Click() {
  deal_mode = 1;
  if (GamePaused) {
    window_->ResumeFromPause();
    GamePaused = false;
  }
  if (ConfirmNewGame && board.GameStarted() == 1) {
    if (!Confirm("Confirm", "Do you want to replay this game?")) {
      deal_mode = 0;
      if (SavedGameType != kNoGameType) GameType = SavedGameType;
      return;
    }
    ApplyGameWindow(GameType);
  }
  Deal_MIClick();
}

std::optional<uint32_t> ParseShuffleNumber(std::string_view text) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  uint64_t value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(ch - '0');
  }
  if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  return static_cast<uint32_t>(value);
}

bool ShuffleKeyAccepted(char32_t key, bool ctrl) {
  if (key >= U'0' && key <= U'9') return !ctrl;
  if (key == U'\b' || key == U'\r' || key == U'\n') return true;
  if (ctrl && (key == U'c' || key == U'C' || key == U'v' || key == U'V' || key == U'x' || key == U'X')) return true;
  return false;
}

SelectShuffleResult GameSession::SelectShuffleOK(std::string_view text) {
  const std::optional<uint32_t> number = ParseShuffleNumber(text);
  if (!number) {
    prompts().Information("Game number doesn't fit the range 0..4294967295");
    return SelectShuffleResult::OutOfRange;
  }
  // The dialog's list: the number on top, at most ten entries; it becomes the shuffle list.
  const std::string entry = std::to_string(*number);
  std::erase(Shuffle_List, entry);
  Shuffle_List.insert(Shuffle_List.begin(), entry);
  if (Shuffle_List.size() > kShuffleDialogMax) Shuffle_List.resize(kShuffleDialogMax);

  deal_mode = 1;
  if (ConfirmNewGame && board.GameStarted() == 1 && !Confirm("Confirm", "Do you want to play selected game?")) {
    // Declined: the next New Game is a fresh deal again, not a replay of the current one.
    deal_mode = 0;
    return SelectShuffleResult::Declined;
  }
  SavedRandSeed = *number;
  redeal_timer.SetEnabled(true);
  return SelectShuffleResult::Accepted;
}

void GameSession::ReplayLoggedGame(int32_t type, uint32_t shuffle) {
  if (ConfirmNewGame && board.GameStarted() == 1 && !Confirm("Confirm", "Do you want to play selected game?")) return;
  StoreWindowPlacement();
  StoreAutoPlay(GameType, AutoPlay);
  SavedGameType = GameType;
  GameType = type;
  deal_mode = 1;
  SavedRandSeed = shuffle;
  redeal_timer.SetEnabled(true);
}

void GameSession::RandomGame1Click() {
  StoreWindowPlacement();
  StoreAutoPlay(GameType, AutoPlay);
  if (board.GameStarted() == 1) RecordAbandonedGame(GameType, SavedRandSeed);
  board.SetGameStarted(0);
  board.GameTimer.SetEnabled(false);
  GameType = PickRandomGame([](uint32_t n) { return Random(n); });
  ClearBoard();
  ApplyGameWindow(GameType);
  window_->RefreshStatusBar();
  FileToSave.clear();
  redeal_timer.SetEnabled(true);
}

void GameSession::BeforeSelectSolitaire() {
  if (GamePaused) {
    window_->ResumeFromPause();
    GamePaused = false;
  }
  board.GameTimer.SetEnabled(false);
  // Before the first deal (the selection at start) the session's values belong to no game yet.
  if (!board.Decks().empty()) {
    StoreWindowPlacement();
    StoreAutoPlay(GameType, AutoPlay);
  }
  SavedGameType = GameType;
  selectSolitaireSeed_ = SavedRandSeed;
}

void GameSession::AfterSelectSolitaire(std::optional<int32_t> chosen) {
  const uint32_t seed = selectSolitaireSeed_;
  if (chosen) {
    if (records_->SequenceActive()) {
      GameType = SavedGameType = *chosen;
      redeal_timer.SetEnabled(true);
    } else if (!(ConfirmNewGame && board.GameStarted() == 1) ||
               Confirm("Confirm New Game", "Do you want to start new game?")) {
      if (board.GameStarted() == 1) RecordAbandonedGame(GameType, seed);
      board.SetGameStarted(0);
      board.GameTimer.SetEnabled(false);
      GameType = *chosen;
      ClearBoard();
      ApplyGameWindow(GameType);
      redeal_timer.SetEnabled(true);
    }
  }
  window_->RefreshStatusBar();
  FileToSave.clear();
}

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
  if (board.SelectedDeck) {
    if (board.SelectedDeck->TopCard) board.SelectedDeck->TopCard->SetSelected(false);
    board.SelectedDeck = nullptr;
  }
  board.SetHighLightedDeck(nullptr);
  Animator& a = *board.animator;
  from->SetSelected(true);
  a.Wait(370);
  from->SetSelected(false);
  a.Wait(150);
  if (to->TopCard) {
    to->TopCard->SetSelected(true);
    to->Invalidate();
    a.Wait(370);
    to->TopCard->SetSelected(false);
    return;
  }
  const int old = to->ShowEmpty();
  for (int blink = 0; blink < 2; ++blink) {
    to->SetShowEmpty(5);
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
  const std::string caption = "Modify Rules for " + GameName(GameType, customs_).value_or("");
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
  const std::string question = board.GameStarted() == 1
                                   ? "Do you want to stop the current game and start playing '" + name + "' ?"
                                   : "Do you want to start playing '" + name + "' ?";
  if (!prompts().YesNo(kProductName, question, false).Yes) {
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
    const YesNoAnswer answer = prompts().YesNo(
        kProductName,
        "You are going to permanently remove solitaire game '" + name +
            "' along with statistics and log records. Are you sure you want to proceed?",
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

// ---- The game timer -------------------------------------------------------------------------------------------------------

void GameSession::SetGameTimerHandler(std::function<void()> handler) { board.GameTimer.OnTimer = std::move(handler); }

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

void GameSession::StandardGameTimer() {
  board.GameTimer.SetEnabled(false);
  board.FPositionChanged = false;
  TDeck* f1 = D3[1];
  if (!f1) return;
  const int fndCount = f1->DeckTag();
  const int tabCount = D1[1] ? D1[1]->DeckTag() : 0;
  if (BaseAutoplay || AutoPlay == 0)
    AutoMoveStartCards(D3.First(), fndCount, D1.First(), board.DecksInGame > 1, f1->CardVal(), Deck1, tabCount);
  if (AutoPlay == 0)
    AutoMoveToFoundations(D3.First(), fndCount, D1.First(), tabCount, false, f1->Wait(), f1->CardVal(), f1->Rule(),
                          Deck1);
  FinishTimerStep(CheckOnGameOver(D3, fndCount));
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
  if (!ShowStuckMessage || LaunchedGameType == 480 || !window_->StatusBarVisible() || InputSuspended ||
      window_->MoveInProgress())
    return false;
  if (board.Rotation_Counter() > 0 && board.Rotation_Counter() != board.Rotation_Number()) return false;
  if (Redeal_Btn && Redeal_Btn->Enabled()) return false;

  bool clickMove = false;
  bool pileMove = false;
  for (const auto& ownedS : board.Decks()) {
    TDeck* S = ownedS.get();
    if (!S->Visible() || !S->Enabled()) continue;
    if (S == Deck2 && (S->TopCard || S->ShowEmpty() == kShowEmptyRedeal) && S->OnSelect &&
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
  board.SetScore(-1000);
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
