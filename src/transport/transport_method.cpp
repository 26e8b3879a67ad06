#include "transport/transport_method.h"

#include <algorithm>
#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace transport {
namespace {

const std::string& Box(const TransportInput& input, int box) {
  return core::BoxText(input.boxes, box);
}

std::optional<TransportLimitFault> CheckBox(const TransportInput& input, int box, bool amount) {
  const std::string& text = Box(input, box);
  const std::optional<double> value = DataNumber(text);
  if (!value) return TransportLimitFault{TransportFault::kNumber, box, text};
  if (amount && *value < 0) return TransportLimitFault{TransportFault::kNegative, box, text};
  return std::nullopt;
}

double Value(const TransportInput& input, int box) {
  return core::BoxNumber(Box(input, box), core::BlankBox::kZero).value_or(0.0);
}

}  // namespace

std::optional<double> DataNumber(const std::string& text) {
  const std::optional<double> value = core::BoxNumber(text, core::BlankBox::kZero);
  if (!value || std::fabs(*value) > kMaxDataMagnitude) return std::nullopt;
  return value;
}

std::optional<int> ReadCount(const std::string& text) {
  const std::optional<double> value = core::BoxNumber(text);
  if (!value) return std::nullopt;
  const std::optional<int32_t> whole = core::WholeNumber(*value, core::WholeWidth::k16);
  if (!whole) return std::nullopt;
  return *whole;
}

std::optional<TransportLimitFault> CheckLimits(const TransportInput& input) {
  const std::optional<int> m = ReadCount(input.rows);
  if (!m || *m < 1 || *m > kMaxSources)
    return TransportLimitFault{TransportFault::kRows, 0, input.rows};
  const std::optional<int> n = ReadCount(input.columns);
  if (!n || *n < 1 || *n > kMaxDestinations) {
    return TransportLimitFault{TransportFault::kColumns, 0, input.columns};
  }
  const bool amounts = input.kind == ProblemKind::kTransport;
  for (int i = 1; i <= *m + 1; ++i) {
    for (int j = 1; j <= *n + 1; ++j) {
      if (i == *m + 1 && j == *n + 1) continue;  // the corner holds no data
      const bool isAmount = i == *m + 1 || j == *n + 1;
      if (isAmount && !amounts) continue;  // an assignment takes them as 1
      if (auto fault = CheckBox(input, CostBox(i, j), isAmount)) return fault;
    }
  }
  return std::nullopt;
}

core::LinearModel BuildProgramme(int m, int n, const std::vector<std::vector<double>>& cost,
                                 const std::vector<double>& supply,
                                 const std::vector<double>& demand) {
  core::LinearModel p = core::LinearModel::Sized(m * n, m + n);
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      const int column = (i - 1) * n + j;
      p.c[column] = cost[i][j];
      p.a[i][column] = 1.0;
      p.a[m + j][column] = 1.0;
    }
    p.rhs[i] = supply[i];
  }
  for (int j = 1; j <= n; ++j) p.rhs[m + j] = demand[j];
  return p;
}

double BigMFor(const core::LinearModel& programme) {
  double largest = 0.0;
  for (int c = 1; c <= programme.n; ++c) largest = std::max(largest, std::fabs(programme.c[c]));
  const double bound = std::ceil(2.0 * programme.m * largest) + 1.0;
  return std::max(kBaseBigM, bound);
}

core::BigMCosts TableauCosts(const core::LinearModel& programme, core::SenseForm form,
                             double bigM) {
  const double sign = form == core::SenseForm::kMinimise ? 1.0 : -1.0;
  core::BigMCosts costs;
  costs.decision = programme.c;
  if (sign < 0) {
    for (double& c : costs.decision) c = -c;
  }
  costs.artificial = sign * bigM;
  return costs;
}

core::PrimalRule EqualityRule(const core::LinearModel& programme, double bigM, core::SenseForm form,
                              double pivotTolerance) {
  core::PrimalRule rule;
  rule.form = form;
  rule.enterable = programme.n;
  rule.enterTolerance = 0.0001;
  rule.enterPrecision = bigM > kBaseBigM ? core::Precision::kDouble : core::Precision::kSingle;
  rule.ratioStart = core::kInfinity;
  rule.pivotTolerance = pivotTolerance;
  rule.update = core::CheckRowUpdate::kRecomputeEnterableAndRhs;
  return rule;
}

