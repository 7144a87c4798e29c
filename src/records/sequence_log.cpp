#include "records/sequences.h"

#include <algorithm>
#include <set>

#include "catalogue/catalogue.h"
#include "io/binary_io.h"
#include "records/damaged_files.h"
#include "records/record_stream.h"
#include "records/stat_counters.h"

namespace quillon::records {

// ---- Sequence log ----------------------------------------------------------------------------------------

TSequenceLogManager::TSequenceLogManager(std::filesystem::path logFile, TSequenceManager& manager,
                                         std::filesystem::path currentSequenceFile)
    : LogFile(std::move(logFile)),
      LogTmpFile(std::filesystem::path(LogFile).replace_extension(".tmp")),
      CurrentSequenceFile(std::move(currentSequenceFile)),
      manager_(manager) {
  manager_.SequenceLogManager = this;
}

TSequenceGameRec TSequenceLogManager::FillSequenceGameRec(const TLogRecord& game) const {
  return BuildSequenceGameRec(manager_.CurrentSequence(), game);
}

TSequenceGameRec BuildSequenceGameRec(const TSequenceRec* s, const TLogRecord& game) {
  TSequenceGameRec r;
  if (s) {
    r.sequenceID = s->id;
    r.sgNumber = s->FirstGameShuffleNumber;
    r.orderNum = s->CurrentGameIndex;
  }
  r.gnumber = game.gnumber;
  r.snumber = game.snumber;
  r.Player = game.Player;
  r.status = game.status;
  r.score = game.score;
  r.moves = game.moves;
  r.started_time = game.started_time;
  r.play_time = game.play_time;
  r.CurrentSession = game.CurrentSession;
  return r;
}

bool TSequenceLogManager::AddtoLog(const TSequenceGameRec& record) {
  return AppendRecord(LogFile, record.ToBytes(), LogTmpFile);
}

std::vector<TSequenceGameRec> TSequenceLogManager::ReadAll() const {
  auto bytes = ReadWholeFile(LogFile);
  return bytes ? DecodeSequenceGameRecs(*bytes) : std::vector<TSequenceGameRec>{};
}

std::vector<TSequenceLogRec> TSequenceLogManager::ReadSequenceLogRecList() {
  std::vector<TSequenceLogRec> result;
  const std::vector<TSequenceGameRec> all = ReadAll();
  const SequenceGames* games = manager_.context.games;
  std::size_t i = 0;
  while (i < all.size()) {
    const TSequenceGameRec& first = all[i];
    const TSequenceRec* seq = manager_.FindSequenceByID(first.sequenceID);
    if (!seq) return result;
    TSequenceLogRec played;
    played.sequenceID = first.sequenceID;
    played.SequenceName = seq->name;
    played.SequenceGameRecList = manager_.FreshGameRecList(*seq);
    bool any = false;
    for (; i < all.size() && all[i].sequenceID == first.sequenceID && all[i].sgNumber == first.sgNumber &&
           all[i].Player == first.Player;
         ++i) {
      const TSequenceGameRec& r = all[i];
      if (r.snumber >= 537 && r.snumber <= 999) return result;
      if (r.snumber >= 1000 && !(games && games->CustomGameExists(r.snumber))) {
        if (CustomGamesWhole) RemoveCustomGameAndReindex(r.snumber);
        return result;
      }
      if (r.orderNum >= 0 && static_cast<std::size_t>(r.orderNum) < played.SequenceGameRecList.size()) {
        played.SequenceGameRecList[static_cast<std::size_t>(r.orderNum)] = r;
        any = true;
      }
      if (r.snumber < 0 || r.snumber > 8000) {
        if (manager_.context.messages) manager_.context.messages->Error(Tr("Records", kCorruptedMessage));
        // The damaged log is put aside (not deleted, and beside any copy put aside before) so that the
        // next reading starts a fresh log.
        std::error_code ec;
        std::filesystem::path aside = CopyAsideName(LogFile);
        if (aside.empty()) (aside = LogFile) += ".corrupt";
        std::filesystem::rename(LogFile, aside, ec);
        return {};
      }
      played.player = r.Player;
      played.CurrentSession = r.CurrentSession;
    }
    if (!any) continue;
    played.sgNumber = first.sgNumber;
    played.TotalMoves = manager_.GetMovesForSequenceGameRecList(played.SequenceGameRecList);
    played.TotalScore = manager_.GetScoreForSequenceGameRecList(played.SequenceGameRecList);
    played.SequencePlayTime = manager_.GetTimeForSequenceGameRecList(played.SequenceGameRecList);
    played.SequencePlayStarted = played.SequenceGameRecList.front().started_time;
    played.status = std::all_of(played.SequenceGameRecList.begin(), played.SequenceGameRecList.end(),
                                [](const TSequenceGameRec& g) { return g.status == 1; });
    result.push_back(std::move(played));
  }
  return result;
}

std::optional<std::vector<TSequenceGameRec>> TSequenceLogManager::ReadLastSequence() const {
  try {
    TRecordStream s(LogFile, TSequenceGameRec::kSize, RecordStreamMode::ReadOnly);
    if (s.GetNumRecs() == 0) return std::nullopt;
    std::array<uint8_t, TSequenceGameRec::kSize> buf{};
    s.Last();
    s.ReadRec(buf);
    const TSequenceGameRec last = TSequenceGameRec::FromBytes(buf);
    const TSequenceRec* seq = manager_.FindSequenceByID(last.sequenceID);
    if (!seq) return std::nullopt;
    std::vector<TSequenceGameRec> list = manager_.FreshGameRecList(*seq);
    if (last.orderNum + 1 == static_cast<int32_t>(seq->GamesList.size()) ||
        last.Player != CutToAnsi(manager_.context.CurrentPlayer(), 20))
      return std::nullopt;
    int64_t at = s.GetNumRecs() - 1;
    while (at >= 0) {
      s.SeekRec(at, SeekOrigin::Beginning);
      s.ReadRec(buf);
      const TSequenceGameRec r = TSequenceGameRec::FromBytes(buf);
      if (r.sequenceID != last.sequenceID || r.sgNumber != last.sgNumber) break;
      if (r.orderNum >= 0 && static_cast<std::size_t>(r.orderNum) < list.size())
        list[static_cast<std::size_t>(r.orderNum)] = r;
      if (r.orderNum == 0) break;
      --at;
    }
    return list;
  } catch (const ERecordStream&) {
    return std::nullopt;
  }
}

TSequenceGameRec TSequenceLogManager::GetCurrentGameState(int32_t shuffle, int32_t score, int32_t moves) const {
  TSequenceGameRec r;
  if (const TSequenceRec* s = manager_.CurrentSequence()) {
    r.sequenceID = s->id;
    r.sgNumber = s->FirstGameShuffleNumber;
    r.orderNum = s->CurrentGameIndex;
  }
  r.snumber = manager_.GetCurrentGameType();
  r.gnumber = shuffle;
  r.Player = CutToAnsi(manager_.context.CurrentPlayer(), 20);
  r.score = score;
  r.moves = moves;
  r.CurrentSession = manager_.context.tolvar_runs;
  return r;
}

void TSequenceLogManager::CompactLog(int64_t maxLog) {
  KeepLastRecords(LogFile, TSequenceGameRec::kSize, maxLog, LogTmpFile);
}

void TSequenceLogManager::RemoveSequenceListFromSequenceLog(const std::vector<uint16_t>& ids, const std::string* player) {
  RewriteRecords<TSequenceGameRec>(LogFile, LogTmpFile, [&](TSequenceGameRec& r) {
    const bool listed = std::find(ids.begin(), ids.end(), r.sequenceID) != ids.end();
    return !(listed && (!player || r.Player == CutToAnsi(*player, 20)));
  });
}

void TSequenceLogManager::RemoveCustomGameAndReindex(int32_t gameType) {
  RewriteRecords<TSequenceGameRec>(LogFile, LogTmpFile, [&](TSequenceGameRec& r) {
    if (gameType == -1 || r.snumber == gameType) return false;
    if (gameType > 999 && r.snumber > gameType) --r.snumber;
    return true;
  });
}

}  // namespace quillon::records
