/*
 * Drives the Card Sets page of the options dialog inside a real main window. The temporary program
 * folder holds one fixed-size set, the two default scalable sets and no desktop decks. WithPage
 * opens the modal dialog and reaches the page from a timer. It waits until the page has listed its
 * sets, runs the test's actions, then accepts or rejects. The tests then check CardSetState, the
 * board and the stored settings, across choosing, restarting, sets sharing a name, cancelling
 * after a removal, and finding a desktop deck's licence file.
 */
#include "shell/options/card_sets_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QReadLocker>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>
#include <map>

#include "presentation/card_images.h"
#include "presentation/card_sets.h"
#include "presentation/resource_library.h"
#include "presentation/svg_card_decks.h"
#include "shell/options/options_dialog.h"
#include "window_fixture.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// A fixed-size set with only normal faces (and a complete set of extras), named `name`.
std::vector<uint8_t> NormalOnlySet(const char* name) {
  ResourceLibraryContent c;
  // 71 by 96 pixels; the tests below expect the board's card width to become 71 once this set is
  // chosen.
  QImage face(71, 96, QImage::Format_RGB888);
  face.fill(Qt::cyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  face.save(&buffer, "bmp");
  // Ids 1 to 53 all hold the same cyan bitmap, so every face shows cyan.
  for (uint32_t k = 1; k <= 53; ++k) c.RcData[k] = std::vector<uint8_t>(bytes.begin(), bytes.end());
  // Ids 67 to 79, except 70, copy face 1; the library holds no other RcData.
  for (uint32_t k = 67; k <= 79; ++k)
    if (k != 70) c.RcData[k] = c.RcData[1];
  c.Strings[kSetNameString] = name;
  return WriteResourceLibrary(c);
}

class CardSetsPageTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    // The folder and environment are prepared here, before any test calls Open.
    UseTemporaryHome();
    folder = fs::path(home.path().toStdString()) / "program";
    fs::create_directories(folder);
    const auto bytes = NormalOnlySet("Cyan");
    std::ofstream(folder / "cdeck2.dll", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The build's default scalable set, so that the scalable group has its set.
    fs::copy_file(fs::path(QUILLON_PROGRAM_DATA) / "scd1.dll", folder / "scd1.dll");
    fs::copy(fs::path(QUILLON_PROGRAM_DATA) / "scd2", folder / "scd2");
    qputenv("QUILLON_PROGRAM_FOLDER", QByteArray::fromStdString(folder.string()));
    // No desktop decks: the list is ours alone, and complete at once.
    qputenv("QUILLON_SVG_DECK_FOLDERS", "");
    store.Write("Cards", "Confirm_On_Exit", "0");
  }
  // The variables are removed before the fixture's own teardown, so later tests in the same
  // process do not inherit these folders.
  void TearDown() override {
    qunsetenv("QUILLON_PROGRAM_FOLDER");
    qunsetenv("QUILLON_SVG_DECK_FOLDERS");
    WindowFixture::TearDown();
  }

  // Opens the options on the Card Sets page, runs `act` once its list is complete, then OK or Cancel.
  void WithPage(const std::function<void(CardSetsPage&)>& act, bool ok) {
    // The dialog is modal: the work runs from a timer once it is on screen.
    auto* poll = new QTimer(window.get());
    // act is captured by reference, which holds because ShowOptions runs the modal dialog before
    // it returns, so this frame outlives the callback.
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
      auto* dialog = qobject_cast<TOptions*>(QApplication::activeModalWidget());
      // Before the dialog is visible, the timer simply tries again 20 ms later.
      if (!dialog || !dialog->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      auto* page = static_cast<CardSetsPage*>(dialog->Page("Card Sets"));
      dialog->Tabs()->setCurrentWidget(page);
      QElapsedTimer t;
      t.start();
      while (!page->Listed() && t.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
      EXPECT_TRUE(page->Listed());
      act(*page);
      // Accept applies the page's choice; reject leaves the set in use as it was.
      if (ok)
        dialog->accept();
      else
        dialog->reject();
    });
    poll->start(20);
    window->ShowOptions();
  }

  fs::path folder;
};

