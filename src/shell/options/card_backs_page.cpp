#include "shell/options/card_backs_page.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QReadLocker>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "imaging/blur.h"
#include "platform/prompts.h"
#include "presentation/builtin_pictures.h"
#include "presentation/card_images.h"
#include "presentation/card_painter.h"
#include "presentation/picture_back.h"
#include "presentation/ui/card_back_maker.h"
#include "presentation/ui/picture_properties_dialog.h"
#include "shell/paths.h"

namespace quillon {

namespace {

constexpr int kFolderRole = Qt::UserRole;
const QString kStandard = "standard";
constexpr int kThumbnailTop = 7;
constexpr int kShadowOffset = 3;

QString Capitalised(QString name) {
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

// The name's font size: smaller on denser screens, so the cell keeps its proportions.
int NamePointSize(int dpi) { return dpi < 141 ? 7 : dpi <= 190 ? 6 : 5; }

}  // namespace

// ---- The grid -------------------------------------------------------------------------------------

int CardBackGrid::ColumnWidthForDensity(int dotsPerInch) {
  if (dotsPerInch > 96 && dotsPerInch < 140) return 136;
  if (dotsPerInch >= 141 && dotsPerInch <= 190) return 150;
  if (dotsPerInch > 190) return 160;
  return kCell.width();
}

CardBackGrid::CardBackGrid(QWidget* parent) : QWidget(parent) {
  setObjectName("dgCardBacks");
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  cell_.setWidth(ColumnWidthForDensity(logicalDpiX()));
}

void CardBackGrid::SetEntries(std::vector<TNamedBitmap> entries) {
  entries_ = std::move(entries);
  selected_ = -1;
  Resize();
}

void CardBackGrid::FitWidth(int width) {
  const int columns = std::max(1, width / cell_.width());
  if (columns == columns_) return;
  columns_ = columns;
  Resize();
}

void CardBackGrid::Resize() {
  const int rows = (static_cast<int>(entries_.size()) + columns_ - 1) / columns_;
  setFixedSize(columns_ * cell_.width(), std::max(1, rows) * cell_.height());
  update();
}

QSize CardBackGrid::sizeHint() const { return size(); }

void CardBackGrid::Select(int index) {
  selected_ = index >= 0 && index < static_cast<int>(entries_.size()) ? index : -1;
  update();
  if (selected_ >= 0) emit selected(selected_);
}

int CardBackGrid::IndexAt(QPoint at) const {
  if (at.x() < 0 || at.y() < 0) return -1;
  const int column = at.x() / cell_.width(), row = at.y() / cell_.height();
  const int index = row * columns_ + column;
  return column < columns_ && index < static_cast<int>(entries_.size()) ? index : -1;
}

QImage CardBackGrid::Thumbnail(const TNamedBitmap& entry) const {
  QImage card;
  bool number = false;
  entry.FullName.toInt(&number);
  if (number) {
    QReadLocker lock(&CardImageLock());
    card = CardImages().Slot(BackSlot(kSetBack)).scaled(kThumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  } else {
    const LoadedPicture picture = LoadPicture(entry.FullName, QSize(kBackPictureWidth, kBackPictureHeight));
    if (picture) card = CutToCard(picture.Bitmap, kThumbnail, false);
  }
  // The shadow: the card's shape, offset and blurred over the grid's colour.
  const QColor ground = palette().color(QPalette::Base);
  QImage cell(kThumbnail + QSize(2 * kShadowOffset + 4, 2 * kShadowOffset + 4), QImage::Format_RGB32);
  cell.fill(ground);
  {
    QPainter p(&cell);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(2 + kShadowOffset, 2 + kShadowOffset);
    p.fillPath(CardShapePath(kThumbnail), QColor(0, 0, 0, 110));
  }
  imaging::Bitmap blurred = ToBitmap(cell);
  imaging::GaussianBlur(blurred, 2);
  cell = ToTableImage(blurred);
  QPainter p(&cell);
  if (!card.isNull()) p.drawImage(QPoint(2, 2), card);
  return cell;
}

void CardBackGrid::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  QFont font = p.font();
  font.setPointSize(NamePointSize(logicalDpiY()));
  p.setFont(font);
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    const QRect cell(QPoint((i % columns_) * cell_.width(), (i / columns_) * cell_.height()), cell_);
    if (!event->rect().intersects(cell)) continue;
    TNamedBitmap& entry = entries_[i];
    if (entry.Bitmap.isNull()) entry.Bitmap = Thumbnail(entry);
    const QPoint at(cell.left() + (cell_.width() - kThumbnail.width()) / 2 - 2, cell.top() + kThumbnailTop - 2);
    p.drawImage(at, entry.Bitmap);
    const QRect text(cell.left() + 4, cell.top() + kThumbnailTop + kThumbnail.height() + 6, cell_.width() - 8,
                     cell_.height() - kThumbnailTop - kThumbnail.height() - 8);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, entry.Name);
    if (i == selected_) {
      p.setPen(QPen(palette().color(QPalette::Highlight), 2));
      p.setBrush(Qt::NoBrush);
      p.drawRect(cell.adjusted(1, 1, -1, -1));
    }
  }
}

