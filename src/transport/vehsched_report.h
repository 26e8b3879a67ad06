// VEHSCHED0's report: every text the results screen prints lives in vehsched_report.cpp.
#pragma once

#include <string>

#include "core/report.h"
#include "transport/vehsched_types.h"

namespace transport {

// The results screen: the title, the mirrored distance table, the demands and the capacity,
// the savings table (only for n < 11), then every route with its mileage and, in red, the
// customers that no vehicle can carry. A refused input prints one red line naming the box.
void WriteVehReport(const VehResult& result, core::Report& out);

std::string VehFaultMessage(const VehLimitFault& fault);

}  // namespace transport
