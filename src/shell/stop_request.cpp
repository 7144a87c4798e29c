#include "shell/stop_request.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace quillon {

namespace {
constexpr int kRetryMs = 10;
}

void DismissOpenDialogs() {
  for (int guard = 0; guard < 100; ++guard) {
    QWidget* w = QApplication::activePopupWidget();
    if (!w) w = QApplication::activeModalWidget();
    if (!w) return;
    if (auto* dialog = qobject_cast<QDialog*>(w))
      dialog->reject();
    else
      w->close();
    // A widget that refuses to go is hidden: its event loop is left on the next pass.
    if (w->isVisible()) w->hide();
  }
}

void WhenNoDialogIsOpen(QObject* context, std::function<void()> action) {
  DismissOpenDialogs();
  QTimer::singleShot(0, context, [context, action = std::move(action)]() mutable {
    // Level 1 is QApplication::exec itself; a dialog's exec adds one.
    if (QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget()) {
      DismissOpenDialogs();
      QTimer::singleShot(kRetryMs, context, [context, action = std::move(action)]() mutable {
        WhenNoDialogIsOpen(context, std::move(action));
      });
      return;
    }
    action();
  });
}

}  // namespace quillon
