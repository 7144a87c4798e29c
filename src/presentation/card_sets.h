#pragma once

// Card sets: which set and size is current, loading a set into the card image table, rescaling a
// scalable set, and the size arithmetic (automatic width, fitting a fixed size, the size commands).
//
// Everything here that touches the table or the scalable source pictures runs under CardImageLock():
// the pictures of a new set or size are made outside the lock and swapped in under its write side,
// so painting goes on with the old pictures meanwhile. ResizeAbort stops a rescale between pictures.

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "presentation/card_painter.h"
#include "presentation/card_set_file.h"
#include "presentation/svg_card_decks.h"

namespace quillon {

inline constexpr int kMinScalableWidth = 16;
inline constexpr int kMaxScalableWidth = 250;
inline constexpr int kMinScalableHeight = 22;
inline constexpr int kMaxScalableHeight = 345;
inline constexpr int kScalableSources = 54;  // faces 1..52, the joker 53, the set's back 54

// A scalable set's pictures as stored, by source number (1..kScalableSources): read from the set's
// file each time one is drawn, which the page cache makes as quick as keeping them (2 MB for the
// default set), or kept where the set was not read from a file.
struct ScalablePictures {
  std::array<std::optional<RcDataPlace>, kScalableSources + 1> Places;
  std::array<std::vector<uint8_t>, kScalableSources + 1> Kept;
  // The picture's bytes; empty when it is absent or its file has changed since the set was loaded
  // (the face is then drawn by our own painter).
  std::vector<uint8_t> Picture(int k) const;
};

// What the window tells the card sets about the machine.
struct CardSetEnvironment {
  QString ProgramFolder;
  int DpiFactor = 1;            // 2 at 192 pixels per inch and more
  bool EightBitDisplay = false;
  std::string Language = "en";  // for set names
  // The colour message; null: nothing is shown.
  std::function<void(const QString&)> ShowInformation;
};

inline constexpr const char* kColourMessage = QT_TRANSLATE_NOOP(
    "quillon::CardSets",
    "Card set you have selected cannot be dislpayed with current color settings. Default card set will be "
    "displayed instead. Please change color settings of your monitor to 16-bit color or higher to be able to "
    "select this card set.");

class CardSets {
 public:
  CardSetEnvironment env;

  // --- State (read and written under CardImageLock()).
  int CurrentCardSet = -1;  // none loaded yet
  CardSize CurrentCardSize = CardSize::Normal;
  bool CustomNormalSizeExists = false, CustomSmallSizeExists = false, CustomLargeSizeExists = false;
  bool DefSmallSizeExists = false, DefLargeSizeExists = false;
  bool SetHasOwnBack = false;
  bool ScalableSetLoaded = false;
  int CardSetKind = 0;     // 2 while a scalable set is current
  bool JumboSet = false;   // the scalable set asks for jumbo spacing (string 6720 is 15)
  bool HighQualityResize = true;

  // Start-up: whether the sdeck library exists, and the three custom-size flags cleared.
  void CheckDefaultSizes();

  // Loads set `s` at size `z` (from set `o` at size `a`) into the card image table. A fixed-size set
  // fills the table; a scalable set only decodes its source pictures (ApplyScalableWidth fills the
  // table). A vector set changes nothing. A missing file gives the built-in set at the normal size.
  void LoadCardSet(int o, int s, int a, CardSize z);

  // Rescales the current scalable set to width w. False when no scalable set is loaded, when
  // `abort` was set (checked after every picture) or when another set was loaded meanwhile; the
  // table then keeps its pictures.
  bool RescaleTo(int w, const std::atomic<bool>* abort = nullptr);

  // The aspect ratio (width / height) of source face 1, 0 without a scalable set.
  double SourceAspect() const;
  // The set file of a set in the program folder.
  std::optional<std::filesystem::path> FileOf(int set) const;
  // Whether a set can be loaded: the built-in set always, a desktop deck while it is installed, any
  // other while its file is in the program folder (a vector set never).
  bool CardSetExists(int set) const;
  // The sets the random choice picks from: with `fixed` the built-in set and every fixed-size set
  // holding faces at the current size; with `scalable` every scalable set but the default one, and
  // the desktop's SVG decks given.
  std::vector<int> RandomCardSetCandidates(bool fixed, bool scalable, const std::vector<SvgDeck>& svgDecks) const;
  // Whether a fixed-size set's file holds faces at a size (set 0: normal always, else sdeck).
  bool SetHasSize(int set, CardSize size) const;

