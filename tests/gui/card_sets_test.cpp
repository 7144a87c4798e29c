/*
 * Tests the card-set code from the arithmetic that picks a card size up to loading, rescaling and
 * numbering whole decks. Helpers build resource libraries of flat-coloured pictures and write them
 * into a temporary program folder, so a slot's centre pixel shows which picture landed in it. The
 * CardSetLoading tests point a fresh CardSets at that folder and read results from the card image
 * table, which is shared and must be read under CardImageLock. Some state outlives a test, such as
 * DeckSuitsShown and the miniature deck strips, so those tests restore or clear it before they
 * end.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QReadLocker>
#include <QTemporaryDir>
#include <QWriteLocker>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <random>
#include <thread>

#include "config/settings.h"
#include "engine/board.h"
#include "imaging/downscale.h"
#include "presentation/card_scaling.h"
#include "presentation/imaging_qt.h"
#include "presentation/card_images.h"
#include "presentation/card_set_resources.h"
#include "presentation/card_sets.h"
#include "presentation/resource_library.h"
#include "presentation/svg_card_decks.h"
#include "shell/card_set_controller.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// ---- Size arithmetic ------------------------------------------------------------------------------

TEST(AutomaticCardSize, WidthOrHeightDecidesWithinTheLimits) {
  // The aspect is width over height, about 0.689. In the first case the width is 101, so the
  // height is 101 × 726 / 500 = 146.65, which comes out as 147.
  const double aspect = 500.0 / 726.0;
  // c and d feed LayoutWidth and LayoutHeight. availW and availH are the room the cards must fit
  // in, and the last two fields are the pixels expected back.
  const struct {
    const char* what;
    int c, d, availW, availH;
    bool jumbo;
    int width, height;
  } cases[] = {
      // A wide layout in a tall window: the width decides, the height follows the aspect ratio.
      {"width decides", 700, 400, 1000, 800, false, 101, 147},
      // A tall layout: the height decides and the width follows.
      {"height decides", 400, 700, 1000, 600, false, 56, 82},
      {"narrow window gives 16-pixel cards", 700, 400, 100, 800, false, 16, 23},
      {"very tall layout caps the height", 10, 100, 1000, 1000, false, 238, 345},
      {"huge window caps the width", 300, 100, 5000, 2000, false, 250, 363},
      // Jumbo ratios 1.2 x 1.5 make the layout 840 x 600: narrower cards than without.
      {"jumbo spacing", 700, 400, 1000, 800, true, 85, 123},
  };
  // SCOPED_TRACE tags each failure with the case's name, because all the cases share the same
  // lines.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AutoWidthInputs in;
    in.LayoutWidth = c.c;
    in.LayoutHeight = c.d;
    in.Aspect = aspect;
    in.Jumbo = c.jumbo;
    // The jumbo ratios are set for every case but only count where jumbo is true. The last case's
    // comment gives 700 × 1.2 = 840 and 400 × 1.5 = 600.
    in.JumboHorizontal = 1.2;
    in.JumboVertical = 1.5;
    in.AvailableWidth = c.availW;
    in.AvailableHeight = c.availH;
    const CardPixels card = AutomaticCardSize(in);
    EXPECT_EQ(card.Width, c.width);
    EXPECT_EQ(card.Height, c.height);
  }
  // A default AutoWidthInputs has no layout and no room, and the width falls to 0 instead of some
  // minimum.
  AutoWidthInputs none;
  EXPECT_EQ(AutomaticCardSize(none).Width, 0);  // no room or no layout: no width
}

// The frame is the window size minus the client size: 16 across and 40 down. The height also loses
// 3 more pixels, which is why the expectation has 40 + 3.
TEST(AvailableRoom, WindowMinusFrameToolbarsStatusBarAndMenu) {
  WindowMetrics m;
  m.ClientWidth = 1000;
  m.ClientHeight = 700;
  m.WindowWidth = 1016;
  m.WindowHeight = 740;
  m.TopToolbarHeight = 50;
  m.StatusBarHeight = 20;
  int w = 0, h = 0;
  AvailableRoom(m, w, h);
  EXPECT_EQ(w, 1000 - 16);
  EXPECT_EQ(h, 700 - 50 - 20 - (40 + 3));
  // In full screen the top toolbar is 0 and a side toolbar takes 30 from the width. The expected
  // height still takes 20 more than the status bar alone, beside the 43 of frame.
  m.FullScreen = true;
  m.SideToolbarWidth = 30;
  m.TopToolbarHeight = 0;
  AvailableRoom(m, w, h);
  EXPECT_EQ(w, 1000 - 16 - 30);
  EXPECT_EQ(h, 700 - 20 - 20 - 43);
}

// FitFixedSize is given the normal card's 71 × 96 pixels and scales the layout to each size. For
// example, a large card is 89 × 120, so 700 × 89 / 71 ≈ 877 and 450 × 120 / 96 ≈ 563.
TEST(FitFixedSize, StepsDownWhenTheLayoutDoesNotFit) {
  // c and d are the layout's extent at the normal size. workW and workH are the work area, and
  // expected is the size that should be chosen.
  const struct {
    int c, d;
    CardSize preferred;
    int workW, workH;
    CardSize expected;
  } cases[] = {
      {700, 450, CardSize::Large, 1280, 800, CardSize::Large},   // 877 x 563 fits
      {700, 450, CardSize::Large, 850, 800, CardSize::Normal},   // too wide for large, normal fits
      {700, 450, CardSize::Large, 1280, 580, CardSize::Normal},  // 563 > 580 - 29
      {700, 450, CardSize::Normal, 650, 800, CardSize::Small},
      {700, 450, CardSize::Small, 300, 300, CardSize::Small},
  };
  // When a size does not fit, the choice steps down. The smallest size is kept even when it does
  // not fit, as the 300 × 300 case shows.
  for (const auto& c : cases)
    EXPECT_EQ(FitFixedSize(71, 96, c.c, c.d, c.preferred, c.workW, c.workH), c.expected) << c.workW << "x" << c.workH;
}

TEST(CardSizeCommands, LimitsOfScalableAndFixedSteps) {
  // Scalable widths move in steps of 10. 250 and above have no larger step, and 20 has no smaller
  // one, while 21 still steps down to 11.
  EXPECT_EQ(ScalableWidthStep(110, true), 120);
  EXPECT_EQ(ScalableWidthStep(250, true), std::nullopt);
  EXPECT_EQ(ScalableWidthStep(255, true), std::nullopt);
  EXPECT_EQ(ScalableWidthStep(21, false), 11);
  EXPECT_EQ(ScalableWidthStep(20, false), std::nullopt);
  // The predicate says which sizes a set has. With set 3 and only Normal, there is no step either
  // way.
  const auto onlyNormal = [](CardSize s) { return s == CardSize::Normal; };
  EXPECT_EQ(FixedSizeStep(CardSize::Normal, true, 3, onlyNormal), std::nullopt);
  EXPECT_EQ(FixedSizeStep(CardSize::Normal, false, 3, onlyNormal), std::nullopt);
  // Set 0, the built-in set, steps down to Small even though the predicate denies Small, so the
  // predicate is not what limits it.
  EXPECT_EQ(FixedSizeStep(CardSize::Normal, false, 0, onlyNormal), CardSize::Small);  // the built-in set
  EXPECT_EQ(FixedSizeStep(CardSize::Large, true, 0, [](CardSize) { return true; }), std::nullopt);
  EXPECT_EQ(FixedSizeStep(CardSize::Small, true, 3, [](CardSize) { return true; }), CardSize::Normal);
}

// With a dpi of 1, slot 88 uses L from 89 pixels up, N from 71 to 88, and S at 70. Smaller widths
// take the longer suffixes.
TEST(PileIcons, NamesByWidthAndDpi) {
  const struct {
    int slot, width, dpi;
    const char* name;
  } cases[] = {
      {88, 100, 1, "BST88L"}, {88, 89, 1, "BST88L"},   {88, 88, 1, "BST88N"},    {88, 71, 1, "BST88N"},
      {88, 70, 1, "BST88S"},  {88, 54, 1, "BST88ES"},  {88, 45, 1, "BST88ESS"},  {88, 27, 1, "BST88ESMS"},
      {88, 150, 2, "BST88N"}, {88, 178, 2, "BST88L"},  {89, 48, 1, "BST89N"},    {89, 47, 1, "BST89S"},
      {90, 27, 1, "BST90SS"}, {90, 90, 2, "BST90S"},
  };
  // With a dpi of 2 the width is halved before the thresholds apply: 178 → 89 gives L and 150 → 75
  // gives N. Slot 89 has its own break, between 48 and 47.
  for (const auto& c : cases) EXPECT_EQ(PileIconName(c.slot, c.width, c.dpi), c.name) << c.slot << " " << c.width;
}

TEST(SuitModes, FacesShownInOneAndTwoSuitModes) {
  // DeckSuitsShown is global, so it is saved here and restored at the end. Other tests read it.
  const int saved = DeckSuitsShown;
  // With one suit shown, suit 2 is drawn as suit 4 and the rank is kept.
  DeckSuitsShown = 1;
  EXPECT_EQ(ShownSlot(FaceSlot(2, 5)), FaceSlot(4, 5));
  // With two suits shown, suit 1 maps to 4 and suit 2 maps to 3, while suit 3 and the backs are
  // left alone.
  DeckSuitsShown = 2;
  EXPECT_EQ(ShownSlot(FaceSlot(1, 13)), FaceSlot(4, 13));
  EXPECT_EQ(ShownSlot(FaceSlot(2, 1)), FaceSlot(3, 1));
  EXPECT_EQ(ShownSlot(FaceSlot(3, 7)), FaceSlot(3, 7));
  EXPECT_EQ(ShownSlot(BackSlot(13)), BackSlot(13));
  DeckSuitsShown = 4;
  EXPECT_EQ(ShownSlot(FaceSlot(2, 5)), FaceSlot(2, 5));
  DeckSuitsShown = saved;
}

// ---- Rescaling one picture -----------------------------------------------------------------------

TEST(CardScaling, NormalQualityIsTheBoxAverageAndEverySizeIsTheCardSize) {
  // A picture with detail in both directions, so that the filters differ.
  QImage source(200, 290, QImage::Format_RGB888);
  // A fixed seed keeps the random red channel the same on every run. The noise gives the filters
  // something to disagree on.
  std::mt19937 random(7);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      source.setPixel(x, y, qRgb(static_cast<int>(random() % 256), (x * 5) % 256, (y * 3) % 256));
  // 200 × 290 shrinks to 73 × 106, a reduction in both directions, so the box filter is really
  // used.
  const QSize card(73, 106);
  imaging::Bitmap box(card.width(), card.height(), imaging::PixelFormat::k24Bit);
  imaging::BoxDownscale24(ToBitmap(source), box);
  // The images are converted to RGB32 because QImage equality also compares formats, and the two
  // paths need not return the same one.
  const QImage expected = ToQImage(box).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(ResampleCardFace(source, card, false).convertToFormat(QImage::Format_RGB32), expected);
  EXPECT_EQ(DownscaleCardPicture(source, card).convertToFormat(QImage::Format_RGB32), expected);
  // The high-quality path must give different pixels. Otherwise the flag would have no effect.
  EXPECT_NE(ResampleCardFace(source, card, true).convertToFormat(QImage::Format_RGB32), expected);
  // Where the downscaler cannot shrink (a card larger than the picture, or beyond its 600-entry
  // tables) the picture still comes out at the card's size.
  for (QSize size : {QSize(250, 363), QSize(210, 200), QSize(620, 900)}) {
    // The picture is scaled up to 700 × 1000 so that DownscaleCardPicture shrinks even for 620 ×
    // 900, which is past the tables' reach.
    const QImage big = QImage(source).scaled(700, 1000);
    EXPECT_EQ(ResampleCardFace(source, size, false).size(), size);
    EXPECT_EQ(DownscaleCardPicture(big, size).size(), size);
  }
}

// ---- Loading sets from a program folder ---------------------------------------------------------

std::vector<uint8_t> Encoded(const QImage& image, const char* format) {
  // The encoding goes to an in-memory buffer, so no file is needed to build resource data.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, format).write(image);
  // The raw bytes of the chosen format, such as JPEG, BMP or PNG, are returned for storing as
  // RcData.
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

QImage Plain(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB888);
  image.fill(colour);
  return image;
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  // The file is written in binary mode so the encoded bytes arrive unchanged on every platform.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A scalable set of flat-coloured 200 x 290 pictures; face k is (k, 0, 0).
ResourceLibraryContent ScalableSet(bool jumbo = false) {
  ResourceLibraryContent c;
  // Resources 1 to 53 are faces. Red is k × 4, so face 53 is red 212, the value the joker slot is
  // later expected to show. JPEG is lossy, which is why the checks allow ±3.
  for (uint32_t k = 1; k <= 53; ++k) c.RcData[k] = Encoded(Plain(QSize(200, 290), QColor(k * 4, 0, 0)), "jpg");
  c.RcData[kScalableBackResource] = Encoded(Plain(QSize(200, 290), Qt::blue), "jpg");
  c.Strings[kSetNameString] = "Test";
  // The jumbo string is present only for jumbo sets. Its text "15" is what makes JumboSet true
  // when the set is loaded.
  if (jumbo) c.Strings[kSetJumboString] = "15";
  return c;
}

// A fixed-size set with faces at the given sizes; markers and joker only when complete.
ResourceLibraryContent FixedSet(std::initializer_list<CardSize> sizes, bool complete) {
  ResourceLibraryContent c;
  for (CardSize size : sizes) {
    // Normal faces have no offset. Small and large faces are stored at their own offsets, so one
    // library can hold all three sizes.
    const uint32_t offset = size == CardSize::Small ? kSmallSizeOffset : size == CardSize::Large ? kLargeSizeOffset : 0;
    const QSize px = CardPixelSize(size);
    // Faces carry green k × 4 so that a fixed set's faces can be told from a scalable set's red
    // ones.
    for (uint32_t k = 1; k <= 52; ++k) c.RcData[offset + k] = Encoded(Plain(px, QColor(0, k * 4, 0)), "bmp");
    // Resource 66 is filled yellow. The loading tests read it as the set's own back, checking red
    // 255 in BackSlot(13).
    c.RcData[offset + 66] = Encoded(Plain(px, Qt::yellow), "bmp");
    // An incomplete set keeps only its faces and its back, without the joker or markers. The
    // loader then has to borrow these or refuse the set.
    if (!complete) continue;
    c.RcData[offset + kFixedJokerResource] = Encoded(Plain(px, Qt::magenta), "bmp");
    for (uint32_t k = 67; k <= 79; ++k)
      if (k != 70) c.RcData[offset + k] = Encoded(DrawMarker(static_cast<int>(k), px), "png");
  }
  return c;
}

QRgb CentrePixel(int slot) {
  // The read lock is held while the slot is read, because a slot may be drawn at its first use.
  QReadLocker lock(&CardImageLock());
  const QImage& img = CardImages().Slot(slot);
  return img.pixel(img.width() / 2, img.height() / 2);
}

QSize TableSize() {
  QReadLocker lock(&CardImageLock());
  return QSize(CardImages().CardWidth(), CardImages().CardHeight());
}

class CardSetLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a new temporary folder, so the set files of one test never reach another.
    ASSERT_TRUE(tmp.isValid());
    folder = tmp.path().toStdString();
    sets.env.ProgramFolder = tmp.path();
    // CheckDefaultSizes runs after ProgramFolder is set, so it looks in the test's folder.
    sets.CheckDefaultSizes();
  }
  void Write(const char* name, const ResourceLibraryContent& c) { WriteBytes(folder / name, WriteResourceLibrary(c)); }

  QTemporaryDir tmp;
  fs::path folder;
  CardSets sets;
};

TEST_F(CardSetLoading, AMissingDefaultSetGivesTheBuiltInNormalCards) {
  // No file exists for the default scalable set, so loading falls back to the built-in cards. The
  // Large request becomes Normal, and the table is 71 × 96.
  sets.LoadCardSet(kBuiltInCardSet, kDefaultScalableCardSet, -1, CardSize::Large);
  EXPECT_EQ(sets.CurrentCardSet, kBuiltInCardSet);
  EXPECT_EQ(sets.CurrentCardSize, CardSize::Normal);
  EXPECT_FALSE(sets.ScalableSetLoaded);
  EXPECT_EQ(TableSize(), QSize(71, 96));
  EXPECT_TRUE(sets.SetHasOwnBack);
}

TEST_F(CardSetLoading, AScalableSetIsDecodedAndRescaledToAnyWidth) {
  // SCD1.DLL is the file looked up for kDefaultScalableCardSet in this test.
  Write("SCD1.DLL", ScalableSet(true));
  sets.LoadCardSet(kBuiltInCardSet, kDefaultScalableCardSet, -1, CardSize::Normal);
  ASSERT_TRUE(sets.ScalableSetLoaded);
  EXPECT_EQ(sets.CardSetKind, 2);
  EXPECT_TRUE(sets.JumboSet);
  EXPECT_NEAR(sets.SourceAspect(), 200.0 / 290.0, 1e-9);
  for (int w : {110, 37, 250}) {
    SCOPED_TRACE(w);
    ASSERT_TRUE(sets.RescaleTo(w));
    // The height is w × 1.45, rounded by nearbyint, which rounds halves to even by default. For
    // example, 110 gives 159.5 → 160, 37 gives 53.65 → 54, and 250 gives 362.5 → 362.
    const QSize size(w, static_cast<int>(std::nearbyint(w * 290.0 / 200.0)));
    EXPECT_EQ(TableSize(), size);
    QReadLocker lock(&CardImageLock());
    for (int slot = 1; slot <= kCardImageSlots; ++slot)
      if (slot != 66) {
        EXPECT_EQ(CardImages().Slot(slot).size(), size) << slot;
      }
    // The rounded corner is cut away; the middle shows the picture.
    EXPECT_LE(qAlpha(CardImages().Slot(5).pixel(0, 0)), 16);
    // Our drawn backs come at their first use, as they would have been drawn with the set.
    EXPECT_EQ(CardImages().Slot(BackSlot(7)), DrawCardBack(7, size));
    // The masks, overlays and shadows are made beside the faces, each into its own slot.
    for (int slot : {70, 80, 81, 82, 83, 84, 85, 86})
      EXPECT_EQ(CardImages().Slot(slot), DrawMarker(slot, size)) << slot;
  }
  // Every face lands in its own slot (the faces are made on two threads).
  for (int k = 1; k <= 52; ++k) EXPECT_NEAR(qRed(CentrePixel(k)), k * 4, 3) << k;
  // The set's back was encoded in blue, so a strong blue centre shows its own back is in use and
  // not a drawn one.
  EXPECT_GT(qBlue(CentrePixel(BackSlot(13))), 200);
  EXPECT_TRUE(sets.SetHasOwnBack);
  // A stop asked for before the rescale leaves the table as it was.
  std::atomic<bool> abort{true};
  // With the abort flag already set, RescaleTo returns false and the table stays at the 250 width
  // of the last loop.
  EXPECT_FALSE(sets.RescaleTo(80, &abort));
  EXPECT_EQ(TableSize().width(), 250);
}

std::vector<int> DrawnSlots() {
  QReadLocker lock(&CardImageLock());
  return CardImages().DrawnSlots();
}

TEST_F(CardSetLoading, ARescaleDrawsAheadOnlyWhatTheTableShowsAndTheRestAtItsFirstUse) {
  Write("SCD1.DLL", ScalableSet());
  sets.LoadCardSet(kBuiltInCardSet, kDefaultScalableCardSet, -1, CardSize::Normal);
  ASSERT_TRUE(sets.ScalableSetLoaded);
  {
    QWriteLocker lock(&CardImageLock());
    // Installing an empty table clears every slot, so the drawn-slot list starts empty.
    CardImages().Install({}, 0, 0, CardSize::Normal);  // a start: no table yet
  }
  ASSERT_TRUE(sets.RescaleTo(110));
  // 110 × 1.45 = 159.5, and nearbyint rounds the half to the even 160.
  EXPECT_EQ(TableSize(), QSize(110, 160));
  EXPECT_TRUE(DrawnSlots().empty());
  // What the table shows is drawn when it first asks: two faces, the set's back, an empty pile's outline.
  EXPECT_NEAR(qRed(CentrePixel(5)), 20, 3);
  EXPECT_NEAR(qRed(CentrePixel(40)), 160, 3);
  EXPECT_GT(qBlue(CentrePixel(BackSlot(13))), 200);
  {
    QReadLocker lock(&CardImageLock());
    EXPECT_EQ(CardImages().Slot(kEmptyOutlineSlot), DrawMarker(kEmptyOutlineSlot, QSize(110, 160)));
  }
  const std::vector<int> shown = {5, 40, BackSlot(13), kEmptyOutlineSlot};
  // DrawnSlots keeps the order of the first requests: 5, 40, the back, then the outline.
  EXPECT_EQ(DrawnSlots(), shown);
  // A rescale draws those ahead at the new size, and only those.
  ASSERT_TRUE(sets.RescaleTo(80));
  // After the rescale to 80 (80 × 1.45 = 116), exactly the four slots shown before are drawn
  // again, and no others.
  EXPECT_EQ(DrawnSlots(), shown);
  {
    QReadLocker lock(&CardImageLock());
    for (int slot : shown) EXPECT_EQ(CardImages().Slot(slot).size(), QSize(80, 116)) << slot;
    EXPECT_EQ(CardImages().Slot(kEmptyOutlineSlot), DrawMarker(kEmptyOutlineSlot, QSize(80, 116)));
    // Slot 66 stays an empty image however often it is asked for, so reading it does not add it to
    // the drawn slots.
    EXPECT_EQ(CardImages().Slot(66), QImage());  // no picture, whenever asked
  }
  EXPECT_NEAR(qRed(CentrePixel(5)), 20, 3);
  EXPECT_NEAR(qRed(CentrePixel(6)), 24, 3);  // and the others as before, when first asked for
  // The joker slot shows face 53's red 212, so it is taken from the set's resource 53.
  EXPECT_NEAR(qRed(CentrePixel(kJokerImageSlot)), 212, 3);
}

TEST_F(CardSetLoading, AScalableSetIsReadFromItsFileAndAChangedFileGivesOurOwnFaces) {
  Write("SCD1.DLL", ScalableSet());
  sets.LoadCardSet(kBuiltInCardSet, kDefaultScalableCardSet, -1, CardSize::Normal);
  ASSERT_TRUE(sets.ScalableSetLoaded);
  {
    QWriteLocker lock(&CardImageLock());
    // Installing an empty table means no face is drawn ahead of the file change below.
    CardImages().Install({}, 0, 0, CardSize::Normal);  // nothing shown yet
  }
  ASSERT_TRUE(sets.RescaleTo(110));
  EXPECT_NEAR(qRed(CentrePixel(5)), 20, 3);
  // The set's file replaced after loading (same name, other pictures): the faces not drawn yet are
  // not taken from the new file, whose pictures need not match the ones shown; our painter draws them.
  Write("SCD1.DLL", FixedSet({CardSize::Normal}, true));
  const fs::path file = folder / "SCD1.DLL";
  // The modification time is moved an hour ahead so the change is seen even when both writes fall
  // on the same timestamp.
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::hours(1));
  QReadLocker lock(&CardImageLock());
  const QSize size(110, 160);
  // Slots not yet drawn come from the program's own painter at 110 × 160, not from the replaced
  // file.
  EXPECT_EQ(CardImages().Slot(6), DrawCardFace(1, 6, size));
  EXPECT_EQ(CardImages().Slot(kJokerImageSlot), DrawJoker(size));
  // (55, 80) is the centre of a 110 × 160 card. Slot 5 keeps the picture drawn before the change.
  EXPECT_NEAR(qRed(CardImages().Slot(5).pixel(55, 80)), 20, 3);  // drawn before the change
}

TEST_F(CardSetLoading, ARescaleThatEndsAfterAnotherSetWasChosenLeavesThatSet) {
  // Large pictures rescaled to a large width take a while; the built-in set is loaded meanwhile.
  ResourceLibraryContent c;
  // One large picture is shared by all faces and the back. Shrinking 1600 × 2320 keeps
  // RescaleTo(250) busy long enough for the second load to happen during it.
  const std::vector<uint8_t> picture = Encoded(Plain(QSize(1600, 2320), Qt::red), "jpg");
  for (uint32_t k = 1; k <= 53; ++k) c.RcData[k] = picture;
  c.RcData[kScalableBackResource] = picture;
  Write("SCD1.DLL", c);
  sets.LoadCardSet(kBuiltInCardSet, kDefaultScalableCardSet, -1, CardSize::Normal);
  ASSERT_TRUE(sets.ScalableSetLoaded);
  // The rescale runs on its own thread while this thread loads the built-in set.
  std::thread rescale([&] { sets.RescaleTo(250); });
  sets.LoadCardSet(kDefaultScalableCardSet, kBuiltInCardSet, 1, CardSize::Normal);
  rescale.join();
  EXPECT_EQ(sets.CurrentCardSet, kBuiltInCardSet);
  EXPECT_FALSE(sets.ScalableSetLoaded);
  EXPECT_EQ(TableSize(), QSize(71, 96));
  // The scalable faces are pure red, so red 255 would mean the late rescale had written its faces
  // over the built-in table.
  EXPECT_NE(qRed(CentrePixel(1)), 255) << "a face of the scalable set";
}

TEST_F(CardSetLoading, MiniatureDeckStripsAreReadWhenFirstAskedFor) {
  // Loading at start-up, before any strip exists, shows that strips are read later, when first
  // asked for.
  LoadSmallDeckBitmaps(tmp.path());
  // Written after start-up: a strip is read when a preview first asks for its width.
  ASSERT_TRUE(QDir(tmp.path()).mkpath("resources"));
  // A strip is kMiniatureDeckCells cells wide, one per cell, and 21 pixels high for a 15-pixel
  // card.
  QImage strip(15 * kMiniatureDeckCells, 21, QImage::Format_RGB888);
  strip.fill(Qt::darkGreen);
  ASSERT_TRUE(strip.save(tmp.path() + "/resources/" + MiniatureDeckName(15) + ".png"));
  QImage wrong(19 * kMiniatureDeckCells, 20, QImage::Format_RGB888);  // one row short
  wrong.fill(Qt::darkGreen);
  ASSERT_TRUE(wrong.save(tmp.path() + "/resources/" + MiniatureDeckName(19) + ".png"));
  const MiniatureDeck* deck = SmallDeck(15);
  ASSERT_NE(deck, nullptr);
  EXPECT_EQ(deck->Strip.size(), strip.size());
  EXPECT_EQ(deck->Cell(kMiniatureJokerCell).size(), QSize(15, 21));
  // A second request returns the same pointer, so the strip is read once and cached.
  EXPECT_EQ(SmallDeck(15), deck);
  EXPECT_EQ(SmallDeck(19), nullptr);  // damaged
  EXPECT_EQ(SmallDeck(22), nullptr);  // missing
  EXPECT_EQ(SmallDeck(16), nullptr);  // not one of the eight widths
  // Loading from an empty folder path drops the cached strips, which leaves this shared state
  // clear for other tests.
  LoadSmallDeckBitmaps(QString());
  EXPECT_EQ(SmallDeck(15), nullptr);
}

TEST_F(CardSetLoading, RandomChoiceTakesTheKindsAskedForAndTheDesktopDecksWithTheScalableOnes) {
  Write("SCD1.DLL", ScalableSet());
  // scd3.dll becomes set 20003. SCD1.DLL is the default scalable set, which the candidates never
  // include.
  Write("scd3.dll", ScalableSet());
  Write("cdeck4.dll", FixedSet({CardSize::Normal}, true));
  Write("cdeck5.dll", FixedSet({CardSize::Small}, true));
  const std::vector<SvgDeck> desktop = {{kFirstSvgCardSet, "/decks/a.svg", "A"}, {kFirstSvgCardSet + 1, "/decks/b.svg", "B"}};
  const int svgA = kFirstSvgCardSet, svgB = kFirstSvgCardSet + 1;
  const struct {
    bool fixed, scalable;
    CardSize size;
    std::vector<int> expected;
  } cases[] = {
      {true, false, CardSize::Normal, {0, 4}},
      {true, false, CardSize::Small, {0, 5}},
      {false, true, CardSize::Normal, {20003, svgA, svgB}},  // never the default scalable set
      {true, true, CardSize::Normal, {0, 4, 20003, svgA, svgB}},
      {false, false, CardSize::Normal, {}},
  };
  for (const auto& c : cases) {
    sets.CurrentCardSize = c.size;
    // The current card size limits the fixed candidates to sets having that size: cdeck4 for
    // Normal, cdeck5 for Small, and the built-in set 0 in both.
    std::vector<int> got = sets.RandomCardSetCandidates(c.fixed, c.scalable, desktop);
    // The list is sorted before comparing, since the test checks only membership and not order.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.expected) << c.fixed << c.scalable << static_cast<int>(c.size);
  }
}

TEST_F(CardSetLoading, FixedSetSizesAndIncompleteSets) {
  // cdeck4 has all three sizes, cdeck5 only Normal, and cdeck6 Normal and Large without the joker
  // and markers.
  Write("cdeck4.dll", FixedSet({CardSize::Small, CardSize::Normal, CardSize::Large}, true));
  Write("cdeck5.dll", FixedSet({CardSize::Normal}, true));
  Write("cdeck6.dll", FixedSet({CardSize::Normal, CardSize::Large}, false));
  const struct {
    const char* what;
    int set;
    CardSize size;
    int expectedSet;
    CardSize expectedSize;
    QSize pixels;
  } cases[] = {
      {"complete set, large", 4, CardSize::Large, 4, CardSize::Large, {89, 120}},
      {"complete set, small", 4, CardSize::Small, 4, CardSize::Small, {55, 74}},
      {"a set lacking the size gives the built-in cards", 5, CardSize::Small, 0, CardSize::Normal, {71, 96}},
      {"an incomplete set at the normal size borrows the built-in extras", 6, CardSize::Normal, 6, CardSize::Normal, {71, 96}},
      {"an incomplete set at another size is refused", 6, CardSize::Large, 0, CardSize::Normal, {71, 96}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the default scalable set, so the result depends only on the set and
    // size asked for.
    sets.LoadCardSet(kDefaultScalableCardSet, c.set, -1, c.size);
    EXPECT_EQ(sets.CurrentCardSet, c.expectedSet);
    EXPECT_EQ(sets.CurrentCardSize, c.expectedSize);
    EXPECT_EQ(TableSize(), c.pixels);
    if (c.expectedSet != 0) {
      // Face 3 has green 12 in FixedSet, so green above 5 shows the set's own face and not a
      // built-in one.
      EXPECT_GT(qGreen(CentrePixel(3)), 5);                  // the set's face 3
      EXPECT_EQ(qRed(CentrePixel(BackSlot(13))), 255);       // its own (yellow) back
      EXPECT_TRUE(sets.SetHasOwnBack);
    }
  }
  EXPECT_TRUE(sets.CustomNormalSizeExists);
  EXPECT_TRUE(sets.CustomLargeSizeExists);
  // The Custom*SizeExists flags describe the last set file opened, so they hold cdeck6's sizes and
  // not the current set's.
  EXPECT_FALSE(sets.CustomSmallSizeExists);  // flags of cdeck6, the last one opened
  EXPECT_TRUE(sets.SetHasSize(4, CardSize::Small));
  EXPECT_FALSE(sets.SetHasSize(5, CardSize::Large));
  EXPECT_TRUE(sets.SetHasSize(0, CardSize::Normal));
}

TEST_F(CardSetLoading, DamagedSetFilesFallBackWithoutCrashing) {
  const auto good = WriteResourceLibrary(ScalableSet());
  // The fixed seed makes the damage repeat from run to run, and the 16 rounds give each kind of
  // damage 4 times.
  std::mt19937 random(99);
  for (int round = 0; round < 16; ++round) {
    std::vector<uint8_t> bytes = good;
    switch (round % 4) {
      // The file is cut to a random length shorter than the whole, which may be empty.
      case 0: bytes.resize(random() % bytes.size()); break;                             // truncated
      // 50 random bytes are overwritten at random places, and the length is kept.
      case 1: for (int k = 0; k < 50; ++k) bytes[random() % bytes.size()] = random(); break;  // changed bytes
      // The file becomes random bytes of a random length under 5000, possibly none.
      case 2: bytes.assign(random() % 5000, 0); for (auto& b : bytes) b = random(); break;  // random bytes
      // Bytes 0x3C and 0x3D hold the offset of the executable header. Setting both to 0xFF points
      // it at the wrong place.
      case 3: bytes[0x3C] = 0xFF; bytes[0x3D] = 0xFF; break;                              // wrong header offset
    }
    WriteBytes(folder / "scd3.dll", bytes);
    sets.LoadCardSet(kBuiltInCardSet, kScalableCardSetBase + 3, -1, CardSize::Normal);
    // Damage may still leave a usable set. In that case it must load and rescale; otherwise the
    // built-in 71 × 96 cards must be in place.
    if (sets.ScalableSetLoaded) {
      EXPECT_EQ(sets.CurrentCardSet, kScalableCardSetBase + 3);
      EXPECT_TRUE(sets.RescaleTo(60));
    } else {
      EXPECT_EQ(sets.CurrentCardSet, kBuiltInCardSet);
      EXPECT_EQ(TableSize(), QSize(71, 96));
    }
    // Switching back to the built-in set gives each round the same starting point.
    sets.LoadCardSet(sets.CurrentCardSet, kBuiltInCardSet, 1, CardSize::Normal);
  }
}

// ---- The window's side: resizes during a rescale ---------------------------------------------------

TEST(CardSetController, RepeatedResizesLeaveOneWorkerAndTheLastWidth) {
  QTemporaryDir tmp;
  const fs::path folder = tmp.path().toStdString();
  WriteBytes(folder / "scd1.dll", WriteResourceLibrary(ScalableSet()));
  TBoard board;
  Settings settings;
  settings.SetBool("AutoCardSetSizing", true);
  CardSetEnvironment env;
  env.ProgramFolder = tmp.path();
  CardSetController controller(board, settings, env);
  int roomWidth = 900;
  // The lambda captures roomWidth by reference, so each WindowResized sees the width set by the
  // loop. The 2000-pixel height makes the width decide the card size.
  controller.Metrics = [&] {
    WindowMetrics m;
    m.ClientWidth = m.WindowWidth = roomWidth;
    m.ClientHeight = m.WindowHeight = 2000;  // the width decides
    return m;
  };
  controller.LayoutGameType = [] { return 1; };
  controller.GameDealt = [] { return true; };
  int relayouts = 0;
  controller.Relayout = [&] { ++relayouts; };
  // Start loads the scalable set from scd1.dll, and the loaded state is read back through
  // CardSetState.
  controller.Start();
  ASSERT_TRUE(CardSetState().ScalableSetLoaded);
  const int first = TableSize().width();

  int wanted = 0;
  // 21 widths, from 400 to 1400 in steps of 50, arrive faster than a rescale finishes.
  for (roomWidth = 400; roomWidth <= 1400; roomWidth += 50) {
    controller.WindowResized();
    wanted = controller.WantedScalableWidth();
    // At once the cards take the new size, with the old pictures until the rescale is done.
    EXPECT_EQ(board.CardWidth, wanted) << roomWidth;
  }
  const int laidOut = relayouts;
  ASSERT_NE(controller.Worker(), nullptr);
  // The wait is limited to 20000 ms. A ReturnValue of 1 here marks a rescale that completed.
  ASSERT_TRUE(controller.Worker()->wait(20000));
  EXPECT_EQ(controller.Worker()->ReturnValue(), 1);
  // processEvents delivers the finished worker's hand-over to this thread. Only after it does the
  // table show the last wanted width.
  QCoreApplication::processEvents();
  EXPECT_NE(wanted, first);
  EXPECT_EQ(TableSize().width(), wanted);
  EXPECT_EQ(board.CardWidth, wanted);
  // One relayout for all 21 resizes shows that earlier rescales were given up and only the last
  // one was handed over.
  EXPECT_EQ(relayouts, laidOut + 1);  // only the last rescale is handed over
  controller.StopWorker();
}

}  // namespace
}  // namespace quillon

namespace quillon {
namespace {

// A deck of plain rectangles with the element names desktop decks use.
QString TinySvgDeck(bool kdeNames, bool withBack) {
  // The canvas is large enough for 13 ranks 110 apart and 4 suits 160 apart, and for the back at x
  // 1500.
  QString svg = "<svg xmlns='http://www.w3.org/2000/svg' width='2000' height='700'>";
  const char* suits[] = {"club", "diamond", "heart", "spade"};
  const char* ranks[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
  for (int s = 0; s < 4; ++s)
    for (int r = 0; r < 13; ++r) {
      // KDE decks name elements rank_suit, such as 3_diamond; the others use suit_rank, such as
      // diamond_3.
      const QString id = kdeNames ? QString("%1_%2").arg(ranks[r], suits[s]) : QString("%1_%2").arg(suits[s], ranks[r]);
      // Each card's red is its suit × 13 + rank + 1, so the three of diamonds (suit 1, rank 2) is
      // 16.
      svg += QString("<rect id='%1' x='%2' y='%3' width='100' height='150' fill='rgb(%4,0,0)'/>")
                 .arg(id).arg(r * 110).arg(s * 160).arg(s * 13 + r + 1);
    }
  if (withBack) svg += "<rect id='back' x='1500' y='0' width='100' height='150' fill='blue'/>";
  return svg + "</svg>";
}

TEST(SvgCardDecks, FoundByElementNamesAndDrawnAtAnyWidth) {
  QTemporaryDir tmp;
  QDir dir(tmp.path());
  dir.mkpath("kde/svg-test");
  auto write = [&](const QString& name, const QString& text) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
  };
  // A KDE deck is a folder whose index.desktop gives the name and the SVG file. GNOME decks are
  // loose SVG files.
  write("kde/svg-test/index.desktop", "[KDE Backdeck]\nName=Test Deck\nSVG=test.svg\n");
  write("kde/svg-test/test.svg", TinySvgDeck(true, true));
  dir.mkpath("gnome");
  write("gnome/plain.svg", TinySvgDeck(false, true));
  write("gnome/noback.svg", TinySvgDeck(false, false));
  // The broken file is cut off mid-element, so it is not valid SVG.
  write("gnome/broken.svg", "<svg><rect id='1_club'");
  // Scanning lists all four files, the broken one and the one without a back included. Loading is
  // what rejects them.
  const auto decks = ScanSvgDecks({dir.filePath("kde"), dir.filePath("gnome")});
  ASSERT_EQ(decks.size(), 4u);
  EXPECT_EQ(decks[0].Name, "Test Deck");
  for (const SvgDeck& d : decks) EXPECT_TRUE(IsSvgCardSet(d.Id) && IsScalableCardSet(d.Id)) << d.Id;
  int loaded = 0;
  for (const SvgDeck& d : decks) {
    const auto deck = SvgCardDeck::Load(d.Path);
    if (!deck) continue;
    ++loaded;
    EXPECT_NEAR(deck->Aspect(), 100.0 / 150.0, 1e-6);
    for (int w : {40, 200}) {
      // FaceSlot(2, 3) is drawn from the diamond_3 element, whose red is 13 + 3. The checks sample
      // the centre at both widths.
      const QImage face = deck->Render(FaceSlot(2, 3), QSize(w, w * 3 / 2));  // the three of diamonds
      ASSERT_EQ(face.size(), QSize(w, w * 3 / 2));
      EXPECT_EQ(qRed(face.pixel(w / 2, w * 3 / 4)), 13 + 3);
      EXPECT_EQ(qGreen(face.pixel(w / 2, w * 3 / 4)), 0);
    }
    // Slot 54 is drawn from the blue back element.
    EXPECT_GT(qBlue(deck->Render(54, QSize(50, 75)).pixel(25, 37)), 200);
  }
  EXPECT_EQ(loaded, 2);  // the deck without a back and the broken file are not offered
  // The broken deck has no desktop entry, so its name is made from its file name.
  EXPECT_EQ(decks[1].Name, "Broken");
  // The file names cover underscores, hyphens, doubled separators and Cyrillic letters, each
  // mapped to a display name.
  for (const auto& [file, name] : std::vector<std::pair<QString, QString>>{
           {"anglo_modern_4_color", "Anglo Modern 4 Color"}, {"swiss-xvii", "Swiss XVII"},
           {"guyenne-classic", "Guyenne Classic"}, {"атласные", "Атласные"}, {"a__b_", "A B"}, {"civil", "Civil"}})
    EXPECT_EQ(DeckNameOfFile(file), name) << file.toStdString();
}

// A stored "CardSet" keeps naming its deck when other decks come and go, and two decks never share
// a number, even when their keys land on the same one.
TEST(SvgCardDecks, NumbersDoNotDependOnTheOtherDecks) {
  QTemporaryDir tmp;
  QDir dir(tmp.path());
  auto write = [&](const QString& name, const QString& text) {
    dir.mkpath(QFileInfo(dir.filePath(name)).path());
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
  };
  write("kde/svg-m/index.desktop", "[KDE Backdeck]\nName=M\nSVG=m.svg\n");
  // A bare <svg/> is enough for a deck to be numbered, because scanning does not load the
  // pictures.
  write("kde/svg-m/m.svg", "<svg/>");
  write("gnome/b.svg", "<svg/>");
  write("gnome/t.svg", "<svg/>");
  const QStringList folders{dir.filePath("kde"), dir.filePath("gnome")};
  auto numbers = [&] {
    std::map<QString, int> byFile;
    // The numbers are keyed by file name, so they can be compared across scans.
    for (const SvgDeck& d : ScanSvgDecks(folders)) byFile[QFileInfo(d.Path).fileName()] = d.Id;
    return byFile;
  };
  const auto before = numbers();
  ASSERT_EQ(before.size(), 3u);
  std::set<int> distinct;
  for (const auto& [file, id] : before) distinct.insert(id);
  EXPECT_EQ(distinct.size(), 3u);
  // A deck installed in front of the others in every order (by folder, by name), one removed.
  write("gnome/a.svg", "<svg/>");
  write("kde/svg-a/index.desktop", "[KDE Backdeck]\nName=A\nSVG=a2.svg\n");
  write("kde/svg-a/a2.svg", "<svg/>");
  ASSERT_TRUE(QFile::remove(dir.filePath("gnome/b.svg")));
  const auto after = numbers();
  ASSERT_EQ(after.size(), 4u);
  for (const char* kept : {"m.svg", "t.svg"}) EXPECT_EQ(after.at(kept), before.at(kept)) << kept;

  std::vector<SvgDeck> same(3);
  // Two decks with the same key x.svg land on the same number, so the second takes the next one
  // up.
  NumberSvgDecks(same, {"x.svg", "x.svg", "y.svg"});
  EXPECT_EQ(same[1].Id, same[0].Id + 1);
  // Every number stays within 2^24 of kFirstSvgCardSet.
  for (const SvgDeck& d : same) EXPECT_TRUE(d.Id >= kFirstSvgCardSet && d.Id < kFirstSvgCardSet + int{1 << 24});
}

}  // namespace
}  // namespace quillon
