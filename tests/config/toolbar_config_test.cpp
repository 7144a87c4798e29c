#include "config/toolbar_config.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(ToolbarConf, ReadsCodesInOrderAndDropsWhatNamesNoButton) {
  struct Case {
    const char* text;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"09,01,00,02,03,00,05,00,07,08,00,13", {9, 1, 0, 2, 3, 0, 5, 0, 7, 8, 0, 13}},
      {"09,01,00,02,03,00,05,00,07,08,00,13,", {9, 1, 0, 2, 3, 0, 5, 0, 7, 8, 0, 13}},  // trailing comma
      {"06,14,99,x1,04,,12", {4, 12}},  // 06 and 14 are no buttons; text and empty items go
      {" 10 , 11", {10, 11}},
      {"", {}},
      {"-1,1", {1}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseToolbarConf(c.text), c.codes) << c.text;
}

TEST(ToolbarConf, WritesTwoDigitCodesWithoutATrailingComma) {
  EXPECT_EQ(FormatToolbarConf({9, 1, 0, 2, 3, 0, 5, 0, 7, 8, 0, 13}), kDefaultToolbarConf);
  EXPECT_EQ(FormatToolbarConf({}), "");
  EXPECT_EQ(FormatToolbarConf(ParseToolbarConf("4,12,")), "04,12");
}

TEST(ToolbarConf, EveryButtonHasANameAndTheSeparatorComesFirst) {
  ASSERT_FALSE(ToolbarButtons().empty());
  EXPECT_EQ(ToolbarButtons().front().Code, kToolbarSeparator);
  EXPECT_EQ(ToolbarButtons().front().Name, "Separator");
  EXPECT_EQ(FindToolbarButton(8)->Name, "Rules");
  EXPECT_EQ(FindToolbarButton(6), nullptr);
}

TEST(ToolbarConf, ShowNextMoveButtonSuspendsStatistics) {
  struct Case {
    int state;
    bool button;
    int expected;
  };
  const Case cases[] = {{0, true, 2}, {1, true, 3}, {2, true, 2}, {3, true, 3},
                        {0, false, 0}, {1, false, 1}, {2, false, 0}, {3, false, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(CollectStatisticsWithToolbar(c.state, c.button), c.expected) << c.state << " " << c.button;
}

}  // namespace
}  // namespace quillon
