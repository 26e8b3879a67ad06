// QUALCTL's results screen (Form4) without its window: read QUALCTL<n>.dat, compute, write
// the report and the chart. The Qt screen and report-dump both call QualResults.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "forecast/qualctl_types.h"

namespace forecast {

// Record 1 (n in sy1, title in sy3) and records 2..27 into boxes 1..130.
std::optional<QualInput> ReadQualInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput QualResults(const core::SlotFile& file);

// The records the entry screen writes: n, empty, title, empty, empty; then boxes 1..130.
std::vector<std::pair<int, core::Record>> QualRecords(const QualInput& input);

std::vector<core::ResultsPage> QualctlPages();

}  // namespace forecast
