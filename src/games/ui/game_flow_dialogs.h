#pragma once

// Two small dialogs of the game flow: "Select Shuffle" (a deal by its number) and the customization
// details of a custom game.

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "games/custom_game_details.h"

class QComboBox;

namespace quillon {

class SelectShuffleDialog final : public QDialog {
  Q_OBJECT
 public:
  // recent: Shuffle_List, newest first. tryAccept is OK's check: false keeps the dialog open.
  SelectShuffleDialog(const std::vector<std::string>& recent, std::function<bool(const std::string&)> tryAccept,
                      QWidget* parent = nullptr);
  QComboBox* box() const { return box_; }
  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QComboBox* box_ = nullptr;
  std::function<bool(const std::string&)> tryAccept_;
};

class CustomizationDetailsDialog final : public QDialog {
  Q_OBJECT
 public:
  // originalRules opens the base game's help.
  CustomizationDetailsDialog(const CustomizationDetails& details, std::function<void()> originalRules,
                             QWidget* parent = nullptr);
};

}  // namespace quillon
