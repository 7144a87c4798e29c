/*
 * Builds frame lists for card animations: flights, settles, slides and flips. A flight's path,
 * shadow and delay are all indexed by the same 1-based frame k of n, and both path shapes are
 * eased by EaseFraction. Settles chain two integer slides, and FlipFrames builds 28 outlines
 * around the card's vertical centre line. TFlightArcCache holds the only state, the last arc.
 */
#include "engine/motion.h"

#include <cmath>
#include <cstdlib>

namespace quillon {

int DragStepsFrames(int dragSteps) {
  static constexpr int kFrames[] = {35, 25, 19, 13, 6, 3, 1};
  // Values outside 1..7 fall back to 6 frames; e.g. 3 gives 19.
  return dragSteps >= 1 && dragSteps <= 7 ? kFrames[dragSteps - 1] : 6;
}

int ClickStepsFrames(int clickSteps) {
  static constexpr int kFrames[] = {90, 70, 50, 35, 18, 9, 1};
  return clickSteps >= 1 && clickSteps <= 7 ? kFrames[clickSteps - 1] : 11;
}

double EaseFraction(int k, int n) {
  if (n <= 1 || k >= n) return 1.0;
  if (k <= 1) return 0.0;
  // A half sine from -pi/2 at k=1 to pi/2 at k=n, so motion is slowest at both ends; for n=5, k=2
  // gives about 0.146 and k=3 gives 0.5.
  return (std::sin((k - (n + 1) / 2.0) * M_PI / (n - 1)) + 1.0) / 2.0;
}

std::vector<TPoint> StraightFlight(TPoint start, TPoint end, int n) {
  std::vector<TPoint> points;
  if (n < 1) return points;
  points.reserve(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k) {
    const double f = n == 1 ? 1.0 : EaseFraction(k, n);
    points.push_back({RoundHalfEven(start.X + f * (end.X - start.X)), RoundHalfEven(start.Y + f * (end.Y - start.Y))});
  }
  return points;
}

std::vector<TPoint> ArcFlight(TPoint start, TPoint end, int n) {
  const double dx = end.X - start.X, dy = end.Y - start.Y;
  const double d = std::hypot(dx, dy);
  const int radius = RoundHalfEven(1.5 * d);
  // Integer points at least 1 apart give a nonzero radius, so this catches start equal to end,
  // where d is 0 and cannot be divided by.
  if (radius == 0 || n < 2) return StraightFlight(start, end, n);
  // The centre lies on the perpendicular bisector, below the chord, so the short arc bulges upwards.
  double px = -dy / d, py = dx / d;
  // Point the normal down the screen, or right for a vertical flight, so the centre sits below the
  // chord.
  if (py < 0 || (py == 0 && px < 0)) {
    px = -px;
    py = -py;
  }
  const double half = d / 2.0;
  // Both ends lie exactly radius from the centre; d=100 gives radius 150 and dist = sqrt(22500 -
  // 2500), about 141.4.
  const double dist = std::sqrt(static_cast<double>(radius) * radius - half * half);
  const double cx = (start.X + end.X) / 2.0 + px * dist;
  const double cy = (start.Y + end.Y) / 2.0 + py * dist;
  // Each point is centre - radius * (cos a, sin a).
  const double a0 = std::atan2(cy - start.Y, cx - start.X);
  const double a1 = std::atan2(cy - end.Y, cx - end.X);
  double delta = a1 - a0;
  while (delta > M_PI) delta -= 2 * M_PI;
  while (delta <= -M_PI) delta += 2 * M_PI;
  std::vector<TPoint> points;
  points.reserve(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k) {
    const double a = a0 + EaseFraction(k, n) * delta;
    points.push_back({RoundHalfEven(cx - radius * std::cos(a)), RoundHalfEven(cy - radius * std::sin(a))});
  }
  points.front() = start;
  points.back() = end;
  return points;
}

std::vector<TPoint> FlightPath(TPoint start, TPoint end, int n, bool enhanced, int visibleTop) {
  if (!enhanced || (start.Y - visibleTop < 30 && end.Y - visibleTop < 30)) return StraightFlight(start, end, n);
  return ArcFlight(start, end, n);
}

const std::vector<TPoint>& TFlightArcCache::Arc(TPoint start, TPoint end, int n) {
  // n_ starts at -1, so the first call always computes. The returned reference is to the member,
  // whose contents a later call with other arguments replaces.
  if (n != n_ || !(start == start_) || !(end == end_)) {
    points_ = ArcFlight(start, end, n);
    start_ = start;
    end_ = end;
    n_ = n;
    ++Computations;
  }
  return points_;
}

TShadow BoardShadow(int shadowStyle, int dpiFactor) {
  if (shadowStyle < 0) return {};
  if (shadowStyle <= 1) return {10 * dpiFactor, 5 * dpiFactor};
  return {5, 0};
}

TShadow FlightShadow(int k, int n, int shadowStyle, bool shadowEnabled, bool enhanced, int dpiFactor) {
  if (!shadowEnabled) return {};
  const TShadow normal = BoardShadow(shadowStyle, dpiFactor);
  const bool soft = shadowStyle == 0 || shadowStyle == 1;
  if (!enhanced || !soft) return normal;
  const int f = dpiFactor;
  // For n=10 and f=1: frames 2 and 9 get {4, 2}, frames 3 and 8 get {8, 4}, and the rest keep {10,
  // 5}.
  if (n >= 8) {
    if (k == 2 || k == n - 1) return {4 * f, 2 * f};
    if (k == 3 || k == n - 2) return {8 * f, 4 * f};
  } else if (n >= 5) {
    if (k == 2 || k == n - 1) return {8 * f, 4 * f};
  }
  return normal;
}

int FlightFrameDelay(int k, int n) {
  int ms = 3;
  // For n=10, frames 8, 9 and 10 last 11, 19 and 27 ms.
  if (n > 7) {
    if (k == n - 2) ms += 8;
    if (k == n - 1) ms += 16;
    if (k == n) ms += 24;
  }
  return ms;
}

std::vector<TPoint> SlideFrames(TPoint from, TPoint to, int n) {
  std::vector<TPoint> points;
  // Division truncates, and the last frame lands exactly on `to`; e.g. 0 to 10 in 4 frames gives
  // 2, 5, 7, 10.
  for (int i = 0; i < n; ++i)
    points.push_back({from.X + (to.X - from.X) * (i + 1) / n, from.Y + (to.Y - from.Y) * (i + 1) / n});
  return points;
}

std::vector<TPoint> SettleFrames(TPoint from, TPoint home, int dragSteps) {
  const bool far = std::abs(from.X - home.X) > 8 || std::abs(from.Y - home.Y) > 8;
  const TPoint above{home.X, home.Y - 6};
  std::vector<TPoint> points = SlideFrames(from, above, far ? DragStepsFrames(dragSteps) : 2);
  for (const TPoint p : SlideFrames(above, home, 4)) points.push_back(p);
  return points;
}

std::vector<FlipFrame> FlipFrames(const TRect& card) {
  std::vector<FlipFrame> frames;
  const double cx = card.Left + card.Width / 2.0;
  auto frame = [&](double halfWidth, int skew, bool newFace) {
    FlipFrame f;
    const int l = RoundHalfEven(cx - halfWidth), r = RoundHalfEven(cx + halfWidth);
    // Positive skew: the left edge comes nearer (longer), the right edge goes away.
    f.Corners[0] = {l, card.Top - skew};
    f.Corners[1] = {r, card.Top + skew};
    f.Corners[2] = {r, card.Bottom() - skew};
    f.Corners[3] = {l, card.Bottom() + skew};
    f.NewFace = newFace;
    return f;
  };
  // Skew rises from 1 to 16 as the old face shrinks to a vertical line; the new face then grows
  // back while skew climbs from -15 to 0.
  for (int i = 1; i <= 14; ++i) frames.push_back(frame(card.Width / 2.0 * (14 - i) / 14.0, RoundHalfEven(16.0 * i / 14), false));
  for (int i = 1; i <= 14; ++i) frames.push_back(frame(card.Width / 2.0 * i / 14.0, -RoundHalfEven(16.0 * (14 - i) / 14), true));
  return frames;
}

}  // namespace quillon
