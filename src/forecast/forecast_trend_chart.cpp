#include "forecast/forecast_trend_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "forecast/forecast_method.h"

namespace forecast {

namespace {

constexpr const char* kNames[kTrendModels] = {"一次曲线", "二次曲线", "三次曲线", "指数曲线"};

// The screen place of point t with value v.
struct TrendScale {
  double x0 = 0, sx = 0;   // x of point t: x0 + t sx
  double low = 0, sy = 0;  // height of value v: the foot less sy (v - low)
  ChartPoint at(double t, double v) const { return {x0 + t * sx, kChartFoot - sy * (v - low)}; }
};

TrendScale ScaleOf(const ForecastResult& r) {
  const ForecastProblem& p = r.problem;
  TrendScale s;
  // x_t = t * 11000 / (n + 5): t = 1 stands right of the Y axis up to 50 points. On a longer
  // series (FORECAST1 takes 90) it would stand left of it: there the time axis is scaled from
  // the Y axis, its last point still left of x 11000.
  const double wholeScale = 11000.0 / (p.n + 5);
  const bool fromAxis = wholeScale < kChartLeft;
  s.x0 = fromAxis ? kChartLeft : 0;
  s.sx = fromAxis ? (11000.0 - kChartLeft) / (p.n + 5) : wholeScale;
  double ymin = p.y[1], ymax = p.y[1];
  for (int i = 1; i <= p.n; ++i) {
    ymin = std::min(ymin, p.y[i]);
    ymax = std::max(ymax, p.y[i]);
  }
  if (ymax - ymin < 0.01) ymax += 1;
  // Observations above 0 keep 0 at the foot, so their heights compare as the values do.
  double low = ymin > 0 ? 0 : ymin, high = ymax;
  // The curves' values up to t = n + 4 widen the range, each way by at most the observations'
  // own range.
  const double span = high - low;
  double curveLow = low, curveHigh = high;
  for (const TrendFit& fit : r.fits) {
    if (!fit.fitted()) continue;
    for (int t = 1; t <= p.n + 4; ++t) {
      const double v = TrendValue(fit, t);
      if (!std::isfinite(v)) continue;
      curveLow = std::min(curveLow, v);
      curveHigh = std::max(curveHigh, v);
    }
  }
  s.low = std::max(curveLow, low - span);
  high = std::min(curveHigh, high + span);
  s.sy = (kChartFoot - kChartTop) / (high - s.low);
  return s;
}

// The boxes of the axes' names, which no curve's name covers.
std::vector<ChartFrame> AxisNameBoxes(ChartPoint yName, ChartPoint tName) {
  return {{yName.x, yName.y, yName.x + 5 * kChartColumnWidth, yName.y + kChartLabelHeight},
          {tName.x, tName.y, tName.x + kChartColumnWidth, tName.y + kChartLabelHeight}};
}

}  // namespace

void WriteTrendChart(const ForecastResult& r, const ForecastReportLayout& layout, double shift,
                     core::Report& out) {
  const ForecastProblem& p = r.problem;
  const ChartFrame frame = ForecastChartFrame(layout);
  const TrendScale scale = ScaleOf(r);
  // The t axis at the height of 0 where the range reaches it, else at the foot.
  const double zero = scale.at(0, 0).y;
  const double axisY = zero >= kChartTop && zero <= kChartFoot ? ScreenTwips(zero) : kChartFoot;
  // "t" above the t axis at its end, below it where the axis runs along the chart's top;
  // " Y(t)" at the top of the Y axis, below the t axis where that runs through it.
  const ChartPoint tName = {10500, axisY - kChartLabelHeight >= kChartTop
                                       ? axisY - kChartLabelHeight
                                       : axisY + kLabelGap / 2};
  const double yNameTop = 4600;
  const bool axisThroughYName =
      axisY > yNameTop - kLabelGap && axisY < yNameTop + kChartLabelHeight + kLabelGap;
  const ChartPoint yName = {kChartLeft, axisThroughYName ? axisY + kLabelGap / 2 : yNameTop};
  const core::Rgb ink = core::kBlack;
  out.drawLine(kChartLeft, axisY, layout.timeAxisEnd, axisY, ink)
      .drawLine(kChartLeft, kChartFoot, kChartLeft, kChartTop, ink);
  MoveTo(out, tName);
  out.line("t");
  MoveTo(out, yName);
  out.line(" Y(t)");
  for (const ChartLine& mark : layout.marks) {
    out.drawLine(mark.x1 + shift, mark.y1, mark.x2 + shift, mark.y2, ink);
  }

  for (int i = 1; i <= p.n; ++i) {
    const ChartPoint c = scale.at(i, p.y[i]);
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) continue;
    out.drawCircle(ScreenTwips(c.x), ScreenTwips(c.y), 60, core::kRed);
  }
  const int last = p.n + 4;
  std::vector<DrawnCurve> curves;
  std::vector<const char*> names;
  for (int m = 0; m < kTrendModels; ++m) {
    const TrendFit& fit = r.fits[m];
    if (!fit.fitted()) continue;
    auto at = [&](int t) { return scale.at(t, TrendValue(fit, t)); };
    // The name belongs at the curve's end, t = n + 4 (right of it, so no part of the curve runs
    // into it); where the curve leaves the chart, at the last point of it drawn.
    DrawnCurve curve;
    auto segment = [&](int t1, int t2) {
      const auto part = DrawClippedLine(out, frame, at(t1), at(t2), ink);
      if (!part) return;
      curve.parts.push_back({part->first, part->second});
      curve.anchor = part->second;
    };
    if (fit.model == TrendModel::kLinear) {
      segment(1, last);
    } else {
      for (int t = 1; t < last; ++t) segment(t, t + 1);
    }
    if (curve.parts.empty()) continue;  // the curve misses the chart: no name
    const ChartPoint end = at(last);
    curve.atEnd = frame.contains(end.x, end.y);
    curves.push_back(std::move(curve));
    names.push_back(kNames[m]);
  }
  NamePlacing placing;
  placing.room = kForecastNameRoom;
  placing.frame = frame;
  placing.width = kChartLabelWidth;
  placing.height = kChartLabelHeight;
  placing.taken = AxisNameBoxes(yName, tName);
  placing.fixed = {{{kChartLeft, axisY}, {layout.timeAxisEnd, axisY}},
                   {{kChartLeft, kChartFoot}, {kChartLeft, kChartTop}}};
  const std::vector<PlacedName> places = PlaceNames(placing, curves);
  for (size_t k = 0; k < places.size(); ++k) {
    if (const auto& l = places[k].leader) {
      out.drawLine(ScreenTwips(l->from.x), ScreenTwips(l->from.y), ScreenTwips(l->to.x),
                   ScreenTwips(l->to.y), kNameLeaderInk);
    }
    MoveTo(out, places[k].at);
    out.line(names[k]);
  }
  out.endl();
}

}  // namespace forecast
