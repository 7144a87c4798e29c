#include "shell/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSlider>
#include <QVBoxLayout>

namespace quillon {

namespace {

struct Choice {
  const char* key;
  const char* text;
};

constexpr Choice kPlay[] = {
    {"Warnings", "Display messages on illegal move"},
    {"BaseAutoplay", "Always autoplay initial cards on foundations"},
    {"PauseAutoplay", "Autoplay pause: make manual choice where more than one build option"},
    {"ShowStuckMessage", "Show \"You Are Stuck\" warning"},
    {"Confirm_New_Game", "Confirm new game"},
    {"Confirm_On_Exit", "Confirm on exit"},
    {"Save_On_Exit", "Save game on exit"},
    {"DoubleClickSpeedMove", "Double-click moves cards to the tableau piles too"},
    {"Play_Sound", "Play sound"},
};

constexpr Choice kTable[] = {
    {"SpreadCards", "Alter game layout to fit the game window"},
    {"ShrinkTableau", "Shrink long tableau piles"},
    {"Show_Empty", "Show empty tableau piles"},
    {"Show_Finished", "Highlight completed foundations"},
    {"FlipEnabled", "Animate card flipping"},
    {"EnhancedAnimationEnabled", "Enhanced animation"},
    {"ShadowEnabled", "Card shadow"},
    {"Highlight", "Mouse highlight"},
    {"Building Tips", "Show card building tips"},
    {"ShowPileInfo", "Show pile info"},
    {"Timer", "Show timer"},
};

}  // namespace

OptionsDialog::OptionsDialog(Settings& settings, QWidget* parent) : QDialog(parent), settings_(settings) {
  setWindowTitle("Options");
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);

  auto* play = new QGroupBox("Preferences", this);
  auto* playLayout = new QVBoxLayout(play);
  auto* form = new QFormLayout;
  movement_ = new QComboBox(play);
  movement_->addItems({"Drag-and-drop", "Point-and-click", "Both"});
  movement_->setCurrentIndex(std::clamp(settings.Int("CardMovement"), 0, 2));
  form->addRow("Card movement", movement_);
  undo_ = new QComboBox(play);
  undo_->addItems({"Off", "One move", "Multi-level"});
  undo_->setCurrentIndex(std::clamp(settings.Int("UndoOption"), 0, 2));
  form->addRow("Undo/Redo", undo_);
  auto slider = [&](const char* key) {
    auto* s = new QSlider(Qt::Horizontal, play);
    s->setRange(1, 7);
    s->setValue(std::clamp(settings.Int(key), 1, 7));
    return s;
  };
  clickSpeed_ = slider("ClickSteps");
  dragSpeed_ = slider("DragSteps");
  form->addRow("Point-and-click speed", clickSpeed_);
  form->addRow("Drag speed", dragSpeed_);
  playLayout->addLayout(form);
  for (const Choice& c : kPlay) {
    auto* box = new QCheckBox(c.text, play);
    box->setChecked(settings.Bool(c.key));
    playLayout->addWidget(box);
    bools_.emplace_back(c.key, box);
  }
  columns->addWidget(play);

  auto* table = new QGroupBox("Table", this);
  auto* tableLayout = new QVBoxLayout(table);
  for (const Choice& c : kTable) {
    auto* box = new QCheckBox(c.text, table);
    box->setChecked(settings.Bool(c.key));
    tableLayout->addWidget(box);
    bools_.emplace_back(c.key, box);
  }
  tableLayout->addStretch();
  columns->addWidget(table);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void OptionsDialog::accept() {
  for (const auto& [key, box] : bools_) settings_.SetBool(key, box->isChecked());
  settings_.SetInt("CardMovement", movement_->currentIndex());
  settings_.SetInt("UndoOption", undo_->currentIndex());
  settings_.SetInt("ClickSteps", clickSpeed_->value());
  settings_.SetInt("DragSteps", dragSpeed_->value());
  QDialog::accept();
}

}  // namespace quillon
