#include "imaging/circle.h"

#include <cmath>
#include <numbers>

namespace quillon::imaging {

std::optional<Point> CircleCentre(Point a, Point b, double radius, int side) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double distance = std::hypot(dx, dy);
  if (distance == 0 || distance > 2 * radius) return std::nullopt;
  const double offset = (side < 0 ? -1 : 1) * std::sqrt(radius * radius - distance * distance / 4);
  const double mx = (a.x + b.x) / 2.0 + offset * -dy / distance;
  const double my = (a.y + b.y) / 2.0 + offset * dx / distance;
  return Point{static_cast<int>(std::nearbyint(mx)), static_cast<int>(std::nearbyint(my))};
}

double AngleOfPoint(Point centre, Point p) {
  const int dx = p.x - centre.x, dy = p.y - centre.y;
  if (dx == 0 && dy != 0) return dy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  return std::atan2(dy, dx);
}

double OppositeAngleOfPoint(Point centre, Point p) {
  const double turned = AngleOfPoint(centre, p) + std::numbers::pi;
  return turned > std::numbers::pi ? turned - 2 * std::numbers::pi : turned;
}

}  // namespace quillon::imaging
