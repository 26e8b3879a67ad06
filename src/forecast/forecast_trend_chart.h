// The chart of the screen report of the programs that fit the four trends (FORECAST0 and
// FORECAST1): the axes, the layout's marks, the observations as red circles and the four
// fitted curves with their names, at equal intervals (x_t = t).
//
// The vertical range takes in every observation (above 0 from 0 up, as the observations' own
// heights compare; with an observation at 0 or below, from the lowest to the highest), then
// the curves' values up to t = n + 4, each way by at most the observations' own range: the
// curves mostly end inside the chart, apart, where their names stand, and the observations
// keep a third of its height. The t axis is drawn at the height of 0 where the range reaches
// it, else at the foot. A curve steeper than the range is clipped at the chart's top or foot.
// Each name stands beside its own curve (PlaceNames): the names of the curves that end inside
// the chart in a column right of the ends, the others where their curves leave the chart.
#pragma once

#include "core/report.h"
#include "forecast/forecast_report.h"
#include "forecast/forecast_types.h"

namespace forecast {

// Draws the chart of `r` with the fixed lines of `layout`, its marks moved right by `shift`.
void WriteTrendChart(const ForecastResult& r, const ForecastReportLayout& layout, double shift,
                     core::Report& out);

}  // namespace forecast
