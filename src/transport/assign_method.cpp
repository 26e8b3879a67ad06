#include "transport/assign_method.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"
#include "transport/transport_method.h"

namespace transport {
namespace {

constexpr double kCleanBelow = 0.0001;      // |x| below this becomes 0
constexpr double kSnapUp = 0.99999;         // a fractional part above this rounds up
constexpr double kSnapDown = 0.000001;      // one below this rounds down
constexpr double kFractionalCell = 0.0001;  // a source row needs a cell this fractional
constexpr double kStopFraction = 0.01;      // whole enough: the phase ends
constexpr double kNegativeCell = -0.0001;   // a pivot candidate of a row to repair or a cut
constexpr double kRatioFloor = -99999999.0;

double Fraction(double x) { return x - std::floor(x); }

// Clean and snap, rows 1..row count, columns 1..K+1.
void CleanAndSnap(core::Tableau& t) {
  for (int i = 1; i <= t.rows(); ++i) {
    for (int c = 1; c <= t.rhsColumn(); ++c) {
      if (std::fabs(t.a(i, c)) < kCleanBelow) t.store(i, c, 0.0);
    }
  }
  for (int i = 1; i <= t.rows(); ++i) {
    for (int c = 1; c <= t.rhsColumn(); ++c) {
      double x = t.a(i, c);
      const double f = Fraction(x);
      if (f > kSnapUp)
        x = std::floor(x) + 1.0;
      else if (f < kSnapDown)
        x = std::floor(x);
      if (std::fabs(x) < kCleanBelow) x = 0.0;
      t.store(i, c, x);
    }
  }
}

// The source row: the largest fractional right-hand side among rows 1..row count - 1 whose
// row has a fractional cell in columns 1..K-1. 0 and *best = 0 when there is none.
int SourceRow(const core::Tableau& t, double* best) {
  int source = 0;
  *best = 0.0;
  for (int i = 1; i <= t.rows() - 1; ++i) {
    const double f = Fraction(t.a(i, t.rhsColumn()));
    if (!(f > *best)) continue;
    bool fractional = false;
    for (int c = 1; c <= t.columns() - 1 && !fractional; ++c)
      fractional = Fraction(t.a(i, c)) > kFractionalCell;
    if (fractional) {
      source = i;
      *best = f;
    }
  }
  return source;
}

// A row 1..R left negative by an earlier cut: repaired by a pivot in its first column with
// a negative cell. False when there is no such row or no such column.
bool RepairPending(CutTableau& cut) {
  core::Tableau& t = cut.t;
  int row = 0;
  for (int i = 1; i <= cut.cutRow; ++i) {
    if (t.a(i, t.rhsColumn()) < 0.0) row = i;
  }
  if (row == 0) return false;
  for (int c = cut.variables + 1; c <= t.columns() - 1; ++c) {
    const double cell = t.a(row, c);
    if (cell < kNegativeCell && t.a(t.checkRow(), c) / cell > kRatioFloor) {
      core::Pivot(t, row, c, core::CheckRowUpdate::kRecomputeEnterableAndRhs, cut.variables);
      return true;
    }
  }
  return false;
}

// A new cut from source row s in row R, then its dual pivot. False when no column qualifies.
bool CutAndPivot(CutTableau& cut, int s) {
  core::Tableau& t = cut.t;
  const int v = cut.variables;
  const int rowCount = t.rows();
  t.AppendColumn();  // the right-hand side moves one column to the right
  if (cut.cutRow == 0) {
    t.AppendRow();  // the check row moves one row down
    cut.cutRow = t.rows();
  }
  t.p(rowCount + 1) = -1;
  t.store(rowCount + 1, 0, 0.0);
  ++cut.cuts;
  const int k = t.columns();
  const int r = cut.cutRow;
  for (int c = 1; c <= k + 1; ++c) {
    t.store(r, c, c <= v ? 0.0 : -Fraction(t.a(s, c)));
  }
  t.store(r, k, 1.0);
  t.RecomputeCheckRow(v + 1, k + 1);
  int column = 0;
  double best = kRatioFloor;
  for (int c = v + 1; c <= k - 1; ++c) {
    const double cell = t.a(r, c);
    if (!(cell < kNegativeCell)) continue;
    const double ratio = t.a(r + 1, c) / cell;
    if (ratio > best) {
      best = ratio;
      column = c;
    }
  }
  if (column == 0) return false;
  core::Pivot(t, r, column, core::CheckRowUpdate::kRecomputeEnterableAndRhs, v);
  return true;
}

// Every box the limits name, indexed by box number: the boxes as stored, N from record 1.
std::vector<std::string> AssignCells(const AssignInput& input) {
  return core::BoxCells(input.boxes, {{kAssignCountBox, input.count}});
}

}  // namespace

const std::vector<core::BoxLimit>& AssignLimits() {
  static const std::vector<core::BoxLimit> rows = {
      {.box = kAssignCountBox,
       .name = "任务数目",
       .holds = core::BoxHolds::kWhole,
       .lo = 1,
       .hi = kMaxAssignees},
      {.box = kAssignCostBase + 1,
       .name = "第{k}个成本或时间",
       .lo = -kMaxDataMagnitude,
       .hi = kMaxDataMagnitude,
       .runCountBox = kAssignCountBox,
       .runTimesBox = kAssignCountBox},
  };
  return rows;
}

std::optional<core::BoxFault> CheckLimits(const AssignInput& input) {
  return core::CheckBoxes(AssignLimits(), AssignCells(input));
}

core::LinearModel BuildAssignProgramme(int n, const std::vector<std::vector<double>>& cost) {
  const std::vector<double> ones(static_cast<size_t>(n) + 1, 1.0);
  return BuildProgramme(n, n, cost, ones, ones);
}

CutEnd RunCutPhase(CutTableau& cut, int passCap, int* dualPivots) {
  core::Tableau& t = cut.t;
  for (int c = cut.variables + 1; c <= t.columns(); ++c) t.store(0, c, 0.0);
  for (int pass = 0; pass < passCap; ++pass) {
    CleanAndSnap(t);
    double largest = 0.0;
    const int source = SourceRow(t, &largest);
    if (largest < kStopFraction) return CutEnd::kWhole;
    if (RepairPending(cut)) {
      if (dualPivots) ++*dualPivots;
      continue;
    }
    if (!CutAndPivot(cut, source)) return CutEnd::kNoDualColumn;
    if (dualPivots) ++*dualPivots;
  }
  return CutEnd::kCutCap;
}

std::vector<AssignListed> ListBasis(const core::Tableau& t, int n) {
  std::vector<AssignListed> listed;
  for (int row = 1; row <= t.rows(); ++row) {
    const int p = t.p(row);
    const int i = static_cast<int>(std::trunc(static_cast<double>(p) / n - 0.0001)) + 1;
    listed.push_back(AssignListed{row, i, p - n * (i - 1), t.a(row, t.rhsColumn())});
  }
  return listed;
}

AssignResult SolveAssignTable(int n, const std::vector<std::vector<double>>& cost,
                              const AssignSolveRules& rules) {
  AssignResult r;
  r.n = n;
  const core::LinearModel programme = BuildAssignProgramme(n, cost);
  r.bigM = BigMFor(programme);
  const core::PrimalRule rule =
      EqualityRule(programme, r.bigM, core::SenseForm::kMaximise, 0.00001);
  r.cap = rules.cap > 0 ? rules.cap : StepCapFor(programme);
  core::BigMForm form = kTextCellForm;
  form.cells = rules.cells;
  r.final.t = core::BuildBigMTableau(
      programme, TableauCosts(programme, core::SenseForm::kMaximise, r.bigM), form);
  r.final.variables = programme.n;
  const core::RunResult run = core::RunPrimal(r.final.t, rule, r.cap);
  r.pivots = run.pivots;
  if (run.end == core::RunEnd::kUnbounded) {
    r.outcome = AssignOutcome::kUnbounded;
    return r;
  }
  if (run.end == core::RunEnd::kStepCap) {
    r.outcome = AssignOutcome::kStepCap;
    return r;
  }
  if (core::UnsatisfiedRow(r.final.t, programme, form) != 0) {
    r.outcome = AssignOutcome::kInfeasible;
    return r;
  }
  const CutEnd end =
      rules.cutPhase ? RunCutPhase(r.final, kCutPassCap, &r.dualPivots) : CutEnd::kWhole;
  const core::Tableau& t = r.final.t;
  r.listed = ListBasis(t, n);
  r.leastCost = -t.a(t.checkRow(), t.rhsColumn());
  if (end == CutEnd::kNoDualColumn) {
    r.outcome = AssignOutcome::kNoDualColumn;
  } else if (end == CutEnd::kCutCap) {
    r.outcome = AssignOutcome::kCutCap;
  } else {
    r.outcome = AssignOutcome::kOptimal;
    for (int i = 1; i <= r.final.cutRow; ++i) {
      if (t.a(i, t.rhsColumn()) < 0.0) r.outcome = AssignOutcome::kNegativeRhs;
    }
  }
  return r;
}

AssignResult SolveAssign(const AssignInput& input, int cap) {
  if (auto fault = CheckLimits(input)) {
    AssignResult r;
    r.input = input;
    r.fault = fault;
    r.outcome = AssignOutcome::kRefused;
    return r;
  }
  // The rows of AssignLimits: N, then the costs in index order.
  const std::vector<core::BoxLimit>& rows = AssignLimits();
  const std::vector<std::string> cells = AssignCells(input);
  const int n = static_cast<int>(core::BoxValue(rows[0], cells));
  std::vector<std::vector<double>> cost(static_cast<size_t>(n) + 1,
                                        std::vector<double>(n + 1, 0.0));
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) cost[i][j] = core::BoxValue(rows[1], cells, (i - 1) * n + j);
  }
  AssignResult r = SolveAssignTable(n, cost, AssignSolveRules{core::CellRule::kText15, true, cap});
  r.input = input;
  return r;
}

}  // namespace transport
