#pragma once

// Custom games: named rule variants of a standard game, kept in custgame.dat.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace quillon {

// One custom game: 104 bytes in custgame.dat version 3.
struct TCustomGame {
  static constexpr std::size_t kSize = 104;

  int32_t GameBase = 0;
  std::string GameName;  // at most 29 characters, unique among standard and custom names
  coordtype coord;
  int32_t Decks = 0;
  int32_t Redeals = -1;      // -1 none, -2 unlimited, 1..8
  int32_t CardsOnClick = 1;  // 1 or 3
  int32_t Tableaus = 0;
  int32_t dfTab = 0;
  int32_t dfeTab = 0;   // 0 never filled, 1 any card or legal sequence, 2 King (or one rank beyond the base)
  int32_t tabGrp = 8;   // 8 single card only, 9 any group, 0..4 groups in sequence by method
  int32_t Foundations = 0;
  int32_t dfFnd = 0;
  int32_t dfFndTab = 0;  // 1 cards may go back from the foundations
  int32_t Reserved1 = 0;
  int32_t Reserved2 = 0;
  std::string GameGroup;  // up to 8 group characters

  std::vector<uint8_t> ToBytes() const;
  static TCustomGame FromBytes(const uint8_t* bytes);  // reads kSize bytes
  friend bool operator==(const TCustomGame&, const TCustomGame&) = default;
};

// A record whose base is a standard game and whose rule codes the builders know (anything else is a
// damaged record).
bool HasValidRules(const TCustomGame& g);

// The previous record (92 bytes): no dfFndTab and no reserved fields; GameGroup at offset 80.
struct TOldCustomGame {
  static constexpr std::size_t kSize = 92;
  static TCustomGame Convert(const uint8_t* bytes);  // reads kSize bytes
};

class CustomGameMissing : public std::out_of_range {
 public:
  CustomGameMissing() : std::out_of_range("Customized game does not exist") {}
};

inline constexpr const char* kCustomGamesFileName = "custgame.dat";

// The custom games in file order; list position n is game type 1000 + n.
class TCustomGamesList : public CustomGameDirectory {
 public:
  TCustomGamesList() { Games.reserve(800); }

  std::vector<TCustomGame> Games;

  void AddGame(const TCustomGame& game) { Games.push_back(game); }
  // Throws CustomGameMissing for an index beyond the list.
  TCustomGame GetGameByIndex(int n) const;
  TCustomGame* GetGamePointerByIndex(int n);
  const TCustomGame* GetGamePointerByIndex(int n) const;
  int GetGameIndex(const std::string& name) const;
  void RemoveGame(const std::string& name);
  void RemoveGameAt(int n);

  // Reads the file; a missing file, a wrong tag or version gives no games, and an error part-way
  // keeps the games read before it; a record with impossible values is skipped. False when the file
  // exists and is damaged.
  bool LoadGamesFromFile(const std::filesystem::path& path);
  // Writes version 3 through a temporary file; false when it could not be written.
  [[nodiscard]] bool SaveGamesToFile(const std::filesystem::path& path) const;
  std::vector<uint8_t> Serialize() const;
  // False when the bytes are not a whole, undamaged file (what could be read is added all the same).
  bool Deserialize(std::span<const uint8_t> bytes);

  // CustomGameDirectory.
  int Count() const override { return static_cast<int>(Games.size()); }
  std::optional<std::string> GameName(int index) const override;
  std::optional<int32_t> GameBase(int index) const override;
};

// ---- The rule editor's model ---------------------------------------------------------------------

// The editor's item indices that stand for a value of their own. The other lists follow the values:
// a building direction is an index into rule_code kUp, kDown, kUpOrDown, kAnyRank (kBothWays shows
// as up), a method is its rule_code method 0..4, and "Filling empty piles" is the kEmptyTableau value.
namespace editor_item {
inline constexpr int kNone = -1;             // a disabled choice, shown empty
inline constexpr int kNoRedeals = 0;         // "None"; items 1..8 are that many redeals
inline constexpr int kUnlimitedRedeals = 9;  // "Unlimited"
inline constexpr int kDealOneCard = 0;       // "Deal 1 card to the waste"
inline constexpr int kDealThreeCards = 1;    // "Deal 3 cards to the waste"
inline constexpr int kSingleCardsOnly = 0;   // group moves: none
inline constexpr int kAnyGroup = 1;          // group moves: any group regardless of suit or rank
inline constexpr int kFirstGroupMethod = 2;  // items 2..6: groups in sequence by the five methods
inline constexpr int kReturnNotAllowed = 0;  // cards back from the foundations "Is Not Allowed"
inline constexpr int kReturnAllowed = 1;     // "Is Allowed"
}  // namespace editor_item

struct RuleEditorChoices {
  // Item indices as the editor lists them; editor_item::kNone when the choice is disabled.
  int Redeals = editor_item::kNone;
  int StockClick = editor_item::kNone;
  int TabDirection = editor_item::kNone;
  int TabMethod = editor_item::kNone;
  int GroupMoves = editor_item::kNone;
  int EmptyTableau = editor_item::kNone;
  int FndDirection = editor_item::kNone;
  int FndMethod = editor_item::kNone;
  int ReturnFromFnd = editor_item::kNone;

  // Which choices may be changed for the base.
  bool RedealsEnabled = false, StockClickEnabled = false, TabDirectionEnabled = false, TabMethodEnabled = false,
       GroupMovesEnabled = false, EmptyTableauEnabled = false, FndDirectionEnabled = false,
       FndMethodEnabled = false, ReturnEnabled = false;
};

// The texts of the editor's lists.
std::vector<std::string> RedealChoiceTexts();
std::vector<std::string> StockClickChoiceTexts();
std::vector<std::string> DirectionChoiceTexts();
std::vector<std::string> MethodChoiceTexts();
std::vector<std::string> GroupMoveChoiceTexts();
std::vector<std::string> EmptyTableauChoiceTexts();
std::vector<std::string> ReturnChoiceTexts();

class RuleEditorModel {
 public:
  // Opens the editor for the current game (standard or custom).
  RuleEditorModel(int32_t gameType, const TCustomGamesList& customs);

  std::string Name;
  RuleEditorChoices Choices;
  int32_t Base() const { return base_; }
  const TCustomGame& StartValues() const { return start_; }
  bool OkEnabled() const { return !Name.empty(); }

  // The name as custgame.dat keeps it: Windows-1252, at most 29 characters (UTF-8 in memory).
  std::string StoredName() const;
  // The "already exists" refusal text for the current name, or empty when the name is free.
  std::string NameRefusal() const;
  // The record OK makes (call after NameRefusal() came back empty).
  TCustomGame MakeRecord(const CoordTable& coords, char favouritesChar) const;

 private:
  const TCustomGamesList& customs_;
  int32_t base_ = 0;
  TCustomGame start_;
};

// The building code of a direction and method item.
int32_t BuildingCode(int directionItem, int methodItem);
// The direction and method items of a building code (-1 when not one of the listed codes).
void SplitBuildingCode(int32_t code, int& directionItem, int& methodItem);

}  // namespace quillon
