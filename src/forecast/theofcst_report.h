// THEOFCST's reports: every text the program prints lives in theofcst_report.cpp.
#pragma once

#include <string>

#include "core/report.h"
#include "forecast/theofcst_types.h"

namespace forecast {

// The results screen of the form the result was fitted for: Form4's iteration count,
// parameters and forecast table, or Form5's trace lines, report and fit deviation; then the
// chart. A fit that fails prints the failure report ("无有界解" above it when a system was
// singular); a refused input prints one red line naming the box.
void WriteTheofcstReport(const TheoResult& result, core::Report& out);

// The printer copy (the same for both forms), ended by the end of the document.
void WriteTheofcstPrinterReport(const TheoResult& result, core::Report& out);

}  // namespace forecast
