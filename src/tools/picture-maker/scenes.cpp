// The lake at dusk, the lens flare and the kaleidoscopes.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace picture_maker {

namespace {

constexpr float kPi = 3.14159265f;

float Frac(float v) { return v - std::floor(v); }

// Sky colour at height t (0 top, 1 horizon).
Rgb DuskSky(float t) {
  const Rgb stops[] = {Hex(0x10122e), Hex(0x2a2452), Hex(0x5a3a6a), Hex(0xa45a5c), Hex(0xd88a5a)};
  const float at[] = {0.0f, 0.35f, 0.65f, 0.88f, 1.0f};
  int k = 0;
  while (k < 3 && t > at[k + 1]) ++k;
  return Mix(stops[k], stops[k + 1], Smooth(at[k], at[k + 1], t));
}

// A row of pointed tree tops along the shore: the height above the water at x.
float TreeLine(int x, int w, uint32_t seed) {
  float best = 0;
  for (int i = x / 9 - 3; i <= x / 9 + 3; ++i) {
    const float cx = i * 9.0f + 9.0f * Hash01(i, 0, seed);
    const float height = 10.0f + 26.0f * Hash01(i, 1, seed) * (0.4f + 0.6f * Clamp01(0.5f + Fbm(cx, 0, w, 1, 3, 1, 2, seed)));
    const float half = 4.0f + 4.0f * Hash01(i, 2, seed);
    best = std::max(best, height * (1.0f - std::abs(x - cx) / half));
  }
  return best;
}

// Value of a kaleidoscope figure at a point of its fundamental triangle.
float Figure(float u, float v, int style, uint32_t seed) {
  const float r0 = std::hypot(u, v), r1 = std::hypot(u - 0.5f, v - 0.5f);
  const float warp = 0.06f * PeriodicNoise(u * 9, v * 9, 1 << 20, 1 << 20, seed);
  switch (style) {
    case 0:  // rosettes at the corners with rings between them
      return 0.5f * std::cos(38 * (r0 + warp)) + 0.5f * std::cos(26 * (r1 - warp) + 8 * std::atan2(v - 0.5f, u - 0.5f));
    case 1:  // a star lattice
      return std::cos(30 * (u + warp)) * std::cos(30 * (v - warp)) + 0.6f * std::cos(45 * (u + v));
    case 2:  // petals around the tile centre
      return std::cos(22 * r1 + 6 * std::cos(8 * std::atan2(v - 0.5f, u - 0.5f)) + 9 * warp) * 0.8f +
             0.4f * std::cos(60 * r0);
    default:  // interlaced diamonds
      return std::cos(28 * (u - v) + 12 * warp) + std::cos(20 * (u + v) - 12 * warp) + 0.5f * std::cos(50 * r1);
  }
}

Rgb Palette(float value, Rgb dark, Rgb mid, Rgb light) {
  // value about -1..1: broad areas between dark and mid, thin light contour lines.
  const float t = Clamp01(0.5f + 0.5f * value);
  Rgb col = Mix(dark, mid, Smooth(0.15f, 0.85f, t));
  const float line = std::pow(1.0f - std::abs(std::sin(kPi * 3 * t)), 14.0f);
  return Mix(col, light, 0.55f * line);
}

}  // namespace

QImage LakeAtDusk(int w, int h) {
  const int horizon = int(h * 0.58f);
  Canvas c(w, h);
  const float sunX = w * 0.64f, sunY = horizon - h * 0.035f;
  for (int y = 0; y < horizon; ++y)
    for (int x = 0; x < w; ++x) {
      const float t = float(y) / horizon;
      Rgb col = DuskSky(t);
      const float d = std::hypot(x - sunX, (y - sunY) * 1.6f) / w;
      col = col + Hex(0x3a1a08) * std::exp(-d * d / 0.012f) + Hex(0x301408) * std::exp(-d / 0.03f);
      // Long thin clouds, lit from below near the horizon.
      const float cloud = Clamp01(Fbm(x, y, w, h, 3, 18, 4, 12) * 2.2f - 0.2f) * Smooth(0.25f, 0.75f, t);
      col = Mix(col, Mix(Hex(0x3a2a50), Hex(0xc07060), Smooth(0.5f, 1.0f, t)), cloud * 0.55f);
      if (t < 0.45f) {
        const float star = Hash01(x, y, 77);
        if (star > 0.9988f) col = col + Rgb{120, 120, 130} * ((star - 0.9988f) / 0.0012f) * (1 - t / 0.45f);
      }
      // Far hills, near hills and the tree line on the shore.
      const float far = horizon - h * (0.07f + 0.05f * (0.5f + 0.5f * Fbm(x, 0, w, 1, 3, 1, 4, 31)));
      const float nearHill = horizon - h * (0.015f + 0.06f * Clamp01(0.2f + Fbm(x, 0, w, 1, 2, 1, 4, 32)));
      const float trees = horizon - TreeLine(x, w, 33) * h / 900.0f - h * 0.008f;
      if (y > far) col = Mix(col, Hex(0x4a3462), 0.85f);
      if (y > nearHill) col = Hex(0x261c38);
      if (y > std::min(trees, float(horizon) - 2)) col = Hex(0x140f20);
      c.At(x, y) = col;
    }
  for (int y = horizon; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float depth = float(y - horizon) / (h - horizon);
      const float ripple = 2.5f * std::sin(y * 0.9f + 6 * Fbm(x, y, w, h, 6, 40, 2, 41)) * (0.3f + depth);
      const int sx = std::clamp(int(x + ripple), 0, w - 1);
      const int sy = std::clamp(2 * horizon - y - 1, 0, horizon - 1);
      Rgb col = c.At(sx, sy) * (0.62f - 0.22f * depth) + Hex(0x080c1c) * (0.5f + 0.5f * depth);
      const float glint = std::exp(-std::pow((x - sunX) / (w * (0.02f + 0.05f * depth)), 2.0f)) *
                          Clamp01(Fbm(x, y, w, h, 30, 60, 2, 43) * 3) * (1 - depth);
      col = col + Hex(0x6a3a20) * glint;
      const float streak = 0.06f * Fbm(x, y, w, h, 2, 90, 2, 44);
      c.At(x, y) = col * (1 + streak);
    }
  return c.ToImage(3);
}

