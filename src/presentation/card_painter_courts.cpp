// The court pictures: a panel in the suit's colours with the headdress and the letter above a
// medallion, the lower half the upper one turned round.
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "presentation/card_painter_parts.h"

namespace quillon::card_painting {
namespace {

QFont CourtFont() {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setStyleHint(QFont::Serif);
  f.setWeight(QFont::Bold);
  f.setPixelSize(100);
  return f;
}

struct CourtColours {
  QColor light, dark;
};

CourtColours CourtColoursFor(int suit) {
  switch (suit) {
    case 1: return {QColor(0x2A, 0x6B, 0x47), QColor(0x12, 0x3E, 0x28)};   // clubs: green
    case 2: return {QColor(0xD2, 0x4E, 0x1E), QColor(0x96, 0x26, 0x0E)};   // diamonds: vermilion
    case 3: return {QColor(0xB8, 0x1C, 0x34), QColor(0x7A, 0x0C, 0x20)};   // hearts: crimson
    default: return {QColor(0x2E, 0x40, 0x7A), QColor(0x15, 0x1F, 0x48)};  // spades: navy
  }
}

// A headdress in a box `width` wide and `height` high, its bottom centre at the origin.
QPainterPath Headdress(int rank, qreal width, qreal height) {
  QPainterPath p;
  const qreal w = width / 2, h = height;
  if (rank == 13) {  // king: a crown of three points with balls
    p.moveTo(-w, 0);
    p.lineTo(-w, -h * 0.72);
    p.lineTo(-w * 0.5, -h * 0.3);
    p.lineTo(0, -h * 0.82);
    p.lineTo(w * 0.5, -h * 0.3);
    p.lineTo(w, -h * 0.72);
    p.lineTo(w, 0);
    p.closeSubpath();
    const qreal b = h * 0.17;
    for (qreal x : {-w, 0.0, w}) p.addEllipse(QPointF(x, x == 0 ? -h * 0.82 - b * 0.6 : -h * 0.72 - b * 0.6), b, b);
  } else if (rank == 12) {  // queen: a domed crown with a jewel on top
    p.moveTo(-w, 0);
    p.lineTo(-w, -h * 0.25);
    p.cubicTo(-w, -h * 0.75, -w * 0.3, -h * 0.72, 0, -h * 0.72);
    p.cubicTo(w * 0.3, -h * 0.72, w, -h * 0.75, w, -h * 0.25);
    p.lineTo(w, 0);
    p.closeSubpath();
    const qreal b = h * 0.16;
    p.addEllipse(QPointF(0, -h * 0.72 - b * 0.7), b, b);
    p = p.simplified();
  } else {  // jack: a low coronet of five small points
    p.moveTo(-w, 0);
    p.lineTo(-w, -h * 0.35);
    for (int i = 0; i < 5; ++i) {
      const qreal x0 = -w + 2 * w * i / 5, x1 = -w + 2 * w * (i + 1) / 5;
      p.lineTo((x0 + x1) / 2, -h * 0.7);
      p.lineTo(x1, -h * 0.35);
    }
    p.lineTo(w, 0);
    p.closeSubpath();
  }
  return p;
}

}  // namespace

void PaintCourt(QPainter& p, const FaceGeometry& g, int suit, int rank, const QColor& ink) {
  const CourtColours colours = CourtColoursFor(suit);
  const qreal unit = g.w / 71.0;
  // The panel keeps clear of the corner index, the suit mark beside the rank included.
  const qreal panelTop = std::max(std::round(g.h * 0.115), std::ceil(g.index.suitBeside.bottom()) + 1);
  const QRectF panel(QPointF(std::round(g.w * 0.235), panelTop), QPointF(std::round(g.w * 0.765), g.h - panelTop));
  const qreal radius = std::max(1.5, 2.5 * unit);

  QLinearGradient fill(panel.topLeft(), panel.bottomRight());
  fill.setColorAt(0, colours.light);
  fill.setColorAt(0.5, colours.dark);
  fill.setColorAt(1, colours.light);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(panel, radius, radius);

  // Gold frame inside the panel.
  const QColor gold(kGold);
  QPen framePen(gold);
  framePen.setWidthF(std::max(1.0, 1.1 * unit));
  p.setPen(framePen);
  p.setBrush(Qt::NoBrush);
  const qreal inset = std::max(1.5, 2.5 * unit);
  p.drawRoundedRect(panel.adjusted(inset, inset, -inset, -inset), radius * 0.6, radius * 0.6);

  // Each half shows the headdress above the letter; the lower half is the upper one turned round.
  const QPointF centre = panel.center();
  const qreal halfHeight = panel.height() / 2;
  const qreal medallion = std::round(panel.width() * 0.19);
  const qreal pad = std::max(1.0, 1.2 * unit);
  const qreal room = halfHeight - inset - medallion - 3 * pad;  // from the medallion to the frame
  const qreal letterHeight = std::round(room * 0.58);
  const qreal hatHeight = (room - letterHeight) / 1.12;
  QPainterPath letterPath = TextOutline(RankLabel(rank), CourtFont(), letterHeight, panel.width() * 0.6);
  QPainterPath hat = Headdress(rank, panel.width() * 0.5, hatHeight);
  const qreal letterTop = -medallion - pad - letterHeight;
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    p.translate(centre);
    if (turn == 1) p.rotate(180);
    p.save();
    p.translate(0, letterTop);
    p.fillPath(letterPath, gold);
    p.restore();
    p.translate(0, letterTop - pad);
    p.fillPath(hat, gold);
    p.restore();
  }

  // The medallion with the suit in the middle.
  p.setPen(QPen(gold, std::max(1.0, 1.1 * unit)));
  p.setBrush(Qt::white);
  p.drawEllipse(centre, medallion, medallion);
  p.setPen(Qt::NoPen);
  FillPip(p, suit, centre, medallion * 1.15, false, ink);

  // Small suit marks in the panel's corners, where there is room for them.
  if (g.w >= 71) {
    const qreal mark = std::round(panel.width() * 0.15);
    const qreal mx = panel.width() / 2 - inset - mark * 0.8, my = halfHeight - inset - mark * 0.8;
    for (int i = 0; i < 4; ++i) {
      const qreal sx = (i & 1) ? 1 : -1, sy = (i & 2) ? 1 : -1;
      FillPip(p, suit, centre + QPointF(sx * mx, sy * my), mark, sy > 0, gold);
    }
  }
}

}  // namespace quillon::card_painting
