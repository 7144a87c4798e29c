#pragma once

namespace quillon {

// The settings the engine reads while the player moves cards. The window copies them from the stored
// settings; tests set them directly.
struct TEngineSettings {
  int CardMovement = 2;  // 0 drag only, 1 click only, 2 both
  int ClickSteps = 4;    // 1..7, flight length
  int DragSteps = 5;     // 1..7, settle and slide-back length
  bool DoubleClickSpeedMove = false;
  bool RightClick = true;
  bool Highlight = false;
  bool FlipEnabled = true;
  bool ShadowEnabled = true;
  bool EnhancedAnimationEnabled = true;
  bool PlaySound = true;
  bool ShrinkTableau = true;
  bool ShowPileInfo = true;
  bool AutoCardSetSizing = true;
  bool OverlappingIncreased = false;
  bool PauseAutoplay = true;  // autoplay leaves a choice between several foundations to the player

  bool DragEnabled() const { return CardMovement == 0 || CardMovement == 2; }
  bool ClickEnabled() const { return CardMovement == 1 || CardMovement == 2; }
  // Pixels the pointer must travel in x or y before a press becomes a drag.
  int DragThreshold() const { return (ClickEnabled() || !DragEnabled()) ? 5 : 1; }
};

}  // namespace quillon
