// TOURPLAN0's results screens without their windows: Form7 (closed tour) and Form8 (open
// route) read the LX file, Form4 (old open route) and Form5 (old closed tour) the TRIPROUTE
// file. The Qt screens and report-dump both call these.
#pragma once

#include <optional>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "routes/tourplan_route_codes_types.h"
#include "routes/tourplan_types.h"

namespace routes {

// Record 1 (N, flag, title, tolerance) and records 2..139 into the 690 grid cells.
std::optional<TourInput> ReadTourInput(const core::SlotFile& file, core::SlotError* error);
// Record 1 (N in sy1, title in sy3, print flag in sy4) and records 2..28 into cells 1..135.
std::optional<OldTourInput> ReadOldTourInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput ClosedTourResults(const core::SlotFile& file);     // Form7
core::ResultsOutput OpenRouteResults(const core::SlotFile& file);      // Form8
core::ResultsOutput OldOpenRouteResults(const core::SlotFile& file);   // Form4
core::ResultsOutput OldClosedTourResults(const core::SlotFile& file);  // Form5

// TOURPLAN0's results screens for report-dump.
std::vector<core::ResultsPage> TourPlanPages();

}  // namespace routes
