#pragma once

// Rotation, quarter turns and mirror moves.

#include <string>

#include "imaging/image.h"

namespace quillon::imaging {

// Copies src turned by `angle` radians (clockwise on screen, y pointing down) into dst: source
// pixel (x, y) goes to (ox + x cos - y sin, oy + y cos + x sin), measured at pixel centres with
// cos and sin in 16.16 fixed point. A pixel left empty whose right neighbour was written takes
// the same source pixel, so that no gaps remain; pixels outside dst are dropped. dst grows to hold
// the rotated bounds. A pile turned by 90 degrees passes (src.height(), 0) as offsets, one turned
// by 270 degrees (0, src.width()); both give exact quarter turns.
// src takes dst's format. 1-, 4- and 15-bit destinations are not drawn: the result is false with
// the message "pf1bit or monochrome is not supported.", "pf4bit is not supported." or
// "pf15bit is not supported.".
bool Rotate(int ox, int oy, const Bitmap& src, Bitmap& dst, double angle, std::string* message = nullptr);

// Exact moves, cell by cell; dst is resized and keeps its format.
enum class MapOperation {
  kTurnClockwise = 0,         // width and height swap
  kHalfTurn = 1,
  kTurnCounterClockwise = 2,  // width and height swap
  kTranspose = 3,             // width and height swap
  kMirrorLeftRight = 4,
  kMirrorTopBottom = 5,
};
// Throws ImagingError "incompatible pixel formats" when the cell sizes differ, "Invalid
// pixelformat" for formats below 8 bits and "Invalid map operation" for a number outside 0..5.
void MapMove(const Bitmap& src, Bitmap& dst, int operation);
inline void MapMove(const Bitmap& src, Bitmap& dst, MapOperation operation) {
  MapMove(src, dst, static_cast<int>(operation));
}

}  // namespace quillon::imaging
