/*
 * Checks MapMove, which turns, mirrors or transposes a bitmap by an operation number from 0 to 5
 * into a resized destination. Also checks Rotate, which draws a source turned by any angle into a
 * destination that grows to fit. Quarter turns by Rotate are compared with MapMove. The error
 * cases check exact messages, and that refused calls leave the destination unchanged.
 */
#include "imaging/transform.h"

#include <gtest/gtest.h>

#include <numbers>

#include "imaging/pictures.h"

namespace quillon::imaging {
namespace {

using testing::Gradient;

// Calls MapMove expecting an ImagingError with exactly this text, and records a failure if none is
// thrown.
void ExpectError(const Bitmap& src, Bitmap& dst, int op, const char* text) {
  try {
    MapMove(src, dst, op);
    ADD_FAILURE() << "no error for " << text;
  } catch (const ImagingError& e) {
    EXPECT_STREQ(e.what(), text);
  }
}

TEST(MapMove, MovesUndoThemselvesOrEachOther) {
  struct Case {
    int first, second;
  };
  const Bitmap original = Gradient(7, 4);
  // Operations 1, 3, 4 and 5 undo themselves; 0 and 2 undo each other.
  for (const Case c : {Case{1, 1}, Case{3, 3}, Case{4, 4}, Case{5, 5}, Case{0, 2}, Case{2, 0}}) {
    Bitmap once, twice;
    MapMove(original, once, c.first);
    MapMove(once, twice, c.second);
    EXPECT_EQ(twice, original) << c.first << " then " << c.second;
  }
}

TEST(MapMove, WhereTheCornerGoes) {
  struct Case {
    int op, width, height, x, y;  // where source pixel (0, 0) lands, and the result's size
  };
  Bitmap src(7, 4);
  src.SetPixel(0, 0, Rgb{255, 0, 0});
  // On a 7×4 source the corner (0, 0) lands as follows. Operation 0 puts it at the top right of a
  // 4×7 result (a clockwise quarter turn), 1 at the bottom right (a half turn), 2 at the bottom
  // left of 4×7, and 3 leaves it in place (a transpose). Operation 4 puts it at the top right of
  // 7×4 (a left–right mirror) and 5 at the bottom left (a top–bottom mirror).
  for (const Case c : {Case{0, 4, 7, 3, 0}, Case{1, 7, 4, 6, 3}, Case{2, 4, 7, 0, 6}, Case{3, 4, 7, 0, 0},
                       Case{4, 7, 4, 6, 0}, Case{5, 7, 4, 0, 3}}) {
    Bitmap dst;
    MapMove(src, dst, c.op);
    ASSERT_EQ(dst.width(), c.width) << c.op;
    ASSERT_EQ(dst.height(), c.height) << c.op;
    EXPECT_EQ(dst.Pixel(c.x, c.y).r, 255) << c.op;
  }
}

TEST(MapMove, Errors) {
  Bitmap dst32(1, 1, PixelFormat::k32Bit), dst4(1, 1, PixelFormat::k4Bit), dst24;
  // A 24-bit source into a 32-bit destination is refused, 4-bit is not handled, and only
  // operations 0 to 5 are valid.
  ExpectError(Gradient(3, 3), dst32, 1, "incompatible pixel formats");
  ExpectError(Bitmap(3, 3, PixelFormat::k4Bit), dst4, 1, "Invalid pixelformat");
  ExpectError(Gradient(3, 3), dst24, 6, "Invalid map operation");
  ExpectError(Gradient(3, 3), dst24, -1, "Invalid map operation");
  // 15- and 16-bit cells are both two bytes: compatible.
  Bitmap dst16(1, 1, PixelFormat::k16Bit);
  Bitmap src15(5, 2, PixelFormat::k15Bit);
  // Byte 0 of row 1 is the first byte of pixel (0, 1).
  src15.row(1)[0] = 0x7C;
  MapMove(src15, dst16, 1);
  EXPECT_EQ(dst16.width(), 5);
  // Operation 1 sends pixel (0, 1) to (4, 0), which starts at byte 8 of a row of two-byte cells.
  EXPECT_EQ(dst16.row(0)[8], 0x7C);
}

TEST(Rotate, QuarterTurnsAreExact) {
  const Bitmap src = Gradient(9, 5);
  Bitmap turned(5, 9), expected;
  // A quarter turn with src.height() as the first argument must match MapMove's clockwise turn
  // pixel for pixel.
  ASSERT_TRUE(Rotate(src.height(), 0, src, turned, std::numbers::pi / 2));
  MapMove(src, expected, MapOperation::kTurnClockwise);
  EXPECT_EQ(turned, expected);
  Bitmap back(5, 9);
  ASSERT_TRUE(Rotate(0, src.width(), src, back, 3 * std::numbers::pi / 2));
  MapMove(src, expected, MapOperation::kTurnCounterClockwise);
  EXPECT_EQ(back, expected);
}

TEST(Rotate, DestinationGrowsAndHasNoGaps) {
  const Bitmap src = testing::Uniform(40, 40, Rgb{255, 255, 255});
  Bitmap dst(10, 10);
  // A 40×40 square turned by 45° spans 40·√2 ≈ 56.6, so the 10×10 destination must be enlarged.
  ASSERT_TRUE(Rotate(29, 0, src, dst, std::numbers::pi / 4));
  EXPECT_GE(dst.width(), 57);
  EXPECT_GE(dst.height(), 56);
  // Every pixel well inside the turned square is white.
  for (int y = 8; y < 48; ++y)
    for (int x = 29 - (y - 8) / 2; x <= 29 + (y - 8) / 2 && y < 28; ++x) ASSERT_EQ(dst.Pixel(x, y).r, 255) << x << "," << y;
}

TEST(Rotate, UnsupportedFormatsAreRefusedAndNothingIsDrawn) {
  struct Case {
    PixelFormat format;
    const char* message;
  };
  for (const Case c : {Case{PixelFormat::k1Bit, "pf1bit or monochrome is not supported."},
                       Case{PixelFormat::k4Bit, "pf4bit is not supported."},
                       Case{PixelFormat::k15Bit, "pf15bit is not supported."}}) {
    Bitmap dst(4, 4, c.format);
    // A marker byte makes any write into the destination show in the final comparison.
    dst.row(1)[0] = 0x5A;
    const Bitmap before = dst;
    std::string message;
    EXPECT_FALSE(Rotate(4, 0, Gradient(4, 4), dst, std::numbers::pi / 2, &message));
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(dst, before);
  }
}

TEST(Rotate, SourceTakesTheDestinationsFormat) {
  Bitmap dst(5, 9, PixelFormat::k32Bit);
  // The 24-bit gradient is drawn into a 32-bit destination, which stays 32-bit and gets alpha 255.
  ASSERT_TRUE(Rotate(5, 0, Gradient(9, 5), dst, std::numbers::pi / 2));
  EXPECT_EQ(dst.format(), PixelFormat::k32Bit);
  EXPECT_EQ(dst.Alpha(0, 0), 255);
}

}  // namespace
}  // namespace quillon::imaging
