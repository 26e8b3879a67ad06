// TRANSPORT0's results screen Form4 without its window: read the Ty file, solve the problem
// of the kind the solve button chose, write the report and, when the print flag is 1, the
// printer copy. The Qt screen, report-dump and the robustness test all call these.
#pragma once

#include <optional>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "transport/transport_types.h"

namespace transport {

// Record 1 (M, N, title, print flag) and records 2..139 into boxes 1..690. Empty with
// *error set when a record is damaged.
std::optional<TransportInput> ReadTransportInput(const core::SlotFile& file, ProblemKind kind,
                                                 core::SlotError* error);

core::ResultsOutput TransportResults(ProblemKind kind, const core::SlotFile& file);
core::ResultsOutput TransportResultsFor(const TransportInput& input);

// The two kinds as pages: "Form4" for "运输问题求解", "Form4_assign" for "指派问题求解".
core::ResultsOutput TransportForm4(const core::SlotFile& file);
core::ResultsOutput TransportForm4Assignment(const core::SlotFile& file);
std::vector<core::ResultsPage> TransportPages();

}  // namespace transport
