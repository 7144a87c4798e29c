/*
 * Checks the card image table built at each of the three fixed card sizes: which slots hold
 * pictures and at what size, rounded card shapes, suit colours, that faces and backs are all
 * distinct, how the masks relate to their pictures, and whether the corner index survives the
 * narrowest fans. The parameterised suite rebuilds the shared table in SetUp, and each test reads
 * it only while holding CardImageLock for reading; one test shows that Build's swap waits for such
 * a reader. Single-pixel cases pin the highlight tint and the selection inversion. The last test
 * shows that the picture back is rebuilt from what its file holds now, at every card size.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QReadLocker>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "presentation/card_images.h"
#include "presentation/picture_back.h"

namespace quillon {
namespace {

// Counts as red only a visible pixel whose red is above 120 and beats both green and blue by more
// than 60: (200, 40, 40) passes, while pink (200, 150, 150) does not.
bool IsRed(QRgb c) {
  return qAlpha(c) > 0 && qRed(c) > 120 && qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60;
}

// Each passing pixel adds the bool's value, 1.
int CountPixels(const QImage& image, bool (*test)(QRgb)) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += test(image.pixel(x, y));
  return n;
}

// Slot 66 and anything outside 1..kCardImageSlots hold no picture.
bool SlotExists(int slot) { return slot >= 1 && slot <= kCardImageSlots && slot != 66; }

class CardImageTableAtSize : public ::testing::TestWithParam<CardSize> {
 protected:
  void SetUp() override { CardImages().Build(GetParam()); }
  const QImage& Slot(int slot) { return CardImages().Slot(slot); }
};

TEST_P(CardImageTableAtSize, EverySlotHasTheCardSize) {
  const QSize expected = CardPixelSize(GetParam());
  QReadLocker lock(&CardImageLock());
  EXPECT_EQ(CardImages().CardWidth(), expected.width());
  EXPECT_EQ(CardImages().CardHeight(), expected.height());
  EXPECT_EQ(CardImages().CurrentCardSize(), GetParam());
  // The range runs one past each end, so slot 0 and kCardImageSlots + 1 are also checked to be
  // null.
  for (int slot = 0; slot <= kCardImageSlots + 1; ++slot) {
    SCOPED_TRACE(slot);
    if (SlotExists(slot)) {
      ASSERT_FALSE(Slot(slot).isNull());
      EXPECT_EQ(Slot(slot).size(), expected);
      EXPECT_TRUE(Slot(slot).hasAlphaChannel());
    } else {
      EXPECT_TRUE(Slot(slot).isNull());
    }
  }
}

// The four corner pixels must be fully transparent (the rounding) while the centre and points one
// pixel inside each edge must be fully opaque.
TEST_P(CardImageTableAtSize, CardsHaveRoundedCornersAndSolidMiddles) {
  QReadLocker lock(&CardImageLock());
  const int w = CardImages().CardWidth(), h = CardImages().CardHeight();
  std::vector<int> cards;
  for (int slot = 1; slot <= 65; ++slot) cards.push_back(slot);
  cards.push_back(kJokerImageSlot);
  for (int slot : cards) {
    SCOPED_TRACE(slot);
    const QImage& image = Slot(slot);
    for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
      EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    for (QPoint inside : {QPoint(w / 2, h / 2), QPoint(w / 2, 1), QPoint(1, h / 2), QPoint(w - 2, h / 2)})
      EXPECT_EQ(qAlpha(image.pixel(inside)), 255) << inside.x() << "," << inside.y();
  }
}

TEST_P(CardImageTableAtSize, RedSuitsAreRedAndBlackSuitsHaveNoRed) {
  QReadLocker lock(&CardImageLock());
  // Slots run clubs, diamonds, hearts, spades, ace to king each: 14 to 39 are the red ones.
  for (int slot = 1; slot <= 52; ++slot) {
    SCOPED_TRACE(slot);
    const int reds = CountPixels(Slot(slot), IsRed);
    if (slot >= 14 && slot <= 39) EXPECT_GT(reds, 20);
    else EXPECT_EQ(reds, 0);
  }
}

// Compares raw pixel bytes; a failed set insertion means an earlier slot held the same picture.
TEST_P(CardImageTableAtSize, FacesAndBacksAreAllDifferent) {
  QReadLocker lock(&CardImageLock());
  std::set<QByteArray> seen;
  for (int slot = 1; slot <= 65; ++slot) {
    const QImage& image = Slot(slot);
    const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    EXPECT_TRUE(seen.insert(bytes).second) << "slot " << slot << " repeats an earlier picture";
  }
  const QImage& joker = Slot(kJokerImageSlot);
  EXPECT_FALSE(seen.count(QByteArray(reinterpret_cast<const char*>(joker.constBits()), joker.sizeInBytes())));
}

// At every pixel, a mask and its inverse must have alphas that sum to exactly 255. The card-shape
// mask must also be non-transparent on exactly the pixels the ace of clubs face covers.
TEST_P(CardImageTableAtSize, InverseMasksComplementTheirMasks) {
  QReadLocker lock(&CardImageLock());
  const std::pair<int, int> pairs[] = {{kCardShapeMaskSlot, kCardShapeInverseSlot},
                                       {kEmptyOutlineMaskSlot, kEmptyOutlineInverseSlot}};
  for (auto [maskSlot, inverseSlot] : pairs) {
    const QImage& mask = Slot(maskSlot);
    const QImage& inverse = Slot(inverseSlot);
    for (int y = 0; y < mask.height(); ++y)
      for (int x = 0; x < mask.width(); ++x)
        ASSERT_EQ(qAlpha(mask.pixel(x, y)) + qAlpha(inverse.pixel(x, y)), 255) << maskSlot << " at " << x << "," << y;
  }
  // The card-shape mask covers exactly what a face covers.
  const QImage& face = Slot(FaceSlot(1, 1));
  const QImage& shape = Slot(kCardShapeMaskSlot);
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x)
      ASSERT_EQ(qAlpha(face.pixel(x, y)) > 0, qAlpha(shape.pixel(x, y)) > 0) << x << "," << y;
}

// Every drawn pixel of a marker must lie under its mask, and the mask must cover some, but not
// all, of the card area.
TEST_P(CardImageTableAtSize, MarkerMasksCoverTheirMarkers) {
  QReadLocker lock(&CardImageLock());
  const std::pair<int, int> pairs[] = {{kRingMarkerSlot, kRingMaskSlot},
                                       {kCrossMarkerSlot, kCrossMaskSlot},
                                       {kDownArrowSlot, kDownArrowMaskSlot},
                                       {kFoundationFrameSlot, kFoundationMaskSlot},
                                       {kEmptyOutlineSlot, kEmptyOutlineMaskSlot}};
  for (auto [imageSlot, maskSlot] : pairs) {
    SCOPED_TRACE(imageSlot);
    const QImage& image = Slot(imageSlot);
    const QImage& mask = Slot(maskSlot);
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, y)) > 0) {
          ASSERT_GT(qAlpha(mask.pixel(x, y)), 0) << x << "," << y;
        }
        covered += qAlpha(mask.pixel(x, y)) > 0;
      }
    EXPECT_GT(covered, 0);
    EXPECT_LT(covered, image.width() * image.height());
  }
}

// How much of a face's ink (0..255) lies in a pixel of the white card: its darkest channel's distance from white.
int InkAt(const QImage& face, int x, int y) {
  // For example, white (255, 255, 255) gives 0 and (200, 30, 30) gives 225.
  const QRgb c = face.pixel(x, y);
  return 255 - std::min({qRed(c), qGreen(c), qBlue(c)});
}

QImage Cut(const QImage& image, const QRectF& r) { return image.copy(r.toAlignedRect()); }

// How many pixels of the area are mostly ink.
int InkedPixels(const QImage& face, const QRectF& area) {
  // toAlignedRect rounds outward, and QRect's right and bottom are inclusive, hence the <= bounds.
  const QRect r = area.toAlignedRect();
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += InkAt(face, x, y) > 128;
  return n;
}

// A covered card shows a strip one fan step wide or high, less one pixel for the covering card's
// edge line. The rank and one suit mark must fit in each strip without overlapping, and each mark
// must be more than a sixth inked. The columns between the rank's right edge (rounded up) and
// suitBeside must stay nearly blank (ink below 60), so a wide rank does not spill.
TEST_P(CardImageTableAtSize, IndexShowsRankAndSuitInTheNarrowestFans) {
  const QSize size = CardPixelSize(GetParam());
  const QSize step = SmallestFanSteps(size);
  const CardIndexLayout at = IndexLayoutFor(size);
  // What a covered card shows: a strip one step wide (sideways fans) or one step high (downward
  // fans), less the covering card's edge line.
  const QRectF sideways(0, 0, step.width() - 1, size.height());
  const QRectF downwards(0, 0, size.width(), step.height() - 1);
  EXPECT_TRUE(sideways.contains(at.rank) && sideways.contains(at.suitBelow));
  EXPECT_TRUE(downwards.contains(at.rank) && downwards.contains(at.suitBeside));
  EXPECT_FALSE(at.rank.intersects(at.suitBelow) || at.rank.intersects(at.suitBeside));

  QReadLocker lock(&CardImageLock());
  for (int rank = 1; rank <= 13; ++rank) {
    SCOPED_TRACE(rank);
    for (int suit = 1; suit <= 4; ++suit) {
      const QImage& face = Slot(FaceSlot(suit, rank));
      for (const QRectF& mark : {at.rank, at.suitBelow, at.suitBeside})
        EXPECT_GT(InkedPixels(face, mark), mark.width() * mark.height() / 6)
            << "suit " << suit << ": little drawn at the mark " << mark.x() << "," << mark.y();
      // The rank stays inside its place: "10" is not cut by the next card of a sideways fan.
      for (int y = static_cast<int>(at.rank.top()); y < static_cast<int>(at.rank.bottom()); ++y)
        for (int x = static_cast<int>(std::ceil(at.rank.right())); x < static_cast<int>(at.suitBeside.left()); ++x)
          EXPECT_LT(InkAt(face, x, y), 60) << "suit " << suit << " at " << x << "," << y;
    }
    // Hearts and diamonds, clubs and spades: the suits of one colour differ in both visible corners.
    for (auto [a, b] : {std::pair{2, 3}, std::pair{1, 4}}) {
      const QImage& first = Slot(FaceSlot(a, rank));
      const QImage& second = Slot(FaceSlot(b, rank));
      EXPECT_NE(Cut(first, at.suitBelow), Cut(second, at.suitBelow)) << a << " and " << b;
      EXPECT_NE(Cut(first, at.suitBeside), Cut(second, at.suitBeside)) << a << " and " << b;
    }
  }
}

// Names each instance after its size, giving readable test names.
INSTANTIATE_TEST_SUITE_P(Sizes, CardImageTableAtSize,
                         ::testing::Values(CardSize::Small, CardSize::Normal, CardSize::Large),
                         [](const auto& info) {
                           switch (info.param) {
                             case CardSize::Small: return "Small";
                             case CardSize::Normal: return "Normal";
                             default: return "Large";
                           }
                         });

// The table is built at Normal (width 71) first. While this thread holds a read lock, the Large
// build cannot finish within 700 ms, and the table still reads 71 wide. Once the lock is released,
// the build completes and the width reads 89.
TEST(CardImageTable, BuildWaitsForReaders) {
  CardImages().Build(CardSize::Normal);
  QThread* builder = nullptr;
  {
    QReadLocker lock(&CardImageLock());
    builder = QThread::create([] { CardImages().Build(CardSize::Large); });
    builder->start();
    // Long enough for the drawing to finish; the swap itself must wait for this reader.
    EXPECT_FALSE(builder->wait(700));
    EXPECT_EQ(CardImages().CardWidth(), 71);
    EXPECT_EQ(CardImages().Slot(1).width(), 71);
  }
  ASSERT_TRUE(builder->wait(10000));
  delete builder;
  QReadLocker lock(&CardImageLock());
  EXPECT_EQ(CardImages().CardWidth(), 89);
  EXPECT_EQ(CardImages().Slot(1).width(), 89);
}

struct TintCase {
  QRgb before, after;
};

// Red and green above 80 each drop by 25, and blue above 80 drops by 65; values at or below 80
// stay. For example, (81, 80, 81) becomes (56, 80, 16), and white becomes (230, 230, 190).
TEST(CardLooks, HighlightLowersBrightChannels) {
  const TintCase cases[] = {
      {qRgb(200, 100, 50), qRgb(175, 75, 50)},    // blue at or below 80 stays
      {qRgb(80, 81, 150), qRgb(80, 56, 85)},      // 80 is not above 80
      {qRgb(81, 80, 81), qRgb(56, 80, 16)},
      {qRgb(255, 255, 255), qRgb(230, 230, 190)},
      {qRgb(0, 0, 0), qRgb(0, 0, 0)},
  };
  for (const TintCase& c : cases) {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, c.before);
    ApplyHighlightTint(image);
    EXPECT_EQ(image.pixel(0, 0), c.after) << std::hex << c.before;
  }
  QImage clear(1, 1, QImage::Format_ARGB32_Premultiplied);
  clear.fill(Qt::transparent);
  ApplyHighlightTint(clear);
  EXPECT_EQ(clear.pixel(0, 0), 0u);
}

// Inside the card shape each channel becomes 255 minus itself, so (10, 20, 30) turns into (245,
// 235, 225); the rounded corners outside the shape keep the table colour.
TEST(CardLooks, SelectionInvertsOnlyInsideTheCardShape) {
  const QSize size = CardPixelSize(CardSize::Normal);
  const QImage shape = DrawMarker(kCardShapeMaskSlot, size);
  // A composed picture: card-sized, opaque everywhere (the table shows in the corners).
  QImage composed(size, QImage::Format_ARGB32_Premultiplied);
  composed.fill(qRgb(10, 20, 30));
  ApplySelection(composed, shape);
  EXPECT_EQ(composed.pixel(size.width() / 2, size.height() / 2), qRgb(245, 235, 225));
  EXPECT_EQ(composed.pixel(1, size.height() / 2), qRgb(245, 235, 225));
  EXPECT_EQ(composed.pixel(0, 0), qRgb(10, 20, 30));
  EXPECT_EQ(composed.pixel(size.width() - 1, size.height() - 1), qRgb(10, 20, 30));

  // The mask placed at an offset in a larger picture leaves everything outside it alone.
  QImage larger(size.width() + 20, size.height() + 20, QImage::Format_ARGB32_Premultiplied);
  larger.fill(qRgb(10, 20, 30));
  // The offset places the mask's corner at (10, 10); pixels outside the mask, including its own
  // transparent corner, stay unchanged.
  ApplySelection(larger, shape, QPoint(10, 10));
  EXPECT_EQ(larger.pixel(5, 5), qRgb(10, 20, 30));
  EXPECT_EQ(larger.pixel(10, 10), qRgb(10, 20, 30));  // the mask's transparent corner
  EXPECT_EQ(larger.pixel(10 + size.width() / 2, 10 + size.height() / 2), qRgb(245, 235, 225));
  EXPECT_EQ(larger.pixel(larger.width() - 3, larger.height() / 2), qRgb(10, 20, 30));
}

// The picture back is rebuilt at every card size from its file, kept decoded or decoded again
// (a file smaller than its picture): every build gives the picture the file holds now.
TEST(PictureBack, RebuiltAtEachCardSizeFromWhatTheFileHolds) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  // Random red values keep the quality-100 JPEG larger than the decoded 378x522 picture, 378 × 522
  // × 3 = 591,948 bytes. The flat file stays smaller than that, so both branches named in the
  // comment above are exercised.
  QImage noise(700, 966, QImage::Format_RGB32);
  std::mt19937 random(3);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, qRgb(static_cast<int>(random() % 256), 40, 90));
  QImage flat(378, 522, QImage::Format_RGB32);
  flat.fill(qRgb(200, 30, 30));
  const QString photo = tmp.filePath("photo.jpg"), small = tmp.filePath("small.jpg");
  ASSERT_TRUE(noise.save(photo, "JPG", 100));
  ASSERT_TRUE(flat.save(small, "JPG", 90));
  ASSERT_GT(QFileInfo(photo).size(), 378 * 522 * 3);  // larger than its decoded picture: kept decoded
  ASSERT_LT(QFileInfo(small).size(), 378 * 522 * 3);  // smaller: decoded again
  // Builds the table at the size, then the back from the file, and copies the back under the lock
  // so a later rebuild cannot change the result.
  auto backAt = [](CardSize size, const QString& file) {
    CardImages().Build(size);
    EXPECT_TRUE(BuildPictureBack(file, false));
    QReadLocker lock(&CardImageLock());
    return PictureBack().copy();
  };
  for (const QString& file : {photo, small}) {
    SCOPED_TRACE(file.toStdString());
    const QImage normal = backAt(CardSize::Normal, file);
    EXPECT_EQ(normal.size(), CardPixelSize(CardSize::Normal));
    EXPECT_EQ(backAt(CardSize::Large, file).size(), CardPixelSize(CardSize::Large));
    EXPECT_EQ(backAt(CardSize::Normal, file), normal);
  }
  // The small file rewritten (another colour, another time): the next build shows the new picture.
  flat.fill(qRgb(30, 30, 200));
  ASSERT_TRUE(flat.save(small, "JPG", 90));
  // Moves the modification time a minute ahead, so the rewritten file is newer than the copy read
  // before.
  QFile(small).setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
  const QImage blue = backAt(CardSize::Normal, small);
  const QRgb centre = blue.pixel(blue.width() / 2, blue.height() / 2);
  EXPECT_GT(qBlue(centre), 150);
  EXPECT_LT(qRed(centre), 80);
}

}  // namespace
}  // namespace quillon
