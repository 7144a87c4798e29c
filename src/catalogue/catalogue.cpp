/*
 * Answers questions about game types and keeps the window table for each game. Standard types
 * index straight into GameNames, GameInfo and RuleDefaults. Custom types start at
 * kFirstCustomGameType and are resolved through an optional CustomGameDirectory, and a null
 * directory makes every custom lookup fail. The seven random games are also the only listed games.
 * CoordTable holds one coordtype per entry, stores each as five little-endian 16-bit fields behind
 * a short text tag, and loads forgivingly: whole records read are kept and the rest take defaults
 * from the work area.
 */
#include "catalogue/catalogue.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "i18n/text.h"
#include "io/binary_io.h"

namespace quillon {

// Negative types, and those in the gap between the standard games and the first custom type, map
// to the fallback. Custom types pass through without being checked against any directory.
int32_t NormalizeStoredGameType(int32_t type) {
  if (type < 0 || (type >= kStandardGameCount && type < kFirstCustomGameType)) return kFallbackGameType;
  return type;
}

bool IsCustomizableGame(int32_t type) {
  // The range check runs first so the index into RuleDefaults stays valid.
  return IsStandardGameType(type) && RuleDefaults()[static_cast<std::size_t>(type)].Customizable;
}

const DealableGame* FindDealableGame(int32_t type) {
  const auto& games = DealableGames();
  auto it = std::find_if(games.begin(), games.end(), [type](const DealableGame& g) { return g.Type == type; });
  return it == games.end() ? nullptr : &*it;
}

// ---- Listed and random games ---------------------------------------------------------------------

namespace {
using namespace game_type;
constexpr std::array<int32_t, 7> kRandomGames{kBisley, kFlowerGarden, kCarpet, kFreeCell, kNestor, kKlondike, kYukon};
}  // namespace

const ListedGameSet& ListedGames() {
  static const ListedGameSet set = [] {
    ListedGameSet s;
    // Bits are indexed from kListedSetFirstType, and only the random games are set.
    for (int32_t type : kRandomGames) s.set(static_cast<std::size_t>(type - kListedSetFirstType));
    return s;
  }();
  return set;
}

bool IsListedGame(int32_t type) {
  // The range check keeps the index inside the set before it is tested.
  if (type < kListedSetFirstType || type > kListedSetLastType) return false;
  return ListedGames().test(static_cast<std::size_t>(type - kListedSetFirstType));
}

const std::array<int32_t, 7>& RandomGames() { return kRandomGames; }

// The modulo keeps the index in 0..6 even if random returns n or more.
int32_t PickRandomGame(const RandomBelow& random) {
  const auto n = static_cast<uint32_t>(kRandomGames.size());
  // Every one of the seven can come up, Yukon included.
  return kRandomGames[random(n) % n];
}

// ---- Groups, odds and difficulty captions -------------------------------------------------------

const std::array<GameGroupCaption, 17>& StandardGameGroups() {
  static constexpr std::array<GameGroupCaption, 17> kGroups{{
      {'0', QUILLON_TEXT("quillon::Catalogue", "All Games")},
      {'4', QUILLON_TEXT("quillon::Catalogue", "Adding and Pairing Games")},
      {'1', QUILLON_TEXT("quillon::Catalogue", "Bisley Type")},
      {'6', QUILLON_TEXT("quillon::Catalogue", "Canfield Type")},
      {'9', QUILLON_TEXT("quillon::Catalogue", "Castle Type")},
      {':', QUILLON_TEXT("quillon::Catalogue", "Fan Type")},
      {'2', QUILLON_TEXT("quillon::Catalogue", "Forty Thieves Type")},
      {'3', QUILLON_TEXT("quillon::Catalogue", "FreeCell Type")},
      {'8', QUILLON_TEXT("quillon::Catalogue", "Klondike Type")},
      {'>', QUILLON_TEXT("quillon::Catalogue", "Non-Builders")},
      {'7', QUILLON_TEXT("quillon::Catalogue", "Original Games")},
      {';', QUILLON_TEXT("quillon::Catalogue", "Spider Type")},
      {'B', QUILLON_TEXT("quillon::Catalogue", "Yukon Type")},
      {'5', QUILLON_TEXT("quillon::Catalogue", "Small Layouts")},
      {'<', QUILLON_TEXT("quillon::Catalogue", "Large Layouts")},
      {'@', QUILLON_TEXT("quillon::Catalogue", "Modified Games")},
      {'=', QUILLON_TEXT("quillon::Catalogue", "New Games")},
  }};
  return kGroups;
}

// The bands are half-open: 9 is Very Low, 10 is Low, 50 is Average, 51 is Above Average, and 80
// and up is Very High; a negative value means unknown.
std::string_view OddsLabel(int winOdds) {
  if (winOdds < 0) return QUILLON_TEXT("quillon::Catalogue", "Unknown");
  if (winOdds < 10) return QUILLON_TEXT("quillon::Catalogue", "Very Low");
  if (winOdds < 30) return QUILLON_TEXT("quillon::Catalogue", "Low");
  if (winOdds < 40) return QUILLON_TEXT("quillon::Catalogue", "Below Average");
  if (winOdds < 51) return QUILLON_TEXT("quillon::Catalogue", "Average");
  if (winOdds < 70) return QUILLON_TEXT("quillon::Catalogue", "Above Average");
  if (winOdds < 80) return QUILLON_TEXT("quillon::Catalogue", "High");
  return QUILLON_TEXT("quillon::Catalogue", "Very High");
}

std::string OddsPercentText(int winOdds) { return std::to_string(winOdds) + "%"; }

std::string_view DifficultyCaption(int difficulty) {
  switch (difficulty) {
    case 1: return QUILLON_TEXT("quillon::Catalogue", "Easy");
    case 2: return QUILLON_TEXT("quillon::Catalogue", "Average");
    case 3: return QUILLON_TEXT("quillon::Catalogue", "Difficult");
    // Any other level gives an empty view.
    default: return {};
  }
}

// ---- Names and types ------------------------------------------------------------------------------

std::optional<std::string_view> StandardGameName(int32_t type) {
  // The range check runs before GameNames is indexed.
  if (!IsStandardGameType(type)) return std::nullopt;
  return GameNames()[static_cast<std::size_t>(type)];
}

int32_t StandardGameType(std::string_view name) {
  const auto& names = GameNames();
  // Exact, case-sensitive match; the first equal name gives its index as the type.
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? kNoGameType : static_cast<int32_t>(it - names.begin());
}

namespace {
// Maps a custom type to its directory index. It also fails for a null directory or an index at or
// beyond Count, such as kFirstCustomGameType plus Count.
std::optional<int> CustomIndex(int32_t type, const CustomGameDirectory* customs) {
  if (!IsCustomGameType(type) || customs == nullptr) return std::nullopt;
  const int index = type - kFirstCustomGameType;
  if (index >= customs->Count()) return std::nullopt;
  return index;
}
}  // namespace

std::optional<std::string> GameName(int32_t type, const CustomGameDirectory* customs) {
  if (auto standard = StandardGameName(type)) return std::string(*standard);
  if (auto index = CustomIndex(type, customs)) return customs->GameName(*index);
  return std::nullopt;
}

int32_t GameTypeOfName(std::string_view name, const CustomGameDirectory* customs) {
  // A standard name wins over a custom game of the same name; among custom games the lowest index
  // wins.
  if (int32_t type = StandardGameType(name); type != kNoGameType) return type;
  if (customs != nullptr) {
    const int count = customs->Count();
    for (int n = 0; n < count; ++n) {
      if (auto custom = customs->GameName(n); custom && *custom == name) return kFirstCustomGameType + n;
    }
  }
  return kNoGameType;
}

std::optional<int32_t> BaseGameType(int32_t type, const CustomGameDirectory* customs) {
  // Non-custom types come back unchanged, even ones that are not standard games; IsAutoplayAllowed
  // checks that separately.
  if (!IsCustomGameType(type)) return type;
  if (auto index = CustomIndex(type, customs)) return customs->GameBase(*index);
  return std::nullopt;
}

bool IsAutoplayAllowed(int32_t type, const CustomGameDirectory* customs) {
  auto base = BaseGameType(type, customs);
  if (!base || !IsStandardGameType(*base)) return false;
  return GameInfo()[static_cast<std::size_t>(*base)].AutoplayAllowed;
}

// ---- Window placement and autoplay per game ---------------------------------------------------------

namespace {

// The version tag at the head of goptions.dat: the short string "6.1".
constexpr std::array<uint8_t, 4> kCoordFileTag{0x03, '6', '.', '1'};

// Clamps so a large work area does not wrap: a height of 70000 minus 20 becomes 32767.
int16_t ClampToInt16(int v) {
  return static_cast<int16_t>(
      std::clamp<int>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Stored as two's complement, low byte first, so -1 becomes FF FF.
void PutInt16(uint8_t* out, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  out[0] = static_cast<uint8_t>(u & 0xFF);
  out[1] = static_cast<uint8_t>(u >> 8);
}

int16_t GetInt16(const uint8_t* in) { return static_cast<int16_t>(static_cast<uint16_t>(in[0] | (in[1] << 8))); }

}  // namespace

// Fields are written as top, left, height, width and AutoPlay at offsets 0 to 8; DecodeCoord reads
// them in the same order.
std::array<uint8_t, kCoordRecordSize> EncodeCoord(const coordtype& c) {
  std::array<uint8_t, kCoordRecordSize> bytes{};
  PutInt16(&bytes[0], c.top);
  PutInt16(&bytes[2], c.left);
  PutInt16(&bytes[4], c.height);
  PutInt16(&bytes[6], c.width);
  PutInt16(&bytes[8], c.AutoPlay);
  return bytes;
}

coordtype DecodeCoord(const uint8_t* bytes) {
  coordtype c;
  c.top = GetInt16(bytes + 0);
  c.left = GetInt16(bytes + 2);
  c.height = GetInt16(bytes + 4);
  c.width = GetInt16(bytes + 6);
  c.AutoPlay = GetInt16(bytes + 8);
  return c;
}

CoordTable::CoordTable(const TRect& workArea) { ResetToDefaults(workArea); }

// A window 4 units in from the work area's corner and 20 units smaller on each axis, with autoplay
// off.
coordtype CoordTable::DefaultCoord(const TRect& workArea) {
  coordtype c;
  c.top = ClampToInt16(workArea.Top + 4);
  c.left = ClampToInt16(workArea.Left + 4);
  c.height = ClampToInt16(workArea.Height - 20);
  c.width = ClampToInt16(workArea.Width - 20);
  c.AutoPlay = 0;
  return c;
}

void CoordTable::ResetToDefaults(const TRect& workArea) { entries_.fill(DefaultCoord(workArea)); }

coordtype* CoordTable::Entry(int32_t type) {
  // Any type outside the table, negative ones included, gives nullptr.
  if (type < 0 || static_cast<std::size_t>(type) >= entries_.size()) return nullptr;
  return &entries_[static_cast<std::size_t>(type)];
}

const coordtype* CoordTable::Entry(int32_t type) const { return const_cast<CoordTable*>(this)->Entry(type); }

std::vector<uint8_t> CoordTable::Serialize() const {
  // The tag comes first, then each entry in table order, which is the layout LoadCoord expects.
  std::vector<uint8_t> bytes(kCoordFileTag.begin(), kCoordFileTag.end());
  bytes.reserve(kFileSize);
  for (const coordtype& c : entries_) {
    const auto record = EncodeCoord(c);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

CoordTable::LoadResult CoordTable::LoadCoord(const std::filesystem::path& path, const TRect& workArea) {
  std::error_code ec;
  const bool exists = std::filesystem::exists(path, ec);
  // A file confirmed missing returns before the reset, leaving the current entries untouched; an
  // error while checking existence is treated as damage instead.
  if (!ec && !exists) return LoadResult::Missing;

  // A failed open or a short file both leave fewer bytes than a whole table: the entries read whole
  // before the cut are kept, the others take their defaults.
  const std::optional<std::vector<uint8_t>> read = ec ? std::nullopt : ReadFilePrefix(path, kFileSize);
  // Resets before looking at the read, so every damaged load starts from defaults.
  ResetToDefaults(workArea);
  if (!read) return LoadResult::Damaged;
  // The version is not compared, but a tag that is no short text of three characters (zeros, noise)
  // is no table, and nothing after it is taken.
  const std::size_t tag = kCoordFileTag.size();
  // The first byte must equal the text length 3, and the next three bytes must be printable ASCII.
  const bool tagged = read->size() >= tag && (*read)[0] == tag - 1 &&
                      std::all_of(read->begin() + 1, read->begin() + static_cast<std::ptrdiff_t>(tag),
                                  [](uint8_t c) { return c >= 0x20 && c < 0x7F; });
  // Only whole records count: a read ending partway through a record drops that record, and no
  // more records than entries are decoded.
  const std::size_t whole = tagged ? std::min(entries_.size(), (read->size() - tag) / kCoordRecordSize) : 0;
  for (std::size_t i = 0; i < whole; ++i) entries_[i] = DecodeCoord(read->data() + tag + i * kCoordRecordSize);
  const coordtype fallback = DefaultCoord(workArea);
  // A zero height or width, whether from the file or from the reset, takes the default size; other
  // values, negative ones included, are kept.
  for (coordtype& c : entries_) {
    if (c.height == 0) c.height = fallback.height;
    if (c.width == 0) c.width = fallback.width;
  }
  // Loaded only for a tagged file read to the full table size; a shorter file is Damaged even
  // though its whole records were applied.
  return tagged && read->size() == kFileSize ? LoadResult::Loaded : LoadResult::Damaged;
}

bool CoordTable::SaveCoord(const std::filesystem::path& path) const { return WriteFileAtomic(path, Serialize()); }

}  // namespace quillon
