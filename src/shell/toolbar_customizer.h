#pragma once

#include <QDialog>

#include <vector>

class QListWidget;
class QListWidgetItem;

namespace quillon {

// "Customize toolbar": the buttons available on the left, the toolbar's on the right. Buttons move
// with "->", "->>", "<-", "<<-", a double click or a drag, and are reordered with up and down; the
// separator may be added any number of times.
class TCustDlg : public QDialog {
  Q_OBJECT
 public:
  TCustDlg(const std::vector<int>& buttons, QWidget* parent = nullptr);

  // The toolbar's buttons as the dialog shows them ("tbconf" codes).
  std::vector<int> Buttons() const;

  // The buttons' work, also for tests.
  void AddSelected();     // "->"
  void AddAll();          // "->>"
  void RemoveSelected();  // "<-"
  void RemoveAll();       // "<<-"
  void MoveSelected(int by);  // up (-1) and down (+1)
  QListWidget* Available() const { return available_; }
  QListWidget* Current() const { return current_; }

 private:
  void FillAvailable();
  void Add(QListWidgetItem* item, int row);

  QListWidget* available_ = nullptr;
  QListWidget* current_ = nullptr;
};

}  // namespace quillon
