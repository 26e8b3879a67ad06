// ASSIGN1: ASSIGN's assignment problem with the cost table taken from a workbook and the
// optimal assignment written back into the worksheet below the data, where the user reads it
// in the visible spreadsheet application. The solve is ASSIGN's big-M simplex
// (assign_method.h) on a tableau of doubles, without the cut phase: an optimal basis of the
// assignment programme is whole already.
//
// Worksheet layout (first worksheet, rows and columns from 1): A2 N, the number of persons and
// of tasks; the cost of giving task j to person i in row 2+i, column j. Written back (all
// texts): "最优解:" in A(2N+2); the basis variables of tableau rows 2k-1 and 2k in row 2N+2+k,
// label "X(i-j)=" in A and D, value in B and E (a row holding an artificial variable leaves
// its place empty: no artificial is shown as an assignment); "总成本: " and the least total
// cost in A and B of row 3N+4. A message (no optimum) goes to J1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/results_page.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/workbook/workbook.h"
#include "spreadsheet/write_back_cells.h"
#include "transport/assign_types.h"

namespace spreadsheet {

inline constexpr const char* kAssignStem = "ASSIGN";
inline constexpr int kAssign1MaxPersons = 11;  // the tableau's 151 columns hold N² + 2N + 2
inline constexpr int kAssign1MessageRow = 1;   // J1
inline constexpr int kAssign1MessageColumn = 10;
// Earlier results of any size end above this row.
inline constexpr int kAssign1LastResultRow = 3 * kAssign1MaxPersons + 4;

// The cells as read: A2 and, when N is within the limits, the costs [i][j] (1-based).
struct Assign1Input {
  std::string count;
  std::vector<std::vector<std::string>> costs;
};

// The edition's cells as its declared limits number them: row r, column c is box 11(r-1)+c
// (a table row holds at most 11 costs).
inline constexpr sheet::CellNumbering kAssign1Cells{kAssign1MaxPersons};
constexpr int Assign1CellBox(int row, int column) { return kAssign1Cells.box(row, column); }

struct Assign1Result {
  Assign1Input input;
  std::optional<std::string> refusal;  // the red line of refused cells
  int n = 0;
  transport::AssignResult solve;  // outcome, the basis rows and the least cost
};

// Reads A2, then (when N is within the limits) the N × N costs in one block.
Assign1Input ReadAssign1Sheet(sheet::Workbook& workbook);

// The cells' declared limits: A2 N ("人员数") 1..11, rounded to a 16-bit whole number, halves
// to the even neighbour; then the N × N costs row by row, each typed (a blank is refused, as
// ASSIGN refuses a blank box), |cost| at most 1E9.
const std::vector<core::BoxLimit>& Assign1Limits();

// The red line for the first cell beyond its limit; nullopt when every limit holds.
std::optional<std::string> CheckAssign1Limits(const Assign1Input& input);

// Checks the limits, then solves. `cap` replaces the pivot cap when above 0 (tests).
Assign1Result SolveAssign1(const Assign1Input& input, int cap = 0);

// The texts a solve writes, in writing order (none for a refused input).
std::vector<SheetText> Assign1Texts(const Assign1Result& result);

// The solve press: reads, clears the results of an earlier solve, solves, writes. Returns the
// red line for the start screen: a refused cell, or the message written when there is no
// optimum; "" after an optimum.
std::string Assign1WriteBack(sheet::Workbook& workbook);

// The written cells as a report (report-dump, robustness test).
core::ResultsOutput Assign1Written(sheet::Workbook& workbook);

// The red line for cells the solve refuses (CheckAssign1Limits), or "": reads only, writes
// nothing.
std::string Assign1Refusal(sheet::Workbook& workbook);

// ASSIGN1's page (programs.manifest names it): the start screen's solve press, written back.
std::vector<WorkbookResultsPage> Assign1Pages();

}  // namespace spreadsheet
