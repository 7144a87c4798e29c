#pragma once

// Game sequences: the sequences (seven built in, custom ones in tolvarseqcust.dat), the sequence
// manager with the run in progress, the per-player sequence statistics (tolvarseq.dat), the sequence
// log (tolvarlogseq.dat) and the sequence auto-save ("assf.lps").

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/text.h"
#include "records/game_log.h"
#include "records/statistics.h"

namespace quillon {
class CustomGameDirectory;
}

namespace quillon::records {

// ---- What sequences need to know about games --------------------------------------------------------

class SequenceGames {
 public:
  virtual ~SequenceGames() = default;
  // Standard names first, then custom games; -1 when none.
  virtual int32_t TypeOfName(std::string_view name) const = 0;
  virtual std::optional<std::string> NameOfType(int32_t type) const = 0;
  // The type itself below 1000, a custom game's base type; nullopt when unknown.
  virtual std::optional<int32_t> BaseType(int32_t type) const = 0;
  // 52-card packs of the game (a custom game's own number).
  virtual int Packs(int32_t type) const = 0;
  virtual bool CustomGameExists(int32_t type) const = 0;
};

// Over the game catalogue and the custom games list. customPacks gives a custom game's own number
// of packs (by list index); without it the base game's packs are used.
class CatalogueSequenceGames final : public SequenceGames {
 public:
  explicit CatalogueSequenceGames(const CustomGameDirectory* customs = nullptr,
                                  std::function<std::optional<int>(int)> customPacks = {});
  int32_t TypeOfName(std::string_view name) const override;
  std::optional<std::string> NameOfType(int32_t type) const override;
  std::optional<int32_t> BaseType(int32_t type) const override;
  int Packs(int32_t type) const override;
  bool CustomGameExists(int32_t type) const override;

 private:
  const CustomGameDirectory* customs_;
  std::function<std::optional<int>(int)> customPacks_;
};

int MaxGameScore(int32_t type, const SequenceGames& games);
int UnplayedGameScore(int32_t type, const SequenceGames& games);

// ---- Records ----------------------------------------------------------------------------------------

inline constexpr int32_t kNotPlayedScore = -2000;

struct TSequenceGameRec {
  static constexpr std::size_t kSize = 115;
  int32_t sequenceID = 0;
  int32_t sgNumber = 0;
  int32_t orderNum = 0;
  int32_t snumber = 0;
  int32_t gnumber = 0;
  std::string Player;  // at most 20 characters
  uint8_t status = 0;
  int32_t score = 0;
  int32_t moves = 0;
  double started_time = 0;
  double play_time = 0;
  std::string Comment;
  int32_t ID = 0;
  int32_t CurrentSession = 0;

  std::array<uint8_t, kSize> ToBytes() const;
  static TSequenceGameRec FromBytes(std::span<const uint8_t, kSize> bytes);
  friend bool operator==(const TSequenceGameRec&, const TSequenceGameRec&) = default;
};
// A sequence log record that can be right: a sequence number, a position and a game type that can
// exist, a player name that is text, a known result, finite times, no negative move count, the fields
// kept empty empty.
bool SequenceGameRecIsWhole(std::span<const uint8_t, TSequenceGameRec::kSize> bytes);
struct TSequenceRec;
// The sequence log record of a finished game of sequence s (nil: none is active).
TSequenceGameRec BuildSequenceGameRec(const TSequenceRec* s, const TLogRecord& game);

struct TSequenceStat {
  static constexpr std::size_t kSize = 472;
  uint16_t SequenceID = 0;
  int32_t PositionID = -1;
  std::string player;
  uint16_t looses = 0, wins = 0, Today_looses = 0, today_wins = 0, Session_looses = 0, Session_wins = 0;
  int32_t Score = 0, Today_Score = 0, Session_Score = 0;
  double TodayDate = 0;
  double BestTime = 0, PrevBestTime = 0, TodayBestTime = 0, PrevTodayBestTime = 0, SessionBestTime = 0,
         PrevSessionBestTime = 0;
  int32_t HighestScore = 0, HighestScoreToday = 0, HighestScoreSession = 0;
  int32_t PrevHighestScore = 0, PrevHighestScoreToday = 0, PrevHighestScoreSession = 0;
  int32_t LowestScore = 0, LowestScoreToday = 0, LowestScoreSession = 0;
  std::array<int32_t, 3> PrevLowestScore{};   // all time, today, session; never changed
  std::array<int32_t, 3> AverageScore{};      // never changed
  std::array<int32_t, 3> PrevAverageScore{};  // never changed
  uint16_t MaxWonStreak = 0, MaxLostStreak = 0, CurrentStreak = 0, StreakStatus = 0;
  uint16_t TodayMaxWonStreak = 0, TodayMaxLostStreak = 0, TodayCurrentStreak = 0, TodayStreakStatus = 0;
  uint16_t SessionMaxWonStreak = 0, SessionMaxLostStreak = 0, SessionCurrentStreak = 0, SessionStreakStatus = 0;
  int32_t TotalWinMoves = 0, TodayTotalWinMoves = 0, SessionTotalWinMoves = 0;
  uint16_t MinWinMoves = 0, TodayMinWinMoves = 0, SessionMinWinMoves = 0;
  uint16_t MaxWinMoves = 0, TodayMaxWinMoves = 0, SessionMaxWinMoves = 0;
  int32_t PerfectScore = 0;

