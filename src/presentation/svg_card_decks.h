#pragma once

// The SVG card decks other card games have installed on the desktop (KDE's card decks, GNOME
// AisleRiot's), offered as scalable sets and drawn with QtSvg straight at the card width. A deck's
// cards are found by their element names ("1_club", "king_heart", "club_1", "heart_king", "back",
// the joker); a file that does not parse, or lacks a card, is not offered.

#include <QImage>
#include <QMutex>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QSvgRenderer;

namespace quillon {

// Identifiers of desktop decks: above every "scd" n, so they are scalable sets of their own range.
inline constexpr int kFirstSvgCardSet = 2000001;
inline constexpr uint32_t kSvgCardSetRange = 1u << 24;
inline bool IsSvgCardSet(int set) { return set >= kFirstSvgCardSet; }

struct SvgDeck {
  int Id = 0;
  QString Path;
  QString Name;
};
// The decks found in the usual places (QUILLON_SVG_DECK_FOLDERS, a ':'-separated list, replaces
// them), in a stable order; listed once per run.
const std::vector<SvgDeck>& DesktopSvgDecks();
const SvgDeck* FindSvgDeck(int set);
// The licence file that ships beside a deck (COPYING, LICENSE, LICENCE or COPYRIGHT with any ending,
// or the deck file's name with ".license"), or empty when it ships none.
QString SvgDeckLicenceFile(const SvgDeck& deck);
// Whether a desktop deck parses and has every card it needs; each deck is tried once per run.
bool SvgDeckUsable(int set);
// The name a deck file without an index shows: its file name with words capitalised
// ("anglo_modern_4_color" gives "Anglo Modern 4 Color").
QString DeckNameOfFile(const QString& baseName);
// The decks of the given folders (each holding KDE "index.desktop" deck folders or .svg/.svgz files).
std::vector<SvgDeck> ScanSvgDecks(const QStringList& folders);
// Gives each deck its number from its key (keys[i] for decks[i]): a hash within the decks' range,
// the same whichever other decks are installed.
void NumberSvgDecks(std::vector<SvgDeck>& decks, const QStringList& keys);

// One deck parsed and ready to draw; safe to use from one thread at a time (it locks itself).
class SvgCardDeck {
 public:
  ~SvgCardDeck();
  // Null when the file does not parse or lacks a face or the back.
  static std::shared_ptr<SvgCardDeck> Load(const QString& path);
  // Width / height of the faces.
  double Aspect() const { return aspect_; }
  // Source 1..52 a face ((suit - 1) * 13 + rank), 53 the joker (our own when the deck has none),
  // 54 the back; drawn on white at the size.
  QImage Render(int source, QSize size);

 private:
  SvgCardDeck() = default;
  QMutex mutex_;
  std::unique_ptr<QSvgRenderer> renderer_;
  QString ids_[55];
  double aspect_ = 0;
};

}  // namespace quillon
