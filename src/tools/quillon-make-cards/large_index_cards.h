#pragma once

#include <QImage>
#include <QSize>

namespace quillon {

// A second look for our own card sets: large corner indices and four suit colours (clubs green,
// diamonds blue, hearts red, spades black), with one large suit symbol in the middle of the number
// cards and a framed letter on the court cards. The back is a plain two-tone weave.
QImage DrawLargeIndexFace(int suit, int rank, QSize size);
QImage DrawLargeIndexBack(QSize size);

}  // namespace quillon
