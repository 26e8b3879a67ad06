// Where INTPROG1 writes its results: every result and message is a text in a fixed cell of
// the worksheet, below the data or in a few message cells, and never inside the data block
// (A2:C2 and rows 3..m+3, columns 1..n+1).
//
//   row m+5, A              "最优解:"
//   rows m+6.., A B D E     the basic variables of the linear optimum, two tableau rows to a
//                           sheet row: "X(j)=" and the value (single precision, leading blank)
//   next row, A B           "函数值:" and the objective value
//   row R = m + m/2 + 8     "** 整数解 *" in A, "**********" in B to F
//   rows R+1.., A B D E     the decision variables (columns 1..N0) of the tableau rows at the
//                           end of the cuts, two rows to a sheet row; other rows leave gaps
//   next rows               "目标函数值:" and the value; "注:请把结果", "与 约束条件", "验证！"
//   G1                      "解无界!-1": the linear programme is unbounded (nothing else)
//   E2 and U2               "求整数解遇到困难!" after 20 cuts (U2: the cell of single index
//                           277 counted along the rows of a 256-column sheet)
//   I19:K19                 "********", "原始变量", "个数有误" when N0 < 1 (nothing else); on
//                           row m+5 instead when I19 falls inside the data block
//   A of row m+5 or R       "无可行解!", "计算中止!" or "无整数解!" where the solve ends
//                           without a result (no feasible point, a pivot cap, a dual step
//                           that finds no entering column)
#pragma once

#include <string>
#include <vector>

#include "core/results_page.h"
#include "ip/equality_grid_types.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/intprog1_edition.h"
#include "spreadsheet/workbook/workbook.h"
#include "spreadsheet/write_back_cells.h"

namespace spreadsheet {

// The message cells when N0 reads below 1.
std::vector<SheetText> IntprogN0Cells(int n, int m);

// The cells a finished solve writes, in writing order.
std::vector<SheetText> IntprogResultCells(const IntprogProblem& problem,
                                          const ip::CuttingPlaneResult& result);

// The red line for the start screen when the solve ends without an integer solution; "" when
// it has one.
std::string IntprogEndMessage(const ip::CuttingPlaneResult& result);

// The last row any solve within the limits writes.
int IntprogLastResultRow();

// Clears what an earlier solve wrote, through the shared clearing (write_back_cells.h): this
// edition's own texts, each matched whole, in rows 1..IntprogLastResultRow() and columns A..U,
// and the value beside each "X(j)=", "函数值:" or "目标函数值:"; never a cell of the data
// block of n columns and m equations, nor a note of the user's.
void ClearEarlierIntprog(sheet::Workbook& workbook, int n, int m);

// The solve press on the open worksheet: reads and checks the cells (a limit that does not
// hold is a red line naming the cell, and nothing is written), clears the results of an
// earlier solve, solves and writes the results. Returns the red line, or "".
std::string IntprogWriteBack(sheet::Workbook& workbook);

// The red line for cells the solve refuses (every limit but N0 below 1, whose message cells are
// written), or "": reads only, writes nothing.
std::string IntprogRefusal(sheet::Workbook& workbook);

// The cells written by IntprogWriteBack, as report-dump and the tests print them.
core::ResultsOutput IntprogWrittenCells(sheet::Workbook& workbook);

// INTPROG1's page (programs.manifest names it): the start screen's solve press, written back.
std::vector<WorkbookResultsPage> Intprog1Pages();

}  // namespace spreadsheet
