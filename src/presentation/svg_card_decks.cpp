/*
 * Finds the SVG card decks that other desktop card games install, numbers them, and draws their
 * cards. ScanSvgDecks lists KDE deck folders through their index.desktop, plus loose AisleRiot
 * deck files. NumberSvgDecks then gives each deck a number from a hash of its key. DesktopSvgDecks
 * scans once per run and keeps the list that FindSvgDeck and SvgDeckUsable search.
 * SvgCardDeck::Load maps sources 1..54 to element names and refuses a deck that lacks a face or
 * the back, or whose faces have odd proportions. Render draws one element under the deck's mutex.
 */
#include "presentation/svg_card_decks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <map>
#include <set>

#include "presentation/card_painter.h"

namespace quillon {

namespace {

// Index 0 is empty so that suits 1..4 index the table directly.
const char* const kSuitNames[] = {"", "club", "diamond", "heart", "spade"};

// The ace is rank 1, so its element is looked up as "1_club" or "club_1".
QString RankName(int rank) {
  switch (rank) {
    case 11: return "jack";
    case 12: return "queen";
    case 13: return "king";
    default: return QString::number(rank);
  }
}

// Deck files larger than this are not parsed.
constexpr qint64 kMaxDeckFileSize = 64 * 1024 * 1024;

// The untranslated name and the SVG file of a KDE deck's index.desktop.
std::pair<QString, QString> ReadDeckIndex(const QString& path) {
  QFile file(path);
  // The size is checked before opening; a file over 256 KiB, or one that does not open, gives an
  // empty name and file.
  if (file.size() > 256 * 1024 || !file.open(QIODevice::ReadOnly)) return {};
  QString name, svg;
  bool inDeck = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    // Each section header resets inDeck, so only keys under [KDE Backdeck] count. A key repeated
    // in that section keeps its last value.
    if (line.startsWith('['))
      inDeck = line == "[KDE Backdeck]";
    else if (inDeck && line.startsWith("Name="))
      name = line.mid(5);
    else if (inDeck && line.startsWith("SVG="))
      svg = line.mid(4);
  }
  return {name, svg};
}

}  // namespace

QString DeckNameOfFile(const QString& baseName) {
  // "anglo_modern_4_color" shows as "Anglo Modern 4 Color", "swiss-xvii" as "Swiss XVII".
  QStringList words = QString(baseName).replace('_', ' ').replace('-', ' ').split(' ', Qt::SkipEmptyParts);
  // Two or more of the letters i, v and x: "xvii" becomes "XVII", while a lone "v" only gets its
  // first letter raised, which gives the same "V".
  static const QRegularExpression roman("^[ivx]{2,}$");  // a Roman numeral
  for (QString& w : words) {
    if (roman.match(w).hasMatch())
      w = w.toUpper();
    else
      w[0] = w[0].toUpper();
  }
  return words.join(' ');
}

std::vector<SvgDeck> ScanSvgDecks(const QStringList& folders) {
  std::vector<SvgDeck> decks;
  QStringList keys;  // what names a deck wherever it is installed: its folder and file, or its file
  for (const QString& folder : folders) {
    const QDir dir(folder);
    // KDE: one folder per deck with an index.desktop naming its SVG file.
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
      const QString index = dir.filePath(sub + "/index.desktop");
      if (!QFileInfo(index).isFile()) continue;
      const auto [name, svg] = ReadDeckIndex(index);
      // An index with no SVG file, or one that names a file in another folder, offers no deck.
      if (svg.isEmpty() || svg.contains('/')) continue;
      decks.push_back({0, dir.filePath(sub + "/" + svg), name.isEmpty() ? sub : name});
      // The key is "folder/file", so the same deck keeps the same key in either search folder.
      keys.push_back(sub + "/" + svg);
    }
    // AisleRiot: the deck files themselves.
    for (const QString& file : dir.entryList({"*.svg", "*.svgz"}, QDir::Files, QDir::Name)) {
      decks.push_back({0, dir.filePath(file), DeckNameOfFile(QFileInfo(file).completeBaseName())});
      keys.push_back(file);
    }
  }
  NumberSvgDecks(decks, keys);
  return decks;
}

void NumberSvgDecks(std::vector<SvgDeck>& decks, const QStringList& keys) {
  // Each deck's number follows from its key alone, so that installing or removing another deck
  // leaves the stored "CardSet" naming the same deck. Two keys on one number (rare in a range of
  // 16 million) take the next free numbers in the order of their keys.
  std::vector<std::size_t> order(decks.size());
  // Collisions are settled in key order, not in scan order, so the numbers do not depend on which
  // folder is scanned first. For example, if keys "a.svg" and "b.svg" hash to the same slot 5,
  // "a.svg" gets slot 5 and "b.svg" gets slot 6.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return keys[static_cast<qsizetype>(a)] < keys[static_cast<qsizetype>(b)];
  });
  std::set<int> taken;
  for (const std::size_t i : order) {
    const QByteArray key = keys[static_cast<qsizetype>(i)].toUtf8();
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : key) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    // The slot lies in 0..2^24-1, which gives numbers from 2000001 to 2000001 + 16777215. Probing
    // wraps back to slot 0 at the end of the range.
    uint32_t slot = hash % kSvgCardSetRange;
    while (taken.count(kFirstSvgCardSet + static_cast<int>(slot))) slot = (slot + 1) % kSvgCardSetRange;
    decks[i].Id = kFirstSvgCardSet + static_cast<int>(slot);
    taken.insert(decks[i].Id);
  }
}

