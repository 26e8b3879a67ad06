// LOTSIZE's report: every text that the program prints lives in lotsize_report.cpp.
#pragma once

#include <string>

#include "core/report.h"
#include "dp/lotsize_types.h"

namespace dp {

// The results screen: data section, the listing of every period (last period first), then
// the summary in its column at the right. A refused input prints the title and one red line
// naming the box; a problem without a plan ends the summary with a red line.
void WriteLotSizeReport(const LotSizeResult& result, core::Report& screen);

// The printer copy (only for a checked input whose print flag reads 1): the data section
// with the demand still to come. No EndDoc here: the printer ends the document with the report.
void WriteLotSizePrinterReport(const LotSizeResult& result, core::Report& printer);

// The red line of a refused input: the box that breaks its limit, or the demands' total.
std::string LotSizeRefusal(const LotSizeResult& result);

// The red line for demands that no plan can meet.
std::string LotSizeInfeasibleMessage(const LotSizeResult& result);

// Where the summary stands: at its fixed place (CurrentY 3500) unless a listing line that
// reaches that height is too wide for the room left of it, in which case it goes below the
// listing. Exposed for tests.
bool LotSizeSummaryBelowListing(const LotSizeResult& result);

}  // namespace dp
