// The shapes and sizes every card shares: suit symbols, text outlines, the card body, where a face
// puts its parts. The faces, court pictures, backs, markers and image effects are in card_painter_*.cpp.
#include "presentation/card_painter.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

#include "presentation/card_painter_parts.h"

namespace quillon {
namespace card_painting {
namespace {

// ---- suit symbols -------------------------------------------------------------------------------

QPainterPath MakeHeart() {
  QPainterPath p;
  p.moveTo(0, 0.5);
  p.cubicTo(-0.08, 0.36, -0.5, 0.1, -0.5, -0.2);
  p.cubicTo(-0.5, -0.39, -0.37, -0.5, -0.245, -0.5);
  p.cubicTo(-0.12, -0.5, -0.03, -0.43, 0, -0.31);
  p.cubicTo(0.03, -0.43, 0.12, -0.5, 0.245, -0.5);
  p.cubicTo(0.37, -0.5, 0.5, -0.39, 0.5, -0.2);
  p.cubicTo(0.5, 0.1, 0.08, 0.36, 0, 0.5);
  p.closeSubpath();
  return p;
}

QPainterPath MakeDiamond() {
  QPainterPath p;
  p.moveTo(0, -0.5);
  p.quadTo(0.15, -0.2, 0.4, 0);
  p.quadTo(0.15, 0.2, 0, 0.5);
  p.quadTo(-0.15, 0.2, -0.4, 0);
  p.quadTo(-0.15, -0.2, 0, -0.5);
  p.closeSubpath();
  return p;
}

QPainterPath MakeSpade() {
  QPainterPath p;
  p.moveTo(0, -0.5);
  p.cubicTo(0.1, -0.34, 0.5, -0.14, 0.5, 0.11);
  p.cubicTo(0.5, 0.28, 0.38, 0.37, 0.25, 0.37);
  p.cubicTo(0.15, 0.37, 0.07, 0.33, 0.035, 0.25);
  p.cubicTo(0.05, 0.37, 0.11, 0.45, 0.21, 0.5);
  p.lineTo(-0.21, 0.5);
  p.cubicTo(-0.11, 0.45, -0.05, 0.37, -0.035, 0.25);
  p.cubicTo(-0.07, 0.33, -0.15, 0.37, -0.25, 0.37);
  p.cubicTo(-0.38, 0.37, -0.5, 0.28, -0.5, 0.11);
  p.cubicTo(-0.5, -0.14, -0.1, -0.34, 0, -0.5);
  p.closeSubpath();
  return p;
}

QPainterPath MakeClub() {
  const qreal r = 0.215;
  QPainterPath leaves;
  leaves.addEllipse(QPointF(0, -0.5 + r), r, r);
  QPainterPath left, right, middle, stem;
  left.addEllipse(QPointF(-0.5 + r, 0.07), r, r);
  right.addEllipse(QPointF(0.5 - r, 0.07), r, r);
  middle.addEllipse(QPointF(0, 0.0), 0.12, 0.12);
  stem.moveTo(-0.035, 0.02);
  stem.cubicTo(-0.045, 0.3, -0.1, 0.44, -0.21, 0.5);
  stem.lineTo(0.21, 0.5);
  stem.cubicTo(0.1, 0.44, 0.045, 0.3, 0.035, 0.02);
  stem.closeSubpath();
  return leaves.united(left).united(right).united(middle).united(stem).simplified();
}

}  // namespace

QImage NewImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

const QPainterPath& SuitShape(int suit) {
  static const std::array<QPainterPath, 4> shapes = {MakeClub(), MakeDiamond(), MakeHeart(), MakeSpade()};
  return shapes[std::clamp(suit, 1, 4) - 1];
}

bool IsRedSuit(int suit) { return suit == 2 || suit == 3; }

// Fills a suit symbol `height` pixels high centred on `centre`, turned upside down when `flipped`.
void FillPip(QPainter& p, int suit, QPointF centre, qreal height, bool flipped, const QBrush& brush) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.scale(height, height);
  if (flipped) t.rotate(180);
  p.fillPath(t.map(SuitShape(suit)), brush);
}

// ---- text as outlines, sized by cap height ---------------------------------------------------------

// A text outline scaled to `height` pixels (its ink height) and at most `maxWidth` wide, its ink box
// centred horizontally on x = 0 with its top at y = 0.
QPainterPath TextOutline(const QString& text, const QFont& font, qreal height, qreal maxWidth) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  if (ink.isEmpty()) return path;
  qreal sy = height / ink.height();
  qreal sx = sy;
  if (ink.width() * sx > maxWidth) sx = maxWidth / ink.width();
  QTransform t;
  t.scale(sx, sy);
  t.translate(-ink.center().x(), -ink.top());
  return t.map(path);
}

