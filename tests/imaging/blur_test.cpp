/*
 * Checks that GaussianKernel has the expected size, sums to one and is symmetric. Also checks that
 * GaussianBlur repeats edges, spreads a dot evenly in every channel including alpha, and does
 * nothing for a zero radius or an empty bitmap.
 */
#include "imaging/blur.h"

#include <gtest/gtest.h>

#include <numeric>

#include "imaging/pictures.h"

namespace quillon::imaging {
namespace {

TEST(GaussianBlur, HalfWidthFollowsTheRadius) {
  struct Case {
    double radius;
    int half_width;
  };
  // The half-widths rise about three per unit of radius, stop at 99 for large radii, and stay at 1
  // for a radius below one.
  for (const Case c : {Case{1, 2}, Case{2, 5}, Case{5, 14}, Case{50, 99}, Case{80, 99}, Case{0.2, 1}}) {
    const auto kernel = GaussianKernel(c.radius);
    EXPECT_EQ(static_cast<int>(kernel.size()), 2 * c.half_width + 1) << c.radius;
    EXPECT_NEAR(std::accumulate(kernel.begin(), kernel.end(), 0.0), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(kernel.front(), kernel.back());
  }
}

TEST(GaussianBlur, EdgesRepeatSoAUniformPictureStays) {
  Bitmap b = testing::Uniform(12, 9, Rgb{10, 200, 99});
  GaussianBlur(b, 2);
  EXPECT_EQ(b, testing::Uniform(12, 9, Rgb{10, 200, 99}));
}

TEST(GaussianBlur, ADotSpreadsEvenly) {
  Bitmap b(21, 21, PixelFormat::k32Bit);
  b.SetPixel(10, 10, Rgb{255, 255, 255}, 255);
  GaussianBlur(b, 2);
  const uint8_t centre = b.Pixel(10, 10).r;
  EXPECT_LT(centre, 255);
  EXPECT_GT(b.Pixel(12, 10).r, 0);
  // Equal values two steps left, right and down show the blur acts the same way horizontally and
  // vertically.
  EXPECT_EQ(b.Pixel(12, 10), b.Pixel(8, 10));
  EXPECT_EQ(b.Pixel(10, 12), b.Pixel(12, 10));
  EXPECT_EQ(b.Pixel(16, 10).r, 0);  // beyond the half-width of 5
  EXPECT_EQ(b.Alpha(10, 10), centre);  // alpha is blurred like the colours
}

TEST(GaussianBlur, NothingToDo) {
  Bitmap b = testing::Gradient(5, 5);
  const Bitmap before = b;
  // A radius of 0 leaves the bitmap exactly as it was.
  GaussianBlur(b, 0);
  EXPECT_EQ(b, before);
  Bitmap empty;
  GaussianBlur(empty, 3);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace quillon::imaging
