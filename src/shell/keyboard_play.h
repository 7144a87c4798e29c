#pragma once

// Play without a mouse. Keyboard play starts with an arrow key or Tab and shows a focus on a pile, or
// on a group of cards of it; while it is on, its keys are:
//   Tab / Shift+Tab        next / previous pile, in reading order
//   Left / Right           the nearest pile to the side
//   Up / Down              one card more / fewer in the group (past either end: the pile above / below)
//   Space / Enter          pick up the group; with a group held, drop it on the focused pile; on a
//                          pile that acts when clicked (the stock), click it
//   Shift+Space / Shift+Enter   the pile's double-click action (a card to the foundations)
//   Escape                 put the held group back; with none held, end keyboard play
// Any other key goes on to the window (undo and redo as ever); while keyboard play is off, Space,
// Enter and Escape keep their usual meanings. A mouse press on the table ends keyboard play.

#include <QObject>
#include <QRect>
#include <QString>

#include <vector>

class QKeyEvent;
class QPainter;

namespace quillon {

class GameSession;
class TCard;
class TDeck;

class KeyboardPlay : public QObject {
  Q_OBJECT
 public:
  explicit KeyboardPlay(GameSession& session, QObject* parent = nullptr);

  // A key pressed over the table: true when keyboard play took it.
  bool Key(const QKeyEvent& e);
  // Ends keyboard play: no focus, nothing held.
  void End();
  // Puts the focus on a card found on the table (the keyboard card search), starting keyboard play:
  // on the group from that card to the top, so Space picks it up; with a group held, on its pile as
  // the place to drop it. False, and nothing changed, when the card cannot be taken so.
  bool FocusCard(const TCard* card);

  bool Active() const { return active_; }
  GameSession& session() const { return session_; }
  // The focused pile (nullptr while off), the cards of the focus counted from the top, the held ones.
  TDeck* FocusPile() const;
  int Group() const { return group_; }
  TDeck* HeldPile() const;
  int HeldCount() const { return heldCount_; }
  // What a screen reader says of a pile and of a card.
  QString PileText(const TDeck* d) const;
  static QString CardText(const TCard* c);
  // The piles in reading order (rows top to bottom, each left to right).
  std::vector<TDeck*> Piles() const;

  // Draws the focus and the held group over the table.
  void Paint(QPainter& p) const;

 signals:
  // The focus or the held group changed (repaint; tell a screen reader).
  void changed();
  // A move keyboard play asked for was refused.
  void refused();

 private:
  // The cards from the focus's bottom card to the top (the pile itself when empty), as one area.
  QRect Area(const TDeck* d, int count) const;
  void Focus(TDeck* d, int group);
  // Drops what is no longer valid (a pile or cards that went away) and keeps the group in range.
  void Check();
  // Can `count` cards be lifted together from the top of the pile?
  bool Liftable(const TDeck* d, int count) const;
  TDeck* Nearest(int dx, int dy) const;
  // The pile acts when clicked (a stock deals), rather than being picked up.
  bool ActsOnClick(TDeck* d) const;
  void Activate();
  void Act(bool doubleAction);

  GameSession& session_;
  bool active_ = false;
  int focus_ = 0;  // the pile's number (DeckID): piles are made anew with every deal
  int group_ = 1;
  int held_ = 0;
  int heldCount_ = 0;
};

}  // namespace quillon
