// TOURPLAN1: one closed route from node 0 through every other node and back, by the
// single-route savings method (transport/savings_route.h), with the distances taken from a
// workbook.
//
// Worksheet layout (first worksheet): A2 N, the number of nodes counting node 0 (nodes
// 0..N-1); D2 the title; the distance between node i and node j < i in row 2+i, column j+1
// (a lower triangle: A3 holds D(1, 0); A4 and B4 hold D(2, 0) and D(2, 1)). Cells right of
// the triangle are not read as distances.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/report.h"
#include "core/results_page.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/workbook/workbook.h"
#include "transport/savings_route.h"

namespace spreadsheet {

inline constexpr const char* kTourStem = "TOURPLAN";
inline constexpr int kTourMinNodes = 3;
inline constexpr int kTourMaxNodes = 21;  // 20 distance columns
inline constexpr int kTourColumns = 20;
inline constexpr int kTourSavingsTableBelow = 11;
// The cells the limits read, numbered as TourInput::cells holds them: node i's distance to
// node j in 20(i-1) + j + 1; N (A2) after them.
inline constexpr int kTourCountBox = kTourColumns * kTourColumns + 1;

// The cells as read: count (A2) and title (D2) as texts, and for i = 1..N, j = 1..20 the
// text of row 2+i, column j at position 20(i-1)+j.
struct TourInput {
  std::string count;
  std::string title;
  std::vector<std::string> cells;
  const std::string& at(int row, int column) const;  // the text of the cell in that place
};

struct TourResult {
  TourInput input;
  std::optional<core::BoxFault> fault;  // a cell beyond TourLimits
  bool noSaving = false;                // no pair saves anything: no seed pair, no route
  int n = 0;
  transport::SavingsMatrix distance;  // D(i, j), mirrored
  transport::SavingsMatrix savings;   // S(i, j)
  std::vector<int> route;             // nodes between the two 0s
  float length = 0;
};

// The workbook's declared limits: N (A2) a whole number 3..21 as typed, and the lower
// triangle of distances of nodes 1..N-1, every cell a number.
const std::vector<core::BoxLimit>& TourLimits();

// Reads D2 and A2, then (when N is within the limits) rows 3..N+2, columns 1..20 in one block.
TourInput ReadTourSheet(sheet::Workbook& workbook);

TourResult SolveTour(const TourInput& input);

// The red line for a cell beyond TourLimits: what it holds, what is wrong, the cell and its
// text ("距离必须是 0 到 1E15 之间的数（单元格B4“3km”）").
std::string TourFaultMessage(const core::BoxFault& fault);

// The route screen: the distance table, the savings table for N < 11, the route and its
// length; a refused input prints the title and one red line.
void WriteTourReport(const TourResult& result, core::Report& screen);

core::ResultsOutput TourResults(sheet::Workbook& workbook);

// TOURPLAN1's results page (programs.manifest names it): the results screen's load.
std::vector<WorkbookResultsPage> Tourplan1Pages();

}  // namespace spreadsheet
