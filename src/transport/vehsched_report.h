// VEHSCHED0's report: every text the results screen prints lives in vehsched_report.cpp.
#pragma once

#include <string>
#include <vector>

#include "core/report.h"
#include "transport/vehsched_types.h"

namespace transport {

// The results screen: the title, the mirrored distance table, the demands and the capacity,
// the savings table (only for n < 11), then every route with its mileage and, in red, the
// customers that no vehicle can carry. A refused input prints one red line naming the box.
void WriteVehReport(const VehResult& result, core::Report& out);

// The savings table's rows 1..n-1: "   **" on the diagonal, else "   " and S(i, j) under
// "#0#.#"; each row ends its line. Shared with the travel-route edition.
void WriteSavingsRows(const std::vector<std::vector<float>>& savings, int n, core::Report& out);

}  // namespace transport
