#pragma once

// What the game selection dialog shows, decided without a window: the group list and the game list
// it filters, the sort keys, the player's statistics panel and status marks, and the miniature
// preview of a game's table (the layout records and the drawing steps through the miniature deck
// strips).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/custom_games.h"
#include "games/game_groups.h"

namespace quillon {

// ---- Groups and the game list --------------------------------------------------------------------------

struct GameGroupEntry {
  char Code;
  std::string Caption;
};
// The catalogue's groups in their order, then each user group with code 70 + its number.
std::vector<GameGroupEntry> CreateGameTypeList(const GameGroups& groups);
// A stored GameGroup outside the list becomes 0 ("All Games").
int ValidGameGroup(int index, const std::vector<GameGroupEntry>& list);

struct GameListRow {
  int32_t Type = 0;
  std::string Name, Difficulty, Odds, Decks;
  int DifficultyKey = -1;  // -1 for custom games
  int OddsKey = -1;
};

// The rows of the group at `index`: the listed standard games of the group unless it is "Modified
// Games", then the custom games unless it is "New Games" (the recently played group only those in
// RecentList). Unsorted.
std::vector<GameListRow> BuildGameList(const std::vector<GameGroupEntry>& list, int index, const GameGroups& groups,
                                       const TCustomGamesList& customs);

// ColSort: 1 name, 2 difficulty, 3 odds, 4 decks; negative descending.
void SortGameList(std::vector<GameListRow>& rows, int colSort);
// A click on column key (1..4): the current key reverses, another sorts ascending.
int NextColSort(int colSort, int key);

// ---- Preview layouts ------------------------------------------------------------------------------------------

struct PreviewRecord {
  int16_t x = 0, y = 0;
  uint8_t code = 0;
  friend bool operator==(const PreviewRecord&, const PreviewRecord&) = default;
};

struct PreviewLayout {
  static constexpr int kMaxRecords = 500;
  uint8_t CellWidth = 24;
  uint8_t CellHeight = 33;
  std::vector<PreviewRecord> Records;
  friend bool operator==(const PreviewLayout&, const PreviewLayout&) = default;
};

std::vector<uint8_t> EncodePreviewLayout(const PreviewLayout& layout);
// nullopt for a short resource or a record count outside 0..500.
std::optional<PreviewLayout> DecodePreviewLayout(std::span<const uint8_t> bytes);

// The layout of a standard type, made once from a deal of the type on a table of its own: each pile
// as its empty mark (the stock as its frame and content marker), each visible card face up or down,
// at the largest miniature size whose table fits `fit` pixels. nullopt for a type without a deal.
std::optional<PreviewLayout> GamePreviewLayout(int32_t type);
inline constexpr int kPreviewWidth = 277;
inline constexpr int kPreviewHeight = 219;

// One drawing step of the preview.
struct PreviewStep {
  enum class Kind { Cell, Label, Icon };
  Kind kind = Kind::Cell;
  int cell = 0;  // strip cell (1..69) for Cell; for Icon the icon slot 88..90
  int mask = 0;  // mask cell for Cell; for Icon the outline cell, 0 for none
  int outlineMask = 0;
  bool turned = false;  // the outline and its mask turned by 180 degrees
  int x = 0, y = 0;
  std::string label;  // for Label
};

struct PreviewPlan {
  int StripWidth = 24;  // the strip set to draw with
  int Scale = 1;        // k: 2 at 192 pixels per inch and more
  int CellWidth = 0, CellHeight = 0;
  int OffsetX = 0, OffsetY = 0;
  int ExtentX = 0, ExtentY = 0;
  std::vector<PreviewStep> Steps;
};
// The strip set for a layout's cell width.
int PreviewStripWidth(int layoutCellWidth, bool highDpi);
// The steps that draw a layout on a picture of that size with a strip of stripCellHeight rows.
PreviewPlan PlanGamePreview(const PreviewLayout& layout, int pictureWidth, int pictureHeight, bool highDpi,
                            int stripCellHeight);

}  // namespace quillon
