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

// The same red line where the data come from elsewhere than the entry boxes: `name` names
// the place of a box's text (as BoxName does for the boxes themselves).
using DynprogPlaceName = std::string (*)(int box, const std::string& text);
std::string DynprogFaultMessage(const DynprogLimitFault& fault, DynprogPlaceName name);

// The backtracking lines, stage n first: "   阶段I=", Z and x(j) at the column stops.
void WriteDynprogStageLines(const core::StageTableResult& engine, core::Report& out);

}  // namespace dp
