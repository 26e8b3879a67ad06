// FORECAST0's report: every text the program prints lives in forecast_report.cpp.
#pragma once

#include <string>
#include <vector>

#include "core/report.h"
#include "forecast/chart_names.h"
#include "forecast/forecast_chart.h"
#include "forecast/forecast_types.h"

namespace forecast {

// The chart's frame on the results screen, twips: the Y axis stands at its left from its foot
// up to its top, below the report's lines (their closing rule ends above 4420 twips), and the
// t axis ends at its right (ForecastReportLayout::timeAxisEnd). Every observation and every
// part of a curve drawn stands inside it; the t axis stands at the height of 0 where the
// chart's range reaches 0, else at the foot (forecast_trend_chart.h).
inline constexpr double kChartLeft = 200;
inline constexpr double kChartTop = 4500;
inline constexpr double kChartFoot = 8000;

// A curve's name on the chart: four characters of the 12-point face (two columns of
// kChartColumnWidth each), one line high.
inline constexpr double kChartColumnWidth = 120;
inline constexpr double kChartLabelWidth = 8 * kChartColumnWidth + 40;
inline constexpr double kChartLabelHeight = 300;

// The colour of the leader lines that join crowded names to their curves' ends: grey, so a
// leader never reads as a part of a curve.
inline constexpr core::Rgb kNameLeaderInk = 0x808080;

// Where the curves' names stand: from the chart's top down to one name below its foot, across
// the report's part of both programs' results screens (13100 twips wide beside FORECAST0's
// buttons; the report's part is 9900 twips high under FORECAST1's button), so a name stands
// whole in view and never among the report's lines.
inline constexpr ChartFrame kForecastNameRoom = {0, kChartTop, 13100,
                                                 kChartFoot + kChartLabelHeight + kLabelGap};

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
  double timeAxisEnd = 12000;  // the t axis runs from the Y axis to x timeAxisEnd
  // Drawn after the axis labels.
  std::vector<ChartLine> marks = {{kForecastRuleX, 3900, kForecastRuleX, 100},
                                  {kForecastRuleX, 3900, 5800, 4300}};
  // The red line of a refused box: as the student typed it in a box ("第3个观测数据必须是
  // -1E15 到 1E15 之间的数（输入的是“3x”）"), or in a cell named by its address.
  std::string (*refusal)(const core::BoxFault&) = &core::BoxFaultMessage;
};

// The chart's frame for `layout`: from the Y axis to the t axis's end, from the chart's top
// to its foot.
ChartFrame ForecastChartFrame(const ForecastReportLayout& layout);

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
