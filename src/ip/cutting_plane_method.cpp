#include "ip/cutting_plane_method.h"

#include <cmath>
#include <optional>

#include "ip/integer_point.h"

namespace ip {

namespace {

// Whole within 0.0001 either way: the margins of the cuts leave the values of the rounds a
// little off their whole numbers, below as well as above.
bool WholeInRounds(double x) {
  const double f = x - std::floor(x);
  return f <= 0.0001 || f >= 0.9999;
}

bool EveryRowWhole(const core::Tableau& t) {
  for (int i = 1; i <= t.rows(); ++i) {
    if (!IsWholeValue(t.a(i, t.rhsColumn()))) return false;
  }
  return true;
}

// The decision row with the largest fraction among those that are not whole; 0 when every
// decision variable in the basis is whole. On equal fractions the first row wins.
int SourceRow(const core::Tableau& t, int n0) {
  double best = 0.0000001;
  int source = 0;
  for (int i = 1; i <= t.rows(); ++i) {
    if (!IsDecisionColumn(t.p(i), n0)) continue;
    const double x = t.a(i, t.rhsColumn());
    if (WholeInRounds(x)) continue;
    const double f = x - std::floor(x);
    if (f > best) {
      best = f;
      source = i;
    }
  }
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
    sum = static_cast<float>(static_cast<double>(sum) +
                             static_cast<double>(values[j]) * problem.cost[j]);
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
  core::Tableau t = BuildEqualityTableau(problem);
  const core::SolveResult linear = SolveEqualityLinear(t, problem, options.pivotCap);
  switch (linear.end) {
    case core::SolveEnd::kUnbounded:
      result.outcome = CutOutcome::kUnbounded;
      return result;
    case core::SolveEnd::kInfeasible:
      result.outcome = CutOutcome::kInfeasible;
      return result;
    case core::SolveEnd::kStepCap:
      result.outcome = CutOutcome::kStepCap;
      result.cap = CapStage::kSimplex;
      return result;
    case core::SolveEnd::kOptimal:
      break;
  }
  result.linear = Snapshot(t);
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

  const core::SolveResult start = StartCutting(t, problem, options.pivotCap);
  if (start.end != core::SolveEnd::kOptimal) {
    result.outcome = CutOutcome::kStepCap;
    result.cap = CapStage::kSimplex;
    return result;
  }
  const core::DualRule dual = EqualityDualRule(problem);
  const core::CutRule cutRule = EqualityCutRule(problem);
  int ij = 1;
  // The column that entered at the last pivot: the no-solution line prints it.
  int k = start.lastColumn != 0 ? start.lastColumn : linear.lastColumn;
  for (;;) {
    core::TidyTableau(t, EqualityTidyRule());
    const int source = SourceRow(t, n0);
    result.cuts = ij - 1;
    // The stop test comes before the cut limit, so the tableau of the last cut is reported.
    if (source == 0) {
      result.integer = Snapshot(t);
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
    if (const std::optional<int> negative = core::ChooseDualLeaving(t, dual)) {
      if (const std::optional<int> column = core::ChooseDualEntering(t, dual, *negative)) {
        k = *column;
      }
    }
    core::AppendCut(t, source, cutRule);
    const int m1 = t.rows();
    const core::DualRunResult steps = core::RunDual(t, dual, options.pivotCap);
    if (steps.pivots > 0) k = steps.lastColumn;
    if (steps.end == core::DualEnd::kStepCap) {
      result.outcome = CutOutcome::kStepCap;
      result.cap = CapStage::kDualSteps;
      result.cuts = ij;
      return result;
    }
    if (steps.end == core::DualEnd::kNoPartner) {
      const int failedRow = steps.row;
      result.outcome = CutOutcome::kNoEnteringColumn;
      result.cuts = ij;
      result.failedRowCells.assign(problem.n + 2, 0.0);
      for (int j = 1; j <= problem.n + 1; ++j) result.failedRowCells[j] = t.a(failedRow, j);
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
