#pragma once

// The game log: one 112-byte record per ended game of every player, oldest first, in tolvarlog.dat.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/record_stream.h"

namespace quillon::records {

struct TLogRecord {
  static constexpr std::size_t kSize = 112;
  int32_t gnumber = 0;  // shuffle number
  int32_t snumber = 0;  // game type
  uint8_t status = 0;   // 1 won, 0 lost
  int32_t score = 0;
  int32_t moves = 0;
  double started_time = 0;
  double play_time = 0;
  std::string Player;   // at most 20 characters
  std::string Comment;  // at most 40 characters
  int32_t ID = 0;
  int32_t CurrentSession = 0;

  std::array<uint8_t, kSize> ToBytes() const;
  static TLogRecord FromBytes(std::span<const uint8_t, kSize> bytes);
  friend bool operator==(const TLogRecord&, const TLogRecord&) = default;
};

// A game type a record may name (a standard one, or a custom one from 1000), and a date-time or
// duration it may hold (finite, within a few thousand years of 1899).
bool GameTypeFitsRecords(int32_t type);
bool TimeFitsRecords(double t);

// A record that the log can hold: a known result, game type and player name, a comment that is text,
// finite times, no negative move count and zeros where the format keeps zeros.
bool LogRecordIsWhole(std::span<const uint8_t, TLogRecord::kSize> bytes);

// Every operation opens and closes the file itself and swallows its errors. Every change is written
// to the temporary file and renamed over the log, so a failure leaves the log as it was.
class TLogManager {
 public:
  TLogManager(std::filesystem::path logFile, std::filesystem::path logTmpFile);

  const std::filesystem::path LogFile;
  const std::filesystem::path LogTmpFile;

  // Appends with an empty comment; false when the record could not be written.
  bool AddtoLog(const TLogRecord& record);
  // Record n (0-based) gets the comment cut to 40 characters.
  bool ChangeComment(int64_t n, const std::string& comment);
  // Removes the player's records of that game type (every type with -1).
  void ClearPlayerLog(const std::string& player, int32_t gameType);
  // Keeps the newest maxLog records when there are more.
  void CompactLog(int64_t maxLog);
  // Removes the records of the type (all with -1); after a custom type, higher custom types close up.
  void RemoveCustomGameAndReindex(int32_t gameType);
  std::optional<TLogRecord> ReadLastRecord() const;
  [[nodiscard]] bool ModifyLastRecord(const TLogRecord& record);

  // Before anything is appended: a damaged log (see SetAsideDamagedRecords) is told through `told`
  // and keeps the records before its damage. True when it was damaged.
  template <typename Told>
  bool SetAsideDamage(Told told) {
    return SetAsideDamagedRecords<TLogRecord::kSize>(LogFile, LogTmpFile, LogRecordIsWhole, told);
  }

  // The whole log (whole records only); empty when it cannot be read.
  std::vector<TLogRecord> ReadAll() const;
};

// Decodes whole records from a log file's bytes (a trailing partial record is ignored).
std::vector<TLogRecord> DecodeLogRecords(std::span<const uint8_t> bytes);

}  // namespace quillon::records
