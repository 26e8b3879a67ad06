// SITESEL's methods: the centre of gravity refined step by step, and the comparison of the
// candidates' total costs. Pure functions; conventions in sitesel_types.h.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "core/box_limits.h"

#include "transport/sitesel_types.h"

namespace transport {

// The centre-of-gravity entry boxes' declared limits: N, then of nodes 1..N the x and y
// coordinates, the flows and the rates (not negative), each typed.
const std::vector<core::BoxLimit>& GravityLimits();

// The first box beyond GravityLimits, else a fault without a box when every flow x rate is 0;
// empty when the centre can be computed.
std::optional<GravityFault> CheckGravityLimits(const GravityInput& input);

// Checks the limits and computes the first centre (all distances 1). On success `state`
// holds the nodes and the first centre's distances, ready for RefineGravity.
std::variant<GravityFault, GravityStep> StartGravity(const GravityInput& input,
                                                     GravityState& state);

// One more step: the centre weighted by flow x rate / distance with the distances of the
// last step. Empty once the refinement has ended at a node.
std::optional<GravityStep> RefineGravity(GravityState& state);

// The cost-comparison entry boxes' declared limits for `form`: m (at most the form's stored
// data), n (1..20, and m x n within the stored data), the n flows, then the m x n unit costs
// (first form) or the distances and the prices (second form), candidate after candidate.
const std::vector<core::BoxLimit>& CostLimits(CostForm form);

// Checks the limits, then sums each candidate's total in double and picks the first least.
CostResult SolveCostComparison(const CostInput& input, CostForm form);

}  // namespace transport
