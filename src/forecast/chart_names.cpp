#include "forecast/chart_names.h"

#include <algorithm>
#include <cmath>

namespace forecast {

namespace {

ChartFrame Grown(const ChartFrame& b, double by) {
  return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

bool Within(const ChartFrame& room, const ChartFrame& box) {
  return box.left >= room.left && box.right <= room.right && box.top >= room.top &&
         box.bottom <= room.bottom;
}

double DistanceToParts(const ChartFrame& box, const std::vector<ChartSegment>& parts) {
  double nearest = INFINITY;
  for (const ChartSegment& part : parts) {
    nearest = std::min(nearest, DistanceToBox(box, part.from, part.to));
  }
  return nearest;
}

// Points along a curve every `step` twips or less (every part's ends among them), nearest the
// anchor along the curve first.
std::vector<ChartPoint> PointsAlong(const DrawnCurve& curve, double step) {
  struct Along {
    ChartPoint at;
    double distance;  // along the curve from its start
  };
  std::vector<Along> points;
  double start = 0, anchorAt = 0, anchorGap = INFINITY;
  for (const ChartSegment& part : curve.parts) {
    const double dx = part.to.x - part.from.x, dy = part.to.y - part.from.y;
    const double length = std::hypot(dx, dy);
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / step)));
    for (int k = 0; k <= pieces; ++k) {
      const double f = static_cast<double>(k) / pieces;
      const ChartPoint p = {part.from.x + f * dx, part.from.y + f * dy};
      points.push_back({p, start + f * length});
      const double gap = std::hypot(p.x - curve.anchor.x, p.y - curve.anchor.y);
      if (gap < anchorGap) {
        anchorGap = gap;
        anchorAt = start + f * length;
      }
    }
    start += length;
  }
  std::stable_sort(points.begin(), points.end(), [&](const Along& a, const Along& b) {
    return std::abs(a.distance - anchorAt) < std::abs(b.distance - anchorAt);
  });
  std::vector<ChartPoint> ordered;
  for (const Along& a : points) ordered.push_back(a.at);
  return ordered;
}

// The parts of `other` that do not run along `own` (an end more than a twip and a half off it).
std::vector<ChartSegment> ApartFrom(const std::vector<ChartSegment>& other,
                                    const std::vector<ChartSegment>& own) {
  std::vector<ChartSegment> apart;
  for (const ChartSegment& part : other) {
    const auto off = [&](ChartPoint p) { return DistanceToParts({p.x, p.y, p.x, p.y}, own) > 1.5; };
    if (off(part.from) || off(part.to)) apart.push_back(part);
  }
  return apart;
}

// Boxes in a column with their top left at x, one for each of `ends` (in the order of their
// heights), kLabelGap apart in that order, each where `free` lets a box stand and `allowed`
// lets that end's name stand, nearest the ends' heights in sum; none when they do not all fit.
template <typename Free, typename Allowed>
std::optional<std::vector<ChartFrame>> ColumnBoxes(const NamePlacing& p,
                                                   const std::vector<ChartPoint>& ends, double x,
                                                   Free free, Allowed allowed) {
  constexpr double kSlot = 15;
  const double h = p.height;
  std::vector<ChartFrame> slots;
  for (double y = p.room.top; y + h <= p.room.bottom; y += kSlot) {
    const ChartFrame box = {x, y, x + p.width, y + h};
    if (free(box)) slots.push_back(box);
  }
  const size_t n = ends.size(), s = slots.size();
  // cost[i][k]: the least sum for names 0..i with name i in slot k; from[i][k]: name i-1's slot.
  std::vector<std::vector<double>> cost(n, std::vector<double>(s, INFINITY));
  std::vector<std::vector<size_t>> from(n, std::vector<size_t>(s, 0));
  for (size_t i = 0; i < n; ++i) {
    double best = i == 0 ? 0 : INFINITY;
    size_t bestAt = 0, k0 = 0;
    for (size_t k = 0; k < s; ++k) {
      // The slots the name before may take end kLabelGap above this one.
      for (; i > 0 && k0 < s && slots[k0].bottom + kLabelGap <= slots[k].top; ++k0) {
        if (cost[i - 1][k0] < best) {
          best = cost[i - 1][k0];
          bestAt = k0;
        }
      }
      if (!allowed(i, slots[k])) continue;
      const double off = std::abs(slots[k].top + h / 2 - ends[i].y);
      cost[i][k] = best + off;
      from[i][k] = bestAt;
    }
  }
  if (n == 0) return std::vector<ChartFrame>{};
  size_t k = s;
  for (size_t j = 0; j < s; ++j) {
    if (std::isfinite(cost[n - 1][j]) && (k == s || cost[n - 1][j] < cost[n - 1][k])) k = j;
  }
  if (k == s) return std::nullopt;
  std::vector<ChartFrame> boxes(n);
  for (size_t i = n; i-- > 0;) {
    boxes[i] = slots[k];
    k = from[i][k];
  }
  return boxes;
}

}  // namespace

