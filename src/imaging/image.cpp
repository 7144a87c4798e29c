/*
 * Implements the pixel buffer: Reset derives the padded row stride and zeroes the storage, the
 * pixel accessors index a row by x times the cell size, and every format change goes through
 * Converted, which accepts only the 24- and 32-bit formats.
 */
#include "imaging/image.h"

#include <algorithm>
#include <cstring>

namespace quillon::imaging {

int BitsPerPixel(PixelFormat format) {
  switch (format) {
    case PixelFormat::k1Bit: return 1;
    case PixelFormat::k4Bit: return 4;
    case PixelFormat::k8Bit: return 8;
    case PixelFormat::k15Bit: return 15;
    case PixelFormat::k16Bit: return 16;
    case PixelFormat::k24Bit: return 24;
    case PixelFormat::k32Bit: return 32;
  }
  return 0;
}

int CellSize(PixelFormat format) {
  const int bits = BitsPerPixel(format);
  // Below 8 bits a cell is not a whole number of bytes, so the result is 0; otherwise bits are
  // rounded up to bytes, so 15 bits gives 2.
  return bits < 8 ? 0 : (bits + 7) / 8;
}

Bitmap::Bitmap(int width, int height, PixelFormat format) { Reset(width, height, format); }

void Bitmap::Reset(int width, int height, PixelFormat format) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  format_ = format;
  // 15-bit cells are stored in 16 bits.
  const int bits = format == PixelFormat::k15Bit ? 16 : BitsPerPixel(format);
  const int64_t row_bits = static_cast<int64_t>(width_) * bits;
  // Bits per row are rounded up to whole 32-bit words and turned into bytes: width 3 at 24 bits is
  // 72 bits, which is 3 words, so the stride is 12; width 10 at 1 bit gives 4.
  stride_ = static_cast<int>(((row_bits + 31) / 32) * 4);
  data_.assign(static_cast<size_t>(stride_) * height_, 0);
}

void Bitmap::SetFormat(PixelFormat format) {
  if (format == format_) return;
  *this = Converted(*this, format);
}

Rgb Bitmap::Pixel(int x, int y) const {
  // There are no bounds or format checks, so x and y must lie inside the bitmap and the format
  // must be 24 or 32 bits.
  const uint8_t* p = row(y) + x * CellSize(format_);
  return Rgb{p[2], p[1], p[0]};
}

uint8_t Bitmap::Alpha(int x, int y) const {
  return format_ == PixelFormat::k32Bit ? row(y)[x * 4 + 3] : 255;
}

void Bitmap::SetPixel(int x, int y, Rgb c, uint8_t alpha) {
  uint8_t* p = row(y) + x * CellSize(format_);
  p[0] = c.b;
  p[1] = c.g;
  p[2] = c.r;
  if (format_ == PixelFormat::k32Bit) p[3] = alpha;
}

void Bitmap::Fill(Rgb c, uint8_t alpha) {
  if (empty()) return;
  for (int x = 0; x < width_; ++x) SetPixel(x, 0, c, alpha);
  // Row 0 is built once, with its padding, and then copied whole into every other row.
  for (int y = 1; y < height_; ++y) std::memcpy(row(y), row(0), stride_);
}

bool operator==(const Bitmap& a, const Bitmap& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_ || a.format_ != b.format_) return false;
  // Only the bytes holding visible cells are compared: width 3 at 24 bits compares 9 of the 12
  // bytes in each row.
  const size_t used = (static_cast<size_t>(a.width_) * BitsPerPixel(a.format_) + 7) / 8;
  for (int y = 0; y < a.height_; ++y)
    if (std::memcmp(a.row(y), b.row(y), used) != 0) return false;
  return true;
}

Bitmap Converted(const Bitmap& src, PixelFormat format) {
  auto is_rgb = [](PixelFormat f) { return f == PixelFormat::k24Bit || f == PixelFormat::k32Bit; };
  if (!is_rgb(format) || !is_rgb(src.format())) throw ImagingError("Invalid pixelformat");
  // When the format is the same, a plain copy is returned; otherwise B, G and R are copied, and
  // alpha is set to 255 when widening or dropped when narrowing.
  if (src.format() == format) return src;
  Bitmap out(src.width(), src.height(), format);
  const int in_cell = CellSize(src.format());
  const int out_cell = CellSize(format);
  for (int y = 0; y < src.height(); ++y) {
    const uint8_t* s = src.row(y);
    uint8_t* d = out.row(y);
    for (int x = 0; x < src.width(); ++x, s += in_cell, d += out_cell) {
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
      if (out_cell == 4) d[3] = 255;
    }
  }
  return out;
}

}  // namespace quillon::imaging
