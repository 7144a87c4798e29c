#pragma once

// Saved games (".tolvar"), the automatic save at shutdown ("asg.lpg"), the last won game ("LF.lpg")
// and bookmarks. A saved game holds the game type, the deal number, the whole move journal with its
// cursor and the timing; opening it deals the same cards again and replays the moves.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/journal.h"
#include "i18n/text.h"

namespace quillon {
class TBoard;
}

namespace quillon::records {

class TGameRecords;
struct FinishedGame;

inline constexpr std::string_view kSavedGameExtension = ".tolvar";
inline constexpr std::string_view kAutoSaveFileName = "asg.lpg";
inline constexpr std::string_view kLastFinishedFileName = "LF.lpg";
inline constexpr std::string_view kGamesFolderName = "Games";
inline constexpr std::string_view kSequenceAutoSaveFileName = "assf.lps";
inline constexpr const char* kCannotOpenFile = QUILLON_TEXT("Records", "Cannot open file");
inline constexpr const char* kCannotOpenSavedGame = QUILLON_TEXT("Records", "Cannot open saved game");
// The dialogs' filter.
std::string SavedGameFilter();

struct SavedGameHeader {
  static constexpr std::size_t kSize = 48;
  int32_t GameType = -1;
  uint32_t DealNumber = 0;
  int32_t MoveCount = 0;
  int32_t Cursor = -1;  // index of the last move made; 0 in a won game's file
  double StartTime = 0;
  double SaveTime = 0;
  bool Won = false;
  int32_t LoggedMoves = 0;
  friend bool operator==(const SavedGameHeader&, const SavedGameHeader&) = default;
};

struct SavedGame {
  static constexpr int32_t kTrailer = 200;
  SavedGameHeader header;
  std::vector<MoveData> moves;
  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

std::vector<uint8_t> EncodeSavedGame(const SavedGame& game);

enum class SavedGameDamage { None, ShortHeader, BadMoveCount, BadCursor, BadMove, BadTrailer };
// Decodes a file's bytes. The move count is checked against the bytes there are before anything is
// read or allocated; a cursor outside the journal, an unknown move kind or a missing trailer is damage.
SavedGameDamage DecodeSavedGame(std::span<const uint8_t> bytes, SavedGame& out);

// The board's game as a saved game at `now`.
SavedGame SnapshotGame(const TBoard& board, int32_t gameType, uint32_t dealNumber, bool won, double now);
// Writes the game through a temporary file; false on failure (an older file then stays whole).
[[nodiscard]] bool SaveGame(const std::filesystem::path& file, const TBoard& board, int32_t gameType, uint32_t dealNumber, bool won,
              double now);
// After a win: creates the games folder when missing and saves the game to LF.lpg with the won flag.
[[nodiscard]] bool SaveLastFinished(const std::filesystem::path& gamesFolder, const TBoard& board, int32_t gameType,
                      uint32_t dealNumber, double now);

// ---- Save commands -------------------------------------------------------------------------------------

// "Monte Carlo", 12345 -> "Monte_Carlo_12345.tolvar".
std::string SuggestedSaveName(std::string_view gameName, uint32_t dealNumber);
// A chosen name without extension gets ".tolvar".
std::filesystem::path WithSavedGameExtension(std::filesystem::path chosen);

enum class SaveCommand { SaveGame, SaveAs, ToolbarSave };
struct SaveDialogPlan {
  bool ShowDialog = true;              // false: write PresetFile without asking
  std::filesystem::path PresetFile;    // the name the dialog starts with (or the file written)
  std::filesystem::path Folder;        // the folder the dialog opens in (the games folder when suggesting)
};
// What a save command does: "Save Game" on a game opened from (or saved to) a user file writes that
// file again without asking; otherwise the dialog opens with the suggested name in the games folder.
SaveDialogPlan PlanSave(SaveCommand command, const std::filesystem::path& currentFile,
                        const std::filesystem::path& dataFolder, std::string_view gameName, uint32_t dealNumber);
// The file "Open Game..." presets: the current file unless it is empty or one of the automatic files.
std::optional<std::filesystem::path> OpenDialogPreset(const std::filesystem::path& currentFile);

// ---- Opening ------------------------------------------------------------------------------------------

// What opening a game asks of the game flow.
class SavedGameHost {
 public:
  virtual ~SavedGameHost() = default;
  // A standard type below 537, or a custom type naming an existing custom game whose base game is in
  // the catalogue.
  virtual bool IsOpenableGameType(int32_t gameType) = 0;
  // Sets the game type and the saved seed, the deal mode to replaying the saved deal, sets up the game
  // window and deals (recording the previous game as lost when it had moves); stops the game-over
  // check timer. Returns the board dealt on, or nullptr when nothing could be dealt.
  virtual TBoard* DealSavedGame(int32_t gameType, uint32_t dealNumber) = 0;
  // Marks the game as started (this runs the game-started hook).
  virtual void MarkGameStarted() = 0;
  // Clears the table after a failed replay.
  virtual void ClearTable() = 0;
  virtual void Warning(std::string_view text) = 0;
  // The opened file becomes the current file; the save commands are enabled; a move is reported.
  virtual void GameOpened(const std::filesystem::path& /*file*/) {}
  // Scroll bars hidden while opening, shown again afterwards (when switched on), board repainted.
  virtual void BeginOpening() {}
  virtual void EndOpening() {}
};

enum class OpenResult { Opened, MissingFile, Damaged, UnknownGameType, ReplayFailed };
// The redo attempts in a row that may leave the cursor unchanged before a replay is given up.
inline constexpr int kMaxStalledRedos = 50;

OpenResult OpenGame(const std::filesystem::path& file, SavedGameHost& host, double now);

// ---- Bookmarks ----------------------------------------------------------------------------------------

// "Create Bookmark": the journal (redo tail included) and its cursor are copied aside.
void CreateBookmark(TBoard& board);
// The game-started hook's bookmark: restoring it returns to the dealt position with every move
// available for redo.
void MakeAutomaticBookmark(TBoard& board);
// "Restore Bookmark": undoes every move, takes the snapshot as the journal and redoes up to the
// snapshot's cursor. A redo that fails (or stalls) stops the replay where it got; the result says
// whether the snapshot's cursor was reached.
bool RestoreBookmark(TBoard& board);

// ---- Auto-save at shutdown and restoration at start-up -------------------------------------------------

struct AutoSaveFiles {
  std::filesystem::path AutoSaveFile;          // asg.lpg in the data folder
  std::filesystem::path SequenceAutoSaveFile;  // assf.lps in the data folder
  static AutoSaveFiles InFolder(const std::filesystem::path& dataFolder);
};

struct ShutdownGame {
  bool GameInProgress = false;  // the board's game has received a move
  bool SaveOnExit = true;       // setting "Save_On_Exit"
  bool CanSave = true;          // FCanSave
  bool SaveAsEnabled = false;   // a savable game has received a move
};
struct ShutdownResult {
  bool RecordedLost = false;
  bool ClearCanSave = false;  // the window clears FCanSave and disables the save commands
  bool Saved = false;
  std::filesystem::path FailedFile;  // the auto-save file that could not be written
  bool LossLogged = false;           // the game counted instead of the failed auto-save reached the log
};
// Records the game as lost or saves it to asg.lpg (with the sequence state while a run is active),
// or removes stale auto-save files. When the auto-save cannot be written the game is recorded as
// lost instead (and the auto-save files that would restore it are removed).
ShutdownResult AutoSaveAtShutdown(const ShutdownGame& state, const TBoard& board, const FinishedGame& current,
                                  int32_t gameType, uint32_t dealNumber, TGameRecords& records,
                                  const AutoSaveFiles& files, double now);

// Start-up: when SaveOnExit is on and asg.lpg exists, opens it as the auto-saved game (the host is
// told through setOpeningAutoSaved so that the deal counts it) and restores the sequence state. The
// files are kept until the records count the game (TGameRecords::RestoredGameFiles). MissingFile when
// there was nothing to restore; Damaged or ReplayFailed when the file could not be opened.
class AutoSaveRestoreHost : public SavedGameHost {
 public:
  virtual void SetOpeningAutoSavedGame(bool opening) = 0;
  virtual int32_t CurrentGameType() = 0;
  virtual void ApplyGameWindow() {}
};
OpenResult RestoreAutoSavedGame(const AutoSaveFiles& files, bool saveOnExit, AutoSaveRestoreHost& host,
                                TGameRecords& records, double now);

}  // namespace quillon::records
