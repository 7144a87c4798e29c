#include "presentation/imaging_qt.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include "imaging/downscale.h"

namespace quillon {

using imaging::Bitmap;
using imaging::PixelFormat;

namespace {

QImage::Format QtFormat(PixelFormat format) {
  switch (format) {
    case PixelFormat::k24Bit: return QImage::Format_BGR888;
    case PixelFormat::k32Bit: return QImage::Format_ARGB32;
    default: return QImage::Format_Invalid;
  }
}

}  // namespace

QImage WrapBitmap(Bitmap& bitmap) {
  const QImage::Format format = QtFormat(bitmap.format());
  if (format == QImage::Format_Invalid || bitmap.empty()) return QImage();
  return QImage(bitmap.data(), bitmap.width(), bitmap.height(), bitmap.stride(), format);
}

QImage WrapBitmap(const Bitmap& bitmap) {
  const QImage::Format format = QtFormat(bitmap.format());
  if (format == QImage::Format_Invalid || bitmap.empty()) return QImage();
  return QImage(bitmap.data(), bitmap.width(), bitmap.height(), bitmap.stride(), format);
}

Bitmap ToBitmap(const QImage& image, bool alpha) {
  const PixelFormat format = alpha ? PixelFormat::k32Bit : PixelFormat::k24Bit;
  Bitmap out(image.width(), image.height(), format);
  if (out.empty()) return out;
  const QImage converted = image.convertToFormat(QtFormat(format));
  const size_t bytes = static_cast<size_t>(image.width()) * imaging::CellSize(format);
  for (int y = 0; y < out.height(); ++y) std::memcpy(out.row(y), converted.constScanLine(y), bytes);
  return out;
}

QImage ToQImage(const Bitmap& bitmap) { return WrapBitmap(bitmap).copy(); }

void DrawAntialiasedText(QImage& target, int x, int y, const QString& text, const QFont& font, const QColor& pen,
                         std::optional<QColor> brush) {
  if (target.isNull() || text.isEmpty()) return;
  QFont big = font;
  if (font.pixelSize() > 0)
    big.setPixelSize(font.pixelSize() * 2);
  else
    big.setPointSizeF(font.pointSizeF() * 2);
  big.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(big);
  // Whole 2 x 2 blocks only, cut to the room left in the target.
  const int width = std::min(metrics.horizontalAdvance(text), 2 * (target.width() - x)) & ~1;
  const int height = std::min(metrics.height(), 2 * (target.height() - y)) & ~1;
  if (width <= 0 || height <= 0) return;

  QImage work(width, height, QImage::Format_BGR888);
  if (brush) {
    work.fill(*brush);
  } else {
    const QImage area = target.copy(x, y, width / 2, height / 2).convertToFormat(QImage::Format_BGR888);
    work = area.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  {
    QPainter painter(&work);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(big);
    painter.setPen(pen);
    painter.drawText(0, metrics.ascent(), text);
  }
  const Bitmap large = ToBitmap(work);
  Bitmap small(width / 2, height / 2);
  imaging::BoxDownscale24(large, small);
  for (int row = 0; row < small.height(); ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= target.height()) continue;
    for (int col = 0; col < small.width(); ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= target.width()) continue;
      const imaging::Rgb c = small.Pixel(col, row);
      target.setPixelColor(tx, ty, QColor(c.r, c.g, c.b, target.pixelColor(tx, ty).alpha()));
    }
  }
}

}  // namespace quillon
