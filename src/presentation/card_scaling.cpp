/*
 * Turns the raw bytes of a card picture into a QImage and rescales card images by passing them to
 * the imaging library's JPEG decoder and resamplers through ToBitmap and ToQImage. JPEG bytes are
 * recognised by their start marker and decoded by the imaging code, possibly at a reduced DCT
 * scale; all other bytes go to Qt's image reader. Both paths read the picture's size from its
 * header before decoding, so an oversized picture is refused before its pixels are allocated. The
 * resampling entry points share one private Resample helper, and each caller picks the cached or
 * uncached area resampler.
 */
#include "presentation/card_scaling.h"

#include <QBuffer>
#include <QImageReader>


#include "imaging/downscale.h"
#include "imaging/jpeg.h"
#include "imaging/resample.h"
#include "presentation/imaging_qt.h"

namespace quillon {

namespace {

// Limit on width times height taken from a header; both checks multiply in 64 bits, so a 65536 by
// 65536 header cannot wrap around to a small product.
constexpr qint64 kMaxPicturePixels = 16 * 1024 * 1024;
// The radius of the area resampler for card pictures.
constexpr double kCardRadius = 2.7;

// Null on a null source or an empty target; an equal size hands back the source untouched in its
// own format, while any other size comes back through a 24-bit bitmap.
QImage Resample(const QImage& source, QSize size, bool cached) {
  if (source.isNull() || size.isEmpty()) return {};
  if (source.size() == size) return source;
  const imaging::Bitmap src = ToBitmap(source);
  imaging::Bitmap dst(size.width(), size.height(), imaging::PixelFormat::k24Bit);
  if (cached) imaging::AreaResampleCached(src, dst, kCardRadius);
  else imaging::AreaResample(src, dst, kCardRadius);
  return ToQImage(dst);
}

}  // namespace

QImage DecodeCardPicture(std::span<const uint8_t> bytes, int coverWidth) {
  // Fewer than four bytes are refused before the first two are tested as a JPEG start marker.
  if (bytes.size() < 4) return {};
  if (bytes[0] == 0xFF && bytes[1] == 0xD8) {
    const auto info = imaging::ReadJpegInfo(bytes);
    if (!info || int64_t{info->width} * info->height > kMaxPicturePixels) return {};
    imaging::JpegDecodeOptions options;
    options.fast = true;
    // A coverWidth of 0 or less decodes at full scale, with denominator 1.
    options.scale_denom = coverWidth > 0 ? imaging::JpegScaleToCover(info->width, info->height, coverWidth, 1) : 1;
    const imaging::JpegResult decoded = imaging::DecodeJpeg(bytes, options);
    if (!decoded) return {};
    return ToQImage(*decoded.bitmap);
  }
  // Bitmaps and PNG pictures (the markers keep their transparency).
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The size comes from the header alone, and an invalid size means the reader found no picture it
  // can read.
  const QSize size = reader.size();
  if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPicturePixels) return {};
  QImage image = reader.read();
  if (image.isNull()) return {};
  // Pictures with an alpha channel keep it, premultiplied; all others are converted to 24-bit BGR.
  return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                 : image.convertToFormat(QImage::Format_BGR888);
}

QSize CardPictureSize(std::span<const uint8_t> bytes) {
  if (bytes.size() < 4) return {};
  if (bytes[0] == 0xFF && bytes[1] == 0xD8) {
    const auto info = imaging::ReadJpegInfo(bytes);
    return info ? QSize(info->width, info->height) : QSize();
  }
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer).size();
}

QImage ResampleCardFace(const QImage& source, QSize size, bool highQuality) {
  if (highQuality) return Resample(source, size, true);
  return DownscaleCardPicture(source, size);
}

QImage DownscaleCardPicture(const QImage& source, QSize size) {
  if (source.isNull() || size.isEmpty()) return {};
  if (source.size() == size) return source;
  imaging::Bitmap dst(size.width(), size.height(), imaging::PixelFormat::k24Bit);
  imaging::BoxDownscale24Cached(ToBitmap(source), dst);
  // The downscaler keeps the source's size where it cannot shrink (a card as large as the picture,
  // or beyond its span tables); every slot must have the card's size, so such a picture is
  // resampled instead.
  if (dst.width() != size.width() || dst.height() != size.height()) return Resample(source, size, false);
  return ToQImage(dst);
}

QImage ResampleCardPicture(const QImage& source, QSize size) { return Resample(source, size, false); }

void ResetCardResampleCache() { imaging::ResetAreaResampleCache(); }

QImage ResampleLanczos3(const QImage& source, QSize size) {
  if (source.isNull() || size.isEmpty()) return {};
  if (source.size() == size) return source;
  imaging::Bitmap dst(size.width(), size.height(), imaging::PixelFormat::k24Bit);
  imaging::FilteredResample(ToBitmap(source), dst, "Lanczos3", 3.0);
  return ToQImage(dst);
}

}  // namespace quillon
