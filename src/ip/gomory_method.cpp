#include "ip/gomory_method.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "lp/linprog_method.h"

namespace ip {

namespace {

using core::ParseNumber;
using core::Tableau;

// The entering and ratio tests ignore what only the rounding of earlier pivots keeps from 0.
constexpr double kRoundingTolerance = 1e-9;
// A check-row entry from -this up counts as 0 or more for the dual step (its entries carry
// the big-M costs, so their rounding noise is larger).
constexpr double kCheckTolerance = 1e-7;

// The zero fill before the echo: in grid rows 0..M an empty box of columns 1..N+1 becomes
// "0" (this reaches the relation box of every row).
void ZeroFill(int n, int m, std::vector<std::string>& boxes) {
  for (int r = 0; r <= m; ++r) {
    for (int c = 1; c <= n + 1; ++c) {
      std::string& box = boxes[lp::CoefficientBox(r, c)];
      if (box.empty()) box = "0";
    }
  }
}

bool IsDecision(int column, int n) { return column >= 1 && column <= n; }

// The model the tableau takes: each row multiplied by its factor so that its slack takes
// whole values at whole points.
core::LinearModel ScaledRows(const lp::LinprogModel& model, const std::vector<double>& factor) {
  core::LinearModel rows = model.normalised;
  for (int i = 1; i <= model.m; ++i) {
    for (int j = 1; j <= model.n; ++j) rows.a[i][j] = factor[i] * rows.a[i][j];
    rows.rhs[i] = factor[i] * rows.rhs[i];
  }
  return rows;
}

LinearEnd FromVerdict(core::BigMVerdict verdict) {
  switch (verdict) {
    case core::BigMVerdict::kUnbounded:
      return LinearEnd::kUnbounded;
    case core::BigMVerdict::kInfeasible:
      return LinearEnd::kInfeasible;
    case core::BigMVerdict::kArtificialLeft:
      break;
  }
  return LinearEnd::kArtificialLeft;
}

// The decision variables in the basis, in row order, and the objective with its entered
// sign (the tableau holds a minimisation negated).
void ReadValues(const Tableau& t, const lp::LinprogModel& model, std::vector<double>& values,
                std::vector<ListedValue>& listed, double& objective) {
  const int rhs = t.rhsColumn();
  values.assign(model.n + 1, 0.0);
  listed.clear();
  double sum = 0;
  for (int i = 1; i <= t.rows(); ++i) {
    const int column = t.p(i);
    if (!IsDecision(column, model.n)) continue;
    const double value = t.a(i, rhs);
    values[column] = value;
    listed.push_back({column, value});
    sum += value * t.a(0, column);
  }
  objective = model.maximise ? sum : -sum;
}

void Tidy(Tableau& t) { core::TidyTableau(t, GomoryTidyRule()); }

// Form9's source row: the decision row with the largest fractional right-hand side above
// kWholeTolerance (the lower row on ties); 0 when every decision value is whole.
int LargestFraction(const Tableau& t, int n) {
  double best = kWholeTolerance;
  int chosen = 0;
  for (int i = 1; i <= t.rows(); ++i) {
    const double f = FractionalPart(t.a(i, t.rhsColumn()));
    if (IsDecision(t.p(i), n) && f > best) {
      best = f;
      chosen = i;
    }
  }
  return chosen;
}

// Form11's source row: the column N+1..nc with the smallest check-row entry above
// kWholeTolerance, then, among the decision rows whose right-hand side is fractional (a row
// with a whole right-hand side gives a cut that nothing violates), the row whose entry in
// that column has the smallest fractional part (the lower row on ties); 0 when no column or
// no row qualifies.
int SmallestCheckEntry(const Tableau& t, int n) {
  const int check = t.checkRow();
  double best = 9999999;
  int column = 0;
  for (int j = n + 1; j <= t.columns(); ++j) {
    const double entry = t.a(check, j);
    if (entry < best && entry > kWholeTolerance) {
      column = j;
      best = entry;
    }
  }
  if (column == 0) return 0;
  double least = 99;
  int chosen = 0;
  for (int i = 1; i <= t.rows(); ++i) {
    if (!IsDecision(t.p(i), n) || FractionalPart(t.a(i, t.rhsColumn())) <= kWholeTolerance)
      continue;
    double f = FractionalPart(t.a(i, column));
    if (f < kWholeTolerance) f = 0;
    if (f < least) {
      least = f;
      chosen = i;
    }
  }
  return chosen;
}

// The cut from row `source`: sum over j of -frac(a(source, j))·x(j) + s = -f0, a new row
// before the check row with its own slack column s before the right-hand side; the slack is
// the row's basic column until a dual step pivots on the row.
void AppendCut(Tableau& t, int source, CutIteration& it) {
  it.sourceRhs = core::AppendCut(t, source, GomoryCutRule());
  it.fraction = FractionalPart(it.sourceRhs);
}

// A slack or surplus column that the rule shuts out and whose check-row entry would still
// improve the objective: the vertex is no optimum. 0 when there is none.
int ShutOutImprovingColumn(const Tableau& t, const core::PrimalRule& rule, int nk) {
  if (rule.enterable <= 0) return 0;
  for (int j = rule.enterable + 1; j <= nk; ++j) {
    if (t.a(t.checkRow(), j) < -kCheckTolerance) return j;
  }
  return 0;
}

void RunLinearPhase(GomoryResult& r, const core::BigMCosts& costs, const GomoryRules& rules) {
  const lp::LinprogModel& model = r.model;
  const core::LinearModel rows = ScaledRows(model, r.rowFactor);
  r.nk = model.n + model.inequalities;
  r.initial = core::BuildBigMTableau(rows, costs);
  if (rules.labelCostRow) r.initial.p(0) = model.n;
  Tableau t = r.initial;
  const core::RunResult run = core::RunPrimal(t, rules.primal, kGomoryPivotCap);
  r.pivots = run.pivots;
  r.linearFinal = t;
  switch (run.end) {
    case core::RunEnd::kStepCap:
      r.linearEnd = LinearEnd::kStepCap;
      return;
    case core::RunEnd::kUnbounded:
      r.linearEnd = FromVerdict(core::UnboundedVerdict(t, run.column, rows));
      return;
    case core::RunEnd::kOptimal:
      break;
  }
  std::vector<double> values;
  ReadValues(t, model, values, r.linearListed, r.linearObjective);
  r.values = values;
  r.shortColumn = ShutOutImprovingColumn(t, rules.primal, r.nk);
  if (r.shortColumn > 0) {
    r.linearEnd = LinearEnd::kStoppedShort;
    return;
  }
  r.linearCheckRow = FirstBrokenRow(model, values, &r.linearCheckLhs);
  if (r.linearCheckRow > 0) {
    r.linearEnd = LinearEnd::kCheckFailed;
  } else if (core::UnsatisfiedRow(t, rows) != 0) {
    // The check passes "=" rows within 0.001: a basis that keeps an artificial holds no point
    // of the rows, however small the gap (supplies of 10.001 against demands of 10).
    r.linearEnd = LinearEnd::kArtificialLeft;
  } else {
    r.linearEnd = LinearEnd::kOptimal;
  }
}

bool IsFractional(double x, const GomoryRules& rules) {
  const double f = FractionalPart(x);
  if (rules.twoSidedWhole) return f > rules.wholeBand && 1.0 - f > rules.wholeBand;
  return f >= rules.wholeBand;
}

void RunIntegerPhase(GomoryResult& r, const GomoryRules& rules) {
  const lp::LinprogModel& model = r.model;
  const int n = model.n;
  Tableau t = r.linearFinal;
  // INTPROG0 takes no fraction up to 0.0001 as whole here; only what tidying would round
  // down counts. A value just below a whole number starts the iterations, whose first
  // tidying makes it whole.
  bool whole = true;
  for (int i = 1; i <= t.rows(); ++i) {
    if (IsDecision(t.p(i), n) && IsFractional(t.a(i, t.rhsColumn()), rules)) whole = false;
  }
  // Whole values that break a row are no integer solution: the cuts run, and the listing
  // says what the values are.
  if (whole && r.linearEnd == LinearEnd::kOptimal) {
    // The listing above shows the optimum as it stands; the values taken as whole are the
    // tidied ones.
    r.integerEnd = IntegerEnd::kLinearWhole;
    Tidy(t);
    r.final = t;
    ReadValues(t, model, r.values, r.listed, r.objective);
    return;
  }
  if (r.fractionalRow > 0) {  // a cut needs whole slack values
    r.integerEnd = IntegerEnd::kRowNotWhole;
    return;
  }
  const bool keepTableaux = rules.keepTableaux && model.m < 5;
  const core::DualRule dual = GomoryDualRule();
  const int cap = rules.cutCap > 0 ? rules.cutCap : n + kExtraCuts;
  t.p(0) = n;
  int iteration = 0;
  for (;;) {
    if (iteration >= cap) {
      r.integerEnd = IntegerEnd::kCutCap;
      break;
    }
    ++iteration;
    Tidy(t);
    int source = LargestFraction(t, n);
    if (source == 0) {
      ReadValues(t, model, r.values, r.listed, r.objective);
      r.checkRow = FirstBrokenRow(model, r.values, &r.checkLhs);
      r.integerEnd = r.checkRow > 0 ? IntegerEnd::kCheckFailed : IntegerEnd::kFound;
      break;
    }
    CutIteration it;
    it.t = iteration;
    if (rules.source == CutSource::kSmallestCheckEntry) {
      const int own = SmallestCheckEntry(t, n);
      if (own > 0) {
        source = own;
      } else {
        it.fallback = true;
      }
    }
    it.sourceRow = source;
    it.sourceLabel = t.p(source);
    AppendCut(t, source, it);
    if (keepTableaux) it.withCut = t;
    // Dual steps until every right-hand side is 0 or more: a tableau with a negative value
    // is no point of the problem, whatever its decision rows hold.
    bool feasible = false;
    while (it.dualSteps < kDualStepCap) {
      core::PivotChoice choice;
      const core::StepStatus status = core::DualStep(t, dual, &choice);
      if (status == core::StepStatus::kOptimal) {
        feasible = true;
        break;
      }
      if (status == core::StepStatus::kNoPartner) {
        it.noEnteringColumn = true;
        break;
      }
      ++it.dualSteps;
      if (keepTableaux) it.steps.push_back(DualStepShown{choice, t});
    }
    if (!feasible && !it.noEnteringColumn) {
      feasible = core::DualStep(t, dual) == core::StepStatus::kOptimal;
    }
    r.cuts.push_back(std::move(it));
    if (r.cuts.back().noEnteringColumn) {
      r.integerEnd = IntegerEnd::kNoIntegerSolution;
      break;
    }
    if (!feasible) {
      r.integerEnd = IntegerEnd::kDualStepCap;
      break;
    }
  }
  r.iterations = iteration;
  r.final = t;
}

// Both phases on a model with valid relations and its row factors set.
void RunPhases(GomoryResult& r, const core::BigMCosts& costs, const GomoryRules& rules) {
  RunLinearPhase(r, costs, rules);
  const bool cuts = r.linearEnd == LinearEnd::kOptimal ||
                    (r.linearEnd == LinearEnd::kCheckFailed && rules.cutsAfterFailedCheck);
  if (cuts) RunIntegerPhase(r, rules);
}

}  // namespace

core::PrimalRule GomoryPrimalRule() {
  core::PrimalRule rule;
  rule.form = core::SenseForm::kMaximise;
  rule.enterable = 0;  // every column, the artificial ones too
  rule.enterTolerance = kRoundingTolerance;
  rule.ratioStart = core::kInfinity;  // a start of 99999 would refuse longer steps
  rule.pivotTolerance = kRoundingTolerance;
  rule.update = core::CheckRowUpdate::kEliminate;
  return rule;
}

core::DualRule GomoryDualRule() {
  core::DualRule rule;
  rule.ratioStart = core::kInfinity;  // a start of 99999 would refuse the big-M columns
  rule.pivotTolerance = kRoundingTolerance;
  rule.update = core::CheckRowUpdate::kEliminate;
  rule.rhsTolerance = kRoundingTolerance;
  rule.checkTolerance = kCheckTolerance;
  return rule;
}

core::CutRule GomoryCutRule() {
  core::CutRule rule;  // exact fractions, every column, the check row carried
  rule.update = core::CheckRowUpdate::kEliminate;
  return rule;
}

int LargestFractionSourceRow(const core::Tableau& t, int n) { return LargestFraction(t, n); }

int SmallestCheckEntrySourceRow(const core::Tableau& t, int n) { return SmallestCheckEntry(t, n); }

double FractionalPart(double x) { return x - std::floor(x); }

core::TidyRule GomoryTidyRule() {
  core::TidyRule rule;
  rule.roundUp = kRoundUpFraction;
  rule.roundDown = kWholeTolerance;
  rule.zeroBelow = kWholeTolerance;
  return rule;
}

double TidyCell(double x) { return core::TidyValue(x, GomoryTidyRule()); }

bool IsWholeAfterTidying(double x) { return FractionalPart(TidyCell(x)) <= kWholeTolerance; }

std::optional<int> WholeRowFactor(const std::vector<double>& numbers) {
  for (int k = 1; k <= kMaxRowFactor; ++k) {
    bool whole = true;
    for (double x : numbers) {
      const double scaled = k * x;
      if (std::fabs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, std::fabs(scaled))) {
        whole = false;
        break;
      }
    }
    if (whole) return k;
  }
  return std::nullopt;
}

