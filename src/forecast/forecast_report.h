// FORECAST0's report: every text the program prints lives in forecast_report.cpp.
#pragma once

#include <string>
#include <vector>

#include "core/report.h"
#include "forecast/forecast_chart.h"
#include "forecast/forecast_types.h"

namespace forecast {

// Where the chart may draw on the results screen: its curves are clipped to it, and the
// curves' names stand inside it. It starts at the top of the Y(t) axis, below the report's
// lines (their closing rule ends above 4420 twips), and lies within the report's part of both
// programs' results screens (13100 twips wide beside FORECAST0's buttons, 9900 twips high
// under FORECAST1's button), so no curve runs through the report's lines and every name
// stands whole in view.
inline constexpr ChartFrame kForecastChartFrame = {0, 4500, 13100, 9900};

// A curve's name on the chart: four characters of the 12-point face (two columns of
// kChartColumnWidth each), one line high.
inline constexpr double kChartColumnWidth = 120;
inline constexpr double kChartLabelWidth = 8 * kChartColumnWidth + 40;
inline constexpr double kChartLabelHeight = 300;

// The boxes of the axes' names " Y(t)" and "t", which no curve's name covers.
std::vector<ChartFrame> ChartAxisLabelBoxes();

// A fixed line of the chart, in twips.
struct ChartLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The x (twips) of the upright rule right of the report's columns, among the marks; the
// report moves every mark right where a wide column would run into the rule.
inline constexpr double kForecastRuleX = 7000;

// What differs between the screen reports of the programs that fit the four trends.
struct ForecastReportLayout {
  std::string closingRule = "  " + std::string(47, '-');  // the line under the forecasts
  double timeAxisEnd = 12000;  // the t axis runs from (200, 8000) to (timeAxisEnd, 8000)
  // Drawn after the axis labels.
  std::vector<ChartLine> marks = {{kForecastRuleX, 3900, kForecastRuleX, 100},
                                  {kForecastRuleX, 3900, 5800, 4300}};
  // The red line of a refused box: as the student typed it in a box ("第3个观测数据必须是
  // -1E15 到 1E15 之间的数（输入的是“3x”）"), or in a cell named by its address.
  std::string (*refusal)(const core::BoxFault&) = &core::BoxFaultMessage;
};

// The results screen: the four models' parameters, deviations and ten forecasts each (a
// model without a fit shows why in its own column), then the chart at equal intervals or the
// note on unequal ones. A refused input prints one red line naming the box as `layout` says.
void WriteForecastReport(const ForecastResult& result, core::Report& out,
                         const ForecastReportLayout& layout = {});

// The printer copy of the same results, ended by the end of the document.
void WriteForecastPrinterReport(const ForecastResult& result, core::Report& out);

// What a model's column shows in place of its numbers when it has no fit.
std::string TrendStatusText(TrendStatus status);

}  // namespace forecast
