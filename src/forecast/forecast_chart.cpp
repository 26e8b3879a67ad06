#include "forecast/forecast_chart.h"

#include <algorithm>
#include <cmath>

namespace forecast {

double ScreenTwips(double value) { return std::nearbyint(value); }

bool DrawClippedLine(core::Report& out, const ChartFrame& frame, ChartPoint from, ChartPoint to,
                     core::Rgb rgb) {
  if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) ||
      !std::isfinite(to.y)) {
    return false;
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
      if (q[k] < 0) return false;  // parallel to this edge and outside it
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  out.drawLine(ScreenTwips(from.x + t0 * dx), ScreenTwips(from.y + t0 * dy),
               ScreenTwips(from.x + t1 * dx), ScreenTwips(from.y + t1 * dy), rgb);
  return true;
}

ChartPoint HeldInFrame(const ChartFrame& frame, ChartPoint p) {
  const double x = std::isfinite(p.x) ? p.x : frame.right;
  const double y = std::isfinite(p.y) ? p.y : (p.y < 0 ? frame.top : frame.bottom);
  return {ScreenTwips(std::clamp(x, frame.left, frame.right)),
          ScreenTwips(std::clamp(y, frame.top, frame.bottom))};
}

void MoveTo(core::Report& out, ChartPoint p) { out.setX(ScreenTwips(p.x)).setY(ScreenTwips(p.y)); }

}  // namespace forecast
