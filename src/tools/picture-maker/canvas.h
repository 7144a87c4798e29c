#pragma once

// Floating-point RGB canvas and tileable noise for the picture maker.

#include <QImage>

#include <cmath>
#include <cstdint>
#include <vector>

namespace picture_maker {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }
inline Rgb Hex(uint32_t rgb) {
  return {float((rgb >> 16) & 0xFF), float((rgb >> 8) & 0xFF), float(rgb & 0xFF)};
}
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Smooth(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// A picture in floating point; converted to 8 bits with a little dither so gradients do not band.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * h) {}
  int W() const { return w_; }
  int H() const { return h_; }
  Rgb& At(int x, int y) { return px_[size_t(y) * w_ + x]; }
  const Rgb& At(int x, int y) const { return px_[size_t(y) * w_ + x]; }

  template <typename F>
  void Fill(F f) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) At(x, y) = f(x, y);
  }

  QImage ToImage(uint32_t seed = 1) const;
  static Canvas FromImage(const QImage& image);

 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

// A hash of integer coordinates to [0, 1).
float Hash01(int x, int y, uint32_t seed);

// Gradient noise on a lattice that repeats every `px` x `py` cells, about -1..1.
float PeriodicNoise(float x, float y, int px, int py, uint32_t seed);

// Fractal sum of periodic noise over a w x h picture: the coarsest octave has `cells` x `cellsY`
// lattice cells across the picture, so the sum repeats exactly at the picture's edges.
float Fbm(float x, float y, int w, int h, int cells, int cellsY, int octaves, uint32_t seed, float gain = 0.5f);

}  // namespace picture_maker
