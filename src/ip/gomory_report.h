// The reports of INTPROG0's Form9, Form10 and Form11: every text these screens print lives
// in gomory_report.cpp.
#pragma once

#include "core/report.h"
#include "core/tableau_simplex.h"
#include "ip/gomory_types.h"

namespace ip {

// The whole report of the result's screen: the data echo, the linear phase with its
// tableaux and check, the integer phase (Form10: the dual steps) and the integer solution
// with its check, or the red line that says why there is none.
void WriteGomoryReport(const GomoryResult& result, core::Report& screen);

// What differs where another program prints these phases (LINPROG1): the tableau's look,
// the broken row's right-hand side as a number (not its box text), and the integer
// objective on the line after the listing ("  目标函数值：") without a line of dashes.
struct GomoryReportStyle {
  core::TableauPrintStyle tableau;
  bool rhsAsNumber = false;
  bool shortObjectiveLine = false;
};

// The report after the echo: the linear phase with its tableaux and check, the integer
// phase and the integer solution with its check, or the red line that says why there is none.
void WriteGomoryPhases(const GomoryResult& result, const GomoryReportStyle& style,
                       core::Report& screen);

}  // namespace ip
