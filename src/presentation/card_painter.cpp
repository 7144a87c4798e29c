#include "presentation/card_painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quillon {
namespace {

constexpr QRgb kRed = qRgb(0xC8, 0x14, 0x2D);
constexpr QRgb kBlack = qRgb(0x17, 0x17, 0x1F);
constexpr QRgb kGold = qRgb(0xE3, 0xBA, 0x54);
constexpr QRgb kCardEdge = qRgb(0x80, 0x80, 0x80);

QImage NewImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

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

QFont CourtFont() {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setStyleHint(QFont::Serif);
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

// Sizes of the parts of a face, from the card's size.
struct FaceGeometry {
  qreal w, h;
  CardIndexLayout index;  // the rank and its two suit marks in the top-left corner
  qreal pip;  // pip height of 2..10
  QRectF pips;  // the rectangle the pip centres span
};

FaceGeometry GeometryFor(QSize size) {
  FaceGeometry g{};
  g.w = size.width();
  g.h = size.height();
  g.index = IndexLayoutFor(size);
  g.pip = std::round(g.w * 0.172);            // 9, 12, 15
  const qreal left = g.w * 0.345, right = g.w * 0.655;
  const qreal top = g.h * 0.145 + g.pip * 0.1, bottom = g.h - top;
  g.pips = QRectF(QPointF(left, top + g.pip * 0.3), QPointF(right, bottom - g.pip * 0.3));
  return g;
}

// Fills a suit symbol so that it fills `box` (its height), centred in it.
void FillPipIn(QPainter& p, int suit, const QRectF& box, const QColor& ink) {
  FillPip(p, suit, box.center(), box.height(), false, ink);
}

// The rank with a suit mark beside it and one below it, in the top-left corner and turned round in
// the bottom-right corner.
void PaintIndex(QPainter& p, const FaceGeometry& g, const QString& label, int suit, const QColor& ink,
                bool withPip = true) {
  const CardIndexLayout& at = g.index;
  // A rank squeezed hard into its place ("10" on small cards) reads better in thinner strokes.
  QFont font = IndexFont();
  const QRectF natural = TextOutline(label, font, at.rank.height(), 1e6).boundingRect();
  if (natural.width() > at.rank.width() * 1.3) font.setWeight(QFont::Normal);
  QPainterPath rank = TextOutline(label, font, at.rank.height(), at.rank.width());
  rank.translate(at.rank.center().x(), at.rank.top());
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    if (turn == 1) {
      p.translate(g.w, g.h);
      p.rotate(180);
    }
    p.fillPath(rank, ink);
    if (withPip) {
      FillPipIn(p, suit, at.suitBeside, ink);
      FillPipIn(p, suit, at.suitBelow, ink);
    }
    p.restore();
  }
}

// Standard pip places in the pip rectangle: column 0 left, 1 middle, 2 right; row 0 top .. 1 bottom.
struct PipPlace {
  int column;
  qreal row;
};

std::vector<PipPlace> PipPlaces(int rank) {
  switch (rank) {
    case 2: return {{1, 0}, {1, 1}};
    case 3: return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5: return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6: return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 7: return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 8: return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
    case 9:
      return {{0, 0}, {2, 0}, {0, 1.0 / 3}, {2, 1.0 / 3}, {1, 0.5},
              {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1}, {2, 1}};
    case 10:
      return {{0, 0}, {2, 0}, {1, 1.0 / 6}, {0, 1.0 / 3}, {2, 1.0 / 3},
              {0, 2.0 / 3}, {2, 2.0 / 3}, {1, 5.0 / 6}, {0, 1}, {2, 1}};
    default: return {};
  }
}

void PaintPips(QPainter& p, const FaceGeometry& g, int suit, int rank, const QColor& ink) {
  for (const PipPlace& place : PipPlaces(rank)) {
    const qreal x = g.pips.left() + g.pips.width() * place.column / 2.0;
    const qreal y = g.pips.top() + g.pips.height() * place.row;
    FillPip(p, suit, QPointF(x, y), g.pip, place.row > 0.5, ink);
  }
}

void PaintAce(QPainter& p, const FaceGeometry& g, int suit, const QColor& ink) {
  const QPointF centre(g.w / 2, g.h / 2);
  const qreal big = std::round(g.w * (suit == 4 ? 0.56 : 0.48));
  if (suit == 4) {
    // The ace of spades carries the set's mark: a fine ring around the pip.
    QPen ring{QColor(kBlack)};
    ring.setWidthF(std::max(1.0, g.w / 71.0));
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, big * 0.68, big * 0.68);
    p.setPen(Qt::NoPen);
  }
  FillPip(p, suit, centre, big, false, ink);
  if (suit == 4) {
    // A small white spade inside the big one.
    FillPip(p, suit, centre + QPointF(0, -big * 0.06), big * 0.3, false, Qt::white);
  }
}

