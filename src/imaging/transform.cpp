#include "imaging/transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace quillon::imaging {
namespace {

// Fixed point 16.16 of a cosine or sine; values within 2^-17 of zero are zero, so quarter turns
// are exact.
int64_t Fixed(double v) { return static_cast<int64_t>(std::llround(v * 65536.0)); }

// floor(num / den) for den > 0.
int64_t FloorDiv(int64_t num, int64_t den) { return num >= 0 ? num / den : -((-num + den - 1) / den); }

const char* UnsupportedRotation(PixelFormat format) {
  switch (format) {
    case PixelFormat::k1Bit: return "pf1bit or monochrome is not supported.";
    case PixelFormat::k4Bit: return "pf4bit is not supported.";
    case PixelFormat::k15Bit: return "pf15bit is not supported.";
    default: return nullptr;
  }
}

// dst enlarged to at least width x height, its pixels kept in place.
void Grow(Bitmap& dst, int width, int height) {
  if (width <= dst.width() && height <= dst.height()) return;
  Bitmap grown(std::max(width, dst.width()), std::max(height, dst.height()), dst.format());
  const size_t bytes = std::min(dst.stride(), grown.stride());
  for (int y = 0; y < dst.height(); ++y) std::memcpy(grown.row(y), dst.row(y), bytes);
  dst = std::move(grown);
}

// The order in which an operation visits cells: the k-th cell of a width x height bitmap.
enum class MapOrder {
  kReaderX,     // rows from the top, each left to right
  kReaderXInv,  // rows from the top, each right to left
  kReaderXBtm,  // rows from the bottom, each left to right
  kReaderY,     // columns from the left, each top to bottom
  kReaderYInv,  // columns from the left, each bottom to top
};

struct Cell {
  int x, y;
};

Cell CellAt(MapOrder order, int k, int width, int height) {
  switch (order) {
    case MapOrder::kReaderX: return {k % width, k / width};
    case MapOrder::kReaderXInv: return {width - 1 - k % width, k / width};
    case MapOrder::kReaderXBtm: return {k % width, height - 1 - k / width};
    case MapOrder::kReaderY: return {k / height, k % height};
    case MapOrder::kReaderYInv: return {k / height, height - 1 - k % height};
  }
  return {0, 0};
}

struct MapPairing {
  MapOrder source, destination;
  bool swaps_size;
};

constexpr MapPairing kPairings[] = {
    {MapOrder::kReaderYInv, MapOrder::kReaderX, true},     // 0: clockwise quarter turn
    {MapOrder::kReaderXInv, MapOrder::kReaderXBtm, false},  // 1: half turn
    {MapOrder::kReaderX, MapOrder::kReaderYInv, true},      // 2: counter-clockwise quarter turn
    {MapOrder::kReaderX, MapOrder::kReaderY, true},         // 3: transposition
    {MapOrder::kReaderX, MapOrder::kReaderXInv, false},     // 4: left-right mirror
    {MapOrder::kReaderX, MapOrder::kReaderXBtm, false},     // 5: top-bottom mirror
};

}  // namespace

bool Rotate(int ox, int oy, const Bitmap& src, Bitmap& dst, double angle, std::string* message) {
  if (const char* refused = UnsupportedRotation(dst.format())) {
    if (message) *message = refused;
    return false;
  }
  if (src.empty()) return true;
  const Bitmap* source = &src;
  Bitmap converted;
  if (CellSize(src.format()) != CellSize(dst.format())) {
    converted = Converted(src, dst.format());
    source = &converted;
  }
  const int64_t c = Fixed(std::cos(angle)), s = Fixed(std::sin(angle));
  // Positions at pixel centres, in units of 1/131072 of a pixel.
  const auto map_x = [&](int x, int y) { return ox + FloorDiv((2 * x + 1) * c - (2 * y + 1) * s, 131072); };
  const auto map_y = [&](int x, int y) { return oy + FloorDiv((2 * y + 1) * c + (2 * x + 1) * s, 131072); };
  int64_t right = 0, bottom = 0;
  for (const auto [x, y] : {Cell{0, 0}, Cell{src.width() - 1, 0}, Cell{0, src.height() - 1},
                            Cell{src.width() - 1, src.height() - 1}}) {
    right = std::max(right, map_x(x, y) + 1);
    bottom = std::max(bottom, map_y(x, y) + 1);
  }
  Grow(dst, static_cast<int>(std::min<int64_t>(right, 1 << 15)), static_cast<int>(std::min<int64_t>(bottom, 1 << 15)));
  const int cell = CellSize(dst.format());
  std::vector<uint8_t> written(static_cast<size_t>(dst.width()) * dst.height(), 0);
  // First every pixel where it lands, then the gaps: an unwritten pixel left of a landing spot.
  for (const bool fill_gaps : {false, true}) {
    for (int y = 0; y < source->height(); ++y) {
      const uint8_t* in = source->row(y);
      for (int x = 0; x < source->width(); ++x) {
        int64_t tx = map_x(x, y);
        const int64_t ty = map_y(x, y);
        if (fill_gaps) --tx;
        if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height()) continue;
        uint8_t& mark = written[static_cast<size_t>(ty) * dst.width() + tx];
        if (fill_gaps && mark) continue;
        mark = 1;
        std::memcpy(dst.row(static_cast<int>(ty)) + tx * cell, in + x * cell, cell);
      }
    }
  }
  return true;
}

void MapMove(const Bitmap& src, Bitmap& dst, int operation) {
  if (CellSize(src.format()) != CellSize(dst.format())) throw ImagingError("incompatible pixel formats");
  const int cell = CellSize(src.format());
  if (cell == 0) throw ImagingError("Invalid pixelformat");
  if (operation < 0 || operation > 5) throw ImagingError("Invalid map operation");
  const MapPairing& p = kPairings[operation];
  const int w = src.width(), h = src.height();
  const int dw = p.swaps_size ? h : w, dh = p.swaps_size ? w : h;
  Bitmap out(dw, dh, dst.format());
  const int cells = w * h;
  for (int k = 0; k < cells; ++k) {
    const Cell from = CellAt(p.source, k, w, h);
    const Cell to = CellAt(p.destination, k, dw, dh);
    std::memcpy(out.row(to.y) + to.x * cell, src.row(from.y) + from.x * cell, cell);
  }
  dst = std::move(out);
}

}  // namespace quillon::imaging
