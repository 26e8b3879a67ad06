// LINPROG0's reports: every text that its results screens and printer copies show lives in
// linprog_report.cpp. A report is written from a LinprogResult only; nothing is computed here
// but the layout.
#pragma once

#include <string>

#include "core/report.h"
#include "lp/linprog_types.h"

namespace lp {

// The text that a failed constraint check speaks (where a speech engine is installed).
inline constexpr const char* kSpokenWarning = "error message ";

// The results screen's report of the result's solver (Form9, Form12, Form4 or Form5).
void WriteLinprogReport(const LinprogResult& result, core::Report& screen);

// The data as typed, row by row, under " 原始数据： N= ..." (the tableau program's echo, which
// INTPROG0's Form9 to Form11 print too).
void WriteGhEcho(const LinprogModel& model, const LinprogInput& input, core::Report& out);

// Form4 and Form5: the printer copy, made when the print flag is set and the solve reached
// its values. False when no copy is due.
bool LinprogWantsPrinterCopy(const LinprogResult& result);
void WriteLinprogPrinterReport(const LinprogResult& result, core::Report& printer);

}  // namespace lp
