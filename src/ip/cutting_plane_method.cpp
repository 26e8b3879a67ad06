#include "ip/cutting_plane_method.h"

#include <cmath>

#include "ip/intprog_old_input.h"

namespace ip {

namespace {

std::vector<float> BasisValues(const BasisSnapshot& basis, int n) {
  std::vector<float> values(n + 1, 0.0f);
  for (int i = 1; i <= basis.m(); ++i) {
    const int column = basis.rows[i].column;
    if (column >= 1 && column <= n) values[column] = static_cast<float>(basis.rows[i].value);
  }
  return values;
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
    if (IsWholeValue(x)) continue;
    const double f = x - std::floor(x);
    if (f > best) {
      best = f;
      source = i;
    }
  }
  *fraction = best;
  return source;
}

void SetPoint(const EqualityProblem& problem, const BasisSnapshot& basis,
              CuttingPlaneResult& result) {
  result.values = BasisValues(basis, problem.n);
  result.check = CheckRows(problem, result.values);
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
  EqualityTableau t(problem, options.maxCuts + 1);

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
    SetPoint(problem, result.linear, result);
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
      result.outcome = CutOutcome::kCutWhole;
      result.integer = t.snapshot();
      result.integerObjective = BasisObjective(result.integer, problem.n);
      SetPoint(problem, result.integer, result);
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
