/*
 * Checks the box downscalers. BoxDownscale24 and BoxDownscale32 average truncated blocks of source
 * pixels, and the 32-bit one also averages alpha and refuses other formats. Their cached variants
 * copy the source in some cases and otherwise must match the plain ones as sizes change.
 * ColumnRamp supplies pictures whose value depends only on the column, so each expected value is
 * an average of column values.
 */
#include "imaging/downscale.h"

#include <gtest/gtest.h>

#include "imaging/pictures.h"

namespace quillon::imaging {
namespace {

using testing::Gradient;

// Column x has the value 10 x in every channel.
Bitmap ColumnRamp(int width, int height, PixelFormat format = PixelFormat::k24Bit) {
  Bitmap b(width, height, format);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto v = static_cast<uint8_t>(10 * x);
      b.SetPixel(x, y, Rgb{v, v, v}, v);
    }
  return b;
}

TEST(BoxDownscale, BlocksFollowTruncatedSpansAndAveragesTruncate) {
  struct Case {
    int sw, sh, dw, dh, x, y, value;
  };
  // Block 1 averages 30, 40 and 50 to 40; block 2 averages columns 6 to 9 to (60 + 70 + 80 + 90) /
  // 4 = 75. Going from 4 to 8 wide, columns 0 and 1 both take source column 0, and column 7 takes
  // column 3, value 30.
  const Case cases[] = {
      // 10 -> 3: s = 10/3, blocks [0,3), [3,6), [6,10) of a ramp 0, 10, 20, ...
      {10, 4, 3, 2, 0, 0, 10}, {10, 4, 3, 2, 1, 1, 40}, {10, 4, 3, 2, 2, 0, 75},
      // Wider but lower: each column still takes its nearest source column.
      {4, 6, 8, 2, 0, 0, 0},   {4, 6, 8, 2, 1, 0, 0},   {4, 6, 8, 2, 7, 1, 30},
  };
  for (const Case& c : cases) {
    Bitmap dst(c.dw, c.dh);
    BoxDownscale24(ColumnRamp(c.sw, c.sh), dst);
    EXPECT_EQ(dst.Pixel(c.x, c.y), (Rgb{static_cast<uint8_t>(c.value), static_cast<uint8_t>(c.value),
                                        static_cast<uint8_t>(c.value)}))
        << c.sw << "->" << c.dw << " at " << c.x;
  }
  // A black and a white pixel are squeezed into one.
  Bitmap pair(2, 1);
  pair.SetPixel(1, 0, Rgb{255, 255, 255});
  Bitmap one(1, 1);
  BoxDownscale24(pair, one);
  EXPECT_EQ(one.Pixel(0, 0).r, 127);  // (0 + 255) / 2, truncated
}

TEST(BoxDownscale, ThirtyTwoBitAveragesAlphaAndNeedsAlpha) {
  Bitmap dst(3, 2, PixelFormat::k32Bit);
  BoxDownscale32(ColumnRamp(10, 4, PixelFormat::k32Bit), dst);
  EXPECT_EQ(dst.format(), PixelFormat::k32Bit);
  // Alpha is averaged like the colours, so the last block of the ramp again gives 75.
  EXPECT_EQ(dst.Alpha(2, 1), 75);
  try {
    // A 24-bit source into the 32-bit destination must throw with exactly this message.
    BoxDownscale32(ColumnRamp(10, 4), dst);
    FAIL();
  } catch (const ImagingError& e) {
    EXPECT_STREQ(e.what(), "Invalid pixelformat");
  }
}

TEST(BoxDownscale, PlainVariantsLeaveALargerDestinationAlone) {
  Bitmap dst(20, 20);
  dst.Fill(Rgb{1, 2, 3});
  BoxDownscale24(Gradient(10, 10), dst);
  // When the destination is larger both ways, its pixels keep their previous values.
  EXPECT_EQ(dst.Pixel(19, 19), (Rgb{1, 2, 3}));
}

TEST(BoxDownscale, CachedVariantsCopyWhenNotShrinkingOrTooLarge) {
  struct Case {
    int sw, sh, dw, dh;
    bool thirty_two;
    bool copies;
  };
  // In a copying case the destination ends up equal to the source, size included. In the other
  // cases it must equal the plain variant's result exactly.
  const Case cases[] = {
      {30, 20, 40, 20, false, true},   {30, 20, 40, 20, true, true},    // at least as large both ways
      {700, 50, 601, 40, false, true},  // 24-bit: 601 wide is beyond its tables
      {700, 50, 601, 40, true, false},  // the 32-bit variant has no such limit
      {700, 50, 600, 40, false, false}, {50, 700, 40, 601, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector{c.sw, c.sh, c.dw, c.dh, int{c.thirty_two}}));
    const PixelFormat format = c.thirty_two ? PixelFormat::k32Bit : PixelFormat::k24Bit;
    const Bitmap src = Gradient(c.sw, c.sh, format);
    Bitmap dst(c.dw, c.dh, format);
    c.thirty_two ? BoxDownscale32Cached(src, dst) : BoxDownscale24Cached(src, dst);
    if (c.copies) {
      EXPECT_EQ(dst, src);
    } else {
      EXPECT_EQ(dst.width(), c.dw);
      Bitmap plain(c.dw, c.dh, format);
      c.thirty_two ? BoxDownscale32(src, plain) : BoxDownscale24(src, plain);
      EXPECT_EQ(dst, plain);
    }
  }
}

TEST(BoxDownscale, CachedSpansFollowSizeChanges) {
  // The width of 110 comes twice, then 57, then 110 again. A repeated size reuses what the cached
  // variant kept, and each change must replace it. Every result must still match the plain
  // variant.
  for (const int w : {110, 110, 57, 110}) {
    const Bitmap src = Gradient(500, 300);
    Bitmap cached(w, w / 2), plain(w, w / 2);
    BoxDownscale24Cached(src, cached);
    BoxDownscale24(src, plain);
    EXPECT_EQ(cached, plain) << w;
  }
}

}  // namespace
}  // namespace quillon::imaging
