// "-STOP" closes the window with the default settings, past any dialog, and the close sequence runs.
#include <QMessageBox>
#include <QTimer>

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

}  // namespace
}  // namespace quillon::test
