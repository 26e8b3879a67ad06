// THEOFCST's results screens (Form4, Form5) without their windows: read the THEOFCST slot
// file, fit, write the screen report and, when the print flag reads 1, the printer copy. The
// Qt screens and report-dump both call TheofcstResults.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "forecast/theofcst_types.h"

namespace forecast {

// Record 1 (N, iteration coefficient, title, print flag, N) and records 2..27 (boxes
// 1..130). Empty with *error set when a record is damaged.
std::optional<TheoInput> ReadTheofcstInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput TheofcstResults(const core::SlotFile& file, TheoForm form);

std::vector<std::pair<int, core::Record>> TheofcstRecords(const TheoInput& input);

// THEOFCST's results screens for report-dump: "Form4" and "Form5".
std::vector<core::ResultsPage> TheofcstPages();

}  // namespace forecast
