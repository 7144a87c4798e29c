#include "presentation/board_view.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QReadLocker>
#include <QThread>

#include "engine/mouse.h"
#include "presentation/card_images.h"

namespace quillon {

namespace {

TShiftState ShiftOf(const QMouseEvent* e) {
  TShiftState s = 0;
  const auto m = e->modifiers();
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  const auto b = e->buttons();
  if (b & Qt::LeftButton) s |= ssLeft;
  if (b & Qt::RightButton) s |= ssRight;
  if (b & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

std::optional<TMouseButton> ButtonOf(const QMouseEvent* e) {
  switch (e->button()) {
    case Qt::LeftButton: return TMouseButton::Left;
    case Qt::RightButton: return TMouseButton::Right;
    case Qt::MiddleButton: return TMouseButton::Middle;
    default: return std::nullopt;
  }
}

// The start-rank label of an empty foundation.
const char* const kShortRankLabels[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width, r.Height); }

}  // namespace

BoardView::BoardView(TBoard& board, QWidget* parent) : QWidget(parent), board_(board) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  board_.animator = this;
  board_.OnInvalidateRect = [this](const TRect& r) {
    const QRect area = ToQRect(r).adjusted(-12, -12, 12, 12);
    pending_ += area;
    update(area);
  };
}

BoardView::~BoardView() {
  if (board_.animator == this) board_.animator = &NullAnimator();
  board_.OnInvalidateRect = nullptr;
}

void BoardView::SetTableColor(int colorref) {
  tableColor_ = QColor(colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF);
  update();
}

void BoardView::FitToTable(QSize visible) {
  int w = 0, h = 0;
  board_.GetMaxWidthHeight(w, h);
  resize(std::max(w, visible.width()), std::max(h, visible.height()));
}

// ---- Painting -------------------------------------------------------------------------------------

QImage BoardView::CardImage(const TCard& card) const {
  const int slot = card.PictureSlot() == kPictureBack ? kFirstBackSlot + 12 : card.PictureSlot();
  QImage img = CardImages().Slot(slot);
  if (img.isNull()) return img;
  if (card.Selected() || card.HighLighted()) {
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (card.Selected()) ApplySelection(img, CardImages().Slot(kCardShapeMaskSlot));
    if (card.HighLighted()) ApplyHighlightTint(img);
  }
  return img;
}

void BoardView::PaintCard(QPainter& p, const TCard& card, const QRect& at) {
  const QImage img = CardImage(card);
  if (img.isNull()) return;
  const TDeck* pile = card.HostDeck();
  const int rotation = pile ? pile->CardRotation() : 0;
  if (rotation == 0) {
    p.drawImage(at.topLeft(), img);
  } else {
    p.save();
    p.translate(at.center() + QPointF(0.5, 0.5));
    p.rotate(rotation);
    p.drawImage(QPointF(-img.width() / 2.0, -img.height() / 2.0), img);
    p.restore();
  }
  // The top card of a full foundation shows the finished look.
  if (pile && board_.ShowFinished && pile->ShowEmpty() == kShowEmptyFoundation && pile->TopCard == &card &&
      pile->MaxCardCount() > 0 && pile->IsFull())
    p.drawImage(at.topLeft(), CardImages().Slot(kFinishedOverlaySlot));
}

void BoardView::PaintShadow(QPainter& p, const QRect& card, int offset) {
  if (offset <= 0 || !board_.settings.ShadowEnabled || board_.FShadowStyle < 0) return;
  const int slot = board_.FShadowStyle >= 2 ? kDottedShadowSlot : kSoftShadow5Slot;
  const QImage& shadow = CardImages().Slot(slot);
  if (!shadow.isNull()) p.drawImage(card.topLeft() + QPoint(offset, offset), shadow);
}

void BoardView::PaintPile(QPainter& p, const TDeck& pile) {
  const QRect r(pile.Left(), pile.Top(), pile.RealCardWidth(), pile.RealCardHeight());
  if (pile.Empty()) {
    if (pile.DeckToAlign() && pile.ShowEmpty() == 4) return;
    switch (pile.ShowEmpty()) {
      case 0:
      case 5:
        if (board_.Show_Empty_Piles) p.drawImage(r.topLeft(), CardImages().Slot(kEmptyOutlineSlot));
        break;
      case kShowEmptyFoundation: {
        p.drawImage(r.topLeft(), CardImages().Slot(kFoundationFrameSlot));
        QString label;
        if (pile.CardVal() == -1) label = "?";
        else if (pile.CardVal() >= 1 && pile.CardVal() <= 13) label = kShortRankLabels[pile.CardVal()];
        if (!label.isEmpty()) {
          QFont f("DejaVu Sans");
          f.setBold(true);
          f.setPixelSize(std::max(10, r.height() / 4));
          p.setFont(f);
          p.setPen(Qt::white);
          p.drawText(r, Qt::AlignCenter, label);
        }
        break;
      }
      case kShowEmptyNoRedeal: p.drawImage(r.topLeft(), CardImages().Slot(kNoRedealIconSlot)); break;
      case kShowEmptyRedeal: p.drawImage(r.topLeft(), CardImages().Slot(kRedealIconSlot)); break;
      case 6: p.drawImage(r.topLeft(), CardImages().Slot(kRingIconSlot)); break;
      case 7: p.drawImage(r.topLeft(), CardImages().Slot(kRingMarkerSlot)); break;
      default: break;
    }
    return;
  }
  // A stack shows the edges of the cards beneath its top card.
  if (pile.VShift() < 3 && pile.GShift() < 3) {
    // While its top cards are lifted, the card beneath them shows as the top.
    const TCard* lifted = board_.DraggedCard();
    const TCard* stop = lifted && lifted->HostDeck() == &pile ? lifted : pile.TopCard;
    for (const TCard* c = pile.BottomCard; c && c != stop; c = c->FPrevCard) {
      if (!c->Visible()) PaintCard(p, *c, ToQRect(c->BoundsRect()));
    }
  }
}

void BoardView::PaintStack(QPainter& p, const TCard& bottom, QPoint at, bool shadow) {
  const QPoint base(bottom.Left(), bottom.Top());
  if (shadow) {
    int h = 0;
    for (const TCard* c = &bottom; c; c = c->FPrevCard) h = c->Top() - base.y();
    PaintShadow(p, QRect(at, QSize(bottom.Width(), bottom.Height() + h)), 6);
  }
  for (const TCard* c = &bottom; c; c = c->FPrevCard) PaintCard(p, *c, QRect(at + QPoint(c->Left(), c->Top()) - base, QSize(c->Width(), c->Height())));
}

void BoardView::paintEvent(QPaintEvent* event) {
  pending_ -= event->region();
  QPainter p(this);
  p.fillRect(event->rect(), tableColor_);
  if (ImagesRebuilding || board_.OpeningSavedGame) return;
  QReadLocker lock(&CardImageLock());
  if (!CardImages().Built()) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const TCard* dragged = board_.DraggedCard();
  for (TControl* c : board_.ZOrder()) {
    if (!c->Visible()) continue;
    if (!event->rect().intersects(ToQRect(c->BoundsRect()).adjusted(-2, -2, 2, 2))) continue;
    if (auto* pile = dynamic_cast<TDeck*>(c)) {
      PaintPile(p, *pile);
    } else if (auto* card = dynamic_cast<TCard*>(c)) {
      if (flying_ && flying_->Card == card) continue;
      if (flipping_ && flipping_->Card == card) continue;
      PaintCard(p, *card, ToQRect(card->BoundsRect()));
    }
  }
  if (dragged) PaintStack(p, *dragged, QPoint(dragged->CX, dragged->CY), true);
  if (sliding_) PaintStack(p, *sliding_->Card, sliding_->At, true);
  if (flying_) {
    PaintShadow(p, flying_->Rect, flying_->Shadow);
    PaintCard(p, *flying_->Card, flying_->Rect);
  }
  if (!paintedCards_) {
    for (const auto& c : board_.Cards())
      if (c->Visible()) {
        paintedCards_ = true;
        QMetaObject::invokeMethod(this, &BoardView::firstTablePainted, Qt::QueuedConnection);
        break;
      }
  }
  if (flipping_) {
    const FlipFrame& f = flipping_->Frame;
    TCard shown(nullptr);
    shown.InitFaceAndBack(flipping_->Card->CardFace(), flipping_->Card->CardBack());
    shown.FFace = f.NewFace ? flipping_->Card->Face() : !flipping_->Card->Face();
    const QImage img = CardImage(shown);
    QPolygonF quad;
    for (const TPoint& pt : f.Corners) quad << QPointF(pt.X, pt.Y);
    QTransform t;
    if (!img.isNull() && QTransform::quadToQuad(QPolygonF(QRectF(img.rect())), quad, t)) {
      p.save();
      p.setTransform(t, true);
      p.drawImage(0, 0, img);
      p.restore();
    }
  }
}

// ---- Mouse ----------------------------------------------------------------------------------------

void BoardView::ApplyCursor() {
  setCursor(board_.Cursor == TCursor::DownArrow ? Qt::DragMoveCursor : Qt::ArrowCursor);
}

void BoardView::AfterMouse() {
  ApplyCursor();
  update();
  emit boardChanged();
}

void BoardView::mousePressEvent(QMouseEvent* e) {
  const auto button = ButtonOf(e);
  if (!button) return;
  const QPoint pt = e->position().toPoint();
  board_.MousePress(pt.x(), pt.y(), *button, ShiftOf(e));
  AfterMouse();
}

void BoardView::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  board_.MouseMove(pt.x(), pt.y(), ShiftOf(e));
  ApplyCursor();
  if (board_.Dragging()) update();
}

