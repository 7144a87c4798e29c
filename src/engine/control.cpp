#include "engine/control.h"

#include "engine/board.h"

namespace quillon {

void TControl::SetBounds(int left, int top, int width, int height) {
  const TRect next{left, top, width, height};
  if (next == bounds_) return;
  if (visible_) Invalidate();
  bounds_ = next;
  if (visible_) Invalidate();
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Invalidate();
}

void TControl::BringToFront() {
  if (owner_) owner_->BringToFront(this);
}

int TControl::ZIndex() const { return owner_ ? owner_->ZIndexOf(this) : -1; }

void TControl::Invalidate() {
  if (owner_) owner_->InvalidateRect(bounds_);
}

}  // namespace quillon
