// Every page of the options dialog fits a 1024 x 768 screen in each interface language: the dialog
// needs no more than the screen's room, its pages do not scroll, and no caption is cut.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "options_fixture.h"
#include "shell/language.h"

namespace quillon {
namespace {

constexpr QSize kScreen(1024, 768);

// What a visible control of the page needs and does not get: its rectangle leaves its parent's, or
// its text is wider (or, wrapped, taller) than the room it has.
QStringList ClippedControls(QWidget* page) {
  QStringList out;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(page) || w->size().isEmpty()) continue;
    QString text;
    QSize needed;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().isEmpty()) continue;
      text = label->text();
      needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->minimumSizeHint();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      text = button->text();
      needed = button->sizeHint();
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
      text = box->title();
      needed = QSize(box->fontMetrics().horizontalAdvance(box->title()) + 16, 0);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      text = combo->currentText();
      needed = combo->minimumSizeHint();
    } else {
      continue;
    }
    QWidget* parent = w->parentWidget();
    const bool inside = !parent || parent->rect().contains(w->geometry());
    if (!inside || w->width() < needed.width() || w->height() < needed.height())
      out << QString("%1 \"%2\" %3x%4 needs %5x%6%7")
                 .arg(w->metaObject()->className(), text)
                 .arg(w->width())
                 .arg(w->height())
                 .arg(needed.width())
                 .arg(needed.height())
                 .arg(inside ? "" : " (outside its parent)");
  }
  return out;
}

class OptionsFit : public test::OptionsFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InstallLanguage(GetParam(), TranslationsFolder(QUILLON_PROGRAM_DATA)));
    UseKlondikeHome();
    Open();
  }
  void TearDown() override {
    if (window) window->close();
    window.reset();
    RemoveLanguage();
  }
};

TEST_P(OptionsFit, EveryPageFitsA1024By768Screen) {
  WithOptions(
      [&](TOptions& d) {
        const QSize room = d.SizeFor(kScreen);
        EXPECT_EQ(room, d.NaturalSize()) << "the pages want more than a 1024 x 768 screen holds";
        d.resize(room);
        auto* scroll = d.findChild<QScrollArea*>("PageScroll");
        ASSERT_NE(scroll, nullptr);
        for (int i = 0; i < d.Tabs()->count(); ++i) {
          d.Tabs()->setCurrentIndex(i);
          QApplication::processEvents();
          QWidget* page = d.Tabs()->widget(i);
          const QString title = d.Tabs()->tabText(i);
          EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << title.toStdString();
          EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << title.toStdString();
          const QStringList clipped = ClippedControls(page);
          EXPECT_TRUE(clipped.isEmpty()) << title.toStdString() << ":\n  " << clipped.join("\n  ").toStdString();
        }
      },
      false);
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionsFit, ::testing::Values("ENGL", "FRA", "GERM", "ITA"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quillon
