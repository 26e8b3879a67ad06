// FORECAST0's results screen (Form4) without its window: read the SJNH slot file, fit,
// write the screen report and, when the print switch reads 1, the printer copy. The Qt
// screen and report-dump both call ForecastResults.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "forecast/forecast_report.h"
#include "forecast/forecast_types.h"

namespace forecast {

// Record 1 (N, equal-interval flag, title, print switch, N) and records 2..27 (boxes
// 1..130). Empty with *error set when a record is damaged.
std::optional<ForecastInput> ReadForecastInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput ForecastResults(const core::SlotFile& file);

// The screen report of a result in `layout` and, when its print switch reads 1, the printer
// copy: what every program that fits the four trends shows.
core::ResultsOutput ForecastOutput(const ForecastResult& result,
                                   const ForecastReportLayout& layout = {});

// The records the entry screen writes for an input.
std::vector<std::pair<int, core::Record>> ForecastRecords(const ForecastInput& input);

// FORECAST0's results screen for report-dump.
std::vector<core::ResultsPage> ForecastPages();

}  // namespace forecast
