// COMPSTRAT's results screen Form4 without its window: read the compstrat file, solve the
// game, write the report. The Qt screen, report-dump and the robustness test all call these.
#pragma once

#include <optional>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "decision/compstrat_types.h"

namespace decision {

// Record 1 (box 139 n, box 140 m, box 141 title) and records 2..27 into boxes 1..130.
std::optional<GameInput> ReadGameInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput GameResultsFor(const GameInput& input);
core::ResultsOutput CompstratForm4(const core::SlotFile& file);
std::vector<core::ResultsPage> CompstratPages();

}  // namespace decision
