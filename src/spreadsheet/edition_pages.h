// The results screens of the spreadsheet editions without their windows: each reads the
// first worksheet of an open workbook, solves and writes its report. The edition's screen
// paints what a page returns; report-dump prints it as text for a workbook file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/results_page.h"
#include "spreadsheet/workbook/workbook.h"
#include "spreadsheet/write_back_cells.h"

namespace spreadsheet {

using WorkbookResultsFn = core::ResultsOutput (*)(sheet::Workbook& workbook);

// An edition that writes its results into the worksheet: reads the cells, solves, clears the
// results of an earlier solve and writes the new ones as texts (never saved: the workbook
// stays open in the user's hands). Returns the red line for the start screen, or "".
using WorkbookWriteBackFn = std::string (*)(sheet::Workbook& workbook);

struct WorkbookResultsPage {
  std::string_view program;  // e.g. "RESALLOC1"
  std::string_view screen;   // e.g. "Form2"; for a write-back edition its start screen
  std::string_view stem;     // the workbook's file stem, e.g. "RESALLOC"
  WorkbookResultsFn compute;
  // Set for an edition whose solve press writes back into the visible workbook instead of
  // showing a results screen; `compute` is then WrittenCellsReport of it.
  WorkbookWriteBackFn writeBack = nullptr;
  // With writeBack: the red line for data the solve refuses (nothing is solved or written),
  // read from the workbook; "" when the solve goes ahead. It writes nothing.
  WorkbookWriteBackFn refusal = nullptr;
};

// A write-back run on a workbook: its red line ("" when none) and the non-empty texts it wrote,
// in writing order (cells cleared to "" are not listed).
struct WriteBackRun {
  std::string message;
  std::vector<SheetText> written;
};
WriteBackRun RunWriteBack(WorkbookWriteBackFn writeBack, sheet::Workbook& workbook);

// Brings the cells `run` wrote into the workbook's window, the first of them active: with a
// large table they stand below the rows in view.
void ShowWrittenCells(const WriteBackRun& run, sheet::Workbook& workbook);

// The report of a write-back, for report-dump and the tests: runs it on the workbook and
// prints each text written as "A8  最优解:" (RunWriteBack), then the red line when there is
// one.
core::ResultsOutput WrittenCellsReport(WorkbookWriteBackFn writeBack, sheet::Workbook& workbook);

// The results pages of one edition: each edition's pages function stands beside the edition
// (Resalloc1Pages in resalloc1_results.h, ...), and programs.manifest names it. An edition's
// first page is its results screen's load; further pages are its buttons' presses (NETPLAN1
// Form2_Command1, Form2_Command3: the load and one press of a path button). An edition that
// writes back (INTPROG1, TRANSPORT1, ASSIGN1) has one page: its start screen's solve press.
using WorkbookPagesFn = std::vector<WorkbookResultsPage> (*)();

}  // namespace spreadsheet
