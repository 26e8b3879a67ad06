// TRANSPORT1: TRANSPORT0's transportation problem with the table taken from a workbook and the
// optimal routes written back into the worksheet below the data, where the user reads them in
// the visible spreadsheet application. The solve is TRANSPORT0's (transport_method.h) with
// the leaving-row ratios compared in double precision.
//
// Worksheet layout (first worksheet, rows and columns from 1): A2 m supply points, B2 n demand
// points; row 3 the supplies in columns 1..m and the demands in columns m+1..m+n; the unit
// costs of supply point i in row i+3, columns 1..n. Written back (all texts): "最优解:" in
// A(m+5); the routes of tableau rows 2k-1 and 2k in row m+5+k, label "X(i-j)=" in A and D,
// amount in B and E (a tableau row holding an artificial leaves its place empty);
// "总成本数值:" and the total cost in A and B of row m+Int((m+n)/2)+9. A message (no optimum)
// goes to I3, or to A(m+5) when I3 lies inside the data (m+n >= 9).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/results_page.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/workbook/workbook.h"
#include "spreadsheet/write_back_cells.h"
#include "transport/transport_types.h"

namespace spreadsheet {

inline constexpr const char* kTransportStem = "TRANSPORT";
inline constexpr int kTransport1AmountCells = 30;  // row 3 is read in columns 1..30
// The edition's working tables: tableau rows 0..30, columns 0..330, a cell buffer of 4000.
inline constexpr int kTransport1MaxPoints = 29;     // m + n
inline constexpr int kTransport1MaxColumns = 329;   // m·n + m + n
inline constexpr int kTransport1MaxBuffer = 4000;   // (m·n + 1)(2m + n + 2)
inline constexpr int kTransport1MessageColumn = 9;  // I3
// Earlier results of any size end above this row.
inline constexpr int kTransport1LastResultRow = 52;

// The cells as read: A2, B2, row 3 (columns 1..30 at [1..30]) and, when the counts are
// within the limits, the costs [i][j] (1-based).
struct Transport1Input {
  std::string m;
  std::string n;
  std::vector<std::string> amounts;
  std::vector<std::vector<std::string>> costs;
};

// The edition's cells as its declared limits number them: row r, column c is box
// 30(r-1)+c (a row is read in columns 1..30 at most).
inline constexpr sheet::CellNumbering kTransport1Cells{kTransport1AmountCells};
constexpr int Transport1CellBox(int row, int column) { return kTransport1Cells.box(row, column); }

struct Transport1Result {
  Transport1Input input;
  std::optional<std::string> refusal;  // the red line of refused cells
  int m = 0;
  int n = 0;
  transport::TransportResult solve;  // outcome, routes, total and the balance totals
};

// Reads A2 and B2, then (when the counts are within the limits, so no read runs away) row 3
// and the cost rows, each in one block.
Transport1Input ReadTransport1Sheet(sheet::Workbook& workbook);

// The cells' declared limits: A2 m ("供应点数") and B2 n ("需求点数") 1..28, each rounded to a
// 16-bit whole number, halves to the even neighbour; the m supplies and n demands of row 3,
// not below 0; the m × n unit costs. A blank among them is refused; |value| at most 1E9.
const std::vector<core::BoxLimit>& Transport1Limits();

// The red line for the first limit the cells break: A2, B2, then the size of the working
// tables (m+n, m·n+m+n and (m·n+1)(2m+n+2), which no one cell breaks), then row 3 and the cost
// rows in order; nullopt when every limit holds.
std::optional<std::string> CheckTransport1Limits(const Transport1Input& input);

// Checks the limits and the balance (as TRANSPORT0 does), then solves. `cap` replaces the
// pivot cap when above 0 (tests).
Transport1Result SolveTransport1(const Transport1Input& input, int cap = 0);

// Where a message goes: I3, or A(m+5) when I3 lies inside the data.
SheetText Transport1MessageCell(int m, int n);

// The texts a solve writes, in writing order (none for a refused input).
std::vector<SheetText> Transport1Texts(const Transport1Result& result);

// The solve press: reads, clears the results of an earlier solve, solves, writes. Returns the
// red line for the start screen: a refused cell, or the message written when there is no
// optimum; "" after an optimum.
std::string Transport1WriteBack(sheet::Workbook& workbook);

// The written cells as a report (report-dump, robustness test).
core::ResultsOutput Transport1Written(sheet::Workbook& workbook);

// The red line for cells the solve refuses (CheckTransport1Limits), or "": reads only, writes
// nothing. An unbalanced table is no refusal: its message is written.
std::string Transport1Refusal(sheet::Workbook& workbook);

// TRANSPORT1's page (programs.manifest names it): the start screen's solve press, written back.
std::vector<WorkbookResultsPage> Transport1Pages();

}  // namespace spreadsheet
