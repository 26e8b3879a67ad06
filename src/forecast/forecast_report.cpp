#include "forecast/forecast_report.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/box_limits.h"
#include "core/number_text.h"
#include "core/report_reach.h"
#include "forecast/forecast_method.h"
#include "forecast/forecast_trend_chart.h"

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

double Coefficient(const TrendFit& fit, int k) { return fit.coefficients[k - 1]; }
double Deviation(const TrendFit& fit, int) { return fit.deviation; }
double Forecast(const TrendFit& fit, int j) {
  return j < static_cast<int>(fit.values.size()) ? fit.values[j] : 0.0;
}

// One line of a table: each column's separator (the first one: what leads the line) and item.
using TableLine = std::vector<std::pair<std::string, std::string>>;

// A table's lines, and which of its columns keep one place on every line.
struct Table {
  std::vector<TableLine> lines;
  std::vector<bool> keepsPlace;
};

// The line of the four models' items after the given separators (the first leads the line).
TableLine ModelLine(const ForecastResult& r, const char* const separators[kTrendModels],
                    double (*value)(const TrendFit&, int), int k, const char* pattern) {
  TableLine line;
  for (int m = 0; m < kTrendModels; ++m) {
    line.emplace_back(separators[m], Item(r.fits[m], value(r.fits[m], k), pattern));
  }
  return line;
}

// The models' columns after `before` other columns: a model without a fit shows why on every
// line, and that column keeps its place.
std::vector<bool> ModelColumns(const ForecastResult& r, int before) {
  std::vector<bool> keeps(static_cast<size_t>(before), false);
  for (const TrendFit& fit : r.fits) keeps.push_back(!fit.fitted());
  return keeps;
}

// Writes the lines, each item after its separator. The numbers stand side by side as they
// come; a column that keeps its place starts on every line where its longest line needs it
// (blanks before its item), so a model's "不可用" stands in one column however wide the
// numbers before it are.
void PutTable(const Table& table, core::Report& out) {
  std::vector<int> at(table.lines.size(), 0);  // each line's width so far, in cells
  std::vector<std::vector<int>> blanks(table.lines.size());
  for (size_t c = 0; c < table.keepsPlace.size(); ++c) {
    int start = 0;
    for (size_t l = 0; l < table.lines.size(); ++l) {
      at[l] += core::CellWidth(table.lines[l][c].first);
      start = std::max(start, at[l]);
    }
    for (size_t l = 0; l < table.lines.size(); ++l) {
      const int pad = table.keepsPlace[c] ? start - at[l] : 0;
      blanks[l].push_back(pad);
      at[l] += pad + core::CellWidth(table.lines[l][c].second);
    }
  }
  for (size_t l = 0; l < table.lines.size(); ++l) {
    for (size_t c = 0; c < table.keepsPlace.size(); ++c) {
      const auto& [separator, item] = table.lines[l][c];
      out.put(separator).put(std::string(static_cast<size_t>(blanks[l][c]), ' ') + item);
    }
    out.endl();
  }
}

// The table of the coefficients, k = 1..4: the first line after `first` by "#####.000", the
// others after `powers` by `powerPattern`.
Table CoefficientTable(const ForecastResult& r, const char* const first[kTrendModels],
                       const char* const powers[kTrendModels], const char* powerPattern) {
  Table table{{}, ModelColumns(r, 0)};
  for (int k = 1; k <= 4; ++k) {
    table.lines.push_back(ModelLine(r, k == 1 ? first : powers, &Coefficient, k,
                                    k == 1 ? kHeadPattern : powerPattern));
  }
  return table;
}

// The table of the ten forecasts: the point's number after `lead`, then the models' values.
void PutForecasts(const ForecastResult& r, const char* lead,
                  const char* const separators[kTrendModels], core::Report& out) {
  Table table{{}, ModelColumns(r, 1)};
  for (int j = r.problem.n + 1; j <= r.problem.n + kForecastAhead; ++j) {
    TableLine line = {{lead, core::NumberTextInteger(j) + " "}};
    for (auto& cell : ModelLine(r, separators, &Forecast, j, kForecastPattern)) {
      line.push_back(std::move(cell));
    }
    table.lines.push_back(std::move(line));
  }
  PutTable(table, out);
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
  const double most = kForecastNameRoom.right - kChartNoteX - noteWidth;
  return std::clamp(std::ceil(widest + kRuleGap - kForecastRuleX), 0.0, std::floor(most));
}

}  // namespace

ChartFrame ForecastChartFrame(const ForecastReportLayout& layout) {
  return {kChartLeft, kChartTop, layout.timeAxisEnd, kChartFoot};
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
  const char* const powers[] = {"         ", "/  ", "/  ", "/   "};
  const char* const deviations[] = {"拟合偏差:  ", "    ", "    ", "   "};
  Table parameters = CoefficientTable(r, first, powers, kPowerPattern);
  parameters.lines.push_back(ModelLine(r, deviations, &Deviation, 0, kHeadPattern));
  PutTable(parameters, out);
  out.line("10个预测值:");
  const char* const forecasts[] = {"  ", "     ", "     ", "    "};
  PutForecasts(r, "  ", forecasts, out);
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
  WriteTrendChart(r, layout, shift, out);
  WriteNonPositiveNoteBesideChart(r, shift, out);
}

void WriteForecastPrinterReport(const ForecastResult& r, core::Report& out) {
  if (r.fault) return;
  out.line("预测计算结果:");
  out.line(std::string(104, '-'));
  out.line("预测模型:   一次曲线         二次曲线      三次曲线       指数曲线");
  out.line("模型参数:");
  const char* const columns[] = {"            ", "         ", "        ", "          "};
  PutTable(CoefficientTable(r, columns, columns, kHeadPattern), out);
  out.line("拟合偏差:");
  const char* const deviations[] = {"            ", "            ", "           ", "          "};
  PutTable({{ModelLine(r, deviations, &Deviation, 0, kHeadPattern)}, ModelColumns(r, 0)}, out);
  out.line("10个预测值:");
  const char* const forecasts[] = {"     ", "          ", "          ", "          "};
  PutForecasts(r, "   ", forecasts, out);
  out.line(std::string(108, '='));
  WriteNonPositiveNote(r, out);
  out.endDoc();
}

}  // namespace forecast
