// The toolbar: its buttons from "tbconf", its context menu and looks, the customiser, the dock
// position kept across runs, and the shortcuts of the hidden menu items.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "config/toolbar_config.h"
#include "shell/toolbar_customizer.h"
#include "window_fixture.h"

namespace quillon {
namespace {

class ToolBar : public test::WindowFixture {
 protected:
  void SetUp() override {
    UseTemporaryHome();
    store.Write("Cards", "Confirm_On_Exit", "0");
    store.Write("Cards", "Game", "108");
  }
  TMainToolBar& bar() { return *window->ToolBar(); }
  QAction* PopupItem(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
      if (a->text() == text) return a;
      if (a->menu())
        if (QAction* inner = PopupItem(a->menu(), text)) return inner;
    }
    return nullptr;
  }
};

TEST_F(ToolBar, ButtonsComeFromTbconfInOrderAndAreWrittenBackWithoutATrailingComma) {
  store.Write("Cards", "tbconf", "09,06,00,12,04,");
  Open(true);
  EXPECT_EQ(bar().Buttons(), (std::vector<int>{9, 0, 12, 4}));
  const QList<QAction*> shown = bar().actions();
  ASSERT_EQ(shown.size(), 4);
  EXPECT_EQ(shown[0], window->CommandAction(Cmd::NewGame));
  EXPECT_TRUE(shown[1]->isSeparator());
  EXPECT_EQ(shown[2], window->CommandAction(Cmd::SaveGame));
  EXPECT_EQ(shown[3], window->CommandAction(Cmd::ShowNextMove));
  window->close();
  EXPECT_EQ(store.Read("Cards", "tbconf"), "09,00,12,04");
}

TEST_F(ToolBar, ContextMenuTogglesTheLookAndTheButtons) {
  Open(true);
  ASSERT_EQ(bar().Options().Look, ToolbarLook::OfficeLook);
  std::unique_ptr<QMenu> menu(window->createPopupMenu());
  EXPECT_FALSE(PopupItem(menu.get(), "Use flat toolbar buttons")->isVisible());  // always flat in the Office look
  EXPECT_FALSE(PopupItem(menu.get(), "&Old-style toolbar")->isVisible());
  const bool large = window->settings().Bool("Large Buttons");
  PopupItem(menu.get(), "Use large toolbar buttons")->trigger();
  PopupItem(menu.get(), "Lock toolbar")->trigger();
  PopupItem(menu.get(), "Windows Classic")->trigger();
  // The toolbar is rebuilt on a timer.
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar().Options().Look == ToolbarLook::WindowsClassic; }, 10000));
  EXPECT_EQ(window->settings().Bool("Large Buttons"), !large);
  EXPECT_EQ(bar().iconSize().width() == 24, !large);
  EXPECT_FALSE(bar().isMovable());
  EXPECT_EQ(bar().Options().Look, ToolbarLook::WindowsClassic);
  EXPECT_FALSE(window->settings().Bool("OfficeLook"));
  EXPECT_FALSE(window->settings().Bool("OldTBStyle"));

  menu.reset(window->createPopupMenu());
  EXPECT_TRUE(PopupItem(menu.get(), "Use flat toolbar buttons")->isVisible());
  EXPECT_TRUE(PopupItem(menu.get(), "Windows Classic")->isChecked());
  PopupItem(menu.get(), "Use flat toolbar buttons")->trigger();
  auto button = [&] { return qobject_cast<QToolButton*>(bar().widgetForAction(window->CommandAction(Cmd::NewGame))); };
  EXPECT_TRUE(QTest::qWaitFor([&] { return button() && !button()->autoRaise(); }, 10000));
  menu.reset(window->createPopupMenu());
  PopupItem(menu.get(), "Old Style")->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar().Options().Look == ToolbarLook::OldStyle; }, 10000));
  EXPECT_TRUE(window->settings().Bool("OldTBStyle"));
}

TEST_F(ToolBar, DockPositionSurvivesARestartPerLook) {
  Open(true);
  window->addToolBar(Qt::LeftToolBarArea, window->ToolBar());
  Restart(true);
  EXPECT_EQ(window->toolBarArea(window->ToolBar()), Qt::LeftToolBarArea);
  // The classic toolbar keeps its own place: it starts at the top, and the Office one goes back left.
  window->SetToolbarLook(ToolbarLook::WindowsClassic);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->toolBarArea(window->ToolBar()) == Qt::TopToolBarArea; }, 10000));
  window->addToolBar(Qt::BottomToolBarArea, window->ToolBar());
  window->SetToolbarLook(ToolbarLook::OfficeLook);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->toolBarArea(window->ToolBar()) == Qt::LeftToolBarArea; }, 10000));
  window->SetToolbarLook(ToolbarLook::WindowsClassic);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->toolBarArea(window->ToolBar()) == Qt::BottomToolBarArea; }, 10000));
}

