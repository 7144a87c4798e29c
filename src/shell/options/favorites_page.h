#pragma once

#include "shell/options/options_page.h"

class QListWidget;

namespace quillon {

// "Favorites": the games of the selection list on the left, the favourite games on the right,
// moved between them with the buttons or a double click. OK gives every game on the right the
// favourites group and takes it from every game on the left.
class FavoritesPage final : public OptionsPage {
  Q_OBJECT
 public:
  FavoritesPage(OptionsContext& context, QWidget* parent = nullptr);
  void Fill(const OptionsContext& context) override;
  void Apply(OptionsStep step, OptionsContext& context, const Settings& before) override;
  bool Changed() const override { return changed_; }

  QListWidget* Games() const { return games_; }
  QListWidget* Favorites() const { return favorites_; }
  void AddSelected();
  void RemoveSelected();

 private:
  static void MoveCurrent(QListWidget* from, QListWidget* to);

  QListWidget* games_ = nullptr;
  QListWidget* favorites_ = nullptr;
  bool changed_ = false;
};

}  // namespace quillon
