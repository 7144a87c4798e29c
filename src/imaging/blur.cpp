#include "imaging/blur.h"

#include <algorithm>
#include <cmath>

#include "imaging/rounding.h"

namespace quillon::imaging {

std::vector<double> GaussianKernel(double radius) {
  constexpr int kCentre = 100;
  std::vector<double> full(2 * kCentre + 1);
  double total = 0;
  for (int i = 0; i <= 2 * kCentre; ++i) {
    const double t = (i - kCentre) / radius;
    full[i] = std::exp(-t * t / 2);
    total += full[i];
  }
  for (double& w : full) w /= total;
  // Walk inwards until the two tails together weigh half a step of 255.
  double tails = 0;
  int distance = kCentre;
  for (; distance > 1; --distance) {
    tails += full[kCentre - distance] + full[kCentre + distance];
    if (tails >= 1.0 / (2 * 255)) break;
  }
  const int half = std::max(1, distance - 1);
  std::vector<double> kept(full.begin() + (kCentre - half), full.begin() + (kCentre + half + 1));
  double sum = 0;
  for (const double w : kept) sum += w;
  for (double& w : kept) w /= sum;
  return kept;
}

void GaussianBlur(Bitmap& bitmap, double radius) {
  if (bitmap.empty() || !(radius > 0)) return;
  if (bitmap.format() != PixelFormat::k24Bit && bitmap.format() != PixelFormat::k32Bit)
    throw ImagingError("Invalid pixelformat");
  NearestRounding rounding;
  const std::vector<double> kernel = GaussianKernel(radius);
  const int half = static_cast<int>(kernel.size() / 2);
  const int w = bitmap.width(), h = bitmap.height();
  const int cell = CellSize(bitmap.format());
  const int row_len = w * cell;
  // Horizontal pass into floating point, then the vertical pass back into the bitmap.
  std::vector<float> work(static_cast<size_t>(h) * row_len);
  for (int y = 0; y < h; ++y) {
    const uint8_t* in = bitmap.row(y);
    float* out = &work[static_cast<size_t>(y) * row_len];
    for (int x = 0; x < w; ++x)
      for (int ch = 0; ch < cell; ++ch) {
        double sum = 0;
        for (int k = -half; k <= half; ++k) sum += kernel[k + half] * in[std::clamp(x + k, 0, w - 1) * cell + ch];
        out[x * cell + ch] = static_cast<float>(sum);
      }
  }
  std::vector<double> column(row_len);
  for (int y = 0; y < h; ++y) {
    std::fill(column.begin(), column.end(), 0.0);
    for (int k = -half; k <= half; ++k) {
      const float* in = &work[static_cast<size_t>(std::clamp(y + k, 0, h - 1)) * row_len];
      const double weight = kernel[k + half];
      for (int i = 0; i < row_len; ++i) column[i] += weight * in[i];
    }
    uint8_t* out = bitmap.row(y);
    for (int i = 0; i < row_len; ++i) out[i] = static_cast<uint8_t>(std::clamp(std::nearbyint(column[i]), 0.0, 255.0));
  }
}

}  // namespace quillon::imaging
