#pragma once

// What lies under the cards: a plain colour, a colour fading to black, a built-in picture or a
// picture file. A large picture is stretched over the table area (rescaled once per window size,
// on a worker after the first time); a small one is repeated as tiles of at least 256 x 200.

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "imaging/image.h"
#include "presentation/builtin_pictures.h"
#include "presentation/picture_files.h"

namespace quillon {

class Settings;

// Pattern_Type values.
inline constexpr int kPatternColor = 0;
inline constexpr int kPatternBuiltIn = 1;
inline constexpr int kPatternFile = 2;

struct BackgroundState {
  int Pattern_Type = kPatternColor;
  QString Board_Pattern_Name;  // built-in picture (type 1)
  QString Board_Pattern_File;  // picture file (type 2)
  QColor Color{0, 128, 0};
  bool Fade = false;
  int Direction = 0;  // 0 top to bottom, 1 left to right
  bool RandomBackground = false;
  bool ThreadedBackground = true;

  static BackgroundState FromSettings(const Settings& settings);
  void ToSettings(Settings& settings) const;
};

// Windows colour values (0x00BBGGRR) as the settings store them.
QColor FromColorRef(int colorref);
int ToColorRef(const QColor& color);

// A picture is large (stretched) when it is at least 601 x 401.
bool IsLargePicture(QSize size);
// The tile of a small picture: whole copies of it, at least 256 x 200.
QSize TileSize(QSize picture);
QImage BuildTile(const QImage& picture);

// One band of the fading colour.
struct GradientBand {
  int Start = 0, Extent = 0;
  QColor Color;
};
// The bands over `extent` pixels: up to 160, from the colour to black; the remainder is black.
std::vector<GradientBand> GradientBands(const QColor& color, int extent);
// The extra width and height the gradient covers beyond the screen, by card size and layout.
QSize GradientExtenders(int cardWidth, int cardHeight, QSize layoutExtent, int gameType);

// The process-wide background images, guarded by CardImageLock().
struct BackgroundImages {
  std::optional<imaging::Bitmap> PictureSource;  // a large picture at its own size
  QImage TablePicture;                           // what the table paints: stretched picture or tile
};
BackgroundImages& Backgrounds();

class TableBackground;

// Rescales a copy of PictureSource to the table area at idle priority; hands the result over on the
// main thread unless it was terminated meanwhile.
class TResizeBackground : public QThread {
  Q_OBJECT
 public:
  // Created on the main thread: copies PictureSource under CardImageLock (read).
  TResizeBackground(TableBackground& owner, QSize target);
  void Terminate() { terminated_ = true; }
  // The rescaled picture, once run() has finished.
  QImage Result() const { return result_; }
  bool Terminated() const { return terminated_; }
  int ReturnValue() const { return returnValue_; }
  QSize Target() const { return target_; }

 protected:
  void run() override;

 private:
  std::function<imaging::Bitmap(const imaging::Bitmap&, QSize)> resampler_;
  QSize target_;
  imaging::Bitmap source_;
  QImage result_;
  std::atomic<bool> terminated_{false};
  std::atomic<int> returnValue_{0};
};

class TableBackground : public QObject {
  Q_OBJECT
 public:
  TableBackground(PictureFolders folders, QObject* parent = nullptr);
  ~TableBackground() override;

  BackgroundState State;
  const PictureFolders& Folders() const { return folders_; }
  const BuiltInPictures& BuiltIns() const { return builtIns_; }

  // Applies State: loads the picture and builds TablePicture, or falls back to the colour.
  void SetPatternType();
  // A new table area: fits a large picture to it (synchronously the first time, else on a worker).
  void FormResize(QSize tableArea);
  // Start-up: a Pattern_File that is missing or not a picture is cleared (type 2 falls back to 0).
  static void CleanUpPatternFile(Settings& settings);

  // The board's paint handlers.
  // Board coordinates: the table's top left corner is (0, 0), so pictures scroll with the cards.
  using PaintHandler = void (TableBackground::*)(QPainter&, const QRect&) const;
  void FormColorPaint(QPainter& p, const QRect& clip) const;
  void FormGradientPaint(QPainter& p, const QRect& clip) const;
  void FormPatternPaint(QPainter& p, const QRect& clip) const;
  PaintHandler OnPaint() const { return onPaint_; }
  // Paints the table inside `clip` through the current handler.
  void Paint(QPainter& p, const QRect& clip) const { (this->*onPaint_)(p, clip); }

  // The gradient's size: the screen plus the extenders.
  void SetGradientArea(QSize screen, QSize extenders);

  // Replaceable for tests: the rescale the workers run.
  std::function<imaging::Bitmap(const imaging::Bitmap&, QSize)> Resampler;
  // The running worker, if any (for tests).
  TResizeBackground* Worker() const { return worker_; }
  // Waits until no worker runs (tests, shutdown).
  void WaitForWorkers();

 signals:
  // TablePicture changed or the handler changed: the board repaints.
  void repaintNeeded();

 private:
  friend class TResizeBackground;
  void FallBackToColor();
  void StartWorker(QSize target);
  void WorkerFinished();
  void StopWorker();
  void FitSynchronously(QSize target);
  LoadedPicture LoadCurrentPicture() const;

  PictureFolders folders_;
  BuiltInPictures builtIns_;
  PaintHandler onPaint_ = &TableBackground::FormColorPaint;
  QSize tableArea_;
  QSize gradientArea_{1920, 1080};
  QSize fittedSize_;  // the table area TablePicture was stretched to
  TResizeBackground* worker_ = nullptr;
  quint64 workerId_ = 0;
  // A resize that arrived while an outdated worker was still running: started when it ends.
  std::optional<QSize> pendingTarget_;
};

}  // namespace quillon
