#include "shell/options/options_dialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "shell/options/background_page.h"
#include "shell/options/card_backs_page.h"
#include "shell/options/card_sets_page.h"
#include "shell/options/favorites_page.h"
#include "shell/options/interface_page.h"
#include "shell/options/layout_page.h"
#include "shell/options/preferences_page.h"
#include "shell/options/statistics_page.h"

namespace quillon {

namespace {

// What a window frame and a taskbar may take beside the work area.
constexpr int kFrameRoom = 40;
// The longest caption line, in average characters.
constexpr int kCaptionChars = 46;

}  // namespace

TOptions::TOptions(OptionsContext& context, StepHandler applyStep, QWidget* parent)
    : QDialog(parent), context_(context), opened_(context.settings), applyStep_(std::move(applyStep)) {
  setWindowTitle(tr("Options"));
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("PageControl");
  // Tabs a little taller than their text.
  tabs_->setStyleSheet(QString("QTabBar::tab { min-height: %1px; }").arg(QFontMetrics(font()).height() + 12 - 6));
  // The pages scroll when the screen is smaller than they are (long translations on a small screen).
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("PageScroll");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(tabs_);
  layout->addWidget(scroll, 1);
  BuildPages();
  for (OptionsPage* page : pages_) page->Fill(context_);
  tabs_->setCurrentIndex(0);  // "Preferences"

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  FitToScreen();
}

QSize TOptions::NaturalSize() const {
  const QMargins m = layout()->contentsMargins();
  const QSize buttons = layout()->itemAt(1)->sizeHint();
  return {std::max(tabs_->sizeHint().width(), buttons.width()) + m.left() + m.right(),
          tabs_->sizeHint().height() + layout()->spacing() + buttons.height() + m.top() + m.bottom()};
}

QSize TOptions::SizeFor(QSize workArea) const {
  return NaturalSize().boundedTo(workArea - QSize(kFrameRoom, kFrameRoom));
}

void TOptions::FitToScreen() {
  // The pages' own size, and no more than the screen's work area (with room for the frame).
  QSize wanted = NaturalSize();
  if (const QScreen* s = parentWidget() ? parentWidget()->screen() : screen())
    wanted = SizeFor(s->availableGeometry().size());
  setMinimumSize(0, 0);
  resize(wanted);
}

void TOptions::BuildPages() {
  AddPage(new PreferencesPage(context_, this));
  AddPage(new LayoutPage(context_, this));
  // Card Sets: the card set tree, card sizes and resizing, random card sets.
  AddPage(new CardSetsPage(context_, this));
  // Background: table colour, fading, built-in and picture backgrounds, random background.
  AddPage(new BackgroundPage(context_, this));
  // Card Backs: the card back grid, "Hide border", random card back.
  AddPage(new CardBacksPage(context_, this));
  AddPage(new InterfacePage(context_, this));
  AddPage(new StatisticsPage(context_, this));
  AddPage(new FavoritesPage(context_, this));
}

void TOptions::AddPage(OptionsPage* page) {
  // Two columns of captions side by side fit a screen 1024 pixels wide in every language.
  page->WrapLongCaptions(QFontMetrics(page->font()).averageCharWidth() * kCaptionChars);
  pages_.push_back(page);
  tabs_->addTab(page, page->Title());
}

OptionsPage* TOptions::Page(const QString& title) const {
  for (OptionsPage* p : pages_)
    if (p->Title() == title) return p;
  return nullptr;
}

bool TOptions::PageChanged(const QString& title) const {
  const OptionsPage* p = Page(title);
  return p && p->Changed();
}

void TOptions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  for (OptionsPage* page : pages_) page->Shown();
}

void TOptions::accept() {
  const Settings& before = opened_;
  for (OptionsPage* page : pages_) page->Store(context_);
  for (int step = static_cast<int>(OptionsStep::Suspend); step <= static_cast<int>(OptionsStep::Resume); ++step) {
    const auto s = static_cast<OptionsStep>(step);
    if (applyStep_) applyStep_(s, before);
    for (OptionsPage* page : pages_) page->Apply(s, context_, before);
  }
  QDialog::accept();
}

}  // namespace quillon
