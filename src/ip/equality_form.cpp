#include "ip/equality_form.h"

#include <cmath>

#include "core/bigm_model.h"

namespace ip {

namespace {
constexpr double kPrimalPivotMin = 0.00001;  // the primal steps pivot only on cells above this
constexpr double kDualPivotMax = 0.0001;     // the dual steps only on cells below minus this
constexpr float kOptimalCheck = 0.0001f;     // no check-row entry below minus this: optimal
// A value this close to zero is zero for feasibility: an artificial above it is a violated
// row.
constexpr double kFeasibility = 1e-6;
// A right-hand side below minus this makes a dual step. The small margin of every cut
// coefficient leaves values that should be 0 a few millionths off; the cleaning of each
// round takes everything within 0.0001 of 0 as 0, and so does this test.
constexpr double kNegativeRightHandSide = 0.0001;
}  // namespace

bool IsWholeValue(double x) { return x - std::floor(x + 0.00001) <= 0.0001; }

core::ColumnRange ArtificialColumns(const EqualityProblem& problem) {
  return core::ColumnRange{problem.n + 1, problem.n + problem.m};
}

core::Tableau BuildEqualityTableau(const EqualityProblem& problem) {
  core::LinearModel model = core::LinearModel::Sized(problem.n, problem.m);
  model.maximise = true;
  core::BigMCosts costs;
  costs.decision.assign(static_cast<size_t>(problem.n) + 1, 0.0);
  for (int j = 1; j <= problem.n; ++j) costs.decision[j] = model.c[j] = problem.cost.at(j);
  costs.artificial = -kBigM;
  for (int i = 1; i <= problem.m; ++i) {
    const std::vector<double>& row = problem.row.at(i);
    for (int j = 1; j <= problem.n; ++j) model.a[i][j] = row.at(j);
    model.rhs[i] = row.at(problem.n + 1);
  }
  return core::BuildBigMTableau(model, costs);
}

core::PrimalRule EqualityPrimalRule(const EqualityProblem& problem) {
  core::PrimalRule rule;
  rule.form = core::SenseForm::kMaximise;
  rule.enterable = problem.n;
  rule.enterTolerance = kOptimalCheck;
  rule.enterPrecision = core::Precision::kSingle;
  rule.ratioStart = core::kInfinity;
  rule.pivotTolerance = kPrimalPivotMin;
  rule.update = core::CheckRowUpdate::kRecomputeAll;
  return rule;
}

core::DualRule EqualityDualRule(const EqualityProblem& problem) {
  core::DualRule rule;
  rule.leaving = core::DualLeaving::kLastNegative;
  rule.barred = ArtificialColumns(problem);  // an artificial stays out once the cutting starts
  rule.ratioStart = core::kInfinity;
  rule.pivotTolerance = kDualPivotMax;
  rule.update = core::CheckRowUpdate::kRecomputeAll;
  rule.rhsTolerance = kNegativeRightHandSide;
  rule.checkTolerance = core::kInfinity;
  return rule;
}

core::CutRule EqualityCutRule(const EqualityProblem& problem) {
  core::CutRule rule;
  rule.floorNudge = 0.0000001;
  // A cell within 0.0001 of a whole number is whole, as for the values in the rounds: the
  // margins of earlier cuts leave such cells a little off, and a cut built from that little
  // has no cell a dual step may pivot on.
  rule.wholeBand = 0.0001;
  rule.margin = 0.00000001;
  rule.zeroColumns = ArtificialColumns(problem);
  rule.update = core::CheckRowUpdate::kRecomputeAll;
  return rule;
}

core::SolveResult SolveEqualityLinear(core::Tableau& t, const EqualityProblem& problem,
                                      int pivotCap) {
  return core::SolveWithPhaseOne(t, EqualityPrimalRule(problem), pivotCap,
                                 ArtificialColumns(problem), kFeasibility);
}

core::SolveResult StartCutting(core::Tableau& t, const EqualityProblem& problem, int pivotCap) {
  const core::ColumnRange artificial = ArtificialColumns(problem);
  for (int j = artificial.first; j <= artificial.last; ++j) t.a(0, j) = 0.0;
  const core::RunResult out =
      core::DriveOutArtificials(t, artificial, kFeasibility, core::CheckRowUpdate::kRecomputeAll);
  t.RecomputeCheckRow(1, t.rhsColumn());
  core::SolveResult result;
  result.lastColumn = out.lastColumn;
  if (out.pivots == 0) return result;
  // The new basis holds the same point; the primal steps make its check row optimal again.
  const core::RunResult run = core::RunPrimal(t, EqualityPrimalRule(problem), pivotCap);
  if (run.pivots > 0) result.lastColumn = run.lastColumn;
  result.end = run.end == core::RunEnd::kOptimal     ? core::SolveEnd::kOptimal
               : run.end == core::RunEnd::kUnbounded ? core::SolveEnd::kUnbounded
                                                     : core::SolveEnd::kStepCap;
  return result;
}

core::TidyRule EqualityTidyRule() {
  core::TidyRule rule;
  rule.roundUp = 0.99999;
  rule.roundDown = 0.000001;
  rule.zeroBelow = 0.0001;
  return rule;
}

BasisSnapshot Snapshot(const core::Tableau& t) {
  BasisSnapshot shot;
  shot.rows.resize(static_cast<size_t>(t.rows()) + 1);
  for (int i = 1; i <= t.rows(); ++i) {
    shot.rows[i] = BasisRow{t.p(i), t.a(i, t.rhsColumn()), t.a(i, 0)};
  }
  shot.checkLast = t.a(t.checkRow(), t.rhsColumn());
  return shot;
}

}  // namespace ip