// ---- court cards -------------------------------------------------------------------------------

struct CourtColours {
  QColor light, dark;
};

CourtColours CourtColoursFor(int suit) {
  switch (suit) {
    case 1: return {QColor(0x2A, 0x6B, 0x47), QColor(0x12, 0x3E, 0x28)};  // clubs: green
    case 2: return {QColor(0xD2, 0x4E, 0x1E), QColor(0x96, 0x26, 0x0E)};  // diamonds: vermilion
    case 3: return {QColor(0xB8, 0x1C, 0x34), QColor(0x7A, 0x0C, 0x20)};  // hearts: crimson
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

// ---- backs --------------------------------------------------------------------------------------

struct BackStyle {
  QColor base, accent;
};

BackStyle BackStyleFor(int back) {
  static const std::array<BackStyle, 13> styles = {{
      {QColor(0x1F, 0x4E, 0x9C), QColor(0x9C, 0xC4, 0xF0)},   // 1 blue lattice
      {QColor(0xA8, 0x1D, 0x2B), QColor(0xF3, 0xA7, 0xA7)},   // 2 red lattice
      {QColor(0x1E, 0x6B, 0x3A), QColor(0x3E, 0x9A, 0x5C)},   // 3 green diamonds
      {QColor(0x1A, 0x25, 0x5C), QColor(0xE6, 0xEA, 0xF6)},   // 4 navy dots
      {QColor(0x7A, 0x14, 0x30), QColor(0xE0, 0x9A, 0x4C)},   // 5 maroon nested diamonds
      {QColor(0x0F, 0x6E, 0x74), QColor(0x4B, 0xB4, 0xB0)},   // 6 teal stripes
      {QColor(0x4E, 0x23, 0x7E), QColor(0xE5, 0xC8, 0x6A)},   // 7 purple stars
      {QColor(0x7A, 0x4A, 0x22), QColor(0xD6, 0xA8, 0x70)},   // 8 brown weave
      {QColor(0x15, 0x3D, 0x6E), QColor(0x6F, 0xA8, 0xDC)},   // 9 blue ripples
      {QColor(0x2F, 0x7A, 0x2C), QColor(0xB5, 0xE0, 0x8E)},   // 10 green waves
      {QColor(0x45, 0x4F, 0x5C), QColor(0xB9, 0xC3, 0xCF)},   // 11 slate chevrons
      {QColor(0x22, 0x1A, 0x12), QColor(0xD8, 0xA8, 0x3C)},   // 12 black and gold rays
      {QColor(0x17, 0x35, 0x85), QColor(0x5F, 0x85, 0xD6)},   // 13 the set's own back
  }};
  return styles[std::clamp(back, 1, 13) - 1];
}

void Lattice(QPainter& p, const QRectF& r, qreal step, const QColor& line, qreal width) {
  QPen pen(line);
  pen.setWidthF(width);
  p.setPen(pen);
  const qreal span = r.width() + r.height();
  for (qreal d = -span; d < span; d += step) {
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
    p.drawLine(QPointF(r.right() - d, r.top()), QPointF(r.right() - d - r.height(), r.bottom()));
  }
}

QPainterPath Star(QPointF c, qreal outer, qreal inner, int points, qreal turn = -M_PI / 2) {
  QPainterPath s;
  for (int i = 0; i < points * 2; ++i) {
    const qreal a = turn + i * M_PI / points;
    const qreal rr = (i % 2) ? inner : outer;
    const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    if (i == 0) s.moveTo(pt);
    else s.lineTo(pt);
  }
  s.closeSubpath();
  return s;
}

void PaintBackPattern(QPainter& p, int back, const QRectF& r, qreal unit) {
  const BackStyle st = BackStyleFor(back);
  const QPointF c = r.center();
  p.fillRect(r, st.base);
  p.setBrush(Qt::NoBrush);
  switch (back) {
    case 1:
    case 2:
      Lattice(p, r, 6 * unit, st.accent, std::max(1.0, 1.0 * unit));
      break;
    case 3: {
      const qreal s = 5 * unit;
      p.setPen(Qt::NoPen);
      p.setBrush(st.accent);
      for (qreal y = r.top() - s; y < r.bottom() + s; y += s) {
        for (qreal x = r.left() - s; x < r.right() + s; x += 2 * s) {
          const qreal ox = x + (int(std::round((y - r.top()) / s)) % 2 ? s : 0);
          QPolygonF d({QPointF(ox, y - s / 2), QPointF(ox + s / 2, y), QPointF(ox, y + s / 2),
                       QPointF(ox - s / 2, y)});
          p.drawPolygon(d);
        }
      }
      break;
    }
    case 4: {
      const qreal s = 6 * unit, rad = 1.4 * unit;
      p.setPen(Qt::NoPen);
      p.setBrush(st.accent);
      int row = 0;
      for (qreal y = r.top() + s / 2; y < r.bottom() + s; y += s * 0.87, ++row)
        for (qreal x = r.left() + (row % 2 ? s / 2 : 0); x < r.right() + s; x += s) p.drawEllipse(QPointF(x, y), rad, rad);
      break;
    }
    case 5: {
      const qreal step = 4 * unit;
      QPen pen(st.accent);
      pen.setWidthF(std::max(1.0, 1.3 * unit));
      p.setPen(pen);
      const qreal k = r.height() / r.width();
      for (qreal d = step / 2; d < r.width() * 1.6; d += step) {
        QPolygonF rhomb({QPointF(c.x(), c.y() - d * k), QPointF(c.x() + d, c.y()), QPointF(c.x(), c.y() + d * k),
                         QPointF(c.x() - d, c.y())});
        p.drawPolygon(rhomb);
      }
      break;
    }
    case 6: {
      const qreal s = 6 * unit;
      for (qreal x = r.left(); x < r.right(); x += s) p.fillRect(QRectF(x, r.top(), s / 2, r.height()), st.accent);
      QPen pen(QColor(255, 255, 255, 150));
      pen.setWidthF(std::max(0.8, 0.7 * unit));
      p.setPen(pen);
      for (qreal x = r.left() + s * 0.75; x < r.right(); x += s) p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
      break;
    }
    case 7: {
      const qreal s = 8 * unit;
      p.setPen(Qt::NoPen);
      p.setBrush(st.accent);
      int row = 0;
      for (qreal y = r.top() + s / 2; y < r.bottom() + s; y += s * 0.75, ++row)
        for (qreal x = r.left() + (row % 2 ? s / 2 : 0); x < r.right() + s; x += s)
          p.drawPath(Star(QPointF(x, y), 2.6 * unit, 0.9 * unit, 4));
      break;
    }
    case 8: {
      const qreal s = 8 * unit;
      QPen pen(st.accent);
      pen.setWidthF(std::max(1.0, 1.0 * unit));
      p.setPen(pen);
      int row = 0;
      for (qreal y = r.top(); y < r.bottom(); y += s, ++row) {
        int col = 0;
        for (qreal x = r.left(); x < r.right(); x += s, ++col) {
          const bool across = (row + col) % 2;
          for (int i = 1; i < 4; ++i) {
            const qreal o = s * i / 4;
            if (across) p.drawLine(QPointF(x + 1, y + o), QPointF(x + s - 1, y + o));
            else p.drawLine(QPointF(x + o, y + 1), QPointF(x + o, y + s - 1));
          }
        }
      }
      break;
    }
    case 9: {
      QPen pen(st.accent);
      pen.setWidthF(std::max(1.0, 1.2 * unit));
      p.setPen(pen);
      for (qreal rad = 3 * unit; rad < r.height(); rad += 4 * unit) p.drawEllipse(c, rad, rad);
      break;
    }
    case 10: {
      QPen pen(st.accent);
      pen.setWidthF(std::max(1.0, 1.3 * unit));
      p.setPen(pen);
      const qreal amp = 2 * unit, wave = 12 * unit;
      for (qreal y = r.top(); y < r.bottom() + 5 * unit; y += 5 * unit) {
        QPainterPath line;
        line.moveTo(r.left(), y);
        for (qreal x = r.left(); x <= r.right() + 1; x += 1) line.lineTo(x, y + amp * std::sin((x - r.left()) * 2 * M_PI / wave));
        p.drawPath(line);
      }
      break;
    }
    case 11: {
      QPen pen(st.accent);
      pen.setWidthF(std::max(1.0, 1.4 * unit));
      pen.setJoinStyle(Qt::MiterJoin);
      p.setPen(pen);
      const qreal s = 6 * unit;
      for (qreal y = r.top() - s; y < r.bottom() + s; y += s * 0.8) {
        QPainterPath zig;
        zig.moveTo(r.left() - s, y);
        int i = 0;
        for (qreal x = r.left() - s; x <= r.right() + s; x += s / 2, ++i) zig.lineTo(x, y + (i % 2 ? s / 2 : 0));
        p.drawPath(zig);
      }
      break;
    }
    case 12: {
      p.setPen(Qt::NoPen);
      p.setBrush(st.accent);
      const int rays = 24;
      const qreal far = r.width() + r.height();
      for (int i = 0; i < rays; i += 2) {
        const qreal a0 = i * 2 * M_PI / rays, a1 = (i + 1) * 2 * M_PI / rays;
        p.drawPolygon(QPolygonF({c, c + QPointF(far * std::cos(a0), far * std::sin(a0)),
                                 c + QPointF(far * std::cos(a1), far * std::sin(a1))}));
      }
      p.setBrush(st.base);
      p.setPen(QPen(st.accent, std::max(1.0, unit)));
      p.drawEllipse(c, 7 * unit, 7 * unit);
      p.setPen(Qt::NoPen);
      p.setBrush(st.accent);
      p.drawPath(Star(c, 5 * unit, 2 * unit, 8));
      break;
    }
    default: {  // 13: fine lattice with a gold medallion
      QLinearGradient g(r.topLeft(), r.bottomRight());
      g.setColorAt(0, st.base.lighter(125));
      g.setColorAt(0.5, st.base);
      g.setColorAt(1, st.base.lighter(125));
      p.fillRect(r, g);
      Lattice(p, r, 4 * unit, QColor(st.accent.red(), st.accent.green(), st.accent.blue(), 150), std::max(0.8, 0.7 * unit));
      const QColor gold(kGold);
      const qreal rx = r.width() * 0.3, ry = r.height() * 0.22;
      p.setPen(QPen(gold, std::max(1.0, 1.4 * unit)));
      p.setBrush(st.base.darker(130));
      p.drawEllipse(c, rx, ry);
      p.setPen(QPen(gold, std::max(0.7, 0.6 * unit)));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c, rx - 2.2 * unit, ry - 2.2 * unit);
      p.setPen(Qt::NoPen);
      p.setBrush(gold);
      p.drawPath(Star(c, std::min(rx, ry) * 0.75, std::min(rx, ry) * 0.22, 8));
      p.setBrush(st.base.darker(130));
      p.drawEllipse(c, std::min(rx, ry) * 0.16, std::min(rx, ry) * 0.16);
      break;
    }
  }
}

// ---- markers ------------------------------------------------------------------------------------

QImage ShapeMask(QSize size) {
  QImage image = NewImage(size);
  QPainter p(&image);
  Smooth(p);
  p.fillPath(CardShapePath(size), Qt::white);
  return image;
}

// Signed distance from `pt` to the card's rounded outline, negative inside.
qreal OutlineDistance(QPointF pt, QSize size, qreal radius) {
  const qreal hx = size.width() / 2.0, hy = size.height() / 2.0;
  const qreal qx = std::abs(pt.x() - hx) - (hx - radius), qy = std::abs(pt.y() - hy) - (hy - radius);
  const qreal ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0) - radius;
}

