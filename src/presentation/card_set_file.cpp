/*
 * Finds, names and reads card sets, each either a resource library file or a folder of numbered
 * pictures, behind the one CardSetFile interface. Open chooses the kind: LibraryCardSet wraps a
 * parsed library plus the file's stamp, so that it can report where a resource's bytes lie, and
 * FolderCardSet indexes its folder once and reads each picture only when asked. ReadRcDataPlace
 * later reads a reported place again, refusing it when the file's size or time no longer match the
 * stamp. SetOfName, ListCardSetFiles and FindCardSetFile map between set numbers and file or
 * folder names, ignoring case.
 */
#include "presentation/card_set_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <system_error>

#include "presentation/resource_library.h"
#include "io/binary_io.h"

namespace quillon {

namespace fs = std::filesystem;

namespace {

// A single picture of a set is never larger than this; "strings.txt" never larger than the second.
constexpr std::uintmax_t kMaxPictureFileSize = 32u * 1024u * 1024u;
constexpr std::uintmax_t kMaxStringsFileSize = 64u * 1024u;

// The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative values.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Trims whitespace at both ends, then requires the rest to be one decimal number: " 42 " gives 42,
// while "4x", "+4", "" and values beyond long long give nullopt.
std::optional<long long> ParseNumber(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  long long v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

// The file's size and time, read before its bytes: a change while they are read shows as another time.
struct FileStamp {
  std::uintmax_t Size = 0;
  fs::file_time_type Modified;
};

// Takes the time before the size; a failure in either gives nullopt.
std::optional<FileStamp> StampOf(const fs::path& file) {
  std::error_code ec;
  FileStamp stamp;
  stamp.Modified = fs::last_write_time(file, ec);
  if (ec) return std::nullopt;
  stamp.Size = fs::file_size(file, ec);
  if (ec) return std::nullopt;
  return stamp;
}

class LibraryCardSet final : public CardSetFile {
 public:
  explicit LibraryCardSet(ResourceLibrary library) : library_(std::move(library)) {}
  LibraryCardSet(ResourceLibrary library, fs::path file, FileStamp stamp)
      : library_(std::move(library)), file_(std::move(file)), stamp_(stamp) {}
  bool HasRcData(uint32_t id) const override { return library_.Has(kResourceTypeRcData, id); }
  std::vector<uint8_t> RcData(uint32_t id) const override {
    const auto bytes = library_.RcData(id);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }
  std::optional<std::string> String(uint32_t id) const override { return library_.String(id); }
  // Nullopt for a library read from bytes alone, and for one whose file did not match its stamp
  // when opened, because file_ is empty for both.
  std::optional<RcDataPlace> Place(uint32_t id) const override {
    const auto place = library_.Place(kResourceTypeRcData, id);
    if (file_.empty() || !place) return std::nullopt;
    return RcDataPlace{file_, place->first, place->second, stamp_.Size, stamp_.Modified};
  }

 private:
  ResourceLibrary library_;
  fs::path file_;  // empty for a library read from bytes alone
  FileStamp stamp_;
};

// Scans the folder once; a folder that cannot be listed yields an empty set. The id is read before
// the first dot, so "01.jpg" is id 1 and "1.a.png" is skipped. Ids outside 0 to 65535 are ignored,
// and when two files share an id (say "1.jpg" and "1.png") emplace keeps whichever the iteration
// met first.
class FolderCardSet final : public CardSetFile {
 public:
  explicit FolderCardSet(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      if (!entry.is_regular_file(ec)) continue;
      const std::string name = Lower(entry.path().filename().string());
      if (name == "strings.txt") {
        ReadStrings(entry.path());
        continue;
      }
      const auto dot = name.find('.');
      if (dot == std::string::npos) continue;
      const std::string ext = name.substr(dot + 1);
      if (ext != "bmp" && ext != "png" && ext != "jpg" && ext != "jpeg") continue;
      const auto id = ParseNumber(std::string_view(name).substr(0, dot));
      if (!id || *id < 0 || *id > 0xFFFF) continue;
      files_.emplace(static_cast<uint32_t>(*id), entry.path());
    }
  }
  bool HasRcData(uint32_t id) const override { return files_.count(id) > 0; }
  std::vector<uint8_t> RcData(uint32_t id) const override {
    const auto it = files_.find(id);
    if (it == files_.end()) return {};
    // Bytes are read from disk on each call; a file over kMaxPictureFileSize or an unreadable one
    // gives an empty vector.
    return ReadWholeFile(it->second, kMaxPictureFileSize).value_or(std::vector<uint8_t>());
  }
  std::optional<RcDataPlace> Place(uint32_t id) const override {
    const auto it = files_.find(id);
    if (it == files_.end()) return std::nullopt;
    const auto stamp = StampOf(it->second);
    if (!stamp || stamp->Size > kMaxPictureFileSize) return std::nullopt;
    // A folder's resource is the whole file, so its offset is 0 and its size is the file size,
    // stamped at this call.
    return RcDataPlace{it->second, 0, stamp->Size, stamp->Size, stamp->Modified};
  }
  std::optional<std::string> String(uint32_t id) const override {
    const auto it = strings_.find(id);
    // An empty value such as "6717=" counts as absent, so Name moves on to its fallback.
    if (it == strings_.end() || it->second.empty()) return std::nullopt;
    return it->second;
  }

 private:
  // Splits on '\n' and drops a trailing '\r'. The value is everything after the first '=', kept
  // verbatim, spaces included. Lines with no '=' or a bad id are skipped, and a later line with
  // the same id replaces the earlier one.
  void ReadStrings(const fs::path& file) {
    const auto bytes = ReadWholeFile(file, kMaxStringsFileSize);
    if (!bytes) return;
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
      const auto eol = text.find('\n');
      std::string_view line = text.substr(0, eol);
      text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.empty() || line.front() == '#') continue;
      const auto eq = line.find('=');
      if (eq == std::string_view::npos) continue;
      const auto id = ParseNumber(line.substr(0, eq));
      if (!id || *id < 0 || *id > 0xFFFF) continue;
      strings_[static_cast<uint32_t>(*id)] = std::string(line.substr(eq + 1));
    }
  }

