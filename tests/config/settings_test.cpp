#include "config/settings.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(SettingsStore, DefaultsDependOnTheMachine) {
  MachineFacts wide;
  wide.ScreenWidth = 1024;
  MachineFacts narrow;
  narrow.ScreenWidth = 800;
  const Settings a(wide), b(narrow);
  EXPECT_TRUE(a.Bool("Large Buttons"));
  EXPECT_EQ(a.Int("CardSize"), 2);
  EXPECT_FALSE(b.Bool("Large Buttons"));
  EXPECT_EQ(b.Int("CardSize"), 1);
  EXPECT_EQ(a.Int("Game"), 10);
  EXPECT_EQ(a.Int("BoardColor"), 32768);
  EXPECT_EQ(a.String("tbconf"), "09,01,00,02,03,00,05,00,07,08,00,13");
  EXPECT_EQ(a.Int("Active_Player", "Players"), 0);
}

TEST(SettingsStore, EightBitDisplayOverrides) {
  MachineFacts m;
  m.EightBit = true;
  MemorySettingsBackend stored;
  stored.Write("Cards", "Highlight", "1");
  stored.Write("Cards", "ShadowStyle", "0");
  Settings s(m);
  s.Load(stored);
  EXPECT_EQ(s.Int("ShadowStyle"), 2);
  EXPECT_FALSE(s.Bool("Highlight"));
  EXPECT_EQ(s.Int("Pattern_Type"), 0);
  EXPECT_EQ(s.Int("Back"), 13);
}

TEST(SettingsStore, LoadNormalisesAndFallsBackOnMalformedValues) {
  struct Case {
    const char* key;
    const char* stored;
    int32_t expected;
  };
  const Case cases[] = {
      {"Game", "-4", 1},    {"Game", "700", 1},  {"Game", "1003", 1003}, {"Game", "108", 108},
      {"Back", "5", 13},    {"Back", "100", 100}, {"DragSteps", "x7", 5}, {"ClickSteps", "", 4},
      {"MaxLog", "50000", 50000},
      {"MaxLog", "0", 2000}, {"MaxLog", "-7", 2000}, {"MaxLog", "1", 1},
  };
  for (const auto& c : cases) {
    MemorySettingsBackend stored;
    stored.Write("Cards", c.key, c.stored);
    Settings s;
    s.Load(stored);
    EXPECT_EQ(s.Int(c.key), c.expected) << c.key << "=" << c.stored;
  }
}

TEST(SettingsStore, SaveWritesEveryKeyButTheSelfWrittenOnes) {
  Settings s;
  s.SetBool("Play_Sound", false);
  s.SetInt("ClickSteps", 7);
  s.SetString("Saved_Solitaire", "Klondike_5.tolvar");
  MemorySettingsBackend out;
  ASSERT_TRUE(s.Save(out));
  EXPECT_EQ(out.Read("Cards", "Play_Sound"), "0");
  EXPECT_EQ(out.Read("Cards", "ClickSteps"), "7");
  EXPECT_EQ(out.Read("Cards", "Saved_Solitaire"), "Klondike_5.tolvar");
  EXPECT_FALSE(out.Read("Cards", "LocalizerExt").has_value());
  EXPECT_FALSE(out.Read("Players", "Active_Player").has_value());

  Settings back;
  back.Load(out);
  EXPECT_FALSE(back.Bool("Play_Sound"));
  EXPECT_EQ(back.Int("ClickSteps"), 7);
  EXPECT_THROW(back.Int("NoSuchKey"), std::out_of_range);
}

TEST(SettingsStore, ClearKeepsTheStartCounter) {
  MemorySettingsBackend stored;
  stored.Write("Cards", "u", "41");
  stored.Write("Cards", "Game", "108");
  stored.Write("Players", "Active_Player", "2");
  stored.Write("Toolbar2", "x", "1");
  stored.Write("Other", "keep", "1");
  Settings::Clear(stored);
  EXPECT_EQ(stored.Read("Cards", "u"), "41");
  EXPECT_FALSE(stored.Read("Cards", "Game").has_value());
  EXPECT_FALSE(stored.Read("Players", "Active_Player").has_value());
  EXPECT_FALSE(stored.Read("Toolbar2", "x").has_value());
  EXPECT_EQ(stored.Read("Other", "keep"), "1");
}

}  // namespace
}  // namespace quillon
