// SITESEL's results screens without their windows: the centre of gravity (Form4, the load
// and any number of presses of "迭代计算") and the cost comparison in its two forms (Form6,
// Form7). The Qt screens and report-dump both call these.
#pragma once

#include <optional>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "transport/sitesel_types.h"

namespace transport {

// Record 1 (N in sy1, title in sy2) and records 2..17 (boxes 1..80, nodes 1..20); nothing
// beyond, so no node is read from records the entry screen never writes.
std::optional<GravityInput> ReadGravityInput(const core::SlotFile& file, core::SlotError* error);

// Records 2..54 into boxes 1..265 (record 1 is ignored).
std::optional<CostInput> ReadCostInput(const core::SlotFile& file, core::SlotError* error);

// The results screen after its load and `presses` presses of "迭代计算".
core::ResultsOutput GravityResults(const core::SlotFile& file, int presses);

core::ResultsOutput CostResults(const core::SlotFile& file, CostForm form);

// The records each entry screen writes.
std::vector<std::pair<int, core::Record>> GravityRecords(const GravityInput& input);
std::vector<std::pair<int, core::Record>> CostRecords(const CostInput& input);

// SITESEL's results screens for report-dump: "Form4" is the load; "Form4_4" and "Form4_20"
// add 4 and 20 presses (the second column starts at the 16th step); "Form6" and "Form7".
std::vector<core::ResultsPage> SiteselPages();

}  // namespace transport
