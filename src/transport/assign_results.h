// ASSIGN's results screen Form4 without its window: read the ASSIGN file, solve, write the
// report. The Qt screen, report-dump and the robustness test all call these.
#pragma once

#include <optional>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "transport/assign_types.h"

namespace transport {

// Record 1 (box 139, box 140, title) and records 2..27 into boxes 1..130.
std::optional<AssignInput> ReadAssignInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput AssignResultsFor(const AssignInput& input);
core::ResultsOutput AssignForm4(const core::SlotFile& file);
std::vector<core::ResultsPage> AssignPages();

}  // namespace transport
