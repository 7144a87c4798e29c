#include "shell/table_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <map>

#include "engine/board.h"
#include "games/game_session.h"
#include "shell/keyboard_play.h"

namespace quillon {

namespace {

constexpr const char* kPlayProperty = "quillonKeyboardPlay";

KeyboardPlay* PlayOf(QObject* view) { return qobject_cast<KeyboardPlay*>(view->property(kPlayProperty).value<QObject*>()); }

QRect ScreenRect(const QWidget* view, const TControl* c) {
  const TRect& r = c->BoundsRect();
  return QRect(view->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width, r.Height));
}

class TableInterface;

// A card: a leaf of its pile.
class CardInterface : public QAccessibleInterface {
 public:
  CardInterface(const TableInterface* table, int deckId, int position) : table_(table), deck_(deckId), position_(position) {}
  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;

 private:
  const TCard* Card() const;
  const TableInterface* table_;
  int deck_;
  int position_;  // 0 = the bottom card
};

// A pile: the list of its cards.
class PileInterface : public QAccessibleInterface {
 public:
  PileInterface(const TableInterface* table, int deckId) : table_(table), deck_(deckId) {}
  ~PileInterface() override {
    for (const auto& [position, id] : cards_) QAccessible::deleteAccessibleInterface(id);
  }
  bool isValid() const override { return Deck() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = childCount() - 1; i >= 0; --i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    auto it = cards_.find(index);
    if (it == cards_.end())
      it = cards_.emplace(index, QAccessible::registerAccessibleInterface(new CardInterface(table_, deck_, index))).first;
    return QAccessible::accessibleInterface(it->second);
  }
  int childCount() const override {
    const TDeck* d = Deck();
    return d ? d->CardsCount() : 0;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [position, id] : cards_)
      if (QAccessible::accessibleInterface(id) == child) return position < childCount() ? position : -1;
    return -1;
  }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::List; }
  QAccessible::State state() const override;
  const TDeck* Deck() const;

 private:
  const TableInterface* table_;
  int deck_;
  mutable std::map<int, QAccessible::Id> cards_;
};

// The view: the list of piles.
class TableInterface : public QAccessibleWidget {
 public:
  explicit TableInterface(QWidget* view) : QAccessibleWidget(view, QAccessible::List) {}
  ~TableInterface() override {
    for (const auto& [deck, id] : piles_) QAccessible::deleteAccessibleInterface(id);
  }
  KeyboardPlay* Play() const { return PlayOf(object()); }
  QWidget* View() const { return widget(); }
  std::vector<TDeck*> Piles() const { return Play() ? Play()->Piles() : std::vector<TDeck*>{}; }
  int childCount() const override { return static_cast<int>(Piles().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<TDeck*> piles = Piles();
    if (index < 0 || index >= static_cast<int>(piles.size())) return nullptr;
    return Pile(piles[static_cast<std::size_t>(index)]->DeckID());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* pile = dynamic_cast<const PileInterface*>(child);
    const std::vector<TDeck*> piles = Piles();
    auto it = pile ? std::find(piles.begin(), piles.end(), pile->Deck()) : piles.end();
    return it == piles.end() ? -1 : static_cast<int>(it - piles.begin());
  }
  QAccessibleInterface* focusChild() const override {
    const TDeck* d = Play() ? Play()->FocusPile() : nullptr;
    return d ? Pile(d->DeckID()) : nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = childCount() - 1; i >= 0; --i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    return "Table";
  }
  QAccessibleInterface* Pile(int deckId) const {
    auto it = piles_.find(deckId);
    if (it == piles_.end())
      it = piles_.emplace(deckId, QAccessible::registerAccessibleInterface(new PileInterface(this, deckId))).first;
    return QAccessible::accessibleInterface(it->second);
  }

 private:
  mutable std::map<int, QAccessible::Id> piles_;
};

const TDeck* PileInterface::Deck() const {
  const KeyboardPlay* play = table_->Play();
  return play ? play->session().board.FindDeckByID(deck_) : nullptr;
}
QWindow* PileInterface::window() const { return table_->window(); }
QAccessibleInterface* PileInterface::parent() const { return const_cast<TableInterface*>(table_); }
QString PileInterface::text(QAccessible::Text t) const {
  const TDeck* d = Deck();
  return t == QAccessible::Name && d ? table_->Play()->PileText(d) : QString();
}
QRect PileInterface::rect() const {
  const TDeck* d = Deck();
  return d ? ScreenRect(table_->View(), d) : QRect();
}
QAccessible::State PileInterface::state() const {
  QAccessible::State s;
  s.focusable = true;
  const TDeck* d = Deck();
  s.focused = d && table_->Play()->FocusPile() == d;
  s.selected = d && table_->Play()->HeldPile() == d;
  return s;
}

const TCard* CardInterface::Card() const {
  const KeyboardPlay* play = table_->Play();
  const TDeck* d = play ? play->session().board.FindDeckByID(deck_) : nullptr;
  if (!d || position_ >= d->CardsCount()) return nullptr;
  return d->GetCardByNum(d->CardsCount() - position_);
}
bool CardInterface::isValid() const { return Card() != nullptr; }
QWindow* CardInterface::window() const { return table_->window(); }
QAccessibleInterface* CardInterface::parent() const { return table_->Pile(deck_); }
QString CardInterface::text(QAccessible::Text t) const {
  const TCard* c = Card();
  return t == QAccessible::Name && c ? KeyboardPlay::CardText(c) : QString();
}
QRect CardInterface::rect() const {
  const TCard* c = Card();
  return c ? ScreenRect(table_->View(), c) : QRect();
}
QAccessible::State CardInterface::state() const {
  QAccessible::State s;
  const TCard* c = Card();
  const KeyboardPlay* play = table_->Play();
  const TDeck* d = play->FocusPile();
  s.focused = c && d && c->HostDeck() == d && d->CardsCount() - position_ <= play->Group();
  s.invisible = c && !c->Face();
  return s;
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className != "quillon::BoardView" || !object || !object->isWidgetType() || !PlayOf(object)) return nullptr;
  return new TableInterface(static_cast<QWidget*>(object));
}

}  // namespace

void InstallTableAccessible(QWidget* view, KeyboardPlay* play) {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
  view->setProperty(kPlayProperty, QVariant::fromValue<QObject*>(play));
  view->setAccessibleName("Table");
}

void AnnounceTableFocus(QWidget* view, KeyboardPlay* play) {
  const TDeck* d = play->FocusPile();
  if (!d) return;
  const std::vector<TDeck*> piles = play->Piles();
  const auto it = std::find(piles.begin(), piles.end(), d);
  if (it == piles.end()) return;
  QAccessibleEvent focus(view, QAccessible::Focus);
  focus.setChild(static_cast<int>(it - piles.begin()));
  QAccessible::updateAccessibility(&focus);
  QAccessibleEvent name(view, QAccessible::NameChanged);
  name.setChild(static_cast<int>(it - piles.begin()));
  QAccessible::updateAccessibility(&name);
}

}  // namespace quillon
