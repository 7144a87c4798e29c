#pragma once

// Small procedural pictures for the imaging tests.

#include <cstdint>

#include "imaging/image.h"

namespace quillon::imaging::testing {

// Smooth colour ramps with a few hard edges: compresses like a photo, and any shift or channel
// swap shows.
inline Bitmap Gradient(int width, int height, PixelFormat format = PixelFormat::k24Bit) {
  Bitmap b(width, height, format);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool band = (x / 16 + y / 16) % 5 == 0;
      b.SetPixel(x, y,
                 Rgb{static_cast<uint8_t>(x * 255 / (width > 1 ? width - 1 : 1)),
                     static_cast<uint8_t>(y * 255 / (height > 1 ? height - 1 : 1)),
                     static_cast<uint8_t>(band ? 40 : 200)},
                 static_cast<uint8_t>((x * 7 + y * 3) & 0xFF));
    }
  return b;
}

inline Bitmap Uniform(int width, int height, Rgb c, PixelFormat format = PixelFormat::k24Bit) {
  Bitmap b(width, height, format);
  b.Fill(c);
  return b;
}

}  // namespace quillon::imaging::testing
