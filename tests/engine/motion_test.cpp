/*
 * Checks the motion helpers that turn a speed level and two screen points into frame lists. They
 * cover frame counts per level, the settle of a dropped card, straight and arced flights and the
 * arc cache, shadow offsets, per-frame delays and the frames of a card flip. Each test compares
 * exact pixel values, so any change to rounding or easing in the engine shows up here.
 */
#include "engine/motion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillon {
namespace {

TEST(Motion, FrameCountTables) {
  const int drag[] = {35, 25, 19, 13, 6, 3, 1};
  const int click[] = {90, 70, 50, 35, 18, 9, 1};
  // Levels 1 to 7 index the two tables, and level 1 gives the most frames.
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(DragStepsFrames(i), drag[i - 1]);
    EXPECT_EQ(ClickStepsFrames(i), click[i - 1]);
  }
  // Outside 1 to 7 the counts do not come from the tables: level 0 gives 6 drag frames and level 8
  // gives 11 click frames.
  EXPECT_EQ(DragStepsFrames(0), 6);
  EXPECT_EQ(ClickStepsFrames(8), 11);
}

TEST(Motion, SettleSlidesAboveTheTargetThenDrops) {
  // Far away: "DragSteps" 5 gives 6 frames, each (i + 1) / n of the way by integer division.
  const auto far = SettleFrames({0, 0}, {100, 50}, 5);
  // Ten frames are the six slide frames plus four more that drop the card onto the target.
  ASSERT_EQ(far.size(), 10u);
  EXPECT_EQ(far[0], (TPoint{16, 7}));  // 100/6, 44/6
  // The slide ends 6 pixels above the target, at (100, 44), and the drop frames then bring it down
  // to (100, 50).
  EXPECT_EQ(far[5], (TPoint{100, 44}));
  EXPECT_EQ(far[6], (TPoint{100, 45}));
  EXPECT_EQ(far[9], (TPoint{100, 50}));
  // Within 8 pixels: 2 frames.
  EXPECT_EQ(SettleFrames({95, 45}, {100, 50}, 5).size(), 6u);
  // Nine pixels is outside the near case, so level 1 keeps all 35 slide frames: 35 + 4 = 39.
  EXPECT_EQ(SettleFrames({91, 50}, {100, 50}, 1).size(), 39u);
}

TEST(Motion, StraightFlightIsEased) {
  const auto p = StraightFlight({0, 0}, {100, 0}, 5);
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p.front(), (TPoint{0, 0}));
  EXPECT_EQ(p[2], (TPoint{50, 0}));
  EXPECT_EQ(p.back(), (TPoint{100, 0}));
  EXPECT_LT(p[1].X, 25);  // slow start
  // A one-frame flight holds only the end point.
  EXPECT_EQ(StraightFlight({3, 4}, {9, 9}, 1), (std::vector<TPoint>{{9, 9}}));
}

TEST(Motion, ArcBulgesUpwardsOnACircleOfOneAndAHalfTheDistance) {
  const TPoint a{100, 300}, b{500, 300};
  const auto p = ArcFlight(a, b, 11);
  ASSERT_EQ(p.size(), 11u);
  EXPECT_EQ(p.front(), a);
  EXPECT_EQ(p.back(), b);
  EXPECT_LT(p[5].Y, 300);
  EXPECT_EQ(p[5].X, 300);
  // Every point lies on the circle of radius 600 about the centre below the chord.
  const double cy = 300 + std::sqrt(600.0 * 600 - 200.0 * 200);
  // The one-pixel tolerance covers the rounding to integer points.
  for (const TPoint q : p) EXPECT_NEAR(std::hypot(q.X - 300.0, q.Y - cy), 600.0, 1.0);
  // Flying right to left bulges upwards too.
  EXPECT_LT(ArcFlight(b, a, 11)[5].Y, 300);
  // Near the top of the view, or without enhanced animation, the flight is straight.
  EXPECT_EQ(FlightPath({0, 10}, {400, 20}, 11, true, 0), StraightFlight({0, 10}, {400, 20}, 11));
  EXPECT_EQ(FlightPath(a, b, 11, false, 0), StraightFlight(a, b, 11));
  EXPECT_EQ(FlightPath(a, b, 11, true, 0), p);
  // Equal ends leave no chord to bend, so the arc is the straight path.
  EXPECT_EQ(ArcFlight(a, a, 5), StraightFlight(a, a, 5));
}

