/*
 * Turns chart lines held in double precision into what the screen draws. ClipToFrame cuts a line
 * to a frame by Liang-Barsky, ClipToScreen rounds the ends it keeps, and DrawClippedLine draws
 * that part or nothing. Overlap, DistanceToBox and HeldInFrame work on boxes and label places;
 * DistanceToBox reuses ClipToFrame to test whether a line meets a box at all.
 */
#include "forecast/forecast_chart.h"

#include <algorithm>
#include <cmath>

namespace forecast {

// Under the default rounding mode nearbyint sends halves to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
double ScreenTwips(double value) { return std::nearbyint(value); }

std::optional<std::pair<ChartPoint, ChartPoint>> ClipToFrame(const ChartFrame& frame,
                                                             ChartPoint from, ChartPoint to) {
  if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) ||
      !std::isfinite(to.y)) {
    return std::nullopt;
  }
  // Liang-Barsky: the segment is from + t (to - from), t in [0, 1]; each frame edge narrows t.
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {from.x - frame.left, frame.right - from.x, from.y - frame.top,
                       frame.bottom - from.y};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return std::nullopt;  // parallel to this edge and outside it
      continue;
    }
    // For a frame from 0 to 100 and a line from x = -50 to 150 (dx 200), the left edge gives t =
    // -50 / -200 = 0.25, raising t0, and the right edge 150 / 200 = 0.75, lowering t1, so the kept
    // part runs from 0 to 100.
    const double t = q[k] / p[k];
    if (p[k] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return std::nullopt;
  }
  // A line of zero length inside the frame keeps every p at 0 and comes back with both ends equal.
  return std::pair{ChartPoint{from.x + t0 * dx, from.y + t0 * dy},
                   ChartPoint{from.x + t1 * dx, from.y + t1 * dy}};
}

std::optional<ChartSegment> ClipToScreen(const ChartFrame& frame, ChartPoint from, ChartPoint to) {
  const auto part = ClipToFrame(frame, from, to);
  if (!part) return std::nullopt;
  return ChartSegment{{ScreenTwips(part->first.x), ScreenTwips(part->first.y)},
                      {ScreenTwips(part->second.x), ScreenTwips(part->second.y)}};
}

void DrawClippedLine(core::Report& out, const ChartFrame& frame, ChartPoint from, ChartPoint to,
                     core::Rgb rgb) {
  if (const auto part = ClipToScreen(frame, from, to)) {
    out.drawLine(part->from.x, part->from.y, part->to.x, part->to.y, rgb);
  }
}

bool Overlap(const ChartFrame& a, const ChartFrame& b) {
  // The comparisons are strict, so boxes that only touch along an edge do not overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

namespace {

double PointToBox(const ChartFrame& box, ChartPoint p) {
  // On each axis the gap is zero within the box's span, otherwise the distance to the nearer side.
  const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
  const double dy = std::max({box.top - p.y, 0.0, p.y - box.bottom});
  return std::hypot(dx, dy);
}

double PointToLine(ChartPoint p, ChartPoint from, ChartPoint to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length2 = dx * dx + dy * dy;
  // The projection is clamped to [0, 1] so the nearest point stays on the segment; a line of zero
  // length measures from its start.
  const double t = length2 > 0
                       ? std::clamp(((p.x - from.x) * dx + (p.y - from.y) * dy) / length2, 0.0, 1.0)
                       : 0.0;
  return std::hypot(p.x - (from.x + t * dx), p.y - (from.y + t * dy));
}

}  // namespace

double DistanceToBox(const ChartFrame& box, ChartPoint from, ChartPoint to) {
  // Any contact, even at one corner, gives a clip and so distance 0; a line with a coordinate that
  // is not finite gets no clip and goes on to the measuring below.
  if (ClipToFrame(box, from, to)) return 0;
  // Apart, a line and a box are nearest at an end of the line or at a corner of the box.
  double nearest = std::min(PointToBox(box, from), PointToBox(box, to));
  for (const ChartPoint corner :
       {ChartPoint{box.left, box.top}, ChartPoint{box.right, box.top},
        ChartPoint{box.left, box.bottom}, ChartPoint{box.right, box.bottom}}) {
    nearest = std::min(nearest, PointToLine(corner, from, to));
  }
  return nearest;
}

ChartPoint HeldInFrame(const ChartFrame& frame, ChartPoint p) {
  const double x = std::isfinite(p.x) ? p.x : frame.right;
  // A NaN y fails the test p.y < 0 and goes to the bottom, like +inf, while -inf goes to the top;
  // an x that is not finite goes to the right edge.
  const double y = std::isfinite(p.y) ? p.y : (p.y < 0 ? frame.top : frame.bottom);
  return {ScreenTwips(std::clamp(x, frame.left, frame.right)),
          ScreenTwips(std::clamp(y, frame.top, frame.bottom))};
}

void MoveTo(core::Report& out, ChartPoint p) { out.setX(ScreenTwips(p.x)).setY(ScreenTwips(p.y)); }

}  // namespace forecast
