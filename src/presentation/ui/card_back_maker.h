#pragma once

#include <QDialog>
#include <QTimer>

#include "imaging/image.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace quillon {

// "Make custom card back": frames part of a picture as a card back. The panel shows the picture
// zoomed (or stretched) under a 252 x 348 window that the player pans; the result, 1.5 times the
// panel (378 x 522), is saved as a JPEG in the custom "Decks" folder.
class CardBackMaker : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kPanelWidth = 252;
  static constexpr int kPanelHeight = 348;
  // Zoom In stops where a pixel of the picture covers this many pixels of the panel (or at "Best fit"
  // when that is closer already).
  static constexpr double kMostPanelPixelsPerPixel = 8;

  CardBackMaker(const QString& file, const QString& decksFolder, QWidget* parent = nullptr);

  // Loads the picture (done 200 ms after the dialog shows) and applies "Best fit".
  bool LoadSource();
  void ZoomIn();
  void ZoomOut();
  void BestFit();
  void Rotate();
  void SetStretch(bool on);
  // Pans the zoomed picture to a position, kept inside it.
  void PanTo(QPoint position);
  // "&Save": the message to show, or empty when the back was saved (the dialog then closes).
  QString Save(const QString& name);
  // The 378 x 522 picture that Save writes.
  imaging::Bitmap Result() const;

  double Zoom() const { return zoom_; }
  QPoint Position() const { return position_; }
  // The size of the whole zoomed (or stretched) picture, which the scroll bars pan over.
  QSize ShownSize() const { return zoomedSize_; }
  // The size of the picture the panel keeps drawn: the whole zoomed picture while it is no larger
  // than the source, else only the part under the panel.
  QSize HeldSize() const { return shown_.isNull() ? QSize() : shown_.size(); }
  QString SavedFile() const { return saved_; }
  QLineEdit* NameEdit() const { return name_; }

  // How the dialog talks to the player (replaceable in tests).
  std::function<void(const QString&)> Message;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowZoomed();
  // Zoomed in past the source's own size, the part of the picture under the panel is drawn anew.
  bool DrawsPanelOnly() const { return !stretch_ && zoom_ > 1; }
  void DrawPanelPart();
  double MostZoom() const;
  double LeastZoom() const;
  void UpdateZoomButtons();
  void UpdateScrollBars();
  void RebuildPreview();
  void EnableButtons(bool on);
  QRectF SourceWindow() const;
  void PaintPanel();

  QString file_, folder_, saved_;
  imaging::Bitmap source_;
  QSize zoomedSize_;  // the whole zoomed or stretched picture
  QImage shown_;      // the part of it drawn, at shownAt_ in it
  QPoint shownAt_;
  double zoom_ = 1;
  bool bestFit_ = true;
  bool stretch_ = false;
  QPoint position_;
  QPoint dragFrom_;
  bool dragging_ = false;
  QTimer previewTimer_;
  QWidget* panel_ = nullptr;
  QScrollBar* hbar_ = nullptr;
  QScrollBar* vbar_ = nullptr;
  QPushButton* zoomIn_ = nullptr;
  QPushButton* zoomOut_ = nullptr;
  QPushButton* bestFitButton_ = nullptr;
  QPushButton* rotate_ = nullptr;
  QPushButton* stretchButton_ = nullptr;
  QPushButton* save_ = nullptr;
  QLabel* preview_ = nullptr;
  QCheckBox* hideBorder_ = nullptr;
  QLineEdit* name_ = nullptr;
};

}  // namespace quillon
