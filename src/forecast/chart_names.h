// Where the names of a chart's curves stand: each beside its own curve, whole inside the room
// the screen leaves them, clear of the lines and of each other. Twips, y growing downwards.
//
// The names of the curves that end inside the chart stand in a column right of the ends, in
// the order of the ends' heights, each at the height of its own end where the others leave it
// room; where ends lie too close for that, the column moves a little further right and each
// name is joined to its end by a leader line, the names as near their ends' heights as they
// can stand. The name of a curve that leaves the chart stands next to where it leaves, or next
// to the nearest point along the curve where no other curve comes as near.
#pragma once

#include <optional>
#include <vector>

#include "forecast/forecast_chart.h"

namespace forecast {

// A curve as drawn on the chart: the parts of it inside the chart, in order along it, the point
// its name belongs at, and whether that point is the curve's end inside the chart (else it is
// where the curve leaves the chart).
struct DrawnCurve {
  std::vector<ChartSegment> parts;
  ChartPoint anchor;
  bool atEnd = false;
};

// How far a name keeps from another name, from a taken box and from a fixed line.
inline constexpr double kLabelGap = 60;
// A name's own curve (or leader) passes kNameGap to kNameReach from it: beside it, clear of its
// characters. Another curve keeps kLabelGap farther than its own where it can.
inline constexpr double kNameGap = 45;
inline constexpr double kNameReach = 2 * kNameGap;
// How far right of the ends the column of names moves when it needs leaders, at most.
inline constexpr double kLeaderRun = 240;

struct NamePlacing {
  ChartFrame room;                  // where the names stand whole
  ChartFrame frame;                 // the chart's frame: leaders stay inside it
  double width = 0, height = 0;     // a name's box
  std::vector<ChartFrame> taken;    // boxes no name covers (the axes' names, the observations)
  std::vector<ChartSegment> fixed;  // lines every name keeps clear of (the axes)
};

struct PlacedName {
  ChartPoint at;                       // the top left of its box, whole twips
  std::optional<ChartSegment> leader;  // from its curve's end to kNameGap left of its box
};

// The first of `places` (top-left corners, whole twips) where a box of `width` by `height`
// keeps `clearance` from every one of `lines` and overlaps none of `boxes`; the first place
// when none does (the origin when there is none). For a name that has its own place, such as an
// axis's.
ChartPoint FirstClearPlace(const std::vector<ChartPoint>& places, double width, double height,
                           const std::vector<ChartSegment>& lines,
                           const std::vector<ChartFrame>& boxes, double clearance);

// The places of the curves' names, in the curves' order. A name with no place as the
// introduction says stands right of its anchor, held inside the room.
std::vector<PlacedName> PlaceNames(const NamePlacing& placing,
                                   const std::vector<DrawnCurve>& curves);

}  // namespace forecast
