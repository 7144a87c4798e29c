// Pictures through our JPEG reader (card faces of scalable sets, backgrounds, card backs): the header
// alone, then the picture at the scale and speed the last byte picks.
#include "fuzz_target.h"
#include "imaging/jpeg.h"

namespace quillon::fuzz {

namespace {
Bytes Picture(int width, int height, imaging::PixelFormat format, int quality) {
  imaging::Bitmap b(width, height, format);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      b.SetPixel(x, y, {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), static_cast<uint8_t>(x ^ y)});
  return imaging::EncodeJpeg(b, quality);
}
}  // namespace

std::vector<Bytes> Seeds() {
  return {Picture(16, 16, imaging::PixelFormat::k24Bit, 90), Picture(33, 17, imaging::PixelFormat::k32Bit, 40),
          Picture(1, 1, imaging::PixelFormat::k24Bit, 100)};
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon;
  const std::span<const uint8_t> bytes(data, size);
  const auto info = imaging::ReadJpegInfo(bytes);
  // Large pictures are decoded reduced: the reader's own limit is far above what a run here can hold.
  const bool large = info && int64_t{info->width} * info->height > 4'000'000;
  const uint8_t pick = size > 0 ? data[size - 1] : 0;
  imaging::JpegDecodeOptions options;
  options.scale_denom = large ? 8 : 1 << (pick & 3);
  options.fast = pick & 4;
  options.accept_warnings = pick & 8;
  options.format = pick & 16 ? imaging::PixelFormat::k32Bit : imaging::PixelFormat::k24Bit;
  const imaging::JpegResult result = imaging::DecodeJpeg(bytes, options);
  if (result && info) {
    fuzz::Check(result.bitmap->width() == imaging::JpegScaledSize(info->width, options.scale_denom) &&
                    result.bitmap->height() == imaging::JpegScaledSize(info->height, options.scale_denom),
                "a decoded picture has the size its header gives");
  }
  return 0;
}
