// "-STOP" closes the window with the default settings, past any dialog, and the close sequence runs.
#include <QMessageBox>
#include <QTimer>

#include "games/custom_games.h"
#include "records/saved_game.h"
#include "window_fixture.h"

namespace quillon::test {
namespace {

class StopRequest : public WindowFixture {};

TEST_F(StopRequest, ClosesPastTheExitQuestionAndOpenDialogs) {
  UseTemporaryHome();
  store.Write("Cards", "Save_On_Exit", "1");  // so that the close sequence leaves a visible trace
  store.Write("Cards", "Game", "108");
  Open(true);
  ASSERT_TRUE(window->settings().Bool("Confirm_On_Exit"));
  // A click on the stock, so that there is a game in progress to auto-save.
  const TControl* stock = s().Deck2->TopCard;
  ASSERT_NE(stock, nullptr);
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(stock->Left() + stock->Width() / 2, stock->Top() + 12));
  ASSERT_EQ(board().GameStarted(), 1);

  // A dialog is open (two, one opened from the other) when the request comes.
  bool afterDialogRan = false;
  bool closedWhenDialogReturned = false;
  QTimer::singleShot(0, window.get(), [&] {
    QMessageBox outer(QMessageBox::Information, "Quillon", "outer", QMessageBox::Ok, window.get());
    QTimer::singleShot(0, &outer, [&] {
      QMessageBox inner(QMessageBox::Question, "Quillon", "inner", QMessageBox::Yes | QMessageBox::No, &outer);
      QTimer::singleShot(20, window.get(), [&] { window->Terminate(); });
      inner.exec();
    });
    outer.exec();
    // The code waiting for the dialog goes on before the window closes, not after.
    closedWhenDialogReturned = !window->isVisible();
    afterDialogRan = true;
  });
  for (int i = 0; i < 300 && window->isVisible(); ++i) QTest::qWait(10);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(afterDialogRan);
  EXPECT_FALSE(closedWhenDialogReturned);
  // The close sequence ran: the settings were written and the game in progress saved.
  EXPECT_TRUE(store.Read("Cards", "Version").has_value());
  EXPECT_TRUE(QFileInfo::exists(AppPaths::Resolve().Data(QString::fromStdString(std::string(records::kAutoSaveFileName)))));
}

// A stop request while the start-up message about a damaged file is on screen: the message goes, the
// window closes, and nothing opens after it (the game selection queued behind the message, whose modal
// loop would keep the program running).
TEST_F(StopRequest, NothingOpensAfterAStopDuringTheStartUpMessage) {
  UseTemporaryHome();
  store.Write("Cards", "Confirm_On_Exit", "0");
  const AppPaths paths = AppPaths::Resolve();
  {
    QFile damaged(paths.Data(kCustomGamesFileName));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(300, '\x5a'));
  }
  window = std::make_unique<TMain_F>(paths, store);
  window->session().board.prompts = &prompts;
  bool ended = false;
  QObject::connect(window.get(), &TMain_F::ended, [&] { ended = true; });
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  bool messageSeen = false, selectionSeen = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (qobject_cast<TGameDlg*>(modal)) {
      selectionSeen = true;
      static_cast<QDialog*>(modal)->reject();
    } else if (qobject_cast<QMessageBox*>(modal) && !messageSeen) {
      messageSeen = true;
      window->Terminate();
    }
  });
  watch.start(10);
  QTimer::singleShot(0, window.get(), [this] { window->DeferredStart(); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return messageSeen && !window->isVisible(); }, 10000));
  QTest::qWait(300);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(selectionSeen);
}

// The desktop session ends (log-off, shut-down): the close runs at once, asks nothing (not even with
// "Confirm on exit" on) and saves the game in progress.
TEST_F(StopRequest, TheSessionsEndClosesAtOnceWithoutAQuestion) {
  UseTemporaryHome();
  store.Write("Cards", "Save_On_Exit", "1");
  store.Write("Cards", "Confirm_On_Exit", "1");
  store.Write("Cards", "Game", "108");
  Open(true);
  const TControl* stock = s().Deck2->TopCard;
  ASSERT_NE(stock, nullptr);
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(stock->Left() + stock->Width() / 2, stock->Top() + 12));
  ASSERT_EQ(board().GameStarted(), 1);
  for (int i = 0; i < 100 && window->view().Animating(); ++i) QTest::qWait(10);
  bool ended = false;
  QObject::connect(window.get(), &TMain_F::ended, [&] { ended = true; });
  QStringList asked;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      asked << dialog->windowTitle();
      dialog->reject();
    }
  });
  watch.start(10);
  window->EndSession();
  // Done before the call returns.
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(ended);
  EXPECT_TRUE(store.Read("Cards", "Version").has_value());
  EXPECT_TRUE(QFileInfo::exists(AppPaths::Resolve().Data(QString::fromStdString(std::string(records::kAutoSaveFileName)))));
  QTest::qWait(100);
  EXPECT_TRUE(asked.isEmpty()) << asked.join("\n").toStdString();
}

}  // namespace
}  // namespace quillon::test
