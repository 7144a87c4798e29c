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
  Install(std::move(images), pixels.width(), pixels.height(), size);
}

void CardImageTable::Install(std::array<QImage, kCardImageSlots + 1> images, int width, int height, CardSize size,
                             SlotDrawer drawer) {
  FImages.swap(images);
  FDrawer = std::move(drawer);
  FCardWidth = width;
  FCardHeight = height;
  FCurrentCardSize = size;
  for (int slot = 0; slot <= kCardImageSlots; ++slot)
    FReady[static_cast<std::size_t>(slot)].store(!FImages[static_cast<std::size_t>(slot)].isNull(),
                                                 std::memory_order_release);
}

const QImage& CardImageTable::Slot(int slot) const {
  static const QImage none;
  if (slot < 1 || slot > kCardImageSlots) return none;
  const auto i = static_cast<std::size_t>(slot);
  if (FCardWidth > 0 && !FReady[i].load(std::memory_order_acquire)) {
    // Readers share the read lock, so the first use draws under a mutex of its own; no writer can
    // swap the table meanwhile.
    std::lock_guard lock(FDrawing);
    if (!FReady[i].load(std::memory_order_relaxed)) {
      const QSize size(FCardWidth, FCardHeight);
      const int back = slot - BackSlot(1) + 1;
      if (FDrawer) FImages[i] = FDrawer(slot, size);
      if (FImages[i].isNull() && back >= 1 && back <= 12) FImages[i] = DrawCardBack(back, size);
      FReady[i].store(true, std::memory_order_release);
    }
  }
  return FImages[i];
}

std::vector<int> CardImageTable::DrawnSlots() const {
  std::vector<int> drawn;
  for (int slot = 1; slot <= kCardImageSlots; ++slot)
    if (FReady[static_cast<std::size_t>(slot)].load(std::memory_order_acquire) &&
        !FImages[static_cast<std::size_t>(slot)].isNull())
      drawn.push_back(slot);
  return drawn;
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