void BoardView::mouseReleaseEvent(QMouseEvent* e) {
  const auto button = ButtonOf(e);
  if (!button) return;
  const QPoint pt = e->position().toPoint();
  board_.MouseRelease(pt.x(), pt.y(), *button, ShiftOf(e));
  AfterMouse();
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* e) {
  const auto button = ButtonOf(e);
  if (!button) return;
  const QPoint pt = e->position().toPoint();
  board_.MouseDblClick(pt.x(), pt.y(), *button, ShiftOf(e) | ssDouble);
  AfterMouse();
}

void BoardView::leaveEvent(QEvent*) {
  if (board_.settings.Highlight) board_.ClearHighlight();
}

// ---- Animator -------------------------------------------------------------------------------------

void BoardView::Frame(int delayMs) {
  repaint();
  if (delayMs > 0) QThread::msleep(static_cast<unsigned long>(delayMs));
}

void BoardView::Wait(int ms) {
  if (!animationsShown_ || !isVisible() || ms <= 0) return;
  // What changed before the pause is shown during it (a hint's selected card, a dealt card).
  if (!pending_.isEmpty()) repaint(pending_);
  QThread::msleep(static_cast<unsigned long>(ms));
}

void BoardView::Flight(const TCard& card, const std::vector<FlightFrame>& frames) {
  if (!animationsShown_ || !isVisible()) return;
  for (const FlightFrame& f : frames) {
    flying_ = Flying{&card, ToQRect(f.Card), f.ShadowOffset};
    Frame(f.DelayMs);
  }
  flying_.reset();
  update();
}

void BoardView::Flip(const TCard& card, const std::vector<FlipFrame>& frames) {
  if (!animationsShown_ || !isVisible()) return;
  for (const FlipFrame& f : frames) {
    flipping_ = Flipping{&card, f};
    Frame(f.DelayMs);
  }
  flipping_.reset();
  update();
}

void BoardView::Slide(const TCard& card, const std::vector<TPoint>& frames, int frameMs) {
  if (!animationsShown_ || !isVisible()) return;
  for (const TPoint& pt : frames) {
    sliding_ = Sliding{&card, QPoint(pt.X, pt.Y)};
    Frame(frameMs);
  }
  sliding_.reset();
  update();
}

}  // namespace quillon
