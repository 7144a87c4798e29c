#pragma once

// Plain in-memory pixel buffers for the image operations of this folder (no Qt).
//
// A Bitmap is width x height cells, rows top-down, each row padded to a multiple of 4 bytes (the
// stride). Cells of the 24-bit format are B, G, R bytes; of the 32-bit format B, G, R, A with
// straight (not premultiplied) alpha, which is QImage::Format_BGR888 / Format_ARGB32 in memory on a
// little-endian machine, so the presentation layer can wrap a Bitmap without copying. The 1-, 4-,
// 8-, 15- and 16-bit formats exist so that the moves and the rotation can accept or refuse them as
// they do with any bitmap; the pixel operations themselves work on 24- and 32-bit bitmaps.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillon::imaging {

// Raised by the operations for bad arguments; what() is the user-visible text.
class ImagingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class PixelFormat { k1Bit, k4Bit, k8Bit, k15Bit, k16Bit, k24Bit, k32Bit };

int BitsPerPixel(PixelFormat format);
// Bytes per cell: 1, 2, 3 or 4; 0 for the formats below 8 bits.
int CellSize(PixelFormat format);

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

class Bitmap {
 public:
  Bitmap() = default;
  // A black (alpha 0 for 32 bits) bitmap. Negative sizes count as 0.
  Bitmap(int width, int height, PixelFormat format = PixelFormat::k24Bit);

  int width() const { return width_; }
  int height() const { return height_; }
  PixelFormat format() const { return format_; }
  int stride() const { return stride_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  uint8_t* row(int y) { return data_.data() + static_cast<size_t>(y) * stride_; }
  const uint8_t* row(int y) const { return data_.data() + static_cast<size_t>(y) * stride_; }
  uint8_t* data() { return data_.data(); }
  const uint8_t* data() const { return data_.data(); }
  size_t size_bytes() const { return data_.size(); }

  // New size (and format), contents cleared to black.
  void Reset(int width, int height, PixelFormat format);
  void Reset(int width, int height) { Reset(width, height, format_); }
  // Converts between 24 and 32 bits in place (alpha 255 when widening); other formats refused.
  void SetFormat(PixelFormat format);

  // Pixel access for 24/32-bit bitmaps (slow path: tests, small drawings).
  Rgb Pixel(int x, int y) const;
  uint8_t Alpha(int x, int y) const;  // 255 for 24 bits
  void SetPixel(int x, int y, Rgb c, uint8_t alpha = 255);
  void Fill(Rgb c, uint8_t alpha = 255);

  // Same size, format and visible pixels (row padding ignored).
  friend bool operator==(const Bitmap& a, const Bitmap& b);

 private:
  int width_ = 0, height_ = 0, stride_ = 0;
  PixelFormat format_ = PixelFormat::k24Bit;
  std::vector<uint8_t> data_;
};

// A copy of src in another format (24 <-> 32 bits).
Bitmap Converted(const Bitmap& src, PixelFormat format);

}  // namespace quillon::imaging
