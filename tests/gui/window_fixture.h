#pragma once

// A real main window on a private data and settings folder, with scripted answers to the core's
// questions, and the mouse gestures the window tests share.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <memory>

#include "config/settings.h"
#include "games/ui/game_dialog.h"
#include "platform/prompts.h"
#include "shell/main_window.h"

namespace quillon::test {

class WindowFixture : public ::testing::Test {
 protected:
  // Points the data and settings folders at the private home; settings a test needs go into `store`
  // before Open().
  void UseTemporaryHome() {
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  }

  // A fresh home whose stored game is Klondike and whose close asks nothing, with `extra` "Cards"
  // settings on top.
  void UseKlondikeHome(std::initializer_list<std::pair<const char*, const char*>> extra = {}) {
    UseTemporaryHome();
    store.Write("Cards", "Confirm_On_Exit", "0");
    store.Write("Cards", "Game", "108");
    for (const auto& [key, value] : extra) store.Write("Cards", key, value);
  }

  // Opens the window at 1000 x 720; with deferredStart it also runs the start-up, whose game selection
  // deals the stored game (it is cancelled when the start-up restored a game).
  void Open(bool deferredStart = false) {
    window = std::make_unique<TMain_F>(AppPaths::Resolve(), store);
    window->session().board.prompts = &prompts;
    window->resize(1000, 720);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    if (!deferredStart) return;
    window->DeferredStart();
    GameSelectionAnswer answer([this] { return !s().Shuffled; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.answered && s().Shuffled && !s().redeal_timer.Enabled(); }, 10000))
        << "no game after the start";
    // The window is active again once the selection has closed, as a window manager would make it.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // Answers the game selection that opens at start, once: OK when `accept` says so (it deals the game
  // the dialog shows), else Cancel.
  class GameSelectionAnswer {
   public:
    explicit GameSelectionAnswer(std::function<bool()> accept = [] { return true; }) {
      QObject::connect(&poll_, &QTimer::timeout, [this, accept] {
        auto* dialog = qobject_cast<TGameDlg*>(QApplication::activeModalWidget());
        if (!dialog || answered) return;
        answered = true;
        if (accept()) dialog->accept(); else dialog->reject();
      });
      poll_.start(10);
    }
    bool answered = false;

   private:
    QTimer poll_;
  };
  // Closes the window and opens a new one on the same data and settings (a restart).
  void Restart(bool deferredStart = false) {
    window->close();
    window.reset();
    Open(deferredStart);
  }
  void TearDown() override {
    if (window) window->close();
    window.reset();
  }

  GameSession& s() { return window->session(); }
  TBoard& board() { return s().board; }
  QWidget* view() { return &window->view(); }

  // Presses the left button, moves in steps (past the drag threshold) and releases at `to`.
  void Drag(QPoint from, QPoint to, int steps = 8) {
    QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= steps; ++i) {
      const QPoint at = from + (to - from) * i / steps;
      QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view(), &move);
    }
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, to);
  }

  QTemporaryDir home;
  MemorySettingsBackend store;
  ScriptedPrompts prompts;
  std::unique_ptr<TMain_F> window;
};

}  // namespace quillon::test
