// LINPROG1: a linear programme of up to 48 variables and 35 constraints kept in a workbook,
// minimised by the big-M tableau simplex, checked against the sheet's rows and, when the
// optimum is not whole-numbered, carried on to a whole-numbered one by Gomory cuts. The
// method is INTPROG0's (ip::SolveGomoryModel) with this edition's rule values; the two solve
// buttons differ only in the primal step: "算法1" lets every column enter, "算法2" only the
// decision variables.
//
// Worksheet layout (first worksheet): A2 n, B2 m, C2 the title; row 3 holds c_1..c_n;
// row 3+i holds constraint i: coefficients in columns 1..n, the relation in column n+1
// ("<" or "X", "=" or "E", ">" or "D") and the right-hand side in column n+2. The cells
// are held as the text buffer sA: sA(0) the title, sA(50·(r−3) + col) the cell at row r,
// column col (rows 3..m+6, columns 1..50), so c_j is sA(j) and constraint i's cells are
// sA(50i + j), sA(50i + n + 1) and sA(50i + n + 2). The 50 columns a row give n ≤ 48,
// the 2000 texts m ≤ 35.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/report.h"
#include "core/results_page.h"
#include "ip/gomory_types.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet {

inline constexpr const char* kLinprogStem = "LINPROG";
inline constexpr int kLinprogStride = 50;
inline constexpr int kLinprogBufferSize = 2000;  // sA(0..1999)
inline constexpr int kLinprogMaxVariables = kLinprogStride - 2;
inline constexpr int kLinprogMaxConstraints = kLinprogBufferSize / kLinprogStride - 5;
inline constexpr int kLinprogFirstRow = 3;  // the objective row
// The pivot cap of the linear phase (ip::kGomoryPivotCap): 100 pivots without an optimum
// end the report with a line that says so.

enum class LinprogAlgorithm {
  kOne,  // "算法1": every column may enter
  kTwo,  // "算法2": only the decision variables enter
};

// sA index of the cell at sheet row r (3..), column col (1..50).
inline int LinprogBufferIndex(int row, int column) {
  return kLinprogStride * (row - kLinprogFirstRow) + column;
}

// What a solve press reads: A2, B2 as texts, and the buffer with the relation codes X, E and
// D already replaced by "<", "=" and ">".
struct LinprogSheet {
  std::string variables;                                                       // A2
  std::string constraints;                                                     // B2
  std::vector<std::string> sA = std::vector<std::string>(kLinprogBufferSize);  // sA(0): C2
  int n = 0;  // A2 and B2 as read (0 when refused)
  int m = 0;
};

// A2 and B2 as the declared limits number them, past the buffer.
inline constexpr int kLinprogVariablesBox = kLinprogBufferSize;
inline constexpr int kLinprogConstraintsBox = kLinprogBufferSize + 1;

// A refused cell and the red line that names it.
struct LinprogSheetFault {
  int row = 0;
  int column = 0;
  std::string message;
};

// The cells' declared limits, numbered as the buffer numbers them (A2 and B2 past it): n
// (1..48) and m (1..35) as whole numbers, the objective's n costs, the constraints'
// coefficients and right-hand sides; a blank number cell reads 0, as in LINPROG0's grid: a
// programme's zero coefficients are left blank as often as typed.
const std::vector<core::BoxLimit>& Linprog1Limits();

// The sheet's cells indexed as Linprog1Limits numbers them.
std::vector<std::string> Linprog1Cells(const LinprogSheet& sheet);

// Reads A2:C2, and, when n and m are within the limits (so that no read runs away), the
// block of rows 3..m+6, columns 1..50, in one call each.
LinprogSheet ReadLinprogSheet(sheet::Workbook& workbook);

// The first cell that breaks Linprog1Limits(), else the first relation cell that is none of
// the six codes; empty when every limit holds. Nothing is solved before this passes.
std::optional<LinprogSheetFault> CheckLinprogSheet(const LinprogSheet& sheet);

struct Linprog1Result {
  LinprogAlgorithm algorithm = LinprogAlgorithm::kOne;
  LinprogSheet sheet;
  std::optional<LinprogSheetFault> fault;
  ip::GomoryResult solve;  // when no fault
};

// The edition's rule values on INTPROG0's method.
ip::GomoryRules Linprog1Rules(LinprogAlgorithm algorithm, int n);

// Checks the sheet, then solves: the cost row holds −c (the objective is minimised), the
// artificial columns −1000·B (B the largest |c_j|, at least 1), slack and surplus 0.
Linprog1Result SolveLinprog1(const LinprogSheet& sheet, LinprogAlgorithm algorithm);

// The report: the banner, the data echo, the linear phase, the check and the integer phase;
// a fault is one red line naming the cell.
void WriteLinprog1Report(const Linprog1Result& result, core::Report& screen);

core::ResultsOutput Linprog1ResultsOne(sheet::Workbook& workbook);  // "算法1"
core::ResultsOutput Linprog1ResultsTwo(sheet::Workbook& workbook);  // "算法2"

// LINPROG1's results pages (programs.manifest names them): the two solve buttons' screens.
std::vector<WorkbookResultsPage> Linprog1Pages();

}  // namespace spreadsheet
