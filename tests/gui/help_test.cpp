// The help: every dealable game's rules open from F1, the search finds pages by their words, and a
// page missing from a translation is read from the English folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

#include "catalogue/catalogue.h"
#include "i18n/text.h"
#include "shell/help_window.h"
#include "window_fixture.h"

namespace quillon {
namespace {

class Help : public test::WindowFixture {
 protected:
  void SetUp() override {
    UseKlondikeHome();
    Open();
  }
};

TEST_F(Help, F1OpensTheRulesOfEachDealableGame) {
  for (const DealableGame& g : DealableGames()) {
    SCOPED_TRACE(g.Type);
    s().GameType = g.Type;
    QTest::keyClick(window.get(), Qt::Key_F1);
    HelpWindow* help = window->helpWindow();
    ASSERT_TRUE(help && help->isVisible());
    const QString page = help->Browser().Page();
    EXPECT_TRUE(page.startsWith("rules/")) << page.toStdString();
    EXPECT_FALSE(help->Book().FileOf(page).isEmpty());
    // The page is the game's own: titled with its name, which its text repeats.
    const QString name = QString::fromUtf8(g.Name.data(), static_cast<qsizetype>(g.Name.size()));
    EXPECT_EQ(help->Book().Title(page), name);
    EXPECT_TRUE(help->Browser().toPlainText().contains(name));
    ASSERT_TRUE(help->ContentsTree().currentItem());
    EXPECT_EQ(help->ContentsTree().currentItem()->text(0), name);
  }
}

TEST_F(Help, TheMenuTopicsOpenTheirPages) {
  const std::pair<Cmd, const char*> cases[] = {
      {Cmd::Contents, "contents.html"}, {Cmd::QuickStart, "quickstart.html"}, {Cmd::HowTo, "howto.html"}};
  for (const auto& [command, page] : cases) {
    window->CommandAction(command)->trigger();
    ASSERT_TRUE(window->helpWindow());
    EXPECT_EQ(window->helpWindow()->Browser().Page(), page);
  }
  // The keyboard page is in the contents.
  const std::vector<QString> pages = window->helpWindow()->Book().Pages();
  EXPECT_NE(std::find(pages.begin(), pages.end(), "keys.html"), pages.end());
}

TEST_F(Help, TheSearchFindsAPageByItsWordsAndMarksThem) {
  ASSERT_NO_FATAL_FAILURE(window->ShowHelpTopic(kHelpContents));
  HelpWindow& help = *window->helpWindow();
  // "bouquet" is a word of Flower Garden's rules; the search is blind to case and finds word starts.
  help.SearchField().setText("Bouquet");
  QTest::keyClick(&help.SearchField(), Qt::Key_Return);
  ASSERT_GT(help.SearchResults().count(), 0);
  EXPECT_EQ(help.SearchResults().item(0)->text(), "Flower Garden");
  help.SearchResults().itemClicked(help.SearchResults().item(0));
  EXPECT_EQ(help.Browser().Page(), "rules/flower-garden.html");
  EXPECT_FALSE(help.Browser().extraSelections().isEmpty());
  // Every word must be on a page.
  EXPECT_TRUE(help.Book().Search("bouquet xylophone").empty());
  EXPECT_FALSE(help.Book().Search("stock waste").empty());
}

TEST_F(Help, DownAndEnterInTheSearchFieldOpenTheFirstResult) {
  ASSERT_NO_FATAL_FAILURE(window->ShowHelpTopic(kHelpContents));
  HelpWindow& help = *window->helpWindow();
  help.SearchField().setFocus();
  // Words typed without Return: Down searches for them and goes on to the results.
  QTest::keyClicks(&help.SearchField(), "spider");
  QTest::keyClick(&help.SearchField(), Qt::Key_Down);
  ASSERT_GT(help.SearchResults().count(), 0);
  EXPECT_EQ(help.focusWidget(), &help.SearchResults());
  EXPECT_EQ(help.SearchResults().currentRow(), 0);
  const QString first = help.SearchResults().item(0)->data(Qt::UserRole).toString();
  QTest::keyClick(help.focusWidget(), Qt::Key_Return);
  EXPECT_EQ(help.Browser().Page(), first);

  // No result to go to: the focus stays in the field.
  help.SearchField().setFocus();
  help.SearchField().setText("xylophone");
  QTest::keyClick(&help.SearchField(), Qt::Key_Down);
  EXPECT_EQ(help.focusWidget(), &help.SearchField());
}

TEST_F(Help, PagesAreShownWithTheHelpStyleSheet) {
  ASSERT_NO_FATAL_FAILURE(window->ShowHelpTopic(kHelpContents));
  HelpWindow& help = *window->helpWindow();
  // Pages at the top and one folder down both find help.css: their headings are green.
  for (const char* page : {"keys.html", "rules/klondike.html"}) {
    SCOPED_TRACE(page);
    help.ShowPage(page);
    const QTextBlock heading = help.Browser().document()->begin();
    EXPECT_EQ(heading.begin().fragment().charFormat().foreground().color(), QColor("#1d5e2b")) << heading.text().toStdString();
  }
}

// The translations of the help, with a few words each of them must show where the English has others.
struct HelpTranslation {
  const char* folder;         // the help's language folder
  const char* interfaceCode;  // the interface language that reads it
  const char* contentsTitle;  // the title of contents.html, the first entry of the contents tree
  const char* rulesHeading;   // a heading of every game's rules ("How to play")
  const char* searchWord;     // a word of Flower Garden's rules, found first there
};
constexpr HelpTranslation kHelpTranslations[] = {
    {"fr", "FRA", "Aide de Quillon", "Comment jouer", "parterres"},
    {"de", "GERM", "Quillon-Hilfe", "So wird gespielt", "Beete"},
    {"it", "ITA", "Guida di Quillon", "Come si gioca", "aiuole"},
};

TEST_F(Help, TheHelpOpensInTheInterfaceLanguage) {
  struct RestoreEnglish {
    ~RestoreEnglish() { SetCurrentLanguageCode("ENGL"); }
  } restore;
  for (const HelpTranslation& t : kHelpTranslations) {
    SCOPED_TRACE(t.folder);
    window.reset();
    SetCurrentLanguageCode(t.interfaceCode);
    ASSERT_NO_FATAL_FAILURE(Open());
    QTest::keyClick(window.get(), Qt::Key_F1);
    HelpWindow* help = window->helpWindow();
    ASSERT_TRUE(help && help->isVisible());
    EXPECT_EQ(help->Book().Language(), t.folder);
    // Klondike's rules, read from the language's own folder and not from the English one.
    const QString page = help->Browser().Page();
    EXPECT_EQ(page, "rules/klondike.html");
    EXPECT_TRUE(help->Book().FileOf(page).endsWith(QString("/help/%1/rules/klondike.html").arg(t.folder)))
        << help->Book().FileOf(page).toStdString();
    const QString text = help->Browser().toPlainText();
    EXPECT_TRUE(text.contains(t.rulesHeading)) << text.toStdString();
    EXPECT_FALSE(text.contains("How to play"));
    // The contents tree takes the titles of the translated pages, and its pane shows them whole.
    QTreeWidget& tree = help->ContentsTree();
    EXPECT_EQ(tree.topLevelItem(0)->text(0), t.contentsTitle);
    EXPECT_LE(static_cast<const QAbstractItemView&>(tree).sizeHintForColumn(0), tree.viewport()->width());
    // The search reads the translated pages.
    const std::vector<HelpBook::Hit> hits = help->Book().Search(t.searchWord);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().page, "rules/flower-garden.html");
  }
}

// The links and anchors of a page, in the order they come.
QStringList LinksAndAnchors(const QString& html) {
  static const QRegularExpression re(R"re(<(?:a|link)\b[^>]*\bhref="([^"]*)"|\bid="([^"]*)")re");
  QStringList found;
  for (auto m = re.globalMatch(html); m.hasNext();) {
    const QRegularExpressionMatch match = m.next();
    found << (match.hasCaptured(1) ? "href " + match.captured(1) : "id " + match.captured(2));
  }
  return found;
}

QString ReadPage(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every page of the English help exists in each translation, with the same links and anchors, and
// every link leads to a page (and an anchor) of the same language.
TEST(HelpTranslations, EveryEnglishPageIsTranslatedWithItsLinksIntact) {
  const QDir help(HelpBook::FolderIn(QUILLON_PROGRAM_DATA));
  const QDir english(help.filePath("en"));
  QStringList pages;
  for (QDirIterator it(english.path(), {"*.html"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
    pages << english.relativeFilePath(it.next());
  pages.sort();
  ASSERT_GE(pages.size(), 31) << "the English help is incomplete";

  for (const HelpTranslation& t : kHelpTranslations) {
    const QDir language(help.filePath(t.folder));
    for (const QString& page : pages) {
      SCOPED_TRACE(QString("%1/%2").arg(t.folder, page).toStdString());
      const QString html = ReadPage(language.filePath(page));
      ASSERT_FALSE(html.isEmpty()) << "missing";
      const QString englishHtml = ReadPage(english.filePath(page));
      EXPECT_NE(html, englishHtml) << "not translated";
      EXPECT_TRUE(html.contains(QString("<html lang=\"%1\">").arg(t.folder)));
      const QStringList links = LinksAndAnchors(html);
      EXPECT_EQ(links.join(' ').toStdString(), LinksAndAnchors(englishHtml).join(' ').toStdString());
      for (const QString& link : links) {
        if (!link.startsWith("href ")) continue;
        const QString target = link.mid(5);
        const QString file = QDir::cleanPath(QFileInfo(language.filePath(page)).dir().filePath(target.section('#', 0, 0)));
        // The style sheet is shared: a language folder may leave it to the English one.
        const QString fallback = english.filePath(language.relativeFilePath(file));
        if (target.endsWith(".css")) {
          EXPECT_TRUE(QFileInfo::exists(file) || QFileInfo::exists(fallback)) << target.toStdString();
          continue;
        }
        if (!QFileInfo::exists(file)) {
          ADD_FAILURE() << "a broken link: " << target.toStdString();
          continue;
        }
        const QString anchor = target.section('#', 1);
        if (!anchor.isEmpty()) {
          EXPECT_TRUE(LinksAndAnchors(ReadPage(file)).contains("id " + anchor)) << "a broken anchor: " << target.toStdString();
        }
      }
    }
  }
}

// A help folder with English pages and a partial French translation.
TEST(HelpBook, AMissingTranslationFallsBackToEnglish) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto write = [&](const QString& name, const QByteArray& text) {
    const QString file = dir.filePath(name);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  write("contents.xml",
        "<helpcontents><page file=\"a.html\" topics=\"1\"/><page file=\"rules/b.html\" topics=\"208 7\"/></helpcontents>");
  write("en/a.html", "<html><head><title>Cards</title></head><body>Play cards.</body></html>");
  write("en/rules/b.html", "<html><head><title>Klondike</title></head><body>The stock.</body></html>");
  write("fr/a.html", "<html><head><title>Cartes</title></head><body>Jouer aux cartes.</body></html>");

  const std::optional<HelpBook> fr = HelpBook::Open(dir.path(), "fr");
  ASSERT_TRUE(fr);
  EXPECT_EQ(fr->FileOf("a.html"), dir.filePath("fr/a.html"));
  EXPECT_EQ(fr->Title("a.html"), "Cartes");
  EXPECT_EQ(fr->FileOf("rules/b.html#top"), dir.filePath("en/rules/b.html"));
  EXPECT_EQ(fr->Title("rules/b.html"), "Klondike");
  EXPECT_EQ(fr->PageOfTopic(7), "rules/b.html");
  EXPECT_TRUE(fr->PageOfTopic(99).isEmpty());
  EXPECT_TRUE(fr->FileOf("../secret.html").isEmpty());
  EXPECT_EQ(fr->Search("jouer").size(), 1u);
  EXPECT_EQ(HelpBook::LanguageFolderOf("FRA"), "fr");
  EXPECT_EQ(HelpBook::LanguageFolderOf("ENGL"), "en");

  // The window shows the English page where the translation has none.
  HelpWindow window(*fr);
  ASSERT_TRUE(window.ShowTopic(208));
  EXPECT_TRUE(window.Browser().toPlainText().contains("The stock."));
  EXPECT_EQ(window.ContentsTree().topLevelItem(0)->text(0), "Cartes");

  // A damaged or missing contents file is named in the message.
  write("contents.xml", "<helpcontents><page file=\"a.html\" topics=\"one\"/></helpcontents>");
  QString error;
  EXPECT_FALSE(HelpBook::Open(dir.path(), "fr", &error));
  EXPECT_TRUE(error.contains("contents.xml")) << error.toStdString();
  EXPECT_FALSE(HelpBook::Open(dir.filePath("nowhere"), "en", &error));
  EXPECT_TRUE(error.contains("missing")) << error.toStdString();
}

}  // namespace
}  // namespace quillon
