// Form5's report (sequential branching by elimination): every text it prints lives in
// branching_report.cpp and equality_grid_report.cpp. Form5 has no printer copy.
#pragma once

#include "core/report.h"
#include "ip/equality_grid_types.h"

namespace ip {

// Echo of the data, the linear optimum of the problem as read, then the integer solution of
// the best pattern with its constraint check, or the line that says none was found.
void WriteBranchingReport(const EqualityGridProblem& problem, const BranchingResult& result,
                          core::Report& screen);

}  // namespace ip
