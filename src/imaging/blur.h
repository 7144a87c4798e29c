#pragma once

// Gaussian blur (soft shadows, thumbnail shadows).

#include <vector>

#include "imaging/image.h"

namespace quillon::imaging {

// The kept kernel for a radius: 2 * half-width + 1 weights summing to 1. The full kernel has
// 201 samples exp(-((i - 100) / r)^2 / 2); its tails are cut where their weight together stays
// below 1/510 (half a step of 255), which keeps a half-width of 2 for radius 1, 5 for 2, 14 for 5
// and 99 (the most) from about 50 on.
std::vector<double> GaussianKernel(double radius);

// Blurs a 24- or 32-bit bitmap in place (every channel), rows then columns, in floating point,
// the edge pixels repeated beyond the borders; results are rounded. A radius <= 0 or an empty
// bitmap does nothing.
void GaussianBlur(Bitmap& bitmap, double radius);

}  // namespace quillon::imaging
