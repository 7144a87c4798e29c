/*
 * Converts text between Windows-1252, UTF-8 and UTF-16, encodes and decodes little-endian records,
 * and reads and writes files while refusing anything but regular files. ByteWriter appends to its
 * own vector, and ByteReader walks a span with a position and a failure flag that, once set, makes
 * every later read yield zeros. A write follows a fixed order: ResolveWriteTarget picks the real
 * file and its temporary, WriteFileAtomic writes, flushes and syncs the temporary, and
 * ReplaceWithTemp checks the target again before renaming over it. Reading, writing and removing a
 * file judge the path by the kind that FollowLinks reports.
 */
#include "io/binary_io.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// Gates both the non-blocking POSIX open in OpenRegularFile and the fsync in WriteFileAtomic.
#define QUILLON_HAVE_FSYNC 1
#endif

namespace quillon {

namespace {

// Code points of the bytes 0x80..0x9F; the five undefined bytes keep their own value.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Encodes code points below 0x10000 in one to three bytes; Utf16ToUtf8 writes the four-byte form
// itself. Example: 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Code points below 0x80 and from 0xA0 to 0xFF are their own byte. Others are looked up in the
// table, whose index plus 0x80 is the byte. Any code point not found, including a C1 control the
// table lacks, becomes '?'.
char EncodeCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  // Each input byte yields one to three output bytes, so the input size is a lower bound.
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<uint8_t>(ch);
    AppendUtf8(out, (b >= 0x80 && b <= 0x9F) ? kCp1252High[b - 0x80] : char32_t{b});
  }
  return out;
}

