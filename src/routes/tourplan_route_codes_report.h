// TOURPLAN0's old report (Form4 open route, Form5 closed tour) on the screen and on the
// printer: every text of the two screens lives in tourplan_route_codes_report.cpp. The layout
// of the route list and the result lines depends on the number m of intermediate stations.
#pragma once

#include <string>

#include "core/report.h"
#include "routes/tourplan_route_codes_types.h"

namespace routes {

// The screen: the data, the route list and the result lines, ended by the closing line; an
// N out of range prints the range line and a hint; a refused box one red line naming it.
void WriteOldTourReport(const OldTourResult& result, core::Report& screen);

// The printer copy of a solved problem whose print flag reads 1, ended as a document.
void WriteOldTourPrinterReport(const OldTourResult& result, core::Report& printer);

}  // namespace routes
