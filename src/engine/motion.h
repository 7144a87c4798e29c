#pragma once

#include <vector>

#include "engine/geometry.h"

namespace quillon {

// Frames of a settle or slide-back for a "DragSteps" value (1..7).
int DragStepsFrames(int dragSteps);
// Base frames of a card flight for a "ClickSteps" value (1..7).
int ClickStepsFrames(int clickSteps);

// The eased fraction of the way after step k of n: 0 at the first point, 1 at the last.
double EaseFraction(int k, int n);

// Top-left corners of a card flying in a straight line with eased speed from start to end in n steps.
std::vector<TPoint> StraightFlight(TPoint start, TPoint end, int n);

}  // namespace quillon
