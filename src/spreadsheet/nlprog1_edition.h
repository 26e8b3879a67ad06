// NLPROG1: DYNPROG's non-linear integer programme, with the problem taken from a workbook:
// maximise c_1*x_1^p_1 + ... + c_n*x_n^p_n subject to a_1*x_1 + ... + a_n*x_n <= B.
//
// Worksheet layout (first worksheet): A2 n, B2 the title; row 5 holds c_i and p_i in
// columns 2i-1 and 2i; row 9 holds a_1..a_n in columns 1..n and B in column n+1. The cells
// become DYNPROG's input at its box positions (a_i in box i, B in box n+1, c_i in box 19+2i,
// p_i in box 20+2i), so DYNPROG's method and limits serve unchanged (n <= 19, whole a_i >= 1
// so that no remainder hands out capacity that is not there, B <= 64); there is never a
// printer copy. The report is the edition's own around DYNPROG's stage lines.
#pragma once

#include <string>
#include <vector>

#include "core/report.h"
#include "core/results_page.h"
#include "dp/dynprog_types.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet {

inline constexpr const char* kNlprogStem = "NLPROG";
inline constexpr int kNlprogCoefficientRow = 5;
inline constexpr int kNlprogConstraintRow = 9;

// Reads A2 and B2, then (when n is within the limit, so no read runs away) row 5 columns
// 1..2n and row 9 columns 1..n+1.
dp::DynprogInput ReadNlprogSheet(sheet::Workbook& workbook);

// The cell that holds DYNPROG's box `box` in this layout.
struct NlprogCell {
  int row = 0;
  int column = 0;
};
NlprogCell NlprogCellOf(int box);

// That cell with its text, as a red line names it: "单元格C5“text”".
std::string NlprogCellName(int box, const std::string& text);

// The red line of a refused input: a box that breaks DYNPROG's limits named by its cell
// (sheet::CellFaultMessage), or the term whose values pass single precision by its cells.
std::string NlprogRefusal(const dp::DynprogResult& result);

// The results screen: the model, then the result and the stage lines; a refused input
// prints what it can of the model and one red line naming the cell.
void WriteNlprogReport(const dp::DynprogResult& result, core::Report& screen);

core::ResultsOutput NlprogResults(sheet::Workbook& workbook);

// NLPROG1's results page (programs.manifest names it): the results screen's load.
std::vector<WorkbookResultsPage> Nlprog1Pages();

}  // namespace spreadsheet
