// quillon-make-cards: writes Quillon's own card sets and card pictures into the program folder.
//
//   quillon-make-cards OUTPUT_FOLDER
//
// Run by the build. Everything is drawn by our own card painters:
//   scd1.dll   the default scalable set: 54 JPEG pictures of 500 x 726 (a resource library)
//   scd2/      a second scalable set with large indices and four suit colours (a folder of numbered files)
//   cdeck1.dll a fixed-size set in the four-colour look at the small, normal and large sizes
//   sdeck.dll  the built-in set's small and large sizes
//   resources/ the miniature deck strips "mx_x_<w>deck" with their icons, and the pile icons
//              "BST88N" ... "BST90SS" with their "2X" variants, as PNG files
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>
#include <functional>

#include "io/binary_io.h"
#include "large_index_cards.h"
#include "presentation/card_painter.h"
#include "presentation/card_set_file.h"
#include "presentation/card_set_resources.h"
#include "presentation/resource_library.h"

namespace quillon {
namespace {

constexpr QSize kScalableSize(500, 726);
constexpr int kJpegQuality = 92;

std::vector<uint8_t> Encode(const QImage& image, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(image)) {
    std::fprintf(stderr, "quillon-make-cards: cannot encode %s: %s\n", format, qPrintable(writer.errorString()));
    std::exit(1);
  }
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// A card picture over white (the corners of a card without alpha show white, as in every set file).
QImage OnWhite(const QImage& card) {
  QImage flat(card.size(), QImage::Format_RGB888);
  flat.fill(Qt::white);
  QPainter p(&flat);
  p.drawImage(0, 0, card);
  return flat;
}

std::vector<uint8_t> Jpeg(const QImage& card) { return Encode(OnWhite(card), "jpg", kJpegQuality); }
std::vector<uint8_t> Bmp(const QImage& card) { return Encode(OnWhite(card), "bmp"); }
std::vector<uint8_t> Png(const QImage& image) { return Encode(image, "png"); }

using FaceDrawer = std::function<QImage(int suit, int rank, QSize size)>;
using BackDrawer = std::function<QImage(QSize size)>;

struct SetNames {
  const char* German;
  const char* English;
  const char* French;
  const char* Number;
  const char* Line1;
  const char* Line2;
};

std::map<uint32_t, std::string> Strings(const SetNames& n) {
  return {{kSetNameString, n.German},        {kSetNameEnglishString, n.English}, {kSetNameRussianString, n.English},
          {kSetNameFrenchString, n.French},  {kSetInternalIdString, n.Number},   {kSetColorsString, "24"},
          {kSetDescription1String, n.Line1}, {kSetDescription2String, n.Line2}};
}

ResourceLibraryContent Scalable(const FaceDrawer& face, const BackDrawer& back, const SetNames& names) {
  ResourceLibraryContent c;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) c.RcData[(suit - 1) * 13 + rank] = Jpeg(face(suit, rank, kScalableSize));
  c.RcData[kScalableJokerResource] = Jpeg(DrawJoker(kScalableSize));
  c.RcData[kScalableBackResource] = Jpeg(back(kScalableSize));
  c.RcData[kScalableMarkerResource] = Jpeg(DrawMarker(69, kScalableSize));
  c.Strings = Strings(names);
  return c;
}

// The pictures of a fixed-size set at one size: faces, joker, backs (only the own back when `backs` is
// 1) and the markers the set must hold to be complete at sizes other than the normal one.
void AddFixedSize(ResourceLibraryContent& c, uint32_t offset, QSize size, const FaceDrawer& face,
                  const std::function<QImage(int back, QSize size)>& back, bool allBacks) {
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) c.RcData[offset + (suit - 1) * 13 + rank] = Bmp(face(suit, rank, size));
  c.RcData[offset + kFixedJokerResource] = Bmp(DrawJoker(size));
  for (int n = allBacks ? 1 : 13; n <= 13; ++n) c.RcData[offset + 53 + n] = Bmp(back(n, size));
  // Markers and masks keep their transparency: PNG pictures.
  for (int slot : {67, 68, 69, 71, 72, 73, 74, 75, 76, 77, 78, 79}) c.RcData[offset + slot] = Png(DrawMarker(slot, size));
}