// A card-shaped shadow whose opacity rises from nothing at the edge to `alpha` at `edge` pixels inside.
QImage SoftShadow(QSize size, qreal edge, int alpha) {
  QImage image = NewImage(size);
  const qreal radius = CardCornerRadius(size.height());
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const qreal d = OutlineDistance(QPointF(x + 0.5, y + 0.5), size, radius);
      const qreal k = std::clamp(-d / edge, 0.0, 1.0);
      const int a = int(std::lround(alpha * k * k * (3 - 2 * k)));
      line[x] = qRgba(0, 0, 0, a);
    }
  }
  return image;
}

QImage DottedShadow(QSize size) {
  QImage shape = ShapeMask(size);
  QImage image = NewImage(size);
  for (int y = 0; y < size.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x)
      if ((x + y) % 2 == 0 && qAlpha(in[x]) >= 128) out[x] = qRgba(0, 0, 0, 255);
  }
  return image;
}

QImage RedCross(QSize size, qreal span, qreal width, bool outlined) {
  QImage image = NewImage(size);
  QPainter p(&image);
  Smooth(p);
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  const qreal h = span / 2;
  QPainterPath cross;
  cross.moveTo(c + QPointF(-h, -h));
  cross.lineTo(c + QPointF(h, h));
  cross.moveTo(c + QPointF(h, -h));
  cross.lineTo(c + QPointF(-h, h));
  if (outlined) {
    QPen outline(QColor(60, 0, 0, 220), width + 2, Qt::SolidLine, Qt::RoundCap);
    p.strokePath(cross, outline);
  }
  p.strokePath(cross, QPen(QColor(0xD8, 0x1E, 0x1E), width, Qt::SolidLine, Qt::RoundCap));
  return image;
}

