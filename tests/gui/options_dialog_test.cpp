// The options dialog on a real window: its pages, what each control sets, and Cancel.
#include <gtest/gtest.h>

#include <QTabWidget>

#include "options_fixture.h"

namespace quillon {
namespace {

class Options : public test::OptionsFixture {
 protected:
  void SetUp() override {
    UseTemporaryHome();
    store.Write("Cards", "Confirm_On_Exit", "0");
    store.Write("Cards", "Game", "108");
    Open(true);
  }
};

TEST_F(Options, OpensOnPreferencesWithEveryPage) {
  QStringList titles;
  int current = -1;
  WithOptions([&](TOptions& d) {
    for (int i = 0; i < d.Tabs()->count(); ++i) titles << d.Tabs()->tabText(i);
    current = d.Tabs()->currentIndex();
  }, false);
  EXPECT_EQ(titles, QStringList({"Preferences", "Layout", "Card Sets", "Background", "Card Backs"}));
  EXPECT_EQ(current, 0);
}

TEST_F(Options, CancelChangesNothing) {
  const Settings before = window->settings();
  WithOptions([&](TOptions& d) {
    Set(d, "Undoredo_RG", 0);
    Set(d, "WEChk", 0);
    Set(d, "cbSpreadLayout", 0);
    Set(d, "tbDragSpeed", 1);
    Set(d, "rgCardShadow", 3);
  }, false);
  EXPECT_TRUE(window->settings().SameValues(before));
  EXPECT_EQ(s().UndoRedo_option, 2);
  EXPECT_TRUE(board().FWarnEnabled);
}

TEST_F(Options, SpreadAndCentreFollowTheFittingBox) {
  WithOptions([&](TOptions& d) {
    Set(d, "cbSpreadLayout", 1);
    EXPECT_TRUE(Control(d, "rbCenter")->isEnabled());
    Set(d, "cbSpreadLayout", 0);
    EXPECT_FALSE(Control(d, "rbCenter")->isEnabled());
    EXPECT_FALSE(Control(d, "rbSpread")->isEnabled());
  }, false);
}

}  // namespace
}  // namespace quillon
