#include "lp/linprog_method.h"

#include <algorithm>
#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace lp {

namespace {

using core::ParseNumber;
using core::Tableau;

// The zero fill that each solver makes before its echo: an empty box becomes "0".
void ZeroFill(Solver solver, int n, int m, std::vector<std::string>& boxes) {
  const bool tableauForm = solver == Solver::kTableau || solver == Solver::kDisplay;
  const int firstRow = tableauForm ? 0 : 1;
  const int lastColumn = tableauForm ? n + 1 : n;  // the tableau program fills the relation too
  for (int r = firstRow; r <= m; ++r) {
    for (int c = 1; c <= lastColumn; ++c) {
      std::string& box = boxes[CoefficientBox(r, c)];
      if (box.empty()) box = "0";
    }
  }
}

// The costs of each solver, in the tableau's own form (maximisation form for Form9, the
// minimisation form for the others).
struct Costs {
  core::BigMCosts tableau;
  std::vector<std::string> texts;  // Form4/Form5: sA(1..nk)
};

Costs SolverCosts(Solver solver, const LinprogInput& input, const LinprogModel& model) {
  const int n = model.n;
  const int nk = n + model.inequalities;
  Costs costs;
  core::BigMCosts& numbers = costs.tableau;
  numbers.decision.assign(n + 1, 0.0);
  if (solver == Solver::kTableau || solver == Solver::kDisplay) {
    costs.tableau = ScaledBigMCosts(input, model, solver == Solver::kTableau);
    return costs;
  }
  // Form4 and Form5 keep the cost row as texts (sA) and read them back.
  costs.texts.assign(nk + 1, "");
  std::string slackText = " 0";
  if (solver == Solver::kCorrected) {
    float largest = 0.0f;
    for (int j = 1; j <= n; ++j) {
      largest = std::max(largest, static_cast<float>(std::fabs(ParseNumber(input.boxes[j]))));
    }
    slackText = core::NumberTextSingle(static_cast<float>(3.0 * largest + 1000.0));
  }
  for (int j = 1; j <= n; ++j) {
    costs.texts[j] =
        model.maximise ? core::NumberText(ParseNumber(input.boxes[j]) * -1.0) : input.boxes[j];
    numbers.decision[j] = ParseNumber(costs.texts[j]);
  }
  for (int j = n + 1; j <= nk; ++j) costs.texts[j] = slackText;
  numbers.slack = ParseNumber(slackText);
  numbers.artificial = solver == Solver::kBigM ? kBigMArtificialCost : kCorrectedArtificialCost;
  return costs;
}

// Form4/Form5's text rows: the normalised row's coefficients, the slack column of each
// inequality row ("1" or "-1", "0" elsewhere) and the right-hand side. A row that is not
// multiplied by -1 keeps its texts as typed.
void TextRows(const LinprogInput& input, const LinprogModel& model, LinprogResult& result) {
  const int n = model.n;
  const int nk = n + model.inequalities;
  result.rowTexts.assign(model.m + 1, {});
  int slack = n;
  for (int i = 1; i <= model.m; ++i) {
    std::vector<std::string>& row = result.rowTexts[i];
    row.assign(nk + 2, "0");
    const bool flipped = model.rhs[i] < 0;
    for (int j = 1; j <= n; ++j) {
      const std::string& typed = input.boxes[CoefficientBox(i, j)];
      row[j] = flipped ? core::NumberText(ParseNumber(typed) * -1.0) : typed;
    }
    const std::string& rhsText = input.boxes[RhsBox(i, n)];
    row[nk + 1] = flipped ? core::NumberText(ParseNumber(rhsText) * -1.0) : rhsText;
    const core::Relation relation = model.normalised.relation[i];
    if (relation != core::Relation::kEqual) {
      ++slack;
      row[slack] = relation == core::Relation::kLess ? "1" : "-1";
    }
  }
}

// The rows the tableau is built from: the normalised model, or (Form4 and Form5) its text
// rows read back.
core::LinearModel TableauModel(const LinprogModel& model,
                               const std::vector<std::vector<std::string>>* rowTexts) {
  core::LinearModel rows = model.normalised;
  if (!rowTexts) return rows;
  const int nk = model.n + model.inequalities;
  for (int i = 1; i <= model.m; ++i) {
    for (int j = 1; j <= model.n; ++j) rows.a[i][j] = ParseNumber((*rowTexts)[i][j]);
    rows.rhs[i] = ParseNumber((*rowTexts)[i][nk + 1]);
  }
  return rows;
}

Outcome FromVerdict(core::BigMVerdict verdict) {
  switch (verdict) {
    case core::BigMVerdict::kUnbounded:
      return Outcome::kUnbounded;
    case core::BigMVerdict::kInfeasible:
      return Outcome::kInfeasible;
    case core::BigMVerdict::kArtificialLeft:
      break;
  }
  return Outcome::kArtificialLeft;
}

// Form5 charges the slack and surplus columns, which can turn an unbounded programme into
// a bounded one. From the corrected optimum, the same simplex with the columns uncharged
// tells whether the programme as entered has an optimum.
Outcome CorrectedVerdict(const Tableau& optimum, const LinprogModel& model, int nk) {
  Tableau t = optimum;
  for (int j = model.n + 1; j <= nk; ++j) t.a(0, j) = 0.0;
  core::RestartCheckRow(t);
  const core::RunResult run = core::RunPrimal(t, SolverRule(Solver::kBigM, nk), kBigMStepCap);
  if (run.end == core::RunEnd::kStepCap) return Outcome::kStepCap;
  if (run.end == core::RunEnd::kUnbounded) {
    const Outcome verdict = FromVerdict(core::UnboundedVerdict(t, run.column, model.normalised));
    return verdict == Outcome::kUnbounded ? Outcome::kPrimalUnbounded : verdict;
  }
  return Outcome::kOptimal;
}

void ReadSolution(const Tableau& t, LinprogResult& result) {
  const LinprogModel& model = result.model;
  const bool single = result.solver == Solver::kBigM || result.solver == Solver::kCorrected;
  const int rhs = t.rhsColumn();
  result.values.assign(model.n + 1, 0.0);
  result.listed.clear();
  double sum = 0;
  float f = 0.0f;
  for (int i = 1; i <= model.m; ++i) {
    const int column = t.p(i);
    if (column < 1 || column > model.n) continue;
    const double value = t.a(i, rhs);
    // Single precision here would make Form4's check fail correct answers
    // whose values need more than seven digits; the check reads the tableau's doubles.
    result.values[column] = value;
    result.listed.push_back({column, value});
    sum += t.a(0, column) * value;
    f = static_cast<float>(static_cast<double>(f) +
                           ParseNumber(result.input.boxes[column]) * value);
  }
  if (single) {
    result.objective = f;
  } else {
    // Form9's tableau holds a minimisation negated, Form12's a maximisation.
    const bool negate = result.solver == Solver::kTableau ? !model.maximise : model.maximise;
    result.objective = negate ? -sum : sum;
  }
  result.rowLhs = RowSums(model, result.values);
}

}  // namespace

