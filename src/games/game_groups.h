#pragma once

// User game groups (favourites, recently played games, further groups of the player's) and the
// groups file tolvarcust.dat.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "config/settings.h"
#include "games/custom_games.h"

namespace quillon {

class ByteReader;

struct CustomGroup {
  std::string Name;
  int Number = 0;  // the group's character has code 70 + Number
  char Code() const { return static_cast<char>(70 + Number); }
  friend bool operator==(const CustomGroup&, const CustomGroup&) = default;
};

inline constexpr const char* kGroupsFileName = "tolvarcust.dat";
inline constexpr const char* kOldGroupsFileName = "custom.dat";
inline constexpr std::size_t kMaxRecentGames = 15;

class GameGroups {
 public:
  // Starts from the catalogue's group strings, with no user groups yet.
  explicit GameGroups(TCustomGamesList& customs);

  std::vector<CustomGroup> CustomGroups;
  std::vector<int32_t> RecentList;  // newest first

  int CustomGroups_Number() const { return static_cast<int>(CustomGroups.size()); }
  char FavouritesChar() const;
  char RecentChar() const;

  // The group string of a standard or custom game (empty for an unknown type).
  std::string Groups(int32_t type) const;
  bool BelongsTo(int32_t type, char code) const;
  // Appends the character unless the game already has it (standard strings are cut to 8).
  void AddCode(int32_t type, char code);
  // Removes the first occurrence of the character.
  void RemoveCode(int32_t type, char code);

  void AddtoRecentlyPlayed(int32_t type);
  void ClearRecentlyPlayed();
  void AddToFavorites(int32_t type) { AddCode(type, FavouritesChar()); }
  void RemoveFromFavorites(int32_t type) { RemoveCode(type, FavouritesChar()); }

  // Custom game n was deleted: its recently played entry goes, and later custom games move down
  // one number, so that the list keeps naming the games it named.
  void CustomGameDeleted(int n);

  // The two default groups and the default favourites.
  void SetDefaults();

  // Reads tolvarcust.dat; when it does not exist, the older settings and custom.dat. A tolvarcust.dat
  // cut short keeps its groups and the entries before the cut; any other failure falls back to the
  // defaults, keeping what was applied before it; false when tolvarcust.dat is damaged.
  bool LoadGameGroups(const std::filesystem::path& newFile, const std::filesystem::path& oldFile,
                      SettingsBackend* settings);
  bool LoadFromBytes(std::span<const uint8_t> bytes);
  [[nodiscard]] bool SaveGameGroups(const std::filesystem::path& newFile) const;
  std::vector<uint8_t> Serialize() const;

 private:
  bool IsKnownType(int32_t type) const;
  void AddDefaultFavourites();
  void EnsureRecentGroup();
  void FallBack();
  // How far the group blocks could be read: all of them, up to where the file ends too soon, or not
  // at all (a value no file of ours holds).
  enum class BlocksRead { Whole, Cut, Bad };
  BlocksRead ReadBlocks(ByteReader& in, bool oldFile);

  TCustomGamesList& customs_;
  std::array<std::string, kStandardGameCount> standardGroups_;
};

}  // namespace quillon