int FirstBrokenRow(const lp::LinprogModel& model, const std::vector<double>& values, double* lhs) {
  const std::vector<double> sums = lp::RowSums(model, values);
  const int row = lp::FirstFailingRow(model, sums);
  if (row > 0 && lhs) *lhs = sums[row];
  return row;
}

namespace {

// Each inequality row's factor; the first row that none makes whole, or 0.
int RowFactors(const lp::LinprogModel& model, std::vector<double>& factor) {
  factor.assign(model.m + 1, 1.0);
  for (int i = 1; i <= model.m; ++i) {
    if (model.normalised.relation[i] == core::Relation::kEqual) continue;
    const std::vector<double>& row = model.normalised.a[i];
    std::vector<double> numbers(row.begin() + 1, row.end());
    numbers.push_back(model.normalised.rhs[i]);
    const std::optional<int> k = WholeRowFactor(numbers);
    if (!k) return i;
    factor[i] = *k;
  }
  return 0;
}

}  // namespace

std::optional<GomoryLimitFault> CheckGomoryLimits(const lp::LinprogInput& input) {
  if (std::optional<core::BoxFault> limit = lp::CheckLimits(input)) {
    return GomoryLimitFault{GomoryFault::kLimit, *limit, 0};
  }
  const lp::LinprogModel model = lp::BuildModel(input);
  std::vector<double> factor;
  if (!model.invalidRows.empty()) return std::nullopt;  // said by the report's own lines
  if (const int row = RowFactors(model, factor)) {
    return GomoryLimitFault{GomoryFault::kFractionalRow, {}, row};
  }
  return std::nullopt;
}

