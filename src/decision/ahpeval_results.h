// AHPEVAL0's results screens without their windows: Form4 (standard model) and Form16 (mixed
// model) read the ahpeval file, solve and write the report. The Qt screens, report-dump and
// the robustness test all call these.
#pragma once

#include <optional>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "decision/ahpeval_types.h"

namespace decision {

// Record 1 (nc, na, nc, na, title) and records 2..71 into boxes 1..350.
std::optional<AhpInput> ReadAhpInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput AhpResultsFor(const AhpInput& input, AhpModel model);
core::ResultsOutput AhpevalForm4(const core::SlotFile& file);
core::ResultsOutput AhpevalForm16(const core::SlotFile& file);
std::vector<core::ResultsPage> AhpevalPages();

}  // namespace decision
