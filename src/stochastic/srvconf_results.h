// SRVCONF's results screen without its window: the configuration report (Form4) from the
// SYSCONFIG<slot>.dat file, and the records the entry screen writes. The Qt screen and
// report-dump both call these; the calculator computes into boxes.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "stochastic/srvconf_types.h"

namespace stochastic {

// Records 2..16 into boxes 1..75 (record 1 carries nothing).
std::optional<ConfigInput> ReadConfigInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput ConfigResults(const core::SlotFile& file);

// Record 1 is five single blanks; then boxes 1..75, five a record.
std::vector<std::pair<int, core::Record>> ConfigRecords(const ConfigInput& input);

// SRVCONF's results page for report-dump: "Form4", the configuration report.
std::vector<core::ResultsPage> SrvconfPages();

}  // namespace stochastic