QImage GreenRing(QSize size, qreal radius, qreal width, bool outlined) {
  QImage image = NewImage(size);
  QPainter p(&image);
  Smooth(p);
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  p.setBrush(Qt::NoBrush);
  if (outlined) {
    p.setPen(QPen(QColor(0, 50, 0, 220), width + 2));
    p.drawEllipse(c, radius, radius);
  }
  p.setPen(QPen(QColor(0x2E, 0xC0, 0x3C), width));
  p.drawEllipse(c, radius, radius);
  return image;
}

QImage DownArrow(QSize size) {
  QImage image = NewImage(size);
  QPainter p(&image);
  Smooth(p);
  const qreal w = size.width(), h = size.height(), cx = w / 2;
  const QColor green(0x2E, 0xA8, 0x3A);
  const qreal shaft = w * 0.16, head = w * 0.46;
  const qreal top = h * 0.22, headTop = h * 0.48, tip = h * 0.68;
  QPainterPath arrow;
  arrow.moveTo(cx - shaft / 2, top);
  arrow.lineTo(cx + shaft / 2, top);
  arrow.lineTo(cx + shaft / 2, headTop);
  arrow.lineTo(cx + head / 2, headTop);
  arrow.lineTo(cx, tip);
  arrow.lineTo(cx - head / 2, headTop);
  arrow.lineTo(cx - shaft / 2, headTop);
  arrow.closeSubpath();
  p.fillPath(arrow, green);
  p.fillRect(QRectF(w * 0.2, tip + h * 0.04, w * 0.6, std::max(2.0, h * 0.05)), green);
  return image;
}

