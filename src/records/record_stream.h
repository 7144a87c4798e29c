#pragma once

// A file read and written as an array of equal-sized records.
//
// Record numbers given to SeekRec are 0-based; GetCurRec is 1-based (the position divided by the
// record size, plus 1); GetNumRecs is the file size divided by the record size, so a trailing partial
// record is never read.
//
// A stream opened for writing never touches the file itself: it works on a temporary copy in the
// same folder (ReadWrite copies the file's whole records there first, Create starts it empty), and
// Commit flushes that copy to the disk and renames it over the file. A stream destroyed without
// Commit leaves the file as it was and removes the copy. A crash or a full disk therefore never loses
// what the file held.

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

#include "io/binary_io.h"

namespace quillon::records {

class ERecordStream : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class RecordStreamMode {
  ReadOnly,   // the file must exist
  ReadWrite,  // the file must exist
  Create,     // a new empty file replaces any old one (at Commit)
};

enum class SeekOrigin { Beginning = 0, Current = 1, End = 2 };

class TRecordStream {
 public:
  static constexpr const char* kBeyondBeginning = "Cannot read beyond beginning of the  file.";

  // Throws ERecordStream when the file cannot be opened in that mode. tempPath names the working copy
  // of a writing stream (default "<file>.tmp").
  TRecordStream(const std::filesystem::path& fileName, std::size_t recordSize, RecordStreamMode mode,
                const std::filesystem::path& tempPath = {});
  ~TRecordStream();
  TRecordStream(const TRecordStream&) = delete;
  TRecordStream& operator=(const TRecordStream&) = delete;

  int64_t GetNumRecs() const { return static_cast<int64_t>(size_ / recordSize_); }
  int64_t GetCurRec() const { return static_cast<int64_t>(pos_ / recordSize_) + 1; }
  std::size_t RecordSize() const { return recordSize_; }

  void SeekRec(int64_t record, SeekOrigin origin);
  // One record at the current position, advancing past it; throws when no whole record is there.
  void ReadRec(std::span<uint8_t> buffer);
  void WriteRec(std::span<const uint8_t> buffer);
  void AppendRec(std::span<const uint8_t> buffer);
  // To the start of the last record.
  void Last();
  // One record back; throws kBeyondBeginning when less than one record lies before the position.
  void PreviousRec();

  // Makes a writing stream's content the file's (see above). Throws ERecordStream on failure, in which
  // case the file is unchanged.
  void Commit();

 private:
  void Fail(const std::string& what) const;

  std::filesystem::path file_;  // the file written (a symbolic link's target) or read
  std::filesystem::path work_;  // the file itself when reading only
  std::size_t recordSize_;
  bool writing_;
  bool committed_ = false;
  std::FILE* f_ = nullptr;
  uint64_t size_ = 0;
  uint64_t pos_ = 0;
};

// ---- Whole record files ---------------------------------------------------------------------------
// Each of these leaves the file as it was when it is missing or cannot be read or written.

// Appends one record, creating the file when there is none; false when it could not be written.
[[nodiscard]] bool AppendRecord(const std::filesystem::path& file, std::span<const uint8_t> record,
                                const std::filesystem::path& tempPath);

// Keeps the newest maxRecs records of the file when there are more.
void KeepLastRecords(const std::filesystem::path& file, std::size_t recordSize, int64_t maxRecs,
                     const std::filesystem::path& tempPath);

// How much of a record file can be trusted: the whole records at its start that pass a check, up to
// the first that does not. Damaged when anything follows them (a record that cannot be right, or a
// trailing partial record); a missing file is not damaged, one that cannot be read is (GoodRecords -1).
struct RecordFileCheck {
  int64_t GoodRecords = 0;
  bool Damaged = false;
};
template <std::size_t Size, typename Whole>
RecordFileCheck CheckRecordFile(const std::filesystem::path& file, Whole whole) {
  RecordFileCheck check;
  if (!FileExists(file)) return check;
  const auto bytes = ReadWholeFile(file);
  if (!bytes) return {-1, true};
  const std::span<const uint8_t> all(*bytes);
  const std::size_t n = all.size() / Size;
  while (static_cast<std::size_t>(check.GoodRecords) < n &&
         whole(all.subspan(static_cast<std::size_t>(check.GoodRecords) * Size).template first<Size>()))
    ++check.GoodRecords;
  check.Damaged = static_cast<std::size_t>(check.GoodRecords) * Size != all.size();
  return check;
}

// Writes the file again with only its first n records; false when it could not be written.
[[nodiscard]] bool KeepFirstRecords(const std::filesystem::path& file, std::size_t recordSize, int64_t n,
                                    const std::filesystem::path& tempPath);

// Checks a record file before anything is written to it. When it is damaged, `told(file)` is called
// (which copies it aside) and the file is written again with its good records only, so that later
// appends follow the last good record. True when the file was damaged.
template <std::size_t Size, typename Whole, typename Told>
bool SetAsideDamagedRecords(const std::filesystem::path& file, const std::filesystem::path& tempPath, Whole whole,
                            Told told) {
  const RecordFileCheck check = CheckRecordFile<Size>(file, whole);
  if (!check.Damaged) return false;
  told(file);
  // A failure leaves the file as it was; so does a file that could not be read.
  if (check.GoodRecords >= 0) (void)KeepFirstRecords(file, Size, check.GoodRecords, tempPath);
  return true;
}

// A short string field (a length byte, then `capacity` bytes) holds text: its length fits and no
// character of it is a control character. An empty one is text only when `mayBeEmpty`.
bool ShortStringIsText(std::span<const uint8_t> field, std::size_t capacity, bool mayBeEmpty);

// Writes the file again with the records, in order, for which keep(Rec&) is true; keep may change a
// record before it is written.
template <typename Rec, typename Keep>
void RewriteRecords(const std::filesystem::path& file, const std::filesystem::path& tempPath, Keep keep) {
  if (!FileExists(file)) return;
  try {
    TRecordStream in(file, Rec::kSize, RecordStreamMode::ReadOnly);
    TRecordStream out(file, Rec::kSize, RecordStreamMode::Create, tempPath);
    std::array<uint8_t, Rec::kSize> buf{};
    while (in.GetCurRec() <= in.GetNumRecs()) {
      in.ReadRec(buf);
      Rec r = Rec::FromBytes(buf);
      if (keep(r)) out.AppendRec(r.ToBytes());
    }
    out.Commit();
  } catch (const ERecordStream&) {
  }
}

}  // namespace quillon::records
