// The faces: the corner indices, the pips of the ace to ten, and the joker.
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "presentation/card_painter.h"
#include "presentation/card_painter_parts.h"

namespace quillon {
using namespace card_painting;
namespace {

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
    case 9: return {{0, 0}, {2, 0}, {0, 1.0 / 3}, {2, 1.0 / 3}, {1, 0.5}, {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1}, {2, 1}};
    case 10:
      return {{0, 0},       {2, 0},       {1, 1.0 / 6}, {0, 1.0 / 3}, {2, 1.0 / 3},
              {0, 2.0 / 3}, {2, 2.0 / 3}, {1, 5.0 / 6}, {0, 1},       {2, 1}};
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

}  // namespace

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
  if (rank == 1)
    PaintAce(p, g, suit, ink);
  else if (rank <= 10)
    PaintPips(p, g, suit, rank, ink);
  else
    PaintCourt(p, g, suit, rank, ink);
  PaintIndex(p, g, RankLabel(rank), suit, ink);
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
    point.cubicTo(tips[i].x() + w * 0.02, tips[i].y() + h * 0.08, x1 + bulge * 0.2 + w * 0.02, base - h * 0.1, x1,
                  base);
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

}  // namespace quillon
