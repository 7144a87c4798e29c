#pragma once

// What the game flow hands over to others: the records (statistics, game log, saved games, game
// sequences) and the window (placement, caption, status bar, commands, dialogs). Every method has a
// do-nothing default, so the core runs headless; the records and the shell override what they own.

#include <cstdint>
#include <string>

namespace quillon {

// The unfinished-sequence dialog's three outcomes.
enum class UnfinishedSequenceChoice { Cancel, EndSequence, SkipToNext };

class GameRecords {
 public:
  virtual ~GameRecords() = default;

  // --- Statistics.
  // A started game was abandoned: count it as lost.
  virtual void AddLostRecordToStatistics(int32_t /*gameType*/, uint32_t /*seed*/) {}
  // The same for an ordinary game abandoned as a sequence starts: it stays out of the run's records.
  virtual void AddLostRecordOutsideSequence(int32_t gameType, uint32_t seed) { AddLostRecordToStatistics(gameType, seed); }
  // The first move of a counted game: write it to disk as lost, so that a crash counts as a loss.
  virtual void WriteProvisionalLoss(int32_t /*gameType*/) {}
  // The game on the table, written as lost at its first move, no longer counts: the statistics file
  // is written without that loss.
  virtual void WithdrawProvisionalLoss(int32_t /*gameType*/) {}
  // A won game, with its playing time in days.
  virtual void RecordWin(int32_t /*gameType*/, uint32_t /*seed*/, double /*gameTime*/) {}

  // --- Saved games and bookmarks. True when an automatic bookmark was made at the first move.
  virtual bool CreateAutomaticBookmark() { return false; }
  virtual void SaveLastFinished() {}
  // Puts the table back to the position of the last bookmark.
  virtual void RestoreBookmark() {}

  // --- Recently played games.
  virtual void AddRecentGame(int32_t /*gameType*/) {}

  // --- Game sequences. Nothing is asked of them while no sequence is active.
  virtual bool SequenceActive() const { return false; }
  virtual bool SequenceJustStarted() const { return false; }
  virtual void SetSequenceJustStarted(bool /*value*/) {}
  virtual int32_t SequenceCurrentGameType() const { return -1; }
  // The next game of the sequence, -1 when there is none.
  virtual int32_t SequenceNextGameType() { return -1; }
  virtual bool SequenceIsLastGame() const { return false; }
  virtual void SetSequenceFirstSeed(uint32_t /*seed*/) {}
  virtual UnfinishedSequenceChoice AskUnfinishedSequence() { return UnfinishedSequenceChoice::Cancel; }
  // Ends the sequence: its unplayed games are marked and sequence mode is left.
  virtual void EndSequence() {}
  virtual void ShowSequenceState() {}
  virtual void StartSequenceTimer() {}
};

// Commands of the window whose enabled state the game flow sets.
enum class GameCommand {
  NewGame,
  RestartGame,
  SaveGame,
  SaveAs,
  CreateBookmark,
  RestoreBookmark,
  Undo,
  Redo,
  Pause,
  ShowNextMove,
};

enum class WinSummaryResult { NewGame, Close };

class GameWindow {
 public:
  virtual ~GameWindow() = default;

  virtual bool IsMaximized() const { return false; }
  virtual bool IsFullScreen() const { return false; }
  virtual bool StatusBarVisible() const { return true; }
  // Whether a card is being dragged or flies (New Game waits for it).
  virtual bool MoveInProgress() const { return false; }

  // Window placement per game: store the current one, or apply the stored size for a type.
  virtual void StoreWindowPlacement(int32_t /*gameType*/) {}
  virtual void ApplyWindowSize(int32_t /*gameType*/) {}
  virtual void FitWindow() {}

  virtual void SetCaption(const std::string& /*caption*/) {}
  virtual void SetHelpCaption(const std::string& /*caption*/) {}
  virtual void RefreshStatusBar() {}
  // A one-time message in the status bar's tip panel, until the next tip replaces it.
  virtual void ShowStatusNotice(const std::string& /*text*/) {}
  virtual void RefreshCardFinder() {}
  virtual void SetCommandEnabled(GameCommand /*command*/, bool /*enabled*/) {}
  virtual void SetAutoplayCommand(bool /*visible*/, bool /*checked*/) {}
  virtual void SetBusyCursor(bool /*busy*/) {}
  // Random background, card back and card set, and the automatic card size (appearance options).
  virtual void ApplyRandomAppearance() {}
  virtual void ApplyAutoCardSize() {}
  // Moves the pointer one pixel and back, so that the card under it repaints its hover state.
  virtual void NudgePointer() {}
  virtual void ResumeFromPause() {}
  // Flashes the window and its taskbar button after a win.
  virtual void FlashWindow() {}
  // The win summary dialog; the fireworks run on the session's WinTimer meanwhile.
  virtual WinSummaryResult ShowWinSummary(int32_t /*gameType*/, double /*gameTime*/) { return WinSummaryResult::Close; }
};

}  // namespace quillon
