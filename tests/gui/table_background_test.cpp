#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QReadLocker>
#include <QSemaphore>
#include <QTemporaryDir>

#include <mutex>

#include "config/settings.h"
#include "presentation/builtin_pictures.h"
#include "presentation/card_images.h"
#include "presentation/picture_back.h"
#include "presentation/program_folder.h"
#include "presentation/random_appearance.h"
#include "presentation/table_background.h"

namespace quillon {
namespace {

// A picture whose every pixel differs from its neighbours, so copies and shifts show.
QImage Gradient(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
  return image;
}

QString Save(const QTemporaryDir& dir, const QString& name, QSize size, const char* format = "BMP") {
  const QString path = dir.filePath(name);
  EXPECT_TRUE(Gradient(size).save(path, format));
  return path;
}

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  QFile f(dir.filePath(name));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return f.fileName();
}

QSize TablePictureSize() {
  QReadLocker lock(&CardImageLock());
  return Backgrounds().TablePicture.size();
}

bool HasPictureSource() {
  QReadLocker lock(&CardImageLock());
  return Backgrounds().PictureSource.has_value();
}

TEST(TableBackground, LargePicturesAreStretchedFromSixHundredAndOneByFourHundredAndOne) {
  const struct {
    QSize size;
    bool large;
  } cases[] = {{{601, 401}, true}, {{601, 400}, false}, {{600, 401}, false}, {{4000, 3000}, true}, {{1, 1}, false}};
  for (const auto& c : cases) EXPECT_EQ(IsLargePicture(c.size), c.large) << c.size.width() << "x" << c.size.height();
}

TEST(TableBackground, SmallPicturesAreTiledInWholeCopiesOfAtLeast256By200) {
  const struct {
    QSize picture, tile;
  } cases[] = {{{100, 90}, {300, 270}}, {{256, 200}, {256, 200}}, {{255, 200}, {510, 200}},
               {{300, 10}, {300, 200}}, {{601, 400}, {601, 400}}};
  for (const auto& c : cases) EXPECT_EQ(TileSize(c.picture), c.tile) << c.picture.width() << "x" << c.picture.height();

  const QImage picture = Gradient({100, 90});
  const QImage tile = BuildTile(picture);
  ASSERT_EQ(tile.size(), QSize(300, 270));
  for (QPoint at : {QPoint(0, 0), QPoint(150, 100), QPoint(299, 269), QPoint(205, 95)})
    EXPECT_EQ(tile.pixel(at), picture.pixel(at.x() % 100, at.y() % 90)) << at.x() << "," << at.y();
}

TEST(TableBackground, GradientBandsRunFromTheColourToBlack) {
  const QColor green(0, 128, 0);
  auto two = GradientBands(green, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].Color, green);
  EXPECT_EQ(two[1].Color, QColor(Qt::black));
  EXPECT_EQ(two[1].Start, 1);
  EXPECT_EQ(two[1].Extent, 1);

  // 1000 pixels: 160 bands of 6, the last band black, then 40 black pixels at the far end.
  auto bands = GradientBands(QColor(200, 100, 50), 1000);
  ASSERT_EQ(bands.size(), 161u);
  EXPECT_EQ(bands[0].Color, QColor(200, 100, 50));
  EXPECT_EQ(bands[1].Color, QColor(200 - 200 / 159, 100 - 100 / 159, 50));
  EXPECT_EQ(bands[159].Color, QColor(Qt::black));
  EXPECT_EQ(bands[160].Start, 960);
  EXPECT_EQ(bands[160].Extent, 40);
  EXPECT_EQ(bands[160].Color, QColor(Qt::black));

  auto one = GradientBands(green, 1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].Color, green);
  EXPECT_TRUE(GradientBands(green, 0).empty());
}

TEST(TableBackground, GradientExtendersFollowCardAndLayoutSize) {
  EXPECT_EQ(GradientExtenders(71, 96, {646, 382}, 108), QSize(650, 650));
  EXPECT_EQ(GradientExtenders(71, 96, {646, 382}, 398), QSize(400, 650));
  EXPECT_EQ(GradientExtenders(89, 120, {646, 382}, 108), QSize(7 * 89, 5 * 120));
  EXPECT_EQ(GradientExtenders(89, 120, {957, 601}, 58), QSize(11 * 89, 9 * 120));
}

