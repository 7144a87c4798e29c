/*
 * Reads the help's contents tree from contents.xml, maps topic numbers to pages, finds each page's
 * file with an English fallback, and keeps each page's HTML, title and lower-case text in a cache
 * filled on first use. Open builds the only usable instance; Html, Title and Search all go through
 * Load, so each page file is read at most once per book.
 */
#include "shell/help_book.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

#include <algorithm>

namespace quillon {

namespace {

QString ReadText(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

QString WithoutAnchor(const QString& page) { return page.section('#', 0, 0); }

// A page name from the contents file: relative, inside the language folder.
bool SafePage(const QString& page) {
  // Rejects empty names, absolute paths and any ".." segment, so a contents entry cannot name a
  // file outside the language folder: "rules/klondike.html" passes, "../x.html" fails.
  return !page.isEmpty() && !QDir::isAbsolutePath(page) && !page.split('/').contains("..");
}

// Walks <page> elements recursively, skipping any other element whole; nested pages become the
// entry's children and its topics go into the shared map. A bad file name or topic stops the walk
// and raises the error on the reader, so Open reports it with a line number.
bool ReadEntries(QXmlStreamReader& xml, std::vector<HelpBook::Entry>& into, std::map<int, QString>& topics) {
  while (xml.readNextStartElement()) {
    if (xml.name() != u"page") {
      xml.skipCurrentElement();
      continue;
    }
    HelpBook::Entry e;
    e.page = xml.attributes().value("file").toString();
    if (!SafePage(WithoutAnchor(e.page))) {
      xml.raiseError(QString("a page without a proper file name: \"%1\"").arg(e.page));
      return false;
    }
    for (const QString& t : xml.attributes().value("topics").toString().split(' ', Qt::SkipEmptyParts)) {
      bool ok = false;
      const int topic = t.toInt(&ok);
      if (!ok) {
        xml.raiseError(QString("a topic that is not a number: \"%1\"").arg(t));
        return false;
      }
      e.topics.push_back(topic);
      // emplace keeps the first page named for a topic number; a later page naming the same number
      // is not recorded.
      topics.emplace(topic, e.page);
    }
    if (!ReadEntries(xml, e.children, topics)) return false;
    into.push_back(std::move(e));
  }
  // readNextStartElement also returns false at the parent's end tag, so only the reader's error
  // flag tells a clean end from a failure.
  return !xml.hasError();
}

void CollectPages(const std::vector<HelpBook::Entry>& entries, std::vector<QString>& pages) {
  for (const HelpBook::Entry& e : entries) {
    const QString page = WithoutAnchor(e.page);
    // A page named by several entries, or with different anchors, is listed once, at its first
    // place.
    if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
    CollectPages(e.children, pages);
  }
}

// How often `word` starts a word of `text`.
int CountWordStarts(const QString& text, const QString& word) {
  int count = 0;
  // Each search resumes past the previous match, so matches never overlap; a match counts only at
  // the text's start or after a non-letter, non-digit: "build" in "rebuild building" counts once.
  for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + word.size()))
    if (at == 0 || !text.at(at - 1).isLetterOrNumber()) ++count;
  return count;
}

}  // namespace

QString HelpBook::FolderIn(const QString& programFolder) { return programFolder + "/help"; }

QString HelpBook::LanguageFolderOf(const std::string& languageCode) {
  if (languageCode == "FRA") return "fr";
  if (languageCode == "GERM") return "de";
  if (languageCode == "ITA") return "it";
  return kEnglish;
}

std::optional<HelpBook> HelpBook::Open(const QString& helpFolder, const QString& language, QString* error) {
  const QString file = helpFolder + "/contents.xml";
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = QCoreApplication::translate("quillon::HelpBook", "The help is missing: %1 cannot be read.").arg(QDir::toNativeSeparators(file));
    return std::nullopt;
  }
  HelpBook book;
  book.folder_ = helpFolder;
  // An empty language falls back to English, so FileOf never looks in an unnamed folder.
  book.language_ = language.isEmpty() ? QString(kEnglish) : language;
  QXmlStreamReader xml(&f);
  // The root must be <helpcontents>; this error and those ReadEntries raises set the one flag
  // checked below.
  if (!xml.readNextStartElement() || xml.name() != u"helpcontents") xml.raiseError("not a help contents file");
  else ReadEntries(xml, book.contents_, book.topics_);
  if (xml.hasError()) {
    if (error)
      *error = QCoreApplication::translate("quillon::HelpBook", "The help contents %1 are damaged (line %2: %3).")
                   .arg(QDir::toNativeSeparators(file))
                   .arg(xml.lineNumber())
                   .arg(xml.errorString());
    return std::nullopt;
  }
  return book;
}

QString HelpBook::PageOfTopic(int topic) const {
  auto it = topics_.find(topic);
  return it == topics_.end() ? QString() : it->second;
}

QString HelpBook::FileOf(const QString& page) const {
  const QString name = WithoutAnchor(page);
  if (!SafePage(name)) return {};
  for (const QString& language : {language_, QString(kEnglish)}) {
    const QString file = folder_ + '/' + language + '/' + name;
    if (QFileInfo(file).isFile()) return file;
  }
  return {};
}

const HelpBook::Cached& HelpBook::Load(const QString& page) const {
  const QString name = WithoutAnchor(page);
  auto it = cache_.find(name);
  // The key drops the anchor, so "a.html#x" and "a.html" share one entry; a page with no file is
  // cached empty as well.
  if (it != cache_.end()) return it->second;
  Cached c;
  c.html = ReadText(FileOf(name));
  static const QRegularExpression title("<title>(.*?)</title>",
                                        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = title.match(c.html);
  // The non-greedy, dot-all pattern takes the first <title>, even across lines; tags and entities
  // in it become plain text with whitespace collapsed. Without a title, the page name stands as
  // the title.
  c.title = m.hasMatch() ? QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().simplified() : name;
  // The body only: the title is searched on its own.
  QString body = c.html;
  body.remove(QRegularExpression("<head>.*?</head>", QRegularExpression::CaseInsensitiveOption |
                                                       QRegularExpression::DotMatchesEverythingOption));
  c.text = QTextDocumentFragment::fromHtml(body).toPlainText().toLower();
  return cache_.emplace(name, std::move(c)).first->second;
}

QString HelpBook::Html(const QString& page) const { return Load(page).html; }

QString HelpBook::Title(const QString& page) const { return Load(page).title; }

std::vector<QString> HelpBook::Pages() const {
  std::vector<QString> pages;
  CollectPages(contents_, pages);
  return pages;
}

std::vector<HelpBook::Hit> HelpBook::Search(const QString& query) const {
  // Splits on runs of non-word characters: "Free-cell  rules" gives free, cell and rules.
  const QStringList words = query.toLower().split(QRegularExpression("[^\\w]+"), Qt::SkipEmptyParts);
  std::vector<Hit> hits;
  if (words.isEmpty()) return hits;
  for (const QString& page : Pages()) {
    const Cached& c = Load(page);
    const QString title = c.title.toLower();
    int score = 0;
    bool all = true;
    for (const QString& w : words) {
      const int inTitle = CountWordStarts(title, w), inText = CountWordStarts(c.text, w);
      if (inTitle + inText == 0) {
        all = false;
        break;
      }
      // A title occurrence weighs ten body occurrences: a word once in the title and three times
      // in the text adds 13.
      score += 10 * inTitle + inText;
    }
    if (all) hits.push_back({page, c.title, score});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.score > b.score; });
  return hits;
}

}  // namespace quillon