core::BigMCosts ScaledBigMCosts(const LinprogInput& input, const LinprogModel& model,
                                bool maximisationForm) {
  const int n = model.n;
  core::BigMCosts costs;
  costs.decision.assign(n + 1, 0.0);
  double bb = 0;
  for (int j = 1; j <= n; ++j) bb = std::max(bb, std::fabs(model.c[j]));
  // A zero objective would make every artificial free, and the tableau would stop at its
  // first basis; the big-M costs are scaled from 1 at least.
  bb = std::max(bb, 1.0);
  const bool chargeSlack = ParseNumber(input.bigMFlag) > 0;
  // In maximisation form: costs as entered for a maximisation, negated for a minimisation,
  // penalties negative. In minimisation form: the reverse.
  const double sign = maximisationForm ? 1.0 : -1.0;
  for (int j = 1; j <= n; ++j)
    costs.decision[j] = (model.maximise ? 1.0 : -1.0) * sign * model.c[j];
  costs.artificial = -sign * 1000.0 * bb;
  costs.slack = chargeSlack ? -sign * 100.0 * bb : 0.0;
  return costs;
}

std::vector<double> RowSums(const LinprogModel& model, const std::vector<double>& values) {
  std::vector<double> lhs(model.m + 1, 0.0);
  for (int i = 1; i <= model.m; ++i) {
    double sum = 0;
    for (int j = 1; j <= model.n; ++j) sum += model.a[i][j] * values[j];
    lhs[i] = sum;
  }
  return lhs;
}

int FirstFailingRow(const LinprogModel& model, const std::vector<double>& lhs) {
  for (int i = 1; i <= model.m; ++i) {
    const double rhs = model.rhs[i];
    const std::string& relation = model.relation[i];
    if (relation == "=" && std::fabs(lhs[i] - rhs) > kEqualTolerance) return i;
    if (relation == ">" && lhs[i] < rhs - kInequalityTolerance) return i;
    if (relation == "<" && lhs[i] > rhs + kInequalityTolerance) return i;
  }
  return 0;
}

bool IsMaximise(const std::string& sense) { return ParseNumber(sense) < 0; }

bool IsValidRelation(const std::string& text) { return text == "<" || text == "=" || text == ">"; }

