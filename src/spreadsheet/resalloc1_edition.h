// RESALLOC1: INVESTALLOC's resource allocation, with the problem taken from a workbook.
//
// Worksheet layout (first worksheet, rows and columns from 1): A2 N projects, B2 M units,
// C2 the print flag, D2 the title; the profit of project j with x units in row j+3,
// column x+2 (project 1 in row 4, 0 units in column B). The cells become INVESTALLOC's
// input at its box positions ((j-1)(M+1)+x+1), so its method and report serve unchanged;
// only the limits (the edition's working tables) and the report's layout differ.
#pragma once

#include <string>

#include "dp/investalloc_report.h"
#include "dp/investalloc_types.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet {

inline constexpr const char* kResallocStem = "RESALLOC";
inline constexpr int kResallocMaxProjects = 52;
inline constexpr int kResallocMaxUnits = 64;
inline constexpr int kResallocFirstProfitRow = 4;

// The limits of the edition's working tables. Every profit of the N × (M+1) table is typed, as
// in INVESTALLOC's boxes: a blank profit cell is a miscounted table, refused naming its cell.
dp::InvestAllocLimits ResallocLimits();

// Reads the cells in the edition's order: A2 to D2, then (when N and M are within the
// limits, so no read runs away) the profit block row by row.
dp::InvestAllocInput ReadResallocSheet(sheet::Workbook& workbook);

dp::InvestAllocResult SolveResalloc(const dp::InvestAllocInput& input);

// The red line of a refused input: what breaks INVESTALLOC's limits (the edition's own,
// larger ones), named by its cell and what the cell holds.
std::string ResallocRefusal(const dp::InvestAllocResult& result);

// The results screen's layout: no data heading, no indents, N as the text of A2.
dp::InvestAllocLayout ResallocLayout();

}  // namespace spreadsheet
