#pragma once

#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

// The topics the program opens.
constexpr int kHelpContents = 1;
constexpr int kHelpQuickStart = 22;
constexpr int kHelpHowTo = 3402;
constexpr int kHelpGameTopicBase = 100;  // + the game type: the game's rules

// The program's help: HTML pages in one folder per language under the help folder (help/en,
// help/fr, ...), and one language-neutral contents file, help/contents.xml, that orders the pages
// into a tree and names the topic numbers the program opens:
//   <helpcontents>
//     <page file="quickstart.html" topics="22"/>
//     <page file="games.html"> <page file="rules/klondike.html" topics="208"/> </page>
//   </helpcontents>
// A page missing from a language's folder is read from the English one, so a translation can be
// partial. A page's title is its <title>, in the language it was read in.
class HelpBook {
 public:
  struct Entry {
    QString page;  // relative to the language folder, "rules/klondike.html"
    std::vector<int> topics;
    std::vector<Entry> children;
  };
  struct Hit {
    QString page;
    QString title;
    int score;  // more is better: the query's words counted on the page, a title's counting more
  };

  static constexpr const char* kEnglish = "en";

  // The help folder under the program folder.
  static QString FolderIn(const QString& programFolder);
  // The help's language folder of an interface language code ("FRA" gives "fr"; English otherwise).
  static QString LanguageFolderOf(const std::string& languageCode);

  // Reads the contents file; nothing, with the reason in `error`, when it is missing or damaged.
  static std::optional<HelpBook> Open(const QString& helpFolder, const QString& language, QString* error = nullptr);

  const std::vector<Entry>& Contents() const { return contents_; }
  const QString& Language() const { return language_; }
  // The page a topic opens; empty for a topic the contents do not name.
  QString PageOfTopic(int topic) const;
  // The file a page is read from: the language's own, else the English one; empty when neither exists.
  // `page` may carry a "#anchor", which is ignored.
  QString FileOf(const QString& page) const;
  // The page's text as HTML (empty when there is no file) and its title (the page name when it has none).
  QString Html(const QString& page) const;
  QString Title(const QString& page) const;
  // Every page of the contents, in tree order.
  std::vector<QString> Pages() const;

  // The pages holding every word of the query, whatever its case, best first (equal scores in
  // contents order). Words are matched at their start: "build" finds "building".
  std::vector<Hit> Search(const QString& query) const;

 private:
  struct Cached {
    QString html, title, text;  // text: lower-case plain text for the search
  };
  const Cached& Load(const QString& page) const;

  QString folder_, language_;
  std::vector<Entry> contents_;
  std::map<int, QString> topics_;
  mutable std::map<QString, Cached> cache_;
};

}  // namespace quillon
