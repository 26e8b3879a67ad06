// NETPLAN1: NETPLAN0's network analysis (routes/netplan_*: the shortest and the critical
// path, the drawing on the 30 places, the two path buttons) with the node table taken from a
// workbook.
//
// Worksheet layout (first worksheet): A2 N, the number of node rows; D2 the title; node row
// i in row 3+i: column A the node number, B the successor count, C the drawing place 1..30,
// D the successor text ("2-7,3-8,"). Row 3 and B2, C2 are free for headings. The cells
// become NETPLAN0's input at its box positions (row i's A, B, D, C at 4i-3, 4i-2, 4i-1, 4i),
// so its method and drawing serve unchanged; the limit on rows, the screen font, the ring at
// place 9, the heading, the title line and the cell named by a refusal differ (NetLayout).
#pragma once

#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/results_page.h"
#include "routes/netplan_types.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet {

inline constexpr const char* kNetplanStem = "NETPLAN";
inline constexpr int kNetplanMaxRows = 32;  // node numbers 1..32 fit the edition's tables
inline constexpr int kNetplanFirstRow = 4;  // node row 1
// The left edge (twips) of the path buttons that stand on Form2's drawing: its messages end
// before it.
inline constexpr double kNetplanButtonsLeft = 12480;

// The workbook's declared limits, on the cells as NETPLAN0's boxes hold them (routes::NetCells):
// N (A2) a whole number 2..32, then of each node row its node number (1..N), successor count
// (0..64) and drawing place (1..30), none of them blank. The successor texts are read with the
// whole network.
const std::vector<core::BoxLimit>& NetplanLimits();

// Reads D2 and A2, then (when N is within NetplanLimits, so no read runs away) rows 4..3+N,
// columns A to D in one block.
routes::NetInput ReadNetplanSheet(sheet::Workbook& workbook);

// The cells against NetplanLimits, then the whole network (routes::SolveNetwork).
routes::NetResult SolveNetplan(const routes::NetInput& input);

// The red line for a refused network: what is wrong, then the cell at fault by its address
// and its text ("结点号必须是 1 到 6 的整数（单元格A6“9”）"), never by its row as well.
std::string NetplanFaultMessage(const routes::NetResult& result);

// The network screen Form2's differences from NETPLAN0's Form4.
routes::NetLayout NetplanLayout();

// Form2 after its load and the given presses of "求关键路径" and "求最短路径", in order (a
// button pressed again prints over its own line: only its latest press counts).
core::ResultsOutput NetplanReport(const routes::NetResult& result,
                                  const std::vector<routes::NetButton>& presses);

// The results pages: the load, and the load with one press of either path button.
core::ResultsOutput NetplanResults(sheet::Workbook& workbook);
core::ResultsOutput NetplanCriticalResults(sheet::Workbook& workbook);
core::ResultsOutput NetplanShortestResults(sheet::Workbook& workbook);

// NETPLAN1's results pages (programs.manifest names them): the results screen's load and one
// press of each path button.
std::vector<WorkbookResultsPage> Netplan1Pages();

}  // namespace spreadsheet
