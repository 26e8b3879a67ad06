#include "ip/cutting_plane_method.h"

#include <cmath>

#include "ip/integer_point.h"

namespace ip {

namespace {

// Whole within 0.0001 either way: the margins of the cuts leave the values of the rounds a
// little off their whole numbers, below as well as above.
bool WholeInRounds(double x) {
  const double f = x - std::floor(x);
  return f <= 0.0001 || f >= 0.9999;
}

bool EveryRowWhole(const EqualityTableau& t) {
  for (int i = 1; i <= t.rows(); ++i) {
    if (!IsWholeValue(t.rhs(i))) return false;
  }
  return true;
}

// The decision row with the largest fraction among those that are not whole; 0 when every
// decision variable in the basis is whole. On equal fractions the first row wins.
int SourceRow(const EqualityTableau& t, int n0, double* fraction) {
  double best = 0.0000001;
  int source = 0;
  for (int i = 1; i <= t.rows(); ++i) {
    if (!IsDecisionColumn(t.basis(i), n0)) continue;
    const double x = t.rhs(i);
    if (WholeInRounds(x)) continue;
    const double f = x - std::floor(x);
    if (f > best) {
      best = f;
      source = i;
    }
  }
  *fraction = best;
  return source;
}

// The reported point: the decision variables in the basis at the whole numbers they have
// reached (also in `basis`, which the report lists), the others 0, and the slack columns
// completing the rows. False when no slack values complete them.
bool WholePoint(const EqualityProblem& problem, int n0, int pivotCap, BasisSnapshot& basis,
                CuttingPlaneResult& result, float* objective) {
  std::vector<float> values(problem.n + 1, 0.0f);
  for (int i = 1; i <= basis.m(); ++i) {
    BasisRow& row = basis.rows[i];
    if (!IsDecisionColumn(row.column, n0)) continue;
    row.value = std::round(row.value);
    values[row.column] = static_cast<float>(row.value);
  }
  bool capped = false;
  if (!CompleteSlackColumns(problem, n0, pivotCap, values, nullptr, &capped)) return false;
  float sum = 0.0f;
  for (int j = 1; j <= problem.n; ++j) {
    sum = static_cast<float>(static_cast<double>(sum) + static_cast<double>(values[j]) * problem.cost[j]);
  }
  *objective = sum;
  result.values = std::move(values);
  result.check = CheckRows(problem, result.values);
  return true;
}

}  // namespace

float BasisObjective(const BasisSnapshot& basis, int n) {
  float sum = 0.0f;
  for (int i = 1; i <= basis.m(); ++i) {
    const BasisRow& row = basis.rows[i];
    if (row.column >= 1 && row.column <= n) {
      sum = static_cast<float>(static_cast<double>(sum) + row.value * row.cost);
    }
  }
  return sum;
}

CuttingPlaneResult SolveCuttingPlanes(const EqualityProblem& problem, int n0,
                                      const CuttingPlaneOptions& options) {
  CuttingPlaneResult result;
  result.n = problem.n;
  result.m = problem.m;
  result.n0 = n0;
  EqualityTableau t(problem, options.maxCuts);

  switch (t.solveLinear(options.pivotCap)) {
    case SimplexStatus::kUnbounded:
      result.outcome = CutOutcome::kUnbounded;
      return result;
    case SimplexStatus::kInfeasible:
      result.outcome = CutOutcome::kInfeasible;
      return result;
    case SimplexStatus::kStepCap:
      result.outcome = CutOutcome::kStepCap;
      result.cap = CapStage::kSimplex;
      return result;
    case SimplexStatus::kOptimal:
      break;
  }
  result.linear = t.snapshot();
  result.linearObjective = BasisObjective(result.linear, problem.n);
  if (options.wholeCheckBeforeCuts && EveryRowWhole(t)) {
    result.outcome = CutOutcome::kLinearWhole;
    BasisSnapshot rounded = result.linear;  // the linear optimum is listed as it stands
    float objective = 0;
    if (!WholePoint(problem, n0, options.pivotCap, rounded, result, &objective)) {
      result.values.assign(problem.n + 1, 0.0f);
      for (int i = 1; i <= result.linear.m(); ++i) {
        const BasisRow& row = result.linear.rows[i];
        if (row.column >= 1 && row.column <= problem.n) {
          result.values[row.column] = static_cast<float>(row.value);
        }
      }
      result.check = CheckRows(problem, result.values);
    }
    return result;
  }

  if (t.startCutting(options.pivotCap) != SimplexStatus::kOptimal) {
    result.outcome = CutOutcome::kStepCap;
    result.cap = CapStage::kSimplex;
    return result;
  }
  int ij = 1;
  int k = t.lastEntering();
  for (;;) {
    t.clean();
    t.snap();
    double f0 = 0;
    const int source = SourceRow(t, n0, &f0);
    result.cuts = ij - 1;
    // The stop test comes before the cut limit, so the tableau of the last cut is reported.
    if (source == 0) {
      result.integer = t.snapshot();
      result.outcome = WholePoint(problem, n0, options.pivotCap, result.integer, result,
                                  &result.integerObjective)
                           ? CutOutcome::kCutWhole
                           : CutOutcome::kCutLimit;
      return result;
    }
    if (ij > options.maxCuts) {
      result.outcome = CutOutcome::kCutLimit;
      return result;
    }
    // A row left negative would take a column by the dual rule; only the no-solution line
    // shows it.
    if (const int negative = t.lastNegativeRow()) {
      if (const int column = t.dualEntering(negative)) k = column;
    }
    if (!t.addCut(source, f0)) {
      result.outcome = CutOutcome::kCutLimit;
      return result;
    }
    const int m1 = t.rows();
    const int pivotsBefore = t.pivotCount();
    int failedRow = 0;
    const DualStatus status = t.dualSteps(m1, options.pivotCap, &failedRow);
    if (t.pivotCount() != pivotsBefore) k = t.lastEntering();
    if (status == DualStatus::kStepCap) {
      result.outcome = CutOutcome::kStepCap;
      result.cap = CapStage::kDualSteps;
      result.cuts = ij;
      return result;
    }
    if (status == DualStatus::kNoEnteringColumn) {
      result.outcome = CutOutcome::kNoEnteringColumn;
      result.cuts = ij;
      result.failedRowCells.assign(problem.n + 2, 0.0);
      for (int j = 1; j <= problem.n + 1; ++j) result.failedRowCells[j] = t.at(failedRow, j);
      result.ij = ij;
      result.m1 = m1;
      result.m0 = failedRow;
      result.k = k;
      return result;
    }
    ++ij;
  }
}

}  // namespace ip
