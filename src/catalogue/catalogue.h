#pragma once

// The game catalogue: every standard game type by number, with its name, its attributes for the
// game list, its layout extent, its jumbo spacing ratios and its rule defaults; the sixteen types
// that can be dealt; and the per-game window placement and autoplay table kept in goptions.dat.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "i18n/text.h"

namespace quillon {

// ---- Game type numbers -------------------------------------------------------------------------

inline constexpr int32_t kStandardGameCount = 537;  // types 0..536
inline constexpr int32_t kNoGameType = -1;
// The type that stands in for a missing or unknown one (Topsy-Turvy Queens; dealt as kFallbackDealType).
inline constexpr int32_t kFallbackGameType = 1;
// Clock: the stuck check never looks at it (a game without a deal of its own here).
inline constexpr int32_t kClockGameType = 480;
inline constexpr int32_t kFirstCustomGameType = 1000;  // custom game n has type 1000 + n
inline constexpr std::size_t kMaxGameNameLength = 29;
inline constexpr std::size_t kMaxGroupsLength = 8;

inline constexpr bool IsStandardGameType(int32_t type) { return type >= 0 && type < kStandardGameCount; }
inline constexpr bool IsCustomGameType(int32_t type) { return type >= kFirstCustomGameType; }

// A type read back from the settings: negative values and 537..999 become kFallbackGameType.
int32_t NormalizeStoredGameType(int32_t type);

// ---- Static tables, indexed by standard type -----------------------------------------------------

struct GameInfoEntry {
  uint8_t Difficulty;       // 1 easy, 2 average, 3 difficult
  uint8_t WinOdds;          // percentage of winnable deals, 1..99
  uint8_t Decks;            // 52-card packs, 1..4
  std::string_view Groups;  // one group code character per group, at most 8
  bool AutoplayAllowed;
};

struct LayoutSize {
  int32_t Width;  // pixels at the normal 71 x 96 card size
  int32_t Height;
};

struct JumboRatio {
  float Horizontal;
  float Vertical;
};

struct RuleItem {
  bool Editable;
  int32_t Value;
};

// Default rule values of a standard game, and which of them the rule editor may change.
struct RuleDefaultsEntry {
  bool Customizable;
  RuleItem Redeals;       // kNoRedeals, kUnlimitedRedeals, or 1..8
  RuleItem CardsOnClick;  // cards per stock click
  RuleItem dfTab;         // tableau rule code
  RuleItem dfeTab;        // empty tableau: a kEmptyTableau value
  RuleItem tabGrp;        // group moves: kSingleCards, kAnyGroup, or in sequence by a method
  RuleItem dfFnd;         // foundation rule code
  RuleItem dfFndTab;      // 1 cards may go back from the foundations to the tableau
};

template <typename T>
using StandardGameTable = std::array<T, kStandardGameCount>;

const StandardGameTable<std::string_view>& GameNames();
const StandardGameTable<GameInfoEntry>& GameInfo();
const StandardGameTable<LayoutSize>& LayoutExtent();
const StandardGameTable<JumboRatio>& JumboRatios();
const StandardGameTable<RuleDefaultsEntry>& RuleDefaults();

// A ratio above this sets the board's jumbo shift in that direction.
inline constexpr float kJumboThreshold = 1.001f;

// True for 0 <= type <= 536 when that game's rules may be modified.
bool IsCustomizableGame(int32_t type);

// ---- Rule codes -----------------------------------------------------------------------------------
// The values of dfTab, dfFnd and tabGrp: a building method plus a direction. RuleForCode
// (games/move_rules.h) turns a code into its rule.
namespace rule_code {
// Methods.
inline constexpr int32_t kInSuit = 0;
inline constexpr int32_t kSameColour = 1;
inline constexpr int32_t kAlternateColour = 2;
inline constexpr int32_t kRegardlessOfSuit = 3;
inline constexpr int32_t kAnySuitButSame = 4;
// Any card on any, whatever its rank and suit (with a direction: 9, 41, 73; also 153).
inline constexpr int32_t kAnyCard = 9;
// Directions.
inline constexpr int32_t kUp = 0;
inline constexpr int32_t kDown = 32;
inline constexpr int32_t kUpOrDown = 64;
// Foundations building up or down from their start card (with a method).
inline constexpr int32_t kBothWays = 128;
// Any rank, by the method alone (144 in suit ... 148 any suit but the same).
inline constexpr int32_t kAnyRank = 144;
// The direction part of a code, and its method part.
inline constexpr int32_t DirectionOf(int32_t code) { return code & ~0xF; }
inline constexpr int32_t MethodOf(int32_t code) { return code & 0xF; }
// tabGrp only: no group moves at all, or any group regardless of rank and suit.
inline constexpr int32_t kSingleCards = 8;
inline constexpr int32_t kAnyGroup = 9;
}  // namespace rule_code

// dfeTab: what an empty tableau pile takes.
inline constexpr int32_t kEmptyTableauNothing = 0;
inline constexpr int32_t kEmptyTableauAnyCard = 1;
inline constexpr int32_t kEmptyTableauBeyondBase = 2;  // a King on Aces: the rank beyond the base
// Redeals besides a count 1..8.
inline constexpr int32_t kNoRedeals = -1;
inline constexpr int32_t kUnlimitedRedeals = -2;

// ---- Dealable types ------------------------------------------------------------------------------

enum class GameFamily { Bisley, Stalls, Carpet, FreeCell, Nestor, Klondike, Spider, MonteCarlo, Russian };

// The game types this program deals.
namespace game_type {
inline constexpr int32_t kBisley = 10;
inline constexpr int32_t kFlowerGarden = 14;
inline constexpr int32_t kCarpet = 17;
inline constexpr int32_t kFreeCell = 32;
inline constexpr int32_t kNestor = 71;
inline constexpr int32_t kKlondike = 108;
inline constexpr int32_t kSpider = 181;
inline constexpr int32_t kMonteCarlo = 186;
inline constexpr int32_t kYukon = 221;
inline constexpr int32_t kRelaxedFreecell = 459;
inline constexpr int32_t kThreeCells = 466;
inline constexpr int32_t kTwoCells = 467;
inline constexpr int32_t kHardCell = 487;
inline constexpr int32_t kOpenYukon = 514;
inline constexpr int32_t kBraveFreecell = 519;
inline constexpr int32_t kMoosehide = 531;
}  // namespace game_type

struct DealableGame {
  int32_t Type;
  std::string_view Name;
  GameFamily Family;
  uint8_t Difficulty;
  uint8_t WinOdds;
  uint8_t Decks;
};

std::span<const DealableGame> DealableGames();
// The deal of a type, or nullptr when the system has none for it (such a type is dealt as Bisley).
const DealableGame* FindDealableGame(int32_t type);
inline constexpr int32_t kFallbackDealType = game_type::kBisley;

// ---- Listed and random games ---------------------------------------------------------------------

inline constexpr int32_t kListedSetFirstType = 8;
inline constexpr int32_t kListedSetLastType = 223;
using ListedGameSet = std::bitset<kListedSetLastType - kListedSetFirstType + 1>;  // bit = type - 8

// The standard types the game selection list shows.
const ListedGameSet& ListedGames();
bool IsListedGame(int32_t type);

const std::array<int32_t, 7>& RandomGames();
// A draw "below n", e.g. the process-wide deal generator's Random.
using RandomBelow = std::function<uint32_t(uint32_t)>;
// Picks one of all seven RandomGames with random(7).
int32_t PickRandomGame(const RandomBelow& random);

// ---- Groups, odds and difficulty captions -------------------------------------------------------

struct GameGroupCaption {
  char Code;
  std::string_view Caption;
};

// The standard groups in the order the group list presents them.
const std::array<GameGroupCaption, 17>& StandardGameGroups();
inline constexpr char kAllGamesGroup = '0';
inline constexpr char kModifiedGamesGroup = '@';
inline constexpr char kNewGamesGroup = '=';
// User group g (1 favourites, 2 recently played, ...) has the character with code 70 + g.
inline constexpr char UserGroupCode(int groupNumber) { return static_cast<char>(70 + groupNumber); }

inline constexpr std::string_view kOddsOfWinningCaption = QUILLON_TEXT("quillon::Catalogue", "Odds of Winning");
inline constexpr std::string_view kModifiedDifficultyCaption = QUILLON_TEXT("quillon::Catalogue", "Modified");

std::string_view OddsLabel(int winOdds);   // custom games pass -1: "Unknown"
std::string OddsPercentText(int winOdds);  // "92%"
// "Easy", "Average", "Difficult" for 1..3; empty for any other level. The captions are English; the
// game list reads them in the interface language (games/game_selection.h).
std::string_view DifficultyCaption(int difficulty);

// ---- Names and types, standard and custom ---------------------------------------------------------

// What the catalogue needs to know about the custom games list.
class CustomGameDirectory {
 public:
  virtual ~CustomGameDirectory() = default;
  virtual int Count() const = 0;
  // The custom game at list position index, or nullopt when it cannot be read.
  virtual std::optional<std::string> GameName(int index) const = 0;
  virtual std::optional<int32_t> GameBase(int index) const = 0;
};

std::optional<std::string_view> StandardGameName(int32_t type);
// The first standard type whose name equals name exactly, else -1.
int32_t StandardGameType(std::string_view name);

// The name of a standard or custom type; nullopt for an invalid type or an unreadable custom game.
std::optional<std::string> GameName(int32_t type, const CustomGameDirectory* customs = nullptr);
// Standard names first, then 1000 + n for the first custom game n of that name; -1 when none.
int32_t GameTypeOfName(std::string_view name, const CustomGameDirectory* customs = nullptr);
// The type itself below 1000; a custom game's GameBase (nullopt when it cannot be read).
std::optional<int32_t> BaseGameType(int32_t type, const CustomGameDirectory* customs = nullptr);
// AutoplayAllowed of the base type; false when there is no valid base.
bool IsAutoplayAllowed(int32_t type, const CustomGameDirectory* customs = nullptr);

// ---- Window placement and autoplay per game (goptions.dat) --------------------------------------

struct coordtype {
  int16_t top = 0;
  int16_t left = 0;
  int16_t height = 0;
  int16_t width = 0;
  int16_t AutoPlay = 0;  // 0 automatic moves on, 1 off
  friend bool operator==(const coordtype&, const coordtype&) = default;
};

inline constexpr std::size_t kCoordRecordSize = 10;
std::array<uint8_t, kCoordRecordSize> EncodeCoord(const coordtype& c);
coordtype DecodeCoord(const uint8_t* bytes);  // reads kCoordRecordSize bytes

inline constexpr std::string_view kCoordFileName = "goptions.dat";

class CoordTable {
 public:
  static constexpr std::size_t kEntryCount = 801;  // 537..800 belong to no game but are kept
  static constexpr std::size_t kFileSize = 4 + kEntryCount * kCoordRecordSize;

  explicit CoordTable(const TRect& workArea);

  // top/left 4 inside the work area, height and width 20 less than it, autoplay on.
  static coordtype DefaultCoord(const TRect& workArea);
  void ResetToDefaults(const TRect& workArea);

  std::size_t size() const { return entries_.size(); }
  coordtype& operator[](std::size_t i) { return entries_.at(i); }
  const coordtype& operator[](std::size_t i) const { return entries_.at(i); }
  // The entry of a standard type (or any index up to 800), nullptr otherwise.
  coordtype* Entry(int32_t type);
  const coordtype* Entry(int32_t type) const;

  enum class LoadResult { Loaded, Missing, Damaged };
  // Missing file: entries untouched. Damaged file (unreadable, short, or without a version tag of three
  // characters): the entries read whole before the damage are kept, the others take their defaults.
  // After a load, zero heights and widths take the work-area based default.
  LoadResult LoadCoord(const std::filesystem::path& path, const TRect& workArea);
  // Writes through a temporary file in the same folder; false when the file could not be replaced.
  [[nodiscard]] bool SaveCoord(const std::filesystem::path& path) const;

  std::vector<uint8_t> Serialize() const;

 private:
  std::array<coordtype, kEntryCount> entries_;
};

}  // namespace quillon
