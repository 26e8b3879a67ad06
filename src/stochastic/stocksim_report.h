// STOCKSIM's reports: the printed run of Form4 (the table of every day from the top left,
// the totals positioned beside it, and the printer copy), and the list run of Form5 (one
// list row per day, the totals positioned below the list). Every quoted text of the
// program lives here.
#pragma once

#include <string>
#include <vector>

#include "core/report.h"
#include "stochastic/stocksim_types.h"

namespace stochastic {

// The font size of the printed run (Form4).
inline constexpr double kStockResultsPoints = 12;

// The seven items List1 holds when Form5 opens.
std::vector<std::string> StockListStartUp();

// Form4: a refused input is one red line.
void WriteStockReport(const StockRun& run, core::Report& out);
// The printer copy: the table and the totals one under the other, then the document ends.
void WriteStockPrinterCopy(const StockRun& run, core::Report& out);

// Form5: the column heading over List1 (each heading over its column), the list rows of
// the days, and the totals printed at their places.
std::vector<std::string> StockListHeading();
std::vector<std::string> StockListRows(const StockRun& run);
void WriteStockListTotals(const StockRun& run, core::Report& out);

}  // namespace stochastic
