// INTPROG1: the integer programme "maximise c·x subject to A·x = b, x >= 0, the first N0
// variables whole numbers" taken from a workbook and solved by INTPROG0's cutting-plane
// solver (ip/cutting_plane_method.h); the results are written back into the worksheet
// (intprog1_cells.h).
//
// Worksheet layout (first worksheet, rows and columns from 1): A2 n, the number of
// variables (auxiliary ones included); B2 m, the number of equations; C2 N0, the number of
// decision variables (columns 1..N0 must be whole); row 3, columns 1..n the objective
// coefficients; row i+3, columns 1..n the coefficients of equation i and column n+1 its
// right-hand side. An empty cell reads 0. Row 1, the rest of row 2 and the cells right of
// column n+1 are not read.
#pragma once

#include <optional>
#include <string>

#include "ip/cutting_plane_method.h"
#include "ip/equality_form.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet {

inline constexpr const char* kIntprogStem = "INTPROG";
inline constexpr int kIntprogObjectiveRow = 3;
inline constexpr int kIntprogFirstEquationRow = 4;

// The edition's working tables hold tableau rows 0..150 and columns 0..250, basis labels for
// rows 1..100 and 4000 cell texts; each cut adds a row and a column, at most 20 of each. So
// that a run with every cut fits: m + 20 + 1 <= 100, n + m + 20 + 1 <= 250 and
// n + m(n+1) <= 4000.
inline constexpr int kIntprogMaxEquations = 79;
inline constexpr int kIntprogMaxColumnsPlusRows = 229;
inline constexpr int kIntprogMaxVariables = kIntprogMaxColumnsPlusRows - 1;
inline constexpr int kIntprogMaxCells = 4000;

// The cells as read: A2, B2, C2 as texts and (when n and m are within the limits) the block
// of rows 3..m+3, columns 1..n+1, read in one call.
struct IntprogInput {
  std::string n, m, n0;
  sheet::CellBlock data;
};

enum class IntprogFault {
  kVariables,   // n not a whole number 1..228 (A2)
  kEquations,   // m not a whole number 1..79 (B2)
  kSize,        // n + m or n + m(n+1) beyond the working tables (A2 and B2)
  kN0BelowOne,  // N0 reads below 1 (C2): the edition's own message cells, no solve
  kN0,          // N0 not a whole number 1..n, or an error value (C2)
  kNumber,      // a coefficient or right-hand side that is not a number within +-1E15
};

struct IntprogLimitFault {
  IntprogFault fault = IntprogFault::kVariables;
  int row = 2, column = 1;  // the cell
  std::string text;         // its text as read
};

// The problem once its limits hold.
struct IntprogProblem {
  int n = 0;
  int m = 0;
  int n0 = 0;
  ip::EqualityProblem equations;
};

// Reads A2:C2, then (when n and m are within the limits, so no read runs away) the data
// block in one call.
IntprogInput ReadIntprogSheet(sheet::Workbook& workbook);

// The first limit the input breaks, in reading order: A2, B2, the table size, C2, then the
// objective row and the equations row by row.
std::optional<IntprogLimitFault> CheckIntprogLimits(const IntprogInput& input);

// The red line for a fault, naming the cell.
std::string IntprogFaultMessage(const IntprogInput& input, const IntprogLimitFault& fault);

// Only for an input whose limits hold.
IntprogProblem MakeIntprogProblem(const IntprogInput& input);

// INTPROG0's cutting planes with the edition's one difference of method: the rounds start
// at once, without the whole-number test of the linear optimum.
ip::CuttingPlaneOptions IntprogCuttingOptions();

ip::CuttingPlaneResult SolveIntprog(const IntprogProblem& problem);

}  // namespace spreadsheet
