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

std::optional<std::pair<ChartPoint, ChartPoint>> DrawClippedLine(core::Report& out,
                                                                 const ChartFrame& frame,
                                                                 ChartPoint from, ChartPoint to,
                                                                 core::Rgb rgb) {
  const auto part = ClipToFrame(frame, from, to);
  if (!part) return std::nullopt;
  const ChartPoint a = {ScreenTwips(part->first.x), ScreenTwips(part->first.y)};
  const ChartPoint b = {ScreenTwips(part->second.x), ScreenTwips(part->second.y)};
  out.drawLine(a.x, a.y, b.x, b.y, rgb);
  return std::pair{a, b};
}

bool Overlap(const ChartFrame& a, const ChartFrame& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Crosses(const ChartFrame& box, ChartPoint from, ChartPoint to) {
  const auto part = ClipToFrame(box, from, to);
  if (!part) return false;
  const double dx = part->second.x - part->first.x, dy = part->second.y - part->first.y;
  // A part along an edge or through a corner has no inside: its middle lies on the edge.
  const ChartPoint mid = {(part->first.x + part->second.x) / 2,
                          (part->first.y + part->second.y) / 2};
  const bool inside =
      mid.x > box.left && mid.x < box.right && mid.y > box.top && mid.y < box.bottom;
  return inside && dx * dx + dy * dy > 1;
}

std::vector<ChartPoint> PlaceLabels(const ChartFrame& frame, const std::vector<ChartPoint>& anchors,
                                    double width, double height,
                                    const std::vector<ChartFrame>& taken,
                                    const std::vector<ChartSegment>& lines) {
  // The places a box's top left may take: the frame less one box.
  const ChartFrame corners = {frame.left, frame.top, std::max(frame.left, frame.right - width),
                              std::max(frame.top, frame.bottom - height)};
  const auto grown = [](const ChartFrame& b, double by) {
    return ChartFrame{b.left - by, b.top - by, b.right + by, b.bottom + by};
  };
  // The shifts a box may take from its anchor, nearest first: whole box heights up and down,
  // half box widths left and right.
  const int rows = static_cast<int>((frame.bottom - frame.top) / height) + 1;
  const int columns = static_cast<int>(2 * (frame.right - frame.left) / width) + 1;
  std::vector<ChartPoint> shifts;
  for (int k = -rows; k <= rows; ++k) {
    for (int c = -columns; c <= columns; ++c) shifts.push_back({c * width / 2, k * height});
  }
  std::stable_sort(shifts.begin(), shifts.end(), [](const ChartPoint& a, const ChartPoint& b) {
    return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
  });
  std::vector<ChartFrame> boxes = taken;
  std::vector<ChartPoint> placed;
  for (size_t label = 0; label < anchors.size(); ++label) {
    const ChartPoint first = HeldInFrame(corners, anchors[label]);
    const auto free = [&](ChartPoint p) {
      const ChartFrame box = {p.x, p.y, p.x + width, p.y + height};
      const ChartFrame clear = grown(box, kLabelGap);
      if (std::any_of(boxes.begin(), boxes.end(),
                      [&](const ChartFrame& b) { return Overlap(clear, b); })) {
        return false;
      }
      return std::none_of(lines.begin(), lines.end(), [&](const ChartSegment& l) {
        const bool own = l.owner == static_cast<int>(label);
        return Crosses(own ? box : clear, l.from, l.to);
      });
    };
    ChartPoint at = first;
    for (const ChartPoint& shift : shifts) {
      const ChartPoint p = {first.x + shift.x, first.y + shift.y};
      if (corners.contains(p.x, p.y) && free(p)) {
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