TEST(Motion, ArcIsCachedWhileItsInputsStay) {
  TFlightArcCache cache;
  const auto first = cache.Arc({0, 100}, {300, 200}, 20);
  cache.Arc({0, 100}, {300, 200}, 20);
  // A repeat call with the same ends and frame count reuses the stored arc instead of computing it
  // again.
  EXPECT_EQ(cache.Computations, 1);
  EXPECT_EQ(cache.Arc({0, 100}, {300, 200}, 21).size(), 21u);
  EXPECT_EQ(cache.Computations, 2);
  // Switching back to 20 frames gives the same points as the first call.
  EXPECT_EQ(cache.Arc({0, 100}, {300, 200}, 20), first);
}

TEST(Motion, ShadowsLiftOffAndLand) {
  struct Case {
    int k, n, style;
    bool enabled, enhanced;
    TShadow expected;
  };
  // In ten-frame flights, frames 1 and 10 get the full offset (10, 5) and frames 2 and 9 get (4,
  // 2). Frame 8, and frame 3 with style 1, get (8, 4). With 6 frames, frame 3 is back at (10, 5),
  // and with 4 frames frame 2 is. Style 2 gives (5, 0). Style −1 and disabled shadows give none,
  // and non-enhanced flights keep (10, 5).
  const Case cases[] = {
      {1, 10, 0, true, true, {10, 5}}, {2, 10, 0, true, true, {4, 2}},  {3, 10, 1, true, true, {8, 4}},
      {8, 10, 0, true, true, {8, 4}},  {9, 10, 0, true, true, {4, 2}},  {10, 10, 0, true, true, {10, 5}},
      {2, 6, 0, true, true, {8, 4}},   {5, 6, 0, true, true, {8, 4}},   {3, 6, 0, true, true, {10, 5}},
      {2, 4, 0, true, true, {10, 5}},  {2, 10, 0, true, false, {10, 5}}, {2, 10, 2, true, true, {5, 0}},
      {2, 10, -1, true, true, {0, 0}}, {5, 10, 0, false, true, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FlightShadow(c.k, c.n, c.style, c.enabled, c.enhanced, 1), c.expected) << c.k << "/" << c.n;
  // The last argument scales the offsets: at 2, frame 2's (4, 2) doubles to (8, 4), and the board
  // shadow is (20, 10).
  EXPECT_EQ(FlightShadow(2, 10, 0, true, true, 2), (TShadow{8, 4}));
  EXPECT_EQ(BoardShadow(0, 2), (TShadow{20, 10}));
}

TEST(Motion, TheLastFramesOfALongFlightSlowDown) {
  // In a 10-frame flight, frames up to 7 wait 3 each and the last three add 8 per frame: 11, 19,
  // 27. A 7-frame flight keeps 3 even on its last frame.
  EXPECT_EQ(FlightFrameDelay(1, 10), 3);
  EXPECT_EQ(FlightFrameDelay(7, 10), 3);
  EXPECT_EQ(FlightFrameDelay(8, 10), 11);
  EXPECT_EQ(FlightFrameDelay(9, 10), 19);
  EXPECT_EQ(FlightFrameDelay(10, 10), 27);
  EXPECT_EQ(FlightFrameDelay(7, 7), 3);
}

TEST(Motion, FlipNarrowsTheOldFaceAndWidensTheNew) {
  const TRect card{100, 50, 70, 96};
  const auto f = FlipFrames(card);
  // There are 14 frames of the old face narrowing to zero width, then 14 of the new face widening.
  ASSERT_EQ(f.size(), 28u);
  EXPECT_FALSE(f[13].NewFace);
  EXPECT_TRUE(f[14].NewFace);
  // Halfway: no width, edges skewed by 16 pixels.
  EXPECT_EQ(f[13].Corners[0], (TPoint{135, 34}));
  EXPECT_EQ(f[13].Corners[1], (TPoint{135, 66}));
  EXPECT_EQ(f[13].Corners[3], (TPoint{135, 162}));
  // The end: the card as it lies.
  EXPECT_EQ(f[27].Corners[0], (TPoint{100, 50}));
  EXPECT_EQ(f[27].Corners[2], (TPoint{170, 146}));
  // In no frame does the skew reach more than 16 pixels beyond the card's top 50 or its bottom 50
  // + 96 = 146.
  for (const FlipFrame& fr : f) {
    EXPECT_GE(fr.Corners[0].Y, card.Top - 16);
    EXPECT_LE(fr.Corners[3].Y, card.Bottom() + 16);
  }
}

}  // namespace
}  // namespace quillon
