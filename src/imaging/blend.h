#pragma once

// Drawing a 32-bit picture with its own per-pixel alpha over another picture.

#include "imaging/image.h"

namespace quillon::imaging {

// Blends the part `source_rect` of src (32-bit, straight alpha) onto dst (24- or 32-bit) with its
// top-left corner at (x, y): each channel becomes dst + (src - dst) * a / 256 (truncated) plus
// `bias`, saturated to 0..255. dst's own alpha is kept. Parts outside either bitmap are skipped;
// an empty rectangle does nothing. Throws ImagingError "Invalid pixelformat" for a source that is
// not 32-bit or a destination that is not 24/32-bit.
void AlphaBlend(Bitmap& dst, int x, int y, const Bitmap& src, Rect source_rect, int bias = 0);

}  // namespace quillon::imaging
