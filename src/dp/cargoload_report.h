// CARGOLOAD's report: every text that the program prints lives in cargoload_report.cpp.
#pragma once

#include <string>

#include "core/report.h"
#include "dp/cargoload_types.h"

namespace dp {

// The results screen: the data as typed (and, by value, the weights), title, summary with
// the best total, the stage lines. A stop at a negative remainder prints its diagnostic
// line after the data and nothing more; a refused input prints one red line naming the box.
void WriteCargoLoadReport(const CargoLoadResult& result, core::Report& screen);

// The printer copy (only for a solved problem whose print flag reads 1): title, summary,
// stage lines, then the end of the document. It holds no data section.
void WriteCargoLoadPrinterReport(const CargoLoadResult& result, core::Report& printer);

}  // namespace dp
