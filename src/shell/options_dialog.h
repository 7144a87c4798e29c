#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSlider;

#include "config/settings.h"

namespace quillon {

// The everyday options: card movement, animation speeds, messages and confirmations, the table's
// looks. OK writes them into the settings; the window then applies them.
class OptionsDialog : public QDialog {
  Q_OBJECT
 public:
  OptionsDialog(Settings& settings, QWidget* parent = nullptr);
  void accept() override;

 private:
  Settings& settings_;
  std::vector<std::pair<std::string, QCheckBox*>> bools_;
  QComboBox* movement_ = nullptr;
  QComboBox* undo_ = nullptr;
  QSlider* clickSpeed_ = nullptr;
  QSlider* dragSpeed_ = nullptr;
};

}  // namespace quillon
