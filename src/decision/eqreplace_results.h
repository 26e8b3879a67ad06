// EQREPLACE's results screen (Form4) without its window: read the RENEWAL file, compute the
// annual costs, write the report. The Qt screen and report-dump both call RenewalResults.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "decision/eqreplace_types.h"

namespace decision {

// Records 2..10 into boxes 1..45; record 1 is not used.
std::optional<RenewalInput> ReadRenewalInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput RenewalResults(const core::SlotFile& file);

// What the entry screen writes: record 1 box 1 in all five fields, records 2..10.
std::vector<std::pair<int, core::Record>> RenewalRecords(const RenewalInput& input);

std::vector<core::ResultsPage> EqreplacePages();

}  // namespace decision
