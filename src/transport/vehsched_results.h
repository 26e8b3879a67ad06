// VEHSCHED0's results screen (Form5) without its window: read CLDD<n>.dat, build the
// routes, write the report. The Qt screen and report-dump both call VehSchedResults.
#pragma once

#include <optional>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "transport/vehsched_types.h"

namespace transport {

// Record 1 (n in sy1, print flag in sy5) and records 2..88 into boxes 1..435.
std::optional<VehInput> ReadVehInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput VehSchedResults(const core::SlotFile& file);

// The records the entry screen writes: n four times and the print flag, then boxes 1..435.
std::vector<std::pair<int, core::Record>> VehRecords(const VehInput& input);

std::vector<core::ResultsPage> VehSchedPages();

}  // namespace transport
