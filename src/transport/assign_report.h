// ASSIGN's report: every text that its results screen shows lives in assign_report.cpp.
// A report is written from an AssignResult only. ASSIGN prints no printer copy.
#pragma once

#include <string>

#include "core/report.h"
#include "transport/assign_types.h"

namespace transport {

void WriteAssignReport(const AssignResult& result, core::Report& screen);

}  // namespace transport