TEST_F(ToolBar, HiddenMenuItemsAnswerTheirShortcuts) {
  Open(true);
  QAction* favourites = window->CommandAction(Cmd::AddToFavorites);
  ASSERT_FALSE(favourites->isVisible());
  GameGroups& g = window->groups();
  g.RemoveFromFavorites(108);
  ASSERT_FALSE(g.BelongsTo(108, g.FavouritesChar()));
  window->activateWindow();
  QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(g.BelongsTo(108, g.FavouritesChar()));
  const bool sound = window->settings().Bool("Play_Sound");
  QTest::keyClick(window.get(), Qt::Key_F5);
  EXPECT_EQ(window->settings().Bool("Play_Sound"), !sound);
  EXPECT_EQ(board().settings.PlaySound, !sound);
  // The graphics-driver mode, for the next start.
  ASSERT_TRUE(window->settings().Bool("NVIDIA2"));
  QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_FALSE(window->settings().Bool("NVIDIA2"));
  ASSERT_EQ(prompts.Log.size(), 1u);
  EXPECT_EQ(prompts.Log[0].Text, "NVIDIA mode is OFF. Please restart Quillon");
  window->close();
  EXPECT_EQ(store.Read("Cards", "NVIDIA2"), "0");
}

TEST(ToolbarCustomizer, MovesButtonsAndSeparators) {
  TCustDlg d({9, 0, 13}, 1, false, false);
  auto names = [](QListWidget* list) {
    QStringList n;
    for (int i = 0; i < list->count(); ++i) n << list->item(i)->text();
    return n;
  };
  EXPECT_EQ(names(d.Current()), QStringList({"New Game", "Separator", "Exit"}));
  // Buttons on the toolbar are not offered again; the separator always is.
  EXPECT_FALSE(names(d.Available()).contains("New Game"));
  EXPECT_TRUE(names(d.Available()).contains("Separator"));
  d.Current()->setCurrentRow(0);
  d.Available()->setCurrentRow(0);  // Separator
  d.AddSelected();
  EXPECT_EQ(d.Buttons(), (std::vector<int>{9, 0, 0, 13}));
  d.Current()->setCurrentRow(3);
  d.MoveSelected(-1);
  EXPECT_EQ(d.Buttons(), (std::vector<int>{9, 0, 13, 0}));
  d.MoveSelected(-5);  // past the top: nothing
  EXPECT_EQ(d.Buttons(), (std::vector<int>{9, 0, 13, 0}));
  d.RemoveSelected();
  EXPECT_EQ(d.Buttons(), (std::vector<int>{9, 0, 0}));
  d.AddAll();
  EXPECT_EQ(d.Buttons().size(), 3u + 11u);
  EXPECT_EQ(names(d.Available()), QStringList({"Separator"}));
  d.RemoveAll();
  EXPECT_TRUE(d.Buttons().empty());
  EXPECT_EQ(d.Available()->count(), static_cast<int>(ToolbarButtons().size()));
}

TEST(ToolbarCustomizer, ShowNextMoveSuspendsStatisticsAndWarnsOnce) {
  QStringList warnings;
  bool dontShowAgain = true;
  TCustDlg d({9}, 1, true, true, nullptr, [&](const QString& text) {
    warnings << text;
    return dontShowAgain;
  });
  const auto add = [&](const char* name) {
    d.Available()->setCurrentItem(d.Available()->findItems(name, Qt::MatchExactly).front());
    d.AddSelected();
  };
  add("Show Next Move");
  EXPECT_EQ(d.CollectState(), 3);
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings[0].startsWith("You have \"Show Next Move\" button included into toolbar."));
  EXPECT_FALSE(d.WarnDisabled());
  d.Current()->setCurrentRow(1);
  d.RemoveSelected();
  EXPECT_EQ(d.CollectState(), 1);
  ASSERT_EQ(warnings.size(), 2);
  EXPECT_EQ(warnings[1], "\"Show Next Move\" button was removed from the Quillon toolbar. Your statistics are now enabled. ");
  EXPECT_FALSE(d.WarnEnabled());
  // Told not to warn again: no more warnings, the state still follows.
  add("Show Next Move");
  EXPECT_EQ(d.CollectState(), 3);
  EXPECT_EQ(warnings.size(), 2);
}

}  // namespace
}  // namespace quillon
