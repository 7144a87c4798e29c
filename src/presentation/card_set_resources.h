#pragma once

// Quillon's own card pictures that are not part of a card set: the miniature deck strips that game
// previews are drawn with, and the pile icons of slots 88 to 90 at each size step. The build draws
// them into the program folder's "resources" folder as PNG files named after the resource
// ("mx_x_15deck.png", "BST88N.png", "2XBST88N.png").

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace quillon {

inline constexpr const char* kDoubleDpiPrefix = "2X";

// The eight miniature deck widths and their cell heights.
struct MiniatureDeckSize {
  int Width;
  int Height;
};
const std::vector<MiniatureDeckSize>& MiniatureDeckSizes();
// Cells of a strip: the 52 faces (clubs, diamonds, hearts, spades, each ace to king), the back, the
// marker images of slots 66 to 80, the joker.
inline constexpr int kMiniatureDeckCells = 69;
inline constexpr int kMiniatureBackCell = 52;
inline constexpr int kMiniatureJokerCell = 68;
// "mx_x_" w "deck"; the icons add "88", "89" or "90".
QString MiniatureDeckName(int width);

// One pile icon picture: its resource name (without the DPI prefix), slot and size.
struct PileIconStep {
  const char* Name;
  int Slot;
  QSize Size;
};
const std::vector<PileIconStep>& PileIconSteps();
// The resource name (without prefix) of the icon for a slot (88 to 90) at a card width; thresholds
// are multiplied by the DPI factor (1, or 2 at 192 pixels per inch and more).
QString PileIconName(int slot, int cardWidth, int dpiFactor);

// A picture of the program folder's "resources" folder; null when missing or unreadable.
QImage LoadProgramPicture(const QString& programFolder, const QString& name);

// The miniature deck strips of the program folder.
struct MiniatureDeck {
  int Width = 0;
  QImage Strip;                 // 24-bit, kMiniatureDeckCells cells of Width
  QImage Icons[3];              // 32-bit icons of slots 88, 89, 90
  QImage Cell(int index) const;  // one cell of the strip; null outside it
};
// Start-up: where the strips are; each is read the first time its width is asked for.
void LoadSmallDeckBitmaps(const QString& programFolder);
// The strip of the given width (one of the eight), or null when it is missing or damaged.
const MiniatureDeck* SmallDeck(int width);

}  // namespace quillon
