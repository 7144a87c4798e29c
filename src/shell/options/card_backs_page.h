#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

#include "presentation/picture_files.h"
#include "shell/options/options_page.h"

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillon {

// One cell of the card back grid.
struct TNamedBitmap {
  QImage Bitmap{};     // the 96 x 130 thumbnail, built when first drawn
  QString Name{};      // file name without extension, first letter raised; "Card set back"
  QString FullName{};  // the file, or the back number as text
  QDateTime Created{};
  QString Dimensions{};
  qint64 Size = 0;
};

// The grid of card backs: as many columns of cells 185 high as its width holds (4 at least in the
// dialog), each a card-shaped thumbnail with a shadow and its name below; the selected cell framed
// in the highlight colour. The cells are 116 wide on an ordinary screen and wider on dense ones.
class CardBackGrid : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kColumns = 4;  // the columns the dialog leaves room for
  static constexpr QSize kCell{116, 185};
  static constexpr QSize kThumbnail{96, 130};

  // The width of a column on a screen of `dotsPerInch`: 136 above 96 and below 140, 150 from 141
  // to 190, 160 above 190, else the designed 116.
  static int ColumnWidthForDensity(int dotsPerInch);

  explicit CardBackGrid(QWidget* parent = nullptr);
  void SetEntries(std::vector<TNamedBitmap> entries);
  const std::vector<TNamedBitmap>& Entries() const { return entries_; }
  int Selected() const { return selected_; }
  void Select(int index);
  int IndexAt(QPoint at) const;
  QSize sizeHint() const override;
  // Lays the cells out in as many columns as `width` pixels hold.
  void FitWidth(int width);
  int Columns() const { return columns_; }
  QSize Cell() const { return cell_; }

 signals:
  void selected(int index);
  void contextMenuAt(int index, QPoint globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage Thumbnail(const TNamedBitmap& entry) const;
  void Resize();
  std::vector<TNamedBitmap> entries_;
  int selected_ = -1;
  int columns_ = kColumns;
  QSize cell_ = kCell;
};

// "Card Backs": the card set's own back or a picture back from the program's or the player's
// "Decks" folders, "Hide border", random card backs, and the maker of new backs.
class CardBacksPage final : public OptionsPage {
  Q_OBJECT
 public:
  CardBacksPage(OptionsContext& context, QWidget* parent = nullptr);
  void Fill(const OptionsContext& context) override;
  void Store(OptionsContext& context) override;
  bool Changed() const override;

  QTreeWidget* Tree() const { return tree_; }
  CardBackGrid* Grid() const { return grid_; }
  // What the grid has chosen: a back number or a file.
  QString Chosen() const { return chosen_; }
  // Shows the entries of a tree node in the grid.
  void ShowNode(QTreeWidgetItem* item);
  // Selects the node of a folder ("Standard" for a back number) and the cell of `chosen`.
  void SelectChoice(const QString& chosen);
  void DeleteBack(int index);
  // After the maker saved a back: "Custom" selected, the new back chosen.
  void BackAdded(const QString& file);

  std::function<void(const QString&)> Message;
  std::function<bool(const QString&)> Confirm;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTree();
  void AddFolders(QTreeWidgetItem* parent, const QString& folder);
  void AddCardBackClicked();
  void ContextMenu(int index, QPoint globalPos);
  QTreeWidgetItem* NodeOf(const QString& folder) const;
  bool InCustomNode() const;

  OptionsContext& context_;
  PictureFolders folders_;
  QTreeWidget* tree_ = nullptr;
  CardBackGrid* grid_ = nullptr;
  QWidget* gridViewport_ = nullptr;
  QCheckBox* hideBorder_ = nullptr;
  bool built_ = false;
  QString chosen_, filledChosen_;
};

}  // namespace quillon
