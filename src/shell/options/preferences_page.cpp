#include "shell/options/preferences_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace quillon {

namespace {

// A framed group of radio buttons, top to bottom.
QGroupBox* RadioBox(QWidget* parent, const QString& title, const char* name, const QStringList& items,
                    QList<QAbstractButton*>& buttons) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(name);
  auto* layout = new QVBoxLayout(box);
  for (const QString& text : items) {
    auto* b = new QRadioButton(text, box);
    layout->addWidget(b);
    buttons.push_back(b);
  }
  return box;
}

}  // namespace

PreferencesPage::PreferencesPage(OptionsContext& context, QWidget* parent) : OptionsPage("Preferences", parent) {
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);

  QList<QAbstractButton*> undo;
  left->addWidget(RadioBox(this, "Undo/Redo", "Undoredo_RG", {"Off", "One move", "Multi-level"}, undo));
  BindRadios("UndoOption", undo);

  QList<QAbstractButton*> movement;
  left->addWidget(RadioBox(this, "Card movement", "rgCardMovement",
                           {"Drag-and-drop", "Point-and-click", "Drag-and-drop and point-and-click"}, movement));
  BindRadios("CardMovement", movement);

  auto* speeds = new QGroupBox("Animation speed", this);
  auto* grid = new QGridLayout(speeds);
  auto speedRow = [&](int row, const QString& text, const char* key, const char* name, int def) {
    QSlider* slider = BindSlider(key, 1, 7, name);
    auto* reset = new QPushButton("Default", speeds);
    reset->setObjectName(QString(name) + "Default");
    connect(reset, &QPushButton::clicked, slider, [slider, def] { slider->setValue(def); });
    grid->addWidget(new QLabel(text, speeds), row, 0);
    grid->addWidget(new QLabel("Slow", speeds), row, 1);
    grid->addWidget(slider, row, 2);
    grid->addWidget(new QLabel("Fast", speeds), row, 3);
    grid->addWidget(reset, row, 4);
  };
  speedRow(0, "Dragged cards", "DragSteps", "tbDragSpeed", 5);
  speedRow(1, "Point-and-click and autoplay", "ClickSteps", "tbClickSpeed", 4);
  left->addWidget(speeds);

  auto* mouse = new QGroupBox("Mouse", this);
  auto* mouseLayout = new QGridLayout(mouse);
  auto* autoplayGesture = new QComboBox(mouse);
  autoplayGesture->setObjectName("coMouseAP");
  autoplayGesture->addItems({"Right Click", "Ctrl + Right Click"});
  Bind("RightClick", [autoplayGesture] { return autoplayGesture->currentIndex() == 0 ? 1 : 0; },
       [autoplayGesture](int32_t v) { autoplayGesture->setCurrentIndex(v ? 0 : 1); });
  mouseLayout->addWidget(new QLabel("Autoplay a card:", mouse), 0, 0);
  mouseLayout->addWidget(autoplayGesture, 0, 1);
  auto* doubleClick = new QComboBox(mouse);
  doubleClick->setObjectName("gbDoubleClick");
  doubleClick->addItems({"Foundations only", "Foundations and tableau piles"});
  Bind("DoubleClickSpeedMove", [doubleClick] { return doubleClick->currentIndex(); },
       [doubleClick](int32_t v) { doubleClick->setCurrentIndex(v ? 1 : 0); });
  mouseLayout->addWidget(new QLabel("Double-click moves cards to:", mouse), 1, 0);
  mouseLayout->addWidget(doubleClick, 1, 1);
  left->addWidget(mouse);
  left->addStretch();

  auto* messages = new QGroupBox("Game", this);
  auto* msgLayout = new QVBoxLayout(messages);
  msgLayout->addWidget(BindCheck("Warnings", "Display messages on illegal move", "WEChk"));
  msgLayout->addWidget(BindCheck("ShowStuckMessage", "Show \"You Are Stuck\" warning", "Stuck_CB"));
  msgLayout->addWidget(BindCheck("Confirm_New_Game", "Confirm new game", "cbConfirmNewGame"));
  msgLayout->addWidget(BindCheck("WinnableOnly", "Deal winnable games only", "cbWinnableOnly"));
  msgLayout->addWidget(BindCheck("Confirm_On_Exit", "Confirm on exit", "cbConfirmOnExit"));
  msgLayout->addWidget(BindCheck("Save_On_Exit", "Save game on exit", "SaveOnExit_CB"));
  right->addWidget(messages);

  auto* autoplay = new QGroupBox("Autoplay", this);
  auto* apLayout = new QVBoxLayout(autoplay);
  apLayout->addWidget(BindCheck("BaseAutoplay", "Always autoplay initial cards on foundations", "cbBaseAutoplay"));
  QCheckBox* pause =
      BindCheck("PauseAutoplay", "Autoplay pause: make manual choice where more than one build option", "cbPauseAutoplay");
  apLayout->addWidget(pause);
  auto* all = new QHBoxLayout;
  all->addWidget(new QLabel("Set AutoPlay for all games", autoplay));
  auto* on = new QPushButton("On", autoplay);
  on->setObjectName("btAutoplayOn");
  auto* off = new QPushButton("Off", autoplay);
  off->setObjectName("btAutoplayOff");
  connect(on, &QPushButton::clicked, this, [&context] {
    if (context.SetAutoPlayForAllGames) context.SetAutoPlayForAllGames(true);
  });
  connect(off, &QPushButton::clicked, this, [&context] {
    if (context.SetAutoPlayForAllGames) context.SetAutoPlayForAllGames(false);
  });
  all->addWidget(on);
  all->addWidget(off);
  all->addStretch();
  apLayout->addLayout(all);
  right->addWidget(autoplay);

  auto* bookmark = new QGroupBox("Bookmark", this);
  auto* bmLayout = new QVBoxLayout(bookmark);
  bmLayout->addWidget(BindCheck("AutoSnapshot", "Auto create when the game is started", "cbAutoSnapshot"));
  right->addWidget(bookmark);

  auto* sounds = new QGroupBox("Sounds", this);
  auto* soundLayout = new QHBoxLayout(sounds);
  soundLayout->addWidget(BindCheck("Play_Sound", "Play sound", "Sound_CB"));
  auto* customize = new QPushButton("Customize", sounds);
  customize->setObjectName("btCustomizeSounds");
  customize->setEnabled(static_cast<bool>(context.CustomizeSounds));
  connect(customize, &QPushButton::clicked, this, [&context] {
    if (context.CustomizeSounds) context.CustomizeSounds();
  });
  soundLayout->addStretch();
  soundLayout->addWidget(customize);
  right->addWidget(sounds);
  right->addStretch();
}

}  // namespace quillon
