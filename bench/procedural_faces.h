#pragma once

// Card-face-like pictures made in code for the rescale benchmarks: a white card with a thin
// border, corner indices drawn as blocks, a grid of pips in the suit colour and a soft tinted
// centre, so that the JPEGs carry edges and smooth areas like real faces.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "imaging/image.h"
#include "imaging/jpeg.h"

namespace quillon::bench {

inline imaging::Bitmap ProceduralFace(int index, int width = 500, int height = 726) {
  using imaging::Rgb;
  imaging::Bitmap b(width, height);
  const int suit = index / 13, rank = index % 13 + 1;
  const Rgb ink = suit == 1 || suit == 2 ? Rgb{200, 20, 30} : Rgb{20, 20, 30};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool border = x < 4 || y < 4 || x >= width - 4 || y >= height - 4;
      const double dx = (x - width / 2.0) / width, dy = (y - height / 2.0) / height;
      const double glow = std::exp(-(dx * dx + dy * dy) * 6);
      Rgb c = border ? Rgb{150, 150, 150}
                     : Rgb{static_cast<uint8_t>(255 - 20 * glow), static_cast<uint8_t>(250 - 30 * glow * (suit % 2)),
                           static_cast<uint8_t>(240 - 40 * glow)};
      // Corner index: rank bars, top left and (turned) bottom right.
      const int cx = std::min(x, width - 1 - x), cy = std::min(y, height - 1 - y);
      if (cx > 20 && cx < 70 && cy > 20 && cy < 20 + 6 * rank && (cy / 3) % 2 == 0) c = ink;
      // Pips: rank circles on a 3-column grid.
      for (int p = 0; p < rank; ++p) {
        const int px = width * (1 + p % 3) / 4, py = height * (1 + p / 3) / 6;
        const int r = width / 12;
        if ((x - px) * (x - px) + (y - py) * (y - py) < r * r) c = ink;
      }
      b.SetPixel(x, y, c);
    }
  return b;
}

// The 54 faces of a scalable set (52 cards, joker, back) as JPEG files in `folder`.
inline std::vector<std::string> WriteProceduralFaces(const std::string& folder, int quality = 90) {
  std::vector<std::string> paths;
  for (int i = 0; i < 54; ++i) {
    const std::string path = folder + "/face" + std::to_string(i + 1) + ".jpg";
    if (!imaging::WriteJpegFile(path, ProceduralFace(i), quality)) return {};
    paths.push_back(path);
  }
  return paths;
}

}  // namespace quillon::bench
