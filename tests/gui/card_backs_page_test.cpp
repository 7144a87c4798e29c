// The Card Backs page and the card back maker on a real options dialog.
#include "shell/options/card_backs_page.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QImageReader>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "options_fixture.h"
#include "presentation/card_images.h"
#include "presentation/picture_back.h"
#include "presentation/picture_files.h"
#include "presentation/ui/card_back_maker.h"

namespace quillon {
namespace {

class CardBackOptions : public test::PicturePageFixture<CardBacksPage> {
 protected:
  QString CustomFolder() const { return window->appearance().Folders().CustomDeckLocation; }
  // Walks the whole tree in pre-order, so a node at any depth is found; with no match it records a
  // failure and returns null.
  static QTreeWidgetItem* Node(QTreeWidget* tree, const QString& label) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if ((*it)->text(0) == label) return *it;
    ADD_FAILURE() << "no node " << label.toStdString();
    return nullptr;
  }
};

// Each boundary is checked from both sides (96 and 97, 139 and 141, 190 and 191), with 72 and 288
// beyond the ends.
TEST(CardBackGridColumns, WidenWithTheScreensDensity) {
  const struct {
    int dotsPerInch;
    int width;
  } cases[] = {{72, 116},  {96, 116},  {97, 136},  {120, 136}, {139, 136},
               {140, 116}, {141, 150}, {190, 150}, {191, 160}, {288, 160}};
  for (const auto& c : cases)
    EXPECT_EQ(CardBackGrid::ColumnWidthForDensity(c.dotsPerInch), c.width) << c.dotsPerInch << " dpi";
}

// The iterator yields nodes in pre-order, so the expected list mixes levels. grab() paints the
// grid, which creates the thumbnails, each 10 pixels larger than kThumbnail in both directions.
// Picking Blue's first entry then stores Back 100 with that file.
TEST_F(CardBackOptions, TheTreeAndTheGridShowTheShippedBacks) {
  WithPage([&](CardBacksPage& page) {
    QStringList nodes;
    for (QTreeWidgetItemIterator it(page.Tree()); *it; ++it) nodes << (*it)->text(0);
    EXPECT_EQ(nodes, (QStringList{"Card Backs", "Standard", "Nature", "Traditional", "Blue", "Red", "Custom"}));
    // The default back is the red picture, selected in its folder.
    EXPECT_EQ(page.Tree()->currentItem()->text(0), "Red");
    ASSERT_EQ(page.Grid()->Entries().size(), 2u);
    EXPECT_EQ(page.Grid()->Entries()[page.Grid()->Selected()].Name, "Red 2");
    page.Grid()->grab();  // draws every thumbnail
    EXPECT_EQ(page.Grid()->Entries()[0].Bitmap.size(), CardBackGrid::kThumbnail + QSize(10, 10));
    page.Tree()->setCurrentItem(Node(page.Tree(), "Blue"));
    page.Grid()->Select(0);
  });
  EXPECT_EQ(window->settings().Int("Back"), 100);
  EXPECT_TRUE(
      QString::fromStdString(window->settings().String("CustBackFile")).endsWith("Decks/Traditional/Blue/Blue 1.jpg"));
}

// The Standard folder holds only the card set's own back. Picking it stores Back 13, and every
// visible face-down card then draws from BackSlot(13).
TEST_F(CardBackOptions, TheSetsOwnBackIsAlwaysBackThirteen) {
  WithPage([&](CardBacksPage& page) {
    page.Tree()->setCurrentItem(Node(page.Tree(), "Standard"));
    ASSERT_EQ(page.Grid()->Entries().size(), 1u);
    EXPECT_EQ(page.Grid()->Entries()[0].Name, "Card set back");
    EXPECT_FALSE(page.findChild<QCheckBox*>("cbHideBorder")->isEnabled());
    page.Grid()->Select(0);
  });
  EXPECT_EQ(window->settings().Int("Back"), 13);
  for (const auto& card : board().Cards()) {
    if (card->Visible() && !card->Face()) {
      EXPECT_EQ(card->PictureSlot(), BackSlot(13));
    }
  }
}

// Zoom In stops at a bound, and however far the picture is zoomed the dialog draws only the part under
// the panel: the picture it holds stays the panel's size (with at most a source pixel around it).
TEST(CardBackMakerZoom, ZoomInIsBoundedAndOnlyThePanelsPartIsDrawn) {
  // The photo is red where x < 100 and blue to the right, and any message fails the test. Forty
  // ZoomIn clicks stop at kMostPanelPixelsPerPixel, and the shown size of 1600x2400 shows that
  // bound to be 8. The held picture may exceed the panel by one source pixel on each side.
  QTemporaryDir dir;
  QImage photo(200, 300, QImage::Format_RGB32);
  photo.fill(Qt::red);
  for (int y = 0; y < 300; ++y)
    for (int x = 100; x < 200; ++x) photo.setPixel(x, y, qRgb(0, 0, 255));
  ASSERT_TRUE(photo.save(dir.filePath("photo.png"), "PNG"));
  CardBackMaker maker(dir.filePath("photo.png"), dir.filePath("Decks"));
  maker.Message = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
  ASSERT_TRUE(maker.LoadSource());
  const double most = CardBackMaker::kMostPanelPixelsPerPixel;
  for (int click = 0; click < 40; ++click) maker.ZoomIn();
  EXPECT_DOUBLE_EQ(maker.Zoom(), most);
  EXPECT_EQ(maker.ShownSize(), QSize(200 * 8, 300 * 8));
  const QSize held = maker.HeldSize();
  EXPECT_LE(held.width(), CardBackMaker::kPanelWidth + 2 * most);
  EXPECT_LE(held.height(), CardBackMaker::kPanelHeight + 2 * most);

  // Panning draws the part now under the panel: the red half at the left, the blue one at the right.
  auto* panel = maker.findChild<QWidget*>("pnPicture");
  ASSERT_TRUE(panel);
  const QPoint middle(CardBackMaker::kPanelWidth / 2, CardBackMaker::kPanelHeight / 2);
  // At pan (0,0) the panel's middle lies over red; at (1400,900) it lies past x = 800 of the
  // 1600-wide shown picture, in the blue half.
  for (const auto& [at, colour] :
       {std::pair{QPoint(0, 0), QColor(Qt::red)}, std::pair{QPoint(1400, 900), QColor(Qt::blue)}}) {
    maker.PanTo(at);
    const QColor seen = panel->grab().toImage().pixelColor(middle);
    EXPECT_NEAR(seen.red(), colour.red(), 8) << at.x();
    EXPECT_NEAR(seen.blue(), colour.blue(), 8) << at.x();
    EXPECT_LE(maker.HeldSize().width(), CardBackMaker::kPanelWidth + 2 * most);
  }
}

TEST_F(CardBackOptions, AMadeBackIsSavedUnderCustomAndCanBeDeleted) {
  QTemporaryDir source;
  QImage photo(1000, 600, QImage::Format_RGB32);
  photo.fill(QColor(200, 120, 40));
  ASSERT_TRUE(photo.save(source.filePath("photo.jpg"), "JPG"));

  CardBackMaker maker(source.filePath("photo.jpg"), CustomFolder());
  maker.Message = [](const QString&) {};
  ASSERT_TRUE(maker.LoadSource());
  // Best fit covers the panel: 348 / 600 beats 252 / 1000.
  EXPECT_DOUBLE_EQ(maker.Zoom(), 348.0 / 600);
  EXPECT_EQ(maker.ShownSize(), QSize(580, 348));
  maker.ZoomIn();
  EXPECT_DOUBLE_EQ(maker.Zoom(), 348.0 / 600 * 1.1);
  maker.PanTo({10000, 10000});
  EXPECT_EQ(maker.Position(), QPoint(maker.ShownSize().width() - 252, maker.ShownSize().height() - 348));
  maker.BestFit();
  maker.Rotate();
  EXPECT_EQ(maker.ShownSize(), QSize(252, 420));  // turned: 600 x 1000, best fit by width
  maker.SetStretch(true);
  EXPECT_EQ(maker.ShownSize(), QSize(252, 348));
  const imaging::Bitmap result = maker.Result();
  EXPECT_EQ(result.width(), 378);
  EXPECT_EQ(result.height(), 522);
  EXPECT_EQ(maker.Save(""), "Enter the name of the card back");
  EXPECT_EQ(maker.Save("Sunset"), "");
  EXPECT_EQ(maker.SavedFile(), CustomFolder() + "/Sunset.jpg");
  EXPECT_EQ(PictureFileSize(maker.SavedFile()), QSize(378, 522));
  // A second maker finds the saved file and refuses the name.
  CardBackMaker again(source.filePath("photo.jpg"), CustomFolder());
  ASSERT_TRUE(again.LoadSource());
  EXPECT_EQ(again.Save("Sunset"), "Card back with this name aleady exists. Please enter different name.");

  WithPage([&](CardBacksPage& page) {
    // BackAdded switches the tree to Custom and chooses the new file, which is stored as
    // CustBackFile with Back 100.
    page.BackAdded(maker.SavedFile());
    EXPECT_EQ(page.Tree()->currentItem()->text(0), "Custom");
    EXPECT_EQ(page.Chosen(), maker.SavedFile());
  });
  EXPECT_EQ(window->settings().Int("Back"), 100);
  EXPECT_EQ(QString::fromStdString(window->settings().String("CustBackFile")), maker.SavedFile());

  WithPage([&](CardBacksPage& page) {
    page.Tree()->setCurrentItem(Node(page.Tree(), "Custom"));
    // Deleting the only custom back asks first, removes the file and falls back to Back 13, the
    // card set's own back.
    page.DeleteBack(0);
    EXPECT_TRUE(page.Grid()->Entries().empty());
  });
  EXPECT_EQ(messages, QStringList{"Are you sure you want to delete card back 'Sunset'?"});
  EXPECT_FALSE(QFile::exists(maker.SavedFile()));
  EXPECT_EQ(window->settings().Int("Back"), 13);
}

TEST_F(CardBackOptions, ABackMadeWhileTheCustomBacksAreShownAppearsAtOnce) {
  QTemporaryDir source;
  QImage photo(600, 800, QImage::Format_RGB32);
  photo.fill(QColor(40, 120, 200));
  ASSERT_TRUE(photo.save(source.filePath("photo.png"), "PNG"));  // any picture Qt reads
  WithPage([&](CardBacksPage& page) {
    // Custom is already current when the maker saves, so BackAdded alone must put the new entry
    // into the grid.
    page.Tree()->setCurrentItem(Node(page.Tree(), "Custom"));
    EXPECT_TRUE(page.Grid()->Entries().empty());
    CardBackMaker maker(source.filePath("photo.png"), CustomFolder());
    maker.Message = [](const QString&) {};
    ASSERT_TRUE(maker.LoadSource());
    ASSERT_EQ(maker.Save("Sky"), "");
    page.BackAdded(maker.SavedFile());
    ASSERT_EQ(page.Grid()->Entries().size(), 1u);
    EXPECT_EQ(page.Grid()->Entries()[0].Name, "Sky");
    EXPECT_EQ(page.Chosen(), maker.SavedFile());
  });
}

TEST(PictureChooser, OffersEveryPictureTypeAndStartsInAFolderThatExists) {
  // The filter must name every format Qt's image reader supports. PictureStartFolder prefers the
  // stored folder, then the fallback, and ends at the home folder when neither exists.
  const QString filter = OptionsPage::PictureFilter();
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    EXPECT_TRUE(filter.contains("*." + QString::fromLatin1(format))) << format.toStdString();
  EXPECT_TRUE(filter.contains("*.png"));
  EXPECT_TRUE(filter.contains("*.jpg"));
  QTemporaryDir pictures, used;
  struct Case {
    QString stored, fallback, expected;
  };
  const Case cases[] = {
      {used.path(), pictures.path(), used.path()},                // the folder used last
      {used.path() + "/gone", pictures.path(), pictures.path()},  // gone: the pictures folder
      {"", pictures.path(), pictures.path()},
      {used.path() + "/gone", pictures.path() + "/Documents", QDir::homePath()},  // neither exists
  };
  for (const Case& c : cases)
    EXPECT_EQ(OptionsPage::PictureStartFolder(c.stored.toStdString(), c.fallback), c.expected)
        << c.stored.toStdString();
}

}  // namespace
}  // namespace quillon