TEST_F(CardSetsPageTest, ListsSizesChoiceAndOk) {
  Open(true);
  EXPECT_EQ(CardSetState().CurrentCardSet, kDefaultScalableCardSet);  // a first start
  WithPage(
      [&](CardSetsPage& page) {
        std::vector<int> ids;
        for (const TCardSetRec& r : page.lbSetStringList())
          if (!IsSvgCardSet(r.ID)) ids.push_back(r.ID);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<int>{0, 2, 20002}));  // the default scalable set is its group
        EXPECT_EQ(page.ChosenSet(), kDefaultScalableCardSet);
        ASSERT_TRUE(page.SelectSet(2));
        // The set has only its normal size.
        auto radios = page.findChildren<QRadioButton*>();
        int enabledSizes = 0;
        for (QRadioButton* r : radios)
          if (r->text().endsWith(" size")) {
            enabledSizes += r->isEnabled();
            if (r->text() == "Normal size") {
              EXPECT_TRUE(r->isChecked());
            }
          }
        EXPECT_EQ(enabledSizes, 1);
      },
      true);
  EXPECT_EQ(CardSetState().CurrentCardSet, 2);
  // A fixed-size set was chosen, so no scalable set is loaded, and the cards take the 71-pixel
  // width of its bitmaps.
  EXPECT_FALSE(CardSetState().ScalableSetLoaded);
  EXPECT_EQ(board().CardWidth, 71);
  {
    QReadLocker lock(&CardImageLock());
    // (35, 48) lies near the middle of the 71 by 96 face, away from its edges, so it should hold
    // the fill colour.
    const QImage& face = CardImages().Slot(10);
    EXPECT_EQ(face.pixel(35, 48), QColor(Qt::cyan).rgb());
  }
  // The choice survives a restart.
  Restart(true);
  EXPECT_EQ(CardSetState().CurrentCardSet, 2);
  EXPECT_EQ(board().CardWidth, 71);
}

