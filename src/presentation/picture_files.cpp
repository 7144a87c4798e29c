#include "presentation/picture_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QBuffer>

#include <cstring>
#include <vector>

#include "imaging/jpeg.h"
#include "imaging/resample.h"
#include "io/binary_io.h"

namespace quillon {

namespace {

constexpr double kPictureRadius = 0.75;

// Opens a regular file only (see OpenRegularFile): a FIFO named as a picture never blocks.
bool OpenPicture(QFile& file, const QString& path) {
  std::FILE* f = OpenRegularFile(QFile::encodeName(path).toStdString());
  if (!f) return false;
  if (file.open(f, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
  std::fclose(f);
  return false;
}

std::vector<uint8_t> ReadAll(const QString& path, QString& error) {
  QFile file;
  if (!OpenPicture(file, path)) {
    error = QCoreApplication::translate("Pictures", "Can not open file %1").arg(path);
    return {};
  }
  if (file.size() > kMaxPictureFileBytes) {
    error = QCoreApplication::translate("Pictures", "The file %1 is too large to be a picture").arg(path);
    return {};
  }
  std::vector<uint8_t> data(static_cast<size_t>(file.size()));
  if (!data.empty() && file.read(reinterpret_cast<char*>(data.data()), file.size()) != file.size()) {
    error = QCoreApplication::translate("Pictures", "Can not read file %1").arg(path);
    return {};
  }
  return data;
}

bool StartsAsJpeg(const std::vector<uint8_t>& data) { return data.size() >= 2 && data[0] == 0xFF && data[1] == 0xD8; }

QString TooLarge(QSize size) {
  return QCoreApplication::translate("Pictures", "The picture is too large (%1 x %2 pixels)")
      .arg(size.width())
      .arg(size.height());
}

}  // namespace

PictureFolders PictureFolders::In(const QString& programFolder, const QString& dataFolder) {
  return {programFolder + "/Pictures", programFolder + "/Backgrounds", programFolder + "/Decks",
          dataFolder + "/Backgrounds", dataFolder + "/Decks"};
}

bool HasJpgExtension(const QString& path) { return path.endsWith(".jpg", Qt::CaseInsensitive); }

bool PassesJpegTest(const QString& path) {
  QFile file;
  if (!OpenPicture(file, path) || file.size() < 4) return false;
  const QByteArray head = file.read(2);
  if (!file.seek(file.size() - 2)) return false;
  const QByteArray tail = file.read(2);
  return head == QByteArray("\xFF\xD8", 2) && tail == QByteArray("\xFF\xD9", 2);
}

LoadedPicture LoadPicture(const QString& path, QSize cover) {
  LoadedPicture out;
  const std::vector<uint8_t> data = ReadAll(path, out.Error);
  if (!out.Error.isEmpty()) return out;
  if (StartsAsJpeg(data)) {
    out.Jpeg = true;
    std::string error;
    const auto info = imaging::ReadJpegInfo(data, &error);
    if (!info) {
      out.Error = QCoreApplication::translate("Pictures", "The picture %1 is damaged: %2")
                      .arg(path, QString::fromStdString(error));
      return out;
    }
    out.StoredSize = QSize(info->width, info->height);
    if (qint64(info->width) * info->height > kMaxPicturePixels) {
      out.Error = TooLarge(out.StoredSize);
      return out;
    }
    imaging::JpegDecodeOptions options;
    options.fast = true;
    if (cover.isValid() && !cover.isEmpty())
      options.scale_denom = imaging::JpegScaleToCover(info->width, info->height, cover.width(), cover.height());
    imaging::JpegResult result = imaging::DecodeJpeg(data, options);
    if (!result) {
      out.Error = QCoreApplication::translate("Pictures", "The picture %1 is damaged: %2")
                      .arg(path, QString::fromStdString(result.error));
      return out;
    }
    out.Bitmap = std::move(*result.bitmap);
    return out;
  }
  QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  out.StoredSize = reader.size();
  if (!reader.canRead() || !out.StoredSize.isValid()) {
    out.Error = QCoreApplication::translate("Pictures", "The file %1 is not a picture").arg(path);
    return out;
  }
  if (qint64(out.StoredSize.width()) * out.StoredSize.height() > kMaxPicturePixels) {
    out.Error = TooLarge(out.StoredSize);
    return out;
  }
  const QImage image = reader.read();
  if (image.isNull()) {
    out.Error =
        QCoreApplication::translate("Pictures", "The picture %1 is damaged: %2").arg(path, reader.errorString());
    return out;
  }
  out.Bitmap = ToBitmap(image);
  return out;
}

QSize PictureFileSize(const QString& path) {
  QFile file;
  if (!OpenPicture(file, path)) return {};
  const QByteArray head = file.read(64 * 1024);
  if (head.size() >= 2 && uint8_t(head[0]) == 0xFF && uint8_t(head[1]) == 0xD8) {
    // The header of a JPEG may follow long metadata: read it from the whole file.
    file.seek(0);
    const QByteArray all = file.size() <= kMaxPictureFileBytes ? file.readAll() : QByteArray();
    const auto info = imaging::ReadJpegInfo(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(all.constData()), static_cast<size_t>(all.size())));
    return info ? QSize(info->width, info->height) : QSize();
  }
  file.seek(0);
  QImageReader reader(&file);
  return reader.size();
}

imaging::Bitmap ResamplePicture(const imaging::Bitmap& source, QSize size) {
  imaging::Bitmap target(size.width(), size.height());
  imaging::AreaResample(source, target, kPictureRadius);
  return target;
}

imaging::Bitmap ResamplePicture(const imaging::Bitmap& source, imaging::Rect window, QSize size) {
  imaging::Bitmap target(size.width(), size.height());
  imaging::AreaResample(source, window, target, kPictureRadius);
  return target;
}

QImage ToTableImage(const imaging::Bitmap& bitmap) { return WrapBitmap(bitmap).convertToFormat(QImage::Format_RGB32); }

bool SaveJpeg(const imaging::Bitmap& bitmap, const QString& path, int quality) {
  return imaging::WriteJpegFile(QFile::encodeName(path).toStdString(), bitmap, quality);
}

bool SaveBmp(const imaging::Bitmap& bitmap, const QString& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QImage view(bitmap.data(), bitmap.width(), bitmap.height(), bitmap.stride(), QImage::Format_BGR888);
  return view.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP") && SaveFileBytes(path, bytes);
}

bool SaveFileBytes(const QString& path, const QByteArray& bytes) {
  return WriteFileAtomic(QFile::encodeName(path).toStdString(),
                         std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size()));
}

bool SavePng(const QImage& image, const QString& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return image.save(&buffer, "PNG") && SaveFileBytes(path, bytes);
}

PictureFileFacts FileFacts(const QString& path) {
  const QFileInfo info(path);
  QDateTime created = info.birthTime();
  if (!created.isValid()) created = info.lastModified();
  return {created, info.size()};
}

QString DimensionsText(QSize size) {
  return QCoreApplication::translate("Pictures", "%1 x %2 pixels").arg(size.width()).arg(size.height());
}

}  // namespace quillon
