// The marker and mask images of the set's slots 67 to 90: shadows, the red cross and green ring,
// the foundation frame, the empty pile's outline, the redeal mark.
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "presentation/card_painter.h"
#include "presentation/card_painter_parts.h"

namespace quillon {
using namespace card_painting;
namespace {

// A card-shaped mask: opaque white inside the rounded outline, antialiased at its edge.
QImage ShapeMask(QSize size) {
  QImage image = NewImage(size);
  QPainter p(&image);
  Smooth(p);
  p.fillPath(CardShapePath(size), Qt::white);
  return image;
}

// Signed distance from `pt` to the card's rounded outline, negative inside.
qreal OutlineDistance(QPointF pt, QSize size, qreal radius) {
  // The rounded-box distance: for a 71 by 96 card with radius 4, the centre gives qx -31.5 and qy
  // -44, so the distance is -31.5 - 4 = -35.5, the way to the nearer side edge.
  const qreal hx = size.width() / 2.0, hy = size.height() / 2.0;
  const qreal qx = std::abs(pt.x() - hx) - (hx - radius), qy = std::abs(pt.y() - hy) - (hy - radius);
  const qreal ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  // Outside a corner the hypot term measures to the corner circle; inside, the min term picks the
  // nearer straight edge.
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0) - radius;
}

// A card-shaped shadow whose opacity rises from nothing at the edge to `alpha` at `edge` pixels inside.
QImage SoftShadow(QSize size, qreal edge, int alpha) {
  QImage image = NewImage(size);
  const qreal radius = CardCornerRadius(size.height());
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      // Sampling at pixel centres keeps the shadow symmetric on both sides of the card.
      const qreal d = OutlineDistance(QPointF(x + 0.5, y + 0.5), size, radius);
      const qreal k = std::clamp(-d / edge, 0.0, 1.0);
      // A smoothstep of the depth inside the outline: with edge 4 and alpha 120, a centre 2 pixels
      // inside has k 0.5 and alpha 60; pixels outside have k 0 and alpha 0.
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
    // Every other pixel, chequerboard fashion, inside the shape (mask alpha at least 128) becomes
    // opaque black; the rest keep what NewImage put there.
    for (int x = 0; x < size.width(); ++x)
      if ((x + y) % 2 == 0 && qAlpha(in[x]) >= 128) out[x] = qRgba(0, 0, 0, 255);
  }
  return image;
}

// Two diagonals across a `span`-wide square at the image centre; the second moveTo starts a
// separate stroke so the lines are not joined.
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
  // The dark stroke goes first and is 2 pixels wider, leaving a one-pixel rim on each side of the
  // red one drawn over it.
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
  // Same underlay as the cross: 2 pixels wider and darker, drawn before the green ring.
  if (outlined) {
    p.setPen(QPen(QColor(0, 50, 0, 220), width + 2));
    p.drawEllipse(c, radius, radius);
  }
  p.setPen(QPen(QColor(0x2E, 0xC0, 0x3C), width));
  p.drawEllipse(c, radius, radius);
  return image;
}

// An arrow pointing down the middle of a w-wide image: its shaft from `top` to `headTop`, its head
// `head` wide ending at `tip`.
QPainterPath ArrowDownPath(qreal w, qreal top, qreal headTop, qreal tip, qreal head) {
  // The shaft is 16% of the image width; the seven points run along the shaft, out to the head's
  // corners, down to the tip and back.
  const qreal cx = w / 2, shaft = w * 0.16;
  QPainterPath arrow;
  arrow.moveTo(cx - shaft / 2, top);
  arrow.lineTo(cx + shaft / 2, top);
  arrow.lineTo(cx + shaft / 2, headTop);
  arrow.lineTo(cx + head / 2, headTop);
  arrow.lineTo(cx, tip);
  arrow.lineTo(cx - head / 2, headTop);
  arrow.lineTo(cx - shaft / 2, headTop);
  arrow.closeSubpath();
  return arrow;
}

