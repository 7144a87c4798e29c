#include "shell/window_modes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QSystemTrayIcon>

#include <algorithm>
#include <cmath>

#include "engine/board.h"
#include "engine/card.h"
#include "engine/deck.h"
#include "engine/mouse.h"

namespace quillon {

namespace {

constexpr int kTipTickMs = 40;
constexpr int kTipFadeFrom = 15;  // the first tick that fades
constexpr int kTipFadeStep = 11;

const char kRankChars[] = "A23456789TJQK";
// The suit symbols, clubs, diamonds, hearts, spades.
const char16_t kSuitSymbols[] = u"\u2663\u2666\u2665\u2660";

int Face(int suit, int rank) { return suit * 256 + rank; }

// Drops the selection of the selected pile (its top card stops showing it).
void Unselect(TBoard& board) {
  if (!board.SelectedDeck) return;
  if (board.SelectedDeck->TopCard) board.SelectedDeck->TopCard->SetSelected(false);
  board.SelectedDeck = nullptr;
}

// One face of the card finder: a rectangle with the suit in its corner and the rank in its middle.
class FaceButton final : public QAbstractButton {
 public:
  FaceButton(int suit, int rank, QWidget* parent) : QAbstractButton(parent), suit_(suit), rank_(rank) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(QString(kRankChars[rank - 1]) + QChar(kSuitSymbols[suit - 1]));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = suit_ == 2 || suit_ == 3 ? QColor(0xc0, 0x10, 0x10) : QColor(0x10, 0x10, 0x10);
    p.fillRect(rect(), isDown() ? QColor(0xd8, 0xe4, 0xf4) : underMouse() ? QColor(0xf4, 0xf8, 0xff) : Qt::white);
    p.setPen(QPen(QColor(0x60, 0x60, 0x68), 1));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const double scale = width() / 25.0;
    QFont symbol = font();
    symbol.setPixelSize(std::max(8, static_cast<int>(11 * scale)));
    p.setFont(symbol);
    p.setPen(ink);
    p.drawText(QRectF(3 * scale, 2 * scale, 11 * scale, 12 * scale), Qt::AlignLeft | Qt::AlignTop,
               QString(QChar(kSuitSymbols[suit_ - 1])));
    QFont rank = font();
    rank.setBold(true);
    rank.setPixelSize(std::max(9, static_cast<int>(std::lround(10 * 96.0 / 72.0 * scale))));
    p.setFont(rank);
    p.drawText(QRectF(0, 4 * scale, width(), height() - 4 * scale), Qt::AlignCenter, QString(kRankChars[rank_ - 1]));
  }

 private:
  int suit_, rank_;
};

}  // namespace

// ---- F11 tip ---------------------------------------------------------------------------------------

// A window of its own, but transient for the main window: a window manager keeps it above the full-screen
// window it belongs to.
TdlgF11Tip::TdlgF11Tip(QWidget* over)
    : QWidget(over, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName("dlgF11Tip");
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(387, 69);
  setWindowOpacity(alpha_ / 255.0);
  const QRect r = over->frameGeometry();
  move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 2);
  timer_.setInterval(kTipTickMs);
  connect(&timer_, &QTimer::timeout, this, &TdlgF11Tip::Tick);
  timer_.start();
}

void TdlgF11Tip::Tick() {
  ++ticks_;
  if (ticks_ < kTipFadeFrom) return;
  alpha_ = alpha_ <= 10 ? 0 : alpha_ - kTipFadeStep;
  setWindowOpacity(alpha_ / 255.0);
  if (alpha_ == 0) {
    timer_.stop();
    close();
  }
}

void TdlgF11Tip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  QFont f = font();
  f.setPixelSize(16);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(rect(), Qt::AlignCenter, tr("Press F11 to exit full screen"));
}

// ---- Card finder -----------------------------------------------------------------------------------

TfmAnalyzeHand::TfmAnalyzeHand(TBoard& board, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), board_(board), main_(mainWindow) {
  setObjectName("fmAnalyzeHand");
  setWindowTitle(tr("Card Finder"));
  setAttribute(Qt::WA_DeleteOnClose);
  const double scale = logicalDpiX() / 96.0;
  const int w = static_cast<int>(std::lround(25 * scale)), h = static_cast<int>(std::lround(30 * scale));
  const int gap = static_cast<int>(std::lround(2 * scale));
  setFixedSize((w + gap) * 13 + 14, (h + gap) * 4 + 15);
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) {
      auto* b = new FaceButton(suit, rank, this);
      b->setGeometry(7 + (rank - 1) * (w + gap), 7 + (suit - 1) * (h + gap), w, h);
      connect(b, &QAbstractButton::clicked, this, [this, suit, rank] {
        board_.HighLightVisibleCardsByCardFace(Face(suit, rank));
      });
      buttons_[static_cast<std::size_t>((suit - 1) * 13 + rank - 1)] = b;
    }
  Refresh();
}

