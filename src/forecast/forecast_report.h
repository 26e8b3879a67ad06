// FORECAST0's report: every text the program prints lives in forecast_report.cpp.
#pragma once

#include <string>

#include "core/report.h"
#include "forecast/forecast_chart.h"
#include "forecast/forecast_types.h"

namespace forecast {

// Where the chart may draw on the results screen: lines are clipped to it.
inline constexpr ChartFrame kForecastChartFrame = {0, 3900, 14400, 11000};

// The results screen: the four models' parameters, deviations and ten forecasts each (a
// model without a fit shows why in its own column), then the chart at equal intervals or the
// note on unequal ones. A refused input prints one red line naming the box.
void WriteForecastReport(const ForecastResult& result, core::Report& out);

// The printer copy of the same results, ended by the end of the document.
void WriteForecastPrinterReport(const ForecastResult& result, core::Report& out);

// The red line of a refused input.
std::string ForecastFaultMessage(const ForecastLimitFault& fault);

// What a model's column shows in place of its numbers when it has no fit.
std::string TrendStatusText(TrendStatus status);

}  // namespace forecast
