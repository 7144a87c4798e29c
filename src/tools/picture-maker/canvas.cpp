#include "canvas.h"

#include <algorithm>

namespace picture_maker {

namespace {

uint32_t Mix32(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

inline int Wrap(int v, int n) {
  const int m = v % n;
  return m < 0 ? m + n : m;
}

inline float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float Hash01(int x, int y, uint32_t seed) {
  const uint32_t h = Mix32(uint32_t(x) * 0x8da6b343U ^ Mix32(uint32_t(y) * 0xd8163841U ^ seed * 0xcb1ab31fU));
  return float(h >> 8) / float(1 << 24);
}

float PeriodicNoise(float x, float y, int px, int py, uint32_t seed) {
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float fx = x - float(x0), fy = y - float(y0);
  auto grad = [&](int ix, int iy, float dx, float dy) {
    const float a = Hash01(Wrap(ix, px), Wrap(iy, py), seed) * 6.2831853f;
    return std::cos(a) * dx + std::sin(a) * dy;
  };
  const float n00 = grad(x0, y0, fx, fy), n10 = grad(x0 + 1, y0, fx - 1, fy);
  const float n01 = grad(x0, y0 + 1, fx, fy - 1), n11 = grad(x0 + 1, y0 + 1, fx - 1, fy - 1);
  const float u = Fade(fx), v = Fade(fy);
  return 1.41f * ((n00 + (n10 - n00) * u) + ((n01 + (n11 - n01) * u) - (n00 + (n10 - n00) * u)) * v);
}

float Fbm(float x, float y, int w, int h, int cells, int cellsY, int octaves, uint32_t seed, float gain) {
  float sum = 0, amp = 1, norm = 0;
  int cx = cells, cy = cellsY;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * PeriodicNoise(x * float(cx) / float(w), y * float(cy) / float(h), cx, cy, seed + uint32_t(o) * 1013);
    norm += amp;
    amp *= gain;
    cx *= 2;
    cy *= 2;
  }
  return sum / norm;
}

QImage Canvas::ToImage(uint32_t seed) const {
  QImage image(w_, h_, QImage::Format_RGB32);
  for (int y = 0; y < h_; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w_; ++x) {
      const Rgb& c = At(x, y);
      const float d = Hash01(x, y, seed ^ 0x5bd1e995U) - 0.5f;
      auto q = [&](float v) { return std::clamp(int(std::lround(v + d)), 0, 255); };
      line[x] = qRgb(q(c.r), q(c.g), q(c.b));
    }
  }
  return image;
}

Canvas Canvas::FromImage(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Canvas c(rgb.width(), rgb.height());
  for (int y = 0; y < c.h_; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < c.w_; ++x) c.At(x, y) = {float(qRed(line[x])), float(qGreen(line[x])), float(qBlue(line[x]))};
  }
  return c;
}

}  // namespace picture_maker