const std::vector<SvgDeck>& DesktopSvgDecks() {
  static const std::vector<SvgDeck> decks = [] {
    // Setting the variable, even to an empty value, replaces the default folders; an empty value
    // scans nothing.
    const QString custom = qEnvironmentVariable("QUILLON_SVG_DECK_FOLDERS");
    const QStringList folders = qEnvironmentVariableIsSet("QUILLON_SVG_DECK_FOLDERS")
                                    ? custom.split(':', Qt::SkipEmptyParts)
                                    : QStringList{"/usr/share/carddecks", "/usr/share/aisleriot/cards"};
    return ScanSvgDecks(folders);
  }();
  return decks;
}

const SvgDeck* FindSvgDeck(int set) {
  for (const SvgDeck& d : DesktopSvgDecks())
    if (d.Id == set) return &d;
  return nullptr;
}

QString SvgDeckLicenceFile(const SvgDeck& deck) {
  const QFileInfo file(deck.Path);
  const QDir folder = file.absoluteDir();
  // The deck's own licence first, then the folder's.
  for (const QStringList& patterns : {QStringList{file.completeBaseName() + ".license", file.fileName() + ".license"},
                                      QStringList{"COPYING*", "LICENSE*", "LICENCE*", "COPYRIGHT*", "copyright"}}) {
    const QStringList names = folder.entryList(patterns, QDir::Files, QDir::Name);
    if (!names.isEmpty()) return folder.filePath(names.front());
  }
  return {};
}

bool SvgDeckUsable(int set) {
  static QMutex mutex;
  // Failures are cached as well, so a broken deck is parsed once. Load runs under the lock, so
  // other callers wait for it.
  static std::map<int, bool> usable;
  QMutexLocker lock(&mutex);
  const auto known = usable.find(set);
  if (known != usable.end()) return known->second;
  const SvgDeck* deck = FindSvgDeck(set);
  return usable[set] = deck && SvgCardDeck::Load(deck->Path) != nullptr;
}

SvgCardDeck::~SvgCardDeck() = default;

std::shared_ptr<SvgCardDeck> SvgCardDeck::Load(const QString& path) {
  // The size is checked before QSvgRenderer parses the file.
  if (QFileInfo(path).size() > kMaxDeckFileSize) return nullptr;
  std::shared_ptr<SvgCardDeck> deck(new SvgCardDeck);
  deck->renderer_ = std::make_unique<QSvgRenderer>(path);
  QSvgRenderer& r = *deck->renderer_;
  if (!r.isValid()) return nullptr;
  auto first = [&r](const QStringList& names) {
    for (const QString& n : names)
      if (r.elementExists(n)) return n;
    return QString();
  };
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) {
      const QString s = kSuitNames[suit], k = RankName(rank);
      // Both element orders are tried, "king_heart" before "heart_king", and one missing face
      // rejects the whole deck.
      const QString id = first({k + "_" + s, s + "_" + k});
      if (id.isEmpty()) return nullptr;
      // For example, the queen (12) of hearts (suit 3) is stored at (3 - 1) * 13 + 12 = 38.
      deck->ids_[(suit - 1) * 13 + rank] = id;
    }
  // The joker is optional; an empty id makes Render draw its own.
  deck->ids_[53] = first({"joker", "red_joker", "joker_red", "black_joker", "joker_black"});
  deck->ids_[54] = first({"back"});
  if (deck->ids_[54].isEmpty()) return nullptr;
  // The ace of clubs, taken through its element transform, sets the aspect of every face.
  const QRectF bounds = r.transformForElement(deck->ids_[1]).mapRect(r.boundsOnElement(deck->ids_[1]));
  if (bounds.width() <= 0 || bounds.height() <= 0) return nullptr;
  deck->aspect_ = bounds.width() / bounds.height();
  // Faces narrower than 0.3 or wider than 1.5 of their height are taken as a misread deck.
  if (deck->aspect_ < 0.3 || deck->aspect_ > 1.5) return nullptr;
  return deck;
}

QImage SvgCardDeck::Render(int source, QSize size) {
  // The built-in joker needs neither the renderer nor the lock.
  if (source == 53 && ids_[53].isEmpty()) return DrawJoker(size);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  // A source outside 1..54 gives a plain white card.
  if (source < 1 || source > 54) return image;
  // The mutex serialises use of the one QSvgRenderer.
  QMutexLocker lock(&mutex_);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  renderer_->render(&p, ids_[source], QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

}  // namespace quillon