QImage FoundationFrame(QSize size) {
  QImage image = NewImage(size);
  QPainter p(&image);
  Smooth(p);
  const qreal r = CardCornerRadius(size.height());
  p.fillPath(CardShapePath(size), QColor(0, 0, 0, 55));
  const qreal pen = std::max(1.0, size.width() / 50.0);
  p.setPen(QPen(QColor(255, 255, 255, 190), pen));
  p.setBrush(Qt::NoBrush);
  const qreal in = pen / 2 + 0.5;
  p.drawRoundedRect(QRectF(in, in, size.width() - 2 * in, size.height() - 2 * in), r - in / 2, r - in / 2);
  return image;
}

QImage EmptyOutline(QSize size) {
  QImage image = NewImage(size);
  QPainter p(&image);
  Smooth(p);
  const qreal r = CardCornerRadius(size.height());
  p.fillPath(CardShapePath(size), QColor(0, 0, 0, 28));
  p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), r - 0.5, r - 0.5);
  return image;
}

QImage FinishedOverlay(QSize size) {
  QImage image = NewImage(size);
  QPainter p(&image);
  Smooth(p);
  p.setClipPath(CardShapePath(size));
  p.fillRect(QRectF(0, 0, size.width(), size.height()), QColor(30, 60, 30, 40));
  QPen hatch(QColor(20, 50, 20, 70), 1.0);
  p.setPen(hatch);
  const int w = size.width(), h = size.height();
  for (int d = -h; d < w; d += 4) p.drawLine(QPointF(d, h), QPointF(d + h, 0));
  return image;
}

