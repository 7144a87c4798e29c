#pragma once

// Decoding and rescaling of card pictures: the thin layer between the card sets and the image
// operations.

#include <QImage>
#include <QSize>

#include <cstdint>
#include <span>

namespace quillon {

// A picture of a card set: a JPEG decoded fast (integer DCT, no smoothing) at the largest DCT
// reduction that still leaves it at least `coverWidth` wide (0: full size); a bitmap or PNG as it is.
// Null when the bytes are not a picture, or claim more than 16 million pixels.
QImage DecodeCardPicture(std::span<const uint8_t> bytes, int coverWidth = 0);
// The stored size of a card picture from its header; invalid when the bytes are not a picture.
QSize CardPictureSize(std::span<const uint8_t> bytes);

// A card face at a new size: the area resampler (radius 2.7, contributor lists cached per thread)
// when highQuality, else the box-average downscaler (its span tables cached per thread).
QImage ResampleCardFace(const QImage& source, QSize size, bool highQuality);
// The joker: always the box-average downscaler; a picture it cannot shrink is resampled to the size.
QImage DownscaleCardPicture(const QImage& source, QSize size);
// A set's own back and pictures other than faces: the area resampler (radius 2.7 for the back).
QImage ResampleCardPicture(const QImage& source, QSize size);
// Any picture at a new size through the "Lanczos3" filtered resampler (the game previews).
QImage ResampleLanczos3(const QImage& source, QSize size);
// Forgets this thread's cached contributor lists (before a set's images are built anew).
void ResetCardResampleCache();

}  // namespace quillon