ChartPoint FirstClearPlace(const std::vector<ChartPoint>& places, double width, double height,
                           const std::vector<ChartSegment>& lines,
                           const std::vector<ChartFrame>& boxes, double clearance) {
  for (const ChartPoint& p : places) {
    const ChartFrame box = {p.x, p.y, p.x + width, p.y + height};
    const ChartFrame clear = Grown(box, clearance);
    if (DistanceToParts(box, lines) >= clearance &&
        std::none_of(boxes.begin(), boxes.end(),
                     [&](const ChartFrame& b) { return Overlap(clear, b); })) {
      return p;
    }
  }
  return places.empty() ? ChartPoint{} : places.front();
}

std::vector<PlacedName> PlaceNames(const NamePlacing& p, const std::vector<DrawnCurve>& curves) {
  const double w = p.width, h = p.height, g = kNameGap;
  std::vector<ChartSegment> everyPart;
  for (const DrawnCurve& curve : curves) {
    everyPart.insert(everyPart.end(), curve.parts.begin(), curve.parts.end());
  }
  std::vector<std::optional<PlacedName>> placed(curves.size());
  std::vector<ChartFrame> boxes = p.taken;
  std::vector<ChartSegment> lines = p.fixed;  // the fixed lines and the leaders drawn
  const auto clearOfBoxes = [&](const ChartFrame& box) {
    const ChartFrame clear = Grown(box, kLabelGap);
    return std::none_of(boxes.begin(), boxes.end(),
                        [&](const ChartFrame& b) { return Overlap(clear, b); });
  };
  const auto place = [&](size_t c, const ChartFrame& box, std::optional<ChartSegment> leader) {
    placed[c] = PlacedName{{box.left, box.top}, leader};
    boxes.push_back(box);
    if (leader) lines.push_back(*leader);
  };

  // The names of the curves that end inside the chart, in the order of the ends' heights.
  std::vector<size_t> column;
  double endsX = -INFINITY;
  for (size_t c = 0; c < curves.size(); ++c) {
    if (!curves[c].atEnd) continue;
    column.push_back(c);
    endsX = std::max(endsX, curves[c].anchor.x);
  }
  std::stable_sort(column.begin(), column.end(),
                   [&](size_t a, size_t b) { return curves[a].anchor.y < curves[b].anchor.y; });
  std::vector<ChartPoint> ends;
  for (size_t c : column) ends.push_back(curves[c].anchor);
  const auto free = [&](const ChartFrame& box) {
    return Within(p.room, box) && clearOfBoxes(box) && DistanceToParts(box, p.fixed) >= kLabelGap &&
           DistanceToParts(box, everyPart) >= g - 1;
  };
  // Each name beside its end, its end's height within the middle of it; else further right,
  // joined to its end by a leader that keeps clear of the taken boxes.
  const auto beside = [&](size_t i, const ChartFrame& box) {
    return std::abs(box.top + h / 2 - ends[i].y) <= h / 2 - kLabelGap / 2;
  };
  const auto leaderTo = [&](size_t i, const ChartFrame& box) {
    // To the middle of the name's left, held inside the chart's frame.
    const double y = std::clamp(box.top + h / 2, p.frame.top, p.frame.bottom);
    return ChartSegment{ends[i], {box.left - g, y}};
  };
  const auto joined = [&](size_t i, const ChartFrame& box) {
    const ChartSegment leader = leaderTo(i, box);
    return std::all_of(p.taken.begin(), p.taken.end(), [&](const ChartFrame& b) {
      return DistanceToBox(b, leader.from, leader.to) >= kLabelGap / 2;
    });
  };
  const double leaderX = std::max(endsX + g, std::min(endsX + g + kLeaderRun, p.frame.right + g));
  if (const auto besides = ColumnBoxes(p, ends, endsX + g, free, beside)) {
    for (size_t i = 0; i < column.size(); ++i) place(column[i], (*besides)[i], std::nullopt);
  } else if (const auto joins = ColumnBoxes(p, ends, leaderX, free, joined)) {
    for (size_t i = 0; i < column.size(); ++i) {
      place(column[i], (*joins)[i], leaderTo(i, (*joins)[i]));
    }
  }

  // The names of the curves that leave the chart, beside them. Where they stand beside a point
  // of their curve, their top left from the point: right of it (hanging below, standing
  // above, centred), left of it (below, above), under it, over it, and off it aslant.
  const ChartPoint offsets[] = {{g, 0},       {g, -h},     {g, -h / 2},      {-w - g, 0},
                                {-w - g, -h}, {-w / 2, g}, {-w / 2, -h - g}, {-w - g, -h - g},
                                {g, g},       {g, -h - g}, {-w - g, g}};
  for (size_t c = 0; c < curves.size(); ++c) {
    if (placed[c]) continue;
    const DrawnCurve& curve = curves[c];
    std::vector<std::vector<ChartSegment>> others;
    for (size_t o = 0; o < curves.size(); ++o) {
      if (o != c) others.push_back(ApartFrom(curves[o].parts, curve.parts));
    }
    std::optional<ChartFrame> chosen;
    // First with every other curve kLabelGap farther than its own, then with none nearer.
    for (const double margin : {kLabelGap, 0.0}) {
      const auto fits = [&](const ChartFrame& box) {
        if (!Within(p.room, box) || !clearOfBoxes(box)) return false;
        const double own = DistanceToParts(box, curve.parts);
        if (own < g - 1 || own > kNameReach) return false;
        if (DistanceToParts(box, lines) < kLabelGap) return false;
        return std::all_of(others.begin(), others.end(), [&](const auto& other) {
          return DistanceToParts(box, other) >= std::max(own + margin, g - 1);
        });
      };
      for (const ChartPoint& at : PointsAlong(curve, g)) {
        for (const ChartPoint& offset : offsets) {
          const double x = ScreenTwips(at.x + offset.x), y = ScreenTwips(at.y + offset.y);
          if (fits({x, y, x + w, y + h})) {
            chosen = ChartFrame{x, y, x + w, y + h};
            break;
          }
        }
        if (chosen) break;
      }
      if (chosen) break;
    }
    if (chosen) place(c, *chosen, std::nullopt);
  }

  // Without a place: right of the anchor, held inside the room.
  std::vector<PlacedName> names;
  const ChartFrame corners = {p.room.left, p.room.top, std::max(p.room.left, p.room.right - w),
                              std::max(p.room.top, p.room.bottom - h)};
  for (size_t c = 0; c < curves.size(); ++c) {
    if (placed[c]) {
      names.push_back(*placed[c]);
    } else {
      names.push_back({HeldInFrame(corners, {curves[c].anchor.x + g, curves[c].anchor.y}), {}});
    }
  }
  return names;
}

}  // namespace forecast
