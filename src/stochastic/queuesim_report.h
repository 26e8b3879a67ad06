// QUEUESIM's reports: the printed run of Form4 (the table of every customer from the top
// left, the averages positioned beside it, and the printer copy), and the list run of Form5
// (one list row per customer, the averages positioned below the list). Every quoted text of
// the program lives here.
#pragma once

#include <string>
#include <vector>

#include "core/report.h"
#include "stochastic/queuesim_types.h"

namespace stochastic {

// The font size of the printed run (Form4).
inline constexpr double kQueueResultsPoints = 14.25;

// The seven items List1 holds when Form5 opens.
std::vector<std::string> QueueListStartUp();

// Form4: a refused input is one red line.
void WriteQueueReport(const QueueRun& run, core::Report& out);
// The printer copy: the table and the averages one under the other, then the document ends.
void WriteQueuePrinterCopy(const QueueRun& run, core::Report& out);

// Form5: the column headings over List1 (two lines, each heading over its column), the
// list rows of the customers, and the averages printed at their places.
std::vector<std::string> QueueListHeading();
std::vector<std::string> QueueListRows(const QueueRun& run);
void WriteQueueListTotals(const QueueRun& run, core::Report& out);

}  // namespace stochastic
