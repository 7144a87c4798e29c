// Not a test: the help window in each language (its first page, a game's rules, a search), saved as
// pictures for looking at. Usage: help_screenshots OUTPUT_FOLDER [LANGUAGE...] (default: en fr de it)
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <map>

#include "shell/help_window.h"
#include "shell/language.h"

using namespace quillon;

namespace {

void Save(QWidget& w, const QString& folder, const QString& name) {
  QTest::qWait(150);
  const QString file = folder + "/" + name + ".png";
  w.grab().save(file);
  std::printf("%s: %d x %d\n", qPrintable(file), w.width(), w.height());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  QDir().mkpath(out);
  QStringList languages;
  for (int i = 2; i < argc; ++i) languages << QString::fromLocal8Bit(argv[i]);
  if (languages.isEmpty()) languages = {"en", "fr", "de", "it"};
  // A word each language's help uses on several pages.
  const std::map<QString, QString> searchWord = {
      {"en", "foundation"}, {"fr", "fondation"}, {"de", "Ablagestapel"}, {"it", "base"}};

  // The interface language of each help language, so that the window's own texts match its pages.
  const std::map<QString, std::string> interfaceCode = {{"fr", "FRA"}, {"de", "GERM"}, {"it", "ITA"}};

  for (const QString& language : languages) {
    RemoveLanguage();
    const auto code = interfaceCode.find(language);
    if (code != interfaceCode.end() && !InstallLanguage(code->second, TranslationsFolder(QUILLON_PROGRAM_DATA)))
      std::fprintf(stderr, "no catalogue for %s: the window's texts stay English\n", qPrintable(language));
    QString error;
    std::optional<HelpBook> book = HelpBook::Open(HelpBook::FolderIn(QUILLON_PROGRAM_DATA), language, &error);
    if (!book) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 1;
    }
    HelpWindow window(std::move(*book));
    window.show();
    QTest::qWaitForWindowExposed(&window);
    window.ShowTopic(kHelpContents);
    Save(window, out, "help-" + language + "-contents");
    window.ShowTopic(kHelpGameTopicBase + 108);  // Klondike
    Save(window, out, "help-" + language + "-klondike");
    window.ShowPage("keys.html");
    Save(window, out, "help-" + language + "-keys");
    const auto word = searchWord.find(language);
    window.SearchField().setText(word == searchWord.end() ? "foundation" : word->second);
    window.Search();
    QTest::keyClick(&window.SearchField(), Qt::Key_Down);
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    Save(window, out, "help-" + language + "-search");
  }
  return 0;
}
