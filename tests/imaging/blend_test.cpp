/*
 * Checks AlphaBlend's per-channel arithmetic against a table of cases, and its clipping of a
 * source rectangle to both bitmaps. Each case blends a 1×1 32-bit source into a 1×1 destination
 * and reads back red and blue.
 */
#include "imaging/blend.h"

#include <gtest/gtest.h>

namespace quillon::imaging {
namespace {

TEST(AlphaBlend, ChannelArithmetic) {
  struct Case {
    uint8_t dst, src, alpha;
    int bias;
    uint8_t result;
  };
  // The expected results fit dst + (src − dst) · alpha / 256 plus bias, kept within 0..255. For
  // example, 100 toward 200 at alpha 128 gives 150, and 250 + 4 + 10 saturates at 255.
  const Case cases[] = {
      {0, 255, 0, 0, 0},      {0, 255, 255, 0, 254},  // a / 256: full alpha falls one short
      {255, 0, 255, 0, 1},    {100, 200, 128, 0, 150}, {200, 100, 128, 0, 150},
      {250, 255, 255, 10, 255},  // bias saturates
      {3, 0, 128, -10, 0},
  };
  for (const Case& c : cases) {
    Bitmap dst(1, 1);
    dst.Fill(Rgb{c.dst, c.dst, c.dst});
    Bitmap src(1, 1, PixelFormat::k32Bit);
    // Green is 0 and never checked; only red and blue carry the case's value.
    src.Fill(Rgb{c.src, 0, c.src}, c.alpha);
    AlphaBlend(dst, 0, 0, src, Rect{0, 0, 1, 1}, c.bias);
    EXPECT_EQ(dst.Pixel(0, 0).r, c.result) << int{c.dst} << " " << int{c.src} << " " << int{c.alpha};
    EXPECT_EQ(dst.Pixel(0, 0).b, c.result);
  }
}

TEST(AlphaBlend, ClipsToBothBitmaps) {
  Bitmap src(4, 4, PixelFormat::k32Bit);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) src.SetPixel(x, y, Rgb{static_cast<uint8_t>(60 * x + 10 * y), 0, 0}, 255);
  Bitmap dst(3, 3, PixelFormat::k32Bit);
  dst.Fill(Rgb{0, 0, 0}, 77);
  // A rectangle starting left of the source, placed so that source (x, y) lands on (x, y + 1).
  AlphaBlend(dst, -1, 1, src, Rect{-1, 0, 4, 9}, 0);
  // Source (1, 1) holds 60 + 10 = 70 and lands on (1, 2). At alpha 255 it keeps 255/256 of that
  // value.
  EXPECT_EQ(dst.Pixel(1, 2).r, 70 * 255 / 256);
  EXPECT_EQ(dst.Pixel(2, 1).r, 120 * 255 / 256);
  // Destination row 0 has no source row mapped onto it, so it stays black.
  EXPECT_EQ(dst.Pixel(2, 0).r, 0);
  // The blend leaves the destination's own alpha as it was filled.
  EXPECT_EQ(dst.Alpha(0, 1), 77);
  const Bitmap before = dst;
  // A placement past the destination and a zero-width rectangle must both leave every pixel
  // unchanged.
  AlphaBlend(dst, 5, 5, src, Rect{0, 0, 4, 4}, 0);
  AlphaBlend(dst, 0, 0, src, Rect{0, 0, 0, 4}, 0);
  EXPECT_EQ(dst, before);
  // A source built without a pixel format argument is refused with ImagingError.
  EXPECT_THROW(AlphaBlend(dst, 0, 0, Bitmap(2, 2), Rect{0, 0, 2, 2}), ImagingError);
}

}  // namespace
}  // namespace quillon::imaging