QAbstractButton* TfmAnalyzeHand::Button(int suit, int rank) const {
  if (suit < 1 || suit > 4 || rank < 1 || rank > 13) return nullptr;
  return buttons_[static_cast<std::size_t>((suit - 1) * 13 + rank - 1)];
}

void TfmAnalyzeHand::Refresh() {
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank)
      Button(suit, rank)->setVisible(!board_.FindVisibleCardsByCardFace(Face(suit, rank)).empty());
  update();
}

void TfmAnalyzeHand::paintEvent(QPaintEvent*) {
  // The places of the faces out of reach, faintly, so that the rows and columns read as a grid.
  QPainter p(this);
  p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
  for (const QAbstractButton* b : buttons_)
    if (b->isHidden()) p.drawRect(QRectF(b->geometry()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void TfmAnalyzeHand::Place(int topOffset) {
  const QRect m = main_->geometry();
  move(m.left() + m.width() - frameGeometry().width() - 7, m.top() + topOffset);
}

void TfmAnalyzeHand::closeEvent(QCloseEvent* event) {
  emit closed();
  QWidget::closeEvent(event);
}

// ---- The modes -------------------------------------------------------------------------------------

WindowModes::WindowModes(QMainWindow& window, TBoard& board, Host host)
    : window_(window), board_(board), host_(std::move(host)) {
  searchLight_.setSingleShot(true);
  searchLight_.setInterval(kFoundCardLightMs);
  connect(&searchLight_, &QTimer::timeout, this, &WindowModes::EndSearchLight);
}

WindowModes::~WindowModes() {
  RemoveTrayIcon();
  if (tip_) tip_->close();
  if (finder_) delete finder_;
}

void WindowModes::ToggleFullScreen() {
  if (!fullScreen_) {
    savedState_ = window_.windowState() & ~(Qt::WindowFullScreen | Qt::WindowMinimized);
    savedGeometry_ = window_.isMaximized() ? window_.normalGeometry() : window_.geometry();
    const QRect g = window_.geometry(), f = window_.frameGeometry();
    savedFrame_ = savedGeometry_.adjusted(f.left() - g.left(), f.top() - g.top(), f.right() - g.right(),
                                          f.bottom() - g.bottom());
    savedStatusBar_ = !window_.statusBar()->isHidden();
    savedPileInfo_ = host_.PileInfo ? host_.PileInfo() : false;
    if (host_.SetPileInfo) host_.SetPileInfo(false);
    window_.statusBar()->hide();
    fullScreen_ = true;
    window_.showFullScreen();
    delete tip_;
    tip_ = new TdlgF11Tip(&window_);
    tip_->show();
  } else {
    fullScreen_ = false;
    delete tip_;  // gone at once, not at the next pass of the event loop
    window_.statusBar()->setVisible(savedStatusBar_);
    if (host_.SetPileInfo) host_.SetPileInfo(savedPileInfo_);
    if (savedState_ & Qt::WindowMaximized) {
      window_.showMaximized();
    } else {
      window_.showNormal();
      window_.setGeometry(savedGeometry_);
    }
  }
  if (host_.FullScreenChanged) host_.FullScreenChanged();
}

QRect WindowModes::PlacementFrame() const { return fullScreen_ ? savedFrame_ : window_.frameGeometry(); }

bool WindowModes::PlacementMaximized() const {
  return fullScreen_ ? (savedState_ & Qt::WindowMaximized) != 0 : window_.isMaximized();
}

bool WindowModes::TrayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void WindowModes::Minimize() { window_.showMinimized(); }

void WindowModes::WindowStateChanged() {
  if (window_.isMinimized() && !minimized_) {
    minimized_ = true;
    if (host_.ClockRunning) host_.ClockRunning(false);
    if (host_.MinimizeToTray && host_.MinimizeToTray() && TrayAvailable()) {
      if (!tray_) {
        tray_ = new QSystemTrayIcon(window_.windowIcon().isNull() ? qApp->windowIcon() : window_.windowIcon(), this);
        tray_->setToolTip(kProductName);
        trayMenu_ = new QMenu;
        QAction* show = trayMenu_->addAction(tr("Show %1").arg(kProductName));
        QFont bold = show->font();
        bold.setBold(true);
        show->setFont(bold);
        trayMenu_->addSeparator();
        QAction* exit = trayMenu_->addAction(tr("E&xit"));
        connect(show, &QAction::triggered, this, [this] {
          // While a question (the close confirmation) waits, only it comes to the front.
          if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->raise();
            modal->activateWindow();
          } else {
            Restore();
          }
        });
        connect(exit, &QAction::triggered, this, [this] {
          Restore();
          if (host_.Exit) host_.Exit();
        });
        tray_->setContextMenu(trayMenu_);
        connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
          if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) Restore();
        });
      }
      tray_->show();
      window_.hide();
    }
    if (host_.PauseIfPossible) host_.PauseIfPossible();
  } else if (!window_.isMinimized() && minimized_ && window_.isVisible()) {
    minimized_ = false;
    RemoveTrayIcon();
    if (host_.ClockRunning) host_.ClockRunning(true);
    if (host_.Resume) host_.Resume();
  }
}