QImage RedealIcon(QSize size) {
  QImage image = NewImage(size);
  QPainter p(&image);
  Smooth(p);
  const qreal w = size.width(), h = size.height();
  const QPointF c(w / 2, h / 2);
  // A fan of three small cards.
  const qreal cw = w * 0.34, ch = cw * 1.35, cr = std::max(1.5, cw * 0.08);
  const QPointF pivot = c + QPointF(0, ch * 0.55);
  for (int i = -1; i <= 1; ++i) {
    p.save();
    p.translate(pivot);
    p.rotate(i * 22);
    const QRectF card(-cw / 2, -ch, cw, ch);
    p.setPen(QPen(QColor(70, 70, 70), 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, cr, cr);
    if (i == 0) FillPip(p, 3, QPointF(0, -ch / 2), cw * 0.5, false, QColor(kRed));
    p.restore();
  }
  // A green circular arrow around them.
  const qreal rad = w * 0.36;
  const QColor green(0x2E, 0xB0, 0x3C);
  const qreal pen = std::max(2.0, w * 0.065);
  QRectF box(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad);
  QPainterPath arc;
  arc.arcMoveTo(box, 110);
  arc.arcTo(box, 110, 290);
  p.strokePath(arc, QPen(QColor(0, 60, 0, 200), pen + 2, Qt::SolidLine, Qt::FlatCap));
  p.strokePath(arc, QPen(green, pen, Qt::SolidLine, Qt::FlatCap));
  // Arrowhead at the arc's end (angle 40 degrees), pointing along the turn.
  const qreal a = qDegreesToRadians(40.0);
  const QPointF end(c.x() + rad * std::cos(a), c.y() - rad * std::sin(a));
  const QPointF along(std::sin(a), std::cos(a));        // direction of travel (counter-clockwise on screen)
  const QPointF across(std::cos(a), -std::sin(a));      // outward
  const qreal hs = pen * 1.6;
  QPolygonF headPoly({end + along * hs * 1.1, end + across * hs, end - across * hs});
  QPainterPath headPath;
  headPath.addPolygon(headPoly);
  headPath.closeSubpath();
  p.strokePath(headPath, QPen(QColor(0, 60, 0, 200), 2.0));
  p.fillPath(headPath, green);
  return image;
}

}  // namespace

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

QImage DrawCardFace(int suit, int rank, QSize size) {
  QImage image = NewImage(size);
  if (size.isEmpty()) return image;
  suit = std::clamp(suit, 1, 4);
  rank = std::clamp(rank, 1, 13);
  QPainter p(&image);
  Smooth(p);
  PaintCardBody(p, size, Qt::white);
  p.setPen(Qt::NoPen);
  const FaceGeometry g = GeometryFor(size);
  const QColor ink = SuitColor(suit);
  if (rank == 1) PaintAce(p, g, suit, ink);
  else if (rank <= 10) PaintPips(p, g, suit, rank, ink);
  else PaintCourt(p, g, suit, rank, ink);
  PaintIndex(p, g, RankLabel(rank), suit, ink);
  return image;
}