void CardBackGrid::mousePressEvent(QMouseEvent* event) {
  const int index = IndexAt(event->position().toPoint());
  if (index < 0) return;
  Select(index);
  if (event->button() == Qt::RightButton) emit contextMenuAt(index, event->globalPosition().toPoint());
}

// ---- The page -------------------------------------------------------------------------------------

CardBacksPage::CardBacksPage(OptionsContext& context, QWidget* parent)
    : OptionsPage(tr("Card Backs"), parent),
      context_(context),
      folders_(PictureFolders::In(context.paths.ProgramFolder, context.paths.DataFolder)) {
  Message = [this](const QString& text) { QMessageBox::warning(this, kProductName, text); };
  Confirm = [this](const QString& text) {
    return QMessageBox::question(this, kProductName, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  tree_ = new QTreeWidget(this);
  tree_->setObjectName("tvCardBacks");
  tree_->setHeaderHidden(true);
  tree_->setMaximumWidth(200);
  row->addWidget(tree_);
  auto* scroll = new QScrollArea(this);
  grid_ = new CardBackGrid(scroll);
  scroll->setWidget(grid_);
  scroll->setMinimumWidth(CardBackGrid::kColumns * grid_->Cell().width() + 24);
  // One colour behind the cells and around them; as many columns as the width holds.
  scroll->setBackgroundRole(QPalette::Base);
  scroll->viewport()->installEventFilter(this);
  gridViewport_ = scroll->viewport();
  row->addWidget(scroll, 1);
  layout->addLayout(row, 1);
  auto* bottom = new QHBoxLayout;
  hideBorder_ = BindCheck("CustBackStyle", tr("Hide border"), "cbHideBorder");
  bottom->addWidget(hideBorder_);
  bottom->addWidget(BindCheck("RandomCardBack", tr("Select random card back"), "cbRandomCardBack"));
  bottom->addStretch();
  auto* add = new QPushButton(tr("Add Card Back..."), this);
  add->setObjectName("btAddCardBack");
  bottom->addWidget(add);
  layout->addLayout(bottom);
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { ShowNode(item); });
  connect(grid_, &CardBackGrid::selected, this, [this](int index) { chosen_ = grid_->Entries()[index].FullName; });
  connect(grid_, &CardBackGrid::contextMenuAt, this, &CardBacksPage::ContextMenu);
  connect(add, &QPushButton::clicked, this, &CardBacksPage::AddCardBackClicked);
}

void CardBacksPage::Fill(const OptionsContext& context) {
  OptionsPage::Fill(context);
  const Settings& s = context.settings;
  chosen_ = s.Int("Back") == 100 ? QString::fromStdString(s.String("CustBackFile")) : QString::number(kSetBack);
  filledChosen_ = chosen_;
}

void CardBacksPage::Store(OptionsContext& context) {
  OptionsPage::Store(context);
  Settings& s = context.settings;
  const int back = BackForChoice(chosen_);
  s.SetInt("Back", back);
  if (back == 100) s.SetString("CustBackFile", chosen_.toStdString());
}

bool CardBacksPage::Changed() const { return OptionsPage::Changed() || chosen_ != filledChosen_; }

bool CardBacksPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == gridViewport_ && event->type() == QEvent::Resize) grid_->FitWidth(gridViewport_->width());
  return OptionsPage::eventFilter(watched, event);
}

void CardBacksPage::showEvent(QShowEvent* event) {
  OptionsPage::showEvent(event);
  if (built_) return;
  built_ = true;
  BuildTree();
  SelectChoice(chosen_);
}

void CardBacksPage::AddFolders(QTreeWidgetItem* parent, const QString& folder) {
  QStringList subs = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& sub : subs) {
    if (sub.startsWith('.')) continue;
    auto* item = new QTreeWidgetItem(parent, {ShippedPictureName(sub)});
    item->setData(0, kFolderRole, folder + '/' + sub);
    AddFolders(item, folder + '/' + sub);
  }
}

void CardBacksPage::BuildTree() {
  tree_->clear();
  auto* root = new QTreeWidgetItem(tree_, {tr("Card Backs")});
  auto* standard = new QTreeWidgetItem(root, {tr("Standard")});
  standard->setData(0, kFolderRole, kStandard);
  AddFolders(root, folders_.DeckLocation);
  auto* custom = new QTreeWidgetItem(root, {tr("Custom")});
  custom->setData(0, kFolderRole, folders_.CustomDeckLocation);
  root->setExpanded(true);
}

