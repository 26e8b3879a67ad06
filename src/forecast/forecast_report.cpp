#include "forecast/forecast_report.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/box_limits.h"
#include "core/number_text.h"
#include "core/report_reach.h"
#include "forecast/forecast_method.h"

namespace forecast {

namespace {

constexpr const char* kFont = "宋体";
constexpr double kFontPoints = 12;
constexpr double kReportTop = 100;

constexpr const char* kHeadPattern = "#####.000";
constexpr const char* kPowerPattern = "00000.000";
constexpr const char* kForecastPattern = "#####.00";

// The note on a series the exponential curve cannot fit: its two halves, and where it stands
// when a chart is drawn (two lines, right of the report's columns).
constexpr const char* kNonPositiveNote[] = {"  指数曲线要求全部观测数据大于0,",
                                            "此组数据不能拟合指数曲线."};
constexpr double kChartNoteX = 7100;
constexpr double kChartNoteY = 3550;

// Columns made wide by their numbers (negative coefficients, large forecasts) move the
// upright rule (kForecastRuleX), and the note beside it, to the right, clear of them by kRuleGap.
constexpr double kRuleGap = 30;
constexpr core::CellModel kReportCells = core::SongCells(kFontPoints);

// A model's number by `pattern`, or what stands in its place when the model has no fit.
std::string Item(const TrendFit& fit, double value, const char* pattern) {
  return fit.fitted() ? core::FormatNumber(value, pattern) : TrendStatusText(fit.status);
}

// Items of the four models, joined by the given separators (the first stands before model 1).
void PutModels(const ForecastResult& r, const char* const separators[kTrendModels],
               double (*value)(const TrendFit&, int), int k, const char* pattern,
               core::Report& out) {
  for (int m = 0; m < kTrendModels; ++m) {
    out.put(separators[m]).put(Item(r.fits[m], value(r.fits[m], k), pattern));
  }
  out.endl();
}

double Coefficient(const TrendFit& fit, int k) { return fit.coefficients[k - 1]; }
double Deviation(const TrendFit& fit, int) { return fit.deviation; }
double Forecast(const TrendFit& fit, int j) {
  return j < static_cast<int>(fit.values.size()) ? fit.values[j] : 0.0;
}

void WriteNonPositiveNote(const ForecastResult& r, core::Report& out) {
  if (r.fits[3].status == TrendStatus::kNonPositive) {
    out.put(kNonPositiveNote[0]).line(kNonPositiveNote[1]);
  }
}

// Above the chart, right of the report's columns, clear of " Y(t)" and the exit button: on
// two lines, so the whole of it stands inside the screen.
void WriteNonPositiveNoteBesideChart(const ForecastResult& r, double shift, core::Report& out) {
  if (r.fits[3].status != TrendStatus::kNonPositive) return;
  out.setX(kChartNoteX + shift).setY(kChartNoteY).line(kNonPositiveNote[0]);
  out.setX(kChartNoteX + shift).line(std::string("  ") + kNonPositiveNote[1]);
}

// How far the upright rule moves right so that no line of the report's columns (their ops
// from `columnsStart` on) runs into it: 0 as a rule.
double RuleShift(const ForecastReportLayout& layout, const core::Report& out, size_t columnsStart) {
  double bottom = 0;
  for (const ChartLine& mark : layout.marks) {
    if (mark.x1 == kForecastRuleX && mark.x2 == kForecastRuleX)
      bottom = std::max({bottom, mark.y1, mark.y2});
  }
  const double widest = core::WidestLine(out, columnsStart, kReportCells, 0, bottom - kReportTop);
  // Never so far that the note beside it would leave the chart's width.
  const double noteWidth = core::CellWidth(kNonPositiveNote[0]) * kReportCells.cellTwips;
  const double most = kForecastChartFrame.right - kChartNoteX - noteWidth;
  return std::clamp(std::ceil(widest + kRuleGap - kForecastRuleX), 0.0, std::floor(most));
}

// The chart of the observations and the four fitted curves, x_t = t.
void WriteChart(const ForecastResult& r, const ForecastReportLayout& layout, double shift,
                core::Report& out) {
  const ForecastProblem& p = r.problem;
  const ChartFrame& frame = kForecastChartFrame;
  double ymin = p.y[1], ymax = p.y[1];
  for (int i = 1; i <= p.n; ++i) {
    ymin = std::min(ymin, p.y[i]);
    ymax = std::max(ymax, p.y[i]);
  }
  if (ymax - ymin < 0.01) ymax += 1;
  const core::Rgb ink = core::kBlack;
  out.drawLine(200, 8000, layout.timeAxisEnd, 8000, ink).drawLine(200, 8000, 200, 4500, ink);
  out.setX(10500).setY(7700).line("t");
  out.setX(200).setY(4600).line(" Y(t)");
  for (const ChartLine& mark : layout.marks) {
    out.drawLine(mark.x1 + shift, mark.y1, mark.x2 + shift, mark.y2, ink);
  }

  // x_t = t * 11000 / (n + 5): t = 1 stands right of the Y axis (x 200) up to 50 points. On a
  // longer series (FORECAST1 takes 90) it would stand left of it, outside the chart: there the
  // time axis is scaled from the Y axis, its last point still left of x 11000.
  const double wholeScale = 11000.0 / (p.n + 5);
  const bool fromAxis = wholeScale < 200;
  const double x0 = fromAxis ? 200 : 0;
  const double sx = fromAxis ? (11000.0 - 200) / (p.n + 5) : wholeScale;
  double sy = 3500.0 / (ymax - ymin);
  if (ymax * sy > 3500) sy = 3500.0 / ymax;
  auto point = [&](double t, double v) { return ChartPoint{x0 + t * sx, 8000 - sy * v}; };

  for (int i = 1; i <= p.n; ++i) {
    const ChartPoint c = point(i, p.y[i]);
    if (!frame.contains(c.x, c.y)) continue;
    out.drawCircle(ScreenTwips(c.x), ScreenTwips(c.y), 60, core::kRed);
  }
  const char* const names[kTrendModels] = {"一次曲线", "二次曲线", "三次曲线", "指数曲线"};
  const int last = p.n + 4;
  std::vector<ChartPoint> anchors;
  std::vector<const char*> labels;
  // Every line drawn, which the names keep clear of: the axes, then the curves' parts.
  std::vector<ChartSegment> drawn = {{{200, 8000}, {layout.timeAxisEnd, 8000}},
                                     {{200, 8000}, {200, 4500}}};
  for (int m = 0; m < kTrendModels; ++m) {
    const TrendFit& fit = r.fits[m];
    if (!fit.fitted()) continue;
    auto at = [&](int t) { return point(t, TrendValue(fit, t)); };
    // The exponential curve's name belongs at the start of its last segment, the others' at
    // the end; where that point is off the chart, at the last point of the curve drawn.
    const int labelAt = fit.model == TrendModel::kExponential ? last - 1 : last;
    const size_t curveStart = drawn.size();
    std::optional<ChartPoint> anchor;
    auto segment = [&](int t1, int t2) {
      const auto part = DrawClippedLine(out, frame, at(t1), at(t2), ink);
      if (!part) return;
      drawn.push_back({part->first, part->second});
      if (t2 <= labelAt) anchor = part->second;
    };
    if (fit.model == TrendModel::kLinear) {
      segment(1, last);
    } else {
      for (int t = 1; t < last; ++t) segment(t, t + 1);
    }
    if (!anchor) continue;  // the curve misses the chart: no name
    for (size_t k = curveStart; k < drawn.size(); ++k)
      drawn[k].owner = static_cast<int>(anchors.size());
    anchors.push_back(*anchor);
    labels.push_back(names[m]);
  }
  const std::vector<ChartPoint> places = PlaceLabels(
      frame, anchors, kChartLabelWidth, kChartLabelHeight, ChartAxisLabelBoxes(), drawn);
  for (size_t k = 0; k < places.size(); ++k) {
    MoveTo(out, places[k]);
    out.line(labels[k]);
  }
  out.endl();
}

}  // namespace

std::vector<ChartFrame> ChartAxisLabelBoxes() {
  return {{200, 4600, 200 + 5 * kChartColumnWidth, 4600 + kChartLabelHeight},
          {10500, 7700, 10500 + kChartColumnWidth, 7700 + kChartLabelHeight}};
}

std::string TrendStatusText(TrendStatus status) {
  switch (status) {
    case TrendStatus::kFitted:
      return "";
    case TrendStatus::kTooFewPoints:
      return "数据不足";
    case TrendStatus::kSingular:
      return "无有界解";
    case TrendStatus::kNonPositive:
      return "不可用";
    case TrendStatus::kOverflow:
      return "数值溢出";
  }
  return "";
}

void WriteForecastReport(const ForecastResult& r, core::Report& out,
                         const ForecastReportLayout& layout) {
  out.fontName(kFont).fontSize(kFontPoints);
  out.setY(kReportTop);
  if (r.fault) {
    out.error(layout.refusal(*r.fault));
    return;
  }
  const size_t columnsStart = out.opCount();
  out.line("预测模型: 一次曲线    二次曲线    三次曲线    指数曲线");
  const char* const first[] = {"模型参数: ", "/  ", "/  ", "/   "};
  PutModels(r, first, &Coefficient, 1, kHeadPattern, out);
  const char* const powers[] = {"         ", "/  ", "/  ", "/   "};
  for (int k = 2; k <= 4; ++k) PutModels(r, powers, &Coefficient, k, kPowerPattern, out);
  const char* const deviations[] = {"拟合偏差:  ", "    ", "    ", "   "};
  PutModels(r, deviations, &Deviation, 0, kHeadPattern, out);
  out.line("10个预测值:");
  const char* const forecasts[] = {"  ", "     ", "     ", "    "};
  for (int j = r.problem.n + 1; j <= r.problem.n + kForecastAhead; ++j) {
    out.put("  ").numInt(j);
    PutModels(r, forecasts, &Forecast, j, kForecastPattern, out);
  }
  out.line(layout.closingRule);
  if (!r.problem.equalIntervals) {
    WriteNonPositiveNote(r, out);
    out.endl();
    out.line("  自变量是非等间隔采样,不绘曲线图,");
    out.line(
        "  回归计算只提供模型参数和三个预测值(数据输入时在自变量后面填入三个待预测的自变量数据)!");
    out.endl();
    return;
  }
  const double shift = RuleShift(layout, out, columnsStart);
  WriteChart(r, layout, shift, out);
  WriteNonPositiveNoteBesideChart(r, shift, out);
}

void WriteForecastPrinterReport(const ForecastResult& r, core::Report& out) {
  if (r.fault) return;
  out.line("预测计算结果:");
  out.line(std::string(104, '-'));
  out.line("预测模型:   一次曲线         二次曲线      三次曲线       指数曲线");
  out.line("模型参数:");
  const char* const columns[] = {"            ", "         ", "        ", "          "};
  for (int k = 1; k <= 4; ++k) PutModels(r, columns, &Coefficient, k, kHeadPattern, out);
  out.line("拟合偏差:");
  const char* const deviations[] = {"            ", "            ", "           ", "          "};
  PutModels(r, deviations, &Deviation, 0, kHeadPattern, out);
  out.line("10个预测值:");
  const char* const forecasts[] = {"     ", "          ", "          ", "          "};
  for (int j = r.problem.n + 1; j <= r.problem.n + kForecastAhead; ++j) {
    out.put("   ").numInt(j);
    PutModels(r, forecasts, &Forecast, j, kForecastPattern, out);
  }
  out.line(std::string(108, '='));
  WriteNonPositiveNote(r, out);
  out.endDoc();
}

}  // namespace forecast
