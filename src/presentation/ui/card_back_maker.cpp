#include "presentation/ui/card_back_maker.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

#include "imaging/transform.h"
#include "presentation/custom_pictures.h"
#include "presentation/picture_back.h"
#include "presentation/picture_files.h"

namespace quillon {

namespace {

constexpr QSize kPreviewLabel(200, 250);

}  // namespace

CardBackMaker::CardBackMaker(const QString& file, const QString& decksFolder, QWidget* parent)
    : QDialog(parent), file_(file), folder_(decksFolder) {
  setWindowTitle(tr("Make custom card back"));
  Message = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
  auto* layout = new QHBoxLayout(this);

  auto* left = new QGridLayout;
  panel_ = new QWidget(this);
  panel_->setObjectName("pnPicture");
  panel_->setFixedSize(kPanelWidth, kPanelHeight);
  panel_->setCursor(Qt::OpenHandCursor);
  panel_->installEventFilter(this);
  hbar_ = new QScrollBar(Qt::Horizontal, this);
  vbar_ = new QScrollBar(Qt::Vertical, this);
  left->addWidget(panel_, 0, 0);
  left->addWidget(vbar_, 0, 1);
  left->addWidget(hbar_, 1, 0);
  connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) { PanTo(QPoint(v, position_.y())); });
  connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) { PanTo(QPoint(position_.x(), v)); });
  auto* tools = new QHBoxLayout;
  // On a display of 256 colours or fewer the zoom captions take two lines.
  const bool eightBit = screen() && screen()->depth() <= 8;
  zoomIn_ = new QPushButton(eightBit ? tr("Zoom\nIn") : tr("Zoom In"), this);
  zoomOut_ = new QPushButton(eightBit ? tr("Zoom\nOut") : tr("Zoom Out"), this);
  bestFitButton_ = new QPushButton(tr("Best fit"), this);
  bestFitButton_->setCheckable(true);
  rotate_ = new QPushButton(tr("Rotate"), this);
  stretchButton_ = new QPushButton(tr("Stretch"), this);
  stretchButton_->setCheckable(true);
  for (QPushButton* b : {zoomIn_, zoomOut_, bestFitButton_, rotate_, stretchButton_}) tools->addWidget(b);
  left->addLayout(tools, 2, 0, 1, 2);
  layout->addLayout(left);
  connect(zoomIn_, &QPushButton::clicked, this, &CardBackMaker::ZoomIn);
  connect(zoomOut_, &QPushButton::clicked, this, &CardBackMaker::ZoomOut);
  connect(bestFitButton_, &QPushButton::clicked, this, &CardBackMaker::BestFit);
  connect(rotate_, &QPushButton::clicked, this, &CardBackMaker::Rotate);
  connect(stretchButton_, &QPushButton::toggled, this, &CardBackMaker::SetStretch);

  auto* right = new QVBoxLayout;
  preview_ = new QLabel(this);
  preview_->setObjectName("imPreview");
  preview_->setFixedSize(kPreviewLabel);
  preview_->setAlignment(Qt::AlignCenter);
  right->addWidget(preview_);
  hideBorder_ = new QCheckBox(tr("&Hide Border"), this);
  right->addWidget(hideBorder_);
  connect(hideBorder_, &QCheckBox::toggled, this, &CardBackMaker::RebuildPreview);
  right->addWidget(new QLabel(tr("Card back name:"), this));
  name_ = new QLineEdit(QFileInfo(file).completeBaseName(), this);
  name_->setObjectName("edName");
  right->addWidget(name_);
  right->addStretch();
  auto* buttons = new QHBoxLayout;
  save_ = new QPushButton(tr("&Save"), this);
  save_->setDefault(true);
  auto* cancel = new QPushButton(tr("&Cancel"), this);
  buttons->addWidget(save_);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  layout->addLayout(right);
  connect(save_, &QPushButton::clicked, this, [this] {
    const QString message = Save(name_->text());
    if (!message.isEmpty()) Message(message);
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  previewTimer_.setSingleShot(true);
  previewTimer_.setInterval(500);
  connect(&previewTimer_, &QTimer::timeout, this, &CardBackMaker::RebuildPreview);
  EnableButtons(false);
}

void CardBackMaker::EnableButtons(bool on) {
  for (QPushButton* b : {zoomIn_, zoomOut_, bestFitButton_, rotate_, stretchButton_, save_}) b->setEnabled(on);
  if (on && stretch_) {
    zoomIn_->setEnabled(false);
    zoomOut_->setEnabled(false);
    bestFitButton_->setEnabled(false);
  }
}

void CardBackMaker::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!source_.empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QTimer::singleShot(200, this, [this] {
    const bool loaded = LoadSource();
    QApplication::restoreOverrideCursor();
    if (!loaded) reject();
  });
}