TEST(TableBackground, TheFadingHandlerPaintsTheBandsFromTheTableOrigin) {
  TableBackground background(PictureFolders::In("/nonexistent", "/nonexistent"));
  background.State.Fade = true;
  background.State.Color = QColor(0, 160, 0);
  background.SetPatternType();
  ASSERT_EQ(background.OnPaint(), &TableBackground::FormGradientPaint);
  background.SetGradientArea({158, 150}, {2, 10});  // 160 x 160: one band per pixel
  QImage table(200, 200, QImage::Format_RGB32);
  QPainter p(&table);
  background.Paint(p, table.rect());
  p.end();
  EXPECT_EQ(QColor(table.pixel(5, 0)), QColor(0, 160, 0));
  EXPECT_EQ(QColor(table.pixel(5, 159)), QColor(Qt::black));
  EXPECT_EQ(QColor(table.pixel(5, 80)), QColor(0, 160 - 80 * 160 / 159, 0));
  EXPECT_EQ(QColor(table.pixel(180, 5)), QColor(Qt::black));  // beyond the gradient
}

class PictureBackgroundTest : public ::testing::Test {
 protected:
  TableBackground background{PictureFolders::In("/nonexistent", "/nonexistent")};
  QTemporaryDir dir;

  void UseFile(const QString& file) {
    background.State.Pattern_Type = kPatternFile;
    background.State.Board_Pattern_File = file;
    background.SetPatternType();
  }
};

TEST_F(PictureBackgroundTest, ASmallPictureBecomesATileAndALargeOneIsFittedToTheTable) {
  UseFile(Save(dir, "small.bmp", {100, 90}));
  EXPECT_EQ(background.OnPaint(), &TableBackground::FormPatternPaint);
  EXPECT_FALSE(HasPictureSource());
  EXPECT_EQ(TablePictureSize(), QSize(300, 270));

  UseFile(Save(dir, "wide.bmp", {601, 400}));
  EXPECT_FALSE(HasPictureSource());
  EXPECT_EQ(TablePictureSize(), QSize(601, 400));

  // The first fit after start-up is done at once.
  background.State.ThreadedBackground = false;
  background.FormResize({800, 500});
  UseFile(Save(dir, "large.jpg", {601, 401}, "JPG"));
  EXPECT_TRUE(HasPictureSource());
  EXPECT_EQ(TablePictureSize(), QSize(800, 500));
  EXPECT_TRUE(background.State.ThreadedBackground);
  // Later sizes are fitted by a worker.
  background.FormResize({640, 480});
  background.WaitForWorkers();
  EXPECT_EQ(TablePictureSize(), QSize(640, 480));
}

TEST_F(PictureBackgroundTest, PicturesThatCannotBeUsedFallBackToTheColour) {
  const QString damaged = Write(dir, "damaged.jpg", QByteArray("\xFF\xD8") + " not really a picture " + QByteArray("\xFF\xD9"));
  const QString text = Write(dir, "notes.bmp", "just some text");
  // A bitmap header that claims 100000 x 100000 pixels.
  QByteArray huge(54, '\0');
  huge[0] = 'B';
  huge[1] = 'M';
  auto put32 = [&](int at, quint32 v) {
    for (int i = 0; i < 4; ++i) huge[at + i] = char((v >> (8 * i)) & 0xFF);
  };
  put32(2, 54);
  put32(10, 54);
  put32(14, 40);
  put32(18, 100000);
  put32(22, 100000);
  huge[26] = 1;
  huge[28] = 24;
  const QString giantBmp = Write(dir, "giant.bmp", huge);
  // A JPEG whose frame header claims 30000 x 30000 pixels.
  QFile small(Save(dir, "small.jpg", {16, 16}, "JPG"));
  ASSERT_TRUE(small.open(QIODevice::ReadOnly));
  QByteArray jpeg = small.readAll();
  const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
  ASSERT_GT(sof, 0);
  for (int i : {5, 7}) {
    jpeg[sof + i] = char(30000 >> 8);
    jpeg[sof + i + 1] = char(30000 & 0xFF);
  }
  const QString giant = Write(dir, "giant.jpg", jpeg);
  for (const QString& file : {damaged, text, giantBmp, giant, dir.filePath("missing.jpg")}) {
    EXPECT_FALSE(LoadPicture(file)) << file.toStdString();
    for (bool fade : {false, true}) {
      background.State.Fade = fade;
      UseFile(file);
      EXPECT_EQ(background.State.Pattern_Type, kPatternColor) << file.toStdString();
      EXPECT_EQ(background.OnPaint(), fade ? &TableBackground::FormGradientPaint : &TableBackground::FormColorPaint);
      EXPECT_TRUE(TablePictureSize().isEmpty());
    }
  }
  EXPECT_TRUE(LoadPicture(giant).Error.contains("too large")) << LoadPicture(giant).Error.toStdString();

  background.State.Pattern_Type = kPatternBuiltIn;
  background.State.Board_Pattern_Name = "Nothing1";
  background.SetPatternType();
  EXPECT_EQ(background.State.Pattern_Type, kPatternColor);
}

