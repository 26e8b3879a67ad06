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

constexpr double kCircleRadius = 60;
constexpr double kYNameWidth = 5 * kChartColumnWidth;  // " Y(t)"
constexpr double kTNameWidth = kChartColumnWidth;      // "t"

ChartFrame BoxAt(ChartPoint p, double width) {
  return {p.x, p.y, p.x + width, p.y + kChartLabelHeight};
}

// A curve's parts inside the chart as they are drawn, ends in whole twips.
DrawnCurve CurveOf(const TrendFit& fit, const TrendScale& scale, const ChartFrame& frame,
                   int last) {
  auto at = [&](int t) { return scale.at(t, TrendValue(fit, t)); };
  DrawnCurve curve;
  auto segment = [&](int t1, int t2) {
    const auto part = ClipToScreen(frame, at(t1), at(t2));
    if (!part) return;
    curve.parts.push_back(*part);
    curve.anchor = part->to;
  };
  if (fit.model == TrendModel::kLinear) {
    segment(1, last);
  } else {
    for (int t = 1; t < last; ++t) segment(t, t + 1);
  }
  // The name belongs at the curve's end, t = n + 4 (right of it, so no part of the curve runs
  // into it); where the curve leaves the chart, at the last point of it drawn.
  const ChartPoint end = at(last);
  curve.atEnd = frame.contains(end.x, end.y);
  return curve;
}

struct AxisNames {
  ChartPoint t, y;  // the top left of "t" and of " Y(t)"
};

// "t" above the t axis near its end and " Y(t)" at the top of the Y axis, or the nearest place
// clear of the curves' parts and the observations (and of the t axis for " Y(t)"): "t" along
// its axis, above it first; " Y(t)" right along the chart's top or down its axis.
AxisNames PlaceAxisNames(const ForecastReportLayout& layout, const ChartSegment& tAxis,
                         const std::vector<ChartSegment>& everyPart,
                         const std::vector<ChartFrame>& circleBoxes) {
  std::vector<ChartPoint> tPlaces, yPlaces;
  const double axisY = tAxis.from.y;
  const double above = axisY - kChartLabelHeight, below = axisY + kLabelGap / 2;
  for (const double y : {above, below}) {
    if (y < kChartTop || y + kChartLabelHeight > kForecastNameRoom.bottom) continue;
    for (double x = 10500; x + kTNameWidth <= layout.timeAxisEnd; x += kChartColumnWidth) {
      tPlaces.push_back({x, y});
    }
    for (double x = 10500 - kChartColumnWidth; x >= 7000; x -= kChartColumnWidth) {
      tPlaces.push_back({x, y});
    }
  }
  for (double x = kChartLeft; x <= 4000; x += kChartColumnWidth) yPlaces.push_back({x, 4600});
  for (double y = 4600 + 150; y + kChartLabelHeight <= kChartFoot; y += 150) {
    yPlaces.push_back({kChartLeft, y});
  }
  std::stable_sort(yPlaces.begin(), yPlaces.end(), [](ChartPoint a, ChartPoint b) {
    return std::hypot(a.x - kChartLeft, a.y - 4600) < std::hypot(b.x - kChartLeft, b.y - 4600);
  });
  std::vector<ChartSegment> yLines = everyPart;
  yLines.push_back(tAxis);
  return {
      FirstClearPlace(tPlaces, kTNameWidth, kChartLabelHeight, everyPart, circleBoxes,
                      kLabelGap / 2),
      FirstClearPlace(yPlaces, kYNameWidth, kChartLabelHeight, yLines, circleBoxes, kLabelGap / 2)};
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
  const ChartSegment tAxis = {{kChartLeft, axisY}, {layout.timeAxisEnd, axisY}};
  const ChartSegment yAxis = {{kChartLeft, kChartFoot}, {kChartLeft, kChartTop}};

  // What the chart draws, before it is drawn: the axes' names keep clear of it.
  std::vector<ChartPoint> circles;
  std::vector<ChartFrame> circleBoxes;
  for (int i = 1; i <= p.n; ++i) {
    const ChartPoint c = scale.at(i, p.y[i]);
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) continue;
    circles.push_back({ScreenTwips(c.x), ScreenTwips(c.y)});
    circleBoxes.push_back({circles.back().x - kCircleRadius, circles.back().y - kCircleRadius,
                           circles.back().x + kCircleRadius, circles.back().y + kCircleRadius});
  }
  std::vector<DrawnCurve> curves;
  std::vector<const char*> names;
  std::vector<ChartSegment> everyPart;
  for (int m = 0; m < kTrendModels; ++m) {
    if (!r.fits[m].fitted()) continue;
    DrawnCurve curve = CurveOf(r.fits[m], scale, frame, p.n + 4);
    everyPart.insert(everyPart.end(), curve.parts.begin(), curve.parts.end());
    if (curve.parts.empty()) continue;  // the curve misses the chart: no name
    curves.push_back(std::move(curve));
    names.push_back(kNames[m]);
  }

  const AxisNames axisNames = PlaceAxisNames(layout, tAxis, everyPart, circleBoxes);

  const core::Rgb ink = core::kBlack;
  out.drawLine(tAxis.from.x, tAxis.from.y, tAxis.to.x, tAxis.to.y, ink)
      .drawLine(yAxis.from.x, yAxis.from.y, yAxis.to.x, yAxis.to.y, ink);
  MoveTo(out, axisNames.t);
  out.line("t");
  MoveTo(out, axisNames.y);
  out.line(" Y(t)");
  for (const ChartLine& mark : layout.marks) {
    out.drawLine(mark.x1 + shift, mark.y1, mark.x2 + shift, mark.y2, ink);
  }
  for (const ChartPoint& c : circles) out.drawCircle(c.x, c.y, kCircleRadius, core::kRed);
  for (const ChartSegment& part : everyPart) {
    out.drawLine(part.from.x, part.from.y, part.to.x, part.to.y, ink);
  }

  NamePlacing placing;
  placing.room = kForecastNameRoom;
  placing.frame = frame;
  placing.width = kChartLabelWidth;
  placing.height = kChartLabelHeight;
  placing.taken = {BoxAt(axisNames.y, kYNameWidth), BoxAt(axisNames.t, kTNameWidth)};
  placing.taken.insert(placing.taken.end(), circleBoxes.begin(), circleBoxes.end());
  placing.fixed = {tAxis, yAxis};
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
