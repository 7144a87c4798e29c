#include "large_index_cards.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "presentation/card_painter.h"

namespace quillon {

namespace {

QColor FourColour(int suit) {
  switch (suit) {
    case 1: return QColor(0x14, 0x7A, 0x35);
    case 2: return QColor(0x1A, 0x56, 0xC0);
    case 3: return QColor(0xCC, 0x1A, 0x2A);
    default: return QColor(0x15, 0x15, 0x1C);
  }
}

QString Label(int rank) {
  switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return QString::number(rank);
  }
}

// Text as an outline whose ink is `height` high and at most `maxWidth` wide, centred on x = 0, top at y = 0.
QPainterPath Text(const QString& text, const QFont& font, qreal height, qreal maxWidth) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  if (ink.isEmpty()) return path;
  const qreal sy = height / ink.height();
  const qreal sx = std::min(sy, maxWidth / ink.width());
  QTransform t;
  t.scale(sx, sy);
  t.translate(-ink.center().x(), -ink.top());
  return t.map(path);
}

QFont Font(const char* family) {
  QFont f(family);
  f.setWeight(QFont::Bold);
  f.setPixelSize(200);
  return f;
}

void FillSuit(QPainter& p, int suit, QPointF centre, qreal height, const QColor& colour) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.scale(height, height);
  p.fillPath(t.map(SuitPath(suit)), colour);
}

QImage Blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Body(QPainter& p, QSize size, const QBrush& fill) {
  p.fillPath(CardShapePath(size), fill);
  const qreal r = CardCornerRadius(size.height());
  p.setPen(QPen(QColor(0x7A, 0x7A, 0x7A), std::max(1.0, size.width() / 250.0)));
  p.setBrush(Qt::NoBrush);
  const qreal in = p.pen().widthF() / 2;
  p.drawRoundedRect(QRectF(in, in, size.width() - 2 * in, size.height() - 2 * in), r - in, r - in);
}

}  // namespace

QImage DrawLargeIndexFace(int suit, int rank, QSize size) {
  QImage image = Blank(size);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  Body(p, size, Qt::white);
  const qreal w = size.width(), h = size.height();
  const QColor ink = FourColour(suit);
  p.setPen(Qt::NoPen);

  // Corner indices: the rank and the suit side by side, both whole within the top strip that the
  // next card of a tableau column leaves visible (under a sixth of the card), so that no letter is
  // cut ("Q" keeps its tail); turned round in the other corner.
  const qreal rankH = std::round(h * 0.13), pipH = std::round(h * 0.085);
  const qreal left = std::max(2.0, std::round(w * 0.05)), top = std::max(2.0, std::round(h * 0.025));
  const QPainterPath rankPath = Text(Label(rank), Font("DejaVu Sans Condensed"), rankH, w * 0.3);
  const qreal rankW = rankPath.boundingRect().width();
  const qreal gap = std::max(1.0, w * 0.025);
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    if (turn == 1) {
      p.translate(w, h);
      p.rotate(180);
    }
    p.translate(left + rankW / 2, top);
    p.fillPath(rankPath, ink);
    FillSuit(p, suit, QPointF(rankW / 2 + gap + pipH / 2, rankH / 2), pipH, ink);
    p.restore();
  }

  const QPointF centre(w / 2, h / 2);
  if (rank >= 11) {
    // Court cards: a tinted frame holding the letter and the suit.
    const QRectF frame(w * 0.3, h * 0.24, w * 0.4, h * 0.52);
    QColor tint = ink;
    tint.setAlpha(40);
    p.setBrush(tint);
    p.setPen(QPen(ink, std::max(1.0, w / 90.0)));
    p.drawRoundedRect(frame, w * 0.04, w * 0.04);
    p.setPen(Qt::NoPen);
    p.save();
    p.translate(centre.x(), frame.top() + frame.height() * 0.1);
    p.fillPath(Text(Label(rank), Font("DejaVu Serif"), frame.height() * 0.42, frame.width() * 0.8), ink);
    p.restore();
    FillSuit(p, suit, QPointF(centre.x(), frame.top() + frame.height() * 0.75), frame.height() * 0.28, ink);
  } else {
    // Number cards and aces: one large suit symbol.
    FillSuit(p, suit, centre, rank == 1 ? h * 0.36 : h * 0.26, ink);
  }
  return image;
}

QImage DrawLargeIndexBack(QSize size) {
  QImage image = Blank(size);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing);
  Body(p, size, Qt::white);
  const qreal w = size.width(), h = size.height();
  const qreal margin = std::max(2.0, std::round(w * 0.06));
  const QRectF inner(margin, margin, w - 2 * margin, h - 2 * margin);
  const qreal r = std::max(1.0, CardCornerRadius(size.height()) - margin / 2);
  QPainterPath clip;
  clip.addRoundedRect(inner, r, r);
  p.setClipPath(clip);
  p.fillRect(inner, QColor(0x1F, 0x3E, 0x7A));
  // A diagonal weave of two light tones.
  const qreal step = std::max(3.0, w / 14.0);
  p.setPen(QPen(QColor(0x3F, 0x6C, 0xB8), std::max(1.0, step * 0.28)));
  for (qreal d = -h; d < w + h; d += step) {
    p.drawLine(QPointF(d, 0), QPointF(d + h, h));
    p.drawLine(QPointF(d + h, 0), QPointF(d, h));
  }
  p.setClipping(false);
  p.setPen(QPen(QColor(0xE8, 0xC8, 0x6A), std::max(1.0, w / 120.0)));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(inner, r, r);
  return image;
}

}  // namespace quillon
