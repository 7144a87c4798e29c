#pragma once

// Binary record I/O shared by the data files: explicit little-endian encoding, short strings in
// Windows-1252 with a fixed capacity, date-times as days since 30 December 1899, whole-file reads
// bounded by a size limit, and writes that go through a temporary file renamed over the old one.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// ---- Windows-1252 <-> UTF-8 ---------------------------------------------------------------------

// Every byte maps to one code point (0x81, 0x8D, 0x8F, 0x90 and 0x9D, undefined in Windows-1252,
// map to the C1 controls of the same value, so that any byte string survives a round trip).
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold, and malformed UTF-8, become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
// The text cut to at most n Windows-1252 characters (the form in which the files keep it).
std::string CutToAnsi(std::string_view utf8, std::size_t n);

// UTF-8 <-> UTF-16 code units (malformed input and unpaired surrogates become U+FFFD).
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// ---- Dates --------------------------------------------------------------------------------------

// The whole day of a date-time (days since 30 December 1899).
double DateOf(double dateTime);
// One hour as a fraction of a day.
inline constexpr double kOneHour = 1.0 / 24.0;

// ---- Encoding -----------------------------------------------------------------------------------

class ByteWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void U16(uint16_t v);
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void U32(uint32_t v);
  void F64(double v);
  void Zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }
  void Bytes(std::span<const uint8_t> b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
  // A length byte and `capacity` bytes of Windows-1252 text, cut to the capacity, zero-padded.
  void ShortString(std::string_view utf8, std::size_t capacity);

  std::size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }
  // The bytes written as a fixed-size record: zero-padded to N, never more than N.
  template <std::size_t N>
  std::array<uint8_t, N> Record() const {
    std::array<uint8_t, N> out{};
    std::copy_n(bytes_.begin(), std::min(N, bytes_.size()), out.begin());
    return out;
  }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads from a byte span. Reading past the end sets a sticky failure and yields zeros; nothing is
// ever read outside the span.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint8_t U8();
  uint16_t U16();
  int32_t I32() { return static_cast<int32_t>(U32()); }
  uint32_t U32();
  double F64();
  void Skip(std::size_t n);
  // A short string of the given capacity; a length byte above the capacity is taken as the capacity.
  std::string ShortString(std::size_t capacity);
  // The next n bytes (empty and failed when fewer remain).
  std::span<const uint8_t> Bytes(std::size_t n);

  bool ok() const { return ok_; }
  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }
  bool Has(std::size_t n) const { return ok_ && remaining() >= n; }

 private:
  std::span<const uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// ---- Files --------------------------------------------------------------------------------------

// Files larger than this are not read whole by any reader here.
inline constexpr std::uintmax_t kMaxWholeFileSize = 256u * 1024u * 1024u;

// The whole file, or nullopt when it cannot be opened or read, or is larger than maxSize.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                  std::uintmax_t maxSize = kMaxWholeFileSize);

// At most the first maxBytes of the file (fewer when it is shorter), or nullopt when it cannot be read.
std::optional<std::vector<uint8_t>> ReadFilePrefix(const std::filesystem::path& path, std::size_t maxBytes);

// What a path names once its symbolic links are followed. Only a regular file is ever read or
// written, and only a regular file or nothing at all is ever written over: the others are refused.
enum class PathKind {
  Missing,       // nothing there (and the path is no link)
  Regular,       // a regular file
  Folder,
  Fifo,
  Socket,
  Device,        // a character or block device
  DanglingLink,  // a link to nothing
  LinkLoop,      // links that lead back to themselves (or too many of them)
  Other,         // anything else, or a path that cannot be examined
};
PathKind KindAfterLinks(const std::filesystem::path& path);
// True for the kinds a write may go to (a regular file, or nothing to be created).
inline bool WritableKind(PathKind kind) { return kind == PathKind::Missing || kind == PathKind::Regular; }

// Opens a regular file (after links) for reading without ever blocking on what stands in its place (a
// FIFO, a device); nullptr for anything else.
std::FILE* OpenRegularFile(const std::filesystem::path& path);

// The temporary file a write of `path` goes through when its format names none: "<path>.tmp".
std::filesystem::path DefaultTempPath(const std::filesystem::path& path);

// Where a write of `path` lands and goes through. A symbolic link is followed to the file it names
// (the link stays a link; the temporary file then sits beside that file, so that the final rename
// stays on one file system). nullopt when the path is anything but a regular file or nothing (see
// PathKind: a folder, a FIFO, a device, a dangling or looping link), which is never replaced.
struct WriteTarget {
  std::filesystem::path File;  // the regular file (or the name of the one to create)
  std::filesystem::path Temp;  // the temporary file in the same folder
};
std::optional<WriteTarget> ResolveWriteTarget(const std::filesystem::path& path,
                                              const std::filesystem::path& tempPath = {});

// Finishes a write: the flushed temporary file gets the permissions of the file it replaces (a new
// file keeps the default ones) and is renamed over it, once the target is checked again (something
// other than a regular file put there meanwhile is not replaced). On failure the temporary file is removed and
// the old file stays as it was.
[[nodiscard]] bool ReplaceWithTemp(const WriteTarget& target);

// Writes the bytes to tempPath (default: DefaultTempPath), flushes them to the disk and renames the
// temporary file over path (see ResolveWriteTarget and ReplaceWithTemp). On any failure the old file
// is untouched, the temporary file is removed and the result is false.
[[nodiscard]] bool WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                   const std::filesystem::path& tempPath = {});

// Removes the temporary files a killed write left in the folder ("*.tmp"); the number removed.
int RemoveLeftoverTempFiles(const std::filesystem::path& folder);

// True when the path names an existing regular file.
bool FileExists(const std::filesystem::path& path);
// Removes the file (or the link) when it exists, never a folder, FIFO or device; errors are ignored.
void RemoveFile(const std::filesystem::path& path);

}  // namespace quillon
