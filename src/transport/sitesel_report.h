// SITESEL's reports: every text the results screens print lives in sitesel_report.cpp.
#pragma once

#include <string>

#include "core/report.h"
#include "transport/sitesel_types.h"

namespace transport {

// Centre of gravity, the results screen's load: the data table and the first centre with
// its distances.
void WriteGravityLoad(const GravityState& state, const GravityStep& first, core::Report& out);

// One press of "迭代计算": the centre and the distances with the total cost; steps 16 on
// stand in the second column (x 7800, from y 200). A step that ended at a node says so.
void WriteGravityStep(const GravityStep& step, core::Report& out);

// Cost comparison, first or second form: data, unit costs, totals and the choice.
void WriteCostReport(const CostResult& result, core::Report& out);

// The red line for gravity data that cannot be computed: a box beyond the declared limits, or
// the one check of the whole problem (no weight). (A cost comparison's refusal is its box's.)
std::string GravityFaultMessage(const GravityFault& fault);

}  // namespace transport
