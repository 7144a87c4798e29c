/*
 * Checks the resampling code: the integrated kernels behind the area weights, AreaContributors'
 * fixed-point weight lists, AreaResample and its cached variant, and the named-filter
 * FilteredResample. Weights are integers summing close to 2048, so a row weight times a column
 * weight is scaled by 2048² = 2^22. Reference recomputes each output pixel straight from the
 * lists, which lets AreaResample be compared exactly. The cache is reset around the cached test,
 * and the caller's rounding mode must survive a resample.
 */
#include "imaging/resample.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <numeric>

#include "imaging/pictures.h"

namespace quillon::imaging {
namespace {

using testing::Gradient;
using testing::Uniform;

// Lists every kernel kind, so the shared properties are checked for each one.
constexpr IntegratedKernel kAllKernels[] = {
    IntegratedKernel::kBox,          IntegratedKernel::kTriangle,     IntegratedKernel::kQuadraticSpline,
    IntegratedKernel::kPolynomial7,  IntegratedKernel::kWindowedSinc, IntegratedKernel::kDirect,
    IntegratedKernel::kCubicSpline,
};

TEST(IntegratedKernel, EveryKernelIsOddAndReachesHalfAtTheEnds) {
  for (const IntegratedKernel k : kAllKernels) {
    SCOPED_TRACE(static_cast<int>(k));
    // The value is 0 at 0, 0.5 at 1 and beyond, and odd. That is the integral from 0 of a
    // unit-area kernel supported on [−1, 1].
    EXPECT_DOUBLE_EQ(IntegratedKernelValue(k, 0), 0);
    EXPECT_DOUBLE_EQ(IntegratedKernelValue(k, 1), 0.5);
    EXPECT_DOUBLE_EQ(IntegratedKernelValue(k, 7), 0.5);
    EXPECT_DOUBLE_EQ(IntegratedKernelValue(k, -1), -0.5);
    EXPECT_NEAR(IntegratedKernelValue(k, 0.9999), 0.5, 1e-3);  // continuous at the end of the support
    for (const double x : {0.1, 0.3, 0.5, 0.77}) EXPECT_NEAR(IntegratedKernelValue(k, -x), -IntegratedKernelValue(k, x), 1e-12);
  }
}

TEST(IntegratedKernel, WindowedSincLobes) {
  const auto f = [](double x) { return IntegratedKernelValue(IntegratedKernel::kWindowedSinc, x); };
  EXPECT_NEAR(f(1.0 / 3), 0.6086, 5e-5);
  EXPECT_NEAR(f(2.0 / 3), 0.4835, 5e-5);
  // Continuous across the lobe joints, rising in the first lobe and falling in the second.
  EXPECT_NEAR(f(1.0 / 3 - 1e-9), f(1.0 / 3 + 1e-9), 1e-6);
  EXPECT_NEAR(f(2.0 / 3 - 1e-9), f(2.0 / 3 + 1e-9), 1e-6);
  // Rising, falling, then rising across the three thirds means the kernel is positive, negative
  // and positive in turn.
  EXPECT_LT(f(0.2), f(0.3));
  EXPECT_GT(f(0.4), f(0.6));
  EXPECT_LT(f(0.7), f(0.9));
}

TEST(IntegratedKernel, SplinesAndTriangleKnownValues) {
  // The triangle 1 − |x| integrates from 0 to 0.5 to 0.5 − 0.125 = 0.375. A box of height 0.5
  // gives 0.25.
  EXPECT_DOUBLE_EQ(IntegratedKernelValue(IntegratedKernel::kTriangle, 0.5), 0.375);
  EXPECT_DOUBLE_EQ(IntegratedKernelValue(IntegratedKernel::kBox, 0.5), 0.25);
  // Cubic B-spline on [-2, 2] with the argument doubled: at x = 0.5 the spline's integral to 1.
  EXPECT_NEAR(IntegratedKernelValue(IntegratedKernel::kCubicSpline, 0.5), 0.5 - 1.0 / 24, 1e-12);
  // Quadratic B-spline over three spans of 2/3: all but the last span's 1/6 lies left of 1/3.
  EXPECT_NEAR(IntegratedKernelValue(IntegratedKernel::kQuadraticSpline, 1.0 / 3), 1.0 / 3, 1e-12);
}

TEST(AreaContributors, WeightTablesAtEqualSize) {
  struct Case {
    double radius;
    int first_offset;
    std::vector<int> weights;
  };
  // Radius 0.75 reaches one pixel each side and 2.7 reaches three. Because each weight is rounded
  // on its own, the lists sum to 2048 and 2047.
  const Case cases[] = {
      {0.75, -1, {34, 1980, 34}},
      {2.7, -3, {1, -14, 47, 1979, 47, -14, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    const auto list = AreaContributors(20, 20, c.radius);
    ASSERT_EQ(list.size(), 20u);
    // first is the leftmost source index; at equal size it sits that offset from the output index.
    EXPECT_EQ(list[10].first, 10 + c.first_offset);
    EXPECT_EQ(list[10].weights, c.weights);
  }
}

TEST(AreaContributors, WeightsBeyondTheEdgeGoToTheEdgePixel) {
  const auto list = AreaContributors(20, 20, 2.7);
  EXPECT_EQ(list[0].first, 0);
  // Output 0's window runs from −3 to 3. The weights for −3, −2, −1 and 0 all land on pixel 0,
  // leaving four weights that start there.
  EXPECT_EQ(list[0].weights, (std::vector<int>{1979 + 47 - 14 + 1, 47, -14, 1}));
  // Output 19 covers 16 to 22, and the weights for 20, 21 and 22 fold onto pixel 19.
  EXPECT_EQ(list[19].first, 16);
  EXPECT_EQ(list[19].weights, (std::vector<int>{1, -14, 47, 1979 + 47 - 14 + 1}));
}

TEST(AreaContributors, ShrinkingWidensTheKernelAndKeepsUnitSums) {
  for (const auto& [from, to] : {std::pair{500, 110}, std::pair{125, 110}, std::pair{726, 160}, std::pair{37, 5}}) {
    const auto list = AreaContributors(from, to, 2.7);
    for (const Contributors& c : list) {
      const int sum = std::accumulate(c.weights.begin(), c.weights.end(), 0);
      EXPECT_NEAR(sum, 2048, 8) << from << "->" << to;  // each weight is rounded on its own
      EXPECT_GE(c.first, 0);
      // Every list stays inside the source row.
      EXPECT_LE(c.first + static_cast<int>(c.weights.size()), from);
    }
    // 2 g source pixels, unless the whole source is fewer.
    EXPECT_GE(list[to / 2].weights.size(), std::min<size_t>(from, static_cast<size_t>(2 * 2.7 * from / to)));
  }
}

// Edges repeat: the border pixels are as bright as the middle (the rounding of single weights may
// move a whole output row or column by one step, never the border alone).
TEST(AreaResample, UniformPictureStaysUniformUpToTheEdges) {
  const Rgb colour{200, 17, 254};
  // The sizes cover equal size, mixed scaling, strong shrinking, and enlarging a 3×4 picture to
  // 40×50.
  for (const auto& [w, h, tw, th] : {std::array{10, 10, 10, 10}, std::array{10, 10, 7, 13},
                                      std::array{500, 60, 110, 17}, std::array{726, 30, 160, 9},
                                      std::array{3, 4, 40, 50}}) {
    for (const double radius : {0.75, 2.7}) {
      Bitmap dst(tw, th);
      AreaResample(Uniform(w, h, colour), dst, radius);
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
          const Rgb p = dst.Pixel(x, y);
          ASSERT_NEAR(p.r, colour.r, 1) << x << "," << y << " r=" << radius;
          ASSERT_NEAR(p.g, colour.g, 1) << x << "," << y << " r=" << radius;
          ASSERT_NEAR(p.b, colour.b, 1) << x << "," << y << " r=" << radius;
        }
      // The border column and the bottom row must equal the middle exactly.
      EXPECT_EQ(dst.Pixel(0, th / 2), dst.Pixel(tw / 2, th / 2));
      EXPECT_EQ(dst.Pixel(tw / 2, th - 1), dst.Pixel(tw / 2, th / 2));
    }
  }
}

TEST(AreaResample, EqualSizeSoftensAnEdgeSlightlyAndDirectCopies) {
  Bitmap src(6, 1);
  // The left three pixels are black and the right three white.
  for (int x = 3; x < 6; ++x) src.SetPixel(x, 0, Rgb{255, 255, 255});
  Bitmap dst(6, 1);
  AreaResample(src, dst, 0.75);
  // Pixel 2 gets 34/2048 of its white neighbour (horizontally), the vertical weights sum to 2048.
  EXPECT_EQ(dst.Pixel(2, 0).r, (255 * 34 * 2048 + (1 << 21) - 1) >> 22);
  // Pixel 0's window sees only black and pixel 5's only white, so both ends stay exact. The
  // expression for pixel 2 above works out to 4.
  EXPECT_EQ(dst.Pixel(0, 0).r, 0);
  EXPECT_EQ(dst.Pixel(5, 0).r, 255);
  Bitmap copy(6, 1);
  // kDirect at equal size gives an exact copy.
  AreaResample(src, copy, 0.75, IntegratedKernel::kDirect);
  EXPECT_EQ(copy, src);
}

TEST(AreaResample, RingingIsClampedAndAlphaIgnored) {
  // A one-pixel white line on black: the negative lobes would go below 0 beside it.
  Bitmap src(9, 9, PixelFormat::k32Bit);
  for (int y = 0; y < 9; ++y) src.SetPixel(4, y, Rgb{255, 255, 255}, 0);
  Bitmap dst(9, 9, PixelFormat::k32Bit);
  // Every source alpha is 0, yet the white line keeps its brightness, because colours are
  // resampled without alpha.
  AreaResample(src, dst, 2.7);
  // The output is 24-bit even though both bitmaps were built as 32-bit.
  EXPECT_EQ(dst.format(), PixelFormat::k24Bit);
  EXPECT_EQ(dst.Pixel(2, 4).r, 0);  // weight -14: clamped, not wrapped
  EXPECT_EQ(dst.Pixel(4, 4).r, (255 * 1979 * 2048 + (1 << 21) - 1) >> 22);
}

// The sum of every source pixel weighted by its column and row weights, straight from the
// contributor lists: what the resampler must produce however it orders the work.
Bitmap Reference(const Bitmap& src, int width, int height, double radius) {
  const auto columns = AreaContributors(src.width(), width, radius);
  const auto rows = AreaContributors(src.height(), height, radius);
  Bitmap out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int64_t sum[3] = {0, 0, 0};
      for (size_t j = 0; j < rows[y].weights.size(); ++j)
        for (size_t i = 0; i < columns[x].weights.size(); ++i) {
          const Rgb p = src.Pixel(columns[x].first + static_cast<int>(i), rows[y].first + static_cast<int>(j));
          // Product of two 2048-scaled weights, kept in 64 bits.
          const int64_t w = int64_t{rows[y].weights[j]} * columns[x].weights[i];
          sum[0] += w * p.r;
          sum[1] += w * p.g;
          sum[2] += w * p.b;
        }
      uint8_t c[3];
      // Sums pushed negative by negative lobes become 0. Other sums get 2^21 − 1 added and are
      // shifted by 22, rounding to nearest with halves going down, then capped at 255.
      for (int k = 0; k < 3; ++k) c[k] = sum[k] <= 0 ? 0 : static_cast<uint8_t>(std::min<int64_t>(255, (sum[k] + (1 << 21) - 1) >> 22));
      out.SetPixel(x, y, Rgb{c[0], c[1], c[2]});
    }
  return out;
}

TEST(AreaResample, MatchesTheWeightedSumOfTheContributorLists) {
  for (const auto& [w, h, tw, th] : {std::array{125, 182, 110, 160}, std::array{50, 72, 110, 160},
                                      std::array{300, 20, 7, 41}, std::array{9, 9, 9, 9}}) {
    // 32-bit sources must give the same result, since only colours are read.
    for (const PixelFormat format : {PixelFormat::k24Bit, PixelFormat::k32Bit}) {
      const Bitmap src = Gradient(w, h, format);
      Bitmap dst(tw, th);
      AreaResample(src, dst, 2.7);
      EXPECT_EQ(dst, Reference(src, tw, th, 2.7)) << w << "x" << h << " -> " << tw << "x" << th;
    }
  }
}

TEST(AreaResample, WindowSelectsPartOfTheSource) {
  const Bitmap src = Gradient(40, 30);
  Bitmap part(10, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) part.SetPixel(x, y, src.Pixel(x + 20, y + 5));
  Bitmap a(7, 7), b(7, 7);
  // Resampling the window Rect{20, 5, 10, 10} must equal resampling the copied 10×10 part, so the
  // window's edges repeat as a picture's own would.
  AreaResample(src, Rect{20, 5, 10, 10}, a, 0.75);
  AreaResample(part, b, 0.75);
  EXPECT_EQ(a, b);
}

TEST(AreaResample, CachedMatchesUncachedAcrossSizeChanges) {
  // Clears the shared cache so earlier tests cannot affect this one; it is cleared again at the
  // end for later tests.
  ResetAreaResampleCache();
  // The same size comes twice to reuse the cache, then a different size replaces it.
  for (const auto& [w, h, tw] : {std::array{125, 182, 110}, std::array{125, 182, 110}, std::array{60, 80, 23}}) {
    const Bitmap src = Gradient(w, h);
    Bitmap cached(tw, tw * h / w), plain(tw, tw * h / w);
    AreaResampleCached(src, cached, 2.7);
    AreaResample(src, plain, 2.7);
    EXPECT_EQ(cached, plain);
  }
  ResetAreaResampleCache();
}

TEST(AreaResample, RestoresTheCallersRoundingMode) {
  ASSERT_EQ(std::fesetround(FE_DOWNWARD), 0);
  Bitmap dst(5, 5);
  AreaResample(Gradient(9, 9), dst, 2.7);
  // The mode set before the call is back in place afterwards.
  EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
  std::fesetround(FE_TONEAREST);
  // The weights do not depend on the caller's mode.
  Bitmap again(5, 5);
  AreaResample(Gradient(9, 9), again, 2.7);
  EXPECT_EQ(dst, again);
}

TEST(AreaResample, EmptyBitmapsDoNothing) {
  Bitmap dst(4, 4);
  dst.Fill(Rgb{1, 2, 3});
  // An empty source leaves the destination's pixels untouched, and an empty destination stays
  // empty.
  AreaResample(Bitmap(), dst, 2.7);
  EXPECT_EQ(dst.Pixel(0, 0), (Rgb{1, 2, 3}));
  Bitmap empty;
  AreaResample(Gradient(4, 4), empty, 2.7);
  EXPECT_TRUE(empty.empty());
}

TEST(FilteredResample, EveryNamedFilterKeepsAUniformPicture) {
  const Rgb colour{90, 180, 30};
  // Each NamedFilters entry carries a name, a support and a kernel. Every filter is run once
  // shrinking and once enlarging.
  for (const NamedFilter& f : NamedFilters()) {
    for (const auto& [tw, th] : {std::pair{7, 5}, std::pair{41, 33}}) {
      Bitmap dst(tw, th);
      FilteredResample(Uniform(20, 15, colour), dst, f.name, f.support);
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) ASSERT_EQ(dst.Pixel(x, y), colour) << f.name << " " << x << "," << y;
    }
  }
}

TEST(FilteredResample, LanczosAtEqualSizeIsACopy) {
  const Bitmap src = Gradient(23, 17);
  Bitmap dst(23, 17);
  FilteredResample(src, dst, "Lanczos3", 3);
  EXPECT_EQ(dst, src);
  ASSERT_NE(FindFilter("Lanczos3"), nullptr);
  // Lanczos3's kernel vanishes at 1, and Mitchell's is 8/9 at 0.
  EXPECT_NEAR(FindFilter("Lanczos3")->kernel(1), 0, 1e-12);
  EXPECT_NEAR(FindFilter("Mitchell")->kernel(0), 8.0 / 9, 1e-12);
}

TEST(FilteredResample, Errors) {
  Bitmap dst(4, 4);
  try {
    // A zero-width source throws with exactly this message.
    FilteredResample(Bitmap(0, 5), dst, "Lanczos3", 3);
    FAIL();
  } catch (const ImagingError& e) {
    EXPECT_STREQ(e.what(), "Source bitmap too small");
  }
  // An unknown filter name throws.
  EXPECT_THROW(FilteredResample(Gradient(4, 4), dst, "Sinc", 3), ImagingError);
}

}  // namespace
}  // namespace quillon::imaging
