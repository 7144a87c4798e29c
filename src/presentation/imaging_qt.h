#pragma once

// Between the Qt-free pictures of src/imaging and QImage, and the anti-aliased text that the
// imaging library leaves to the window's font machinery.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <optional>

#include "imaging/image.h"

namespace quillon {

// A QImage over the bitmap's own pixels (no copy): Format_BGR888 for 24 bits, Format_ARGB32 for
// 32 bits. The bitmap must outlive the image and keep its size; formats below 24 bits give a null
// image.
QImage WrapBitmap(imaging::Bitmap& bitmap);
QImage WrapBitmap(const imaging::Bitmap& bitmap);
// A copy of any QImage as a 24-bit bitmap, or 32-bit (straight alpha) when `alpha` is set.
imaging::Bitmap ToBitmap(const QImage& image, bool alpha = false);
// A deep copy as a QImage that owns its pixels.
QImage ToQImage(const imaging::Bitmap& bitmap);

// Draws `text` with its top-left corner at (x, y) smoothed by supersampling: the text is drawn
// without anti-aliasing at twice the font size into a 24-bit work picture, which is then averaged
// down in 2 x 2 blocks (truncating) into the target. With no brush the work picture starts as the
// target's own area enlarged two times, so the text lies over the background; with a brush the
// text box is filled with it. Pixels outside the target are skipped.
void DrawAntialiasedText(QImage& target, int x, int y, const QString& text, const QFont& font, const QColor& pen,
                         std::optional<QColor> brush = std::nullopt);

}  // namespace quillon