void WindowModes::Restore() {
  const bool wasHidden = !window_.isVisible();
  if (fullScreen_) window_.showFullScreen();
  else if (savedState_ & Qt::WindowMaximized && wasHidden) window_.showMaximized();
  else window_.showNormal();
  window_.raise();
  window_.activateWindow();
  WindowStateChanged();
}

void WindowModes::RemoveTrayIcon() {
  if (tray_) tray_->hide();
}

void WindowModes::ToggleCardFinder() {
  if (finder_) {
    finder_->close();
    return;
  }
  finder_ = new TfmAnalyzeHand(board_, &window_);
  connect(finder_, &TfmAnalyzeHand::closed, this, [this] {
    if (CardFinderShown) CardFinderShown(false);
  });
  // Placed before it shows (where the window manager first puts it) and again once its frame is known.
  const int belowMenu = window_.menuBar() && window_.menuBar()->isVisible() ? window_.menuBar()->height() : 0;
  finder_->Place(belowMenu);
  finder_->show();
  finder_->Place(belowMenu);
  if (CardFinderShown) CardFinderShown(true);
}

void WindowModes::RefreshCardFinder() {
  if (finder_) finder_->Refresh();
}

bool WindowModes::DealFromStock(TDeck* stock) {
  if (!stock || !stock->Visible() || (stock->TopCard && stock->TopCard->Face())) return false;
  Unselect(board_);
  const TControl* target = stock->TopCard ? static_cast<const TControl*>(stock->TopCard) : stock;
  const TRect& r = target->BoundsRect();
  const int x = r.Left + r.Width / 2, y = r.Top + r.Height / 2;
  if (board_.ControlAt(x, y) != target) return false;
  board_.MousePress(x, y, TMouseButton::Left, ssLeft);
  board_.MouseRelease(x, y, TMouseButton::Left, 0);
  // The stock acted on the click; it is not left selected.
  if (board_.SelectedDeck == stock) Unselect(board_);
  return true;
}

void WindowModes::EndSearchLight() {
  searchLight_.stop();
  for (int id : searchLit_)
    if (TCard* c = board_.FindCardByID(id)) c->SetSelected(false);
  searchLit_.clear();
}

void WindowModes::ArmCardSearch() {
  searchArmed_ = true;
  searchRank_ = -1;
}

bool WindowModes::CardSearchKey(const QKeyEvent& event) {
  if (!searchArmed_) return false;
  switch (event.key()) {
    case Qt::Key_Control: case Qt::Key_Shift: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
      return false;  // the keys of the shortcut itself, still held
    default: break;
  }
  const QString text = event.text();
  const int index = text.size() == 1 ? QString(searchRank_ < 0 ? "a23456789tjqk" : "cdhs").indexOf(text) : -1;
  if (searchRank_ < 0) {
    if (index < 0) searchArmed_ = false;
    else searchRank_ = index + 1;
    return true;
  }
  const int rank = searchRank_;
  searchArmed_ = false;
  searchRank_ = -1;
  if (index < 0) return true;
  // The found cards light up as the card finder lights them, but without holding the keys back: the
  // first one keyboard play can take gets its focus at once, so Space picks it up while it is lit.
  EndSearchLight();
  const std::vector<TCard*> found = board_.FindVisibleCardsByCardFace(Face(index + 1, rank));
  for (TCard* c : found) {
    c->SetSelected(true);
    searchLit_.push_back(c->CardID());
  }
  if (!found.empty()) searchLight_.start();
  if (CardFound)
    for (TCard* c : found)
      if (CardFound(c)) break;
  return true;
}

}  // namespace quillon
