// The Background page on a real options dialog, the pictures the player adds, and the table and card
// back a window starts with.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QReadLocker>
#include <QTest>
#include <QTabWidget>
#include <QTreeWidget>

#include "options_fixture.h"
#include "presentation/card_images.h"
#include "presentation/card_sets.h"
#include "presentation/custom_pictures.h"
#include "presentation/picture_back.h"
#include "presentation/table_background.h"
#include "shell/options/background_page.h"

namespace quillon {
namespace {

// Fills the picture with one flat colour so a later read can be compared with (40, 90, 160). A
// failed save is only recorded with EXPECT, and the path is returned either way.
QString SavePicture(const QString& path, QSize size, const char* format) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(40, 90, 160));
  EXPECT_TRUE(image.save(path, format));
  return path;
}

// Expands the parent before reading its children, then returns the first child whose column-0 text
// matches. With no match it records a failure and returns null, which callers guard with
// ASSERT_NE.
QTreeWidgetItem* Child(QTreeWidgetItem* parent, const QString& label) {
  parent->setExpanded(true);
  for (int i = 0; i < parent->childCount(); ++i)
    if (parent->child(i)->text(0) == label) return parent->child(i);
  ADD_FAILURE() << "no node " << label.toStdString();
  return nullptr;
}

// The top-level counterpart of Child; nothing is expanded.
QTreeWidgetItem* TopLevel(QTreeWidget* tree, const QString& label) {
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    if (tree->topLevelItem(i)->text(0) == label) return tree->topLevelItem(i);
  ADD_FAILURE() << "no node " << label.toStdString();
  return nullptr;
}

// The cases run in order against one folder, so the fourth "large" finds the file the second case
// saved. Pictures of 300x200 and 300x400 stay bitmaps while 301x201 becomes a JPEG. A name of
// spaces counts as empty.
TEST(CustomPictures, AddedBackgroundsKeepSmallPicturesAsBitmapsAndRefuseTakenNames) {
  QTemporaryDir dir;
  const struct {
    QSize size;
    QString name, saved, error;
  } cases[] = {
      {{300, 200}, "small", "small.bmp", ""},
      {{301, 201}, "large", "large.jpg", ""},
      {{300, 400}, "narrow", "narrow.bmp", ""},
      {{301, 201}, "large", "", "Background image with this name aleady exists. Please enter different name."},
      {{50, 50}, "  ", "", "Enter the name of background image"},
      {{50, 50}, "../escape", "", "The name can not contain \"/\" or \"\\\" or be \".\" or \"..\""},
  };
  for (const auto& c : cases) {
    imaging::Bitmap picture(c.size.width(), c.size.height());
    const SaveResult r = SaveCustomBackground(picture, dir.path(), c.name);
    EXPECT_EQ(r.Error, c.error) << c.name.toStdString();
    // Only cases that succeed expect a path, and the file read back must have the picture's size.
    if (!c.saved.isEmpty()) {
      EXPECT_EQ(r.Path, dir.filePath(c.saved));
      EXPECT_EQ(PictureFileSize(r.Path), c.size);
    }
  }
  // A bitmap is stored with 24 bits per pixel.
  QFile bmp(dir.filePath("small.bmp"));
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  // Byte 28 of a BMP file is the bits-per-pixel field: the 14-byte file header plus 14 bytes into
  // the info header.
  EXPECT_EQ(uint8_t(bmp.readAll()[28]), 24);
  // An unwritable folder.
  EXPECT_TRUE(SaveCustomBackground(imaging::Bitmap(400, 400), "/proc/nowhere", "x").Error.startsWith("Can not create file "));
}

// A bitmap of the same name does not block a card back; only a .jpg of that name does.
TEST(CustomPictures, ACardBackNameIsTakenOnlyByItsJpeg) {
  QTemporaryDir dir;
  SavePicture(dir.filePath("Only bitmap.bmp"), {10, 10}, "BMP");
  SavePicture(dir.filePath("Taken.jpg"), {10, 10}, "JPG");
  const imaging::Bitmap back(378, 522);
  EXPECT_TRUE(SaveCustomCardBack(back, dir.path(), "Only bitmap"));
  EXPECT_EQ(SaveCustomCardBack(back, dir.path(), "Taken").Error,
            "Card back with this name aleady exists. Please enter different name.");
  EXPECT_EQ(SaveCustomCardBack(back, dir.path(), "").Error, "Enter the name of the card back");
}

class BackgroundOptions : public test::PicturePageFixture<BackgroundPage> {
 protected:
  QString CustomFolder() const { return window->appearance().Folders().CustomBackgroundLocation; }
};

