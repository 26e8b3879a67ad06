/*
 * Completes and checks a point whose first n0 columns are fixed. CompleteSlackColumns builds a
 * smaller equality problem over columns n0+1..n, with the fixed columns' share moved into each
 * right-hand side, solves it with the equality-form linear solver and writes the basic values
 * back. CheckRows and AllRowsHold then test every row at the point, with a tolerance scaled by the
 * row's magnitude.
 */
#include "ip/integer_point.h"

#include <cmath>

#include "core/number_text.h"

namespace ip {

bool CompleteSlackColumns(const EqualityProblem& problem, int n0, int pivotCap,
                          std::vector<float>& values, float* slackObjective, bool* capped) {
  // The reduced problem keeps every row and renumbers column n0+j as j.
  EqualityProblem rest;
  rest.n = problem.n - n0;
  rest.m = problem.m;
  rest.cost.assign(rest.n + 1, 0.0);
  for (int j = 1; j <= rest.n; ++j) rest.cost[j] = problem.cost.at(n0 + j);
  rest.row.assign(rest.m + 1, std::vector<double>());
  for (int i = 1; i <= rest.m; ++i) {
    const std::vector<double>& row = problem.row.at(i);
    // Each fixed column's share is taken off at the 15 digits the rows hold: the rows are then
    // judged exactly (core::BasisMeetsRows), and the binary remainder of 0.3 - 0.1 x 3,
    // -5.6E-17, would be a gap that no point closes.
    double b = row.at(problem.n + 1);
    for (int l = 1; l <= n0; ++l)
      b = core::SteppedValue(b, -row.at(l) * static_cast<double>(values.at(l)), 1);
    rest.row[i].assign(rest.n + 2, 0.0);
    for (int j = 1; j <= rest.n; ++j) rest.row[i][j] = row.at(n0 + j);
    rest.row[i][rest.n + 1] = b;
  }
  core::Tableau t = BuildEqualityTableau(rest);
  const core::SolveEnd end = SolveEqualityLinear(t, rest, pivotCap).end;
  // *capped is only ever set here, never cleared; any end but the optimum, the cap included,
  // returns false before values is touched.
  if (end == core::SolveEnd::kStepCap && capped) *capped = true;
  if (end != core::SolveEnd::kOptimal) return false;
  for (int j = n0 + 1; j <= problem.n; ++j) values.at(j) = 0.0f;
  float sum = 0.0f;
  // Only basic columns inside the reduced problem carry values; the rest stay 0 from the loop
  // above, and the slack objective sums value times cost in double before narrowing to float.
  for (int i = 1; i <= t.rows(); ++i) {
    const int c = t.p(i);
    if (c < 1 || c > rest.n) continue;
    const double value = t.a(i, t.rhsColumn());
    values.at(n0 + c) = static_cast<float>(value);
    sum = static_cast<float>(static_cast<double>(sum) + value * rest.cost[c]);
  }
  if (slackObjective) *slackObjective = sum;
  return true;
}

std::vector<RowCheck> CheckRows(const EqualityProblem& problem, const std::vector<float>& values) {
  std::vector<RowCheck> check(problem.m + 1);
  for (int i = 1; i <= problem.m; ++i) {
    const std::vector<double>& row = problem.row.at(i);
    double sum = 0;
    // The tolerance is 0.00001 times (1 + the sum of |term| + |rhs|): terms 3 and 4 with rhs 7
    // give 0.00001 x 15 = 0.00015.
    double scale = 1;
    for (int l = 1; l <= problem.n; ++l) {
      const double term = row.at(l) * static_cast<double>(values.at(l));
      sum += term;
      scale += std::fabs(term);
    }
    const double rhs = row.at(problem.n + 1);
    scale += std::fabs(rhs);
    check[i] = RowCheck{sum, rhs, std::fabs(sum - rhs) <= 0.00001 * scale};
  }
  return check;
}

bool AllRowsHold(const std::vector<RowCheck>& check) {
  // Index 0 is unused, so a problem with m = 0 holds trivially.
  for (size_t i = 1; i < check.size(); ++i) {
    if (!check[i].holds) return false;
  }
  return true;
}

}  // namespace ip
