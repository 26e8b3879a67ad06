// Chart drawing shared by the forecasting programs: values are kept in double precision up
// to the screen, where a point becomes whole twips (halves to even) and a line is clipped to
// the chart's frame, so a curve extrapolated far off the chart is cut at its edge instead of
// wrapping round a 16-bit coordinate.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/report.h"

namespace forecast {

// A rectangle of the screen, in twips (y grows downwards).
struct ChartFrame {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool contains(double x, double y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};

struct ChartPoint {
  double x = 0, y = 0;
};

// A line of the chart, in twips.
struct ChartSegment {
  ChartPoint from, to;
};

// A coordinate as whole twips, halves to the even neighbour.
double ScreenTwips(double value);

// The part of the line (x1, y1)-(x2, y2) inside `frame`, unrounded; none for a line wholly
// outside or with a coordinate that is not finite.
std::optional<std::pair<ChartPoint, ChartPoint>> ClipToFrame(const ChartFrame& frame,
                                                             ChartPoint from, ChartPoint to);

// The part of the line inside `frame` as the screen draws it: ClipToFrame's, its ends in whole
// twips.
std::optional<ChartSegment> ClipToScreen(const ChartFrame& frame, ChartPoint from, ChartPoint to);

// Draws the part of the line inside `frame` (ClipToScreen); nothing for a line wholly outside
// or with a coordinate that is not finite.
void DrawClippedLine(core::Report& out, const ChartFrame& frame, ChartPoint from, ChartPoint to,
                     core::Rgb rgb);

// The point held inside `frame` and rounded to whole twips (a label's place).
ChartPoint HeldInFrame(const ChartFrame& frame, ChartPoint p);

// True when the two boxes share more than an edge.
bool Overlap(const ChartFrame& a, const ChartFrame& b);

// The shortest distance between the line (from, to) and `box`: 0 when the line meets it.
double DistanceToBox(const ChartFrame& box, ChartPoint from, ChartPoint to);

// Moves the print position to `p` (whole twips).
void MoveTo(core::Report& out, ChartPoint p);

}  // namespace forecast
