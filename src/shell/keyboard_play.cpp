#include "shell/keyboard_play.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "games/game_session.h"
#include "games/scripted_game.h"

namespace quillon {

namespace {

QRect RectOf(const TControl* c) {
  const TRect& r = c->BoundsRect();
  return QRect(r.Left, r.Top, r.Width, r.Height);
}

QPoint Centre(const TDeck* d) { return RectOf(d).center(); }

const char* const kRanks[] = {"",
                              QT_TRANSLATE_NOOP("quillon::KeyboardPlay", "Ace"),
                              "2",
                              "3",
                              "4",
                              "5",
                              "6",
                              "7",
                              "8",
                              "9",
                              "10",
                              QT_TRANSLATE_NOOP("quillon::KeyboardPlay", "Jack"),
                              QT_TRANSLATE_NOOP("quillon::KeyboardPlay", "Queen"),
                              QT_TRANSLATE_NOOP("quillon::KeyboardPlay", "King")};
const char* const kSuits[] = {
    "", QT_TRANSLATE_NOOP("quillon::KeyboardPlay", "Clubs"), QT_TRANSLATE_NOOP("quillon::KeyboardPlay", "Diamonds"),
    QT_TRANSLATE_NOOP("quillon::KeyboardPlay", "Hearts"), QT_TRANSLATE_NOOP("quillon::KeyboardPlay", "Spades")};

}  // namespace

KeyboardPlay::KeyboardPlay(GameSession& session, QObject* parent) : QObject(parent), session_(session) {}

TDeck* KeyboardPlay::FocusPile() const { return active_ ? session_.board.FindDeckByID(focus_) : nullptr; }
TDeck* KeyboardPlay::HeldPile() const { return active_ && held_ ? session_.board.FindDeckByID(held_) : nullptr; }

std::vector<TDeck*> KeyboardPlay::Piles() const {
  std::vector<TDeck*> piles;
  for (const auto& d : session_.board.Decks())
    if (d->Visible() && d->DeckID() > 0) piles.push_back(d.get());
  // Rows: piles whose tops lie within half a card of each other.
  std::sort(piles.begin(), piles.end(), [](const TDeck* a, const TDeck* b) {
    if (std::abs(a->Top() - b->Top()) > a->Height() / 2) return a->Top() < b->Top();
    return a->Left() < b->Left();
  });
  return piles;
}

QString KeyboardPlay::CardText(const TCard* c) {
  if (!c->Face()) return tr("face-down card");
  if (c->Rank() < 1 || c->Rank() > 13 || c->Suit() < 1 || c->Suit() > 4) return tr("joker");
  return tr("%1 of %2").arg(tr(kRanks[c->Rank()]), tr(kSuits[c->Suit()]));
}

QString KeyboardPlay::PileText(const TDeck* d) const {
  const GameSession& s = session_;
  QString kind = tr("Pile");
  int index = 0;
  auto in = [&](const PileArray& a, const char* name) {
    for (int i = 1; i < PileArray::kSize && a[i]; ++i)
      if (a[i] == d) {
        kind = tr(name);
        index = i;
        return true;
      }
    return false;
  };
  if (d == s.Deck2)
    kind = tr("Stock");
  else if (d == s.Deck1 || (s.Deck_A && d == s.Deck_A))
    kind = tr("Waste");
  else if (!in(s.D3, QT_TR_NOOP("Foundation")) && !in(s.D1, QT_TR_NOOP("Tableau")))
    in(s.D2, QT_TR_NOOP("Reserve"));
  QString text = index ? QString("%1 %2").arg(kind).arg(index) : kind;
  if (!d->TopCard) return text + tr(", empty");
  text += ": " + CardText(d->TopCard);
  const int up = d->FacedUpCount(), down = d->FacedDownCount();
  if (d->CardsCount() > 1) text += tr(", %1 cards").arg(d->CardsCount());
  if (down > 0 && up > 0) text += tr(", %1 face down").arg(down);
  return text;
}

QRect KeyboardPlay::Area(const TDeck* d, int count) const {
  QRect area;
  const TCard* c = count > 0 ? d->GetCardByNum(count) : nullptr;
  if (!c) return RectOf(d);
  for (; c; c = c->FPrevCard) area |= RectOf(c);
  return area;
}

bool KeyboardPlay::Liftable(const TDeck* d, int count) const {
  return session_.board.CanLift(d->GetCardByNum(count));
}

bool KeyboardPlay::ActsOnClick(TDeck* d) const {
  if (!d->OnSelect) return false;
  bool action = false, clickable = false, actsOnClick = false;
  TCard* top = d->TopCard;
  d->OnSelect(d, top, action, false, clickable, actsOnClick);
  return actsOnClick || d == session_.Deck2;
}

void KeyboardPlay::Check() {
  if (!active_) return;
  TDeck* d = FocusPile();
  if (!d) {
    const std::vector<TDeck*> piles = Piles();
    if (piles.empty()) return End();
    focus_ = piles.front()->DeckID();
    d = piles.front();
  }
  group_ = std::clamp(group_, 1, std::max(1, d->CardsCount()));
  if (held_) {
    const TDeck* h = HeldPile();
    if (!h || heldCount_ > h->CardsCount()) held_ = heldCount_ = 0;
  }
}

void KeyboardPlay::Focus(TDeck* d, int group) {
  if (!d) return;
  focus_ = d->DeckID();
  group_ = group;
  Check();
  emit changed();
}

void KeyboardPlay::Activate() {
  active_ = true;
  // Where a player usually starts: the first tableau pile, else the first pile.
  TDeck* start = session_.D1[1] && session_.D1[1]->Visible() ? session_.D1[1] : nullptr;
  if (!start) {
    const std::vector<TDeck*> piles = Piles();
    if (piles.empty()) {
      active_ = false;
      return;
    }
    start = piles.front();
  }
  Focus(start, 1);
}

bool KeyboardPlay::FocusCard(const TCard* card) {
  TDeck* d = card ? card->HostDeck() : nullptr;
  if (!d || !d->Visible()) return false;
  if (held_) {
    // The held group goes onto the found card, so only a top card is a place to drop it.
    if (card != d->TopCard) return false;
    Focus(d, 1);
    return true;
  }
  const int group = d->GetCardPosition(card);
  if (group > d->CardsCount() || !Liftable(d, group)) return false;
  active_ = true;
  Focus(d, group);
  return true;
}

void KeyboardPlay::End() {
  if (!active_) return;
  active_ = false;
  held_ = heldCount_ = 0;
  emit changed();
}

TDeck* KeyboardPlay::Nearest(int dx, int dy) const {
  const TDeck* from = FocusPile();
  if (!from) return nullptr;
  const QPoint c = Centre(from);
  TDeck* best = nullptr;
  long bestScore = LONG_MAX;
  for (TDeck* d : Piles()) {
    if (d == from) continue;
    const QPoint p = Centre(d);
    const int along = dx ? (p.x() - c.x()) * dx : (p.y() - c.y()) * dy;
    const int across = dx ? std::abs(p.y() - c.y()) : std::abs(p.x() - c.x());
    if (along <= 0) continue;
    // Straight ahead first: a pile off to the side counts three times its offset.
    const long score = along + 3L * across;
    if (score < bestScore) {
      bestScore = score;
      best = d;
    }
  }
  return best;
}

void KeyboardPlay::Act(bool doubleAction) {
  TBoard& b = session_.board;
  TDeck* d = FocusPile();
  if (!d) return;
  if (TDeck* from = HeldPile()) {
    TCard* card = from->GetCardByNum(heldCount_);
    held_ = heldCount_ = 0;
    if (from != d && card && !b.DragCard(card, d)) emit refused();
    Check();
    group_ = 1;
    emit changed();
    return;
  }
  if (doubleAction) {
    if (d->TopCard) ClickPile(b, d, true);
  } else if (ActsOnClick(d) || !Liftable(d, group_)) {
    ClickPile(b, d, false);
  } else {
    held_ = d->DeckID();
    heldCount_ = group_;
  }
  Check();
  emit changed();
}

bool KeyboardPlay::Key(const QKeyEvent& e) {
  const int key = e.key();
  const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
  const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
  if (!active_) {
    if ((arrow && mods == Qt::NoModifier) || (tab && (mods & ~Qt::ShiftModifier) == Qt::NoModifier)) {
      Activate();
      return active_;
    }
    return false;
  }
  Check();
  if (!active_) return false;
  TDeck* d = FocusPile();
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      if ((mods & ~Qt::ShiftModifier) != Qt::NoModifier) return false;
      const std::vector<TDeck*> piles = Piles();
      auto it = std::find(piles.begin(), piles.end(), d);
      const int n = static_cast<int>(piles.size());
      int i = it == piles.end() ? 0 : static_cast<int>(it - piles.begin());
      i = (i + (key == Qt::Key_Backtab || (mods & Qt::ShiftModifier) ? n - 1 : 1)) % n;
      Focus(piles[static_cast<std::size_t>(i)], 1);
      return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (mods != Qt::NoModifier) return false;
      Focus(Nearest(key == Qt::Key_Left ? -1 : 1, 0), 1);
      return true;
    case Qt::Key_Up:
      if (mods != Qt::NoModifier) return false;
      if (!held_ && Liftable(d, group_ + 1)) Focus(d, group_ + 1);
      else Focus(Nearest(0, -1), 1);
      return true;
    case Qt::Key_Down:
      if (mods != Qt::NoModifier) return false;
      if (!held_ && group_ > 1) Focus(d, group_ - 1);
      else Focus(Nearest(0, 1), 1);
      return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if ((mods & ~Qt::ShiftModifier) != Qt::NoModifier) return false;
      Act(mods & Qt::ShiftModifier);
      return true;
    case Qt::Key_Escape:
      if (mods != Qt::NoModifier) return false;
      if (held_) {
        held_ = heldCount_ = 0;
        emit changed();
      } else {
        End();
      }
      return true;
    default: return false;
  }
}

void KeyboardPlay::Paint(QPainter& p) const {
  const TDeck* d = FocusPile();
  if (!d) return;
  p.save();
  p.setBrush(Qt::NoBrush);
  if (const TDeck* h = HeldPile()) {
    // The held group: a thick gold frame.
    p.setPen(QPen(QColor(255, 200, 0), 4));
    p.drawRoundedRect(Area(h, heldCount_).adjusted(-3, -3, 3, 3), 6, 6);
  }
  // The focus: a white frame with a dark edge, seen on any table and any card.
  const QRect focus = Area(d, held_ ? (d->TopCard ? 1 : 0) : group_).adjusted(-6, -6, 6, 6);
  p.setPen(QPen(QColor(0, 0, 0, 160), 5));
  p.drawRoundedRect(focus, 8, 8);
  p.setPen(QPen(Qt::white, 2, Qt::DashLine));
  p.drawRoundedRect(focus, 8, 8);
  p.restore();
}

}  // namespace quillon
