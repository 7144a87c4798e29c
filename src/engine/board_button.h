#pragma once

#include <string>

#include "engine/control.h"

namespace quillon {

// A button whose Tag is this goes back to its design position when the table's coordinates are reset.
inline constexpr int kButtonTagKeepsDesignPosition = 100;

// A push button on the table, placed in design coordinates like a pile. The window draws it and
// reports its clicks to the game that made it.
class TBoardButton : public TControl {
 public:
  explicit TBoardButton(TBoard* owner) : TControl(owner) {}

  int FVLeft = 0, FVTop = 0;
  TBoard* HostBoard = nullptr;
  std::string Caption;
  int Color = 0;
  bool Transparent = false;
  bool OldStyled = false;

  int VLeft() const { return FVLeft; }
  int VTop() const { return FVTop; }
  void SetVLeft(int v);
  void SetVTop(int v);
  // Places the button from its design position.
  void ApplyDesignPosition();
};

}  // namespace quillon