QImage DrawCardBack(int back, QSize size) {
  QImage image = NewImage(size);
  if (size.isEmpty()) return image;
  back = std::clamp(back, 1, 13);
  QPainter p(&image);
  Smooth(p);
  PaintCardBody(p, size, Qt::white);
  const qreal unit = size.width() / 71.0;
  const qreal margin = std::max(2.0, std::round(size.width() * 0.056));
  const QRectF inner(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
  const qreal radius = std::max(1.0, CardCornerRadius(size.height()) - margin / 2);
  QPainterPath clip;
  clip.addRoundedRect(inner, radius, radius);
  p.save();
  p.setClipPath(clip);
  PaintBackPattern(p, back, inner, unit);
  p.restore();
  // A thin light line just inside the pattern gives every back a finished edge.
  p.setPen(QPen(QColor(255, 255, 255, 140), std::max(0.8, 0.8 * unit)));
  p.setBrush(Qt::NoBrush);
  const qreal in = std::max(1.5, 2 * unit);
  p.drawRoundedRect(inner.adjusted(in, in, -in, -in), std::max(1.0, radius - in / 2), std::max(1.0, radius - in / 2));
  p.setPen(QPen(BackStyleFor(back).base.darker(140), 1.0));
  p.drawRoundedRect(inner.adjusted(-0.5, -0.5, 0.5, 0.5), radius, radius);
  return image;
}

QImage DrawJoker(QSize size) {
  QImage image = NewImage(size);
  if (size.isEmpty()) return image;
  QPainter p(&image);
  Smooth(p);
  PaintCardBody(p, size, Qt::white);
  p.setPen(Qt::NoPen);
  const FaceGeometry g = GeometryFor(size);
  const qreal w = g.w, h = g.h;
  const QColor colours[3] = {QColor(kRed), QColor(0x1E, 0x4F, 0xB0), QColor(0x2A, 0x8A, 0x3A)};

  // Jester's cap: three curling points with bells above a chequered band, and a star below.
  const QPointF c(w / 2, h * 0.5);
  const qreal band = w * 0.42, bandH = std::max(3.0, std::round(h * 0.065));
  const QRectF bandRect(c.x() - band / 2, h * 0.56, band, bandH);
  const QPointF tips[3] = {QPointF(c.x() - w * 0.21, h * 0.36), QPointF(c.x() + w * 0.02, h * 0.24),
                           QPointF(c.x() + w * 0.21, h * 0.36)};
  const QPen outline(QColor(0x30, 0x30, 0x30), std::max(0.7, w / 100.0));
  for (int i = 0; i < 3; ++i) {
    const qreal x0 = bandRect.left() + band * i / 3.0, x1 = bandRect.left() + band * (i + 1) / 3.0;
    const qreal base = bandRect.top() + 0.5;
    const qreal bulge = (i - 1) * w * 0.1;  // the outer points lean outwards
    QPainterPath point;
    point.moveTo(x0, base);
    point.cubicTo(x0 + bulge * 0.2 - w * 0.04, base - h * 0.12, tips[i].x() - w * 0.05, tips[i].y() + h * 0.05,
                  tips[i].x(), tips[i].y());
    point.cubicTo(tips[i].x() + w * 0.02, tips[i].y() + h * 0.08, x1 + bulge * 0.2 + w * 0.02, base - h * 0.1,
                  x1, base);
    point.closeSubpath();
    p.setPen(outline);
    p.setBrush(colours[i]);
    p.drawPath(point);
  }
  const QColor gold(kGold);
  p.setPen(outline);
  p.setBrush(gold);
  for (const QPointF& tip : tips) p.drawEllipse(tip, w * 0.05, w * 0.05);
  p.setPen(Qt::NoPen);
  const int squares = 6;
  for (int i = 0; i < squares; ++i) {
    const QRectF sq(bandRect.left() + band * i / squares, bandRect.top(), band / squares, bandH);
    p.fillRect(sq, i % 2 ? gold : colours[1]);
  }
  p.setPen(outline);
  p.setBrush(Qt::NoBrush);
  p.drawRect(bandRect);
  p.setBrush(gold);
  p.drawPath(Star(QPointF(c.x(), h * 0.76), w * 0.1, w * 0.04, 5));
  p.setPen(Qt::NoPen);

  // "JOKER" down the corners, letter above letter.
  const QString word = QStringLiteral("JOKER");
  const qreal letterH = std::round(h * 0.07);
  const qreal step = letterH + std::max(1.0, std::round(h * 0.02));
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    if (turn == 1) {
      p.translate(w, h);
      p.rotate(180);
    }
    for (int i = 0; i < word.size(); ++i) {
      QPainterPath letter = TextOutline(word.mid(i, 1), IndexFont(), letterH, g.index.rank.width());
      p.save();
      p.translate(g.index.rank.center().x(), g.index.rank.top() + i * step);
      p.fillPath(letter, turn == 0 ? QColor(kRed) : QColor(kBlack));
      p.restore();
    }
    p.restore();
  }
  return image;
}

