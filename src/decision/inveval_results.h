// INVEVAL's results pages without their windows. The investment results screen (Form4):
// read the LSE file, appraise, write the report and the five boxes beside it. The
// operating-ratio screen (Form2) computes into its own pink boxes: a page whose text is those
// boxes, read from the JJXY file. The Qt screens and report-dump both call these.
#pragma once

#include <optional>
#include <string>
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

// The red line of the operating-ratio screen that names a refused figure.
inline constexpr const char* kRatioMessageLabel = "LabelMessage";

// "参数计算" on boxes 1..100 (`cells`, box k at cells[k]): the red line ("LabelMessage",
// emptied when the figures are accepted), then row i's year and six ratios into the pink
// boxes "Text2(b+40)".."Text2(b+46)" (b = 3 + 8(i-1)); the pink boxes of rows beyond the
// years are emptied. A refused figure gives the red line and the refusal alone, so the pink
// boxes keep the ratios of the last good press.
core::ResultsOutput RatioOutput(const std::vector<std::string>& cells);

// INVEVAL's results pages for report-dump: "Form4" (the investment report, LSE file) and
// "Form2" (the operating ratios, JJXY file).
std::vector<core::ResultsPage> InvevalPages();

}  // namespace decision
