#include "engine/motion.h"

#include <cmath>

namespace quillon {

int DragStepsFrames(int dragSteps) {
  static constexpr int kFrames[] = {35, 25, 19, 13, 6, 3, 1};
  return dragSteps >= 1 && dragSteps <= 7 ? kFrames[dragSteps - 1] : 6;
}

int ClickStepsFrames(int clickSteps) {
  static constexpr int kFrames[] = {90, 70, 50, 35, 18, 9, 1};
  return clickSteps >= 1 && clickSteps <= 7 ? kFrames[clickSteps - 1] : 11;
}

double EaseFraction(int k, int n) {
  if (n <= 1 || k >= n) return 1.0;
  if (k <= 1) return 0.0;
  return (std::sin((k - (n + 1) / 2.0) * M_PI / (n - 1)) + 1.0) / 2.0;
}

std::vector<TPoint> StraightFlight(TPoint start, TPoint end, int n) {
  std::vector<TPoint> points;
  if (n < 1) return points;
  points.reserve(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k) {
    const double f = n == 1 ? 1.0 : EaseFraction(k, n);
    points.push_back({static_cast<int>(std::lround(start.X + f * (end.X - start.X))),
                      static_cast<int>(std::lround(start.Y + f * (end.Y - start.Y)))});
  }
  return points;
}

}  // namespace quillon
