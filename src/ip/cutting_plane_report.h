// Form4's report (cutting planes on the equality grid): every text it prints lives in
// cutting_plane_report.cpp and equality_grid_report.cpp.
#pragma once

#include "core/report.h"
#include "ip/equality_grid_types.h"

namespace ip {

// The screen: echo of the data, the linear optimum, then the integer solution with its
// constraint check, or the line that ends the solve. `printer` (may be null) receives the
// printer copy: the echo, the linear optimum and the integer solution.
void WriteCuttingPlaneReport(const EqualityGridProblem& problem, const CuttingPlaneResult& result,
                             core::Report& screen, core::Report* printer);

}  // namespace ip
