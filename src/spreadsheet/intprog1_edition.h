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
#include <vector>

#include "core/box_limits.h"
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

// The cells as the declared limits number them: the cell at sheet row r (2..), column c is
// box kIntprogStride·(r − 2) + c, so A2, B2 and C2 are boxes 1, 2 and 3.
inline constexpr int kIntprogStride = 256;
inline constexpr sheet::CellNumbering kIntprogCells{kIntprogStride, 2};
inline int IntprogCellBox(int row, int column) { return kIntprogCells.box(row, column); }

enum class IntprogFault {
  kCell,        // a cell beyond its declared limit (IntprogLimits)
  kSize,        // n + m or n + m(n+1) beyond the working tables (A2 and B2)
  kN0BelowOne,  // N0 reads below 1 (C2): the edition's own message cells, no solve
};

struct IntprogLimitFault {
  IntprogFault fault = IntprogFault::kCell;
  int row = 2, column = 1;  // the cell
  std::string message;      // the red line, naming the cell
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

// The cells' declared limits: n (1..228) and m (1..79) as exact whole numbers, N0 an exact
// whole number 1..n, the n objective coefficients and each equation's n coefficients and
// right-hand side; an empty data cell reads 0, as in INTPROG0's grid: a programme's zero
// coefficients are left blank as often as typed.
const std::vector<core::BoxLimit>& IntprogLimits();

// The cells as read, indexed by IntprogCellBox.
std::vector<std::string> IntprogCells(const IntprogInput& input);

// The first limit the input breaks: A2 and B2, the table size they make, N0 below 1 (unless
// C2 holds an error value, which its limit refuses), then the rest of IntprogLimits().
std::optional<IntprogLimitFault> CheckIntprogLimits(const IntprogInput& input);

// Only for an input whose limits hold.
IntprogProblem MakeIntprogProblem(const IntprogInput& input);

// INTPROG0's cutting planes with the edition's one difference of method: the rounds start
// at once, without the whole-number test of the linear optimum.
ip::CuttingPlaneOptions IntprogCuttingOptions();

ip::CuttingPlaneResult SolveIntprog(const IntprogProblem& problem);

}  // namespace spreadsheet
