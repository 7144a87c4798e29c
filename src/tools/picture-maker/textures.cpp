// Cloth, felt, marble, wood, paper, plaster and brushed copper.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace picture_maker {

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

QImage Felt(int size, Rgb base, uint32_t seed) {
  Canvas c(size, size);
  c.Fill([&](int x, int y) {
    const float mottle = Fbm(x, y, size, size, 4, 4, 3, seed);
    const float fibre = Fbm(x, y, size, size, 96, 96, 2, seed + 7);
    const float grain = Hash01(x, y, seed + 11) - 0.5f;
    return base * (1.0f + 0.07f * mottle + 0.06f * fibre + 0.05f * grain);
  });
  return c.ToImage(seed);
}

QImage Cloth(int size, int thread, Rgb warp, Rgb weft, bool twill, bool rough, uint32_t seed) {
  const int n = size / thread;
  Canvas c(size, size);
  c.Fill([&](int x, int y) {
    const int i = x / thread, j = y / thread;
    float u = float(x % thread) / float(thread), v = float(y % thread) / float(thread);
    const bool warpUp = twill ? ((i + j) % 4) < 2 : ((i + j) % 2) == 0;
    // Threads run vertically (warp) and horizontally (weft).
    const float across = warpUp ? u : v;
    const float along = warpUp ? v : u;
    const int index = warpUp ? i : j;
    float profile = std::pow(std::sin(kPi * (0.08f + 0.84f * across)), 0.7f);
    const float bulge = 0.88f + 0.12f * std::sin(kPi * along);
    float tone = 1.0f + 0.05f * (Hash01(index, warpUp ? 1 : 2, seed) - 0.5f);
    if (rough) {
      // Slubs: a thread thickens and lightens along its length.
      tone += 0.12f * Fbm(x, y, size, size, warpUp ? n / 4 : 2, warpUp ? 2 : n / 4, 2, seed + (warpUp ? 3 : 5));
      profile = std::pow(profile, 0.6f);
    }
    const Rgb colour = warpUp ? warp : weft;
    const float shade = (0.66f + 0.34f * profile * bulge) * tone;
    const float mottle = 0.05f * Fbm(x, y, size, size, 3, 3, 3, seed + 9) + 0.03f * (Hash01(x, y, seed) - 0.5f);
    return colour * (shade + mottle);
  });
  return c.ToImage(seed);
}

QImage Marble(int w, int h, Rgb base, Rgb vein, float veins, uint32_t seed) {
  Canvas c(w, h);
  c.Fill([&](int x, int y) {
    const float t = Fbm(x, y, w, h, 3, 3, 6, seed);
    const float t2 = Fbm(x, y, w, h, 4, 4, 5, seed + 21);
    const float phase = 2 * kPi * (2.0f * x / w + 1.0f * y / h) + 7.0f * t;
    const float phase2 = 2 * kPi * (-1.0f * x / w + 3.0f * y / h) + 6.0f * t2;
    const float main = std::pow(1.0f - std::abs(std::sin(phase)), 10.0f);
    const float fine = std::pow(1.0f - std::abs(std::sin(phase2)), 22.0f) * 0.6f;
    const float cloud = Fbm(x, y, w, h, 2, 2, 5, seed + 40);
    const Rgb ground = base * (1.0f + 0.12f * cloud);
    return Mix(ground, vein, Clamp01(veins * (main + fine)));
  });
  return c.ToImage(seed);
}

