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

// RESALLOC1 Form2, NLPROG1 Form4, TOURPLAN1 Form2, LINPROG1 Form15_1 and Form15_2 (the
// reports of its solve buttons "算法1" and "算法2").
std::vector<WorkbookResultsPage> EditionPages();

}  // namespace spreadsheet
