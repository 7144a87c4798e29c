#include "presentation/card_scaling.h"

#include <QBuffer>
#include <QImageReader>

namespace quillon {

namespace {
constexpr qint64 kMaxPicturePixels = 16 * 1024 * 1024;
}

QImage DecodeCardPicture(std::span<const uint8_t> bytes, int coverWidth) {
  if (bytes.empty()) return {};
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPicturePixels) return {};
  if (coverWidth > 0 && reader.format() == "jpeg") {
    int denom = 1;
    while (denom < 8 && (size.width() + 2 * denom - 1) / (2 * denom) >= coverWidth) denom *= 2;
    if (denom > 1) reader.setScaledSize(QSize((size.width() + denom - 1) / denom, (size.height() + denom - 1) / denom));
  }
  QImage image = reader.read();
  if (image.isNull()) return {};
  return image.convertToFormat(QImage::Format_RGB888);
}

QImage ResampleCardFace(const QImage& source, QSize size, bool highQuality) {
  if (source.isNull() || size.isEmpty()) return {};
  if (source.size() == size) return source;
  if (!highQuality && size.width() >= source.width() && size.height() >= source.height())
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage DownscaleCardPicture(const QImage& source, QSize size) { return ResampleCardFace(source, size, false); }

QImage ResampleCardPicture(const QImage& source, QSize size) { return ResampleCardFace(source, size, true); }

void ResetCardResampleCache() {}

}  // namespace quillon