void Write(const QString& path, const std::vector<uint8_t>& bytes) {
  if (!WriteFileAtomic(path.toStdString(), bytes)) {
    std::fprintf(stderr, "quillon-make-cards: cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

void WriteFolder(const QString& folder, const ResourceLibraryContent& c) {
  QDir().mkpath(folder);
  for (const auto& [id, bytes] : c.RcData) {
    const char* ext = bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8 ? "jpg"
                      : bytes.size() > 2 && bytes[0] == 'B' && bytes[1] == 'M' ? "bmp"
                                                                                : "png";
    Write(folder + QString("/%1.%2").arg(id).arg(ext), bytes);
  }
  std::string text = "# Card set strings: resource number = text\n";
  for (const auto& [id, s] : c.Strings) text += std::to_string(id) + "=" + s + "\n";
  Write(folder + "/strings.txt", std::vector<uint8_t>(text.begin(), text.end()));
}

// A picture drawn at four times its size and reduced, so that tiny cards keep their shapes.
QImage Reduced(const std::function<QImage(QSize)>& draw, QSize size) {
  return draw(size * 4).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void WriteResources(const QString& folder) {
  QDir().mkpath(folder);
  // Miniature deck strips: 52 faces, the back, the markers of slots 66 to 80, the joker.
  for (const MiniatureDeckSize& m : MiniatureDeckSizes()) {
    const QSize cell(m.Width, m.Height);
    QImage strip(m.Width * kMiniatureDeckCells, m.Height, QImage::Format_RGB888);
    strip.fill(Qt::white);
    QPainter p(&strip);
    int x = 0;
    auto put = [&](const QImage& img) {
      p.drawImage(x, 0, img);
      x += m.Width;
    };
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) put(Reduced([&](QSize s) { return DrawCardFace(suit, rank, s); }, cell));
    put(Reduced([](QSize s) { return DrawCardBack(13, s); }, cell));
    for (int slot = 66; slot <= 80; ++slot) put(slot == 66 ? QImage() : Reduced([&](QSize s) { return DrawMarker(slot, s); }, cell));
    put(Reduced([](QSize s) { return DrawJoker(s); }, cell));
    p.end();
    const QString name = MiniatureDeckName(m.Width);
    Write(folder + "/" + name + ".png", Png(strip));
    for (int slot = 88; slot <= 90; ++slot)
      Write(folder + QString("/%1%2.png").arg(name).arg(slot), Png(Reduced([&](QSize s) { return DrawMarker(slot, s); }, cell)));
  }
  // Pile icons at every size step, and twice as large for screens of 192 pixels per inch.
  for (const PileIconStep& step : PileIconSteps()) {
    for (int factor : {1, 2}) {
      const QSize size = step.Size * factor;
      const QString name = (factor == 2 ? QString(kDoubleDpiPrefix) : QString()) + step.Name;
      Write(folder + "/" + name + ".png", Png(Reduced([&](QSize s) { return DrawMarker(step.Slot, s); }, size)));
    }
  }
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  using namespace quillon;
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillon-make-cards OUTPUT_FOLDER\n");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);

  const FaceDrawer classic = [](int suit, int rank, QSize size) { return DrawCardFace(suit, rank, size); };
  const FaceDrawer large = [](int suit, int rank, QSize size) { return DrawLargeIndexFace(suit, rank, size); };

  Write(out + "/scd1.dll",
        WriteResourceLibrary(
            Scalable(classic, [](QSize s) { return DrawCardBack(13, s); },
                     {"Quillon Klassik", QT_TRANSLATE_NOOP("quillon::CardSets", "Quillon Classic"), "Quillon classique",
                      "1", QT_TRANSLATE_NOOP("quillon::CardSets", "Quillon's own card drawing"),
                      QT_TRANSLATE_NOOP("quillon::CardSets", "Scalable: 54 pictures of 500 x 726")})));
  WriteFolder(
      out + "/scd2",
      Scalable(large, DrawLargeIndexBack,
               {"Gro\xC3\x9F"
                "e Indizes, vier Farben",
                QT_TRANSLATE_NOOP("quillon::CardSets", "Large Index, Four Colours"), "Grands index, quatre couleurs",
                "2", QT_TRANSLATE_NOOP("quillon::CardSets", "Large corner indices"),
                QT_TRANSLATE_NOOP("quillon::CardSets", "Clubs green, diamonds blue, hearts red, spades black")}));

  ResourceLibraryContent fourColours;
  const auto largeBack = [](int, QSize s) { return DrawLargeIndexBack(s); };
  AddFixedSize(fourColours, kSmallSizeOffset, CardPixelSize(CardSize::Small), large, largeBack, false);
  AddFixedSize(fourColours, 0, CardPixelSize(CardSize::Normal), large, largeBack, false);
  AddFixedSize(fourColours, kLargeSizeOffset, CardPixelSize(CardSize::Large), large, largeBack, false);
  fourColours.Strings = Strings({"Vier Farben", QT_TRANSLATE_NOOP("quillon::CardSets", "Four Colours"),
                                 "Quatre couleurs", "3", QT_TRANSLATE_NOOP("quillon::CardSets", "Large corner indices"),
                                 QT_TRANSLATE_NOOP("quillon::CardSets", "Small, normal and large sizes")});
  Write(out + "/cdeck1.dll", WriteResourceLibrary(fourColours));

  ResourceLibraryContent builtIn;
  const auto back = [](int n, QSize s) { return DrawCardBack(n, s); };
  AddFixedSize(builtIn, kSmallSizeOffset, CardPixelSize(CardSize::Small), classic, back, true);
  AddFixedSize(builtIn, kLargeSizeOffset, CardPixelSize(CardSize::Large), classic, back, true);
  Write(out + "/sdeck.dll", WriteResourceLibrary(builtIn));

  WriteResources(out + "/resources");
  return 0;
}
