#include "presentation/imaging_qt.h"

#include <gtest/gtest.h>

#include <QFont>

#include <set>

namespace quillon {
namespace {

TEST(ImagingQt, WrapAndCopyKeepTheColours) {
  imaging::Bitmap b(3, 2, imaging::PixelFormat::k32Bit);
  b.SetPixel(2, 1, imaging::Rgb{10, 20, 30}, 128);
  const QImage wrapped = WrapBitmap(static_cast<const imaging::Bitmap&>(b));
  EXPECT_EQ(wrapped.pixelColor(2, 1), QColor(10, 20, 30, 128));
  EXPECT_EQ(ToBitmap(wrapped, true), b);
  imaging::Bitmap rgb(2, 2);
  rgb.SetPixel(1, 0, imaging::Rgb{200, 100, 50});
  const QImage copy = ToQImage(rgb);
  EXPECT_EQ(copy.pixelColor(1, 0), QColor(200, 100, 50));
  EXPECT_EQ(ToBitmap(copy), rgb);
}

TEST(ImagingQt, TextIsSmoothedAndLiesOverTheBackground) {
  QImage target(120, 40, QImage::Format_RGB32);
  target.fill(QColor(0, 128, 0));
  QFont font;
  font.setPixelSize(16);
  DrawAntialiasedText(target, 4, 4, "Redeals 3", font, Qt::white);
  std::set<int> reds;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x) reds.insert(target.pixelColor(x, y).red());
  EXPECT_TRUE(reds.count(0));                         // the green table is still there
  EXPECT_GT(reds.size(), 3u);                          // and between it and white: smoothing steps
  EXPECT_EQ(target.pixelColor(119, 39), QColor(0, 128, 0));  // beyond the text nothing changed
  EXPECT_EQ(target.pixelColor(2, 2), QColor(0, 128, 0));
}

TEST(ImagingQt, BrushFillsTheBoxAndTheEdgeCutsTheText) {
  QImage target(30, 12, QImage::Format_ARGB32);
  target.fill(QColor(0, 0, 0));
  QFont font;
  font.setPixelSize(14);
  DrawAntialiasedText(target, 20, 6, "Wide text", font, Qt::black, QColor(255, 255, 0));
  EXPECT_EQ(target.pixelColor(29, 11).blue(), 0);
  EXPECT_GT(target.pixelColor(29, 6).red() + target.pixelColor(28, 7).red(), 0);  // yellow box reached the edge
  EXPECT_EQ(target.pixelColor(19, 6), QColor(0, 0, 0));
  DrawAntialiasedText(target, -50, -50, "Off", font, Qt::white);  // nothing inside: no crash
  DrawAntialiasedText(target, 40, 0, "Off", font, Qt::white);
}

}  // namespace
}  // namespace quillon
