#pragma once

// The records behind the game flow: the session's GameRecords answered by the records' services
// (statistics, game log, sequence run, last won game, bookmarks, recently played games), and the
// session as the host that opening a saved game deals on.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "games/game_hooks.h"
#include "records/game_records.h"
#include "records/saved_game.h"
#include "records/sequences.h"
#include "records/stat_views.h"

namespace quillon {

class GameGroups;
class GameSession;

class SessionRecords final : public GameRecords {
 public:
  // gamesFolder is where the last won game ("LF.lpg") goes; empty keeps no last won game.
  SessionRecords(records::TGameRecords& records, std::filesystem::path gamesFolder);

  // The session whose board and fields describe the game being recorded. Set before the first deal.
  void Attach(GameSession* session) { session_ = session; }

  // Setting "AutoSnapshot": a bookmark is made at the first move of every game.
  bool AutoSnapshot = true;
  // The recently played games (nil keeps none).
  GameGroups* groups = nullptr;
  // The unfinished-sequence dialog (nil answers "Continue playing the current game").
  records::SequencePrompts* sequencePrompts = nullptr;
  // The window's sequence views: the run's state after one of its games ended, and the sequence
  // manager opened (a moment later) after a run ended. Unset, nothing is shown.
  std::function<void()> ShowSequenceStateView;
  std::function<void()> OpenSequenceManagerLater;

  void AddLostRecordToStatistics(int32_t gameType, uint32_t seed) override;
  void AddLostRecordOutsideSequence(int32_t gameType, uint32_t seed) override;
  void WriteProvisionalLoss(int32_t gameType) override;
  void WithdrawProvisionalLoss(int32_t gameType) override;
  void RecordWin(int32_t gameType, uint32_t seed, double gameTime) override;
  // The win summary of the game RecordWin recorded last.
  records::WinSummary LastWinSummary(double gameTime) const;
  bool CreateAutomaticBookmark() override;
  void SaveLastFinished() override;
  void RestoreBookmark() override;
  void AddRecentGame(int32_t gameType) override;

  bool SequenceActive() const override;
  bool SequenceJustStarted() const override;
  void SetSequenceJustStarted(bool value) override;
  int32_t SequenceCurrentGameType() const override;
  int32_t SequenceNextGameType() override;
  bool SequenceIsLastGame() const override;
  void SetSequenceFirstSeed(uint32_t seed) override;
  UnfinishedSequenceChoice AskUnfinishedSequence() override;
  void EndSequence() override;
  void ShowSequenceState() override {
    if (ShowSequenceStateView) ShowSequenceStateView();
  }
  void StartSequenceTimer() override {
    if (OpenSequenceManagerLater) OpenSequenceManagerLater();
  }

 private:
  // The game on the table as the records take it.
  records::FinishedGame Current(int32_t gameType, uint32_t seed) const;
  // The counting condition of the game on the table.
  void SyncCounting();
  records::TSequenceManager* Sequences() const { return records_.sequences; }

  records::TGameRecords& records_;
  std::filesystem::path gamesFolder_;
  GameSession* session_ = nullptr;
  bool wonSinceDeal_ = false;  // the game just recorded as won is the run's current one
  bool endPending_ = false;    // a run ended by the player: it closes once its current game is recorded lost
  // The win summary's inputs: every player's entry before the win, the player's after counting it.
  records::WinSummaryBests winBests_;
  records::ScopeCounts winCounts_;
  double winPlayerBestTime_ = 0;
  bool winCounted_ = false;
  bool winByComputer_ = false;
};

// Opening a saved game on the session: the type and seed are dealt as a replay, then the records
// replay the moves.
class SessionSavedGameHost final : public records::AutoSaveRestoreHost {
 public:
  explicit SessionSavedGameHost(GameSession& session) : session_(session) {}

  bool IsOpenableGameType(int32_t gameType) override;
  TBoard* DealSavedGame(int32_t gameType, uint32_t dealNumber) override;
  void MarkGameStarted() override;
  void ClearTable() override;
  void Warning(std::string_view text) override;
  void GameOpened(const std::filesystem::path& file) override;
  void BeginOpening() override;
  void EndOpening() override;
  void SetOpeningAutoSavedGame(bool opening) override;
  int32_t CurrentGameType() override;
  void ApplyGameWindow() override;

 private:
  GameSession& session_;
};

}  // namespace quillon