QImage DownArrow(QSize size) {
  QImage image = NewImage(size);
  QPainter p(&image);
  Smooth(p);
  const qreal w = size.width(), h = size.height();
  const QColor green(0x2E, 0xA8, 0x3A);
  const qreal tip = h * 0.68;
  p.fillPath(ArrowDownPath(w, h * 0.22, h * 0.48, tip, w * 0.46), green);
  // A bar under the arrow's tip, 4% of the height below it and at least 2 pixels tall.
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
  // Half the pen plus half a pixel keeps the whole stroke inside the image; at width 71 the pen is
  // 1.42 and the inset 1.21.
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
  // The clip keeps the tint and hatching out of the transparent rounded corners.
  p.setClipPath(CardShapePath(size));
  p.fillRect(QRectF(0, 0, size.width(), size.height()), QColor(30, 60, 30, 40));
  QPen hatch(QColor(20, 50, 20, 70), 1.0);
  p.setPen(hatch);
  const int w = size.width(), h = size.height();
  // Each line climbs at 45 degrees from (d, h) to (d + h, 0), 4 pixels apart; starting at -h lets
  // lines that enter from the left edge cover the bottom-left corner.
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
  // The pivot sits below the centre, so the cards turned by -22, 0 and 22 degrees fan out from a
  // common base.
  const QPointF pivot = c + QPointF(0, ch * 0.55);
  for (int i = -1; i <= 1; ++i) {
    p.save();
    p.translate(pivot);
    p.rotate(i * 22);
    const QRectF card(-cw / 2, -ch, cw, ch);
    p.setPen(QPen(QColor(70, 70, 70), 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, cr, cr);
    // Only the middle card gets a suit 3 pip.
    if (i == 0) FillPip(p, 3, QPointF(0, -ch / 2), cw * 0.5, false, QColor(kRed));
    p.restore();
  }
  // A green circular arrow around them.
  const qreal rad = w * 0.36;
  const QColor green(0x2E, 0xB0, 0x3C);
  const qreal pen = std::max(2.0, w * 0.065);
  QRectF box(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad);
  QPainterPath arc;
  // Qt's arc angles count from three o'clock: starting at 110 and sweeping 290 degrees ends at
  // 400, that is 40 degrees, where the head goes, leaving a 70 degree gap.
  arc.arcMoveTo(box, 110);
  arc.arcTo(box, 110, 290);
  // A darker, 2-pixel-wider stroke under the green one gives the arc a rim; flat caps keep the
  // ends square.
  p.strokePath(arc, QPen(QColor(0, 60, 0, 200), pen + 2, Qt::SolidLine, Qt::FlatCap));
  p.strokePath(arc, QPen(green, pen, Qt::SolidLine, Qt::FlatCap));
  // Arrowhead at the arc's end (angle 40 degrees), pointing along the turn.
  const qreal a = qDegreesToRadians(40.0);
  const QPointF end(c.x() + rad * std::cos(a), c.y() - rad * std::sin(a));
  const QPointF along(std::sin(a), std::cos(a));    // direction of travel (counter-clockwise on screen)
  const QPointF across(std::cos(a), -std::sin(a));  // outward
  const qreal hs = pen * 1.6;
  // A triangle with one point 1.1 * hs along `along` and two base points hs either side of the
  // arc's end along the radius.
  QPolygonF headPoly({end + along * hs * 1.1, end + across * hs, end - across * hs});
  QPainterPath headPath;
  headPath.addPolygon(headPoly);
  headPath.closeSubpath();
  p.strokePath(headPath, QPen(QColor(0, 60, 0, 200), 2.0));
  p.fillPath(headPath, green);
  return image;
}

// The card's outline `inset` pixels inside the image.
QPainterPath InsetCardShape(QSize size, qreal inset) {
  // Shrinking the radius with the inset keeps the inner outline following the corner; it never
  // drops below 1.
  const qreal r = std::max(1.0, CardCornerRadius(size.height()) - inset / 2);
  QPainterPath path;
  path.addRoundedRect(QRectF(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset), r, r);
  return path;
}

}  // namespace

QImage DrawEmptyPlace(QSize size) {
  if (size.isEmpty()) return {};
  QImage image = NewImage(size);
  QPainter p(&image);
  Smooth(p);
  // The white line is at least 1.5 pixels and grows with the width, 71 giving about 1.58.
  const qreal line = std::max(1.5, size.width() / 45.0);
  p.fillPath(CardShapePath(size), QColor(0, 0, 0, 60));
  p.strokePath(InsetCardShape(size, 0.75), QPen(QColor(0, 0, 0, 140), 1.5));
  // The dark stroke at inset 0.75 covers 0 to 1.5 pixels, so insetting the white one by 1.5 plus
  // half its width lays it just inside the dark one.
  p.strokePath(InsetCardShape(size, 1.5 + line / 2), QPen(QColor(255, 255, 255, 200), line));
  return image;
}

QImage DrawHintTarget(QSize size) {
  if (size.isEmpty()) return {};
  QImage image = NewImage(size);
  QPainter p(&image);
  Smooth(p);
  const qreal w = size.width(), h = size.height();
  const qreal border = std::max(3.0, w / 16.0);
  p.fillPath(CardShapePath(size), QColor(0xFF, 0xD2, 0x3C, 215));
  p.strokePath(InsetCardShape(size, 0.75), QPen(QColor(60, 40, 0, 230), 1.5));
  // The same layering as the empty place, with a white border at least 3 pixels wide.
  p.strokePath(InsetCardShape(size, 1.5 + border / 2), QPen(Qt::white, border));
  // An arrow down into the place.
  p.fillPath(ArrowDownPath(w, h * 0.22, h * 0.5, h * 0.76, w * 0.5), QColor(0x5A, 0x3A, 0x00));
  return image;
}

// Slot numbers choose the image; several slots share one (69, 72 and 76 the shape mask, 70 and 80
// its inverse), and 73, 74 and 78 are masks of the cross, ring and arrow images.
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
    // Fully opaque white over the whole image, corners included, unlike the card-shaped masks.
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
    // Soft shadows differ only in how far the fade reaches inside the edge: 2, 4 or 5 pixels.
    case 83: return SoftShadow(size, 2, 120);
    case 84: return SoftShadow(size, 4, 120);
    case 85: return SoftShadow(size, 5, 120);
    case 86: return DottedShadow(size);
    case 88: return RedealIcon(size);
    case 89: return RedCross(size, w * 0.42, std::max(3.0, w * 0.1), true);
    case 90: return GreenRing(size, w * 0.26, std::max(3.0, w * 0.085), true);
    // Slot 87 and any number outside 67 to 90 give a null image.
    default: return {};
  }
}

}  // namespace quillon
