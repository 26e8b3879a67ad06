// RESALLOC1's results screen without its window: read the workbook's cells, solve, write the
// screen's report and, when the print flag reads 1, the printer copy.
#pragma once

#include <vector>

#include "core/results_page.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet {

core::ResultsOutput ResallocResults(sheet::Workbook& workbook);

// RESALLOC1's results page (programs.manifest names it): the results screen's load.
std::vector<WorkbookResultsPage> Resalloc1Pages();

}  // namespace spreadsheet