bool CardBackMaker::LoadSource() {
  LoadedPicture picture = LoadPicture(file_);
  if (!picture) {
    Message(picture.Error);
    return false;
  }
  source_ = std::move(picture.Bitmap);
  EnableButtons(true);
  BestFit();
  return true;
}

void CardBackMaker::BestFit() {
  if (source_.empty()) return;
  bestFit_ = true;
  bestFitButton_->setChecked(true);
  zoom_ = std::max(double(kPanelWidth) / source_.width(), double(kPanelHeight) / source_.height());
  position_ = QPoint();
  ShowZoomed();
}

double CardBackMaker::MostZoom() const {
  const double bestFit = std::max(double(kPanelWidth) / source_.width(), double(kPanelHeight) / source_.height());
  return std::max(kMostPanelPixelsPerPixel, bestFit);
}

// The picture keeps at least a pixel each way.
double CardBackMaker::LeastZoom() const { return 1.0 / std::min(source_.width(), source_.height()); }

void CardBackMaker::ZoomIn() {
  if (source_.empty() || stretch_ || zoom_ >= MostZoom()) return;
  bestFit_ = false;
  bestFitButton_->setChecked(false);
  const double step = std::min(1.1, MostZoom() / zoom_);
  zoom_ *= step;
  position_ = QPoint(int(std::lround(position_.x() * step)), int(std::lround(position_.y() * step)));
  ShowZoomed();
}

void CardBackMaker::ZoomOut() {
  if (source_.empty() || stretch_ || zoom_ <= LeastZoom()) return;
  bestFit_ = false;
  bestFitButton_->setChecked(false);
  const double step = std::max(0.91, LeastZoom() / zoom_);
  zoom_ *= step;
  position_ = QPoint(int(std::lround(position_.x() * step)), int(std::lround(position_.y() * step)));
  ShowZoomed();
}

void CardBackMaker::UpdateZoomButtons() {
  if (source_.empty() || stretch_) return;
  zoomIn_->setEnabled(zoom_ < MostZoom());
  zoomOut_->setEnabled(zoom_ > LeastZoom());
}

void CardBackMaker::Rotate() {
  if (source_.empty()) return;
  imaging::Bitmap turned(source_.height(), source_.width());
  imaging::Rotate(source_.height(), 0, source_, turned, std::numbers::pi / 2);
  source_ = std::move(turned);
  if (bestFit_) BestFit();
  else ShowZoomed();
  SetStretch(stretch_);
}

void CardBackMaker::SetStretch(bool on) {
  stretch_ = on;
  if (stretchButton_->isChecked() != on) stretchButton_->setChecked(on);
  EnableButtons(!source_.empty());
  ShowZoomed();
}

void CardBackMaker::ShowZoomed() {
  if (source_.empty()) return;
  QSize size(kPanelWidth, kPanelHeight);
  if (!stretch_) {
    size = QSize(int(std::lround(source_.width() * zoom_)), int(std::lround(source_.height() * zoom_)));
    // Rounding can leave the picture one pixel short of the panel.
    if (size.width() == kPanelWidth - 1) size.setWidth(kPanelWidth);
    if (size.height() == kPanelHeight - 1) size.setHeight(kPanelHeight);
  }
  zoomedSize_ = size.expandedTo(QSize(1, 1));
  if (DrawsPanelOnly()) {
    shown_ = QImage();
  } else {
    // No larger than the source: drawn whole once, and panned by copying.
    shown_ = ToTableImage(ResamplePicture(source_, zoomedSize_));
    shownAt_ = QPoint();
  }
  UpdateZoomButtons();
  UpdateScrollBars();
  PanTo(position_);
  RebuildPreview();
}