 private:
  bool LoadFixedSet(int s, CardSize z, const CardSetFile* file);
  bool LoadScalableSources(const CardSetFile& file);

  // The scalable set's pictures as stored (1..52 the faces, 53 the joker, 54 the set's back) and
  // the stored size of face 1.
  std::shared_ptr<const ScalablePictures> pictures_;
  QSize sourceSize_;
  // A desktop SVG deck, drawn straight at each width instead of resampled from pictures_.
  std::shared_ptr<SvgCardDeck> svg_;
};

// The process-wide card sets (their state lives beside the card image table and its lock).
CardSets& CardSetState();

// The table's pictures that follow from the others and from the card size: the derived masks,
// overlays and shadows (slots 70, 80 to 86) and the pile icons (88 to 90) for the width.
void BuildDerivedImages(std::array<QImage, 91>& images, QSize card, int dpiFactor, const QString& programFolder);
// The slots BuildDerivedImages fills, and one of them on its own (the rescale makes them in parallel).
const std::vector<int>& DerivedImageSlots();
QImage DerivedImage(int slot, QSize card, int dpiFactor, const QString& programFolder);
// A picture cut to the card's rounded shape: transparent outside, 32-bit premultiplied. `shape` is
// the outline mask at the picture's size when the caller has it (drawn here otherwise).
QImage CutToCardShape(const QImage& image);
QImage CutToCardShape(const QImage& image, const QImage& shape);

// ---- Size arithmetic --------------------------------------------------------------------------------

// The automatic width of a scalable set for the game and the window.
struct AutoWidthInputs {
  int LayoutWidth = 0, LayoutHeight = 0;  // the game's layout extent at the normal card size
  double Aspect = 71.0 / 96.0;            // width / height of source face 1
  bool Jumbo = false;                     // the set's jumbo flag or the "OverlappingIncreased" option
  double JumboHorizontal = 1.0, JumboVertical = 1.0;
  int AvailableWidth = 0, AvailableHeight = 0;
};
struct CardPixels {
  int Width = 0, Height = 0;
};
CardPixels AutomaticCardSize(const AutoWidthInputs& in);

// The window's room for the table, from its metrics.
struct WindowMetrics {
  int ClientWidth = 0, ClientHeight = 0, WindowWidth = 0, WindowHeight = 0;
  int SideToolbarWidth = 0;     // a toolbar docked at the left or right
  int TopToolbarHeight = 0;     // a toolbar docked at the top or bottom
  int StatusBarHeight = 0;      // 0 when hidden
  bool FullScreen = false;
  bool FlatMenuBar = true;
  int SystemMenuHeight = 0;
};
void AvailableRoom(const WindowMetrics& m, int& width, int& height);

// The fixed size that fits the game's layout into the work area, starting from the preferred size.
CardSize FitFixedSize(int cardWidth, int cardHeight, int layoutWidth, int layoutHeight, CardSize preferred,
                      int workWidth, int workHeight);

// "Decrease CardSize" and "Increase CardSize" for a scalable set: the new width, or nullopt.
std::optional<int> ScalableWidthStep(int cardWidth, bool increase);
// The same for a fixed-size set: the new size, or nullopt. `has` tells whether the set holds a size.
std::optional<CardSize> FixedSizeStep(CardSize current, bool increase, int set,
                                      const std::function<bool(CardSize)>& has);

}  // namespace quillon

namespace quillon {
// The 52 faces of a set as the options' preview shows them: a fixed-size set at a size, a scalable
// set at a width with the chosen quality. Empty when the set cannot be read.
std::vector<QImage> PreviewFaces(const QString& programFolder, int set, CardSize size, int width, bool highQuality);
}  // namespace quillon
