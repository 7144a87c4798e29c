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
// The same along a circular arc of radius 1.5 x the distance that bulges upwards (for a vertical flight,
// to the left); the angle is eased like the straight line.
std::vector<TPoint> ArcFlight(TPoint start, TPoint end, int n);
// The path of a flight: the arc when enhanced animation is on and the flight does not run along the top
// 30 pixels of the visible area (whose top is visibleTop), else the straight line.
std::vector<TPoint> FlightPath(TPoint start, TPoint end, int n, bool enhanced, int visibleTop);

// Keeps the last arc computed, reused while start, end and frame count stay the same.
class TFlightArcCache {
 public:
  const std::vector<TPoint>& Arc(TPoint start, TPoint end, int n);
  int Computations = 0;

 private:
  TPoint start_{}, end_{};
  int n_ = -1;
  std::vector<TPoint> points_;
};

// A flying card's shadow in frame k (1-based) of n.
struct TShadow {
  int Offset = 0;  // to the right and down
  int Edge = 0;    // soft edge width
  friend bool operator==(const TShadow&, const TShadow&) = default;
};
// The board's shadow for a style: -1 none, 0 and 1 soft (offset 10f, edge 5f), 2 and above hard (5).
TShadow BoardShadow(int shadowStyle, int dpiFactor);
// The shadow of frame k: with enhanced animation and a soft style the card lifts off and lands (smaller
// offsets in the first and last frames).
TShadow FlightShadow(int k, int n, int shadowStyle, bool shadowEnabled, bool enhanced, int dpiFactor);
// How long frame k of n lasts: 3 ms, and the last three frames of a flight longer than 7 frames 8, 16
// and 24 ms more, so that the card slows down as it lands.
int FlightFrameDelay(int k, int n);

// Positions of a slide: frame i of n lies (i + 1) / n of the way (integer division per coordinate).
std::vector<TPoint> SlideFrames(TPoint from, TPoint to, int n);
// A settle or slide-back of a dragged image lying at `from` onto `home`: "DragSteps" frames (2 when it
// lies within 8 pixels) to 6 pixels above home, then 4 frames down onto it.
std::vector<TPoint> SettleFrames(TPoint from, TPoint home, int dragSteps);
inline constexpr int kSlideFrameMs = 11;

// One frame of a card turning over: the card's outline (top-left, top-right, bottom-right, bottom-left)
// and which face it shows.
struct FlipFrame {
  TPoint Corners[4];
  bool NewFace = false;
  int DelayMs = 4;
};
// 14 frames of the old face narrowing to its vertical centre line while its edges skew up to 16 pixels,
// then 14 frames of the new face widening again.
std::vector<FlipFrame> FlipFrames(const TRect& card);

}  // namespace quillon