QImage DrawMarker(int slot, QSize size) {
  if (size.isEmpty()) return {};
  const qreal w = size.width();
  switch (slot) {
    case 67: return RedCross(size, w * 0.5, std::max(3.0, w * 0.12), false);
    case 68: return GreenRing(size, w * 0.3, std::max(3.0, w * 0.09), false);
    case 69: return ShapeMask(size);
    case 70: return InverseMaskOf(ShapeMask(size));
    case 71: return FoundationFrame(size);
    case 72: return ShapeMask(size);
    case 73: return MaskOf(GreenRing(size, w * 0.3, std::max(3.0, w * 0.09), false));
    case 74: return MaskOf(RedCross(size, w * 0.5, std::max(3.0, w * 0.12), false));
    case 75: return EmptyOutline(size);
    case 76: return ShapeMask(size);
    case 77: return DownArrow(size);
    case 78: return MaskOf(DownArrow(size));
    case 79: {
      QImage all(size, QImage::Format_ARGB32_Premultiplied);
      all.fill(Qt::white);
      return all;
    }
    case 80: return InverseMaskOf(ShapeMask(size));
    case 81: return FinishedOverlay(size);
    case 82: {
      QImage shadow = NewImage(size);
      QPainter p(&shadow);
      Smooth(p);
      p.fillPath(CardShapePath(size), QColor(0, 0, 0, 110));
      return shadow;
    }
    case 83: return SoftShadow(size, 2, 120);
    case 84: return SoftShadow(size, 4, 120);
    case 85: return SoftShadow(size, 5, 120);
    case 86: return DottedShadow(size);
    case 88: return RedealIcon(size);
    case 89: return RedCross(size, w * 0.42, std::max(3.0, w * 0.1), true);
    case 90: return GreenRing(size, w * 0.26, std::max(3.0, w * 0.085), true);
    default: return {};
  }
}

QImage MaskOf(const QImage& image) {
  QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage mask(src.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < src.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(mask.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const int a = qAlpha(in[x]);
      out[x] = qRgba(a, a, a, a);
    }
  }
  return mask;
}

QImage InverseMaskOf(const QImage& mask) {
  QImage src = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage inverse(src.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < src.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(inverse.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const int a = 255 - qAlpha(in[x]);
      out[x] = qRgba(a, a, a, a);
    }
  }
  return inverse;
}

void ApplyHighlightTint(QImage& image) {
  if (image.format() != QImage::Format_ARGB32_Premultiplied)
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  auto lower = [](int v, int by) { return v > 80 ? v - by : v; };
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int a = qAlpha(line[x]);
      if (a == 0) continue;
      // The rule is about the colour itself, so a partly transparent edge pixel is tinted unpremultiplied.
      const QRgb c = a == 255 ? line[x] : qUnpremultiply(line[x]);
      const QRgb t = qRgba(lower(qRed(c), 25), lower(qGreen(c), 25), lower(qBlue(c), 65), a);
      line[x] = a == 255 ? t : qPremultiply(t);
    }
  }
}

void ApplySelection(QImage& image, const QImage& shapeMask, QPoint offset) {
  if (image.format() != QImage::Format_ARGB32_Premultiplied)
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage mask = shapeMask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QRect area = QRect(offset, mask.size()).intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y - offset.y()));
    for (int x = area.left(); x <= area.right(); ++x) {
      const int k = qAlpha(m[x - offset.x()]);
      const int a = qAlpha(line[x]);
      if (k == 0 || a == 0) continue;
      const QRgb c = a == 255 ? line[x] : qUnpremultiply(line[x]);
      auto mix = [k](int v) { return v + ((255 - 2 * v) * k + 127) / 255; };
      const QRgb t = qRgba(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)), a);
      line[x] = a == 255 ? t : qPremultiply(t);
    }
  }
}

void DrawCardBorder(QImage& image) {
  if (image.isNull()) return;
  QPainter p(&image);
  Smooth(p);
  const qreal r = CardCornerRadius(image.height());
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1.0));
  p.drawRoundedRect(QRectF(0.5, 0.5, image.width() - 1.0, image.height() - 1.0), r - 0.5, r - 0.5);
  p.setPen(QPen(QColor(0xE4, 0xE4, 0xE4), 1.0));
  p.drawRoundedRect(QRectF(1.5, 1.5, image.width() - 3.0, image.height() - 3.0), r - 1.5, r - 1.5);
}

}  // namespace quillon