TEST_F(PictureBackgroundTest, AResizeDuringARescaleDiscardsItsResult) {
  QSemaphore entered, release;
  std::vector<QSize> rescaled;
  std::mutex m;
  background.Resampler = [&](const imaging::Bitmap& source, QSize size) {
    entered.release();
    release.acquire();
    {
      std::lock_guard lock(m);
      rescaled.push_back(size);
    }
    return ResamplePicture(source, size);
  };
  std::vector<QSize> shown;
  QObject::connect(&background, &TableBackground::repaintNeeded, [&] { shown.push_back(TablePictureSize()); });
  UseFile(Save(dir, "large.bmp", {900, 600}));
  shown.clear();

  background.FormResize({800, 500});
  ASSERT_NE(background.Worker(), nullptr);
  TResizeBackground* first = background.Worker();
  entered.acquire();  // the first rescale is running
  background.FormResize({1000, 700});
  EXPECT_TRUE(first->Terminated());
  EXPECT_EQ(background.Worker(), first);  // at most one worker: the next starts when it ends
  release.release(2);
  background.WaitForWorkers();

  EXPECT_EQ(rescaled, (std::vector<QSize>{{800, 500}, {1000, 700}}));
  EXPECT_EQ(shown, (std::vector<QSize>{{1000, 700}}));
  EXPECT_EQ(TablePictureSize(), QSize(1000, 700));
}

TEST(TableBackground, StartUpClearsAPatternFileThatIsMissingOrNotAPicture) {
  QTemporaryDir dir;
  const QString good = Save(dir, "good.jpg", {50, 50}, "JPG");
  const QString bad = Write(dir, "bad.jpg", "not a jpeg at all");
  const struct {
    QString file;
    int type;
    QString fileAfter;
    int typeAfter;
  } cases[] = {{good, 2, good, 2}, {bad, 2, "", 0}, {dir.filePath("gone.bmp"), 2, "", 0}, {dir.filePath("gone.bmp"), 1, "", 1}};
  for (const auto& c : cases) {
    Settings settings;
    settings.SetString("Pattern_File", c.file.toStdString());
    settings.SetInt("Pattern_Type", c.type);
    TableBackground::CleanUpPatternFile(settings);
    EXPECT_EQ(QString::fromStdString(settings.String("Pattern_File")), c.fileAfter);
    EXPECT_EQ(settings.Int("Pattern_Type"), c.typeAfter);
  }
}

TEST(BuiltInPictures, NamesLabelsAndOrder) {
  EXPECT_EQ(MixedCaseName("PAPER4"), "Paper4");
  EXPECT_EQ(MixedCaseName("SHAPES____BIRDS"), "Shapes____birds");
  EXPECT_EQ(PictureLabel("LAKE__IN__THE__DUSK"), "Lake In The Dusk");
  EXPECT_EQ(PictureLabel("FLEUR_DE_LIS"), "Fleur-de-lis");
  EXPECT_EQ(PictureLabel("LENS__FLARE"), "Lens Flare");
  EXPECT_EQ(PictureLabel("SALT__AND__PEPPER"), "Salt and Pepper");
  EXPECT_TRUE(LabelLess("Wood2", "Wood10"));
  EXPECT_TRUE(LabelLess("cloth1", "Cloth2"));
  EXPECT_FALSE(LabelLess("Wood10", "Wood2"));
}

