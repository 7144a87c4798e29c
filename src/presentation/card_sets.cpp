/*
 * Keeps the process-wide card-set state and fills the card image table from it. LoadCardSet picks
 * a set and falls back to the built-in set at the normal size whenever a file, size or picture is
 * missing. A fixed-size set gets a full table of 91 pictures at once, while a scalable or SVG set
 * only records its sources. RescaleTo then draws a scalable set at a width: it makes the slots the
 * table shows now on up to two threads and hands the table a drawer for the rest. Pictures are
 * built outside CardImageLock() and installed under its write side, and a rescale discards its
 * work if the set changed meanwhile.
 */
#include "presentation/card_sets.h"

#include <QMutex>
#include <QPainter>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>

#include "presentation/card_images.h"
#include "presentation/card_scaling.h"
#include "presentation/card_set_resources.h"

namespace quillon {

namespace {

// The built-in set's card size, and the only size at which a fixed-size set with missing extras
// may use drawn ones instead.
constexpr QSize kNormalCardSize(71, 96);

// Resource-number offset of a size's pictures within a set file; the normal size adds nothing, so
// face k of the large size is resource k + kLargeSizeOffset.
uint32_t OffsetOf(CardSize size) {
  switch (size) {
    case CardSize::Small: return kSmallSizeOffset;
    case CardSize::Large: return kLargeSizeOffset;
    default: return 0;
  }
}

// Halves round to even, as everywhere in the layout arithmetic.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// The icon pictures by resource name, loaded once each (the worker and the window share them).
QImage ProgramIcon(const QString& folder, const QString& name) {
  // Function-local statics: the cache lives for the whole process, and the mutex serialises
  // lookups from the rescale threads and the window thread. A load that fails (a null image) is
  // cached too, so it is not retried.
  static QMutex mutex;
  static std::map<QString, QImage> loaded;
  QMutexLocker lock(&mutex);
  auto it = loaded.find(folder + '/' + name);
  // The key joins folder and name, so the same name under two folders is loaded twice.
  if (it == loaded.end()) it = loaded.emplace(folder + '/' + name, LoadProgramPicture(folder, name)).first;
  return it->second;
}

// An icon picture centred on a transparent card-sized image (reduced when it is larger than the card).
QImage CentredOnCard(const QImage& icon, QSize card) {
  QImage image(card, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QImage picture = icon;
  // Only shrinks; a smaller icon keeps its own size, e.g. a 32x32 icon on a 71x96 card is drawn at
  // (19, 32).
  if (picture.width() > card.width() || picture.height() > card.height())
    picture = picture.scaled(card, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter p(&image);
  p.drawImage((card.width() - picture.width()) / 2, (card.height() - picture.height()) / 2, picture);
  return image;
}

// Face k of a scalable set at a card size: decoded at the reduction that covers the width,
// resampled, cut to the outline `shape` and bordered; a picture that does not decode is drawn by our
// own painter instead.
QImage ScalableFace(std::span<const uint8_t> picture, int k, QSize size, bool highQuality, const QImage& shape) {
  // The width lets the decoder pick its reduction; the decoded picture may still differ from
  // `size` and is resampled below.
  const QImage source = DecodeCardPicture(picture, size.width());
  // Fallback face: k runs 1..52 suit by suit, so k = 14 gives suit 2, rank 1 and k = 52 gives suit
  // 4, rank 13.
  if (source.isNull()) return DrawCardFace((k - 1) / 13 + 1, (k - 1) % 13 + 1, size);
  QImage card = CutToCardShape(ResampleCardFace(source, size, highQuality), shape);
  DrawCardBorder(card);
  return card;
}

// Runs job(slot) for every slot of `order`, on this thread and one more (the machine's second core), each
// taking the next slot in order; both stop early once `stopped` says so. The jobs' thread-local
// caches (resampler contributors, downscaler spans) start empty on the second thread.
template <typename Job, typename Stopped>
void RunOnTwoThreads(const std::vector<int>& order, Job& job, Stopped& stopped) {
  // Shared cursor: fetch_add hands each index to exactly one thread, so no slot is drawn twice and
  // jobs need no more locking as long as they write distinct slots.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The stop check follows the fetch, so an index taken after `stopped` turns true is dropped
    // without running.
    for (std::size_t i; (i = next.fetch_add(1)) < order.size() && !stopped();) job(order[i]);
  };
  // With fewer than two slots or a single core, everything runs inline and no thread is started.
  if (order.size() < 2 || std::thread::hardware_concurrency() < 2) {
    work();
    return;
  }
  std::thread helper([&] {
    // The helper clears its own thread-local resample cache before its first job.
    ResetCardResampleCache();
    work();
  });
  work();
  // The join must come before returning, because both lambdas reference `next`, `order` and `job`
  // on this stack frame.
  helper.join();
}

}  // namespace

CardSets& CardSetState() {
  // Built on first call; C++11 makes this initialisation thread-safe.
  static CardSets sets;
  return sets;
}

QImage CutToCardShape(const QImage& picture, const QImage& shape) {
  // Converted so that DestinationIn multiplies every pixel, colour and alpha alike, by the mask's
  // alpha.
  QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  // A shape of another size, including the null image from the one-argument overload, is replaced
  // by a mask drawn at the picture's size.
  p.drawImage(0, 0, shape.size() == image.size() ? shape : DrawMarker(kCardShapeMaskSlot, image.size()));
  return image;
}

// Always draws its own mask; callers cutting many pictures at one size pass a shared shape
// instead.
QImage CutToCardShape(const QImage& picture) { return CutToCardShape(picture, QImage()); }

const std::vector<int>& DerivedImageSlots() {
  // DerivedImage treats every slot from kRedealIconSlot to kRingIconSlot as an icon and all the
  // others here as drawn markers.
  static const std::vector<int> derived = {kCardShapeInverseSlot, 80, 81, 82, 83, 84, 85, 86,
                                           kRedealIconSlot, kNoRedealIconSlot, kRingIconSlot};
  return derived;
}

QImage DerivedImage(int slot, QSize card, int dpiFactor, const QString& programFolder) {
  // Outside the icon range the slot is a marker drawn at the card size.
  if (slot < kRedealIconSlot || slot > kRingIconSlot) return DrawMarker(slot, card);
  // At a DPI factor of 2 or more the icon name gets the double-DPI prefix; the name also depends
  // on the card width.
  const QString prefix = dpiFactor >= 2 ? QString(kDoubleDpiPrefix) : QString();
  const QImage icon = ProgramIcon(programFolder, prefix + PileIconName(slot, card.width(), dpiFactor));
  // A missing icon file falls back to the drawn marker, so the slot is never left null.
  return icon.isNull() ? DrawMarker(slot, card) : CentredOnCard(icon, card);
}

void BuildDerivedImages(std::array<QImage, 91>& images, QSize card, int dpiFactor, const QString& programFolder) {
  // Overwrites only the derived slots; faces, backs and the other slots must already be in
  // `images`.
  for (int slot : DerivedImageSlots()) images[slot] = DerivedImage(slot, card, dpiFactor, programFolder);
}

// ---- Loading --------------------------------------------------------------------------------------

std::optional<std::filesystem::path> CardSets::FileOf(int set) const {
  // Without a program folder no set file can be found.
  if (env.ProgramFolder.isEmpty()) return std::nullopt;
  return FindCardSetFile(env.ProgramFolder.toStdString(), set);
}

void CardSets::CheckDefaultSizes() {
  // The file lookup runs before the lock is taken, keeping disk access outside it.
  const bool exists = FileOf(kBuiltInCardSet).has_value();
  QWriteLocker lock(&CardImageLock());
  // Both default sizes count as present whenever the built-in set's file exists; the custom flags
  // are set again by LoadFixedSet for the next set above zero.
  DefSmallSizeExists = DefLargeSizeExists = exists;
  CustomNormalSizeExists = CustomSmallSizeExists = CustomLargeSizeExists = false;
}

std::vector<int> CardSets::RandomCardSetCandidates(bool fixed, bool scalable, const std::vector<SvgDeck>& svgDecks) const {
  std::vector<int> candidates;
  if (fixed) candidates.push_back(kBuiltInCardSet);
  // Resource number of face 1 at the current size, used to check that a fixed-size set really has
  // that size.
  const uint32_t face = 1 + OffsetOf(CurrentCardSize);
  for (const CardSetEntry& e : ListCardSetFiles(env.ProgramFolder.toStdString())) {
    const bool isFixed = IsFixedCardSet(e.Id);
    // Skips fixed-size files when fixed sets are not wanted, and scalable files when scalable sets
    // are not wanted.
    if (isFixed ? !fixed : !scalable) continue;
    if (e.Id == kDefaultScalableCardSet) continue;
    const auto file = CardSetFile::Open(e.Path);
    // A file that fails to open or lacks the face is left out; scalable files are tested on
    // resource 1 whatever the size.
    if (file && file->HasRcData(isFixed ? face : 1)) candidates.push_back(e.Id);
  }
  if (scalable)
    for (const SvgDeck& d : svgDecks) candidates.push_back(d.Id);
  return candidates;
}

bool CardSets::CardSetExists(int set) const {
  if (set == kBuiltInCardSet) return true;
  if (set < 0 || IsVectorCardSet(set)) return false;
  if (IsSvgCardSet(set)) return FindSvgDeck(set) != nullptr;
  return FileOf(set).has_value();
}

bool CardSets::SetHasSize(int set, CardSize size) const {
  // Only the built-in set's normal size is known without a file; other sizes, and every other set,
  // need a fixed-size set whose file holds face 1 at that size's offset.
  if (set == kBuiltInCardSet && size == CardSize::Normal) return true;
  if (!IsFixedCardSet(set)) return false;
  const auto path = FileOf(set);
  if (!path) return false;
  const auto file = CardSetFile::Open(*path);
  return file && file->HasRcData(1 + OffsetOf(size));
}

void CardSets::LoadCardSet(int o, int s, int a, CardSize z) {
  // On an eight-bit display any set above zero is replaced by the built-in set, with the message
  // shown when a handler is set.
  if (env.EightBitDisplay && s > 0) {
    if (env.ShowInformation) env.ShowInformation(QCoreApplication::translate("quillon::CardSets", kColourMessage));
    s = kBuiltInCardSet;
  }
  // Nothing to do when neither set nor size changes; the comparison uses `s` after the eight-bit
  // substitution and compares `a` with z as an int.
  if (o == s && static_cast<int>(z) == a) return;
  {
    // The requested choice is published at once; the end of the method overwrites it with the set
    // and size that actually loaded.
    QWriteLocker lock(&CardImageLock());
    CurrentCardSize = z;
    CurrentCardSet = s;
  }
  // A vector set leaves the table as it is.
  if (IsVectorCardSet(s)) return;
  if (IsSvgCardSet(s)) {
    const SvgDeck* deck = FindSvgDeck(s);
    // A deck that is no longer listed or fails to load falls through to the built-in set.
    if (auto svg = deck ? SvgCardDeck::Load(deck->Path) : nullptr) {
      QWriteLocker lock(&CardImageLock());
      svg_ = std::move(svg);
      pictures_.reset();
      ScalableSetLoaded = true;
      // An SVG deck counts as scalable: RescaleTo renders it rather than resampling, so pictures_
      // is dropped here.
      CardSetKind = 2;
      JumboSet = false;
      return;
    }
    s = kBuiltInCardSet, z = CardSize::Normal;
  }
  std::unique_ptr<CardSetFile> file;
  // The built-in set at the normal size needs no file; anything else must open its file or fall
  // back.
  if (s > 0 || z != CardSize::Normal) {
    if (const auto path = FileOf(s)) file = CardSetFile::Open(*path);
    if (!file) s = kBuiltInCardSet, z = CardSize::Normal;
  }
  if (IsScalableCardSet(s)) {
    // A scalable set only records its sources; returning here keeps the values published above,
    // and the table is filled by a later rescale.
    if (LoadScalableSources(*file)) return;
    s = kBuiltInCardSet, z = CardSize::Normal;
    file.reset();
  }
  // If a fixed-size set cannot supply this size or its first face is out of range, the drawn
  // built-in set is used; with no file, LoadFixedSet cannot fail.
  if (!LoadFixedSet(s, z, file.get())) {
    s = kBuiltInCardSet, z = CardSize::Normal;
    LoadFixedSet(s, z, nullptr);
  }
  // Records the set and size that actually loaded, which may differ from the request.
  QWriteLocker lock(&CardImageLock());
  CurrentCardSet = s;
  CurrentCardSize = z;
}

bool CardSets::LoadFixedSet(int s, CardSize z, const CardSetFile* file) {
  std::array<QImage, 91> images;
  QSize size = kNormalCardSize;
  bool ownBack = true;
  if (!file) {
    // No file: every slot comes from the built-in drawing at 71x96.
    images = CardImageTable::DrawAll(size);
  } else {
    const uint32_t offset = OffsetOf(z);
    // The custom-size flags are updated only for sets numbered above zero.
    if (s > 0) {
      QWriteLocker lock(&CardImageLock());
      CustomNormalSizeExists = file->HasRcData(1);
      CustomSmallSizeExists = file->HasRcData(1 + kSmallSizeOffset);
      CustomLargeSizeExists = file->HasRcData(1 + kLargeSizeOffset);
    }
    // Faces: the first one decoded sets the card size; the others are brought to it.
    size = QSize();
    for (int k = 1; k <= 52; ++k) {
      QImage face = DecodeCardPicture(file->RcData(k + offset));
      if (face.isNull()) continue;
      if (size.isEmpty()) {
        // The first decoded face must lie between the minimum scalable size and 1000x1400; outside
        // that, this size is rejected and the caller falls back.
        if (face.width() < kMinScalableWidth || face.height() < kMinScalableHeight || face.width() > 1000 ||
            face.height() > 1400)
          return false;
        size = face.size();
      }
      // Later faces of another size are stretched, ignoring aspect, so that every face matches the
      // first.
      images[k] = CutToCardShape(face.size() == size ? face : face.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (size.isEmpty()) return false;  // the set lacks this size
    for (int k = 1; k <= 52; ++k)
      if (images[k].isNull()) images[k] = DrawCardFace((k - 1) / 13 + 1, (k - 1) % 13 + 1, size);
    auto picture = [&](uint32_t id) {
      QImage img = DecodeCardPicture(file->RcData(id));
      // Extras are stretched to the face size as well; an absent resource stays null.
      if (!img.isNull() && img.size() != size) img = img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      return img;
    };
    bool incomplete = false;
    // Slots 67 to 79 come from the resource with the same number plus the size offset, except the
    // inverse mask slot, which BuildDerivedImages fills.
    for (int k = 67; k <= 79; ++k) {
      if (k == kCardShapeInverseSlot) continue;
      images[k] = picture(k + offset).convertToFormat(QImage::Format_ARGB32_Premultiplied);
      incomplete |= images[k].isNull();
    }
    images[kJokerImageSlot] = picture(kFixedJokerResource + offset);
    incomplete |= images[kJokerImageSlot].isNull();
    // If any of these pictures or the joker is missing, the whole group is replaced by drawn
    // pictures together.
    if (incomplete) {
      if (size != kNormalCardSize) return false;  // only the normal size can borrow the built-in extras
      for (int k = 67; k <= 79; ++k) images[k] = DrawMarker(k, size);
      images[kJokerImageSlot] = DrawJoker(size);
    } else {
      images[kJokerImageSlot] = CutToCardShape(images[kJokerImageSlot]);
    }
    // Backs 1 to 13 fill slots 53 to 65 and are read from the next resource number, e.g. slot 53
    // from resource 54 + offset; a missing back is drawn.
    for (int k = 53; k <= 65; ++k) {
      const QImage back = picture(k + 1 + offset);
      images[k] = back.isNull() ? DrawCardBack(k - 52, size) : CutToCardShape(back);
    }
    // Resource 66 + offset is the one slot 65 reads; whether it exists decides SetHasOwnBack.
    ownBack = file->HasRcData(66 + offset);
  }
  // Derived images come last because they depend on the final card size.
  BuildDerivedImages(images, size, env.DpiFactor, env.ProgramFolder);
  QWriteLocker lock(&CardImageLock());
  // Install takes the images by move; the flags after it clear the scalable state, so a later
  // RescaleTo returns false.
  CardImages().Install(std::move(images), size.width(), size.height(), z);
  SetHasOwnBack = ownBack;
  ScalableSetLoaded = false;
  CardSetKind = 0;
  JumboSet = false;
  pictures_.reset();
  svg_.reset();
  return true;
}

std::vector<uint8_t> ScalablePictures::Picture(int k) const {
  // Source numbers run from 1 to kScalableSources; index 0 of both arrays is never used.
  if (k < 1 || k > kScalableSources) return {};
  const auto i = static_cast<std::size_t>(k);
  // A recorded place is read from the file again on every call; otherwise the kept bytes are
  // returned, empty if nothing was kept.
  return Places[i] ? ReadRcDataPlace(*Places[i]) : Kept[i];
}

bool CardSets::LoadScalableSources(const CardSetFile& file) {
  // The pictures stay compressed, on disk (a few hundred kilobytes against 15 MB decoded), and each
  // rescale decodes them at the DCT reduction that just covers the new width, which takes no longer
  // than resampling from pictures decoded once at a width that covers every card size.
  const std::vector<uint8_t> first = file.RcData(1);
  const QSize size = CardPictureSize(first);
  // Face 1 must report at least 8x8 and decode at the minimum width; otherwise the caller falls
  // back to the built-in set.
  if (size.width() < 8 || size.height() < 8 || DecodeCardPicture(first, kMinScalableWidth).isNull()) return false;
  auto pictures = std::make_shared<ScalablePictures>();
  auto take = [&](int k, uint32_t id) {
    const auto i = static_cast<std::size_t>(k);
    pictures->Places[i] = file.Place(id);
    // Where the file gives no place for a resource, its bytes are copied into Kept instead.
    if (!pictures->Places[i]) pictures->Kept[i] = file.RcData(id);
  };
  for (int k = 1; k <= 53; ++k) take(k, static_cast<uint32_t>(k));
  // The set's back is stored under its own resource number and becomes source 54.
  take(54, kScalableBackResource);
  // Jumbo spacing only when the set's string holds exactly 15; a missing string reads as 0.
  const bool jumbo = file.Number(kSetJumboString, 0) == 15;
  QWriteLocker lock(&CardImageLock());
  // The pointer is swapped under the write lock; a rescale still running on the old pictures keeps
  // its own reference and sees the change when it goes to install.
  pictures_ = std::move(pictures);
  sourceSize_ = size;
  svg_.reset();
  ScalableSetLoaded = true;
  CardSetKind = 2;
  JumboSet = jumbo;
  return true;
}

double CardSets::SourceAspect() const {
  // An SVG deck's aspect takes precedence over the stored picture size.
  if (svg_) return svg_->Aspect();
  if (!ScalableSetLoaded || sourceSize_.isEmpty()) return 0;
  // E.g. a 142x192 face 1 gives 142 / 192 = 0.7396.
  return static_cast<double>(sourceSize_.width()) / sourceSize_.height();
}

bool CardSets::RescaleTo(int w, const std::atomic<bool>* abort) {
  std::shared_ptr<const ScalablePictures> pictures;
  std::shared_ptr<SvgCardDeck> svg;
  double aspect;
  int dpi;
  bool highQuality;
  QString folder;
  {
    // All the drawing needs is copied under the read lock, so the long work below runs unlocked.
    QReadLocker lock(&CardImageLock());
    if (!ScalableSetLoaded) return false;
    pictures = pictures_;
    svg = svg_;
    aspect = SourceAspect();
    dpi = env.DpiFactor;
    highQuality = HighQualityResize;
    folder = env.ProgramFolder;
  }
  // Also catches an SVG deck that reports a non-positive aspect.
  if (aspect <= 0) return false;
  w = std::max(1, w);
  // Height follows the source aspect: w = 100 with aspect 0.7396 gives Round(135.2) = 135.
  const QSize size(w, std::max(1, Round(w / aspect)));
  auto stopped = [abort] { return abort && abort->load(); };
  // The card's outline, drawn once for all 54 pictures when the first of them is made.
  struct Outline {
    std::once_flag drawn;
    QImage image;
  };
  auto outline = std::make_shared<Outline>();
  auto shapeOf = [outline, size]() -> const QImage& {
    // call_once lets the first concurrent job draw the mask while the others wait; the shared_ptr
    // keeps it alive inside the drawer after RescaleTo returns.
    std::call_once(outline->drawn, [&] { outline->image = DrawMarker(kCardShapeMaskSlot, size); });
    return outline->image;
  };
  // Draws one slot at this size: for the slots the table shows now, ahead on two threads, and for
  // the others when the table first asks for them.
  CardImageTable::SlotDrawer draw = [pictures, svg, shapeOf, size, dpi, highQuality, folder](int slot, QSize) {
    auto source = [&](int k) { return DecodeCardPicture(pictures->Picture(k), size.width()); };
    const std::vector<int>& derived = DerivedImageSlots();
    // Derived slots are tested first because they overlap the marker range tested last.
    if (std::find(derived.begin(), derived.end(), slot) != derived.end()) return DerivedImage(slot, size, dpi, folder);
    // Faces render from the SVG deck when there is one, otherwise from the stored picture.
    if (slot >= 1 && slot <= 52)
      return svg ? CutToCardShape(svg->Render(slot, size), shapeOf())
                 : ScalableFace(pictures->Picture(slot), slot, size, highQuality, shapeOf());
    if (slot == kJokerImageSlot) {
      if (svg) return CutToCardShape(svg->Render(53, size), shapeOf());
      const QImage joker = source(53);
      // The joker is downscaled and the back resampled; each falls back to a drawn picture.
      return joker.isNull() ? DrawJoker(size) : CutToCardShape(DownscaleCardPicture(joker, size), shapeOf());
    }
    if (slot == BackSlot(13)) {
      if (svg) return CutToCardShape(svg->Render(54, size), shapeOf());
      const QImage back = source(54);
      return back.isNull() ? DrawCardBack(13, size) : CutToCardShape(ResampleCardPicture(back, size), shapeOf());
    }
    // Backs other than the set's own are always drawn.
    if (slot >= BackSlot(1) && slot < BackSlot(13)) return DrawCardBack(slot - BackSlot(1) + 1, size);
    if (slot >= 67 && slot <= kCardImageSlots) return DrawMarker(slot, size);
    // Any other slot stays null.
    return QImage();
  };
  // The slots the table shows are drawn ahead, so that it never waits for them; each is its own job,
  // and jobs write distinct slots only.
  std::vector<int> order;
  {
    QReadLocker lock(&CardImageLock());
    // Only the slots the table reports as drawn are made ahead; the rest are made through `draw`
    // when first needed.
    order = CardImages().DrawnSlots();
  }
  std::array<QImage, 91> images;
  auto make = [&](int slot) { images[static_cast<std::size_t>(slot)] = draw(slot, size); };
  // Clears this thread's resample cache from an earlier size.
  ResetCardResampleCache();
  RunOnTwoThreads(order, make, stopped);
  // An abort discards the partial images and leaves the table untouched.
  if (stopped()) return false;
  QWriteLocker lock(&CardImageLock());
  // Another set chosen meanwhile (its pictures are in the table now): these are of no use.
  if (!ScalableSetLoaded || pictures_ != pictures || svg_ != svg) return false;
  // The drawer goes into the table with the pictures so that missing slots can be drawn at this
  // size later.
  CardImages().Install(std::move(images), size.width(), size.height(), CurrentCardSize, std::move(draw));
  SetHasOwnBack = true;
  return true;
}

// ---- Size arithmetic --------------------------------------------------------------------------------

void AvailableRoom(const WindowMetrics& m, int& width, int& height) {
  // The frame width (window minus client) is subtracted once more from the client width.
  width = m.ClientWidth - (m.WindowWidth - m.ClientWidth) - m.SideToolbarWidth;
  // With a flat menu bar the menu share is the window's extra height plus 3; otherwise it is the
  // extra height minus two system menu heights.
  const int menu = m.FlatMenuBar ? m.WindowHeight - m.ClientHeight + 3 : m.WindowHeight - m.ClientHeight - 2 * m.SystemMenuHeight;
  // Full screen holds back 20 more pixels.
  height = m.ClientHeight - (m.FullScreen ? 20 : 0) - m.TopToolbarHeight - m.StatusBarHeight - menu;
}

CardPixels AutomaticCardSize(const AutoWidthInputs& in) {
  double c = in.LayoutWidth, d = in.LayoutHeight;
  if (in.Jumbo) {
    // Jumbo spacing enlarges the layout before fitting.
    c = Round(c * in.JumboHorizontal);
    d = Round(d * in.JumboVertical);
  }
  // Any non-positive input gives a zero-sized card.
  if (c <= 0 || d <= 0 || in.AvailableWidth <= 0 || in.AvailableHeight <= 0 || in.Aspect <= 0) return {};
  CardPixels card;
  // A layout relatively wider than the room is limited by width: layout 710x400 in room 1000x800
  // gives width Round(1000 * 71 / 710) = 100 and, at aspect 0.7396, height 135.
  if (c / d >= static_cast<double>(in.AvailableWidth) / in.AvailableHeight) {
    card.Width = std::clamp(Round(in.AvailableWidth * 71.0 / c), kMinScalableWidth, kMaxScalableWidth);
    card.Height = std::max(kMinScalableHeight, Round(card.Width / in.Aspect));
  } else {
    // Otherwise height is the limit, scaled from the normal card's 96 pixels, and width follows
    // the aspect.
    card.Height = std::clamp(Round(in.AvailableHeight * 96.0 / d), kMinScalableHeight, kMaxScalableHeight);
    card.Width = std::max(kMinScalableWidth, Round(card.Height * in.Aspect));
  }
  return card;
}

CardSize FitFixedSize(int cardWidth, int cardHeight, int c, int d, CardSize preferred, int workWidth, int workHeight) {
  // r measures how much taller than the normal 71:96 shape the cards are; anything below 1.1
  // counts as 1.
  double r = cardWidth > 0 ? (cardHeight * 71.0) / (cardWidth * 96.0) : 1.0;
  if (r < 1.1) r = 1;
  auto extent = [&](int w, int h) {
    // Layout extent at a card size; an axis smaller than the normal card gets 5 percent more room,
    // e.g. c = 710 at width 89 gives 890.
    return QSize(Round(c * (w < 71 ? 1.05 : 1.0) * w / 71.0), Round(d * (h < 96 ? 1.05 : 1.0) * h / 96.0));
  };
  const QSize normal = extent(71, Round(96 * r));
  const QSize large = extent(89, Round(120 * r));
  CardSize size = preferred;
  // Large drops to normal when its layout does not fit, with 29 pixels of height held back.
  if (size == CardSize::Large && (large.width() > workWidth || large.height() > workHeight - 29)) size = CardSize::Normal;
  // Normal, or a large that dropped, becomes small when the normal layout does not fit with 5
  // pixels held back; small itself is never tested.
  if (size != CardSize::Small && (normal.width() > workWidth || normal.height() > workHeight - 5)) size = CardSize::Small;
  return size;
}

std::optional<int> ScalableWidthStep(int cardWidth, bool increase) {
  // Steps of 10: an increase is offered for any width below kMaxScalableWidth, a decrease for any
  // width above 20, e.g. 25 becomes 15.
  if (increase) return cardWidth < kMaxScalableWidth ? std::optional<int>(cardWidth + 10) : std::nullopt;
  return cardWidth > 20 ? std::optional<int>(cardWidth - 10) : std::nullopt;
}

std::optional<CardSize> FixedSizeStep(CardSize current, bool increase, int set, const std::function<bool(CardSize)>& has) {
  // The size's integer value is stepped by one within 0 to 2; stepping past either end gives
  // nullopt.
  const int now = static_cast<int>(current);
  if (increase) {
    if (now >= 2) return std::nullopt;
    const auto next = static_cast<CardSize>(now + 1);
    return has(next) ? std::optional<CardSize>(next) : std::nullopt;
  }
  if (now <= 0) return std::nullopt;
  const auto next = static_cast<CardSize>(now - 1);
  // The built-in set always has its normal size, and its small size comes with the program.
  if (set == kBuiltInCardSet || has(next)) return next;
  return std::nullopt;
}

}  // namespace quillon

namespace quillon {

std::vector<QImage> PreviewFaces(const QString& programFolder, int set, CardSize size, int width, bool highQuality) {
  std::vector<QImage> faces;
  // The built-in normal set needs no file: all 52 faces are drawn.
  if (set == kBuiltInCardSet && size == CardSize::Normal) {
    for (int k = 1; k <= 52; ++k) faces.push_back(DrawCardFace((k - 1) / 13 + 1, (k - 1) % 13 + 1, kNormalCardSize));
    return faces;
  }
  if (IsSvgCardSet(set)) {
    const SvgDeck* deck = FindSvgDeck(set);
    const auto svg = deck ? SvgCardDeck::Load(deck->Path) : nullptr;
    if (!svg) return faces;
    // The width is held to the scalable range before rendering.
    width = std::clamp(width, kMinScalableWidth, kMaxScalableWidth);
    const QSize card(width, std::max(1, Round(width / svg->Aspect())));
    // The one-argument CutToCardShape draws a mask for each face.
    for (int k = 1; k <= 52; ++k) faces.push_back(CutToCardShape(svg->Render(k, card)));
    return faces;
  }
  const auto path = FindCardSetFile(programFolder.toStdString(), set);
  const auto file = path ? CardSetFile::Open(*path) : nullptr;
  if (!file) return faces;
  if (IsScalableCardSet(set)) {
    width = std::clamp(width, kMinScalableWidth, kMaxScalableWidth);
    const QSize stored = CardPictureSize(file->RcData(1));
    if (stored.isEmpty()) return faces;
    // Height comes from stored face 1: width 100 and a 142x192 picture give Round(135.2) = 135.
    const QSize card(width, std::max(1, Round(static_cast<double>(width) * stored.height() / stored.width())));
    // One mask shared by all 52 faces.
    const QImage shape = DrawMarker(kCardShapeMaskSlot, card);
    // A fresh resample cache on this thread before decoding.
    ResetCardResampleCache();
    for (int k = 1; k <= 52; ++k) faces.push_back(ScalableFace(file->RcData(k), k, card, highQuality, shape));
    return faces;
  }
  QSize card;
  for (int k = 1; k <= 52; ++k) {
    QImage face = DecodeCardPicture(file->RcData(k + OffsetOf(size)));
    // The first decoded face fixes the size for the rest.
    if (card.isEmpty() && !face.isNull()) card = face.size();
    if (face.isNull() || card.isEmpty()) {
      // A face missing before any has decoded has no size to be drawn at, so the preview is empty;
      // later gaps are drawn.
      if (card.isEmpty()) return {};
      face = DrawCardFace((k - 1) / 13 + 1, (k - 1) % 13 + 1, card);
    } else if (face.size() != card) {
      // Faces of another size are stretched, ignoring aspect, to match the first.
      face = face.scaled(card, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    faces.push_back(CutToCardShape(face));
  }
  return faces;
}

}  // namespace quillon