GomoryResult SolveGomory(const lp::LinprogInput& input, GomoryScreen screen, int cutCap) {
  if (std::optional<GomoryLimitFault> fault = CheckGomoryLimits(input)) {
    GomoryResult refused;
    refused.screen = screen;
    refused.input = input;
    refused.fault = fault;
    refused.linearEnd = LinearEnd::kRefused;
    return refused;
  }
  const lp::LinprogModel model = lp::BuildModel(input);
  GomoryResult r =
      SolveGomoryModel(model, lp::ScaledBigMCosts(input, model, true), ScreenRules(screen, cutCap));
  r.screen = screen;
  r.input = input;
  ZeroFill(model.n, model.m, r.input.boxes);
  if (r.showInitial) {
    // The big-M flag taken as a whole number; below 0 it leaves the initial tableau out.
    const double flag = ParseNumber(input.bigMFlag);
    const std::optional<int> whole = core::WholeNumber(flag, core::WholeWidth::k32);
    r.showInitial = whole ? *whole >= 0 : flag >= 0;
  }
  return r;
}

GomoryRules ScreenRules(GomoryScreen screen, int cutCap) {
  GomoryRules rules;
  rules.primal = GomoryPrimalRule();
  rules.source = screen == GomoryScreen::kForm11 ? CutSource::kSmallestCheckEntry
                                                 : CutSource::kLargestFraction;
  rules.keepTableaux = screen == GomoryScreen::kForm10;
  rules.wholeBand = kWholeTolerance;
  rules.cutCap = cutCap;
  return rules;
}

GomoryResult SolveGomoryModel(const lp::LinprogModel& model, const core::BigMCosts& costs,
                              const GomoryRules& rules) {
  GomoryResult r;
  r.model = model;
  if (!model.invalidRows.empty()) {
    r.linearEnd = LinearEnd::kInvalidRelation;
    return r;
  }
  r.fractionalRow = RowFactors(r.model, r.rowFactor);
  r.showInitial = model.m < 5;
  RunPhases(r, costs, rules);
  return r;
}

}  // namespace ip
