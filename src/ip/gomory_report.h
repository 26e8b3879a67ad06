// The reports of INTPROG0's Form9, Form10 and Form11: every text these screens print lives
// in gomory_report.cpp.
#pragma once

#include "core/report.h"
#include "ip/gomory_types.h"

namespace ip {

// The whole report of the result's screen: the data echo, the linear phase with its
// tableaux and check, the integer phase (Form10: the dual steps) and the integer solution
// with its check, or the red line that says why there is none.
void WriteGomoryReport(const GomoryResult& result, core::Report& screen);

}  // namespace ip
