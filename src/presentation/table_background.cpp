/*
 * Chooses and paints the table background: a plain colour, a gradient from a colour to black, or a
 * picture. A small picture is tiled; a large one is scaled to the table area. BackgroundState
 * carries the choice to and from settings. TableBackground picks a paint method into onPaint_ and
 * keeps its pictures in the shared Backgrounds() under CardImageLock. A large picture keeps its
 * decoded source in PictureSource and is refitted at each table size: synchronously while
 * ThreadedBackground is off, otherwise on one TResizeBackground thread at a time. A newer size
 * waits in pendingTarget_ until WorkerFinished hands over the result and starts it.
 */
#include "presentation/table_background.h"

#include <QFileInfo>
#include <QPainter>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

#include "config/settings.h"
#include "presentation/card_images.h"

namespace quillon {

namespace {

// Pictures smaller than this on either side are repeated until the tile reaches at least this
// size.
constexpr QSize kMinimumTile(256, 200);
constexpr int kMaxGradientBands = 160;

}  // namespace

// ---- State ----------------------------------------------------------------------------------------

QColor FromColorRef(int colorref) { return QColor(colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF); }

// Red goes in the low byte and blue in bits 16..23, the layout FromColorRef reads back.
int ToColorRef(const QColor& color) { return color.red() | (color.green() << 8) | (color.blue() << 16); }

BackgroundState BackgroundState::FromSettings(const Settings& s) {
  BackgroundState b;
  // Out-of-range values from settings are pulled into range: pattern type into 0..2, and any
  // Direction other than 1 becomes 0.
  b.Pattern_Type = std::clamp(s.Int("Pattern_Type"), 0, 2);
  b.Board_Pattern_Name = QString::fromStdString(s.String("Pattern_Name"));
  b.Board_Pattern_File = QString::fromStdString(s.String("Pattern_File"));
  b.Color = FromColorRef(s.Int("BoardColor"));
  b.Fade = s.Bool("Fade");
  b.Direction = s.Int("Direction") == 1 ? 1 : 0;
  b.RandomBackground = s.Bool("RandomBackground");
  b.ThreadedBackground = s.Bool("ThreadedBackground");
  return b;
}

void BackgroundState::ToSettings(Settings& s) const {
  s.SetInt("Pattern_Type", Pattern_Type);
  s.SetString("Pattern_Name", Board_Pattern_Name.toStdString());
  s.SetString("Pattern_File", Board_Pattern_File.toStdString());
  s.SetInt("BoardColor", ToColorRef(Color));
  s.SetBool("Fade", Fade);
  s.SetInt("Direction", Direction);
  s.SetBool("RandomBackground", RandomBackground);
  s.SetBool("ThreadedBackground", ThreadedBackground);
}

// ---- Pictures, tiles and gradients ----------------------------------------------------------------

bool IsLargePicture(QSize size) { return size.width() >= 601 && size.height() >= 401; }

// For example, a 100x60 picture gives across = (256 + 99) / 100 = 3 and down = (200 + 59) / 60 =
// 4, so a 300x240 tile. A 300x50 picture gives 300x200. An empty picture gives an empty size.
QSize TileSize(QSize picture) {
  if (picture.isEmpty()) return {};
  if (picture.width() >= kMinimumTile.width() && picture.height() >= kMinimumTile.height()) return picture;
  const int across = (kMinimumTile.width() + picture.width() - 1) / picture.width();
  const int down = (kMinimumTile.height() + picture.height() - 1) / picture.height();
  return QSize(across * picture.width(), down * picture.height());
}

QImage BuildTile(const QImage& picture) {
  const QSize size = TileSize(picture.size());
  // An unchanged size means no repetition is needed, only the format conversion.
  if (size == picture.size()) return picture.convertToFormat(QImage::Format_RGB32);
  QImage tile(size, QImage::Format_RGB32);
  QPainter p(&tile);
  for (int y = 0; y < size.height(); y += picture.height())
    for (int x = 0; x < size.width(); x += picture.width()) p.drawImage(x, y, picture);
  return tile;
}

// The extent is split into at most 160 equal bands. For example, 500 pixels gives 160 bands of 3
// pixels (480 pixels) plus one black band of 20; 100 pixels gives 100 bands of 1 pixel.
std::vector<GradientBand> GradientBands(const QColor& color, int extent) {
  std::vector<GradientBand> bands;
  if (extent <= 0) return bands;
  const int n = std::clamp(extent, 1, kMaxGradientBands);
  const int each = extent / n;
  const int c[3] = {color.red(), color.green(), color.blue()};
  for (int i = 0; i < n; ++i) {
    int v[3];
    // From the colour (first band) to black (last band), multiplying before dividing.
    for (int k = 0; k < 3; ++k) v[k] = n > 1 ? c[k] + i * (0 - c[k]) / (n - 1) : c[k];
    bands.push_back({i * each, each, QColor(v[0], v[1], v[2])});
  }
  // The remainder left by the integer division is painted black.
  if (n * each < extent) bands.push_back({n * each, extent - n * each, Qt::black});
  return bands;
}

QSize GradientExtenders(int cardWidth, int cardHeight, QSize layoutExtent, int gameType) {
  // Cards under 89 pixels wide get fixed extenders. Otherwise a layout of 1000x500 with 100x140
  // cards gives 11 * 100 by 5 * 140.
  if (cardWidth < 89) return QSize(gameType == 398 ? 400 : 650, 650);
  return QSize(layoutExtent.width() < 951 ? 7 * cardWidth : 11 * cardWidth,
               layoutExtent.height() < 601 ? 5 * cardHeight : 9 * cardHeight);
}

BackgroundImages& Backgrounds() {
  // A single instance shared by the controller and its worker threads; every access goes through
  // CardImageLock.
  static BackgroundImages images;
  return images;
}

// ---- The resize worker ----------------------------------------------------------------------------

TResizeBackground::TResizeBackground(TableBackground& owner, QSize target)
    : resampler_(owner.Resampler), target_(target) {
  // The source is taken under the read lock, on the constructing thread, before run starts.
  QReadLocker lock(&CardImageLock());
  if (Backgrounds().PictureSource) source_ = *Backgrounds().PictureSource;
}

void TResizeBackground::run() {
  // Termination is checked before and after the resample, but the resample itself runs to its end.
  if (terminated_ || source_.empty() || target_.isEmpty()) return;
  const imaging::Bitmap fitted = resampler_(source_, target_);
  if (terminated_) return;
  result_ = ToTableImage(fitted);
  // 1 marks a usable result; WorkerFinished hands over nothing else.
  returnValue_ = 1;
}

// ---- The controller -------------------------------------------------------------------------------

TableBackground::TableBackground(PictureFolders folders, QObject* parent)
    : QObject(parent),
      Resampler([](const imaging::Bitmap& source, QSize size) { return ResamplePicture(source, size); }),
      folders_(std::move(folders)),
      builtIns_(folders_.BuiltInPictures) {}

TableBackground::~TableBackground() {
  // The pending size is dropped first so that WaitForWorkers, through WorkerFinished, starts no
  // new worker during destruction.
  pendingTarget_.reset();
  StopWorker();
  WaitForWorkers();
}

void TableBackground::CleanUpPatternFile(Settings& settings) {
  const QString file = QString::fromStdString(settings.String("Pattern_File"));
  if (file.isEmpty()) return;
  // A file ending in .jpg must pass the JPEG test; any other file must yield a picture size.
  const bool usable = QFileInfo(file).isFile() && (HasJpgExtension(file) ? PassesJpegTest(file) : PictureFileSize(file).isValid());
  if (usable) return;
  settings.SetString("Pattern_File", "");
  // A file pattern whose file has gone falls back to the plain colour.
  if (settings.Int("Pattern_Type") == kPatternFile) settings.SetInt("Pattern_Type", kPatternColor);
}

LoadedPicture TableBackground::LoadCurrentPicture() const {
  // Built-in pictures are loaded at full size, so only a chosen file is limited by gradientArea_.
  if (State.Pattern_Type == kPatternBuiltIn) {
    const QString file = builtIns_.FileOf(State.Board_Pattern_Name);
    if (file.isEmpty()) return {};
    return LoadPicture(file);
  }
  // A photo is decoded no larger than it needs to be to cover the screen.
  return LoadPicture(State.Board_Pattern_File, gradientArea_);
}

void TableBackground::SetPatternType() {
  if (State.Pattern_Type != kPatternBuiltIn && State.Pattern_Type != kPatternFile) {
    FallBackToColor();
    return;
  }
  LoadedPicture picture = LoadCurrentPicture();
  if (!picture) {
    FallBackToColor();
    return;
  }
  // Any resize in progress belongs to the previous picture.
  StopWorker();
  pendingTarget_.reset();
  if (IsLargePicture(picture.StoredSize)) {
    {
      QWriteLocker lock(&CardImageLock());
      Backgrounds().PictureSource = std::move(picture.Bitmap);
    }
    // Clearing the fitted size makes FormResize refit even when the table area is unchanged.
    fittedSize_ = QSize();
    onPaint_ = &TableBackground::FormPatternPaint;
    FormResize(tableArea_);
  } else {
    // A small picture is tiled once here. With PictureSource reset, FormResize returns early and
    // starts no worker.
    QImage tile = BuildTile(WrapBitmap(picture.Bitmap));
    {
      QWriteLocker lock(&CardImageLock());
      Backgrounds().PictureSource.reset();
      Backgrounds().TablePicture = std::move(tile);
    }
    onPaint_ = &TableBackground::FormPatternPaint;
  }
  emit repaintNeeded();
}

void TableBackground::FallBackToColor() {
  StopWorker();
  pendingTarget_.reset();
  State.Pattern_Type = kPatternColor;
  {
    QWriteLocker lock(&CardImageLock());
    Backgrounds().PictureSource.reset();
    Backgrounds().TablePicture = QImage();
  }
  fittedSize_ = QSize();
  onPaint_ = State.Fade ? &TableBackground::FormGradientPaint : &TableBackground::FormColorPaint;
  emit repaintNeeded();
}

void TableBackground::SetGradientArea(QSize screen, QSize extenders) {
  const QSize area = screen + extenders;
  // An unchanged area needs no repaint; only the gradient paint reads gradientArea_.
  if (area == gradientArea_) return;
  gradientArea_ = area;
  if (onPaint_ == &TableBackground::FormGradientPaint) emit repaintNeeded();
}

void TableBackground::FormResize(QSize tableArea) {
  // An empty size keeps the last known area, which is how SetPatternType asks for a refit.
  if (!tableArea.isEmpty()) tableArea_ = tableArea;
  if (tableArea_.isEmpty() || State.Pattern_Type == kPatternColor) return;
  {
    QReadLocker lock(&CardImageLock());
    if (!Backgrounds().PictureSource) return;
  }
  if (!State.ThreadedBackground) {
    FitSynchronously(tableArea_);
    // Only the first fit is synchronous; setting the state makes every later fit run on a worker.
    State.ThreadedBackground = true;
    return;
  }
  if (worker_) {
    // A live worker already fitting this size is left to finish.
    if (!worker_->Terminated() && worker_->Target() == tableArea_) return;
    // The running rescale is for an outdated size: it is dropped, and the newest size starts when
    // it ends (the window never waits for it).
    worker_->Terminate();
    pendingTarget_ = tableArea_;
    return;
  }
  // Also skips a resize back to the size already fitted.
  if (fittedSize_ == tableArea_) return;
  StartWorker(tableArea_);
}

void TableBackground::FitSynchronously(QSize target) {
  imaging::Bitmap source;
  {
    QReadLocker lock(&CardImageLock());
    // The lock is released before the resample, so painting is not held up by it.
    source = *Backgrounds().PictureSource;
  }
  QImage fitted = ToTableImage(Resampler(source, target));
  {
    QWriteLocker lock(&CardImageLock());
    Backgrounds().TablePicture = std::move(fitted);
  }
  fittedSize_ = target;
  emit repaintNeeded();
}

void TableBackground::StartWorker(QSize target) {
  worker_ = new TResizeBackground(*this, target);
  // The id tells this worker's finished notice apart from one queued by an earlier worker.
  const quint64 id = ++workerId_;
  // The finished notice may arrive after WaitForWorkers() has already dealt with the worker.
  connect(worker_, &QThread::finished, this, [this, id] { if (id == workerId_ && worker_) WorkerFinished(); },
          Qt::QueuedConnection);
  worker_->start(QThread::LowPriority);  // not SCHED_IDLE, which a busy machine starves
}

void TableBackground::WorkerFinished() {
  // worker_ is cleared first, so that the queued lambda sees no worker and StartWorker below can
  // set a new one.
  TResizeBackground* worker = worker_;
  worker_ = nullptr;
  // A terminated worker never hands over: its size is outdated.
  if (!worker->Terminated() && worker->ReturnValue() == 1) {
    QImage picture = worker->Result();
    {
      QWriteLocker lock(&CardImageLock());
      Backgrounds().TablePicture = std::move(picture);
    }
    fittedSize_ = worker->Target();
    emit repaintNeeded();
  }
  // QThread::finished can be delivered before the thread has fully ended, so the worker is waited
  // on before it is deleted.
  worker->wait();
  delete worker;
  if (pendingTarget_ && !worker_) {
    const QSize next = *pendingTarget_;
    pendingTarget_.reset();
    // A pending size equal to the one already fitted starts nothing.
    if (next != fittedSize_) StartWorker(next);
  }
}

void TableBackground::StopWorker() {
  // The worker is only marked here; WorkerFinished deletes it once it ends.
  if (worker_) worker_->Terminate();
}

void TableBackground::WaitForWorkers() {
  // A loop, because WorkerFinished may start the pending size as a new worker.
  while (worker_) {
    worker_->wait();
    WorkerFinished();
  }
}

// ---- Painting -------------------------------------------------------------------------------------

void TableBackground::FormColorPaint(QPainter& p, const QRect& clip) const { p.fillRect(clip, State.Color); }

void TableBackground::FormGradientPaint(QPainter& p, const QRect& clip) const {
  // Black first, so anything outside gradientArea_ matches the gradient's black end.
  p.fillRect(clip, Qt::black);
  // With Direction 0 the bands run top to bottom; with Direction 1 they run left to right.
  const bool vertical = State.Direction == 0;
  const int extent = vertical ? gradientArea_.height() : gradientArea_.width();
  for (const GradientBand& band : GradientBands(State.Color, extent)) {
    const QRect r = vertical ? QRect(0, band.Start, gradientArea_.width(), band.Extent)
                             : QRect(band.Start, 0, band.Extent, gradientArea_.height());
    const QRect visible = r.intersected(clip);
    if (!visible.isEmpty()) p.fillRect(visible, band.Color);
  }
}

void TableBackground::FormPatternPaint(QPainter& p, const QRect& clip) const {
  // The lock is held for all the painting because tile refers into the shared storage.
  QReadLocker lock(&CardImageLock());
  const QImage& tile = Backgrounds().TablePicture;
  if (tile.isNull()) {
    p.fillRect(clip, State.Color);
    return;
  }
  const int tw = tile.width(), th = tile.height();
  // The start is snapped to a multiple of the tile size so tiles stay aligned with the origin
  // whatever the clip. For example, a clip at x = 700 with 300-pixel tiles starts at 600.
  const int x0 = clip.left() >= 0 ? clip.left() / tw * tw : 0;
  const int y0 = clip.top() >= 0 ? clip.top() / th * th : 0;
  for (int y = y0; y <= clip.bottom(); y += th)
    for (int x = x0; x <= clip.right(); x += tw) p.drawImage(QPoint(x, y), tile);
}

}  // namespace quillon
