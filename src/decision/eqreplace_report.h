// EQREPLACE's report: every text of the results screen.
#pragma once

#include <string>
#include <vector>

#include "core/report.h"
#include "decision/eqreplace_types.h"

namespace decision {

// The data, the year table as typed, the annual cost of each life and the year to replace.
// `cells` are the boxes as typed (the year table shows their texts).
void WriteRenewalReport(const RenewalResult& result, const std::vector<std::string>& cells,
                        core::Report& out);

}  // namespace decision
