// INVEVAL's investment results screen (Form4) without its window: read the LSE file, appraise,
// write the report and the five boxes beside it. The Qt screen and report-dump both call
// InvestResults. (The operating-ratio screen computes on its entry screen: ComputeRatios.)
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "decision/inveval_types.h"

namespace decision {

// Records 2..21 into boxes 1..100; record 1 is not used. Empty with *error set when a
// record is damaged.
std::optional<InvestInput> ReadInvestInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput InvestResults(const core::SlotFile& file);

// What both data screens write: record 1 holds box 78 and four single blanks, records
// 2..21 boxes 1..100.
std::vector<std::pair<int, core::Record>> InvevalRecords(const std::vector<std::string>& cells);

// INVEVAL's results screen for report-dump.
std::vector<core::ResultsPage> InvevalPages();

}  // namespace decision
