#pragma once

// Players and their statistics: the per-game record Stat_Rec, the player record Stat_type, the
// player list with the current player, the statistics file tolvarstatn.dat and the imports of its
// older versions, and the custom-game statistics with tolvarcstat.dat and custstat.dat.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/text.h"

namespace quillon::records {

// Messages the records show; the shell shows them as message boxes captioned "Quillon".
class RecordMessages {
 public:
  virtual ~RecordMessages() = default;
  virtual void Warning(std::string_view text) = 0;
  virtual void Error(std::string_view text) = 0;
  // A data file that exists but could not be read whole (before anything can write over it).
  virtual void FileDamaged(const std::filesystem::path& /*file*/) {}
  // A whole data file left unused this time because a file it depends on was damaged (it is copied
  // aside too, and told with the damaged files).
  virtual void FileUnused(const std::filesystem::path& /*file*/) {}
};

inline constexpr const char* kUnableToReadStatistics = QUILLON_TEXT("Records", "Error:Unable to read statistics.");
inline constexpr std::string_view kDefaultPlayerName = "Default";
// A player's name as the player reads it: the default player's in the interface language (it is
// stored in English, and found by that name), every other name as it was typed.
std::string PlayerShownName(std::string_view stored);
inline constexpr int kMaxPlayers = 500;
inline constexpr int kNoScore = -1000;  // a game without a score (the board's kNoScore)

// ---- Stat_Rec -------------------------------------------------------------------------------------

struct Stat_Rec {
  static constexpr std::size_t kSize = 128;
  // The prefixes older files keep.
  static constexpr std::size_t kOldSize = 24;    // looses..BestTime and four reserved words
  static constexpr std::size_t kShortSize = 40;  // looses..TodayBestTime
  static constexpr std::size_t kHalfSize = 64;   // looses..SessionBestTime

  uint16_t looses = 0;
  uint16_t wins = 0;
  int32_t Score = 0;
  double BestTime = 0;
  double TodayDate = 0;
  uint16_t Today_looses = 0;
  uint16_t today_wins = 0;
  int32_t Today_Score = 0;
  double TodayBestTime = 0;
  uint16_t Session_looses = 0;
  uint16_t Session_wins = 0;
  int32_t Session_Score = 0;
  double SessionBestTime = 0;
  uint16_t MaxWonStreak = 0;
  uint16_t MaxLostStreak = 0;
  uint16_t CurrentStreak = 0;
  uint16_t StreakStatus = 0;
  uint16_t TodayMaxWonStreak = 0;
  uint16_t TodayMaxLostStreak = 0;
  uint16_t TodayCurrentStreak = 0;
  uint16_t TodayStreakStatus = 0;
  uint16_t SessionMaxWonStreak = 0;
  uint16_t SessionMaxLostStreak = 0;
  uint16_t SessionCurrentStreak = 0;
  uint16_t SessionStreakStatus = 0;
  int32_t TotalWinMoves = 0;
  int32_t TodayTotalWinMoves = 0;
  int32_t SessionTotalWinMoves = 0;
  uint16_t MinWinMoves = 0;
  uint16_t TodayMinWinMoves = 0;
  uint16_t SessionMinWinMoves = 0;
  uint16_t MaxWinMoves = 0;
  uint16_t TodayMaxWinMoves = 0;
  uint16_t SessionMaxWinMoves = 0;
  std::array<uint16_t, 12> reserved{};

  // Every field zero except TodayDate.
  static Stat_Rec Fresh(double today);
  std::array<uint8_t, kSize> ToBytes() const;
  // Reads kSize bytes.
  static Stat_Rec FromBytes(std::span<const uint8_t, kSize> bytes);
  // An older file's prefix: fields from looses up to `prefix` bytes are read, the rest stay zero.
  static Stat_Rec FromPrefix(std::span<const uint8_t> bytes, std::size_t prefix);

  friend bool operator==(const Stat_Rec&, const Stat_Rec&) = default;
};

// The per-load update's steps: a new day zeroes the Today fields, a new session the Session fields.
void ResetDayAndSession(Stat_Rec& r, double today);
// Adds whole hours to a negative BestTime and TodayBestTime (SessionBestTime is left alone).
void RepairNegativeTimes(Stat_Rec& r);
// A duration increased by whole hours while negative (bounded: a value no number of hours can repair
// becomes 0).
double AddHoursWhileNegative(double t);

// ---- Stat_type ------------------------------------------------------------------------------------

struct Stat_type {
  static constexpr std::size_t kSize = 104320;
  static constexpr std::size_t kGameEntries = 801;

  std::array<Stat_Rec, kGameEntries> statdata{};
  std::string player, username, country, email, reserved1, reserved2, reserved3;

  // A record with every entry fresh and the given name.
  static std::unique_ptr<Stat_type> Fresh(std::string_view name, double today);
  std::vector<uint8_t> ToBytes() const;
  static std::unique_ptr<Stat_type> FromBytes(std::span<const uint8_t> bytes);  // kSize bytes

