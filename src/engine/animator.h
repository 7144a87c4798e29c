#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/motion.h"

namespace quillon {

class TCard;

// One frame of a card flight: where the card is drawn, its shadow, and how long the frame lasts.
struct FlightFrame {
  TRect Card;
  int ShadowOffset = 0;
  int ShadowEdge = 0;
  int DelayMs = 0;
};

// Shows the animations the engine has computed. The engine decides every position; an animator only
// draws them and returns when the animation is over. The default animator shows nothing and never
// sleeps, so the core runs instantly and deterministically.
class Animator {
 public:
  virtual ~Animator() = default;
  // A pause of the given length between the steps of a compound action.
  virtual void Wait(int /*ms*/) {}
  // A card flying along the given frames; the card is hidden meanwhile.
  virtual void Flight(const TCard& /*card*/, const std::vector<FlightFrame>& /*frames*/) {}
  // A card turning over in place, frame by frame (the card is hidden meanwhile).
  virtual void Flip(const TCard& /*card*/, const std::vector<FlipFrame>& /*frames*/) {}
  // The lifted image of a dragged stack (its bottom card is `card`) sliding through the given top-left
  // corners, frameMs each: the settle after a drop and the slide back after a cancelled drag.
  virtual void Slide(const TCard& /*card*/, const std::vector<TPoint>& /*frames*/, int /*frameMs*/) {}
};

// The process-wide do-nothing animator.
Animator& NullAnimator();

}  // namespace quillon