int StepCapFor(const core::LinearModel& programme) {
  return 20 * (programme.n + programme.m) + 100;
}

bool Balanced(const TransportTable& table, float* demandTotal, double* supplyTotal) {
  *demandTotal = 0;
  *supplyTotal = 0;
  for (int j = 1; j <= table.n; ++j) *demandTotal += static_cast<float>(table.demand[j]);
  for (int i = 1; i <= table.m; ++i) *supplyTotal += table.supply[i];
  return std::fabs(static_cast<double>(*demandTotal) - *supplyTotal) < kBalanceTolerance;
}

void SolveTable(const TransportTable& table, const TransportSolveRules& rules, TransportResult& r) {
  if (!Balanced(table, &r.demandTotal, &r.supplyTotal)) {
    r.outcome = Outcome::kUnbalanced;
    return;
  }
  const core::LinearModel programme =
      BuildProgramme(table.m, table.n, table.cost, table.supply, table.demand);
  r.bigM = BigMFor(programme);
  core::PrimalRule rule = EqualityRule(programme, r.bigM, core::SenseForm::kMinimise, 1e-9);
  rule.ratioPrecision = rules.ratioPrecision;
  r.cap = rules.cap > 0 ? rules.cap : StepCapFor(programme);
  r.final = core::BuildBigMTableau(
      programme, TableauCosts(programme, core::SenseForm::kMinimise, r.bigM), kTextCellForm);
  const core::RunResult run = core::RunPrimal(r.final, rule, r.cap);
  r.pivots = run.pivots;
  const int g = r.final.rhsColumn();
  r.total = r.final.a(r.final.checkRow(), g);
  switch (run.end) {
    case core::RunEnd::kUnbounded:
      r.outcome = Outcome::kUnbounded;
      r.unboundedColumn = run.column;
      return;
    case core::RunEnd::kStepCap:
      r.outcome = Outcome::kStepCap;
      return;
    case core::RunEnd::kOptimal:
      break;
  }
  r.artificialRow = core::UnsatisfiedRow(r.final, programme, kTextCellForm);
  if (r.artificialRow) {
    r.outcome = Outcome::kInfeasible;
    return;
  }
  const int n = table.n;
  for (int row = 1; row <= r.final.rows(); ++row) {
    const int q = r.final.p(row);
    if (q < 1 || q > programme.n) continue;  // artificial columns are no routes
    r.routes.push_back(Route{(q - 1) / n + 1, (q - 1) % n + 1, r.final.a(row, g), row});
  }
  r.outcome = Outcome::kOptimal;
}

TransportResult SolveTransport(const TransportInput& input, int cap) {
  TransportResult r;
  r.input = input;
  r.printCopy = core::ParseNumber(input.printFlag) == 1.0;
  if ((r.fault = CheckLimits(input))) {
    r.outcome = Outcome::kRefused;
    return r;
  }
  const int m = r.m = *ReadCount(input.rows);
  const int n = r.n = *ReadCount(input.columns);
  r.waitLine = m * n > kWaitProduct;
  if (input.kind == ProblemKind::kAssignment) {
    for (int i = 1; i <= m; ++i) r.input.boxes[SupplyBox(i, n)] = "1";
    for (int j = 1; j <= n; ++j) r.input.boxes[DemandBox(j, m)] = "1";
  }

  // The data as printed, and the numbers.
  r.shown.assign(static_cast<size_t>(m + 2), std::vector<std::string>(static_cast<size_t>(n + 2)));
  TransportTable table;
  table.m = m;
  table.n = n;
  table.cost.assign(static_cast<size_t>(m + 1), std::vector<double>(n + 1, 0.0));
  table.supply.assign(static_cast<size_t>(m + 1), 0.0);
  table.demand.assign(static_cast<size_t>(n + 1), 0.0);
  for (int i = 1; i <= m + 1; ++i) {
    for (int j = 1; j <= n + 1; ++j) {
      if (i == m + 1 && j == n + 1) continue;
      const std::string& text = Box(r.input, CostBox(i, j));
      r.shown[i][j] = text.empty() ? "0" : text;
      const double value = Value(r.input, CostBox(i, j));
      if (i <= m && j <= n) table.cost[i][j] = value;
      if (j == n + 1) table.supply[i] = value;
      if (i == m + 1) table.demand[j] = value;
    }
  }
  SolveTable(table, TransportSolveRules{core::Precision::kSingle, cap}, r);
  return r;
}

}  // namespace transport