const std::vector<core::BoxLimit>& LinprogLimits() {
  using core::BlankBox;
  using core::BoxHolds;
  // The counts are whole numbers as the solvers round them (halves to even, 16 bits); every
  // number of the grid may be left blank and then reads 0.
  // clang-format off
  static const std::vector<core::BoxLimit> rows = {
      {.box = kVariablesCountBox, .name = "变量个数", .holds = BoxHolds::kWhole, .lo = 1,
       .hi = kMaxVariables},
      {.box = kConstraintsCountBox, .name = "约束条件个数", .holds = BoxHolds::kWhole, .lo = 1,
       .hi = kMaxConstraints},
      {.box = kBigMFlagBox, .name = "大Ｍ标志", .blank = BlankBox::kZero},
      {.box = CoefficientBox(0, 1), .name = "第{k}个目标函数系数", .blank = BlankBox::kZero,
       .runCountBox = kVariablesCountBox},
      {.box = CoefficientBox(1, 1), .name = "第{r}个约束条件的第{c}个系数",
       .blank = BlankBox::kZero, .runCountBox = kConstraintsCountBox,
       .columnCountBox = kVariablesCountBox, .rowStride = kGridColumns},
      // After a row's n coefficients and its relation.
      {.box = CoefficientBox(1, 2), .name = "第{k}个约束条件的右端常数", .blank = BlankBox::kZero,
       .runCountBox = kConstraintsCountBox, .rowStride = kGridColumns,
       .afterCountBox = kVariablesCountBox},
  };
  // clang-format on
  return rows;
}

const std::vector<core::BoxLimit>& LinprogCountLimits() {
  // n and m are the table's first two rows.
  static const std::vector<core::BoxLimit> counts(LinprogLimits().begin(),
                                                  LinprogLimits().begin() + 2);
  return counts;
}

const std::vector<core::BoxLimit>& StoredSenseLimits() {
  static const std::vector<core::BoxLimit> rows = {{.box = kSenseBox,
                                                    .name = "求极大/求极小标志",
                                                    .holds = core::BoxHolds::kWhole,
                                                    .lo = -1,
                                                    .hi = 1,
                                                    .blank = core::BlankBox::kZero,
                                                    .rounding = core::WholeRounding::kExact}};
  return rows;
}

std::vector<std::string> LinprogCells(const LinprogInput& input) {
  return core::BoxCells(input.boxes, {{kVariablesCountBox, input.variables},
                                      {kConstraintsCountBox, input.constraints},
                                      {kBigMFlagBox, input.bigMFlag},
                                      {kSenseBox, input.sense}});
}

std::optional<core::BoxFault> CheckLimits(const LinprogInput& input) {
  const std::vector<std::string> cells = LinprogCells(input);
  if (std::optional<core::BoxFault> fault = core::CheckBoxes(LinprogLimits(), cells)) return fault;
  return core::CheckBoxes(StoredSenseLimits(), cells);
}

LinprogModel BuildModel(const LinprogInput& input) {
  // The rows of LinprogLimits, in order: n, m, the flag, the objective, the constraint grid;
  // a right-hand side is column n + 2 of its grid row (after the relation).
  const std::vector<core::BoxLimit>& rows = LinprogLimits();
  const std::vector<std::string> cells = LinprogCells(input);
  LinprogModel model;
  model.n = static_cast<int>(core::BoxValue(rows[0], cells));
  model.m = static_cast<int>(core::BoxValue(rows[1], cells));
  const int n = model.n;
  const int m = model.m;
  model.maximise = IsMaximise(input.sense);
  model.c.assign(n + 1, 0.0);
  for (int j = 1; j <= n; ++j) model.c[j] = core::BoxValue(rows[3], cells, j);
  model.a.assign(m + 1, std::vector<double>(n + 1, 0.0));
  model.relation.assign(m + 1, "");
  model.rhs.assign(m + 1, 0.0);
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) model.a[i][j] = core::BoxValue(rows[4], cells, i, j);
    model.relation[i] = input.boxes[RelationBox(i, n)];
    model.rhs[i] = core::BoxValue(rows[4], cells, i, n + 2);
  }
  CompleteModel(model);
  return model;
}

void CompleteModel(LinprogModel& model) {
  const int n = model.n;
  const int m = model.m;
  model.invalidRows.clear();
  core::LinearModel entered = core::LinearModel::Sized(n, m);
  entered.maximise = model.maximise;
  entered.c = model.c;
  for (int i = 1; i <= m; ++i) {
    if (!IsValidRelation(model.relation[i])) {
      model.invalidRows.push_back(i);
      continue;
    }
    const char relation = model.relation[i][0];
    entered.a[i] = model.a[i];
    entered.rhs[i] = model.rhs[i];
    entered.relation[i] = relation == '<'   ? core::Relation::kLess
                          : relation == '>' ? core::Relation::kGreater
                                            : core::Relation::kEqual;
  }
  // A row with a negative right-hand side is multiplied by -1 before the tableau is built,
  // so that its artificial column starts at a value of 0 or more.
  model.normalised = core::WithNonNegativeRhs(entered);
  model.inequalities = model.normalised.Inequalities();
}