QImage LensFlare(int w, int h) {
  const float sx = w * 0.2f, sy = h * 0.18f, cx = w * 0.5f, cy = h * 0.5f;
  struct Ghost {
    float t, radius;
    Rgb colour;
  };
  const Ghost ghosts[] = {{0.55f, 0.025f, Hex(0x203040)}, {0.85f, 0.06f, Hex(0x14261c)}, {1.25f, 0.018f, Hex(0x302018)},
                          {1.45f, 0.09f, Hex(0x101a2c)},  {1.8f, 0.035f, Hex(0x28142a)}, {2.2f, 0.12f, Hex(0x0c1418)}};
  Canvas c(w, h);
  c.Fill([&](int x, int y) {
    const float dx = (x - sx) / w, dy = (y - sy) / w, d = std::hypot(dx, dy);
    const float far = Clamp01(d / 1.1f);
    Rgb col = Mix(Hex(0x1c2446), Hex(0x04060e), Smooth(0.0f, 1.0f, far));
    col = col + Hex(0xfff4d8) * std::exp(-d / 0.012f) + Hex(0x6a4a28) * std::exp(-d * d / 0.006f);
    // Star rays and the horizontal streak.
    const float angle = std::atan2(dy, dx);
    col = col + Hex(0x403020) * (std::pow(std::abs(std::cos(6 * angle)), 60.0f) * std::exp(-d / 0.09f));
    col = col + Hex(0x60708a) * (std::exp(-std::abs(dy) * w / 1.8f) * std::exp(-std::abs(dx) / 0.3f));
    // The halo ring, tinted from blue on the inside to amber outside.
    const float ring = (d - 0.17f) / 0.006f;
    col = col + Mix(Hex(0x102038), Hex(0x302010), Clamp01(0.5f + ring / 4)) * std::exp(-ring * ring / 2);
    // Ghosts along the line from the light through the centre.
    for (const Ghost& g : ghosts) {
      const float gx = sx + (cx - sx) * 2 * g.t, gy = sy + (cy - sy) * 2 * g.t;
      const float gd = std::hypot(x - gx, y - gy) / w;
      const float disc = 1.0f - Smooth(g.radius * 0.85f, g.radius, gd);
      const float rim = std::exp(-std::pow((gd - g.radius * 0.93f) / (g.radius * 0.05f), 2.0f));
      col = col + g.colour * (disc * 0.9f + rim * 0.8f);
    }
    return col;
  });
  return c.ToImage(9);
}

QImage Kaleidoscope(int size, int style, Rgb dark, Rgb mid, Rgb light, uint32_t seed) {
  Canvas c(size, size);
  c.Fill([&](int x, int y) {
    // Fold into the fundamental triangle 0 <= v <= u <= 1/2 of the square's mirror group.
    float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
    if (u > 0.5f) u = 1 - u;
    if (v > 0.5f) v = 1 - v;
    if (v > u) std::swap(u, v);
    return Palette(Figure(u, v, style, seed), dark, mid, light) * (1.0f + 0.03f * (Hash01(x, y, seed) - 0.5f));
  });
  return c.ToImage(seed);
}

QImage RoundKaleidoscope(int w, int h, int segments, Rgb dark, Rgb mid, Rgb light, uint32_t seed) {
  Canvas c(w, h);
  const float wedge = kPi / segments;
  c.Fill([&](int x, int y) {
    const float dx = (x - w / 2.0f) / h, dy = (y - h / 2.0f) / h;
    const float r = std::hypot(dx, dy);
    float a = std::fmod(std::atan2(dy, dx) + 2 * kPi, 2 * wedge);
    if (a > wedge) a = 2 * wedge - a;
    const float u = 0.5f * Frac(r * 1.1f), v = r * std::sin(a) * 0.5f;
    const float value = Figure(std::max(u, v), std::min(u, v), 2, seed) * 0.6f + 0.5f * std::cos(40 * r);
    const float vignette = 1.0f - 0.45f * Smooth(0.3f, 0.95f, r);
    return Palette(value, dark, mid, light) * vignette;
  });
  return c.ToImage(seed);
}

}  // namespace picture_maker