  std::map<uint32_t, fs::path> files_;
  std::map<uint32_t, std::string> strings_;
};

}  // namespace

// For example, 3 gives "cdeck3.dll" and 20002 gives "scd2.dll", while 15000 in the vector range
// and any negative number match no branch and give an empty name.
std::string CardSetFileName(int set) {
  if (set == kBuiltInCardSet) return "sdeck.dll";
  if (set > 0 && set <= kLastFixedCardSet) return "cdeck" + std::to_string(set) + ".dll";
  if (IsScalableCardSet(set)) return "scd" + std::to_string(set - kScalableCardSetBase) + ".dll";
  return {};
}

std::unique_ptr<CardSetFile> OpenCardSetFolder(const fs::path& folder) {
  return std::make_unique<FolderCardSet>(folder);
}

std::unique_ptr<CardSetFile> OpenCardSetLibrary(std::vector<uint8_t> bytes) {
  auto library = ResourceLibrary::Parse(std::move(bytes));
  if (!library) return nullptr;
  return std::make_unique<LibraryCardSet>(std::move(*library));
}

// The stamp is taken before the bytes are read. If the stamp failed or its size differs from the
// number of bytes read, the set is built without its path, so Place answers nullopt and the bytes
// held in memory serve every read.
std::unique_ptr<CardSetFile> CardSetFile::Open(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return OpenCardSetFolder(path);
  const auto stamp = StampOf(path);
  auto bytes = ReadWholeFile(path);
  if (!bytes) return nullptr;
  const std::uintmax_t read = bytes->size();
  auto library = ResourceLibrary::Parse(std::move(*bytes));
  if (!library) return nullptr;
  // Bytes that are not the file as stamped (it changed meanwhile) are never looked for in it again.
  if (!stamp || stamp->Size != read) return std::make_unique<LibraryCardSet>(std::move(*library));
  return std::make_unique<LibraryCardSet>(std::move(*library), path, *stamp);
}

// Oversized or out-of-bounds places are refused before any read. The last test subtracts, not
// adds, because Offset <= FileSize has already been checked: with FileSize 100, Offset 90 and Size
// 20, 20 > 10 rejects it without any risk of overflow.
std::vector<uint8_t> ReadRcDataPlace(const RcDataPlace& place) {
  const auto stamp = StampOf(place.File);
  if (!stamp || stamp->Size != place.FileSize || stamp->Modified != place.Modified ||
      place.Size > kMaxPictureFileSize || place.Offset > place.FileSize || place.Size > place.FileSize - place.Offset)
    return {};
  std::ifstream in(place.File, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<std::size_t>(place.Size));
  in.seekg(static_cast<std::streamoff>(place.Offset));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read, for instance a file truncated after the stamp was taken, gives an empty vector
  // instead of a partly filled one.
  if (!in || static_cast<std::uintmax_t>(in.gcount()) != place.Size) return {};
  return bytes;
}