void CardBackMaker::DrawPanelPart() {
  // The source pixels under the panel, whole, resampled at the zoom; the part lies at shownAt_.
  const int x0 = std::clamp(int(std::floor(position_.x() / zoom_)), 0, source_.width() - 1);
  const int y0 = std::clamp(int(std::floor(position_.y() / zoom_)), 0, source_.height() - 1);
  const int x1 = std::clamp(int(std::ceil((position_.x() + kPanelWidth) / zoom_)), x0 + 1, source_.width());
  const int y1 = std::clamp(int(std::ceil((position_.y() + kPanelHeight) / zoom_)), y0 + 1, source_.height());
  shownAt_ = QPoint(int(std::lround(x0 * zoom_)), int(std::lround(y0 * zoom_)));
  const QSize size(std::max(1, int(std::lround(x1 * zoom_)) - shownAt_.x()),
                   std::max(1, int(std::lround(y1 * zoom_)) - shownAt_.y()));
  shown_ = ToTableImage(ResamplePicture(source_, {x0, y0, x1 - x0, y1 - y0}, size));
}

void CardBackMaker::UpdateScrollBars() {
  const QSize room = zoomedSize_ - QSize(kPanelWidth, kPanelHeight);
  const QSignalBlocker h(hbar_), v(vbar_);
  hbar_->setRange(0, std::max(0, room.width()));
  vbar_->setRange(0, std::max(0, room.height()));
  hbar_->setPageStep(kPanelWidth);
  vbar_->setPageStep(kPanelHeight);
  hbar_->setVisible(!stretch_);
  vbar_->setVisible(!stretch_);
}

void CardBackMaker::PanTo(QPoint position) {
  if (stretch_) {
    position_ = QPoint();
  } else {
    position_ = QPoint(std::clamp(position.x(), 0, std::max(0, zoomedSize_.width() - kPanelWidth)),
                       std::clamp(position.y(), 0, std::max(0, zoomedSize_.height() - kPanelHeight)));
  }
  if (DrawsPanelOnly()) DrawPanelPart();
  const QSignalBlocker h(hbar_), v(vbar_);
  hbar_->setValue(position_.x());
  vbar_->setValue(position_.y());
  panel_->update();
  previewTimer_.start();
}

QRectF CardBackMaker::SourceWindow() const {
  if (stretch_) return QRectF(0, 0, source_.width(), source_.height());
  return QRectF(position_.x() / zoom_, position_.y() / zoom_, kPanelWidth / zoom_, kPanelHeight / zoom_);
}

imaging::Bitmap CardBackMaker::Result() const {
  if (source_.empty()) return {};
  const QRect r = SourceWindow().toAlignedRect().intersected(QRect(0, 0, source_.width(), source_.height()));
  return ResamplePicture(source_, {r.x(), r.y(), r.width(), r.height()}, QSize(kBackPictureWidth, kBackPictureHeight));
}

void CardBackMaker::RebuildPreview() {
  if (source_.empty()) return;
  const int height = preview_->height() - 10;
  const QSize card(height * 21 / 29, height);
  preview_->setPixmap(QPixmap::fromImage(CutToCard(Result(), card, hideBorder_->isChecked())));
}

QString CardBackMaker::Save(const QString& name) {
  if (source_.empty()) return {};
  const SaveResult saved = SaveCustomCardBack(Result(), folder_, name);
  if (!saved) return saved.Error;
  saved_ = saved.Path;
  accept();
  return {};
}

void CardBackMaker::PaintPanel() {
  QPainter p(panel_);
  p.fillRect(panel_->rect(), palette().color(QPalette::Dark));
  if (!shown_.isNull()) p.drawImage(QPoint(0, 0), shown_, QRect(position_ - shownAt_, panel_->size()));
}

bool CardBackMaker::eventFilter(QObject* watched, QEvent* event) {
  if (watched != panel_) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Paint:
      PaintPanel();
      return true;
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() == Qt::LeftButton) {
        dragging_ = true;
        dragFrom_ = e->position().toPoint() + position_;
        panel_->setCursor(Qt::ClosedHandCursor);
      }
      return true;
    }
    case QEvent::MouseMove:
      if (dragging_) PanTo(dragFrom_ - static_cast<QMouseEvent*>(event)->position().toPoint());
      return true;
    case QEvent::MouseButtonRelease:
      dragging_ = false;
      panel_->setCursor(Qt::OpenHandCursor);
      return true;
    default:
      return QDialog::eventFilter(watched, event);
  }
}

}  // namespace quillon
