// QUALCTL's report: every text the results screen prints lives in qualctl_report.cpp.
#pragma once

#include <string>

#include "core/report.h"
#include "forecast/qualctl_types.h"

namespace forecast {

// The results screen: the mean and the standard deviation, then the chart with its centre,
// control and warning lines, their labels and the points joined in order. A refused input
// prints one red line naming the box.
void WriteQualReport(const QualResult& result, core::Report& out);

}  // namespace forecast
