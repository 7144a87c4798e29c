#include "records/game_log.h"

#include <algorithm>
#include <cmath>

#include "io/binary_io.h"
#include "records/record_stream.h"

namespace quillon::records {

std::array<uint8_t, TLogRecord::kSize> TLogRecord::ToBytes() const {
  ByteWriter w;
  w.I32(gnumber);
  w.I32(snumber);
  w.U8(status);
  w.Zeros(3);
  w.I32(score);
  w.I32(moves);
  w.F64(started_time);
  w.F64(play_time);
  w.ShortString(Player, 20);
  w.ShortString(Comment, 40);
  w.I32(ID);
  w.I32(CurrentSession);
  w.Zeros(6);
  return w.Record<kSize>();
}

TLogRecord TLogRecord::FromBytes(std::span<const uint8_t, kSize> bytes) {
  ByteReader r(bytes);
  TLogRecord t;
  t.gnumber = r.I32();
  t.snumber = r.I32();
  t.status = r.U8();
  r.Skip(3);
  t.score = r.I32();
  t.moves = r.I32();
  t.started_time = r.F64();
  t.play_time = r.F64();
  t.Player = r.ShortString(20);
  t.Comment = r.ShortString(40);
  t.ID = r.I32();
  t.CurrentSession = r.I32();
  return t;
}

namespace {

bool Zeros(std::span<const uint8_t> bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

double F64At(std::span<const uint8_t> bytes, std::size_t at) {
  ByteReader r(bytes.subspan(at, 8));
  return r.F64();
}

int32_t I32At(std::span<const uint8_t> bytes, std::size_t at) {
  ByteReader r(bytes.subspan(at, 4));
  return r.I32();
}

}  // namespace

bool GameTypeFitsRecords(int32_t type) { return (type >= 0 && type <= 536) || (type >= 1000 && type <= 8000); }

bool TimeFitsRecords(double t) { return std::isfinite(t) && t >= -1e6 && t <= 1e7; }

bool LogRecordIsWhole(std::span<const uint8_t, TLogRecord::kSize> bytes) {
  const std::span<const uint8_t> b(bytes);
  return GameTypeFitsRecords(I32At(b, 4)) && b[8] <= 1 && Zeros(b.subspan(9, 3)) && I32At(b, 16) >= 0 &&
         TimeFitsRecords(F64At(b, 20)) && TimeFitsRecords(F64At(b, 28)) &&
         ShortStringIsText(b.subspan(36, 21), 20, false) && b[57] <= 40 && Zeros(b.subspan(98, 4)) &&
         Zeros(b.subspan(106, 6));
}

std::vector<TLogRecord> DecodeLogRecords(std::span<const uint8_t> bytes) {
  std::vector<TLogRecord> out;
  const std::size_t n = bytes.size() / TLogRecord::kSize;
  out.reserve(n);  // bounded by the bytes actually held
  for (std::size_t i = 0; i < n; ++i)
    out.push_back(TLogRecord::FromBytes(bytes.subspan(i * TLogRecord::kSize).first<TLogRecord::kSize>()));
  return out;
}

TLogManager::TLogManager(std::filesystem::path logFile, std::filesystem::path logTmpFile)
    : LogFile(std::move(logFile)), LogTmpFile(std::move(logTmpFile)) {}

bool TLogManager::AddtoLog(const TLogRecord& record) {
  TLogRecord r = record;
  r.Comment.clear();
  return AppendRecord(LogFile, r.ToBytes(), LogTmpFile);
}

bool TLogManager::ChangeComment(int64_t n, const std::string& comment) {
  if (!FileExists(LogFile)) return false;
  try {
    TRecordStream s(LogFile, TLogRecord::kSize, RecordStreamMode::ReadWrite, LogTmpFile);
    std::array<uint8_t, TLogRecord::kSize> buf{};
    s.SeekRec(n, SeekOrigin::Beginning);
    s.ReadRec(buf);
    TLogRecord r = TLogRecord::FromBytes(buf);
    r.Comment = CutToAnsi(comment, 40);
    s.SeekRec(n, SeekOrigin::Beginning);
    s.WriteRec(r.ToBytes());
    s.Commit();
    return true;
  } catch (const ERecordStream&) {
    return false;
  }
}

void TLogManager::ClearPlayerLog(const std::string& player, int32_t gameType) {
  RewriteRecords<TLogRecord>(LogFile, LogTmpFile, [&](TLogRecord& r) {
    return !(r.Player == player && (gameType == -1 || r.snumber == gameType));
  });
}

void TLogManager::RemoveCustomGameAndReindex(int32_t gameType) {
  RewriteRecords<TLogRecord>(LogFile, LogTmpFile, [&](TLogRecord& r) {
    if (gameType == -1 || r.snumber == gameType) return false;
    if (gameType >= 1000 && r.snumber > gameType) --r.snumber;
    return true;
  });
}

void TLogManager::CompactLog(int64_t maxLog) { KeepLastRecords(LogFile, TLogRecord::kSize, maxLog, LogTmpFile); }

std::optional<TLogRecord> TLogManager::ReadLastRecord() const {
  if (!FileExists(LogFile)) return std::nullopt;
  try {
    TRecordStream s(LogFile, TLogRecord::kSize, RecordStreamMode::ReadOnly);
    std::array<uint8_t, TLogRecord::kSize> buf{};
    s.Last();
    s.ReadRec(buf);
    return TLogRecord::FromBytes(buf);
  } catch (const ERecordStream&) {
    return std::nullopt;
  }
}

bool TLogManager::ModifyLastRecord(const TLogRecord& record) {
  if (!FileExists(LogFile)) return false;
  try {
    TRecordStream s(LogFile, TLogRecord::kSize, RecordStreamMode::ReadWrite, LogTmpFile);
    s.Last();
    s.WriteRec(record.ToBytes());
    s.Commit();
    return true;
  } catch (const ERecordStream&) {
    return false;
  }
}

std::vector<TLogRecord> TLogManager::ReadAll() const {
  auto bytes = ReadWholeFile(LogFile);
  return bytes ? DecodeLogRecords(*bytes) : std::vector<TLogRecord>{};
}

}  // namespace quillon::records
