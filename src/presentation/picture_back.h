#pragma once

// The picture back: any picture cut to the card's shape at the current card size, shown by cards
// whose back is kPictureBack (100).

#include <QImage>
#include <QString>

#include <optional>

#include "imaging/image.h"

namespace quillon {

// The working size of card back pictures: the maker saves this size, and JPEGs are decoded at the
// largest reduction that still covers it.
inline constexpr int kBackPictureWidth = 378;
inline constexpr int kBackPictureHeight = 522;

// The card back setting "Back": the card set's own back, or the picture back.
inline constexpr int kSetBack = 13;

// A picture resampled to the card size, its corners cut to the card's outline (the mask of the card
// image table, which must be built at that size), with the card border unless hideBorder.
QImage CutToCard(const imaging::Bitmap& picture, QSize cardSize, bool hideBorder);

// Builds the picture back from a file at the current card size and makes it current. False (and
// the previous picture back kept) when the file is missing or not a usable picture.
bool BuildPictureBack(const QString& file, bool hideBorder);

// The current picture back (null when none); guarded by CardImageLock().
const QImage& PictureBack();

// The "Back" setting's value for a back chosen on the Card Backs page: a back number (1..13)
// gives 13; a file gives 100, or 13 when the file does not exist.
int BackForChoice(const QString& choice);

}  // namespace quillon