// The groups of the pictures the program ships.
TEST(BuiltInPictures, GroupsOfTheShippedPictures) {
  const BuiltInPictures pictures(PictureFolders::In(ProgramFolder(), "").BuiltInPictures);
  ASSERT_EQ(pictures.Names().size(), 25) << "the picture maker's output is missing";
  QStringList groups;
  for (const BuiltInEntry& g : BuiltInGroups(pictures)) groups << g.Label;
  EXPECT_EQ(groups, (QStringList{"Unclassified", "Cloth", "Kaleidoscope", "Marble", "Gradients", "Nature",
                                 "Ornaments", "Shapes", "Wood", "Paper"}));  // no Plaster1: no Plaster group

  auto labels = [&](const QString& group) {
    QStringList out;
    for (const BuiltInEntry& e : BuiltInGroupChildren(pictures, group)) out << (e.Folder ? "+" : "") + e.Label;
    return out;
  };
  EXPECT_EQ(labels("UNCLASSIFIED"), QStringList{"Lens Flare"});
  EXPECT_EQ(labels("NATURE"), QStringList{"+Landscapes"});
  EXPECT_EQ(labels("NATURE____LANDSCAPES"), QStringList{"Lake In The Dusk"});
  EXPECT_EQ(labels("SHAPES"), (QStringList{"Birds", "Fleur-de-lis", "Hedera"}));
  EXPECT_EQ(labels("KALEIDOSCOPE"),
            (QStringList{"Kaleidoscope01", "Kaleidoscope02", "Kaleidoscope03", "Kaleidoscope04", "Kaleidoscope14"}));
  EXPECT_EQ(labels("GRADIENTS"), QStringList{"Copper"});
  // Plaster4 is in no group, but the random background can still draw it.
  EXPECT_TRUE(RandomBackgroundCandidates(pictures, PictureFolders::In("/nonexistent", "/nonexistent")).contains("PLASTER4"));
}

// Every shipped tiling picture repeats without a seam: the step across its edge is no larger than
// the largest step between neighbouring columns (rows) inside it (plank seams and joints are steps
// inside too).
TEST(BuiltInPictures, TilingPicturesAreSeamless) {
  const BuiltInPictures pictures(PictureFolders::In(ProgramFolder(), "").BuiltInPictures);
  for (const QString& name : pictures.Names()) {
    const QImage image = ToQImage(LoadPicture(pictures.FileOf(name)).Bitmap);
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    if (IsLargePicture(image.size())) continue;
    auto step = [&](QPoint a, QPoint b, QPoint along, int n) {
      double sum = 0;
      for (int i = 0; i < n; ++i) {
        const QColor p(image.pixel(a + along * i)), q(image.pixel(b + along * i));
        sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
      }
      return sum / n;
    };
    const int w = image.width(), h = image.height();
    double inside = 0;
    for (int x = 0; x + 1 < w; ++x) inside = std::max(inside, step({x, 0}, {x + 1, 0}, {0, 1}, h));
    EXPECT_LE(step({w - 1, 0}, {0, 0}, {0, 1}, h), inside * 1.1 + 1) << name.toStdString() << " across";
    inside = 0;
    for (int y = 0; y + 1 < h; ++y) inside = std::max(inside, step({0, y}, {0, y + 1}, {1, 0}, w));
    EXPECT_LE(step({0, h - 1}, {0, 0}, {1, 0}, w), inside * 1.1 + 1) << name.toStdString() << " down";
  }
}

TEST(RandomAppearance, PictureFilesBelowSkipHiddenFoldersAndOtherFiles) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("a/b");
  QDir(dir.path()).mkpath(".hidden");
  for (const char* f : {"one.jpg", "a/two.BMP", "a/b/three.jpg", ".hidden/four.jpg", "a/five.png"})
    Write(dir, f, "x");
  QStringList found = PictureFilesBelow({dir.path()});
  found.sort();
  EXPECT_EQ(found, (QStringList{dir.filePath("a/b/three.jpg"), dir.filePath("a/two.BMP"), dir.filePath("one.jpg")}));
  EXPECT_FALSE(DrawCandidate({}).has_value());
  EXPECT_EQ(DrawCandidate({"only"}), QString("only"));
}

TEST(PictureBack, ChoicesBecomeTheBackSetting) {
  QTemporaryDir dir;
  const QString file = Save(dir, "back.jpg", {378, 522}, "JPG");
  EXPECT_EQ(BackForChoice("13"), 13);
  EXPECT_EQ(BackForChoice("5"), 13);
  EXPECT_EQ(BackForChoice(file), 100);
  EXPECT_EQ(BackForChoice(dir.filePath("gone.jpg")), 13);
}

TEST(PictureBack, CutToTheCardsShapeWithOrWithoutBorder) {
  imaging::Bitmap picture(40, 60);
  picture.Fill({200, 30, 30});
  for (bool hide : {false, true}) {
    const QImage back = CutToCard(picture, {71, 96}, hide);
    ASSERT_EQ(back.size(), QSize(71, 96));
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0) << "corners stay transparent";
    EXPECT_EQ(QColor(back.pixel(35, 48)), QColor(200, 30, 30));
    const QColor edge(back.pixel(35, 0));
    if (hide) EXPECT_EQ(edge, QColor(200, 30, 30));
    else EXPECT_EQ(edge, QColor(0xB0, 0xB0, 0xB0));
  }
}

}  // namespace
}  // namespace quillon
