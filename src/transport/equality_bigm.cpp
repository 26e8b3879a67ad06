/*
 * Builds and judges the big-M tableau of an equality programme. BigMFor picks the artificial cost,
 * and BigMTableau lays out the start with every artificial basic. EqualityRule and StepCapFor set
 * up the engine's run, and ArtificialAboveZero with ArtificialTolerance decide afterwards whether
 * the final basis still rests on an artificial column.
 */
#include "transport/equality_bigm.h"

#include <algorithm>
#include <cmath>

#include "core/cell_text.h"

namespace transport {

double BigMFor(const EqualityProgramme& programme) {
  double largest = 0.0;
  for (int c = 1; c <= programme.variables; ++c) largest = std::max(largest, std::fabs(programme.cost[c]));
  // With 8 equations and largest |cost| 9 the bound is ceil(144)+1 = 145, so kBaseBigM is used;
  // with 8 rows only a |cost| above about 6250 raises it.
  const double bound = std::ceil(2.0 * programme.equations() * largest) + 1.0;
  return std::max(kBaseBigM, bound);
}

core::Tableau BigMTableau(const EqualityProgramme& programme, double artificialCost) {
  const int v = programme.variables;
  const int r = programme.equations();
  core::Tableau t(r, v + r);
  t.setCellRule(core::CellRule::kText15);
  const int g = t.rhsColumn();
  for (int c = 1; c <= v; ++c) t.store(0, c, programme.cost[c]);
  for (int i = 1; i <= r; ++i) {
    t.store(0, v + i, artificialCost);
    // Column 0 holds each row's basic cost, which the check row below is computed from.
    t.store(i, 0, artificialCost);
    t.p(i) = v + i;
    for (int c : programme.rows[i]) t.store(i, c, 1.0);
    t.store(i, v + i, 1.0);
    t.store(i, g, programme.rhs[i]);
  }
  t.RecomputeCheckRow(1, g);
  return t;
}

int ArtificialAboveZero(const core::Tableau& t, int variables, double tolerance) {
  for (int i = 1; i <= t.rows(); ++i) {
    if (t.p(i) > variables && t.a(i, t.rhsColumn()) > tolerance) return i;
  }
  return 0;
}

double ArtificialTolerance(const EqualityProgramme& programme) {
  double total = 0.0;
  for (int i = 1; i <= programme.equations(); ++i) total += std::fabs(programme.rhs[i]);
  // Right-hand sides summing to 20 give a tolerance of 2e-8; a total below 1 keeps it at 1e-9.
  return 1e-9 * std::max(1.0, total);
}

core::PrimalRule EqualityRule(const EqualityProgramme& programme, double bigM,
                              core::SenseForm form, double pivotTolerance) {
  core::PrimalRule rule;
  rule.form = form;
  rule.enterable = programme.variables;
  rule.enterTolerance = 0.0001;
  rule.enterPrecision = bigM > kBaseBigM ? core::Precision::kDouble : core::Precision::kSingle;
  rule.ratioStart = core::kInfinity;
  rule.pivotTolerance = pivotTolerance;
  rule.update = core::CheckRowUpdate::kRecomputeEnterableAndRhs;
  return rule;
}

int StepCapFor(const EqualityProgramme& programme) {
  // For V=16 and R=8 the cap is 20·24+100 = 580 pivots.
  return 20 * (programme.variables + programme.equations()) + 100;
}

}  // namespace transport
