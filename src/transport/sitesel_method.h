// SITESEL's methods: the centre of gravity refined step by step, and the comparison of the
// candidates' total costs. Pure functions; conventions in sitesel_types.h.
#pragma once

#include <optional>
#include <variant>

#include "transport/sitesel_types.h"

namespace transport {

// The first limit the centre-of-gravity data break (N, then node by node x, y, flow, rate,
// then the total weight); empty when all hold. Blank boxes read 0, letters are refused.
std::optional<GravityLimitFault> CheckGravityLimits(const GravityInput& input);

// Checks the limits and computes the first centre (all distances 1). On success `state`
// holds the nodes and the first centre's distances, ready for RefineGravity.
std::variant<GravityLimitFault, GravityStep> StartGravity(const GravityInput& input,
                                                          GravityState& state);

// One more step: the centre weighted by flow x rate / distance with the distances of the
// last step. Empty once the refinement has ended at a node.
std::optional<GravityStep> RefineGravity(GravityState& state);

// The first limit the cost-comparison data break for `form`: m >= 1, 1 <= n <= 20, m x n
// within the form's stored boxes, then the flows and the unit costs or pairs in use.
std::optional<CostLimitFault> CheckCostLimits(const CostInput& input, CostForm form);

// Checks the limits, then sums each candidate's total in double and picks the first least.
CostResult SolveCostComparison(const CostInput& input, CostForm form);

}  // namespace transport
