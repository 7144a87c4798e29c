#include "shell/main_tool_bar.h"

#include <QAction>
#include <QEvent>
#include <QToolButton>

#include "config/toolbar_config.h"
#include "shell/toolbar_icons.h"

namespace quillon {

ToolbarLook ToolbarLookOf(bool officeLook, bool oldStyle) {
  if (officeLook) return ToolbarLook::OfficeLook;
  return oldStyle ? ToolbarLook::OldStyle : ToolbarLook::WindowsClassic;
}

TMainToolBar::TMainToolBar(ActionOfCode actionOfCode, QWidget* parent)
    : QToolBar(tr("Toolbar"), parent), actionOfCode_(std::move(actionOfCode)) {
  setObjectName("Toolbar2");
  setAllowedAreas(Qt::AllToolBarAreas);
  installEventFilter(this);
}

void TMainToolBar::SetButtons(const std::vector<int>& codes) {
  clear();
  codes_.clear();
  for (int code : codes) {
    if (code == kToolbarSeparator) {
      addSeparator();
      codes_.push_back(code);
    } else if (QAction* a = actionOfCode_(code)) {
      addAction(a);
      codes_.push_back(code);
    }
  }
  ApplyButtonLook();
}

void TMainToolBar::SetOptions(const ToolbarOptions& options) {
  options_ = options;
  if (options_.Look == ToolbarLook::OfficeLook) options_.Flat = true;
  setObjectName(options_.Look == ToolbarLook::OfficeLook ? "DemoToolbar" : "Toolbar2");
  setMovable(!options_.Locked);
  setFloatable(!options_.Locked);
  const int size = ToolbarIconSize(options_.Look, options_.Large);
  setIconSize(QSize(size, size));
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const ToolbarButtonDef& b : ToolbarButtons())
    if (QAction* a = b.Code != kToolbarSeparator ? actionOfCode_(b.Code) : nullptr)
      a->setIcon(ToolbarIcon(b.Code, options_.Look, size));
  switch (options_.Look) {
    case ToolbarLook::OfficeLook:
      // A soft gradient behind flat buttons that light up under the mouse.
      setStyleSheet(
          "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6f9fd, stop:0.5 #dde7f3, "
          "stop:1 #c5d5ea); border: none; spacing: 2px; padding: 2px; }"
          "QToolBar::separator { width: 10px; height: 10px; }"
          "QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px; }"
          "QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff4cc, stop:1 #ffd66b); "
          "border-color: #c9a23a; }"
          "QToolButton:pressed, QToolButton:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
          "stop:0 #ffc36b, stop:1 #ff9f2e); border-color: #a7782a; }"
          "QToolButton:disabled { background: transparent; border-color: transparent; }");
      break;
    case ToolbarLook::WindowsClassic:
      setStyleSheet({});
      break;
    case ToolbarLook::OldStyle:
      // Square grey buttons of the older programs.
      setStyleSheet(
          "QToolBar { background: #c0c0c0; spacing: 1px; padding: 1px; }"
          "QToolButton { background: #c0c0c0; border: 2px outset #e0e0e0; padding: 1px; }"
          "QToolButton:pressed, QToolButton:checked { border: 2px inset #808080; background: #d4d4d4; }");
      break;
  }
  ApplyButtonLook();
}

void TMainToolBar::ApplyButtonLook() {
  for (QAction* a : actions())
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(a)))
      button->setAutoRaise(options_.Flat && options_.Look != ToolbarLook::OldStyle);
}

std::string_view TMainToolBar::PositionSection() const {
  return options_.Look == ToolbarLook::OfficeLook ? "DemoToolbar" : "Toolbar2";
}

bool TMainToolBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && !options_.Hints) return true;
  if (event->type() == QEvent::ChildPolished) {
    if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) child->installEventFilter(this);
  }
  return QToolBar::eventFilter(watched, event);
}

}  // namespace quillon
