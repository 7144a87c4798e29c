#pragma once

#include <QToolBar>

#include <functional>
#include <string_view>
#include <vector>

class QMainWindow;

namespace quillon {

// The three looks of the toolbar.
enum class ToolbarLook { OfficeLook, WindowsClassic, OldStyle };
ToolbarLook ToolbarLookOf(bool officeLook, bool oldStyle);

struct ToolbarOptions {
  ToolbarLook Look = ToolbarLook::OfficeLook;
  bool Large = true;
  bool Flat = true;   // the Office look is always flat
  bool Hints = true;  // tool tips
  bool Locked = false;
};

// The main window's toolbar: its buttons are the window's own command actions, in the order of
// "tbconf", so that a button is enabled, checked and shown exactly as its menu item is.
class TMainToolBar : public QToolBar {
  Q_OBJECT
 public:
  using ActionOfCode = std::function<QAction*(int code)>;

  TMainToolBar(ActionOfCode actionOfCode, QWidget* parent = nullptr);

  // Puts the buttons of the codes in order (0 a separator); codes without an action are skipped.
  void SetButtons(const std::vector<int>& codes);
  const std::vector<int>& Buttons() const { return codes_; }
  void SetOptions(const ToolbarOptions& options);
  const ToolbarOptions& Options() const { return options_; }
  // The settings section the toolbar's dock position is kept in: one per implementation.
  std::string_view PositionSection() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyButtonLook();

  ActionOfCode actionOfCode_;
  std::vector<int> codes_;
  ToolbarOptions options_;
};

}  // namespace quillon
