// RESALLOC1's results screen without its window: read the workbook's cells, solve, write the
// screen's report and, when the print flag reads 1, the printer copy.
#pragma once

#include "core/results_page.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet {

core::ResultsOutput ResallocResults(sheet::Workbook& workbook);

}  // namespace spreadsheet