TEST_F(CardSetsPageTest, SetsOfOneNameAreToldApartAndTheSetInUseIsMarked) {
  const auto bytes = NormalOnlySet("Cyan");
  std::ofstream(folder / "cdeck3.dll", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  Open(true);
  auto shown = [](CardSetsPage& page) {
    std::map<QString, bool> items;  // the fixed-size sets' entries, and whether each is marked
    // The second top-level item is the fixed-size group and the first holds the scalable sets;
    // bold marks the set in use.
    QTreeWidgetItem* fixed = page.Tree()->topLevelItem(1);
    for (int i = 0; i < fixed->childCount(); ++i) items[fixed->child(i)->text(0)] = fixed->child(i)->font(0).bold();
    return items;
  };
  WithPage(
      [&](CardSetsPage& page) {
        // The two sets both named Cyan are told apart by their file names.
        EXPECT_EQ(shown(page), (std::map<QString, bool>{
                                   {"<Default>", false}, {"Cyan (cdeck2.dll)", false}, {"Cyan (cdeck3.dll)", false}}));
        EXPECT_TRUE(page.Tree()->topLevelItem(0)->font(0).bold()) << "the default scalable set is in use";
        ASSERT_TRUE(page.SelectSet(3));
      },
      true);
  ASSERT_EQ(CardSetState().CurrentCardSet, 3);
  WithPage(
      [&](CardSetsPage& page) {
        EXPECT_EQ(shown(page), (std::map<QString, bool>{
                                   {"<Default>", false}, {"Cyan (cdeck2.dll)", false}, {"Cyan (cdeck3.dll)", true}}));
        EXPECT_FALSE(page.Tree()->topLevelItem(0)->font(0).bold());
        // Choosing another set moves the selection, not the mark: it stays on the set in use.
        ASSERT_TRUE(page.SelectSet(2));
        EXPECT_EQ(shown(page)["Cyan (cdeck3.dll)"], true);
      },
      false);
}

TEST(DesktopDecks, TheLicenceFileBesideADeckIsFound) {
  QTemporaryDir kde, aisleriot;
  QDir(kde.path()).mkdir("svg-paris");
  // Opening for writing creates an empty file; the lookup gets only empty files here, so file
  // names alone decide its answer.
  auto touch = [](const QString& file) { QFile(file).open(QIODevice::WriteOnly); };
  touch(kde.path() + "/svg-paris/paris.svgz");
  touch(kde.path() + "/svg-paris/COPYING");
  touch(aisleriot.path() + "/bonded.svgz");
  touch(aisleriot.path() + "/dondorf.svgz");
  touch(aisleriot.path() + "/dondorf.svgz.license");
  // Two layouts are expected: a COPYING file in the deck's own folder, or a file named after the
  // deck with .license appended; a deck with neither gets an empty path.
  EXPECT_EQ(SvgDeckLicenceFile({kFirstSvgCardSet, kde.path() + "/svg-paris/paris.svgz", "Paris"}),
            kde.path() + "/svg-paris/COPYING");
  EXPECT_EQ(SvgDeckLicenceFile({kFirstSvgCardSet, aisleriot.path() + "/dondorf.svgz", "Dondorf"}),
            aisleriot.path() + "/dondorf.svgz.license");
  EXPECT_EQ(SvgDeckLicenceFile({kFirstSvgCardSet, aisleriot.path() + "/bonded.svgz", "Bonded"}), "");
}

TEST_F(CardSetsPageTest, AutomaticSizingReachesTheTableAtOk) {
  Open(true);
  ASSERT_TRUE(board().settings.AutoCardSetSizing);
  WithPage(
      [](CardSetsPage& page) {
        auto* automatic = page.findChild<QCheckBox*>("cbAutoCardSizing");
        ASSERT_NE(automatic, nullptr);
        automatic->setChecked(false);
      },
      true);
  // Unchecking the box and pressing OK both stores the setting and changes the live board's
  // settings.
  EXPECT_FALSE(window->settings().Bool("AutoCardSetSizing"));
  EXPECT_FALSE(board().settings.AutoCardSetSizing) << "long piles follow the choice from this OK on";
}

TEST_F(CardSetsPageTest, TheSetOfTheLastRunComesBackAndAGoneOneGivesTheDefault) {
  struct Case {
    const char* stored;
    int expected;
    bool scalable;
  };
  const Case cases[] = {
      {"20002", 20002, true},                      // our second scalable set
      {"2", 2, false},                             // a fixed-size set
      {"0", kBuiltInCardSet, false},               // the built-in set
      {"7", kDefaultScalableCardSet, true},        // no such file any more
      {"15000", kDefaultScalableCardSet, true},    // a vector set is never loaded
      {"2000999", kDefaultScalableCardSet, true},  // a desktop deck that is not installed
  };
  // Each case opens a fresh window and closes and destroys it before reading the store, which must
  // then hold the set actually used; for example, "7" is replaced by the default scalable set.
  for (const Case& c : cases) {
    store.Write("Cards", "CardSet", c.stored);
    Open(true);
    EXPECT_EQ(CardSetState().CurrentCardSet, c.expected) << c.stored;
    EXPECT_EQ(CardSetState().ScalableSetLoaded, c.scalable) << c.stored;
    window->close();
    window.reset();
    EXPECT_EQ(store.Read("Cards", "CardSet"), std::to_string(c.expected)) << c.stored;
  }
}

TEST_F(CardSetsPageTest, CancelChangesNothingAndRemoveDeletesTheFile) {
  Open(true);
  WithPage(
      [&](CardSetsPage& page) {
        ASSERT_TRUE(page.SelectSet(2));
        // Removal deletes the file at once, before the dialog is cancelled; the selection falls
        // back to the built-in set and id 2 leaves the list.
        page.RemoveSelected(true);
        EXPECT_FALSE(fs::exists(folder / "cdeck2.dll"));
        EXPECT_EQ(page.SelectedSet(), kBuiltInCardSet);
        EXPECT_EQ(std::count_if(page.lbSetStringList().begin(), page.lbSetStringList().end(),
                                [](const TCardSetRec& r) { return r.ID == 2; }),
                  0);
        EXPECT_FALSE(page.SelectSet(2));
      },
      false);
  // Cancel leaves the set in use unchanged, still the default scalable one.
  EXPECT_EQ(CardSetState().CurrentCardSet, kDefaultScalableCardSet);
}

}  // namespace
}  // namespace quillon