  friend bool operator==(const Stat_type&, const Stat_type&) = default;
};

// ---- Player list ----------------------------------------------------------------------------------

class TPlayerList {
 public:
  int Count() const { return static_cast<int>(entries_.size()); }
  const std::string& Name(int i) const { return entries_.at(static_cast<std::size_t>(i)).name; }
  Stat_type& Record(int i) { return *entries_.at(static_cast<std::size_t>(i)).record; }
  const Stat_type& Record(int i) const { return *entries_.at(static_cast<std::size_t>(i)).record; }
  void Add(std::unique_ptr<Stat_type> record);  // the list string is the record's player field
  void Clear() { entries_.clear(); }
  // The first player of that exact name, or -1.
  int IndexOf(std::string_view name) const;
  // The first player of that name compared without regard to (ASCII) case, or -1.
  int IndexOfNoCase(std::string_view name) const;

  // Player_Index; always valid while the list is not empty.
  int Player_Index = 0;
  Stat_type& Current() { return Record(Player_Index); }
  const std::string& CurrentName() const { return Name(Player_Index); }

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<Stat_type> record;
  };
  std::vector<Entry> entries_;
};

// ---- Files ----------------------------------------------------------------------------------------

struct PlayerFiles {
  std::filesystem::path NewestPlayFile;  // tolvarstatn.dat
  std::filesystem::path NewPlayFile;     // tolvarstat.dat
  std::filesystem::path PlayFile;        // players.dat
  static PlayerFiles InFolder(const std::filesystem::path& dataFolder);
};

// What the oldest statistics file needs from the settings' "Players" section.
struct LegacyPlayerSettings {
  int Players = 0;        // key "Players"
  int Active_Player = 0;  // key "Active_Player"
  // Key "U" + n (1-based); empty or missing gives "Default".
  std::function<std::string(int)> UserName;
};

enum class PlayerSource { Current, V50, PlayersDat, Fresh, WrongTag };

// Fills the (emptied) list from the newest statistics file there is, following the load rules; the
// list ends with at least one player and a valid Player_Index. `today` is the current date.
PlayerSource LoadPlayerList(TPlayerList& list, const PlayerFiles& files, double today,
                            const LegacyPlayerSettings& legacy = {}, RecordMessages* messages = nullptr);

std::vector<uint8_t> EncodePlayerFile(const TPlayerList& list);
// Writes tolvarstatn.dat through a temporary file; false on failure (the old file then stays).
[[nodiscard]] bool SaveStandardPlayerStat(const TPlayerList& list, const std::filesystem::path& file);

// ---- Command line ----------------------------------------------------------------------------------

struct CommandLine {
  std::optional<std::string> PlayerName;  // from -u
  std::vector<std::string> Files;         // every other parameter
};
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// Makes the named player current when the name differs from the current player's and is in the list;
// true when the current player changed.
bool SelectPlayerByName(TPlayerList& list, std::string_view name);

// ---- Custom-game statistics -----------------------------------------------------------------------

struct TCustomStat {
  static constexpr std::size_t kSize = 416;
  static constexpr std::size_t kOldSize = 352;
  std::string GameName;  // at most 29 characters
  std::string Player;
  Stat_Rec Stat;
  friend bool operator==(const TCustomStat&, const TCustomStat&) = default;
};

class TCustomStatList {
 public:
  static constexpr int32_t kFileKind = 10, kVersion = 3, kEntryStart = 21, kEntryEnd = 31, kTrailer = 99;

  std::vector<TCustomStat>& Entries() { return entries_; }
  const std::vector<TCustomStat>& Entries() const { return entries_; }

  // The first entry of exactly that game and player, appended fresh when missing.
  TCustomStat& Get(std::string_view gameName, std::string_view player, double today);
  const TCustomStat* Find(std::string_view gameName, std::string_view player) const;
  // One fresh entry of the new game per player, in list order.
  void AddGame(std::string_view gameName, const TPlayerList& players, double today);
  void RemoveGame(std::string_view gameName);

  // Reads newFile (tolvarcstat.dat) or, when it is missing, oldFile (custstat.dat). Entries of players
  // not in the list are dropped, unless dropUnknownPlayers is off (the player list did not load whole:
  // those players may be missing only for that reason). A damaged file is reported to `messages`.
  // False when neither file could be read with a valid header.
  bool Load(const std::filesystem::path& newFile, const std::filesystem::path& oldFile, const TPlayerList& players,
            double today, bool dropUnknownPlayers = true, RecordMessages* messages = nullptr);
  std::vector<uint8_t> Encode() const;
  [[nodiscard]] bool Save(const std::filesystem::path& file) const;

  // Decodes a file's entries without filtering or resets; nullopt when the header is wrong. `intact`
  // tells whether the entries ended with the trailer and nothing after it.
  static std::optional<std::vector<TCustomStat>> Decode(std::span<const uint8_t> bytes, bool oldLayout,
                                                        bool* intact = nullptr);

 private:
  std::vector<TCustomStat> entries_;
};

}  // namespace quillon::records
