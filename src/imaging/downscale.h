#pragma once

// Box-average downscaling: every destination pixel is the plain average of the block of source
// pixels it covers. Destination column i covers trunc(s * (i + 1)) - trunc(s * i) source columns
// from trunc(s * i) (s = source width / destination width), rows likewise; averages truncate.
// Fast and soft; used where speed matters more than sharpness.

#include "imaging/image.h"

namespace quillon::imaging {

// dst's size is the target; dst becomes 24-bit. Works only when dst is smaller than src in at least
// one direction; otherwise dst is left as it is. Where dst is larger in the other direction, each
// destination pixel takes at least the nearest source pixel.
void BoxDownscale24(const Bitmap& src, Bitmap& dst);
// The same with the alpha channel averaged too: src must be 32-bit ("Invalid pixelformat"
// otherwise), dst becomes 32-bit.
void BoxDownscale32(const Bitmap& src, Bitmap& dst);

// Cached variants: the span tables are kept per thread for the last four sizes (source and
// destination width and height). When dst is at least as large as src in both directions, dst
// becomes a copy of src (at the source's size). The 24-bit variant also copies when dst is 601
// pixels or more in either direction (its tables hold 600 entries).
inline constexpr int kBoxSpanTableSize = 600;
void BoxDownscale24Cached(const Bitmap& src, Bitmap& dst);
void BoxDownscale32Cached(const Bitmap& src, Bitmap& dst);

}  // namespace quillon::imaging
