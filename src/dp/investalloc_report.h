// INVESTALLOC's report: every text that the program prints lives in investalloc_report.cpp.
#pragma once

#include <string>

#include "core/report.h"
#include "dp/investalloc_types.h"

namespace dp {

// The results screen: the profit table, title, summary with the best profit, the stage
// lines. A refused input prints the title and one red line naming the box.
void WriteInvestAllocReport(const InvestAllocResult& result, core::Report& screen);

// The printer copy (only for a solved problem whose print flag reads 1): the profit table,
// then title, summary and stage lines in the same document, then the end of the document.
void WriteInvestAllocPrinterReport(const InvestAllocResult& result, core::Report& printer);

// The red line for a limit that does not hold.
std::string InvestAllocFaultMessage(const InvestAllocLimitFault& fault);

}  // namespace dp
