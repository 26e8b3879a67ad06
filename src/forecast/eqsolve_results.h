// EQSOLVE's results screen (Form4) without its window: read Eqsolve<n>.dat, print the
// system, and append one block per press of "直接分解法" or "高斯消去法", each computed
// afresh from the file. The Qt screen and report-dump both call EqResults.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "forecast/eqsolve_types.h"

namespace forecast {

enum class EqMethod { kDirect, kGauss };

// Record 1 (n in sy1, title in sy3) and records 2..43 into boxes 1..210.
std::optional<EqInput> ReadEqInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput EqResults(const core::SlotFile& file, const std::vector<EqMethod>& presses);

// The records the entry screen writes: n, title, title, n, n; then boxes 1..210.
std::vector<std::pair<int, core::Record>> EqRecords(const EqInput& input);

// "Form4" is the load; "Form4_direct" and "Form4_gauss" add one press of either method;
// then the quadratic screen "Form5" and the golden-section screen "Form2"
// (eqsolve_demo_results.h).
std::vector<core::ResultsPage> EqsolvePages();

}  // namespace forecast
