// STOCKAN's results screen without its window: the safety-stock report (Form4) from the
// STOCKAN<slot>.dat file, and the records each of the three entry screens writes. The Qt
// screen and report-dump both call these; the other branches compute into boxes.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "stochastic/stockan_types.h"

namespace stochastic {

// Records 2..21 into boxes 1..100 (record 1 carries nothing).
std::optional<SafetyInput> ReadSafetyInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput SafetyResults(const core::SlotFile& file);

// Record 1 is five single blanks in every file; then the boxes, five a record.
std::vector<std::pair<int, core::Record>> SafetyRecords(const SafetyInput& input);
std::vector<std::pair<int, core::Record>> ModelRecords(const std::vector<std::string>& cells);
std::vector<std::pair<int, core::Record>> SinglePeriodRecords(const SinglePeriodInput& input);

// STOCKAN's results page for report-dump: "Form4", the safety-stock report.
std::vector<core::ResultsPage> StockanPages();

}  // namespace stochastic
