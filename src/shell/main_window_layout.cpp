// The window's size and place, the table's layout in it, and the card sets that follow them.
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>

#include "presentation/high_dpi.h"
#include "shell/main_window.h"
#include "shell/main_window_parts.h"

namespace quillon {

using namespace window_parts;

namespace window_parts {

TRect WorkArea() {
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    return TRect{r.left(), r.top(), r.width(), r.height()};
  }
  return TRect{0, 0, 1280, 800};
}

}  // namespace window_parts

// ---- Window placement and layout ------------------------------------------------------------------

void TMain_F::StoreWindowPlacement(int32_t gameType) {
  coordtype* c = nullptr;
  if (IsStandardGameType(gameType))
    c = &coord_[static_cast<std::size_t>(gameType)];
  else if (TCustomGame* g = customs_.GetGamePointerByIndex(gameType - kFirstCustomGameType))
    c = &g->coord;
  if (!c) return;
  const QRect r = modes_->PlacementFrame();  // the placement includes the frame (the normal one in full screen)
  c->top = static_cast<int16_t>(r.top());
  c->left = static_cast<int16_t>(r.left());
  c->height = static_cast<int16_t>(r.height());
  c->width = static_cast<int16_t>(r.width());
}

void TMain_F::ApplyWindowSize(int32_t gameType) {
  // The game's own window size, within the work area (the window keeps its place).
  if (isMaximized() || isFullScreen()) return;
  const coordtype* c = nullptr;
  if (IsStandardGameType(gameType))
    c = &coord_[static_cast<std::size_t>(gameType)];
  else if (const TCustomGame* g = customs_.GetGamePointerByIndex(gameType - kFirstCustomGameType))
    c = &g->coord;
  if (!c || c->width <= 0 || c->height <= 0) return;
  const TRect area = WorkArea();
  const QSize frameExtra = frameGeometry().size() - geometry().size();
  resize(std::min<int>(c->width, area.Width) - frameExtra.width(),
         std::min<int>(c->height, area.Height) - frameExtra.height());
}

void TMain_F::FitWindow() { LayoutTable(); }

void TMain_F::LayoutTable() {
  if (!scroll_) return;
  if (view_->Animating()) {
    // The cards in flight keep the layout they started with; the table is laid out afterwards.
    if (!layoutWaiting_) {
      layoutWaiting_ = true;
      WhenTableIdle([this] {
        layoutWaiting_ = false;
        LayoutTable();
      });
    }
    return;
  }
  TBoard& b = session_->board;
  const QSize visible = scroll_->viewport()->size();
  b.ClientWidth = visible.width();
  b.ClientHeight = visible.height();
  b.WindowClientWidth = width();
  if (b.AutoResize) b.SetResizer();
  view_->FitToTable(visible);
  if (appearance_) appearance_->TableResized(visible);
  view_->update();
}

void TMain_F::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayoutTable();
  if (cardSets_ && cardSetsStarted_) cardSets_->WindowResized();
}

bool TMain_F::eventFilter(QObject* watched, QEvent* event) {
  RefreshBeforeShortcut(watched, event);
  if (startWaiting_ && watched == view_ && event->type() == QEvent::Paint && windowHandle() &&
      windowHandle()->isExposed()) {
    // The window's first frame on screen is being painted (it is flushed right after); the deal
    // comes next.
    firstFrameShown_ = true;
    QTimer::singleShot(0, this, &TMain_F::DeferredStart);
  }
  if (KeyboardInput(watched, event)) return true;
  if (pileInfo_ && watched == menuBar() && event->type() == QEvent::Resize) PlacePileInfo();
  if (scroll_ && watched == scroll_->viewport() && event->type() == QEvent::Resize) LayoutTable();
  // A click on the table or on a "Game Paused" label (which lets clicks through to the table) resumes.
  if (paused_ && scroll_ && (watched == scroll_->viewport() || watched == view_) &&
      event->type() == QEvent::MouseButtonPress) {
    TogglePause();
    return true;
  }
  if (WindowWideInput(watched, event)) return true;
  return QMainWindow::eventFilter(watched, event);
}

void TMain_F::SetCardSize(CardSize size) {
  if (InputSuspended) return;
  StartedCardSets().SetFixedCardSize(size);
}

WindowMetrics TMain_F::CardSetMetrics() const {
  WindowMetrics m;
  const int menu = menuBar() && menuBar()->isVisible() ? menuBar()->height() : 0;
  m.ClientWidth = width();
  m.ClientHeight = height() - menu;
  m.WindowWidth = frameGeometry().width();
  m.WindowHeight = frameGeometry().height();
  if (toolbar_ && toolbar_->isVisible()) {
    const Qt::ToolBarArea area = toolBarArea(toolbar_);
    if (area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea)
      m.SideToolbarWidth = toolbar_->width();
    else
      m.TopToolbarHeight = toolbar_->height();
  }
  m.StatusBarHeight = statusBar() && statusBar()->isVisible() ? statusBar()->height() : 0;
  m.FullScreen = isFullScreen();
  return m;
}

void TMain_F::StartCardSets() {
  CardSetEnvironment env;
  env.ProgramFolder = paths_.ProgramFolder;
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    env.DpiFactor = IsHighDpi(s->logicalDotsPerInch()) ? 2 : 1;
    env.EightBitDisplay = s->depth() <= 8;
  }
  env.ShowInformation = [this](const QString& text) { QMessageBox::information(this, kProductName, text); };
  cardSets_ = std::make_unique<CardSetController>(session_->board, settings_, std::move(env));
  cardSets_->Metrics = [this] { return CardSetMetrics(); };
  cardSets_->LayoutGameType = [this] {
    const GameSession& s = *session_;
    if (IsStandardGameType(s.LaunchedGameType)) return s.LaunchedGameType;
    return BaseGameType(s.GameType, &customs_).value_or(kFallbackGameType);
  };
  cardSets_->WorkArea = [] {
    const TRect r = WorkArea();
    return QSize(r.Width, r.Height);
  };
  cardSets_->GameDealt = [this] { return session_->LaunchedGameType != kNoGameType; };
  cardSets_->Relayout = [this] {
    session_->board.ResetCoordinates();
    LayoutTable();
    view_->update();
  };
  connect(cardSets_.get(), &CardSetController::cardSizeChanged, this, [this] {
    const int size = static_cast<int>(CardSetState().CurrentCardSize);
    for (std::size_t i = 0; i < sizeActions_.size(); ++i) sizeActions_[i]->setChecked(static_cast<int>(i) == size);
  });
}

CardSetController& TMain_F::StartedCardSets() {
  // Loading and scaling the card set takes longer than the rest of the start, so it is done at its
  // first use: after the window's first frame, or by the first deal, whichever comes first.
  if (!cardSetsStarted_) {
    cardSetsStarted_ = true;
    // The set chosen last survives a restart; a first start shows the default scalable set.
    cardSets_->Start(settings_.Int("CardSet"));
  }
  return *cardSets_;
}

void TMain_F::ApplyAutoCardSize() { StartedCardSets().FitFixedSizeToScreen(); }

void TMain_F::ApplyRandomAppearance() {
  CardSetController& sets = StartedCardSets();
  if (settings_.Bool("RandomCardSetFixed") || settings_.Bool("RandomCardSetScalable")) sets.RandomCardSet();
  appearance_->RandomChoices();
}

}  // namespace quillon
