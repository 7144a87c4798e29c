#include "games/game_groups.h"

#include <algorithm>

#include "i18n/text.h"
#include "io/binary_io.h"

namespace quillon {

namespace {

// The default names of the two user groups (kept in the file as they are; the game list translates them).
constexpr const char* kFavouriteGames = QUILLON_TEXT("quillon::Catalogue", "Favorite Games");
constexpr const char* kRecentlyPlayedGames = QUILLON_TEXT("quillon::Catalogue", "Recently Played Games");
constexpr const char* kNoGroupName = "XXXXXXXX";
constexpr int32_t kDefaultFavourites[] = {1, 2, 4, 5, 16, 18};
constexpr std::size_t kNameField = 256;
constexpr std::size_t kEntrySize = 24;

}  // namespace

GameGroups::GameGroups(TCustomGamesList& customs) : customs_(customs) {
  for (std::size_t t = 0; t < standardGroups_.size(); ++t) standardGroups_[t] = std::string(GameInfo()[t].Groups);
}

char GameGroups::FavouritesChar() const { return CustomGroups.empty() ? 'G' : CustomGroups[0].Code(); }

char GameGroups::RecentChar() const { return CustomGroups.size() < 2 ? 'H' : CustomGroups[1].Code(); }

bool GameGroups::IsKnownType(int32_t type) const {
  return IsStandardGameType(type) || (IsCustomGameType(type) && type - kFirstCustomGameType < customs_.Count());
}

std::string GameGroups::Groups(int32_t type) const {
  if (IsStandardGameType(type)) return standardGroups_[static_cast<std::size_t>(type)];
  if (const TCustomGame* g = customs_.GetGamePointerByIndex(type - kFirstCustomGameType)) return g->GameGroup;
  return {};
}

bool GameGroups::BelongsTo(int32_t type, char code) const { return Groups(type).find(code) != std::string::npos; }

void GameGroups::AddCode(int32_t type, char code) {
  std::string* groups = nullptr;
  if (IsStandardGameType(type))
    groups = &standardGroups_[static_cast<std::size_t>(type)];
  else if (TCustomGame* g = customs_.GetGamePointerByIndex(type - kFirstCustomGameType))
    groups = &g->GameGroup;
  if (!groups || groups->find(code) != std::string::npos) return;
  groups->push_back(code);
  if (groups->size() > kMaxGroupsLength) groups->resize(kMaxGroupsLength);
}

void GameGroups::RemoveCode(int32_t type, char code) {
  std::string* groups = nullptr;
  if (IsStandardGameType(type))
    groups = &standardGroups_[static_cast<std::size_t>(type)];
  else if (TCustomGame* g = customs_.GetGamePointerByIndex(type - kFirstCustomGameType))
    groups = &g->GameGroup;
  if (!groups) return;
  if (auto pos = groups->find(code); pos != std::string::npos) groups->erase(pos, 1);
}

void GameGroups::AddtoRecentlyPlayed(int32_t type) {
  const char recent = RecentChar();
  AddCode(type, recent);
  auto it = std::find(RecentList.begin(), RecentList.end(), type);
  if (it == RecentList.end()) {
    RecentList.insert(RecentList.begin(), type);
    if (RecentList.size() > kMaxRecentGames) {
      RemoveCode(RecentList[kMaxRecentGames], recent);
      RecentList.erase(RecentList.begin() + static_cast<std::ptrdiff_t>(kMaxRecentGames));
    }
  } else if (it != RecentList.begin()) {
    std::rotate(RecentList.begin(), it, it + 1);
  }
}

void GameGroups::ClearRecentlyPlayed() {
  const char recent = RecentChar();
  for (int32_t t : RecentList) RemoveCode(t, recent);
  RecentList.clear();
}

void GameGroups::CustomGameDeleted(int n) {
  const int32_t deleted = kFirstCustomGameType + n;
  std::erase(RecentList, deleted);
  for (int32_t& t : RecentList)
    if (t > deleted) --t;
}

void GameGroups::AddDefaultFavourites() {
  for (int32_t t : kDefaultFavourites) AddCode(t, FavouritesChar());
}

void GameGroups::SetDefaults() {
  CustomGroups = {{kFavouriteGames, 1}, {kRecentlyPlayedGames, 2}};
  AddDefaultFavourites();
}

void GameGroups::FallBack() { SetDefaults(); }

void GameGroups::EnsureRecentGroup() {
  if (CustomGroups.size() == 1) CustomGroups.push_back({kRecentlyPlayedGames, 2});
}

// Reads the group blocks of CustomGroups in order. The entries before a cut are taken; a file that
// ends inside a block, or whose block counts more entries than it still holds, is Cut.
GameGroups::BlocksRead GameGroups::ReadBlocks(ByteReader& in, bool oldFile) {
  for (std::size_t j = 1; j <= CustomGroups.size(); ++j) {
    in.Skip(20);
    in.ShortString(kNameField - 1);
    const int32_t g = in.I32();
    in.Skip(20);
    int32_t c = in.I32();
    in.Skip(20);
    if (!in.ok()) return BlocksRead::Cut;
    if (c < 0) return BlocksRead::Bad;
    const bool cut = static_cast<std::size_t>(c) > in.remaining() / kEntrySize;
    if (cut) c = static_cast<int32_t>(in.remaining() / kEntrySize);
    const char code = static_cast<char>(70 + g);
    for (int32_t e = 0; e < c; ++e) {
      int32_t a = in.I32();
      const int32_t b = in.I32();
      in.Skip(16);
      if (!in.ok()) return BlocksRead::Cut;
      if (j == 2) {
        a = b;
        if (oldFile) {
          if (e >= static_cast<int32_t>(kMaxRecentGames)) break;
          RecentList.push_back(b);
        } else if (b >= kStandardGameCount && !IsKnownType(b)) {
          // A recently played custom game that could not be read this time (its record damaged, or
          // the whole custom games file) is no damage of this file, and its entry is kept as it is:
          // once the custom games are restored it names its game again. Deleting a custom game
          // removes its entry (CustomGameDeleted).
          if (IsCustomGameType(b) && RecentList.size() < kMaxRecentGames && e < static_cast<int32_t>(kMaxRecentGames))
            RecentList.push_back(b);
          continue;
        } else if (RecentList.size() < kMaxRecentGames && e < static_cast<int32_t>(kMaxRecentGames) && IsKnownType(b)) {
          RecentList.push_back(b);
        }
      }
      if (a < 0) return BlocksRead::Bad;
      if (a >= kStandardGameCount) {
        // "Error in TOLVARCUST.DAT file" / "...CUSTOM.DAT..."
        if (oldFile || !IsKnownType(a)) return BlocksRead::Bad;
      }
      AddCode(a, code);
    }
    if (cut) return BlocksRead::Cut;
  }
  return BlocksRead::Whole;
}

bool GameGroups::LoadFromBytes(std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  const int32_t n = in.I32();
  if (!in.ok() || n < 0 || static_cast<std::size_t>(n) > in.remaining() / kNameField) {
    FallBack();
    return false;
  }
  if (n == 0) {
    SetDefaults();
    // No groups is a whole file only when nothing follows (zeros over a file read as no groups).
    return in.remaining() == 0;
  }
  CustomGroups.clear();
  for (int32_t i = 1; i <= n; ++i) {
    std::string name = in.ShortString(kNameField - 1);
    if (name == kNoGroupName) {
      CustomGroups = {{kFavouriteGames, 1}};
      AddDefaultFavourites();
      break;
    }
    CustomGroups.push_back({name, i});
  }
  switch (ReadBlocks(in, false)) {
    case BlocksRead::Whole: break;
    case BlocksRead::Cut:
      // The groups and the entries before the cut are the player's: kept (the file is still told
      // as damaged and copied aside before it is written again).
      EnsureRecentGroup();
      return false;
    case BlocksRead::Bad: FallBack(); return false;
  }
  EnsureRecentGroup();
  return true;
}

bool GameGroups::LoadGameGroups(const std::filesystem::path& newFile, const std::filesystem::path& oldFile,
                                SettingsBackend* settings) {
  if (FileExists(newFile)) {
    auto bytes = ReadWholeFile(newFile);
    if (!bytes) {
      FallBack();
      return false;
    }
    return LoadFromBytes(*bytes);
  }
  // An older installation: the group names in the settings, the blocks in custom.dat.
  int32_t n = 0;
  if (settings) {
    if (auto v = settings->Read("Players", "Customs")) n = std::atoi(v->c_str());
  }
  if (n <= 0) {
    SetDefaults();
    return true;
  }
  CustomGroups.clear();
  for (int32_t i = 1; i <= n && i <= 255; ++i) {
    std::string name = kNoGroupName;
    if (auto v = settings->Read("Players", "C" + std::to_string(i))) name = *v;
    if (name == kNoGroupName) {
      CustomGroups = {{kFavouriteGames, 1}};
      AddDefaultFavourites();
      break;
    }
    CustomGroups.push_back({name, i});
  }
  auto bytes = ReadWholeFile(oldFile);
  if (!bytes) {
    FallBack();
    return true;  // the older file is only read, never written: nothing to keep
  }
  ByteReader in(*bytes);
  if (ReadBlocks(in, true) != BlocksRead::Whole) {
    FallBack();
    return true;
  }
  EnsureRecentGroup();
  return true;
}

std::vector<uint8_t> GameGroups::Serialize() const {
  ByteWriter w;
  w.I32(static_cast<int32_t>(CustomGroups.size()));
  for (const auto& g : CustomGroups) w.ShortString(g.Name, kNameField - 1);
  for (std::size_t j = 0; j < CustomGroups.size(); ++j) {
    const CustomGroup& group = CustomGroups[j];
    w.Zeros(20);
    w.ShortString(group.Name, kNameField - 1);
    w.I32(group.Number);
    w.Zeros(20);
    std::vector<std::pair<int32_t, int32_t>> entries;
    if (j == 1) {
      for (std::size_t a = 0; a < RecentList.size(); ++a) entries.emplace_back(static_cast<int32_t>(a), RecentList[a]);
    } else {
      for (int32_t t = 0; t < kStandardGameCount; ++t)
        if (standardGroups_[static_cast<std::size_t>(t)].find(group.Code()) != std::string::npos)
          entries.emplace_back(t, 1);
    }
    w.I32(static_cast<int32_t>(entries.size()));
    w.Zeros(20);
    for (const auto& [a, b] : entries) {
      w.I32(a);
      w.I32(b);
      w.Zeros(16);
    }
  }
  return w.Take();
}

bool GameGroups::SaveGameGroups(const std::filesystem::path& newFile) const {
  return WriteFileAtomic(newFile, Serialize());
}

}  // namespace quillon
