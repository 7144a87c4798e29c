#pragma once

// Drawing of the built-in card set: faces, backs, joker and the marker images, at any card size.
// Everything here is a pure function of its arguments; the card image table and the tests share it.
// Every image is QImage::Format_ARGB32_Premultiplied; outside the card's rounded shape it is transparent.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

namespace quillon {

// The three fixed card sizes of the built-in set; the values are those of the "CardSize" setting.
enum class CardSize { Small = 0, Normal = 1, Large = 2 };

QSize CardPixelSize(CardSize size);  // 55 x 74, 71 x 96, 89 x 120

// Corner radius of a card of the given height, in pixels (also used for borders drawn over resampled cards).
qreal CardCornerRadius(int height);
// The card's outline as a path, for an image of the given size.
QPainterPath CardShapePath(QSize size);

// A suit symbol one unit high, centred on the origin (suit 1 clubs, 2 diamonds, 3 hearts, 4 spades).
QPainterPath SuitPath(int suit);
QColor SuitColor(int suit);

// The smallest steps, in pixels, by which the games fan cards of this size: sideways (width) and
// downwards (height). What a covered card shows of its corner is at least this.
QSize SmallestFanSteps(QSize cardSize);

// Where a face shows its rank and suit in the top-left corner (the bottom-right corner is the same
// turned round). The rank and the mark below it fit the sideways step; the rank and the mark beside
// it fit the downward step, so both rank and suit stay readable in every fan.
struct CardIndexLayout {
  QRectF rank, suitBelow, suitBeside;
};
CardIndexLayout IndexLayoutFor(QSize cardSize);

// suit 1..4, rank 1 (ace) .. 13 (king).
QImage DrawCardFace(int suit, int rank, QSize size);
// back 1..13; 13 is the set's own back, the one shown by default.
QImage DrawCardBack(int back, QSize size);
QImage DrawJoker(QSize size);
// Marker and mask images of slots 67 to 90 (not 87, the joker); a null image for any other slot.
QImage DrawMarker(int slot, QSize size);
// An empty place that takes a card (a free cell, the waste): the card's outline in a dark and a light
// line over a shaded card shape, so that it reads as a card's place over any colour or picture.
QImage DrawEmptyPlace(QSize size);
// The place a hint points at: the card shape lit in gold with a thick border and an arrow down into
// it, unlike any empty place's mark.
QImage DrawHintTarget(QSize size);

// A white image whose alpha is the coverage of `image`: the mask to draw `image` through.
QImage MaskOf(const QImage& image);
// The same mask with coverage inverted (255 - alpha).
QImage InverseMaskOf(const QImage& mask);

// The highlighted look, in place: in every pixel a blue value above 80 is lowered by 65, and green
// and red values above 80 by 25 each.
void ApplyHighlightTint(QImage& image);
// The selected look, in place: colours inverted where `shapeMask` (drawn at `offset` in `image`) covers
// the image, in proportion to its coverage; pixels outside the mask are left as they are.
void ApplySelection(QImage& image, const QImage& shapeMask, QPoint offset = QPoint(0, 0));
// The rounded border drawn over resampled card pictures: an outer line in B0B0B0, an inner one in E4E4E4.
void DrawCardBorder(QImage& image);

}  // namespace quillon
