// Not a test by itself: the child process of the crash-safety and full-disk tests. It runs the
// player's sessions one after another in the real window, on the data and settings folders of
// XDG_DATA_HOME and XDG_CONFIG_HOME:
//   close_cycle_driver CYCLES [--go-on] [--answer BUTTON]
// Each cycle starts the window (which restores the auto-saved game), makes one move, and closes it
// (which auto-saves the game and writes every file). Odd cycles first give the restored game up for
// a new deal, so that it is counted and logged, unless --go-on; even cycles go on with it. "closing N"
// is printed just before the close of cycle N and "closed N" after it, so that the parent can kill the
// process while the close writes. Every message box is printed as "message: TEXT" (line breaks as
// " | ") and answered with the button of that text (default: its escape button).
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "engine/board.h"
#include "games/ui/game_dialog.h"
#include "platform/prompts.h"
#include "presentation/board_view.h"
#include "shell/main_window.h"
#include "shell/paths.h"
#include "shell/qt_settings_backend.h"

namespace {

using namespace quillon;

void WaitUntil(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The first hint's move; on a table without one, a click on every pile until something changes.
void MakeAMove(TBoard& b) {
  TCard* from = nullptr;
  TDeck* to = nullptr;
  b.FoundMoves = 0;
  b.CurrentNextMove = 0;
  const int before = b.MIndex;
  if (b.FindNextMove(from, to, false) && from && to && b.DragCard(from, to)) return;
  for (const auto& d : b.Decks()) {
    const TRect r = d->TopCard ? d->TopCard->BoundsRect() : d->BoundsRect();
    b.MousePress(r.Left + r.Width / 2, r.Top + r.Height / 2, TMouseButton::Left, ssLeft);
    b.MouseRelease(r.Left + r.Width / 2, r.Top + r.Height / 2, TMouseButton::Left, 0);
    if (b.MIndex != before) return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quillon");
  QApplication::setOrganizationName("Quillon");
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 1;
  bool goOn = false;
  QString answer;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--go-on") goOn = true;
    if (std::string(argv[i]) == "--answer" && i + 1 < argc) answer = argv[++i];
  }
  QTimer answering;
  QObject::connect(&answering, &QTimer::timeout, [&] {
    // The game selection that greets every start: Cancel keeps a restored game (over an empty table
    // the stored game is dealt).
    if (auto* selection = qobject_cast<TGameDlg*>(QApplication::activeModalWidget())) return selection->reject();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    std::printf("message: %s\n", box->text().replace('\n', " | ").toUtf8().constData());
    std::fflush(stdout);
    for (QAbstractButton* b : box->buttons())
      if (b->text() == answer) return b->click();
    box->reject();
  });
  answering.start(20);
  const AppPaths paths = AppPaths::Resolve();
  SilentPrompts prompts;
  for (int n = 1; n <= cycles; ++n) {
    QtSettingsBackend store(paths.SettingsFile);
    store.Write("Cards", "Save_On_Exit", "1");
    store.Write("Cards", "Confirm_On_Exit", "0");
    TMain_F window(paths, store);
    window.session().board.prompts = &prompts;
    window.resize(900, 650);
    window.show();
    window.DeferredStart();
    WaitUntil([&] { return window.session().LastDealDone(); });
    if (n % 2 == 1 && !goOn) {
      window.NewGame();
      WaitUntil([&] { return window.session().LastDealDone() && !window.view().Animating(); });
    }
    MakeAMove(window.session().board);
    WaitUntil([&] { return !window.view().Animating(); });
    std::printf("closing %d\n", n);
    std::fflush(stdout);
    window.close();
    std::printf("closed %d\n", n);
    std::fflush(stdout);
  }
  return 0;
}
