/*
 * Checks CircleCentre, which finds the centre of a circle of given radius through two points on
 * the side chosen by a sign. Also checks the angle functions that measure a point around a centre.
 */
#include "imaging/circle.h"

#include <gtest/gtest.h>

#include <numbers>

namespace quillon::imaging {
namespace {

TEST(CircleCentre, BothSidesAndFailures) {
  // Half the 24-long chord with radius 13 leaves 5 between chord and centre. Side 1 puts the
  // centre left of the travel from the first point to the second (y up); −1 puts it right.
  EXPECT_EQ(CircleCentre({0, 0}, {24, 0}, 13, 1), (Point{12, 5}));
  EXPECT_EQ(CircleCentre({0, 0}, {24, 0}, 13, -1), (Point{12, -5}));
  EXPECT_EQ(CircleCentre({0, 0}, {0, 24}, 13, 1), (Point{-5, 12}));
  EXPECT_EQ(CircleCentre({0, 0}, {10, 0}, 5, 1), (Point{5, 0}));  // a half circle
  // A chord longer than the diameter, or two equal points, gives no centre.
  EXPECT_FALSE(CircleCentre({0, 0}, {10, 1}, 5, 1));
  EXPECT_FALSE(CircleCentre({3, 3}, {3, 3}, 5, 1));
}

TEST(AngleOfPoint, QuadrantsAndTheOppositeAngle) {
  constexpr double pi = std::numbers::pi;
  struct Case {
    Point p;
    double angle, opposite;
  };
  // Angles lie in (−π, π], so (−3, 0) gives π. The opposite angle is half a turn away within the
  // same range.
  for (const Case c : {Case{{0, 5}, pi / 2, -pi / 2}, Case{{0, -5}, -pi / 2, pi / 2}, Case{{-3, 0}, pi, 0},
                       Case{{4, 0}, 0, pi}, Case{{2, 2}, pi / 4, -3 * pi / 4}}) {
    EXPECT_NEAR(AngleOfPoint({0, 0}, c.p), c.angle, 1e-12);
    EXPECT_NEAR(OppositeAngleOfPoint({0, 0}, c.p), c.opposite, 1e-12);
  }
  EXPECT_NEAR(AngleOfPoint({10, 10}, {10, 20}), pi / 2, 1e-12);
}

}  // namespace
}  // namespace quillon::imaging
