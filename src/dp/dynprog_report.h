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

// The red line of a refused input: the box that breaks its limit, or the term whose values
// pass single precision, named as DynprogBoxQuote names its boxes.
std::string DynprogRefusal(const DynprogResult& result);

// A coefficient or exponent box as the entry screen shows it, with its text:
// "目标函数中X3的幂指数“60”".
std::string DynprogBoxQuote(int box, const std::string& text);

// The red line for a term whose values pass single precision, where `name` names the place
// of a box's text (the entry grid's words, or a workbook's cell).
using DynprogPlaceName = std::string (*)(int box, const std::string& text);
std::string DynprogTermBeyondSingleMessage(const DynprogResult& result, DynprogPlaceName name);

// The backtracking lines, stage n first: "   阶段I=", Z and x(j) at the column stops.
void WriteDynprogStageLines(const core::StageTableResult& engine, core::Report& out);

}  // namespace dp
