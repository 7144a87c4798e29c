/*
 * Supplies the fixed size tables and names of the program's own miniature deck strips and pile
 * icons, loads pictures from the program's "resources" folder, and keeps a mutex-guarded cache of
 * the eight strips. LoadSmallDeckBitmaps records the folder and empties the cache; SmallDeck then
 * reads each strip on first request and hands out a pointer into the cache.
 */
#include "presentation/card_set_resources.h"

#include <QFile>
#include <QImageReader>
#include <QMutex>

#include <array>

namespace quillon {

// The position of a width in this list is its slot in the SmallDecks arrays, which hold eight
// entries.
const std::vector<MiniatureDeckSize>& MiniatureDeckSizes() {
  static const std::vector<MiniatureDeckSize> sizes = {{15, 21}, {19, 26}, {22, 30}, {24, 33},
                                                       {30, 41}, {38, 52}, {44, 61}, {48, 66}};
  return sizes;
}

QString MiniatureDeckName(int width) { return QString("mx_x_%1deck").arg(width); }

namespace {
// The height is width times 96/71 rounded to the nearest pixel: width 89 gives (8544 + 35) / 71 =
// 120.
QSize IconSize(int width) { return QSize(width, (width * 96 + 35) / 71); }
}  // namespace

const std::vector<PileIconStep>& PileIconSteps() {
  // Each picture fits the narrowest card of its step.
  static const std::vector<PileIconStep> steps = {
      {"BST88L", 88, IconSize(89)},   {"BST88N", 88, IconSize(71)},   {"BST88S", 88, IconSize(55)},
      {"BST88ES", 88, IconSize(46)},  {"BST88ESS", 88, IconSize(28)}, {"BST88ESMS", 88, IconSize(16)},
      {"BST89N", 89, IconSize(48)},   {"BST89S", 89, IconSize(28)},   {"BST89SS", 89, IconSize(16)},
      {"BST90N", 90, IconSize(48)},   {"BST90S", 90, IconSize(28)},   {"BST90SS", 90, IconSize(16)},
  };
  return steps;
}

// The tests run in order and the last match wins: slot 88 at w 60 and k 1 is below 71 but not
// below 55, which gives "BST88S".
QString PileIconName(int slot, int w, int k) {
  if (slot == 88) {
    QString name = "BST88N";
    if (w >= 89 * k) name = "BST88L";
    if (w < 71 * k) name = "BST88S";
    if (w < 55 * k) name = "BST88ES";
    if (w < 46 * k) name = "BST88ESS";
    if (w < 28 * k) name = "BST88ESMS";
    return name;
  }
  if (slot == 89 || slot == 90) {
    const QString base = QString("BST%1").arg(slot);
    if (w < 28 * k) return base + "SS";
    if (w < 48 * k) return base + "S";
    return base + "N";
  }
  return {};
}

QImage LoadProgramPicture(const QString& programFolder, const QString& name) {
  QImageReader reader(programFolder + "/resources/" + name + ".png", "png");
  // Our pictures are small; anything claiming to be large is not one of them.
  const QSize size = reader.size();
  // The header size is checked before any pixels are read.
  if (!size.isValid() || size.width() > 4096 || size.height() > 512) return {};
  return reader.read();
}

namespace {
// The strips are read when a game preview first asks for their width: most runs draw previews at
// one or two widths, and the eight strips together take a few megabytes.
struct SmallDecks {
  QMutex mutex;
  QString folder;
  std::array<MiniatureDeck, 8> decks;
  std::array<bool, 8> read{};
};
SmallDecks& Decks() {
  static SmallDecks decks;
  return decks;
}
}  // namespace

void LoadSmallDeckBitmaps(const QString& programFolder) {
  SmallDecks& all = Decks();
  QMutexLocker lock(&all.mutex);
  all.folder = programFolder;
  all.decks = {};
  all.read = {};
}

// A slot is marked read before loading, so a missing strip is not retried; before
// LoadSmallDeckBitmaps the folder is empty and nothing is marked. Width 15 needs a strip of
// exactly 1035 by 21 pixels, and any other size leaves it null.
const MiniatureDeck* SmallDeck(int width) {
  const auto& sizes = MiniatureDeckSizes();
  SmallDecks& all = Decks();
  QMutexLocker lock(&all.mutex);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i].Width != width) continue;
    MiniatureDeck& d = all.decks[i];
    if (!all.read[i] && !all.folder.isEmpty()) {
      all.read[i] = true;
      d.Width = width;
      const QString name = MiniatureDeckName(width);
      d.Strip = LoadProgramPicture(all.folder, name);
      if (d.Strip.size() != QSize(width * kMiniatureDeckCells, sizes[i].Height)) d.Strip = QImage();
      for (int k = 0; k < 3; ++k) d.Icons[k] = LoadProgramPicture(all.folder, name + QString::number(88 + k));
    }
    return d.Strip.isNull() ? nullptr : &d;
  }
  return nullptr;
}

QImage MiniatureDeck::Cell(int index) const {
  if (Strip.isNull() || index < 0 || index >= kMiniatureDeckCells) return {};
  // Cell i starts at x = i times Width and spans the strip's full height.
  return Strip.copy(index * Width, 0, Width, Strip.height());
}

}  // namespace quillon
