#include "imaging/blend.h"

#include <algorithm>

namespace quillon::imaging {

void AlphaBlend(Bitmap& dst, int x, int y, const Bitmap& src, Rect source_rect, int bias) {
  if (src.format() != PixelFormat::k32Bit || (dst.format() != PixelFormat::k24Bit && dst.format() != PixelFormat::k32Bit))
    throw ImagingError("Invalid pixelformat");
  // Clip the rectangle to the source, then the placed rectangle to the destination.
  int sx = std::max(0, source_rect.x), sy = std::max(0, source_rect.y);
  int ex = std::min(src.width(), source_rect.x + source_rect.width);
  int ey = std::min(src.height(), source_rect.y + source_rect.height);
  x += sx - source_rect.x;
  y += sy - source_rect.y;
  if (x < 0) sx -= x, x = 0;
  if (y < 0) sy -= y, y = 0;
  ex = std::min(ex, sx + dst.width() - x);
  ey = std::min(ey, sy + dst.height() - y);
  if (ex <= sx || ey <= sy) return;
  const int cell = CellSize(dst.format());
  for (int row = sy; row < ey; ++row) {
    const uint8_t* s = src.row(row) + sx * 4;
    uint8_t* d = dst.row(y + row - sy) + x * cell;
    for (int col = sx; col < ex; ++col, s += 4, d += cell) {
      const int a = s[3];
      for (int ch = 0; ch < 3; ++ch) d[ch] = static_cast<uint8_t>(std::clamp(d[ch] + (s[ch] - d[ch]) * a / 256 + bias, 0, 255));
    }
  }
}

}  // namespace quillon::imaging
