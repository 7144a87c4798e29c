#pragma once

// The customization details of a custom game: each rule item's custom value beside the base game's
// default, as the "Customization details" dialog shows them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/custom_games.h"
#include "i18n/text.h"

namespace quillon {

inline constexpr const char* kNotCustomizableText =
    QUILLON_TEXT("quillon::Rules", "Undefined or can not be customized");

struct CustomizationItem {
  std::string Caption;
  bool Customizable = false;  // false: both values read kNotCustomizableText
  std::string CustomValue;
  std::string DefaultValue;
  bool Differs = false;  // the custom value is shown in bold
};

struct CustomizationDetails {
  std::string Title;     // "Customization details for game '%s'"
  std::string BaseName;  // shown after "The game is based on:"
  int32_t Base = 0;
  int HelpTopic = 0;  // "Original rules": the base's help topic
  std::vector<CustomizationItem> Items;
};

// The details of a custom game type; nullopt for a standard type, a missing record or an unknown base.
std::optional<CustomizationDetails> GetCustomizationDetails(int32_t type, const TCustomGamesList& customs);

}  // namespace quillon
