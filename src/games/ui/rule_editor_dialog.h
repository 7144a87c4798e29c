#pragma once

#include <QDialog>

#include "games/custom_games.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace quillon {

// "Modify Rules for ...": the name of the new game and its rule choices, on the editor's model. A
// choice the base game does not let change is shown empty on a grey field.
class RuleEditorDialog : public QDialog {
  Q_OBJECT
 public:
  RuleEditorDialog(const QString& caption, RuleEditorModel& model, QWidget* parent = nullptr);
  void accept() override;

 private:
  QComboBox* AddChoice(QFormLayout* form, const QString& label, const std::vector<std::string>& items,
                       bool enabled, int current);
  RuleEditorModel& model_;
  QLineEdit* name_ = nullptr;
  QPushButton* ok_ = nullptr;
  QComboBox *redeals_ = nullptr, *stock_ = nullptr, *tabDir_ = nullptr, *tabMethod_ = nullptr, *group_ = nullptr,
            *empty_ = nullptr, *fndDir_ = nullptr, *fndMethod_ = nullptr, *back_ = nullptr;
};

}  // namespace quillon
