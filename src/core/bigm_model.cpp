#include "core/bigm_model.h"

#include <algorithm>
#include <cmath>

namespace core {

LinearModel LinearModel::Sized(int n, int m) {
  LinearModel model;
  model.n = n;
  model.m = m;
  model.c.assign(static_cast<size_t>(n) + 1, 0.0);
  model.a.assign(static_cast<size_t>(m) + 1, std::vector<double>(static_cast<size_t>(n) + 1, 0.0));
  model.relation.assign(static_cast<size_t>(m) + 1, Relation::kEqual);
  model.rhs.assign(static_cast<size_t>(m) + 1, 0.0);
  return model;
}

int LinearModel::Inequalities() const {
  int count = 0;
  for (int i = 1; i <= m; ++i) count += relation[i] != Relation::kEqual ? 1 : 0;
  return count;
}

namespace {

// Row i of WithNonNegativeRhs(model): a row with a right-hand side below 0 is multiplied by
// -1 and its inequality turned round.
bool Turned(const LinearModel& model, int i) { return model.rhs[i] < 0; }

double TurnedValue(bool turned, double x) { return turned ? -1.0 * x : x; }

Relation TurnedRelation(bool turned, Relation relation) {
  if (!turned || relation == Relation::kEqual) return relation;
  return relation == Relation::kLess ? Relation::kGreater : Relation::kLess;
}

}  // namespace

LinearModel WithNonNegativeRhs(const LinearModel& model) {
  LinearModel turned = model;
  for (int i = 1; i <= model.m; ++i) {
    if (!Turned(model, i)) continue;
    for (int j = 1; j <= model.n; ++j) turned.a[i][j] = TurnedValue(true, model.a[i][j]);
    turned.rhs[i] = TurnedValue(true, model.rhs[i]);
    turned.relation[i] = TurnedRelation(true, model.relation[i]);
  }
  return turned;
}

// The rows are read through WithNonNegativeRhs's rule row by row rather than from a turned
// copy: a transportation model holds 51 dense rows of 638 columns, and copying it on every
// build cost more than the simplex run on text cells.
Tableau BuildBigMTableau(const LinearModel& model, const BigMCosts& costs, const BigMForm& form) {
  const int n = model.n;
  const int m = model.m;
  const int nk = model.SlackEnd();
  Tableau t(m, nk + m);
  t.setCellRule(form.cells);
  for (int j = 1; j <= n; ++j) t.store(0, j, costs.decision[j]);
  int slack = n;
  for (int i = 1; i <= m; ++i) {
    const bool turned = Turned(model, i);
    const Relation relation = TurnedRelation(turned, model.relation[i]);
    for (int j = 1; j <= n; ++j) {
      // The cells start at +0: a +0 coefficient needs no store (a -0 of a turned row does).
      const double value = TurnedValue(turned, model.a[i][j]);
      if (value != 0.0 || std::signbit(value)) t.store(i, j, value);
    }
    if (relation != Relation::kEqual) {
      ++slack;
      t.store(i, slack, relation == Relation::kLess ? 1.0 : -1.0);
      t.store(0, slack, costs.slack);
    }
    t.store(i, nk + m + 1, TurnedValue(turned, model.rhs[i]));
    t.store(i, nk + i, 1.0);
    t.store(0, nk + i, costs.artificial);
    t.p(i) = nk + i;
    t.store(i, 0, costs.artificial);
  }
  t.RecomputeCheckRow(1, nk + m + 1);
  return t;
}

double ArtificialTolerance(const LinearModel& model, const BigMForm& form) {
  double scale = 1.0;
  double sum = 0.0;
  for (int i = 1; i <= model.m; ++i) {
    scale = std::max(scale, std::fabs(model.rhs[i]));
    sum += std::fabs(model.rhs[i]);
  }
  if (form.toleranceScale == RhsScale::kSum) scale = std::max(1.0, sum);
  return form.toleranceFactor * scale;
}

namespace {

// Every column costs 0 but the artificial ones, which cost `artificial`.
BigMCosts ArtificialCosts(const LinearModel& model, double artificial) {
  BigMCosts costs;
  costs.decision.assign(static_cast<size_t>(model.n) + 1, 0.0);
  costs.artificial = artificial;
  return costs;
}

// The basic artificial row with the largest value (the first of equal ones); the first row
// when no artificial is basic.
int LargestArtificialRow(const Tableau& t, ColumnRange artificial) {
  int chosen = 0;
  for (int i = 1; i <= t.rows(); ++i) {
    if (!artificial.Contains(t.p(i))) continue;
    if (chosen == 0 || t.a(i, t.rhsColumn()) > t.a(chosen, t.rhsColumn())) chosen = i;
  }
  return chosen == 0 ? 1 : chosen;
}

}  // namespace

int UnsatisfiedRow(const Tableau& t, const LinearModel& model, const BigMForm& form) {
  const ColumnRange artificial = model.Artificial();
  if (const int row = FirstArtificialAboveZero(t, artificial, ArtificialTolerance(model, form)))
    return row;
  if (BasisMeetsRows(BuildBigMTableau(model, ArtificialCosts(model, 0.0)), t, artificial)) return 0;
  return LargestArtificialRow(t, artificial);
}

std::optional<bool> Feasible(const LinearModel& model) {
  Tableau t = BuildBigMTableau(model, ArtificialCosts(model, 1.0));
  const Tableau initial = t;
  PrimalRule rule;
  rule.form = SenseForm::kMinimise;
  rule.enterable = model.SlackEnd();
  rule.enterTolerance = 1e-9;
  rule.update = CheckRowUpdate::kRecomputeAll;
  const RunResult run = RunPrimal(t, rule, kPhaseOneCap);
  if (run.end != RunEnd::kOptimal) return std::nullopt;
  return t.a(t.checkRow(), t.rhsColumn()) <= ArtificialTolerance(model) * model.m &&
         BasisMeetsRows(initial, t, model.Artificial());
}

BigMVerdict UnboundedVerdict(const Tableau& t, int column, const LinearModel& model) {
  const ColumnRange artificial = model.Artificial();
  bool doubtful = artificial.Contains(column) || UnsatisfiedRow(t, model) != 0;
  for (int i = 1; i <= t.rows(); ++i) {
    if (artificial.Contains(t.p(i)) && t.a(i, column) < 0.0) doubtful = true;
  }
  if (!doubtful) return BigMVerdict::kUnbounded;
  const std::optional<bool> feasible = Feasible(model);
  if (feasible && !*feasible) return BigMVerdict::kInfeasible;
  return BigMVerdict::kArtificialLeft;
}

}  // namespace core
