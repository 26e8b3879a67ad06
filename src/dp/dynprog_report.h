// DYNPROG's report: every text that the program prints lives in dynprog_report.cpp.
#pragma once

#include <string>

#include "core/report.h"
#include "dp/dynprog_types.h"

namespace dp {

// The results screen: title, model, summary with the maximum, the stage lines. A refused
// input prints the data lines it can and then one red line naming the box.
void WriteDynprogReport(const DynprogResult& result, core::Report& screen);

// The printer copy (only for a solved problem whose print flag reads 1): title, summary,
// stage lines, then the end of the document.
void WriteDynprogPrinterReport(const DynprogResult& result, core::Report& printer);

// The red line for a limit that does not hold.
std::string DynprogFaultMessage(const DynprogLimitFault& fault);

}  // namespace dp
