// TOURPLAN0's current report (Form7 closed tour, Form8 open route): every text the two
// screens print lives in tourplan_report.cpp.
#pragma once

#include <string>

#include "core/report.h"
#include "routes/tourplan_types.h"

namespace routes {

// The data, the number of routes, the shortest route, the similar routes (at most
// kSimilarRouteCap, then a line counting the rest) and the closing dashes; an N out of
// range prints an empty line and its message only; a refused box one red line naming it.
void WriteTourReport(const TourResult& result, core::Report& screen);

}  // namespace routes
