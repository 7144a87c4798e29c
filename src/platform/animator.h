#pragma once

#include <vector>

#include "engine/geometry.h"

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
  // A card turning over in place from one face to the other.
  virtual void Flip(const TCard& /*card*/, bool /*toFace*/) {}
};

// The process-wide do-nothing animator.
Animator& NullAnimator();

}  // namespace quillon
