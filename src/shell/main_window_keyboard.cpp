// Keyboard play in the window: the keys go to it before the window's own while a keyboard focus is
// shown; the focus is painted over the table.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "shell/main_window.h"
#include "shell/table_accessible.h"

namespace quillon {

void TMain_F::StartKeyboardPlay() {
  keyboardPlay_ = new KeyboardPlay(*session_, this);
  view_->PaintOverlay = [this](QPainter& p) { keyboardPlay_->Paint(p); };
  InstallTableAccessible(view_, keyboardPlay_);
  connect(keyboardPlay_, &KeyboardPlay::changed, this, [this] {
    view_->update();
    AnnounceTableFocus(view_, keyboardPlay_);
    RefreshMenuState();
    RefreshStatusBar();
  });
  connect(keyboardPlay_, &KeyboardPlay::refused, this,
          [this] { ShowStatusNotice(tr("That move is not allowed").toStdString()); });
  // A card found with the keyboard search becomes keyboard play's focus, ready to be picked up.
  modes_->CardFound = [this](TCard* card) { return keyboardPlay_->FocusCard(card); };
}

bool TMain_F::KeyboardInput(QObject* watched, QEvent* event) {
  if (!keyboardPlay_ || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) return false;
  if (event->type() == QEvent::MouseButtonPress && (watched == view_ || (scroll_ && watched == scroll_->viewport()))) {
    keyboardPlay_->End();
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  // Once, at the widget the key goes to first; not while cards move or the game is paused.
  QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
  if (watched != first || paused_ || !session_->Shuffled) return false;
  const TBoard& b = session_->board;
  if (view_->Animating() || b.Dragging() || b.UnProcFlag || InputSuspended || demo_->Playing()) return false;
  if (!keyboardPlay_->Key(*static_cast<QKeyEvent*>(event))) return false;
  RefreshMenuState();
  RefreshStatusBar();
  return true;
}

}  // namespace quillon
