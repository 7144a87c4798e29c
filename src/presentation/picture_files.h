#pragma once

// Picture files of the table backgrounds and card backs: where they live, the quick JPEG test,
// safe loading (reduced JPEG decoding, size limits) and the conversions to and from the imaging
// library's bitmaps.

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

#include "imaging/image.h"
#include "presentation/imaging_qt.h"

namespace quillon {

// The program's own picture folders and the player's custom ones in the data folder.
struct PictureFolders {
  QString BuiltInPictures;          // <program>/Pictures: the built-in backgrounds, by name
  QString BackgroundLocation;       // <program>/Backgrounds
  QString DeckLocation;             // <program>/Decks
  QString CustomBackgroundLocation;  // <data>/Backgrounds
  QString CustomDeckLocation;        // <data>/Decks

  static PictureFolders In(const QString& programFolder, const QString& dataFolder);
};

// A file whose name ends in ".jpg" (any case) must begin with FF D8 and end with FF D9.
bool HasJpgExtension(const QString& path);
bool PassesJpegTest(const QString& path);
inline constexpr const char* kInvalidJpegMessage = "Invalid JPEG file";

// Pictures larger than this are refused before their pixels are decoded.
inline constexpr qint64 kMaxPicturePixels = 100'000'000;
// Files larger than this are not read at all.
inline constexpr qint64 kMaxPictureFileBytes = 256LL * 1024 * 1024;

struct LoadedPicture {
  imaging::Bitmap Bitmap;  // 24-bit; empty on failure
  QSize StoredSize;        // the picture's own size, before any reduction
  bool Jpeg = false;
  QString Error;           // why it could not be loaded
  explicit operator bool() const { return !Bitmap.empty(); }
};

// Loads a JPEG or a bitmap file. A JPEG is decoded at the largest reduction (1/1 .. 1/8) whose
// result still covers `cover` (no reduction when `cover` is empty), with the fastest decoding.
// Damaged files, non-pictures and pictures above kMaxPicturePixels come back with an Error.
LoadedPicture LoadPicture(const QString& path, QSize cover = QSize());
// The stored size of a picture file without decoding its pixels; invalid when it is not a picture.
QSize PictureFileSize(const QString& path);

// The area resampler with the radius used for pictures (0.75).
imaging::Bitmap ResamplePicture(const imaging::Bitmap& source, QSize size);
imaging::Bitmap ResamplePicture(const imaging::Bitmap& source, imaging::Rect window, QSize size);

// A picture as the table paints it fastest (Format_RGB32).
QImage ToTableImage(const imaging::Bitmap& bitmap);

// "Can not create file %s" on failure. JPEG at a quality, or a 24-bit Windows bitmap.
bool SaveJpeg(const imaging::Bitmap& bitmap, const QString& path, int quality);
bool SaveBmp(const imaging::Bitmap& bitmap, const QString& path);
// A PNG picture.
bool SavePng(const QImage& image, const QString& path);
// Any file the window makes: written like the data files (through a temporary file, through a link to
// a regular file, never over anything else: io/binary_io.h); false when it could not be written.
bool SaveFileBytes(const QString& path, const QByteArray& bytes);

// The details the properties dialogs show.
struct PictureFileFacts {
  QDateTime Created;
  qint64 Size = 0;
};
PictureFileFacts FileFacts(const QString& path);
// "W x H pixels".
QString DimensionsText(QSize size);

}  // namespace quillon
