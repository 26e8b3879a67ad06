// CARGOLOAD's results screen (Form4) without its window: read the slot file, solve,
// write the screen report and, when the print flag reads 1, the printer copy. The Qt
// screen and report-dump both call CargoLoadResults.
#pragma once

#include <optional>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "dp/cargoload_types.h"

namespace dp {

// Record 1 (N in sy1, W in sy2, title in sy3, print flag in sy4) and records 2..21 into
// boxes 1..100. Empty with *error set when a record is damaged.
std::optional<CargoLoadInput> ReadCargoLoadInput(const core::SlotFile& file,
                                                 core::SlotError* error);

core::ResultsOutput CargoLoadResults(const core::SlotFile& file);

// CARGOLOAD's results screens for report-dump.
std::vector<core::ResultsPage> CargoLoadPages();

}  // namespace dp
