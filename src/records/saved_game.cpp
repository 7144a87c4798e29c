#include "records/saved_game.h"

#include "engine/board.h"
#include "io/binary_io.h"
#include "records/game_records.h"

namespace quillon::records {

std::string SavedGameFilter() {
  const std::string ext(kSavedGameExtension);
  return "TOLVAR Solitaire game (*" + ext + ")|*" + ext;
}

std::vector<uint8_t> EncodeSavedGame(const SavedGame& game) {
  ByteWriter w;
  const SavedGameHeader& h = game.header;
  w.I32(h.GameType);
  w.U32(h.DealNumber);
  w.I32(static_cast<int32_t>(game.moves.size()));
  w.I32(h.Cursor);
  w.F64(h.StartTime);
  w.F64(h.SaveTime);
  w.U8(h.Won ? 1 : 0);
  w.Zeros(3);
  w.I32(h.LoggedMoves);
  w.Zeros(8);
  for (const MoveData& m : game.moves) w.Bytes(m.ToBytes());
  w.I32(SavedGame::kTrailer);
  return w.Take();
}

SavedGameDamage DecodeSavedGame(std::span<const uint8_t> bytes, SavedGame& out) {
  ByteReader r(bytes);
  SavedGameHeader h;
  h.GameType = r.I32();
  h.DealNumber = r.U32();
  h.MoveCount = r.I32();
  h.Cursor = r.I32();
  h.StartTime = r.F64();
  h.SaveTime = r.F64();
  h.Won = r.U8() != 0;
  r.Skip(3);
  h.LoggedMoves = r.I32();
  r.Skip(8);
  if (!r.ok()) return SavedGameDamage::ShortHeader;
  // The count must fit the bytes that follow, trailer included, before anything is read.
  if (h.MoveCount < 0 || static_cast<uint64_t>(h.MoveCount) * MoveData::kSize + 4 > r.remaining())
    return SavedGameDamage::BadMoveCount;
  if (h.Cursor < -1 || h.Cursor >= h.MoveCount) return SavedGameDamage::BadCursor;
  std::vector<MoveData> moves;
  moves.reserve(static_cast<std::size_t>(h.MoveCount));
  for (int32_t i = 0; i < h.MoveCount; ++i) {
    auto m = MoveData::FromBytes(r.Bytes(MoveData::kSize).first<MoveData::kSize>());
    if (!m) return SavedGameDamage::BadMove;
    moves.push_back(*m);
  }
  if (r.I32() != SavedGame::kTrailer || !r.ok()) return SavedGameDamage::BadTrailer;
  out.header = h;
  out.moves = std::move(moves);
  return SavedGameDamage::None;
}

SavedGame SnapshotGame(const TBoard& board, int32_t gameType, uint32_t dealNumber, bool won, double now) {
  SavedGame g;
  g.header.GameType = gameType;
  g.header.DealNumber = dealNumber;
  g.header.MoveCount = static_cast<int32_t>(board.AllMoves.size());
  g.header.Cursor = won ? 0 : board.MIndex;
  g.header.StartTime = board.StartTime;
  g.header.SaveTime = now;
  g.header.Won = won;
  g.header.LoggedMoves = board.LogMoves;
  g.moves = board.AllMoves;
  return g;
}

bool SaveGame(const std::filesystem::path& file, const TBoard& board, int32_t gameType, uint32_t dealNumber, bool won,
              double now) {
  return WriteFileAtomic(file, EncodeSavedGame(SnapshotGame(board, gameType, dealNumber, won, now)));
}

bool SaveLastFinished(const std::filesystem::path& gamesFolder, const TBoard& board, int32_t gameType,
                      uint32_t dealNumber, double now) {
  std::error_code ec;
  std::filesystem::create_directories(gamesFolder, ec);
  return SaveGame(gamesFolder / kLastFinishedFileName, board, gameType, dealNumber, true, now);
}

// ---- Save commands -------------------------------------------------------------------------------------

std::string SuggestedSaveName(std::string_view gameName, uint32_t dealNumber) {
  std::string name = std::string(gameName) + "_" + std::to_string(dealNumber) + std::string(kSavedGameExtension);
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
}

std::filesystem::path WithSavedGameExtension(std::filesystem::path chosen) {
  if (!chosen.has_extension()) chosen += std::string(kSavedGameExtension);
  return chosen;
}

namespace {
bool IsAutomaticFile(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  return name == kAutoSaveFileName || name == kLastFinishedFileName;
}
}  // namespace

SaveDialogPlan PlanSave(SaveCommand command, const std::filesystem::path& currentFile,
                        const std::filesystem::path& dataFolder, std::string_view gameName, uint32_t dealNumber) {
  SaveDialogPlan plan;
  const bool userFile = !currentFile.empty() && !IsAutomaticFile(currentFile);
  if (command == SaveCommand::SaveGame && userFile) {
    plan.ShowDialog = false;
    plan.PresetFile = currentFile;
    plan.Folder = currentFile.parent_path();
    return plan;
  }
  plan.ShowDialog = true;
  plan.Folder = dataFolder / kGamesFolderName;
  std::error_code ec;
  std::filesystem::create_directories(plan.Folder, ec);
  plan.PresetFile = plan.Folder / SuggestedSaveName(gameName, dealNumber);
  return plan;
}

std::optional<std::filesystem::path> OpenDialogPreset(const std::filesystem::path& currentFile) {
  if (currentFile.empty() || IsAutomaticFile(currentFile)) return std::nullopt;
  return currentFile;
}

// ---- Opening ------------------------------------------------------------------------------------------

OpenResult OpenGame(const std::filesystem::path& file, SavedGameHost& host, double now) {
  if (!FileExists(file)) {
    host.Warning(Tr("Records", kCannotOpenFile) + " " + file.string());
    return OpenResult::MissingFile;
  }
  // Everything is checked before the game on the table is touched: a damaged file leaves it playing.
  SavedGame game;
  auto bytes = ReadWholeFile(file);
  if (!bytes || DecodeSavedGame(*bytes, game) != SavedGameDamage::None) return OpenResult::Damaged;
  if (!host.IsOpenableGameType(game.header.GameType)) {
    host.Warning(Tr("Records", kCannotOpenSavedGame));
    return OpenResult::UnknownGameType;
  }

  host.BeginOpening();
  struct End {
    SavedGameHost& h;
    ~End() { h.EndOpening(); }
  } end{host};

  TBoard* board = host.DealSavedGame(game.header.GameType, game.header.DealNumber);
  if (!board) {
    host.Warning(Tr("Records", kCannotOpenSavedGame));
    return OpenResult::ReplayFailed;
  }
  board->AllMoves = game.moves;
  board->MIndex = -1;
  int stalled = 0;
  bool failed = false;
  while (board->MIndex < game.header.Cursor) {
    const int before = board->MIndex;
    if (!board->RedoMove()) {
      failed = true;
      break;
    }
    if (board->MIndex == before) {
      if (++stalled >= kMaxStalledRedos) {
        failed = true;
        break;
      }
    } else {
      stalled = 0;
    }
  }
  if (failed) {
    board->StartPlay();
    board->LogMoves = 0;
    board->SetScore(kNoScore);
    host.Warning(Tr("Records", kCannotOpenSavedGame));
    host.ClearTable();
    return OpenResult::ReplayFailed;
  }
  host.MarkGameStarted();
  board->StartTime = now - game.header.SaveTime + game.header.StartTime;
  board->LogMoves = game.header.LoggedMoves;
  host.GameOpened(file);
  return OpenResult::Opened;
}

// ---- Bookmarks ----------------------------------------------------------------------------------------

void CreateBookmark(TBoard& board) {
  const bool busy = board.UnProcFlag;
  board.UnProcFlag = true;
  board.SavedAllMoves = board.AllMoves;
  board.SavedMIndex = board.MIndex;
  board.UnProcFlag = busy;
}

void MakeAutomaticBookmark(TBoard& board) {
  CreateBookmark(board);
  board.SavedMIndex = -1;
}

bool RestoreBookmark(TBoard& board) {
  const bool busy = board.UnProcFlag;
  board.UnProcFlag = true;
  const bool opening = board.OpeningSavedGame;
  board.OpeningSavedGame = true;
  board.GameTimer.SetEnabled(false);
  int stalled = 0;
  while (board.MIndex >= 0 && stalled < kMaxStalledRedos) {
    const int before = board.MIndex;
    board.UndoMove();
    stalled = board.MIndex == before ? stalled + 1 : 0;
  }
  board.AllMoves = board.SavedAllMoves;
  board.MIndex = -1;
  const int target = std::min(board.SavedMIndex, static_cast<int>(board.AllMoves.size()) - 1);
  stalled = 0;
  bool reached = true;
  while (board.MIndex < target) {
    const int before = board.MIndex;
    if (!board.RedoMove()) {
      reached = false;
      break;
    }
    stalled = board.MIndex == before ? stalled + 1 : 0;
    if (stalled >= kMaxStalledRedos) {
      reached = false;
      break;
    }
  }
  board.OpeningSavedGame = opening;
  board.UnProcFlag = busy;
  return reached;
}

// ---- Auto-save ----------------------------------------------------------------------------------------

AutoSaveFiles AutoSaveFiles::InFolder(const std::filesystem::path& dataFolder) {
  return {dataFolder / kAutoSaveFileName, dataFolder / kSequenceAutoSaveFileName};
}

ShutdownResult AutoSaveAtShutdown(const ShutdownGame& state, const TBoard& board, const FinishedGame& current,
                                  int32_t gameType, uint32_t dealNumber, TGameRecords& records,
                                  const AutoSaveFiles& files, double now) {
  ShutdownResult result;
  const bool sequenceActive = records.sequences && records.sequences->isActive;
  if (state.GameInProgress && (!state.SaveOnExit || !state.CanSave)) {
    records.AddLostRecordToStatistics(current);
    result.RecordedLost = true;
  }
  if (!state.GameInProgress) result.ClearCanSave = true;
  if (!state.SaveOnExit) return result;
  const bool saving = state.SaveAsEnabled && state.GameInProgress && state.CanSave;
  // A run file without a run in progress is left by a crash between the two writes below: it must not
  // make the game saved now resume that run at the next start. One kept because a file it depends on
  // was damaged stays, unless a game other than the one it goes with is saved now.
  const bool runFileKept =
      records.sequences && records.sequences->RunFileKept && (!saving || !records.RestoredGameFiles.empty());
  if (!sequenceActive && !runFileKept) RemoveFile(files.SequenceAutoSaveFile);
  if (saving) {
    // The run's state first: a crash between the two writes then leaves the new run with the old
    // game, which resumes nothing, rather than an old run that the new game would resume wrongly.
    const bool runSaved = !sequenceActive || records.sequences->SaveAutoSaveOnExit(files.SequenceAutoSaveFile);
    result.Saved = runSaved && SaveGame(files.AutoSaveFile, board, gameType, dealNumber, false, now);
    if (!result.Saved) {
      // A game that cannot be kept is counted, as if auto-saving were off.
      result.FailedFile = runSaved ? files.AutoSaveFile : files.SequenceAutoSaveFile;
      records.RestoredGameFiles = {files.AutoSaveFile, files.SequenceAutoSaveFile};
      result.LossLogged = records.AddLostRecordToStatistics(current);
      result.RecordedLost = true;
    }
  } else {
    RemoveFile(files.AutoSaveFile);
    if (sequenceActive) RemoveFile(files.SequenceAutoSaveFile);
  }
  return result;
}

OpenResult RestoreAutoSavedGame(const AutoSaveFiles& files, bool saveOnExit, AutoSaveRestoreHost& host,
                                TGameRecords& records, double now) {
  if (!saveOnExit || !FileExists(files.AutoSaveFile)) return OpenResult::MissingFile;
  host.SetOpeningAutoSavedGame(true);
  const OpenResult result = OpenGame(files.AutoSaveFile, host, now);
  host.SetOpeningAutoSavedGame(false);
  if (result != OpenResult::Opened) return result;
  // Both files stay until the game they hold is recorded (or the close replaces them).
  if (records.sequences) records.sequences->LoadAutoSaveOnExit(files.SequenceAutoSaveFile, host.CurrentGameType());
  // A run file that could not be used this time stays when the game is recorded.
  records.RestoredGameFiles = {files.AutoSaveFile};
  if (!records.sequences || !records.sequences->RunFileKept)
    records.RestoredGameFiles.push_back(files.SequenceAutoSaveFile);
  host.ApplyGameWindow();
  return result;
}

}  // namespace quillon::records