  static TSequenceStat Fresh(uint16_t sequenceID, std::string_view player, double today);
  std::array<uint8_t, kSize> ToBytes() const;
  static TSequenceStat FromBytes(std::span<const uint8_t, kSize> bytes);
  friend bool operator==(const TSequenceStat&, const TSequenceStat&) = default;
};

void ApplyWonRun(TSequenceStat& s, int32_t score, int32_t moves, double time);
void ApplyLostRun(TSequenceStat& s, int32_t score);
void ResetSequenceDayAndSession(TSequenceStat& s, double today);

struct TSequenceRec {
  std::string name;    // at most 100 characters
  std::string nameRu;  // at most 100 characters
  uint16_t id = 0;
  int32_t FirstGameShuffleNumber = 0;
  uint16_t CurrentGameIndex = 0;
  std::vector<std::string> GamesList;
  bool IsCustom() const { return id > 1000; }
};

// One played run as read back from the sequence log.
struct TSequenceLogRec {
  int32_t sequenceID = 0;
  std::string SequenceName;
  int32_t sgNumber = 0;
  std::string player;
  std::vector<TSequenceGameRec> SequenceGameRecList;
  int32_t TotalMoves = 0;
  int32_t TotalScore = 0;
  double SequencePlayTime = 0;
  double SequencePlayStarted = 0;
  int32_t CurrentSession = 0;
  bool status = false;
};

// The game list text of a custom sequence: names separated by commas, a name holding a blank, a
// comma or a double quote (or an empty one) enclosed in double quotes with inner quotes doubled.
std::string JoinGameList(const std::vector<std::string>& names);
// Splits at commas and at blanks outside quotes.
std::vector<std::string> SplitGameList(std::string_view text);

// The custom sequences file.
inline constexpr int32_t kCustomSeqFileMagic = 30893, kCustomSeqEntryStart = 17628, kCustomSeqEntryEnd = 13428;
std::vector<uint8_t> EncodeCustomSequences(const std::vector<const TSequenceRec*>& sequences);
// The entries read up to the first bad one; empty for a file with another first int. An entry
// with a built-in number or no games is skipped. `intact` tells whether the file held every sequence
// its count announces, all of them whole.
std::vector<TSequenceRec> DecodeCustomSequences(std::span<const uint8_t> bytes, bool* intact = nullptr);

// The sequence auto-save.
inline constexpr int32_t kAutoSaveSequenceMagic = 54321;
struct SequenceAutoSave {
  static constexpr std::size_t kSize = 16;
  uint16_t id = 0;
  uint16_t CurrentGameIndex = 0;
  int32_t GameType = 0;
  int32_t FirstGameShuffleNumber = 0;
  std::array<uint8_t, kSize> ToBytes() const;
  friend bool operator==(const SequenceAutoSave&, const SequenceAutoSave&) = default;
};
// The run the file's bytes hold; nullopt when they are not one (another size or first int).
std::optional<SequenceAutoSave> DecodeSequenceAutoSave(std::span<const uint8_t> bytes);

// ---- Manager ----------------------------------------------------------------------------------------

class TSequenceLogManager;

// What the manager reads of the main window.
struct SequenceContext {
  const SequenceGames* games = nullptr;
  const TPlayerList* players = nullptr;
  double today = 0;         // the day the program started on
  int32_t tolvar_runs = 0;  // the session number
  RecordMessages* messages = nullptr;
  std::string CurrentPlayer() const;
};

class TSequenceManager {
 public:
  // Builds the built-in sequences, loads the custom ones and resets the today and session fields of
  // the played sequences file.
  TSequenceManager(std::filesystem::path playedSequencesFile, std::filesystem::path customSequencesFile,
                   SequenceContext context);
  // Saves the custom sequences (Destroy).
  ~TSequenceManager();
  TSequenceManager(const TSequenceManager&) = delete;
  TSequenceManager& operator=(const TSequenceManager&) = delete;

