#include "records/record_stream.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "io/binary_io.h"

#if __has_include(<unistd.h>)
#include <unistd.h>
#define QUILLON_HAVE_FSYNC 1
#endif

namespace quillon::records {

TRecordStream::TRecordStream(const std::filesystem::path& fileName, std::size_t recordSize, RecordStreamMode mode,
                             const std::filesystem::path& tempPath)
    : file_(fileName), recordSize_(recordSize == 0 ? 1 : recordSize), writing_(mode != RecordStreamMode::ReadOnly) {
  std::error_code ec;
  if (mode != RecordStreamMode::Create && !FileExists(file_)) Fail("Cannot open file " + file_.string());
  if (!writing_) {
    work_ = file_;
    f_ = OpenRegularFile(work_);
    if (!f_) Fail("Cannot open file " + file_.string());
    const uint64_t bytes = std::filesystem::file_size(file_, ec);
    if (ec) {
      std::fclose(f_);
      f_ = nullptr;
      Fail("Cannot open file " + file_.string());
    }
    size_ = bytes / recordSize_ * recordSize_;
    return;
  }
  const std::optional<WriteTarget> target = ResolveWriteTarget(file_, tempPath);
  if (!target) Fail("Cannot write file " + file_.string());
  file_ = target->File;
  work_ = target->Temp;
  // A working copy a killed write left goes first; the new one is created afresh, never through a link.
  RemoveFile(work_);
  if (mode == RecordStreamMode::ReadWrite) {
    std::filesystem::copy_file(file_, work_, std::filesystem::copy_options::overwrite_existing, ec);
    uint64_t bytes = ec ? 0 : std::filesystem::file_size(work_, ec);
    // A trailing partial record (an interrupted write of an older version) is dropped, so that
    // appended records stay aligned.
    if (!ec && bytes % recordSize_ != 0) std::filesystem::resize_file(work_, bytes / recordSize_ * recordSize_, ec);
    if (ec) {
      RemoveFile(work_);
      Fail("Cannot open file " + file_.string());
    }
    size_ = bytes / recordSize_ * recordSize_;
    f_ = std::fopen(work_.c_str(), "r+b");
  } else {
    f_ = std::fopen(work_.c_str(), "w+bx");
  }
  if (!f_) {
    RemoveFile(work_);
    Fail("Cannot create file " + work_.string());
  }
}

TRecordStream::~TRecordStream() {
  if (f_) std::fclose(f_);
  if (writing_ && !committed_) RemoveFile(work_);
}

void TRecordStream::Fail(const std::string& what) const { throw ERecordStream(what); }

void TRecordStream::SeekRec(int64_t record, SeekOrigin origin) {
  const int64_t delta = record * static_cast<int64_t>(recordSize_);
  int64_t base = 0;
  if (origin == SeekOrigin::Current) base = static_cast<int64_t>(pos_);
  if (origin == SeekOrigin::End) base = static_cast<int64_t>(size_);
  const int64_t target = base + delta;
  if (target < 0) Fail("Seek error");
  pos_ = static_cast<uint64_t>(target);
}

void TRecordStream::ReadRec(std::span<uint8_t> buffer) {
  if (!f_) Fail("Stream closed");
  if (buffer.size() < recordSize_) Fail("Read buffer too small");
  if (pos_ + recordSize_ > size_) Fail("Read error");
  if (fseeko(f_, static_cast<off_t>(pos_), SEEK_SET) != 0 ||
      std::fread(buffer.data(), 1, recordSize_, f_) != recordSize_)
    Fail("Read error");
  pos_ += recordSize_;
}

void TRecordStream::WriteRec(std::span<const uint8_t> buffer) {
  if (!writing_ || !f_) Fail("Stream write error");
  if (buffer.size() < recordSize_) Fail("Write buffer too small");
  if (pos_ > size_) Fail("Stream write error");  // no holes
  if (fseeko(f_, static_cast<off_t>(pos_), SEEK_SET) != 0 ||
      std::fwrite(buffer.data(), 1, recordSize_, f_) != recordSize_)
    Fail("Stream write error");
  pos_ += recordSize_;
  if (pos_ > size_) size_ = pos_;
}

void TRecordStream::AppendRec(std::span<const uint8_t> buffer) {
  pos_ = size_;
  WriteRec(buffer);
}

void TRecordStream::Last() {
  if (size_ < recordSize_) Fail(kBeyondBeginning);
  pos_ = size_ - recordSize_;
}

void TRecordStream::PreviousRec() {
  if (pos_ < recordSize_) Fail(kBeyondBeginning);
  pos_ -= recordSize_;
}

void TRecordStream::Commit() {
  if (!writing_ || committed_) return;
  bool ok = std::fflush(f_) == 0;
#ifdef QUILLON_HAVE_FSYNC
  ok = ok && ::fsync(::fileno(f_)) == 0;
#endif
  ok = std::fclose(f_) == 0 && ok;
  f_ = nullptr;
  committed_ = true;
  if (!ok) RemoveFile(work_);
  if (!ok || !ReplaceWithTemp({file_, work_})) Fail("Cannot write file " + file_.string());
}

bool AppendRecord(const std::filesystem::path& file, std::span<const uint8_t> record,
                  const std::filesystem::path& tempPath) {
  try {
    TRecordStream s(file, record.size(), FileExists(file) ? RecordStreamMode::ReadWrite : RecordStreamMode::Create,
                    tempPath);
    s.AppendRec(record);
    s.Commit();
    return true;
  } catch (const ERecordStream&) {
    return false;
  }
}

void KeepLastRecords(const std::filesystem::path& file, std::size_t recordSize, int64_t maxRecs,
                     const std::filesystem::path& tempPath) {
  if (!FileExists(file) || maxRecs < 0) return;
  try {
    TRecordStream in(file, recordSize, RecordStreamMode::ReadOnly);
    const int64_t n = in.GetNumRecs();
    if (n <= maxRecs) return;
    TRecordStream out(file, recordSize, RecordStreamMode::Create, tempPath);
    std::vector<uint8_t> buf(in.RecordSize());
    in.SeekRec(n - maxRecs, SeekOrigin::Beginning);
    while (in.GetCurRec() <= n) {
      in.ReadRec(buf);
      out.AppendRec(buf);
    }
    out.Commit();
  } catch (const ERecordStream&) {
  }
}

bool KeepFirstRecords(const std::filesystem::path& file, std::size_t recordSize, int64_t n,
                      const std::filesystem::path& tempPath) {
  try {
    TRecordStream in(file, recordSize, RecordStreamMode::ReadOnly);
    TRecordStream out(file, recordSize, RecordStreamMode::Create, tempPath);
    std::vector<uint8_t> buf(in.RecordSize());
    while (in.GetCurRec() <= std::min(n, in.GetNumRecs())) {
      in.ReadRec(buf);
      out.AppendRec(buf);
    }
    out.Commit();
    return true;
  } catch (const ERecordStream&) {
    return false;
  }
}

bool ShortStringIsText(std::span<const uint8_t> field, std::size_t capacity, bool mayBeEmpty) {
  if (field.empty()) return false;
  const std::size_t length = field[0];
  if (length > capacity || length + 1 > field.size() || (length == 0 && !mayBeEmpty)) return false;
  return std::none_of(field.begin() + 1, field.begin() + 1 + static_cast<std::ptrdiff_t>(length),
                      [](uint8_t c) { return (c < 0x20 && c != '\t') || c == 0x7F; });
}

}  // namespace quillon::records
