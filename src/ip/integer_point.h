// A whole-number point of an equality-form problem, as both equality-grid solvers report it: the
// decision columns 1..n0 carry whole values, the user's slack columns n0+1..n take values
// that complete the rows, and every row is checked at the point.
#pragma once

#include <vector>

#include "ip/equality_form.h"
#include "ip/equality_grid_types.h"

namespace ip {

// Given values[1..n0], sets values[n0+1..n] to the best values (by their costs) with which
// every row holds, and *slackObjective to their cost. False when no such values exist;
// *capped is set when the simplex reached `pivotCap`.
bool CompleteSlackColumns(const EqualityProblem& problem, int n0, int pivotCap,
                          std::vector<float>& values, float* slackObjective, bool* capped);

// Each row at the point `values` ([1..n]): the sum of coefficient times value against the
// right-hand side, within a relative 0.00001.
std::vector<RowCheck> CheckRows(const EqualityProblem& problem, const std::vector<float>& values);
bool AllRowsHold(const std::vector<RowCheck>& check);

}  // namespace ip