std::string CardSetFile::Name(const std::string& language) const {
  uint32_t id = kSetNameString;
  // "it" shares the English string; "de" and unknown languages go straight to 6717, and an absent
  // language string also falls back to 6717, then to "".
  if (language == "en" || language == "it") id = kSetNameEnglishString;
  else if (language == "fr") id = kSetNameFrenchString;
  else if (language == "ru") id = kSetNameRussianString;
  if (auto name = String(id)) return *name;
  return String(kSetNameString).value_or("");
}

int CardSetFile::Number(uint32_t id, int fallback) const {
  const auto text = String(id);
  if (!text) return fallback;
  const auto v = ParseNumber(*text);
  // ParseNumber yields a long long, so values outside int such as "3000000000" take the fallback
  // instead of being truncated.
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return fallback;
  return static_cast<int>(*v);
}

std::string CardSetFile::Description() const {
  std::string out;
  // The order is 6718, 6722, 6719; with 6718 "A", 6722 absent and 6719 "C" the result is "A;\nC".
  for (uint32_t id : {kSetDescription1String, kSetDescription2String, kSetDescription3String}) {
    const auto line = String(id);
    if (!line) continue;
    if (!out.empty()) out += ";\n";
    out += *line;
  }
  return out;
}

namespace {

// The set a file or folder name stands for ("cdeck12.dll", "SCD3", ...), or nullopt.
std::optional<int> SetOfName(std::string name, bool directory) {
  // A file must end in ".dll", which is cut off; a folder name is taken whole.
  name = Lower(std::move(name));
  if (!directory) {
    if (!name.ends_with(".dll")) return std::nullopt;
    name.resize(name.size() - 4);
  }
  int base;
  std::string_view digits(name);
  if (digits.starts_with("cdeck")) {
    digits.remove_prefix(5);
    base = 0;
  } else if (digits.starts_with("scd")) {
    digits.remove_prefix(3);
    base = kScalableCardSetBase;
  } else {
    return std::nullopt;
  }
  // Only plain digits are accepted, so spaces or a sign that ParseNumber would allow are refused
  // here.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const auto n = ParseNumber(digits);
  // "cdeck" numbers run from 1 to kLastFixedCardSet and "scd" numbers from 1 to 1000000, so "scd3"
  // gives 20003 while "cdeck0.dll" and "sdeck.dll" give nullopt.
  if (!n || *n < 1 || *n > (base == 0 ? kLastFixedCardSet : 1000000)) return std::nullopt;
  return base + static_cast<int>(*n);
}

}  // namespace

// The map orders the result by id; if both "cdeck3.dll" and a "cdeck3" folder exist, emplace keeps
// the one iterated first.
std::vector<CardSetEntry> ListCardSetFiles(const fs::path& programFolder) {
  std::map<int, fs::path> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(programFolder, ec)) {
    const bool directory = entry.is_directory(ec);
    if (!directory && !entry.is_regular_file(ec)) continue;
    if (const auto set = SetOfName(entry.path().filename().string(), directory)) found.emplace(*set, entry.path());
  }
  std::vector<CardSetEntry> sets;
  for (auto& [id, path] : found) sets.push_back({id, path});
  return sets;
}

// A matching file returns at once, while a matching folder is only remembered, so "cdeck2.dll" is
// chosen over a "cdeck2" folder whatever the iteration order.
std::optional<fs::path> FindCardSetFile(const fs::path& programFolder, int set) {
  const std::string file = CardSetFileName(set);
  if (file.empty()) return std::nullopt;
  const std::string folder = file.substr(0, file.size() - 4);
  std::error_code ec;
  std::optional<fs::path> asFolder;
  for (const auto& entry : fs::directory_iterator(programFolder, ec)) {
    const std::string name = Lower(entry.path().filename().string());
    if (name == file && entry.is_regular_file(ec)) return entry.path();
    if (name == folder && entry.is_directory(ec)) asFolder = entry.path();
  }
  return asFolder;
}

}  // namespace quillon
