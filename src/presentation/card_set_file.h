#pragma once

// Card set files: where they are, what they are called, and reading their resources.
//
// A set is either a resource library ("cdeck3.dll", "scd2.dll", "sdeck.dll") or a folder of the same
// name without ".dll" ("cdeck3", "scd2") that holds each resource as a numbered picture file
// ("1.jpg", "11001.bmp", ...) and its strings in "strings.txt" (UTF-8 lines "6717=Name"; '#' starts
// a comment). Both are read as untrusted data. Names are matched without regard to case.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

// Card set identifiers.
inline constexpr int kBuiltInCardSet = 0;
inline constexpr int kLastFixedCardSet = 10000;
inline constexpr int kFirstVectorCardSet = 10001;
inline constexpr int kLastVectorCardSet = 20000;
inline constexpr int kScalableCardSetBase = 20000;
inline constexpr int kDefaultScalableCardSet = 20001;

inline bool IsFixedCardSet(int set) { return set >= kBuiltInCardSet && set <= kLastFixedCardSet; }
inline bool IsVectorCardSet(int set) { return set >= kFirstVectorCardSet && set <= kLastVectorCardSet; }
inline bool IsScalableCardSet(int set) { return set > kScalableCardSetBase; }

// String resources of a set.
inline constexpr uint32_t kSetNameString = 6717;          // German, and every language's fallback
inline constexpr uint32_t kSetNameRussianString = 6737;
inline constexpr uint32_t kSetNameFrenchString = 6739;
inline constexpr uint32_t kSetNameEnglishString = 6738;   // English and Italian
inline constexpr uint32_t kSetInternalIdString = 6726;
inline constexpr uint32_t kSetColorsString = 6721;
inline constexpr uint32_t kSetDescription1String = 6718;
inline constexpr uint32_t kSetDescription2String = 6722;
inline constexpr uint32_t kSetDescription3String = 6719;
inline constexpr uint32_t kSetJumboString = 6720;

// RCDATA numbers: a fixed-size set's pictures are k + offset by size; a scalable set's are plain.
inline constexpr uint32_t kSmallSizeOffset = 11000;
inline constexpr uint32_t kLargeSizeOffset = 12000;
inline constexpr uint32_t kFixedJokerResource = 53;
inline constexpr uint32_t kScalableJokerResource = 53;
inline constexpr uint32_t kScalableBackResource = 66;
inline constexpr uint32_t kScalableMarkerResource = 70;

// "cdeck3.dll", "scd2.dll"; "sdeck.dll" for set 0 (the built-in set's small and large sizes; its
// normal size is drawn in code); empty for the vector range and negative numbers.
std::string CardSetFileName(int set);

// Where a resource's bytes lie on disk, and the file as it was when they were found there: enough
// to read them again when they are needed instead of keeping them.
struct RcDataPlace {
  std::filesystem::path File;
  std::uintmax_t Offset = 0;
  std::uintmax_t Size = 0;
  std::uintmax_t FileSize = 0;
  std::filesystem::file_time_type Modified;
};

// The bytes at a place; empty when the file is gone or has changed since (another size or time).
std::vector<uint8_t> ReadRcDataPlace(const RcDataPlace& place);

class CardSetFile {
 public:
  virtual ~CardSetFile() = default;
  // The set at a path: a folder or a resource library; null when neither can be read.
  static std::unique_ptr<CardSetFile> Open(const std::filesystem::path& path);

  virtual bool HasRcData(uint32_t id) const = 0;
  // The resource's bytes; empty when it is absent or unreadable.
  virtual std::vector<uint8_t> RcData(uint32_t id) const = 0;
  virtual std::optional<std::string> String(uint32_t id) const = 0;
  // Where the resource lies on disk; nullopt when it is absent or the set was not read from a file.
  virtual std::optional<RcDataPlace> Place(uint32_t id) const = 0;

  // The set's name for a language ("en", "de", "fr", "it", "ru"): its own string, else string 6717.
  std::string Name(const std::string& language) const;
  // Decimal strings (internal number, colours needed): the value, or the fallback when absent or not a number.
  int Number(uint32_t id, int fallback) const;
  // The description shown under the preview: 6718, 6722 and 6719, those present, joined by ";" and a line break.
  std::string Description() const;
};

// A set read from a folder of numbered files.
std::unique_ptr<CardSetFile> OpenCardSetFolder(const std::filesystem::path& folder);
// A set read from the bytes of a resource library (null when they are not one).
std::unique_ptr<CardSetFile> OpenCardSetLibrary(std::vector<uint8_t> bytes);

// The file or folder of a set in the program folder (any case), or nullopt.
std::optional<std::filesystem::path> FindCardSetFile(const std::filesystem::path& programFolder, int set);

// Every card set in the program folder: fixed-size sets "cdeck" n (id n, 1 to 10000) and scalable
// sets "scd" n (id 20000 + n), files and folders, ascending by id; "sdeck" and vector sets are not listed.
struct CardSetEntry {
  int Id = 0;
  std::filesystem::path Path;
};
std::vector<CardSetEntry> ListCardSetFiles(const std::filesystem::path& programFolder);

}  // namespace quillon
