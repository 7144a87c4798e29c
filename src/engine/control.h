#pragma once

#include "engine/geometry.h"

namespace quillon {

class TBoard;
class TCard;
class TDeck;

// What cards, piles and board buttons share: a pixel rectangle on the board, visibility, enabling,
// the free integer Tag, and a place in the board's z-order.
class TControl {
 public:
  explicit TControl(TBoard* owner) : owner_(owner) {}
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TBoard* Owner() const { return owner_; }

  const TRect& BoundsRect() const { return bounds_; }
  void SetBounds(int left, int top, int width, int height);
  void SetPosition(int left, int top) { SetBounds(left, top, bounds_.Width, bounds_.Height); }
  void SetSize(int width, int height) { SetBounds(bounds_.Left, bounds_.Top, width, height); }
  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width; }
  int Height() const { return bounds_.Height; }

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }

  int Tag = 0;

  // The pile or the card this control is, else null: what a dynamic_cast would answer, without its
  // cost in the drag's check of every control on the table.
  virtual TDeck* AsDeck() { return nullptr; }
  virtual TCard* AsCard() { return nullptr; }

  // Moves the control to the top of the board's z-order.
  void BringToFront();
  // Index in the board's z-order (higher is in front); -1 when not on the board.
  int ZIndex() const;
  // Asks the view to repaint the control's area.
  void Invalidate();

 private:
  TBoard* owner_;
  TRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace quillon