QFont IndexFont() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setWeight(QFont::Bold);
  f.setPixelSize(100);
  return f;
}

QString RankLabel(int rank) {
  switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
  }
}

// ---- the card body ------------------------------------------------------------------------------

void PaintCardBody(QPainter& p, QSize size, const QBrush& fill) {
  const qreal r = CardCornerRadius(size.height());
  QPainterPath outer = CardShapePath(size);
  p.fillPath(outer, fill);
  QPen edge{QColor(kCardEdge)};
  edge.setWidthF(1.0);
  p.setPen(edge);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), r - 0.5, r - 0.5);
}

FaceGeometry GeometryFor(QSize size) {
  FaceGeometry g{};
  g.w = size.width();
  g.h = size.height();
  g.index = IndexLayoutFor(size);
  g.pip = std::round(g.w * 0.172);  // 9, 12, 15
  const qreal left = g.w * 0.345, right = g.w * 0.655;
  const qreal top = g.h * 0.145 + g.pip * 0.1, bottom = g.h - top;
  g.pips = QRectF(QPointF(left, top + g.pip * 0.3), QPointF(right, bottom - g.pip * 0.3));
  return g;
}

QPainterPath Star(QPointF c, qreal outer, qreal inner, int points, qreal turn) {
  QPainterPath s;
  for (int i = 0; i < points * 2; ++i) {
    const qreal a = turn + i * M_PI / points;
    const qreal rr = (i % 2) ? inner : outer;
    const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    if (i == 0)
      s.moveTo(pt);
    else
      s.lineTo(pt);
  }
  s.closeSubpath();
  return s;
}

}  // namespace card_painting

using namespace card_painting;

// ---- public ---------------------------------------------------------------------------------------

QSize CardPixelSize(CardSize size) {
  switch (size) {
    case CardSize::Small: return {55, 74};
    case CardSize::Large: return {89, 120};
    default: return {71, 96};
  }
}

qreal CardCornerRadius(int height) { return std::max(2.0, height / 16.0); }

QPainterPath CardShapePath(QSize size) {
  const qreal r = CardCornerRadius(size.height());
  QPainterPath path;
  path.addRoundedRect(QRectF(0, 0, size.width(), size.height()), r, r);
  return path;
}

QSize SmallestFanSteps(QSize cardSize) {
  return QSize(static_cast<int>(std::lround(12.0 * cardSize.width() / 71.0)),
               static_cast<int>(std::lround(17.0 * cardSize.height() / 96.0)));
}

CardIndexLayout IndexLayoutFor(QSize size) {
  // The corner a fanned card leaves showing: a strip as wide as the narrowest sideways step, and one
  // as high as the shortest downward step, each less the covering card's edge line. The rank sits
  // where the two strips meet, one suit mark beside it (read in downward fans) and one below it
  // (read in sideways fans).
  const QSize step = SmallestFanSteps(size);
  const qreal stripWidth = step.width() - 1, stripHeight = step.height() - 1;
  const qreal w = size.width(), h = size.height();
  const qreal left = std::max(1.0, std::round(w * 0.02));
  const qreal top = std::max(2.0, std::round(h * 0.03));
  const qreal gap = std::max(1.5, std::round(w * 0.025));
  const qreal rankHeight = std::min(std::round(h * 0.112), stripHeight - top - 1);  // 8, 11, 13
  const qreal column = stripWidth - left - 0.5;
  CardIndexLayout at;
  at.rank = QRectF(left, top, column, rankHeight);
  const qreal pip = std::min(std::round(h * 0.092), column);  // 7, 9, 11
  at.suitBelow = QRectF(at.rank.center().x() - pip / 2, at.rank.bottom() + gap, pip, pip);
  const qreal beside = std::min(pip, rankHeight);
  at.suitBeside = QRectF(at.rank.right() + gap, at.rank.center().y() - beside / 2, beside, beside);
  return at;
}

QPainterPath SuitPath(int suit) { return SuitShape(suit); }

QColor SuitColor(int suit) { return QColor(IsRedSuit(suit) ? kRed : kBlack); }

}  // namespace quillon
