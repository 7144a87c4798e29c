#include "presentation/picture_back.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QReadLocker>
#include <QWriteLocker>

#include "presentation/card_images.h"
#include "presentation/card_painter.h"
#include "presentation/picture_files.h"

namespace quillon {

namespace {

QImage& CurrentPictureBack() {
  static QImage back;
  return back;
}

// The picture back's file as last decoded: the back is rebuilt at every card size, and decoding
// a large photo again each time would hold up the window after every resize. A file smaller than
// its decoded picture (the backs that come with the program) is decoded again instead of keeping the
// picture, which would cost several times the file in memory for a millisecond's decoding.
struct DecodedBackFile {
  QString File;
  QDateTime Modified;
  qint64 Bytes = -1;
  LoadedPicture Picture;
  bool DecodeAgain = false;
};

DecodedBackFile& LastBackFile() {
  static DecodedBackFile last;
  return last;
}

const LoadedPicture& DecodeBackFile(const QFileInfo& info) {
  DecodedBackFile& last = LastBackFile();
  const bool same =
      last.File == info.absoluteFilePath() && last.Modified == info.lastModified() && last.Bytes == info.size();
  if (!same || (last.DecodeAgain && !last.Picture)) {
    last.Picture = LoadPicture(info.absoluteFilePath(), QSize(kBackPictureWidth, kBackPictureHeight));
    last.File = info.absoluteFilePath();
    last.Modified = info.lastModified();
    last.Bytes = info.size();
    last.DecodeAgain = last.Picture && static_cast<std::size_t>(info.size()) < last.Picture.Bitmap.size_bytes();
  }
  return last.Picture;
}

// Lets go of a decoded picture that is cheaper to decode again than to keep.
void ReleaseBackFile() {
  DecodedBackFile& last = LastBackFile();
  if (last.DecodeAgain) last.Picture = LoadedPicture();
}

}  // namespace

QImage CutToCard(const imaging::Bitmap& picture, QSize cardSize, bool hideBorder) {
  if (picture.empty() || cardSize.isEmpty()) return {};
  const QImage fitted = ToTableImage(ResamplePicture(picture, cardSize));
  QImage card(cardSize, QImage::Format_ARGB32_Premultiplied);
  card.fill(Qt::transparent);
  {
    // The card's outline, filled with the picture: the corners stay transparent like the faces'.
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(fitted));
    p.drawPath(CardShapePath(cardSize));
  }
  if (!hideBorder) DrawCardBorder(card);
  return card;
}

bool BuildPictureBack(const QString& file, bool hideBorder) {
  if (file.isEmpty()) return false;
  const QFileInfo info(file);
  if (!info.isFile()) return false;
  const LoadedPicture& picture = DecodeBackFile(info);
  if (!picture) return false;
  QSize cardSize;
  {
    QReadLocker lock(&CardImageLock());
    cardSize = QSize(CardImages().CardWidth(), CardImages().CardHeight());
  }
  QImage back = CutToCard(picture.Bitmap, cardSize, hideBorder);
  ReleaseBackFile();
  if (back.isNull()) return false;
  QWriteLocker lock(&CardImageLock());
  CurrentPictureBack() = std::move(back);
  return true;
}

const QImage& PictureBack() { return CurrentPictureBack(); }

int BackForChoice(const QString& choice) {
  bool number = false;
  choice.toInt(&number);
  if (number || choice.isEmpty()) return kSetBack;
  return QFileInfo(choice).isFile() ? 100 : kSetBack;
}

}  // namespace quillon
