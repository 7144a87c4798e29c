#pragma once

// The pieces the card painter's files share (card_painter*.cpp): the set's inks, suit symbols, text
// drawn as outlines, the card body and the layout of a face. Not for use outside the card painter.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QtMath>

#include "presentation/card_painter.h"

namespace quillon::card_painting {

inline constexpr QRgb kRed = qRgb(0xC8, 0x14, 0x2D);
inline constexpr QRgb kBlack = qRgb(0x17, 0x17, 0x1F);
inline constexpr QRgb kGold = qRgb(0xE3, 0xBA, 0x54);
inline constexpr QRgb kCardEdge = qRgb(0x80, 0x80, 0x80);

// A transparent image of the given size.
QImage NewImage(QSize size);
// Antialiased drawing and smooth picture transforms.
void Smooth(QPainter& p);

// A suit symbol one unit high centred on the origin (suit 1 clubs, 2 diamonds, 3 hearts, 4 spades).
const QPainterPath& SuitShape(int suit);
bool IsRedSuit(int suit);
// Fills a suit symbol `height` pixels high centred on `centre`, turned upside down when `flipped`.
void FillPip(QPainter& p, int suit, QPointF centre, qreal height, bool flipped, const QBrush& brush);

// A text outline scaled to `height` pixels (its ink height) and at most `maxWidth` wide, its ink box
// centred horizontally on x = 0 with its top at y = 0.
QPainterPath TextOutline(const QString& text, const QFont& font, qreal height, qreal maxWidth);
QFont IndexFont();
QString RankLabel(int rank);

// The white (or `fill`) card with its grey edge line.
void PaintCardBody(QPainter& p, QSize size, const QBrush& fill);

// Sizes of the parts of a face, from the card's size.
struct FaceGeometry {
  qreal w, h;
  CardIndexLayout index;  // the rank and its two suit marks in the top-left corner
  qreal pip;              // pip height of 2..10
  QRectF pips;            // the rectangle the pip centres span
};
FaceGeometry GeometryFor(QSize size);

// A star of `points` points between the radii `outer` and `inner` around `c`, its first point at `turn`.
QPainterPath Star(QPointF c, qreal outer, qreal inner, int points, qreal turn = -M_PI / 2);

// The picture of a jack, queen or king (rank 11..13) in the middle of a face.
void PaintCourt(QPainter& p, const FaceGeometry& g, int suit, int rank, const QColor& ink);

}  // namespace quillon::card_painting