namespace {

// Decodes one code point at i (advancing i); malformed input gives U+FFFD and advances one byte.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  // The lead byte fixes the sequence length and, through min, the smallest value that length may
  // carry, so overlong forms can be rejected.
  const auto b = static_cast<uint8_t>(s[i]);
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if (b < 0x80) {
    ++i;
    return b;
  } else if ((b & 0xE0) == 0xC0) {
    extra = 1, cp = b & 0x1F, min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2, cp = b & 0x0F, min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3, cp = b & 0x07, min = 0x10000;
  } else {
    ++i;
    return 0xFFFD;
  }
  // The sequence would run past the end, as for a lone 0xC3 as the last byte (0 + 1 >= 1); only
  // the lead byte is consumed.
  if (i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto c = static_cast<uint8_t>(s[i + static_cast<std::size_t>(k)]);
    // A bad continuation byte consumes only the lead byte, so the byte that broke the sequence is
    // decoded again on the next call.
    if ((c & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  // Here i has already moved past the whole sequence. An overlong C0 80 (value 0, below 0x80), a
  // surrogate or a value above 0x10FFFF gives U+FFFD after consuming all its bytes.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const char32_t cp = NextCodePoint(utf8, i);
    if (cp >= 0x10000) {
      // Splits into a surrogate pair. Example: U+1F600 minus 0x10000 is 0xF600, giving 0xD800 +
      // 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    // A high surrogate is combined only when a low one follows; either half on its own becomes
    // U+FFFD, which AppendUtf8 writes as three bytes.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp >= 0x10000) {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      AppendUtf8(out, cp);
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) out += EncodeCp1252(NextCodePoint(utf8, i));
  return out;
}

// The cut counts Windows-1252 bytes, one per character, not UTF-8 bytes: "héllo" with n = 2 gives
// "hé", three UTF-8 bytes.
std::string CutToAnsi(std::string_view utf8, std::size_t n) {
  std::string ansi = Utf8ToCp1252(utf8);
  if (ansi.size() > n) ansi.resize(n);
  return Cp1252ToUtf8(ansi);
}

// floor rounds toward minus infinity, so -0.5 gives -1.
double DateOf(double dateTime) { return std::floor(dateTime); }

// ---- ByteWriter ---------------------------------------------------------------------------------

void ByteWriter::U16(uint16_t v) {
  // Least significant byte first; every multi-byte writer and reader here uses this order.
  U8(static_cast<uint8_t>(v));
  U8(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::U32(uint32_t v) {
  for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::F64(double v) {
  const auto bits = std::bit_cast<uint64_t>(v);
  for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(bits >> (8 * i)));
}

// The record always takes 1 + capacity bytes: the text is cut to the capacity and to 255, the most
// a length byte holds, and the rest is zero. Example: "Hello world" with capacity 5 gives 0x05
// followed by "Hello".
void ByteWriter::ShortString(std::string_view utf8, std::size_t capacity) {
  std::string ansi = Utf8ToCp1252(utf8);
  if (ansi.size() > capacity) ansi.resize(capacity);
  if (ansi.size() > 255) ansi.resize(255);
  U8(static_cast<uint8_t>(ansi.size()));
  for (char c : ansi) U8(static_cast<uint8_t>(c));
  Zeros(capacity - ansi.size());
}

// ---- ByteReader ---------------------------------------------------------------------------------

std::span<const uint8_t> ByteReader::Bytes(std::size_t n) {
  // On failure the position jumps to the end and ok_ stays false, so every later read fails, even
  // Bytes(0).
  if (!ok_ || remaining() < n) {
    ok_ = false;
    pos_ = bytes_.size();
    return {};
  }
  auto s = bytes_.subspan(pos_, n);
  pos_ += n;
  return s;
}

uint8_t ByteReader::U8() {
  auto b = Bytes(1);
  return b.empty() ? 0 : b[0];
}

uint16_t ByteReader::U16() {
  auto b = Bytes(2);
  if (b.empty()) return 0;
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t ByteReader::U32() {
  auto b = Bytes(4);
  if (b.empty()) return 0;
  return uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
}

double ByteReader::F64() {
  auto b = Bytes(8);
  if (b.empty()) return 0.0;
  uint64_t bits = 0;
  // Walks from the last byte down, so byte 0 ends in the lowest bits, mirroring ByteWriter::F64.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | b[static_cast<std::size_t>(i)];
  return std::bit_cast<double>(bits);
}

void ByteReader::Skip(std::size_t n) { Bytes(n); }

std::string ByteReader::ShortString(std::size_t capacity) {
  // Consumes the whole capacity + 1 bytes whatever the length byte says, keeping the position in
  // step with records that ByteWriter::ShortString wrote.
  auto b = Bytes(capacity + 1);
  if (b.empty()) return {};
  const std::size_t len = std::min<std::size_t>(b[0], capacity);
  return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(b.data() + 1), len));
}

// ---- Files --------------------------------------------------------------------------------------

namespace {

// The file a chain of links ends at, and what it is.
std::filesystem::path FollowLinks(const std::filesystem::path& path, PathKind& kind) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path file = path;
  for (int hops = 0;; ++hops) {
    const fs::file_status st = fs::symlink_status(file, ec);
    if (fs::is_symlink(st)) {
      // The 41st link met ends the walk, so a cycle cannot loop forever.
      if (hops == 40) {
        kind = PathKind::LinkLoop;
        return file;
      }
      const fs::path next = fs::read_symlink(file, ec);
      if (ec) {
        kind = PathKind::Other;
        return file;
      }
      // A relative link target is taken from the folder that holds the link.
      file = next.is_absolute() ? next : file.parent_path() / next;
      continue;
    }
    // A missing file at the first hop means the path itself is missing; after one or more links it
    // is a dangling link.
    if (st.type() == fs::file_type::not_found)
      kind = hops == 0 ? PathKind::Missing : PathKind::DanglingLink;
    else if (fs::is_regular_file(st))
      kind = PathKind::Regular;
    else if (fs::is_directory(st))
      kind = PathKind::Folder;
    else if (fs::is_fifo(st))
      kind = PathKind::Fifo;
    else if (fs::is_socket(st))
      kind = PathKind::Socket;
    else if (fs::is_character_file(st) || fs::is_block_file(st))
      kind = PathKind::Device;
    else
      kind = PathKind::Other;
    return file;
  }
}

}  // namespace

PathKind KindAfterLinks(const std::filesystem::path& path) {
  PathKind kind = PathKind::Other;
  FollowLinks(path, kind);
  return kind;
}

std::FILE* OpenRegularFile(const std::filesystem::path& path) {
  if (KindAfterLinks(path) != PathKind::Regular) return nullptr;
#ifdef QUILLON_HAVE_FSYNC
  // Non-blocking, so that a FIFO put there meanwhile cannot hold the open; checked once open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // The path was only checked before opening, so the open descriptor is checked again. Setting the
  // flags to 0 drops O_NONBLOCK so reads block as usual.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, "rb");
  // On success fclose later closes the descriptor; if fdopen fails, the descriptor is closed here.
  if (!f) ::close(fd);
  return f;
#else
  return std::fopen(path.string().c_str(), "rb");
#endif
}

namespace {

// At most maxBytes of the file; with whole, nullopt when the file is larger.
std::optional<std::vector<uint8_t>> ReadUpTo(const std::filesystem::path& path, std::uintmax_t maxBytes, bool whole) {
  std::FILE* f = OpenRegularFile(path);
  if (!f) return std::nullopt;
  struct stat st {};
  // The size comes from the open descriptor, the same file that is read. When whole is set, a file
  // over the limit is refused before any allocation; a 10-byte file read with a limit of 4 gives
  // nullopt, while a prefix read gives 4 bytes.
  if (::fstat(::fileno(f), &st) != 0 || st.st_size < 0 ||
      (whole && static_cast<std::uintmax_t>(st.st_size) > maxBytes)) {
    std::fclose(f);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(st.st_size, maxBytes)));
  const std::size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  // A file that shrank meanwhile gives what was there.
  bytes.resize(got);
  return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxSize) {
  return ReadUpTo(path, maxSize, true);
}

std::optional<std::vector<uint8_t>> ReadFilePrefix(const std::filesystem::path& path, std::size_t maxBytes) {
  return ReadUpTo(path, maxBytes, false);
}

std::filesystem::path DefaultTempPath(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  // Appends rather than replacing the extension: "a.dat" becomes "a.dat.tmp".
  temp += ".tmp";
  return temp;
}

std::optional<WriteTarget> ResolveWriteTarget(const std::filesystem::path& path,
                                              const std::filesystem::path& tempPath) {
  PathKind kind = PathKind::Other;
  // Write through links: the file they finally name.
  const std::filesystem::path file = FollowLinks(path, kind);
  if (!WritableKind(kind)) return std::nullopt;
  // Once links are followed the caller's tempPath is ignored, and the temporary file sits beside
  // the real file.
  if (file != path) return WriteTarget{file, DefaultTempPath(file)};
  return WriteTarget{path, tempPath.empty() ? DefaultTempPath(path) : tempPath};
}

bool ReplaceWithTemp(const WriteTarget& target) {
  std::error_code ec;
  const PathKind kind = KindAfterLinks(target.File);
  // The target is examined again because it may have changed since the write began. The old file's
  // permissions are copied onto the temporary file, and a failure there stops the rename.
  if (kind == PathKind::Regular) {
    std::error_code statusEc;
    const auto old = std::filesystem::status(target.File, statusEc);
    if (!statusEc)
      std::filesystem::permissions(target.Temp, old.permissions(), std::filesystem::perm_options::replace, ec);
  } else if (kind != PathKind::Missing) {
    // Put there since the write began: never replaced.
    ec = std::make_error_code(std::errc::operation_not_permitted);
  }
  // A file written for the first time keeps the default permissions.
  if (!ec) std::filesystem::rename(target.Temp, target.File, ec);
  // Any failure along the way removes the temporary file and leaves the target untouched.
  if (ec) {
    std::filesystem::remove(target.Temp, ec);
    return false;
  }
  return true;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                     const std::filesystem::path& tempPath) {
  const std::optional<WriteTarget> target = ResolveWriteTarget(path, tempPath);
  if (!target) return false;
  // Whatever a killed write left under the temporary name goes first; the new one is created afresh
  // ("x": never through a link put there).
  RemoveFile(target->Temp);
  // Exclusive creation fails if anything, a link included, appears under the temporary name after
  // the removal.
  std::FILE* f = std::fopen(target->Temp.c_str(), "wbx");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The flush runs even after a failed write, so the stream is emptied before it is closed.
  ok = std::fflush(f) == 0 && ok;
#ifdef QUILLON_HAVE_FSYNC
  // Syncs only while everything has succeeded, so the rename never publishes data not yet on the
  // disk.
  ok = ok && ::fsync(::fileno(f)) == 0;
#endif
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    RemoveFile(target->Temp);
    return false;
  }
  return ReplaceWithTemp(*target);
}

int RemoveLeftoverTempFiles(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> leftovers;
  // If the folder cannot be opened, the loop runs zero times and 0 is returned. Names are
  // collected first so the folder is not changed while it is being iterated.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::error_code fileEc;
    if (entry.path().extension() == ".tmp" && entry.is_regular_file(fileEc)) leftovers.push_back(entry.path());
  }
  int removed = 0;
  for (const auto& file : leftovers)
    if (std::filesystem::remove(file, ec)) ++removed;
  return removed;
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

void RemoveFile(const std::filesystem::path& path) {
  std::error_code ec;
  // A folder, a FIFO or a device where a file belongs is not ours to remove, nor a link to one (or a
  // link that leads nowhere): only a file, or a link to a file, is removed.
  if (KindAfterLinks(path) != PathKind::Regular) return;
  // std::filesystem::remove deletes a link itself, not the file it points to.
  std::filesystem::remove(path, ec);
}

}  // namespace quillon
