// quillon-picture-maker OUTDIR: draws the pictures Quillon ships into OUTDIR:
//   Pictures/<NAME>.jpg     the built-in table backgrounds, under their resource names
//   Backgrounds/...         the program's own picture files for the background tree
//   Decks/...               the program's own card back pictures
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "pictures.h"

using namespace picture_maker;

namespace {

struct Output {
  const char* path;
  std::function<QImage()> draw;
};

std::vector<Output> Outputs() {
  return {
      {"Pictures/CLOTH1.jpg", [] { return Cloth(256, 4, Hex(0x2f6a3a), Hex(0x285c33), false, false, 101); }},
      {"Pictures/CLOTH2.jpg", [] { return Cloth(256, 4, Hex(0x283c6a), Hex(0x22325a), true, false, 102); }},
      {"Pictures/CLOTH3.jpg", [] { return Cloth(320, 8, Hex(0x8a6a44), Hex(0x7a5c3a), false, true, 103); }},
      {"Pictures/GRADIENTS____COPPER.jpg", [] { return Copper(1280, 960); }},
      {"Pictures/KALEIDOSCOPE01.jpg",
       [] { return Kaleidoscope(384, 0, Hex(0x141a3a), Hex(0x2c3a78), Hex(0x8a9ad0), 201); }},
      {"Pictures/KALEIDOSCOPE02.jpg",
       [] { return Kaleidoscope(320, 1, Hex(0x0e2a2a), Hex(0x1e5450), Hex(0xc0a860), 202); }},
      {"Pictures/KALEIDOSCOPE03.jpg",
       [] { return Kaleidoscope(400, 2, Hex(0x2a0c16), Hex(0x5a1c2c), Hex(0xd0a060), 203); }},
      {"Pictures/KALEIDOSCOPE04.jpg",
       [] { return Kaleidoscope(360, 3, Hex(0x102a18), Hex(0x24583a), Hex(0x9ad0a8), 204); }},
      {"Pictures/KALEIDOSCOPE14.jpg",
       [] { return RoundKaleidoscope(1200, 900, 12, Hex(0x180c2a), Hex(0x3a2060), Hex(0xc090d0), 214); }},
      {"Pictures/LENS__FLARE.jpg", [] { return LensFlare(1600, 1200); }},
      {"Pictures/MARBLE1.jpg", [] { return Marble(512, 512, Hex(0x1e4632), Hex(0xb8d0c0), 0.55f, 301); }},
      {"Pictures/MARBLE2.jpg", [] { return Marble(512, 512, Hex(0x26262a), Hex(0xc8c8cc), 0.5f, 302); }},
      {"Pictures/MARBLE3.jpg", [] { return Marble(1024, 768, Hex(0x5a2220), Hex(0xe0c8b0), 0.5f, 303); }},
      {"Pictures/NATURE____LANDSCAPES____LAKE__IN__THE__DUSK.jpg", [] { return LakeAtDusk(1600, 1000); }},
      {"Pictures/ORNAMENTS____ORNAMENT1.jpg", [] { return Damask(256, Hex(0x1e3a2a), Hex(0x3c6a4c), 401); }},
      {"Pictures/ORNAMENTS____ORNAMENT2.jpg", [] { return Quatrefoil(240, Hex(0x4a1a1c), Hex(0xb08a4a), 402); }},
      {"Pictures/PAPER4.jpg", [] { return Paper(512, Hex(0xc8b48e), 501); }},
      {"Pictures/PLASTER4.jpg", [] { return Plaster(512, Hex(0xa88868), 502); }},
      {"Pictures/SHAPES____BIRDS.jpg", [] { return Birds(320, 256, Hex(0x4a6478), Hex(0x1c2a38), 601); }},
      {"Pictures/SHAPES____FLEUR_DE_LIS.jpg", [] { return FleurDeLis(160, Hex(0x1c2650), Hex(0x8a7640), 602); }},
      {"Pictures/SHAPES____HEDERA.jpg", [] { return Hedera(256, Hex(0x142a1c), Hex(0x3a7a44), 603); }},
      {"Pictures/WOOD1.jpg", [] { return Wood(512, 512, 4, Hex(0xa87a4a), Hex(0x6a4626), 701); }},
      {"Pictures/WOOD2.jpg", [] { return Wood(512, 512, 4, Hex(0x6a4a32), Hex(0x3a2618), 702); }},
      {"Pictures/WOOD3.jpg", [] { return Wood(512, 384, 3, Hex(0x8a3a26), Hex(0x521e12), 703); }},
      {"Pictures/WOOD4.jpg", [] { return Wood(1024, 768, 5, Hex(0x7a6a58), Hex(0x4a3e32), 704); }},
      {"Backgrounds/Textile/Green Felt.jpg", [] { return Felt(512, Hex(0x1f7a3c), 801); }},
      {"Backgrounds/Textile/Blue Felt.jpg", [] { return Felt(512, Hex(0x1e4a7e), 802); }},
      {"Backgrounds/Textile/Burgundy Felt.jpg", [] { return Felt(512, Hex(0x6e1e2a), 803); }},
      {"Decks/Traditional/Red/Red 1.jpg", [] { return LatticeBack(Hex(0xa01c22), Hex(0xf4e6d8), true, 901); }},
      {"Decks/Traditional/Red/Red 2.jpg", [] { return LatticeBack(Hex(0xa01c22), Hex(0xf4e6d8), false, 902); }},
      {"Decks/Traditional/Blue/Blue 1.jpg", [] { return LatticeBack(Hex(0x1c3a8a), Hex(0xe6ecf8), true, 903); }},
      {"Decks/Traditional/Blue/Blue 2.jpg", [] { return LatticeBack(Hex(0x1c3a8a), Hex(0xe6ecf8), false, 904); }},
      {"Decks/Nature/Ivy.jpg", [] { return Hedera(522, Hex(0x142a1c), Hex(0x3a7a44), 905).copy(72, 0, 378, 522); }},
      {"Decks/Nature/Lake.jpg", [] { return LakeAtDusk(1200, 760).copy(560, 120, 560, 640).scaled(378, 522, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); }},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTDIR [PATH-PREFIX]\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  for (const Output& o : Outputs()) {
    const QString path = out + '/' + o.path;
    if (!only.isEmpty() && !QString(o.path).startsWith(only)) continue;
    QDir().mkpath(QFileInfo(path).path());
    if (!o.draw().save(path, "JPG", 92)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
