// The results screens of the spreadsheet editions without their windows: each reads the
// first worksheet of an open workbook, solves and writes its report. The edition's screen
// paints what a page returns; report-dump prints it as text for a workbook file.
#pragma once

#include <string_view>
#include <vector>

#include "core/results_page.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet {

using WorkbookResultsFn = core::ResultsOutput (*)(sheet::Workbook& workbook);

struct WorkbookResultsPage {
  std::string_view program;  // e.g. "RESALLOC1"
  std::string_view screen;   // e.g. "Form2"
  std::string_view stem;     // the workbook's file stem, e.g. "RESALLOC"
  WorkbookResultsFn compute;
};

// RESALLOC1 Form2, NLPROG1 Form4, TOURPLAN1 Form2; NETPLAN1 Form2 (the load) and
// Form2_Command1, Form2_Command3 (the load and one press of a path button). An edition's
// first page is its results screen's load.
std::vector<WorkbookResultsPage> EditionPages();

}  // namespace spreadsheet