core::PrimalRule SolverRule(Solver solver, int nk) {
  core::PrimalRule rule;
  switch (solver) {
    case Solver::kTableau:
      rule.form = core::SenseForm::kMaximise;
      rule.enterTolerance = kRoundingTolerance;
      rule.enterable = nk;
      rule.update = core::CheckRowUpdate::kRecomputeAll;
      break;
    case Solver::kDisplay:
      rule.form = core::SenseForm::kMinimise;
      rule.enterable = 0;  // every column, the artificial ones too
      rule.enterTolerance = kRoundingTolerance;
      rule.update = core::CheckRowUpdate::kRecomputeAll;
      break;
    case Solver::kBigM:
    case Solver::kCorrected:
      rule.form = core::SenseForm::kMinimise;
      rule.enterable = nk;
      rule.enterTolerance = kEnterTolerance;
      rule.enterPrecision = core::Precision::kSingle;
      rule.ratioPrecision = core::Precision::kSingle;
      rule.update = core::CheckRowUpdate::kRecomputeEnterableAndRhs;
      break;
  }
  rule.ratioStart = core::kInfinity;  // a start of 99999 would refuse longer steps
  return rule;
}

LinprogResult SolveLinprog(const LinprogInput& input, Solver solver, int cap) {
  LinprogResult result;
  result.solver = solver;
  result.input = input;
  result.fault = CheckLimits(input);
  if (result.fault) {
    result.outcome = Outcome::kRefused;
    return result;
  }
  result.model = BuildModel(input);
  LinprogModel& model = result.model;
  ZeroFill(solver, model.n, model.m, result.input.boxes);
  const bool textForm = solver == Solver::kBigM || solver == Solver::kCorrected;
  result.shownRelation.assign(model.m + 1, "");
  for (int i = 1; i <= model.m; ++i) {
    const std::string& relation = model.relation[i];
    result.shownRelation[i] = relation == "<" ? "≤" : relation == ">" ? "≥" : relation;
  }
  if (!model.invalidRows.empty()) {
    result.outcome = Outcome::kInvalidRelation;
    return result;
  }
  const int nk = model.n + model.inequalities;
  result.nk = nk;
  const Costs costs = SolverCosts(solver, result.input, model);
  result.slackCost = costs.tableau.slack;
  result.artificialCost = costs.tableau.artificial;
  if (textForm) {
    result.costTexts = costs.texts;
    TextRows(result.input, model, result);
  }
  result.initial = core::BuildBigMTableau(
      TableauModel(model, textForm ? &result.rowTexts : nullptr), costs.tableau);
  result.showInitial = false;
  if (solver == Solver::kTableau && model.m < 5) {
    // p(97): WholeNumber of the big-M flag; below 0 it leaves the initial tableau out.
    const double flag = ParseNumber(input.bigMFlag);
    const std::optional<int> whole = core::WholeNumber(flag, core::WholeWidth::k32);
    result.showInitial = whole ? *whole >= 0 : flag >= 0;
  }

  Tableau t = result.initial;
  result.cap = cap > 0 ? cap : textForm ? kBigMStepCap : kTableauStepCap;
  const core::PrimalRule rule = SolverRule(solver, nk);
  core::PivotObserver observer;
  if (solver == Solver::kDisplay) {
    observer = [&result](const Tableau& before, const core::PivotChoice& choice) {
      result.steps.push_back(PivotStep{choice, before});
    };
  }
  const core::RunResult run = core::RunPrimal(t, rule, result.cap, observer);
  result.pivots = run.pivots;
  result.runEnd = run.end;
  result.final = t;
  if (run.end == core::RunEnd::kStepCap) {
    result.outcome = Outcome::kStepCap;
    return result;
  }
  if (run.end == core::RunEnd::kUnbounded) {
    result.outcome = FromVerdict(core::UnboundedVerdict(t, run.column, model.normalised));
    return result;
  }

  ReadSolution(t, result);
  result.checkRow = FirstFailingRow(model, result.rowLhs);
  if (result.checkRow > 0) {
    result.checkLhs = result.rowLhs[result.checkRow];
    result.outcome = Outcome::kCheckFailed;
  } else if (core::UnsatisfiedRow(t, model.normalised) != 0) {
    result.outcome = Outcome::kArtificialLeft;
  } else if (solver == Solver::kCorrected) {
    result.outcome = CorrectedVerdict(t, model, nk);
  } else {
    result.outcome = Outcome::kOptimal;
  }
  // The display program does not speak; the others do at a failed check.
  result.speak = solver != Solver::kDisplay && (result.outcome == Outcome::kCheckFailed ||
                                                result.outcome == Outcome::kArtificialLeft);
  return result;
}

}  // namespace lp
