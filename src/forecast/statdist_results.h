// STATDIST0's results screen (Form4) without its window: read statdist<n>.dat, summarise the
// sample, and show the class table of the latest press of "划分区间". The Qt screen and
// report-dump both call StatResults.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "forecast/statdist_types.h"

namespace forecast {

// Records 2..26 into boxes 1..125 (record 1 is read and ignored).
std::optional<StatInput> ReadStatInput(const core::SlotFile& file, core::SlotError* error);

// The summary, then the latest of `presses`: its class table and bars, or its refusal in red
// with no bars. The screen passes only the presses it accepted (it refuses a press beside its
// box, keeping the chart it shows).
core::ResultsOutput StatResults(const core::SlotFile& file,
                                const std::vector<ClassSettings>& presses);

// The records the entry screen writes: five texts "  ", then boxes 1..125.
std::vector<std::pair<int, core::Record>> StatRecords(const StatInput& input);

// "Form4" is the load; "Form4_classes" adds one press with the boxes' start values 10, 110, 10.
std::vector<core::ResultsPage> StatdistPages();

}  // namespace forecast
