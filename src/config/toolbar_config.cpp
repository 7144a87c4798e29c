#include "config/toolbar_config.h"

#include <array>
#include <charconv>

#include "i18n/text.h"

namespace quillon {

namespace {

constexpr std::array<ToolbarButtonDef, 13> kButtons{{
    {0, QUILLON_TEXT("Toolbar", "Separator")},
    {1, QUILLON_TEXT("Toolbar", "Select Solitaire")},
    {2, QUILLON_TEXT("Toolbar", "Undo")},
    {3, QUILLON_TEXT("Toolbar", "Redo")},
    {4, QUILLON_TEXT("Toolbar", "Show Next Move")},
    {5, QUILLON_TEXT("Toolbar", "Autoplay")},
    {7, QUILLON_TEXT("Toolbar", "Options")},
    {8, QUILLON_TEXT("Toolbar", "Rules")},
    {9, QUILLON_TEXT("Toolbar", "New Game")},
    {10, QUILLON_TEXT("Toolbar", "Restart Game")},
    {11, QUILLON_TEXT("Toolbar", "Open Game")},
    {12, QUILLON_TEXT("Toolbar", "Save Game")},
    {13, QUILLON_TEXT("Toolbar", "Exit")},
}};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::span<const ToolbarButtonDef> ToolbarButtons() { return kButtons; }

const ToolbarButtonDef* FindToolbarButton(int code) {
  for (const ToolbarButtonDef& b : kButtons)
    if (b.Code == code) return &b;
  return nullptr;
}

std::vector<int> ParseToolbarConf(std::string_view text) {
  std::vector<int> codes;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view item = Trim(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    int code = -1;
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), code);
    if (item.empty() || ec != std::errc() || end != item.data() + item.size()) continue;
    if (FindToolbarButton(code)) codes.push_back(code);
  }
  return codes;
}

std::string FormatToolbarConf(const std::vector<int>& codes) {
  std::string text;
  for (int code : codes) {
    if (!text.empty()) text += ',';
    if (code < 10) text += '0';
    text += std::to_string(code);
  }
  return text;
}

int CollectStatisticsWithToolbar(int state, bool showNextMoveButton) {
  if (showNextMoveButton && (state == 0 || state == 1)) return state + 2;
  if (!showNextMoveButton && (state == 2 || state == 3)) return state - 2;
  return state;
}

}  // namespace quillon
