#include "records/records_adapter.h"

#include "catalogue/catalogue.h"
#include "engine/board.h"
#include "games/game_groups.h"
#include "games/game_session.h"

namespace quillon {

SessionRecords::SessionRecords(records::TGameRecords& records, std::filesystem::path gamesFolder)
    : records_(records), gamesFolder_(std::move(gamesFolder)) {}

records::FinishedGame SessionRecords::Current(int32_t gameType, uint32_t seed) const {
  records::FinishedGame g;
  g.GameType = gameType;
  g.DealNumber = seed;
  if (!session_) return g;
  const TBoard& b = session_->board;
  g.Score = b.Score();
  g.Moves = b.LogMoves;
  g.StartTime = b.StartTime;
  g.EndTime = b.Now();
  return g;
}

void SessionRecords::SyncCounting() {
  if (!session_) return;
  records_.PutIntoStat = session_->PutIntoStat;
  records_.CollectStatistics = session_->CollectStatistics;
}

// ---- Statistics ---------------------------------------------------------------------------------------

void SessionRecords::AddLostRecordToStatistics(int32_t gameType, uint32_t seed) {
  SyncCounting();
  records_.AddLostRecordToStatistics(Current(gameType, seed));
  if (endPending_) {
    // The run's current game was its last record: now the run is left.
    endPending_ = false;
    if (records::TSequenceManager* m = Sequences()) m->isActive = false;
  }
}

void SessionRecords::AddLostRecordOutsideSequence(int32_t gameType, uint32_t seed) {
  // The run has just started and its first game is not dealt yet: the game on the table is not one of
  // its games.
  records::TSequenceManager* m = Sequences();
  const bool active = m && m->isActive;
  if (m) m->isActive = false;
  AddLostRecordToStatistics(gameType, seed);
  if (m) m->isActive = active;
}

void SessionRecords::WriteProvisionalLoss(int32_t gameType) {
  SyncCounting();
  records_.GameStarted(gameType);
}

void SessionRecords::WithdrawProvisionalLoss(int32_t /*gameType*/) {
  records_.Report(records_.SaveStandardPlayerStat(), records_.NewestPlayFile);
}

void SessionRecords::RecordWin(int32_t gameType, uint32_t seed, double /*gameTime*/) {
  SyncCounting();
  records::FinishedGame g = Current(gameType, seed);
  if (session_) g.EndTime = session_->board.EndTime;
  std::vector<records::ScopeCounts> everyone;
  for (int p = 0; p < records_.players.Count(); ++p)
    if (const records::Stat_Rec* e = records_.Entry(gameType, p)) everyone.push_back(CountsOf(*e, records::StatScope::Total));
  winBests_ = records::ComputeWinSummaryBests(everyone);
  records_.RecordWonGame(g);
  winCounts_ = {};
  winPlayerBestTime_ = 0;
  if (const records::Stat_Rec* e = records_.Entry(gameType, records_.players.Player_Index)) {
    winCounts_ = CountsOf(*e, records::StatScope::Total);
    winPlayerBestTime_ = e->BestTime;
  }
  winCounted_ = records_.CollectStatistics == 1;
  // The computer's time and streak are not the player's records.
  winByComputer_ = session_ && session_->PlayedByComputer;
  if (!winByComputer_) records_.ApplyWinSummary(gameType, g.StartTime, g.EndTime);
  wonSinceDeal_ = true;
}

records::WinSummary SessionRecords::LastWinSummary(double gameTime) const {
  records::WinSummary w =
      records::ComputeWinSummary(gameTime, winBests_, winCounts_, winPlayerBestTime_, winCounted_ && !winByComputer_);
  w.PlayedByComputer = winByComputer_;
  return w;
}

// ---- Saved games and bookmarks ------------------------------------------------------------------------------

bool SessionRecords::CreateAutomaticBookmark() {
  if (!AutoSnapshot || !session_) return false;
  records::MakeAutomaticBookmark(session_->board);
  return true;
}

void SessionRecords::SaveLastFinished() {
  if (!session_ || gamesFolder_.empty()) return;
  const TBoard& b = session_->board;
  records_.Report(records::SaveLastFinished(gamesFolder_, b, session_->GameType, session_->SavedRandSeed, b.Now()),
                  gamesFolder_ / records::kLastFinishedFileName);
}

void SessionRecords::RestoreBookmark() {
  if (session_) records::RestoreBookmark(session_->board);
}

void SessionRecords::AddRecentGame(int32_t gameType) {
  wonSinceDeal_ = false;
  if (groups) groups->AddtoRecentlyPlayed(gameType);
}

// ---- Sequences -------------------------------------------------------------------------------------------------

bool SessionRecords::SequenceActive() const {
  const records::TSequenceManager* m = Sequences();
  return m && m->isActive && !endPending_;
}

bool SessionRecords::SequenceJustStarted() const {
  const records::TSequenceManager* m = Sequences();
  return m && m->JustStarted;
}

void SessionRecords::SetSequenceJustStarted(bool value) {
  if (records::TSequenceManager* m = Sequences()) m->JustStarted = value;
}

int32_t SessionRecords::SequenceCurrentGameType() const {
  const records::TSequenceManager* m = Sequences();
  return m ? m->GetCurrentGameType() : -1;
}

int32_t SessionRecords::SequenceNextGameType() {
  records::TSequenceManager* m = Sequences();
  return m ? m->SetNextGameType() : -1;
}

bool SessionRecords::SequenceIsLastGame() const {
  const records::TSequenceManager* m = Sequences();
  return m && m->CurrentGameIsLastInSequence();
}

void SessionRecords::SetSequenceFirstSeed(uint32_t seed) {
  records::TSequenceManager* m = Sequences();
  if (!m) return;
  // New Game hands over the seed of every game dealt while the run is marked just started; only the
  // run's first game gives the run its shuffle number. The deal ends the just-started mark.
  if (m->CurrentGameIndex() == 0) m->SetFirstGameShuffleNumber(static_cast<int32_t>(seed));
  m->JustStarted = false;
}

UnfinishedSequenceChoice SessionRecords::AskUnfinishedSequence() {
  if (!sequencePrompts) return UnfinishedSequenceChoice::Cancel;
  switch (sequencePrompts->AskUnfinishedSequence()) {
    case records::UnfinishedSequenceChoice::ContinueCurrentGame: return UnfinishedSequenceChoice::Cancel;
    case records::UnfinishedSequenceChoice::PlayNextGame: return UnfinishedSequenceChoice::SkipToNext;
    case records::UnfinishedSequenceChoice::ExitSequence: return UnfinishedSequenceChoice::EndSequence;
  }
  return UnfinishedSequenceChoice::Cancel;
}

void SessionRecords::EndSequence() {
  records::TSequenceManager* m = Sequences();
  if (!m || !m->isActive) return;
  if (wonSinceDeal_ && m->CurrentGameIsLastInSequence()) {
    // The run's last game was won: the run is complete and recorded.
    m->isActive = false;
    return;
  }
  // Ended by the player: the unplayed games are marked now, and the run stays open for the loss of its
  // current game, which the game flow records next and which closes the run's statistics.
  m->isTerminated = true;
  m->FillUnplayedCurrentSequenceGameRecList();
  endPending_ = true;
}

// ---- Opening a saved game ----------------------------------------------------------------------------------------

bool SessionSavedGameHost::IsOpenableGameType(int32_t gameType) {
  if (IsStandardGameType(gameType)) return true;
  if (!IsCustomGameType(gameType) || !session_.customs()) return false;
  const std::optional<int32_t> base = BaseGameType(gameType, session_.customs());
  return base && IsStandardGameType(*base);
}

TBoard* SessionSavedGameHost::DealSavedGame(int32_t gameType, uint32_t dealNumber) {
  GameSession& s = session_;
  s.GameType = gameType;
  s.SavedRandSeed = dealNumber;
  s.deal_mode = 1;
  s.ApplyGameWindow(gameType);
  s.Deal_MIClick();
  if (s.deal_mode != 0) {
    // The table was busy: nothing was dealt.
    s.deal_mode = 0;
    return nullptr;
  }
  if (!s.LastDealDone()) return nullptr;
  s.board.GameTimer.SetEnabled(false);
  return &s.board;
}

void SessionSavedGameHost::MarkGameStarted() { session_.board.SetGameStarted(1); }

void SessionSavedGameHost::ClearTable() { session_.ClearBoard(); }

void SessionSavedGameHost::Warning(std::string_view text) { session_.prompts().Warning(std::string(text)); }

void SessionSavedGameHost::GameOpened(const std::filesystem::path& file) {
  GameSession& s = session_;
  s.FileToSave = file.string();
  s.window().SetCommandEnabled(GameCommand::SaveGame, true);
  s.window().SetCommandEnabled(GameCommand::SaveAs, true);
  s.board.OnMadeMove.Fire(nullptr);
}

void SessionSavedGameHost::BeginOpening() { session_.board.OpeningSavedGame = true; }

void SessionSavedGameHost::EndOpening() { session_.board.OpeningSavedGame = false; }

void SessionSavedGameHost::SetOpeningAutoSavedGame(bool opening) { session_.board.OpeningAutoSavedGame = opening; }

int32_t SessionSavedGameHost::CurrentGameType() { return session_.GameType; }

void SessionSavedGameHost::ApplyGameWindow() { session_.ApplyGameWindow(session_.GameType); }

}  // namespace quillon