// The built-in folders come alphabetically with Custom last. The walk Nature > Landscapes > Lake
// In The Dusk checks a second level of nesting.
TEST_F(BackgroundOptions, TheTreeListsFoldersThenCustomThenPictures) {
  QStringList top;
  WithPage([&](BackgroundPage& page) {
    for (int i = 0; i < page.Tree()->topLevelItemCount(); ++i) top << page.Tree()->topLevelItem(i)->text(0);
    QTreeWidgetItem* nature = TopLevel(page.Tree(), "Nature");
    QTreeWidgetItem* landscapes = Child(nature, "Landscapes");
    ASSERT_NE(landscapes, nullptr);
    EXPECT_NE(Child(landscapes, "Lake In The Dusk"), nullptr);
    EXPECT_NE(Child(TopLevel(page.Tree(), "Textile"), "Green Felt"), nullptr);
  }, false);
  EXPECT_EQ(top, (QStringList{"Cloth", "Gradients", "Kaleidoscope", "Marble", "Nature", "Ornaments", "Paper", "Shapes",
                              "Textile", "Unclassified", "Wood", "Custom"}));
}

// A built-in picture is stored by name (folder, four underscores, the lower-case picture name)
// with Pattern_Type 1 and an empty file. The table picture is read under CardImageLock, which
// keeps a rebuild from swapping the pictures mid-read.
TEST_F(BackgroundOptions, ABuiltInPictureChosenInTheTreeCoversTheTable) {
  WithPage([&](BackgroundPage& page) {
    page.SetPictureMode(true);
    page.Tree()->setCurrentItem(Child(TopLevel(page.Tree(), "Shapes"), "Birds"));
    EXPECT_EQ(page.PatternType(), kPatternBuiltIn);
    EXPECT_EQ(page.PatternName(), "Shapes____birds");
  });
  EXPECT_EQ(window->settings().Int("Pattern_Type"), 1);
  EXPECT_EQ(window->settings().String("Pattern_Name"), "Shapes____birds");
  EXPECT_EQ(window->settings().String("Pattern_File"), "");
  EXPECT_EQ(window->appearance().Background().OnPaint(), &TableBackground::FormPatternPaint);
  QReadLocker lock(&CardImageLock());
  EXPECT_EQ(Backgrounds().TablePicture.size(), QSize(320, 256));
}

TEST_F(BackgroundOptions, AColourWithFadingReplacesThePicture) {
  WithPage([&](BackgroundPage& page) {
    page.SetPictureMode(false);
    auto* colors = page.findChild<QComboBox*>("cbColor");
    const int navy = colors->findText("Navy");
    colors->setCurrentIndex(navy);
    // setCurrentIndex does not emit activated, because Qt emits that signal only for user choices,
    // so the test emits it to run the page's handler.
    emit colors->activated(navy);
    page.findChild<QCheckBox*>("cbFade")->setChecked(true);
  });
  EXPECT_EQ(window->settings().Int("Pattern_Type"), 0);
  // Navy's blue byte, 0x80, is read back in the high byte of BoardColor.
  EXPECT_EQ(window->settings().Int("BoardColor"), 0x800000);
  EXPECT_TRUE(window->settings().Bool("Fade"));
  EXPECT_EQ(window->appearance().Background().OnPaint(), &TableBackground::FormGradientPaint);
}

// AddBackground returns the error text, empty on success. The 640x480 photo is saved as
// Holiday.jpg in the custom folder and becomes the current item under Custom, with Pattern_Type 2.
TEST_F(BackgroundOptions, AddedPicturesGoUnderCustomAndCanBeDeleted) {
  QTemporaryDir source;
  const QString photo = SavePicture(source.filePath("photo.jpg"), {640, 480}, "JPG");
  WithPage([&](BackgroundPage& page) {
    EXPECT_EQ(page.AddBackground(photo, ""), "Enter the name of background image");
    EXPECT_EQ(page.AddBackground(photo, "Holiday"), "");
    EXPECT_EQ(page.AddBackground(photo, "Holiday"),
              "Background image with this name aleady exists. Please enter different name.");
    QTreeWidgetItem* added = page.Tree()->currentItem();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->text(0), "Holiday");
    EXPECT_EQ(added->parent()->text(0), "Custom");
    EXPECT_EQ(page.PatternType(), kPatternFile);
    EXPECT_EQ(page.PatternFile(), CustomFolder() + "/Holiday.jpg");
  });
  EXPECT_EQ(window->settings().Int("Pattern_Type"), 2);
  EXPECT_TRUE(QFile::exists(CustomFolder() + "/Holiday.jpg"));

  WithPage([&](BackgroundPage& page) {
    QTreeWidgetItem* holiday = Child(TopLevel(page.Tree(), "Custom"), "Holiday");
    // Deleting asks first, and the question is recorded in messages. With no custom picture left,
    // the page returns to colour mode and Pattern_Type 0.
    page.DeleteBackground(holiday);
    EXPECT_FALSE(page.PictureMode()) << "no custom picture left: the colour side shows";
  });
  EXPECT_EQ(messages, QStringList{"Are you sure you want to delete background 'Holiday'?"});
  EXPECT_FALSE(QFile::exists(CustomFolder() + "/Holiday.jpg"));
  EXPECT_EQ(window->settings().Int("Pattern_Type"), 0);
}