QTreeWidgetItem* CardBacksPage::NodeOf(const QString& folder) const {
  for (QTreeWidgetItemIterator it(tree_); *it; ++it)
    if ((*it)->data(0, kFolderRole).toString() == folder) return *it;
  return nullptr;
}

bool CardBacksPage::InCustomNode() const {
  const QTreeWidgetItem* item = tree_->currentItem();
  return item && item->data(0, kFolderRole).toString() == folders_.CustomDeckLocation;
}

void CardBacksPage::ShowNode(QTreeWidgetItem* item) {
  std::vector<TNamedBitmap> entries;
  const QString folder = item ? item->data(0, kFolderRole).toString() : QString();
  if (folder == kStandard) {
    entries.push_back({QImage(), tr("Card set back"), QString::number(kSetBack)});
  } else if (!folder.isEmpty()) {
    const QDir dir(folder);
    const bool custom = folder == folders_.CustomDeckLocation;
    for (const QFileInfo& f :
         dir.entryInfoList({"*.jpg", "*.jpeg", "*.bmp"}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
      if (HasJpgExtension(f.filePath()) && !PassesJpegTest(f.filePath())) continue;
      const PictureFileFacts facts = FileFacts(f.filePath());
      // Our own backs' names read in the interface language; the player's stay as they are.
      const QString name = Capitalised(f.completeBaseName());
      entries.push_back(
          {QImage(), custom ? name : ShippedPictureName(name), f.filePath(), facts.Created, {}, facts.Size});
    }
  }
  hideBorder_->setEnabled(!folder.isEmpty() && folder != kStandard);
  grid_->SetEntries(std::move(entries));
}

void CardBacksPage::SelectChoice(const QString& chosen) {
  bool number = false;
  chosen.toInt(&number);
  QTreeWidgetItem* node = NodeOf(number ? kStandard : QFileInfo(chosen).absolutePath());
  if (!node) node = NodeOf(kStandard);
  tree_->setCurrentItem(node);
  const auto& entries = grid_->Entries();
  for (int i = 0; i < static_cast<int>(entries.size()); ++i)
    if (entries[i].FullName == chosen || (number && i == 0)) grid_->Select(i);
}

void CardBacksPage::BackAdded(const QString& file) {
  // The grid is read again even when it shows the custom backs already, so that the new one is in it.
  QTreeWidgetItem* custom = NodeOf(folders_.CustomDeckLocation);
  if (tree_->currentItem() == custom)
    ShowNode(custom);
  else
    tree_->setCurrentItem(custom);
  SelectChoice(file);
}

void CardBacksPage::AddCardBackClicked() {
  QDir().mkpath(folders_.CustomDeckLocation);
  Settings& s = context_.settings;
  const QString file = QFileDialog::getOpenFileName(
      this, tr("Add Card Back"), PictureStartFolder(s.String("DeckPicture"), context_.paths.PictureSourceFolder),
      PictureFilter());
  if (file.isEmpty()) return;
  s.SetString("DeckPicture", QFileInfo(file).absolutePath().toStdString());
  if (HasJpgExtension(file) && !PassesJpegTest(file)) {
    Message(kInvalidJpegMessage);
    return;
  }
  CardBackMaker maker(file, folders_.CustomDeckLocation, this);
  if (maker.exec() == QDialog::Accepted) BackAdded(maker.SavedFile());
}

void CardBacksPage::DeleteBack(int index) {
  if (index < 0 || index >= static_cast<int>(grid_->Entries().size())) return;
  const TNamedBitmap entry = grid_->Entries()[index];
  if (!Confirm(tr("Are you sure you want to delete card back '%1'?").arg(entry.Name))) return;
  if (!QFile::remove(entry.FullName)) {
    Message(tr("Can not delete file %1").arg(entry.FullName));
    return;
  }
  if (chosen_ == entry.FullName) chosen_ = QString::number(kSetBack);
  ShowNode(tree_->currentItem());
}

void CardBacksPage::ContextMenu(int index, QPoint globalPos) {
  if (!InCustomNode()) return;
  QMenu menu(this);
  menu.addAction(tr("Delete custom card back"), this, [this, index] { DeleteBack(index); });
  menu.addAction(tr("Properties"), this, [this, index] {
    const TNamedBitmap& e = grid_->Entries()[index];
    PicturePropertiesDialog(e.Name, e.FullName, DimensionsText(PictureFileSize(e.FullName)), this).exec();
  });
  menu.exec(globalPos);
}

}  // namespace quillon
