// INTPROG0's Gomory results screens without their windows: Form9 (求解算法1), Form10
// (过程显示) and Form11 (求解算法2) read the problem from the entry screen's open Zgh file
// (the layout of LINPROG0's gh file), solve by Gomory cuts and write the screen report.
// None of them prints on the printer. The Qt screens and report-dump both call these.
#pragma once

#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "ip/gomory_types.h"

namespace ip {

core::ResultsOutput GomoryResultsFor(GomoryScreen screen, const lp::LinprogInput& input);
core::ResultsOutput GomoryResults(GomoryScreen screen, const core::SlotFile& file);

core::ResultsOutput IntprogForm9Results(const core::SlotFile& file);
core::ResultsOutput IntprogForm10Results(const core::SlotFile& file);
core::ResultsOutput IntprogForm11Results(const core::SlotFile& file);

// INTPROG0's Gomory results screens for report-dump.
std::vector<core::ResultsPage> IntprogGomoryPages();

}  // namespace ip
