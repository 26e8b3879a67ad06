#include "forecast/forecast_chart.h"

#include <algorithm>
#include <cmath>

namespace forecast {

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
    const double t = q[k] / p[k];
    if (p[k] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return std::nullopt;
  }
  return std::pair{ChartPoint{from.x + t0 * dx, from.y + t0 * dy},
                   ChartPoint{from.x + t1 * dx, from.y + t1 * dy}};
}

bool DrawClippedLine(core::Report& out, const ChartFrame& frame, ChartPoint from, ChartPoint to,
                     core::Rgb rgb) {
  const auto part = ClipToFrame(frame, from, to);
  if (!part) return false;
  out.drawLine(ScreenTwips(part->first.x), ScreenTwips(part->first.y), ScreenTwips(part->second.x),
               ScreenTwips(part->second.y), rgb);
  return true;
}

bool Overlap(const ChartFrame& a, const ChartFrame& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::vector<ChartPoint> PlaceLabels(const ChartFrame& frame, const std::vector<ChartPoint>& anchors,
                                    double width, double height,
                                    const std::vector<ChartFrame>& taken) {
  // The places a box's top left may take: the frame less one box.
  const ChartFrame corners = {frame.left, frame.top, std::max(frame.left, frame.right - width),
                              std::max(frame.top, frame.bottom - height)};
  std::vector<ChartFrame> boxes = taken;
  std::vector<ChartPoint> placed;
  const int steps = static_cast<int>((frame.bottom - frame.top) / height) + 1;
  for (const ChartPoint& anchor : anchors) {
    const ChartPoint first = HeldInFrame(corners, anchor);
    ChartPoint at = first;
    // Nearest first: 0, +1, -1, +2, -2, ... box heights.
    for (int k = 0; k <= 2 * steps; ++k) {
      const double shift = (k % 2 == 1 ? 1 : -1) * ((k + 1) / 2) * height;
      const ChartPoint p = {first.x, first.y + shift};
      if (!corners.contains(p.x, p.y)) continue;
      const ChartFrame box = {p.x, p.y, p.x + width, p.y + height};
      if (std::none_of(boxes.begin(), boxes.end(),
                       [&](const ChartFrame& b) { return Overlap(box, b); })) {
        at = p;
        break;
      }
    }
    boxes.push_back({at.x, at.y, at.x + width, at.y + height});
    placed.push_back(at);
  }
  return placed;
}

ChartPoint HeldInFrame(const ChartFrame& frame, ChartPoint p) {
  const double x = std::isfinite(p.x) ? p.x : frame.right;
  const double y = std::isfinite(p.y) ? p.y : (p.y < 0 ? frame.top : frame.bottom);
  return {ScreenTwips(std::clamp(x, frame.left, frame.right)),
          ScreenTwips(std::clamp(y, frame.top, frame.bottom))};
}

void MoveTo(core::Report& out, ChartPoint p) { out.setX(ScreenTwips(p.x)).setY(ScreenTwips(p.y)); }

}  // namespace forecast
