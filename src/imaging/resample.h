#pragma once

// Rescaling: the area resampler (integrated kernels, integer weights) and the classic filtered
// resampler with named filters.
//
// Area resampler. For each direction, n destination pixels from a source of length L (scale
// s = L / n) and radius d: the half-width is g = s * d when shrinking, else d; destination pixel i
// is centred at m = (i + 0.5) * s and takes source pixels ceil(m - g - 1) .. floor(m + g), pixel j
// weighted round(2048 * (F((j + 1 - m) / g) - F((j - m) / g))) with the integrated kernel F.
// Weights of positions outside the source go to the edge pixel (edges repeat). The sums are
// divided by 2048 * 2048 rounding up, negatives become 0 and values above 254 become 255.
// Typical radii: 0.75 (a slight softening, for backgrounds and pictures) and 2.7 (card faces).
//
// Both resamplers run with the floating-point rounding mode set to nearest (and restore the
// caller's mode): weights round half to even.

#include <string_view>
#include <vector>

#include "imaging/image.h"

namespace quillon::imaging {

// The integrated kernels: odd functions with F(x) = -0.5 for x <= -1 and 0.5 for x >= 1.
enum class IntegratedKernel {
  kBox = 0,
  kTriangle = 1,
  kQuadraticSpline = 2,  // quadratic B-spline over [-1, 1], evaluated by the B-spline recursion
  kPolynomial7 = 3,      // (1 - x^2)^3, whose antiderivative is of degree 7
  kWindowedSinc = 4,     // three lobes, zero crossings at 1/3 and 2/3; the one the program uses
  kDirect = 5,           // no filter: nearest source pixel
  kCubicSpline = 6,      // cubic B-spline; the argument is doubled, support [-2, 2]
};

double IntegratedKernelValue(IntegratedKernel kernel, double x);

// One destination pixel's contributors: first source index and integer weights (units of 1/2048).
struct Contributors {
  int first = 0;
  std::vector<int> weights;
};

std::vector<Contributors> AreaContributors(int source_length, int destination_length, double radius,
                                           IntegratedKernel kernel = IntegratedKernel::kWindowedSinc);

// Resamples src into dst; dst's size is the target. dst becomes 24-bit (a 32-bit source is read
// without its alpha). Empty bitmaps do nothing.
void AreaResample(const Bitmap& src, Bitmap& dst, double radius,
                  IntegratedKernel kernel = IntegratedKernel::kWindowedSinc);
// Resamples only the part `window` of src (clipped to it) into dst.
void AreaResample(const Bitmap& src, Rect window, Bitmap& dst, double radius,
                  IntegratedKernel kernel = IntegratedKernel::kWindowedSinc);

// The same, reusing this thread's contributor lists while the radius, kernel, source window and
// destination size stay the same (rescaling 54 card pictures of one size computes them once).
void AreaResampleCached(const Bitmap& src, Bitmap& dst, double radius,
                        IntegratedKernel kernel = IntegratedKernel::kWindowedSinc);
// Forgets this thread's cached lists (called before a card set's images are built anew).
void ResetAreaResampleCache();

// Named filters of the filtered resampler: "Box", "Triangle", "Hermite", "Bell", "B-Spline",
// "Lanczos3", "Mitchell".
struct NamedFilter {
  std::string_view name;
  double (*kernel)(double x);  // symmetric; called with x >= 0
  double support;
};
const std::vector<NamedFilter>& NamedFilters();
const NamedFilter* FindFilter(std::string_view name);

// Separable resample of src into dst (dst's size is the target, dst becomes 24-bit): each output
// pixel is the normalised weighted sum of the sources within support * max(1, scale) of its centre,
// the filter stretched by the scale when shrinking; edges repeat. Throws ImagingError "Source bitmap
// too small" for an empty source and "Unknown filter <name>" for a name not in the table.
void FilteredResample(const Bitmap& src, Bitmap& dst, std::string_view filter, double support);

}  // namespace quillon::imaging