QImage Wood(int w, int h, int planks, Rgb light, Rgb dark, uint32_t seed) {
  const int ph = h / planks;
  Canvas c(w, h);
  c.Fill([&](int x, int y) {
    const int k = std::min(y / ph, planks - 1);
    const int ly = y - k * ph;
    // Each plank row holds one board as long as the picture, starting at its joint and running on
    // across the picture's edge; the grain drifts a little along the board, so it breaks at the joint.
    const int joint = int(w * (0.15f + 0.7f * Hash01(k, 0, seed)));
    const int u = (x - joint + w) % w;
    const uint32_t s = seed + uint32_t(k) * 97;
    const float wave = 14.0f * Fbm(u, y, w, h, 2, planks, 4, s) + 4.0f * Fbm(u, y, w, h, 6, planks * 3, 2, s + 5);
    const float r = (float(ly) + wave + 0.035f * u) / 6.5f + Hash01(k, 1, s) * 10;
    const float late = std::pow(0.5f + 0.5f * std::sin(2 * kPi * r), 3.0f);
    const float streak = Fbm(u, y, w, h, 3, h / 3, 2, s + 9);
    const float pores = Hash01(x / 3, y, s) < 0.04f ? -0.12f : 0.0f;
    const float plankTone = 1.0f + 0.12f * (Hash01(k, 2, s) - 0.5f);
    Rgb col = Mix(light, dark, Clamp01(0.55f * late + 0.18f * streak + 0.1f));
    col = col * (plankTone + pores * 0.5f + 0.03f * (Hash01(x, y, s) - 0.5f));
    // Seams: a dark line at the top of each plank and at the joint.
    float seam = 1.0f;
    if (ly == 0) seam = 0.5f;
    else if (ly == 1) seam = 0.8f;
    else if (ly == ph - 1) seam = 0.9f;
    if (u == 0) seam = std::min(seam, 0.55f);
    else if (u == 1) seam = std::min(seam, 0.85f);
    return col * seam;
  });
  return c.ToImage(seed);
}

QImage Paper(int size, Rgb base, uint32_t seed) {
  Canvas c(size, size);
  c.Fill([&](int x, int y) {
    const float cloud = Fbm(x, y, size, size, 3, 3, 5, seed);
    const float fibre = Fbm(x, y, size, size, 48, 48, 2, seed + 3);
    const float fleck = Hash01(x, y, seed + 5);
    float v = 1.0f + 0.06f * cloud + 0.025f * fibre + 0.03f * (fleck - 0.5f);
    if (fleck > 0.9993f) v -= 0.2f;  // a rare dark fleck
    return base * v;
  });
  return c.ToImage(seed);
}

QImage Plaster(int size, Rgb base, uint32_t seed) {
  auto height = [&](int x, int y) {
    x = (x + size) % size;
    y = (y + size) % size;
    return Fbm(x, y, size, size, 8, 8, 4, seed) + 0.35f * Fbm(x, y, size, size, 40, 40, 2, seed + 1);
  };
  Canvas c(size, size);
  c.Fill([&](int x, int y) {
    const float dx = height(x + 1, y) - height(x - 1, y);
    const float dy = height(x, y + 1) - height(x, y - 1);
    const float shade = std::clamp(-(dx * 0.7f + dy * 0.7f) * 9.0f, -1.0f, 1.0f);
    const float blotch = Fbm(x, y, size, size, 2, 2, 3, seed + 8);
    return base * (1.0f + 0.09f * shade + 0.06f * blotch + 0.02f * (Hash01(x, y, seed) - 0.5f));
  });
  return c.ToImage(seed);
}

QImage Copper(int w, int h) {
  const Rgb stops[] = {Hex(0x3c1a0c), Hex(0x8a4a22), Hex(0xb0703a), Hex(0x7a3d1c), Hex(0x3a180a)};
  const float at[] = {0.0f, 0.35f, 0.5f, 0.72f, 1.0f};
  Canvas c(w, h);
  c.Fill([&](int x, int y) {
    const float t = Clamp01(0.62f * x / w + 0.38f * y / h + 0.05f * Fbm(x, y, w, h, 2, 2, 3, 3));
    int k = 0;
    while (k < 3 && t > at[k + 1]) ++k;
    const float f = Smooth(at[k], at[k + 1], t);
    Rgb col = Mix(stops[k], stops[k + 1], f);
    // Brushed: fine streaks along the width.
    const float brush = Fbm(x, y, w, h, 3, h / 2, 2, 17) * 0.07f + (Hash01(x / 6, y, 19) - 0.5f) * 0.04f;
    return col * (1.0f + brush);
  });
  return c.ToImage(5);
}

}  // namespace picture_maker
