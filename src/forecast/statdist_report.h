// STATDIST0's report: every text the results screen prints lives in statdist_report.cpp.
#pragma once

#include <string>

#include "core/report.h"
#include "forecast/statdist_types.h"

namespace forecast {

// The summary the results screen prints when it loads: the data, the ascending sequence,
// the mean and the standard deviation, the outliers, and the closing line that asks for the
// class settings. A refused sample prints one red line naming the box.
void WriteStatSummary(const StatResult& result, core::Report& out);

// One press of "划分区间": the class bounds, counts and relative frequencies and the dashed
// line, appended to the report. A refused setting prints one red line naming its box.
void WriteClassTable(const StatResult& sample, const ClassTable& table, core::Report& out);

// The bar chart of a class table: one rectangle outline per class from x 500i to 500i + 500,
// as high as 5000 twips times the class's share of the sample, on the base line y 7800, or
// lower where the lines already printed in `out` would reach its tallest bar: then that bar's
// top stands just under the last line. Drawn after the lines it must stand clear of.
void DrawClassBars(const StatResult& sample, const ClassTable& table, core::Report& out);

}  // namespace forecast