TEST_F(BackgroundOptions, AJpgWithoutItsMarkersIsRefused) {
  // The bad file is written before the page opens, so it is listed under Custom as Broken.
  // Choosing it keeps the previous pattern type and shows the error.
  QFile bad(CustomFolder() + "/Broken.jpg");
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("this is not a picture");
  bad.close();
  WithPage([&](BackgroundPage& page) {
    page.SetPictureMode(true);
    const int type = page.PatternType();
    page.Tree()->setCurrentItem(Child(TopLevel(page.Tree(), "Custom"), "Broken"));
    EXPECT_EQ(page.PatternType(), type);
  }, false);
  EXPECT_EQ(messages, QStringList{"Invalid JPEG file"});
}

// The picture back is cut anew whenever the cards change size: by the size commands and by a window
// resize, whose rescale hands over from its worker.
TEST_F(BackgroundOptions, ThePictureBackFollowsTheCardSize) {
  // Back 100 is the picture back, and a scalable card set must be loaded before the size can
  // change.
  ASSERT_EQ(window->settings().Int("Back"), 100);
  ASSERT_TRUE(CardSetState().ScalableSetLoaded);
  auto backHasTheCardSize = [&](const char* step) {
    QReadLocker lock(&CardImageLock());
    EXPECT_EQ(PictureBack().size(), QSize(board().CardWidth, board().CardHeight)) << step;
  };
  // The width held by the card image table, which follows a resize later than board().CardWidth.
  auto TableWidth = [] {
    QReadLocker lock(&CardImageLock());
    return CardImages().CardWidth();
  };
  backHasTheCardSize("start");
  int width = board().CardWidth;
  window->activateWindow();
  // Ctrl+Period narrows the cards by 10 pixels, and the back must be cut again at once.
  QTest::keyClick(window.get(), Qt::Key_Period, Qt::ControlModifier);  // "Decrease CardSize"
  ASSERT_EQ(board().CardWidth, width - 10);
  backHasTheCardSize("decreased");
  width = board().CardWidth;
  window->resize(window->width() + 300, window->height() + 200);
  // The cards take their new size at once; the pictures at that size come from the worker.
  QTRY_VERIFY_WITH_TIMEOUT(TableWidth() != width, 20000);
  QCoreApplication::processEvents();  // the worker's hand-over
  ASSERT_EQ(TableWidth(), board().CardWidth);
  backHasTheCardSize("window resized");
}

// A fresh start lays the cards on the green felt and shows the red picture back on face-down cards;
// a back made from a photo survives a restart.
TEST_F(BackgroundOptions, AFreshStartShowsFeltAndThePictureBack) {
  // A fresh profile uses the Green Felt file (Pattern_Type 2), a 512x512 table picture and Back
  // 100. Every visible face-down card must draw from kPictureBack, and at least one such card must
  // exist so the loop proves something.
  EXPECT_EQ(window->settings().Int("Pattern_Type"), 2);
  EXPECT_TRUE(QString::fromStdString(window->settings().String("Pattern_File")).endsWith("Backgrounds/Textile/Green Felt.jpg"));
  {
    QReadLocker lock(&CardImageLock());
    EXPECT_EQ(Backgrounds().TablePicture.size(), QSize(512, 512));
    EXPECT_FALSE(PictureBack().isNull());
  }
  EXPECT_EQ(window->settings().Int("Back"), 100);
  int faceDown = 0;
  for (const auto& card : board().Cards())
    if (card->Visible() && !card->Face()) {
      ++faceDown;
      EXPECT_EQ(card->PictureSlot(), kPictureBack);
    }
  EXPECT_GT(faceDown, 0);

  QTemporaryDir source;
  const QString photo = SavePicture(source.filePath("back.jpg"), {900, 1200}, "JPG");
  // The photo path goes straight into the settings before Restart, so the new window builds its
  // back from the photo. After JPEG compression each channel may drift by up to 4.
  window->settings().SetString("CustBackFile", photo.toStdString());
  Restart(true);
  EXPECT_EQ(window->settings().Int("Back"), 100);
  EXPECT_EQ(QString::fromStdString(window->settings().String("CustBackFile")), photo);
  QReadLocker lock(&CardImageLock());
  const QImage& back = PictureBack();
  ASSERT_FALSE(back.isNull());
  const QColor middle(back.pixel(back.width() / 2, back.height() / 2));  // the photo's colour, after JPEG
  EXPECT_NEAR(middle.red(), 40, 4);
  EXPECT_NEAR(middle.green(), 90, 4);
  EXPECT_NEAR(middle.blue(), 160, 4);
}

}  // namespace
}  // namespace quillon
