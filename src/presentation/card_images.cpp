#include "presentation/card_images.h"

#include <QWriteLocker>

namespace quillon {

// ImagesRebuilding is defined by the engine, which also reads it.
std::atomic<bool> ResizeAbort{false};
std::atomic<int> DeckSuitsShown{4};

int ShownSlot(int slot) {
  const int suits = DeckSuitsShown.load();
  if (slot < 1 || slot > 52 || suits == 4) return slot;
  const int suit = (slot - 1) / 13 + 1, rank = (slot - 1) % 13 + 1;
  const int shown = suits == 1 ? 4 : (suit == 1 || suit == 4 ? 4 : 3);
  return FaceSlot(shown, rank);
}

std::array<QImage, kCardImageSlots + 1> CardImageTable::DrawAll(QSize size) {
  std::array<QImage, kCardImageSlots + 1> images;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) images[FaceSlot(suit, rank)] = DrawCardFace(suit, rank, size);
  for (int back = 1; back <= 13; ++back) images[BackSlot(back)] = DrawCardBack(back, size);
  for (int slot = 67; slot <= kCardImageSlots; ++slot)
    images[slot] = slot == kJokerImageSlot ? DrawJoker(size) : DrawMarker(slot, size);
  return images;
}

void CardImageTable::Build(CardSize size) {
  const QSize pixels = CardPixelSize(size);
  auto images = DrawAll(pixels);  // drawn outside the lock: painting goes on meanwhile
  QWriteLocker lock(&CardImageLock());
  FImages.swap(images);
  FCardWidth = pixels.width();
  FCardHeight = pixels.height();
  FCurrentCardSize = size;
  MarkBacks();
}

void CardImageTable::MarkBacks() {
  for (int back = 1; back <= 12; ++back)
    FBackReady[static_cast<std::size_t>(back - 1)].store(!FImages[BackSlot(back)].isNull(), std::memory_order_release);
}

void CardImageTable::Install(std::array<QImage, kCardImageSlots + 1> images, int width, int height, CardSize size) {
  FImages.swap(images);
  FCardWidth = width;
  FCardHeight = height;
  FCurrentCardSize = size;
  MarkBacks();
}

const QImage& CardImageTable::Slot(int slot) const {
  static const QImage none;
  if (slot < 1 || slot > kCardImageSlots) return none;
  const int back = slot - BackSlot(1) + 1;
  if (back >= 1 && back <= 12 && FCardWidth > 0) {
    // Readers share the read lock, so the first use draws under a mutex of its own; no writer can
    // swap the table meanwhile.
    std::atomic<bool>& ready = FBackReady[static_cast<std::size_t>(back - 1)];
    if (!ready.load(std::memory_order_acquire)) {
      std::lock_guard lock(FBackDrawing);
      if (!ready.load(std::memory_order_relaxed)) {
        FImages[slot] = DrawCardBack(back, QSize(FCardWidth, FCardHeight));
        ready.store(true, std::memory_order_release);
      }
    }
  }
  return FImages[slot];
}

CardImageTable& CardImages() {
  static CardImageTable table;
  return table;
}

QReadWriteLock& CardImageLock() {
  static QReadWriteLock lock;
  return lock;
}

}  // namespace quillon
