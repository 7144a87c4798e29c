#include "shell/options/favorites_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue/catalogue.h"
#include "games/custom_games.h"
#include "games/game_groups.h"

namespace quillon {

namespace {

constexpr int kTypeRole = Qt::UserRole;

}  // namespace

FavoritesPage::FavoritesPage(OptionsContext& /*context*/, QWidget* parent) : OptionsPage(tr("Favorites"), parent) {
  auto* grid = new QGridLayout(this);
  games_ = new QListWidget(this);
  games_->setObjectName("lbGames");
  games_->setSortingEnabled(true);
  favorites_ = new QListWidget(this);
  favorites_->setObjectName("lbFavorites");
  favorites_->setSortingEnabled(true);
  grid->addWidget(new QLabel(tr("Games:"), this), 0, 0);
  grid->addWidget(new QLabel(tr("Favorites:"), this), 0, 2);
  grid->addWidget(games_, 1, 0);
  grid->addWidget(favorites_, 1, 2);
  auto* buttons = new QVBoxLayout;
  auto* add = new QPushButton(tr("Add >"), this);
  add->setObjectName("btAddFavorite");
  auto* remove = new QPushButton(tr("< Remove"), this);
  remove->setObjectName("btRemoveFavorite");
  buttons->addStretch();
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch();
  grid->addLayout(buttons, 1, 1);
  connect(add, &QPushButton::clicked, this, &FavoritesPage::AddSelected);
  connect(remove, &QPushButton::clicked, this, &FavoritesPage::RemoveSelected);
  connect(games_, &QListWidget::itemDoubleClicked, this, &FavoritesPage::AddSelected);
  connect(favorites_, &QListWidget::itemDoubleClicked, this, &FavoritesPage::RemoveSelected);
}

void FavoritesPage::Fill(const OptionsContext& context) {
  games_->clear();
  favorites_->clear();
  const char favourite = context.groups.FavouritesChar();
  auto add = [&](int32_t type) {
    const auto name = GameName(type, &context.customs);
    if (!name) return;
    auto* item = new QListWidgetItem(QString::fromStdString(*name));
    item->setData(kTypeRole, type);
    (context.groups.BelongsTo(type, favourite) ? favorites_ : games_)->addItem(item);
  };
  for (int32_t type = kListedSetFirstType; type <= kListedSetLastType; ++type)
    if (IsListedGame(type)) add(type);
  for (int i = 0; i < context.customs.Count(); ++i) add(kFirstCustomGameType + i);
  changed_ = false;
}

void FavoritesPage::MoveCurrent(QListWidget* from, QListWidget* to) {
  QListWidgetItem* item = from->currentItem();
  if (!item) return;
  to->addItem(from->takeItem(from->row(item)));
  to->setCurrentItem(item);
}

void FavoritesPage::AddSelected() {
  if (!games_->currentItem()) return;
  MoveCurrent(games_, favorites_);
  changed_ = true;
}

void FavoritesPage::RemoveSelected() {
  if (!favorites_->currentItem()) return;
  MoveCurrent(favorites_, games_);
  changed_ = true;
}

void FavoritesPage::Apply(OptionsStep step, OptionsContext& context, const Settings& /*before*/) {
  if (step != OptionsStep::Favorites || !changed_) return;
  GameGroups& groups = context.groups;
  const char favourite = groups.FavouritesChar();
  for (int i = 0; i < favorites_->count(); ++i) groups.AddCode(favorites_->item(i)->data(kTypeRole).toInt(), favourite);
  for (int i = 0; i < games_->count(); ++i) groups.RemoveCode(games_->item(i)->data(kTypeRole).toInt(), favourite);
  if (context.FavoritesChanged) context.FavoritesChanged();
}

}  // namespace quillon
