// Effects on finished card images: masks, the highlighted and selected looks, the border drawn over
// resampled pictures.
#include <QPainter>

#include "presentation/card_painter.h"
#include "presentation/card_painter_parts.h"

namespace quillon {
using namespace card_painting;

// Copies each pixel's alpha into all four channels, so opaque pixels become opaque white and edge
// pixels a grey of the same opacity; the data stays valid premultiplied because no channel exceeds
// its alpha.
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
      // The same as MaskOf but with 255 minus the alpha, so a shape mask becomes a mask of
      // everything outside it; an edge pixel of alpha 128 becomes 127.
      const int a = 255 - qAlpha(in[x]);
      out[x] = qRgba(a, a, a, a);
    }
  }
  return inverse;
}

// Darkens each channel above 80, red and green by 25 and blue by 65, so white 255,255,255 becomes
// 230,230,190, a yellow cast; channels at 80 or below are left alone.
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

// Blends each pixel towards its inverse by the mask's alpha, with the mask placed at `offset`;
// only the overlap is visited, so the mask indices stay in range.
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
      // At k 0 the channel is unchanged and at k 255 it is about 255 minus it; black at k 128
      // gives (255*128+127)/255 = 128, mid grey.
      auto mix = [k](int v) { return v + ((255 - 2 * v) * k + 127) / 255; };
      const QRgb t = qRgba(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)), a);
      line[x] = a == 255 ? t : qPremultiply(t);
    }
  }
}

// Two one-pixel outlines, grey on the outermost pixels and lighter just inside; the half-pixel
// offsets centre each stroke on a pixel row, and shrinking the radius by the same inset keeps both
// curves parallel to the corner.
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