  SequenceContext context;
  const std::filesystem::path PlayedSequencesFile;
  const std::filesystem::path CustomSequencesFile;
  TSequenceLogManager* SequenceLogManager = nullptr;

  const std::vector<std::unique_ptr<TSequenceRec>>& SequencesList() const { return sequences_; }
  TSequenceRec* CurrentSequence() const { return current_; }
  std::vector<TSequenceGameRec> CurrentSequenceGameRecList;
  bool isActive = false;
  bool isTerminated = false;
  bool JustStarted = false;

  void SetCurrentSequence(TSequenceRec* sequence);
  void ResetCurrentGameIndex();
  int32_t GetGameType();
  int32_t SetNextGameType();
  int32_t GetCurrentGameType() const;
  int CurrentGameIndex() const;
  bool CurrentGameIsLastInSequence() const;
  void SetFirstGameShuffleNumber(int32_t shuffle);
  // Makes a sequence current and starts a run of it ("Play" in Manage Sequences).
  void StartSequence(TSequenceRec* sequence);

  // Fresh entries for every game of a sequence, for the current player.
  std::vector<TSequenceGameRec> FreshGameRecList(const TSequenceRec& sequence) const;
  void FillUnplayedCurrentSequenceGameRecList();
  int32_t GetScoreForSequenceGameRecList(const std::vector<TSequenceGameRec>& list) const;
  int32_t GetMovesForSequenceGameRecList(const std::vector<TSequenceGameRec>& list) const;
  double GetTimeForSequenceGameRecList(const std::vector<TSequenceGameRec>& list) const;
  bool AllGamesInCurrentSequenceAreWon() const;
  int MaxSequenceScore(const TSequenceRec& sequence) const;

  // Records a finished game of the run (the game log record is the input); updates the player's
  // sequence statistics when the run ends and `counts` holds.
  void RecordFinishedGame(const TLogRecord& game, bool counts);

  TSequenceStat LoadSequenceStat(const TSequenceRec& sequence, std::string_view player) const;
  void ReplaceSequenceStat(TSequenceStat& record, const TSequenceRec& sequence, std::string_view player);
  std::vector<TSequenceStat> LoadSequenceStatList() const;
  std::vector<TSequenceStat> LoadSequenceStatList(std::string_view player) const;
  std::pair<double, int32_t> GetBestTimeAndScoreForAllPlayers(const TSequenceRec& sequence) const;

  // False when the custom sequences file was damaged at start-up: a custom sequence missing from the
  // list may be missing only for that reason.
  bool CustomSequencesWhole = true;
  // The run file ("assf.lps") names a run that could not be resumed this time only because a file it
  // depends on was damaged (the auto-saved game, the custom sequences, the sequence log). It was told
  // and copied aside, and stays in place unless the close must replace it: a game auto-saved then
  // that is not the one it goes with would otherwise resume that run.
  bool RunFileKept = false;

  // Start-up: a run file that does not read is told as damaged (and copied aside).
  void CheckAutoSaveFile(const std::filesystem::path& file);
  // Start-up: the run file cannot be used because a file it depends on was damaged: told and copied
  // aside, kept in place (see RunFileKept).
  void KeepUnusedAutoSaveFile(const std::filesystem::path& file);

  // False when the file could not be written (nothing to write is no failure).
  [[nodiscard]] bool SaveAutoSaveOnExit(const std::filesystem::path& file) const;
  // gameType is the main window's GameType after the auto-saved game was re-opened. The file stays
  // while the run it resumed is in progress (the records remove it once the game is recorded); a file
  // that resumes nothing is removed.
  void LoadAutoSaveOnExit(const std::filesystem::path& file, int32_t gameType);

