#pragma once

// Circle helpers for curved card flights.

#include <optional>

namespace quillon::imaging {

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// The centre of the circle of `radius` through a and b, on side `side` (+1 or -1) of the line a->b:
// the midpoint plus side * sqrt(r^2 - |ab|^2 / 4) along the unit normal (-(b.y - a.y), b.x - a.x)
// / |ab|, rounded. None when the points are further apart than 2r or are the same point.
std::optional<Point> CircleCentre(Point a, Point b, double radius, int side);

// The angle of p seen from centre, atan2(p.y - centre.y, p.x - centre.x) in (-pi, pi]
// (points straight below or above give +pi/2 or -pi/2; p == centre gives 0).
double AngleOfPoint(Point centre, Point p);
// The same angle turned by pi and wrapped back into [-pi, pi].
double OppositeAngleOfPoint(Point centre, Point p);

}  // namespace quillon::imaging
