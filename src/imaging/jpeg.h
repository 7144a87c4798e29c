#pragma once

// JPEG decoding and encoding through libjpeg-turbo.
//
// Decoding can reduce the picture in the DCT by 1/2, 1/4 or 1/8 (libjpeg rounds the reduced size
// up: 1601 x 1199 at 1/2 gives 801 x 600), which is much faster than decoding at full size and
// resampling. Every failure comes back as a message; nothing throws and nothing aborts, whatever
// the bytes: a damaged header is an error, and data that ends early or is corrupt (which libjpeg
// would only warn about, filling the rest grey) is an error too unless the caller accepts it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "imaging/image.h"

namespace quillon::imaging {

// Pictures whose stored size is larger than this many pixels are refused before any pixel memory
// is taken (a 16-bit JPEG header can claim up to 65500 x 65500).
inline constexpr int64_t kMaxJpegPixels = 100'000'000;

struct JpegInfo {
  int width = 0;
  int height = 0;
  int components = 0;  // 1 grey, 3 colour, 4 CMYK
};

struct JpegDecodeOptions {
  int scale_denom = 1;            // 1, 2, 4 or 8; other values are refused
  bool fast = false;              // fastest integer DCT, no fancy upsampling, no block smoothing
  bool accept_warnings = false;   // keep a picture whose data is truncated or corrupt
  PixelFormat format = PixelFormat::k24Bit;  // k24Bit or k32Bit (alpha 255)
};

struct JpegResult {
  std::optional<Bitmap> bitmap;  // set on success
  std::string error;             // the reason, on failure
  int warnings = 0;              // libjpeg's count of recoverable data errors
  explicit operator bool() const { return bitmap.has_value(); }
};

// Reads only the header.
std::optional<JpegInfo> ReadJpegInfo(std::span<const uint8_t> data, std::string* error = nullptr);

JpegResult DecodeJpeg(std::span<const uint8_t> data, const JpegDecodeOptions& options = {});
JpegResult DecodeJpegFile(const std::string& path, const JpegDecodeOptions& options = {});

// The size libjpeg gives a picture of width x height decoded at 1/denom (rounded up).
int JpegScaledSize(int size, int denom);
// The largest reduction (1, 2, 4 or 8) whose decoded picture still covers target_width x
// target_height; 1 when the picture is already smaller than the target.
int JpegScaleToCover(int width, int height, int target_width, int target_height);

// Baseline JPEG of a 24- or 32-bit bitmap (alpha dropped), quality 1..100. Empty on failure
// (an empty bitmap or another format).
std::vector<uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality, std::string* error = nullptr);
// Writes through a temporary file in the same folder and renames it, so a failed write never
// leaves half a picture under the name. False with a message on failure.
[[nodiscard]] bool WriteJpegFile(const std::string& path, const Bitmap& bitmap, int quality, std::string* error = nullptr);

// True when the bytes begin with FF D8 and end with FF D9: the quick test a picture file must
// pass before it is offered.
bool HasJpegMarkers(std::span<const uint8_t> data);

}  // namespace quillon::imaging
