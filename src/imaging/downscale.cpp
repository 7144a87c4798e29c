#include "imaging/downscale.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quillon::imaging {
namespace {

struct Span {
  int first = 0;
  int count = 1;
};

// trunc(s * i) .. trunc(s * (i + 1)) for each destination index; at least one source pixel each.
std::vector<Span> Spans(int source_length, int destination_length) {
  std::vector<Span> spans(destination_length);
  const double scale = static_cast<double>(source_length) / destination_length;
  for (int i = 0; i < destination_length; ++i) {
    const int first = std::min(source_length - 1, static_cast<int>(scale * i));
    const int end = static_cast<int>(scale * (i + 1));
    spans[i] = Span{first, std::max(1, std::min(end, source_length) - first)};
  }
  return spans;
}

template <int kChannels>
void Average(const Bitmap& src, Bitmap& dst, const std::vector<Span>& columns, const std::vector<Span>& rows) {
  const int cell = CellSize(src.format());
  std::vector<uint32_t> sums(static_cast<size_t>(dst.width()) * kChannels);
  for (int y = 0; y < dst.height(); ++y) {
    const Span r = rows[y];
    std::fill(sums.begin(), sums.end(), 0u);
    for (int sy = r.first; sy < r.first + r.count; ++sy) {
      const uint8_t* in = src.row(sy);
      uint32_t* s = sums.data();
      for (const Span c : columns) {
        const uint8_t* p = in + c.first * cell;
        for (int k = 0; k < c.count; ++k, p += cell)
          for (int ch = 0; ch < kChannels; ++ch) s[ch] += p[ch];
        s += kChannels;
      }
    }
    uint8_t* out = dst.row(y);
    const int dst_cell = CellSize(dst.format());
    const uint32_t* s = sums.data();
    for (const Span c : columns) {
      const uint32_t n = static_cast<uint32_t>(c.count * r.count);
      for (int ch = 0; ch < kChannels; ++ch) out[ch] = static_cast<uint8_t>(s[ch] / n);
      out += dst_cell;
      s += kChannels;
    }
  }
}

bool Shrinks(const Bitmap& src, const Bitmap& dst) {
  return dst.width() < src.width() || dst.height() < src.height();
}

void Downscale(const Bitmap& src, Bitmap& dst, PixelFormat format, const std::vector<Span>& columns,
               const std::vector<Span>& rows) {
  if (dst.format() != format) dst.Reset(dst.width(), dst.height(), format);
  if (format == PixelFormat::k32Bit)
    Average<4>(src, dst, columns, rows);
  else
    Average<3>(src, dst, columns, rows);
}

void Check(const Bitmap& src, PixelFormat format) {
  const bool ok = format == PixelFormat::k32Bit
                      ? src.format() == PixelFormat::k32Bit
                      : src.format() == PixelFormat::k24Bit || src.format() == PixelFormat::k32Bit;
  if (!ok) throw ImagingError("Invalid pixelformat");
}

void Plain(const Bitmap& src, Bitmap& dst, PixelFormat format) {
  Check(src, format);
  if (src.empty() || dst.empty() || !Shrinks(src, dst)) return;
  Downscale(src, dst, format, Spans(src.width(), dst.width()), Spans(src.height(), dst.height()));
}

struct SpanCache {
  int source_width = -1, source_height = -1, width = -1, height = -1;
  std::vector<Span> columns, rows;
};

void Cached(const Bitmap& src, Bitmap& dst, PixelFormat format, SpanCache& cache, bool limited) {
  Check(src, format);
  if (src.empty() || dst.empty()) return;
  if (!Shrinks(src, dst) || (limited && std::max(dst.width(), dst.height()) > kBoxSpanTableSize)) {
    dst = Converted(src, format);
    return;
  }
  if (cache.source_width != src.width() || cache.source_height != src.height() || cache.width != dst.width() ||
      cache.height != dst.height()) {
    cache = SpanCache{src.width(), src.height(), dst.width(), dst.height(), Spans(src.width(), dst.width()),
                      Spans(src.height(), dst.height())};
  }
  Downscale(src, dst, format, cache.columns, cache.rows);
}

}  // namespace

void BoxDownscale24(const Bitmap& src, Bitmap& dst) { Plain(src, dst, PixelFormat::k24Bit); }
void BoxDownscale32(const Bitmap& src, Bitmap& dst) { Plain(src, dst, PixelFormat::k32Bit); }

void BoxDownscale24Cached(const Bitmap& src, Bitmap& dst) {
  thread_local SpanCache cache;
  Cached(src, dst, PixelFormat::k24Bit, cache, true);
}

void BoxDownscale32Cached(const Bitmap& src, Bitmap& dst) {
  thread_local SpanCache cache;
  Cached(src, dst, PixelFormat::k32Bit, cache, false);
}

}  // namespace quillon::imaging