  TSequenceRec* CreateSequence(std::string_view name, std::string_view nameRu, const std::vector<int32_t>& gameTypes,
                               uint16_t id);
  uint16_t UniqueCustomeSequenceID() const;
  bool NoSequencesWithThisName(std::string_view name) const;
  bool NoSequencesWithThisID(uint16_t id) const;
  TSequenceRec* FindSequenceByID(int32_t id) const;
  std::string FindSequenceNameByID(int32_t id) const;
  void RemoveSequence(TSequenceRec* sequence);
  void RemoveSequenceesByGameType(int32_t gameType);
  void RemoveSequences(const std::vector<TSequenceRec*>& sequences);
  // Drops the statistics records of the sequences (only the player's when given).
  void RemoveSequenceListFromSequenceStat(const std::vector<uint16_t>& ids, const std::string* player = nullptr);

  [[nodiscard]] bool SaveCustomSequences() const;

 private:
  enum class Resume { Resumed, Stale, Damaged, DependsOnDamage };
  Resume ResumeAutoSavedRun(const SequenceAutoSave& run, int32_t gameType);
  void LoadCustomSequences();
  void ResetPlayedSequencesDayAndSession();

  std::vector<std::unique_ptr<TSequenceRec>> sequences_;
  TSequenceRec* current_ = nullptr;
};

class TSequenceLogManager {
 public:
  TSequenceLogManager(std::filesystem::path logFile, TSequenceManager& manager,
                      std::filesystem::path currentSequenceFile);

  const std::filesystem::path LogFile;
  const std::filesystem::path LogTmpFile;
  const std::filesystem::path CurrentSequenceFile;  // kept, never read or written
  // False when the custom games file was damaged at start-up: a custom game missing from the list may
  // be missing only for that reason, so reading the log never removes the records that name it.
  bool CustomGamesWhole = true;
  // False when the log was damaged at start-up (it then lost the records after the damage).
  bool LogWhole = true;

  // Before anything is appended: a damaged log (see SetAsideDamagedRecords) is told through `told`
  // and keeps the records before its damage. True when it was damaged.
  template <typename Told>
  bool SetAsideDamage(Told told) {
    return SetAsideDamagedRecords<TSequenceGameRec::kSize>(LogFile, LogTmpFile, SequenceGameRecIsWhole, told);
  }

  TSequenceGameRec FillSequenceGameRec(const TLogRecord& game) const;
  bool AddtoLog(const TSequenceGameRec& record);
  std::vector<TSequenceLogRec> ReadSequenceLogRecList();
  std::optional<std::vector<TSequenceGameRec>> ReadLastSequence() const;
  TSequenceGameRec GetCurrentGameState(int32_t shuffle, int32_t score, int32_t moves) const;
  void CompactLog(int64_t maxLog);
  void RemoveSequenceListFromSequenceLog(const std::vector<uint16_t>& ids, const std::string* player = nullptr);
  void RemoveCustomGameAndReindex(int32_t gameType);
  std::vector<TSequenceGameRec> ReadAll() const;

  static constexpr const char* kCorruptedMessage =
      QUILLON_TEXT("Records", "Log file was corrupted. All log records were lost.");

 private:
  TSequenceManager& manager_;
};

std::vector<TSequenceGameRec> DecodeSequenceGameRecs(std::span<const uint8_t> bytes);
// The records up to the first that cannot be right (see SequenceStatIsWhole); `intact` tells whether
// that was the whole file.
std::vector<TSequenceStat> DecodeSequenceStats(std::span<const uint8_t> bytes, bool* intact = nullptr);

// A statistics record that can be right: a player name that is text; today's and the session's counts
// within the all-time ones; no streak longer than the runs of its scope; finite, non-negative times;
// zeros in the padding and in the fields that runs never change.
bool SequenceStatIsWhole(std::span<const uint8_t, TSequenceStat::kSize> bytes);

// ---- The game flow's questions ------------------------------------------------------------------------

enum class UnfinishedSequenceChoice { ContinueCurrentGame, PlayNextGame, ExitSequence };

// The unfinished-sequence dialog, asked when New Game is chosen during a run.
class SequencePrompts {
 public:
  virtual ~SequencePrompts() = default;
  virtual UnfinishedSequenceChoice AskUnfinishedSequence() = 0;
};

}  // namespace quillon::records
