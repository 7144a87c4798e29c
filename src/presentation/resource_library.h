#pragma once

// Resource-only libraries read and written as data. A card set file is such a library: numbered
// RCDATA resources (pictures) and a string table. The reader walks the file's section table and its
// three-level resource tree (type, number, language) and never loads or runs anything; every offset
// and count is checked against the file before it is followed, so a damaged or hostile file gives
// "no such resource", never a crash or an allocation sized by the file.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quillon {

inline constexpr uint32_t kResourceTypeString = 6;
inline constexpr uint32_t kResourceTypeRcData = 10;

class ResourceLibrary {
 public:
  // nullopt when the bytes are not a library with a readable resource tree.
  static std::optional<ResourceLibrary> Parse(std::vector<uint8_t> bytes);

  // The bytes of a numbered resource of a type (the first language found), or an empty span.
  std::span<const uint8_t> Resource(uint32_t type, uint32_t id) const;
  bool Has(uint32_t type, uint32_t id) const { return resources_.count(Key(type, id)) > 0; }
  std::span<const uint8_t> RcData(uint32_t id) const { return Resource(kResourceTypeRcData, id); }
  // Where a numbered resource's bytes lie in the library: their offset and size, or nullopt.
  std::optional<std::pair<std::size_t, std::size_t>> Place(uint32_t type, uint32_t id) const;
  // A string of the string table, as UTF-8; nullopt when absent or empty.
  std::optional<std::string> String(uint32_t id) const;
  // The numbers of the resources of one type, ascending.
  std::vector<uint32_t> Ids(uint32_t type) const;

 private:
  struct Span {
    std::size_t Offset = 0;
    std::size_t Size = 0;
  };
  static uint64_t Key(uint32_t type, uint32_t id) { return (uint64_t{type} << 32) | id; }

  std::vector<uint8_t> bytes_;
  std::map<uint64_t, Span> resources_;
};

// What a library to be written holds: RCDATA by number and strings by id (UTF-8).
struct ResourceLibraryContent {
  std::map<uint32_t, std::vector<uint8_t>> RcData;
  std::map<uint32_t, std::string> Strings;
};

// A resource-only 32-bit library holding the content (one ".rsrc" section, no code, no entry point).
std::vector<uint8_t> WriteResourceLibrary(const ResourceLibraryContent& content);

}  // namespace quillon
