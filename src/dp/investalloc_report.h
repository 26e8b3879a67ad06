// INVESTALLOC's report: every text that the program prints lives in investalloc_report.cpp.
#pragma once

#include <string>

#include "core/report.h"
#include "dp/investalloc_types.h"

namespace dp {

// The red line of a refused input: the box that breaks its limit (a table too large for the
// slot file is a limit of 投资总额, given by 项目个数).
std::string InvestAllocRefusal(const InvestAllocResult& result);

// How a screen lays the report out. The defaults are INVESTALLOC's; the spreadsheet edition
// prints no data heading and no indents, N as the text of its cell, and names cells rather
// than boxes in its red lines.
struct InvestAllocLayout {
  bool dataHeading = true;          // "    原始数据：N=... M=..." above the table
  std::string rowIndent = "    ";   // before each project's profits
  std::string ruleIndent = "  ";    // before the 73 dashes around the table
  std::string resultIndent = "  ";  // before the title, the summary and the 79 "="
  bool countAsTyped = false;        // N on the summary line as typed, not as a number
  std::string (*refusal)(const InvestAllocResult&) = &InvestAllocRefusal;
};

// The results screen: the profit table, title, summary with the best profit, the stage
// lines. A refused input prints the title and one red line naming the box.
void WriteInvestAllocReport(const InvestAllocResult& result, core::Report& screen,
                            const InvestAllocLayout& layout);
void WriteInvestAllocReport(const InvestAllocResult& result, core::Report& screen);

// The printer copy (only for a solved problem whose print flag reads 1): the profit table,
// then title, summary and stage lines in the same document, then the end of the document.
void WriteInvestAllocPrinterReport(const InvestAllocResult& result, core::Report& printer,
                                   const InvestAllocLayout& layout);
void WriteInvestAllocPrinterReport(const InvestAllocResult& result, core::Report& printer);

}  // namespace dp
