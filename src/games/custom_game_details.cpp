/*
 * Builds the rows of the customization details dialog for a custom game. Each row holds the
 * caption, whether the base game lets the item be changed, the custom game's value and the base's
 * default, both shown as the rule editor's choice texts. The local helpers turn stored rule codes
 * into list items the same way the editor does, through SplitBuildingCode and the redeal and
 * group-move item numbers. ItemText turns an item it cannot find into an empty string rather than
 * failing.
 */
#include "games/custom_game_details.h"

#include "i18n/text.h"

namespace quillon {

namespace {

// Lookup with a bounds check: -1, or any index past the end, gives an empty string, so a code with
// no item shows as a blank value.
std::string ItemText(const std::vector<std::string>& texts, int item) {
  return item >= 0 && item < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(item)] : std::string();
}

// kUnlimitedRedeals maps to the last item, 9, and counts 1..8 to their own items. Anything else,
// including 0, maps to item 0, "None".
std::string RedealText(int32_t redeals) {
  if (redeals == kUnlimitedRedeals) return ItemText(RedealChoiceTexts(), 9);
  if (redeals >= 1 && redeals <= 8) return ItemText(RedealChoiceTexts(), redeals);
  return ItemText(RedealChoiceTexts(), 0);
}

std::string GroupText(int32_t tabGrp) {
  if (tabGrp == rule_code::kSingleCards) return ItemText(GroupMoveChoiceTexts(), 0);
  if (tabGrp == rule_code::kAnyGroup) return ItemText(GroupMoveChoiceTexts(), 1);
  // Methods 0..4 come after the two fixed items, so a tabGrp of 2 shows item 4. Any other value
  // shows as an empty string.
  return ItemText(GroupMoveChoiceTexts(), tabGrp >= 0 && tabGrp <= 4 ? tabGrp + 2 : -1);
}

std::string DirectionText(int32_t code) {
  int direction = -1, method = -1;
  SplitBuildingCode(code, direction, method);
  return ItemText(DirectionChoiceTexts(), direction);
}

std::string MethodText(int32_t code) {
  int direction = -1, method = -1;
  SplitBuildingCode(code, direction, method);
  return ItemText(MethodChoiceTexts(), method);
}

}  // namespace

std::optional<CustomizationDetails> GetCustomizationDetails(int32_t type, const TCustomGamesList& customs) {
  if (!IsCustomGameType(type)) return std::nullopt;
  const TCustomGame* game = customs.GetGamePointerByIndex(type - kFirstCustomGameType);
  if (!game || !IsStandardGameType(game->GameBase)) return std::nullopt;
  const int32_t base = game->GameBase;
  // base has passed IsStandardGameType, the same check made before indexing the rule-default and
  // name tables.
  const RuleDefaultsEntry& d = RuleDefaults()[static_cast<std::size_t>(base)];

  CustomizationDetails details;
  details.Title = FillArgs(QUILLON_TR("quillon::Rules", "Customization details for game '%1'"), {game->GameName});
  details.BaseName = std::string(GameNames()[static_cast<std::size_t>(base)]);
  details.Base = base;
  // The help topic is offset from the base type: base 7 gives topic 107.
  details.HelpTopic = 100 + base;
  auto add = [&details](std::string caption, bool editable, std::string custom, std::string standard) {
    CustomizationItem item{std::move(caption), editable, std::move(custom), std::move(standard), false};
    // An item the base does not let the player change shows the not-customizable text in both
    // columns and is never marked as differing. Differences are judged on the shown texts, so two
    // codes that read the same do not count as differing.
    if (!editable) item.CustomValue = item.DefaultValue = Tr("quillon::Rules", kNotCustomizableText);
    item.Differs = editable && item.CustomValue != item.DefaultValue;
    details.Items.push_back(std::move(item));
  };
  // A building direction fixed by the base (128) cannot be customized, as in the rule editor.
  const bool tabDirection = d.dfTab.Editable && rule_code::DirectionOf(d.dfTab.Value) != rule_code::kBothWays;
  const bool fndDirection = d.dfFnd.Editable && rule_code::DirectionOf(d.dfFnd.Value) != rule_code::kBothWays;
  add(QUILLON_TR("quillon::Rules", "Number of redeals"), d.Redeals.Editable, RedealText(game->Redeals),
      RedealText(d.Redeals.Value));
  // The stock click only reads "three or not": a CardsOnClick of 3 shows the three-card item, and
  // every other value shows the one-card item.
  add(QUILLON_TR("quillon::Rules", "Stock click"), d.CardsOnClick.Editable,
      ItemText(StockClickChoiceTexts(), game->CardsOnClick == 3 ? 1 : 0),
      ItemText(StockClickChoiceTexts(), d.CardsOnClick.Value == 3 ? 1 : 0));
  add(QUILLON_TR("quillon::Rules", "Tableau building direction"), tabDirection, DirectionText(game->dfTab),
      DirectionText(d.dfTab.Value));
  // The method row depends only on dfTab.Editable, so a base whose direction is fixed can still
  // show its method as customizable.
  add(QUILLON_TR("quillon::Rules", "Tableau building method"), d.dfTab.Editable, MethodText(game->dfTab),
      MethodText(d.dfTab.Value));
  add(QUILLON_TR("quillon::Rules", "Group moves"), d.tabGrp.Editable, GroupText(game->tabGrp),
      GroupText(d.tabGrp.Value));
  add(QUILLON_TR("quillon::Rules", "Filling empty tableau piles"), d.dfeTab.Editable,
      ItemText(EmptyTableauChoiceTexts(), game->dfeTab), ItemText(EmptyTableauChoiceTexts(), d.dfeTab.Value));
  add(QUILLON_TR("quillon::Rules", "Foundation building direction"), fndDirection, DirectionText(game->dfFnd),
      DirectionText(d.dfFnd.Value));
  add(QUILLON_TR("quillon::Rules", "Foundation building method"), d.dfFnd.Editable, MethodText(game->dfFnd),
      MethodText(d.dfFnd.Value));
  add(QUILLON_TR("quillon::Rules", "Playing cards back to tableaus"), d.dfFndTab.Editable,
      ItemText(ReturnChoiceTexts(), game->dfFndTab), ItemText(ReturnChoiceTexts(), d.dfFndTab.Value));
  return details;
}

}  // namespace quillon
