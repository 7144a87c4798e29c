#pragma once

// The card image table: 90 pictures at the current card size, shared by everything that paints cards.
//
// Slots: 1..52 faces ((suit - 1) * 13 + rank; suits clubs, diamonds, hearts, spades), 53..65 backs 1..13,
// 66 unused (null), 67..90 markers and masks, 87 the joker. A mask is white with the covered part opaque
// and the rest transparent, so it can be used with QPainter composition modes as well as read per pixel.
//
// Locking: the table is process-wide and guarded by CardImageLock(). Readers hold the read side while
// they use the images; Build() takes the write side only to swap finished pictures in, so painting is
// never blocked while a new size is drawn. The accessors below do not lock.

#include <QImage>
#include <QReadWriteLock>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "presentation/card_painter.h"

namespace quillon {

inline constexpr int kCardImageSlots = 90;
inline constexpr int kCrossMarkerSlot = 67;     // red cross
inline constexpr int kRingMarkerSlot = 68;      // green ring
inline constexpr int kCardShapeMaskSlot = 69;   // the card's rounded shape
inline constexpr int kCardShapeInverseSlot = 70;
inline constexpr int kFoundationFrameSlot = 71;
inline constexpr int kFoundationMaskSlot = 72;
inline constexpr int kRingMaskSlot = 73;
inline constexpr int kCrossMaskSlot = 74;
inline constexpr int kEmptyOutlineSlot = 75;
inline constexpr int kEmptyOutlineMaskSlot = 76;
inline constexpr int kDownArrowSlot = 77;
inline constexpr int kDownArrowMaskSlot = 78;
inline constexpr int kFullMaskSlot = 79;        // the whole rectangle
inline constexpr int kEmptyOutlineInverseSlot = 80;
inline constexpr int kFinishedOverlaySlot = 81;
inline constexpr int kHardShadowSlot = 82;
inline constexpr int kSoftShadow2Slot = 83;     // soft shadows with edges of 2, 4 and 5 pixels
inline constexpr int kSoftShadow4Slot = 84;
inline constexpr int kSoftShadow5Slot = 85;
inline constexpr int kDottedShadowSlot = 86;
inline constexpr int kJokerImageSlot = 87;
inline constexpr int kRedealIconSlot = 88;
inline constexpr int kNoRedealIconSlot = 89;
inline constexpr int kRingIconSlot = 90;

inline int FaceSlot(int suit, int rank) { return (suit - 1) * 13 + rank; }
inline int BackSlot(int back) { return 52 + back; }

class CardImageTable {
 public:
  // Draws one slot at the card size (a null image where it has no picture for that slot).
  using SlotDrawer = std::function<QImage(int slot, QSize size)>;

  // Draws the built-in set at one of the fixed sizes and makes it current.
  void Build(CardSize size);

  // Makes these pictures current at the given card size. Hold CardImageLock() for writing. A slot
  // left null is drawn by `drawer` when first asked for (our drawn backs 1..12 without one).
  void Install(std::array<QImage, kCardImageSlots + 1> images, int width, int height, CardSize size,
               SlotDrawer drawer = {});

  // Slot 1..90; a null image for an empty or out-of-range slot. Hold CardImageLock() for reading.
  // A slot installed null is drawn at the card size when first asked for: a table shows few of its
  // pictures at a time (none while the game selection greets a start), and a rescale need not draw
  // the others.
  const QImage& Slot(int slot) const;
  // The slots drawn so far at the current size, in slot order: the ones a rescale draws ahead.
  std::vector<int> DrawnSlots() const;
  int CardWidth() const { return FCardWidth; }
  int CardHeight() const { return FCardHeight; }
  CardSize CurrentCardSize() const { return FCurrentCardSize; }
  bool Built() const { return FCardWidth > 0; }

  // Every slot of the built-in set drawn at `size`, index 0 unused.
  static std::array<QImage, kCardImageSlots + 1> DrawAll(QSize size);

 private:
  // Mutable for the slots drawn on first use; the rest changes only under the write lock.
  mutable std::array<QImage, kCardImageSlots + 1> FImages;
  // Per slot: its picture is final (drawn, or nothing to draw); set by Install, and by Slot once drawn.
  mutable std::array<std::atomic<bool>, kCardImageSlots + 1> FReady{};
  mutable std::mutex FDrawing;
  SlotDrawer FDrawer;
  int FCardWidth = 0;
  int FCardHeight = 0;
  CardSize FCurrentCardSize = CardSize::Normal;
};

// The process-wide table and its lock.
CardImageTable& CardImages();
QReadWriteLock& CardImageLock();

// Set while the table is being replaced by a rescale: cards and piles skip painting.
extern std::atomic<bool> ImagesRebuilding;
// Set to ask a running rescale to stop.
extern std::atomic<bool> ResizeAbort;

// The suits the faces show: 4 as dealt; 2 black cards as spades and red ones as hearts; 1 all as spades.
extern std::atomic<int> DeckSuitsShown;
// The face slot shown for a slot under DeckSuitsShown (other slots unchanged).
int ShownSlot(int slot);

}  // namespace quillon
