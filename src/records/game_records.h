#pragma once

// The records' side of a game's life: counting a won, lost or started game in the current player's
// statistics, the game log and the sequence run; clearing statistics; and the sequence's part of New
// Game. The game flow calls these with plain values; it never touches the files itself.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "records/game_log.h"
#include "records/sequences.h"
#include "records/statistics.h"

namespace quillon {
class CustomGameDirectory;
}

namespace quillon::records {

// A game that ended, as the board left it.
struct FinishedGame {
  int32_t GameType = -1;    // standard or custom (1000 + n)
  uint32_t DealNumber = 0;  // SavedRandSeed
  int32_t Score = kNoScore;  // the board's score; -1000 = no score
  int32_t Moves = 0;         // the board's LogMoves
  double StartTime = 0;      // the board's start time
  double EndTime = 0;        // won: the board's end time; lost: the moment of recording
};

// What the records ask of the window; every call may be ignored.
class RecordsHost {
 public:
  virtual ~RecordsHost() = default;
  // The game selection dialog's status mark of that game type.
  virtual void RefreshGameStatusMark(int32_t /*gameType*/) {}
  // The game selection dialog's list (after clearing statistics).
  virtual void RefreshGameList() {}
  // Writes the custom game definitions (before the custom-game statistics are written).
  virtual void SaveCustomGames() {}
  // A data file could not be written (the old one stays whole): the window tells the player which.
  virtual void WriteFailed(const std::filesystem::path& /*file*/) {}
};

class TGameRecords {
 public:
  TGameRecords(TPlayerList& players, TCustomStatList& customStats, TLogManager& log,
               std::filesystem::path statFile, std::filesystem::path customStatFile,
               const CustomGameDirectory* customs = nullptr, RecordsHost* host = nullptr);

  TPlayerList& players;
  TCustomStatList& customStats;
  TLogManager& log;
  const std::filesystem::path NewestPlayFile;     // tolvarstatn.dat
  const std::filesystem::path NewCustomStatFile;  // tolvarcstat.dat
  const CustomGameDirectory* customs;
  RecordsHost* host;
  TSequenceManager* sequences = nullptr;

  // The counting condition's parts, set by the game flow at each deal.
  bool PutIntoStat = true;
  int CollectStatistics = 1;
  int32_t tolvar_runs = 0;
  double today = 0;
  // Set once the application has been told to terminate: the statistics file is not written anymore.
  bool Terminated = false;
  // The auto-save files of the game on the table (asg.lpg and assf.lps after a restore): kept until
  // that game is recorded, so that a crash before then loses neither the game nor its run.
  std::vector<std::filesystem::path> RestoredGameFiles;

  bool Counts() const { return PutIntoStat && CollectStatistics == 1; }

  // The statistics entry of a game type for a player (a custom game's entry is created when missing);
  // nullptr for a type without one.
  Stat_Rec* Entry(int32_t gameType, int player);

  // Won game, counting part, then the log and the sequence.
  void RecordWonGame(const FinishedGame& game);
  // Won game, summary part: best times and longest winning streaks, counted or not.
  void ApplyWinSummary(int32_t gameType, double startTime, double endTime);
  // Lost game (AddLostRecordToStatistics): counters, log and sequence; the statistics file is not
  // written here. False when the log record could not be written.
  bool AddLostRecordToStatistics(const FinishedGame& game);
  // The first move of a game: the statistics file counts it as lost until it ends.
  void GameStarted(int32_t gameType);
  // Clears the player's statistics of the given types (or of every game), optionally with the log.
  void ClearStatistics(int player, const std::vector<int32_t>& gameTypes, bool allGames, bool clearLog);

  // Write the statistics files; false when the write failed.
  [[nodiscard]] bool SaveStandardPlayerStat();
  [[nodiscard]] bool SaveCustomStat();
  // Tells the host when a write of `file` failed.
  void Report(bool written, const std::filesystem::path& file) const;

  // ---- Sequences in the game flow ----

  enum class SequenceStep {
    NotInSequence,    // deal as usual
    Cancelled,        // "Continue playing the current game": GameType is the current sequence game; stop
    DealSequenceGame,  // deal GameType, counted as started at once
    SequenceEnded,    // the run was ended ("Exit the sequence"): deal the chosen game as an ordinary one
    SequenceOver,     // the manager had no game: leave sequence mode and deal type 1
  };
  struct SequenceDecision {
    SequenceStep step = SequenceStep::NotInSequence;
    int32_t GameType = -1;
  };
  // New Game during sequence mode. `current` is the game on the table (with `started` telling whether
  // it received a move); the losses this implies are recorded here.
  SequenceDecision NewGameInSequence(SequencePrompts& prompts, const FinishedGame& current, bool started);
  // After a won game in sequence mode: whether the run is over (sequence mode left) or the next game
  // type to deal (the manager is then marked just started).
  struct AfterWin {
    bool RunOver = false;
    int32_t NextGameType = -1;
  };
  AfterWin AfterSequenceWin();

 private:
  void GameRecorded();
  TLogRecord MakeLogRecord(const FinishedGame& game, bool won) const;
  // False when the log record could not be written.
  [[nodiscard]] bool AppendToLogs(const TLogRecord& record);
};

}  // namespace quillon::records
