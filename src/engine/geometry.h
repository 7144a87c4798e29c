#pragma once

#include <cmath>

namespace quillon {

// Rounds to the nearest integer, halves to even (the engine's rounding everywhere).
inline int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A pixel rectangle: left and top inclusive, right and bottom exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool Contains(int x, int y) const { return x >= Left && x < Right() && y >= Top && y < Bottom(); }
  bool Intersects(const TRect& o) const {
    return Left < o.Right() && o.Left < Right() && Top < o.Bottom() && o.Top < Bottom() && Width > 0 &&
           Height > 0 && o.Width > 0 && o.Height > 0;
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace quillon
