#include "games/ui/rule_editor_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillon {

RuleEditorDialog::RuleEditorDialog(const QString& caption, RuleEditorModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  auto* nameForm = new QFormLayout;
  name_ = new QLineEdit(QString::fromStdString(model.Name), this);
  name_->setMaxLength(static_cast<int>(kMaxGameNameLength));
  nameForm->addRow(tr("The name of the new game"), name_);
  layout->addLayout(nameForm);

  const RuleEditorChoices& c = model.Choices;
  auto group = [&](const QString& title) {
    auto* box = new QGroupBox(title, this);
    auto* form = new QFormLayout(box);
    layout->addWidget(box);
    return form;
  };
  QFormLayout* deal = group(tr(" Deal / Redeal "));
  redeals_ = AddChoice(deal, tr("Number of redeals"), RedealChoiceTexts(), c.RedealsEnabled, c.Redeals);
  stock_ = AddChoice(deal, tr("Stock click"), StockClickChoiceTexts(), c.StockClickEnabled, c.StockClick);
  QFormLayout* tableaus = group(tr(" Tableaus "));
  tabDir_ =
      AddChoice(tableaus, tr("Building direction"), DirectionChoiceTexts(), c.TabDirectionEnabled, c.TabDirection);
  tabMethod_ = AddChoice(tableaus, tr("Building method"), MethodChoiceTexts(), c.TabMethodEnabled, c.TabMethod);
  group_ = AddChoice(tableaus, tr("Group moves"), GroupMoveChoiceTexts(), c.GroupMovesEnabled, c.GroupMoves);
  empty_ =
      AddChoice(tableaus, tr("Filling empty piles"), EmptyTableauChoiceTexts(), c.EmptyTableauEnabled, c.EmptyTableau);
  QFormLayout* foundations = group(tr(" Foundations "));
  fndDir_ =
      AddChoice(foundations, tr("Building direction"), DirectionChoiceTexts(), c.FndDirectionEnabled, c.FndDirection);
  fndMethod_ = AddChoice(foundations, tr("Building method"), MethodChoiceTexts(), c.FndMethodEnabled, c.FndMethod);
  back_ = AddChoice(foundations, tr("Playing cards back to tableaus"), ReturnChoiceTexts(), c.ReturnEnabled,
                    c.ReturnFromFnd);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) { ok_->setEnabled(!t.trimmed().isEmpty()); });
  ok_->setEnabled(!name_->text().trimmed().isEmpty());
  layout->addWidget(buttons);
}

QComboBox* RuleEditorDialog::AddChoice(QFormLayout* form, const QString& label, const std::vector<std::string>& items,
                                       bool enabled, int current) {
  auto* combo = new QComboBox(this);
  if (enabled) {
    for (const auto& item : items) combo->addItem(QString::fromStdString(item));
    combo->setCurrentIndex(current);
  }
  combo->setEnabled(enabled);
  form->addRow(label, combo);
  return combo;
}

void RuleEditorDialog::accept() {
  model_.Name = name_->text().trimmed().toStdString();
  RuleEditorChoices& c = model_.Choices;
  auto take = [](QComboBox* combo, bool enabled, int& into) {
    if (enabled) into = combo->currentIndex();
  };
  take(redeals_, c.RedealsEnabled, c.Redeals);
  take(stock_, c.StockClickEnabled, c.StockClick);
  take(tabDir_, c.TabDirectionEnabled, c.TabDirection);
  take(tabMethod_, c.TabMethodEnabled, c.TabMethod);
  take(group_, c.GroupMovesEnabled, c.GroupMoves);
  take(empty_, c.EmptyTableauEnabled, c.EmptyTableau);
  take(fndDir_, c.FndDirectionEnabled, c.FndDirection);
  take(fndMethod_, c.FndMethodEnabled, c.FndMethod);
  take(back_, c.ReturnEnabled, c.ReturnFromFnd);
  QDialog::accept();
}

}  // namespace quillon
