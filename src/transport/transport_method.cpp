/*
 * Turns the typed entry table into a transportation programme and solves it with the shared big-M
 * engine. SolveTransport checks the boxes against TransportLimits and reads M and N through
 * TableSize. For an assignment it sets the supplies and demands to "1" in its own copy of the
 * input. It then reads costs, supplies and demands into a 1-based TransportTable and passes it to
 * SolveTable. SolveTable runs the balance test first; only a balanced table gets a programme, a
 * big-M cost, engine rules, a pivot cap, a primal run and routes taken from the final basis. The
 * limit tables are statics built once, and TransportCountLimits picks rows from them by LimitRow
 * index, so that enum must follow the order in which the rows are pushed.
 */
#include "transport/transport_method.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number_text.h"

namespace transport {
namespace {

// The rows of TransportLimits, in order.
enum LimitRow { kRowsRow, kColumnsRow, kCostRow, kSupplyRow, kDemandRow };

}  // namespace

// Both tables are function statics built on the first call, so the returned references stay valid
// for the rest of the run.
const std::vector<core::BoxLimit>& TransportLimits(ProblemKind kind) {
  using core::BoxHolds;
  // The table's boxes: row i starts at box 30(i-1)+1; the supplies stand right of the N costs,
  // the demands under the M rows. Every box of the M x N table is typed; an assignment's
  // supplies and demands are not read (each is 1), so they may be left empty.
  static const std::vector<core::BoxLimit> assignment = {
      {.box = kRowsCountBox, .name = "行数", .holds = BoxHolds::kWhole, .lo = 1, .hi = kMaxSources},
      {.box = kColumnsCountBox,
       .name = "列数",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hi = kMaxDestinations},
      {.box = CostBox(1, 1),
       .name = "第{r}行第{c}列的成本系数",
       .lo = -kMaxDataMagnitude,
       .hi = kMaxDataMagnitude,
       .runCountBox = kRowsCountBox,
       .columnCountBox = kColumnsCountBox,
       .rowStride = kGridColumns},
  };
  // The assignment's three rows come first and the supply and demand rows are appended, so
  // kRowsRow, kColumnsRow and kCostRow index the same rows in both tables.
  static const std::vector<core::BoxLimit> transportation = [] {
    std::vector<core::BoxLimit> rows = assignment;
    // Supply row: one box per row i, placed after that row's N cost boxes; with N = 4, row 2's
    // supply is box 30 + 5 = 35.
    rows.push_back({.box = CostBox(1, 1),
                    .name = "第{r}行的供应量",
                    .lo = 0,
                    .hi = kMaxDataMagnitude,
                    .runCountBox = kRowsCountBox,
                    .columns = 1,
                    .rowStride = kGridColumns,
                    .afterCountBox = kColumnsCountBox});
    // Demand row: one run of N boxes below the M cost rows; with M = 3 and N = 4, the demands are
    // boxes 91..94.
    rows.push_back({.box = CostBox(1, 1),
                    .name = "第{c}列的需求量",
                    .lo = 0,
                    .hi = kMaxDataMagnitude,
                    .runLength = 1,
                    .columnCountBox = kColumnsCountBox,
                    .rowStride = kGridColumns,
                    .rowsAfterCountBox = kRowsCountBox});
    return rows;
  }();
  return kind == ProblemKind::kAssignment ? assignment : transportation;
}

const std::vector<core::BoxLimit>& TransportCountLimits() {
  static const std::vector<core::BoxLimit> counts = [] {
    const std::vector<core::BoxLimit>& limits = TransportLimits(ProblemKind::kTransport);
    // Both rows are copies of the assignment table's first two rows, so the result is the same
    // whichever kind is asked for.
    return std::vector<core::BoxLimit>{limits[kRowsRow], limits[kColumnsRow]};
  }();
  return counts;
}

std::vector<std::string> TransportCells(const TransportInput& input) {
  return core::BoxCells(input.boxes,
                        {{kRowsCountBox, input.rows}, {kColumnsCountBox, input.columns}});
}

std::optional<core::BoxFault> CheckLimits(const TransportInput& input) {
  return core::CheckBoxes(TransportLimits(input.kind), TransportCells(input));
}

std::optional<std::pair<int, int>> TableSize(const std::string& rows, const std::string& columns) {
  // Only the count texts are filled; the count rows never read the grid, which stays empty.
  TransportInput counts;
  counts.rows = rows;
  counts.columns = columns;
  const std::vector<std::string> cells = TransportCells(counts);
  const std::vector<core::BoxLimit>& limits = TransportCountLimits();
  if (core::CheckBoxes(limits, cells)) return std::nullopt;
  // BoxValue gives the value as the limit declares it, rounded to a whole number with halves to
  // even, so a typed "2.5" reads as 2.
  return std::make_pair(static_cast<int>(core::BoxValue(limits[0], cells)),
                        static_cast<int>(core::BoxValue(limits[1], cells)));
}

core::LinearModel BuildProgramme(int m, int n, const std::vector<std::vector<double>>& cost,
                                 const std::vector<double>& supply,
                                 const std::vector<double>& demand) {
  // One column per route and one equation per supply and per demand; every loop below indexes from
  // 1.
  core::LinearModel p = core::LinearModel::Sized(m * n, m + n);
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      // Routes are numbered row by row: with n = 4, x(2,3) is column (2-1)·4+3 = 7.
      const int column = (i - 1) * n + j;
      p.c[column] = cost[i][j];
      p.a[i][column] = 1.0;
      // Each route appears in two equations: supply row i and demand row m+j.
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
  // programme.m counts all m+n equations. In the worked example, 7 rows and a largest cost of 11
  // give a bound of 155, so the base 100000 is kept. The large-cost example has 3 rows and cost
  // 300000, giving 1800001, which replaces the base.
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
  // Only columns 1..n, the decision variables, may enter; the artificial columns after them never
  // do.
  rule.enterable = programme.n;
  rule.enterTolerance = 0.0001;
  rule.enterPrecision = bigM > kBaseBigM ? core::Precision::kDouble : core::Precision::kSingle;
  rule.ratioStart = core::kInfinity;
  rule.pivotTolerance = pivotTolerance;
  rule.update = core::CheckRowUpdate::kRecomputeEnterableAndRhs;
  return rule;
}

int StepCapFor(const core::LinearModel& programme) {
  // Worked example: 12 columns and 7 rows give 20·19 + 100 = 480 pivots.
  return 20 * (programme.n + programme.m) + 100;
}

namespace {

// Amounts 1..count added as the typed decimals add up: each amount and each partial sum at
// the digits a report prints, so 10.2 + 5 gives 15.2, not the binary 15.199999999999999.
double DecimalTotal(const std::vector<double>& amounts, int count) {
  double total = 0;
  // Rounding after every addition stops binary error from building up over many amounts; count
  // bounds the loop because index 0 is unused.
  for (int k = 1; k <= count; ++k)
    total = core::PrintedValue(total + core::PrintedValue(amounts[k]));
  return total;
}

}  // namespace

bool Balanced(const TransportTable& table, double* demandTotal, double* supplyTotal) {
  *demandTotal = DecimalTotal(table.demand, table.n);
  *supplyTotal = DecimalTotal(table.supply, table.m);
  // The difference at the totals' own digits: the binary noise that cancellation leaves
  // below them would put totals exactly 0.2 apart on either side of the tolerance.
  const double gap = core::SteppedValue(*supplyTotal, -*demandTotal, 1);
  // From the examples: supplies 5 + 5.3 against demands 10 fail this test, while 5 + 5.1 pass it
  // and leave the engine to find that no plan meets both.
  return std::fabs(gap) < kBalanceTolerance;
}

void SolveTable(const TransportTable& table, const TransportSolveRules& rules, TransportResult& r) {
  // Both totals are set before the test, so an unbalanced result still carries them for the
  // report's ≠ line.
  if (!Balanced(table, &r.demandTotal, &r.supplyTotal)) {
    r.outcome = Outcome::kUnbalanced;
    return;
  }
  const core::LinearModel programme =
      BuildProgramme(table.m, table.n, table.cost, table.supply, table.demand);
  r.bigM = BigMFor(programme);
  core::PrimalRule rule = EqualityRule(programme, r.bigM, core::SenseForm::kMinimise, 1e-9);
  rule.ratioPrecision = rules.ratioPrecision;
  // A cap above 0 from the caller replaces the computed one.
  r.cap = rules.cap > 0 ? rules.cap : StepCapFor(programme);
  r.final = core::BuildBigMTableau(
      programme, TableauCosts(programme, core::SenseForm::kMinimise, r.bigM), kTextCellForm);
  const core::RunResult run = core::RunPrimal(r.final, rule, r.cap);
  r.pivots = run.pivots;
  const int g = r.final.rhsColumn();
  // The total is read from the check row's right-hand side before the outcome is known, so it is
  // set even for an unbounded or capped run.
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
  // An optimal run can still keep an artificial above 0 in the basis, meaning the equations cannot
  // all hold; the balance test alone lets this through (10.1 against 10).
  r.artificialRow = core::UnsatisfiedRow(r.final, programme, kTextCellForm);
  if (r.artificialRow) {
    r.outcome = Outcome::kInfeasible;
    return;
  }
  const int n = table.n;
  // Every basic decision column becomes a route, in basis-row order, even one whose value is 0.
  for (int row = 1; row <= r.final.rows(); ++row) {
    const int q = r.final.p(row);
    if (q < 1 || q > programme.n) continue;  // artificial columns are no routes
    // The column decodes back to its cell: with n = 4, q = 7 gives i = 6/4 + 1 = 2 and j = 6 mod 4
    // + 1 = 3. The basis row is kept with the route.
    r.routes.push_back(Route{(q - 1) / n + 1, (q - 1) % n + 1, r.final.a(row, g), row});
  }
  r.outcome = Outcome::kOptimal;
}

TransportResult SolveTransport(const TransportInput& input, int cap) {
  TransportResult r;
  r.input = input;
  // Only a print flag that parses to exactly 1 asks for the printer copy.
  r.printCopy = core::ParseNumber(input.printFlag) == 1.0;
  // The limits are checked before anything is read, so a refused result leaves m, n and the table
  // unset.
  if ((r.fault = CheckLimits(input))) {
    r.outcome = Outcome::kRefused;
    return r;
  }
  // CheckLimits has passed, and both kinds' limits hold the count rows, so TableSize cannot be
  // empty here.
  const auto [m, n] = *TableSize(input.rows, input.columns);
  r.m = m;
  r.n = n;
  // An assignment pairs each row with one column: a table that is not square has no such
  // pairing, whatever its costs (its supplies and demands, all 1, could never balance).
  if (input.kind == ProblemKind::kAssignment && m != n) {
    r.outcome = Outcome::kNotSquare;
    return r;
  }
  // Only flags the report's wait line; the 15 × 19 example (285) sets it.
  r.waitLine = m * n > kWaitProduct;
  if (input.kind == ProblemKind::kAssignment) {
    // The "1"s go into the result's copy of the input, so the printed table shows them and the
    // caller's input is untouched.
    for (int i = 1; i <= m; ++i) r.input.boxes[SupplyBox(i, n)] = "1";
    for (int j = 1; j <= n; ++j) r.input.boxes[DemandBox(j, m)] = "1";
  }
  // Read through the transportation rows, which an assignment's "1"s pass as well.
  const std::vector<core::BoxLimit>& rows = TransportLimits(ProblemKind::kTransport);
  const std::vector<std::string> cells = TransportCells(r.input);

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
      // CostBox(i, j) also reaches past the costs under the 30-per-row numbering: j = n+1 is the
      // supply box and i = m+1 the demand box. An empty box is shown as "0".
      const std::string& text = core::BoxText(cells, CostBox(i, j));
      r.shown[i][j] = text.empty() ? "0" : text;
    }
  }
  for (int i = 1; i <= m; ++i) {
    // Each value is read through its own limit row, at (i, j) for costs, (i, n+1) for supplies and
    // (m+1, j) for demands.
    for (int j = 1; j <= n; ++j) table.cost[i][j] = core::BoxValue(rows[kCostRow], cells, i, j);
    table.supply[i] = core::BoxValue(rows[kSupplyRow], cells, i, n + 1);
  }
  for (int j = 1; j <= n; ++j) table.demand[j] = core::BoxValue(rows[kDemandRow], cells, m + 1, j);
  // Ratios are read in single precision; the cap is 0 unless a test passes one.
  SolveTable(table, TransportSolveRules{core::Precision::kSingle, cap}, r);
  return r;
}

}  // namespace transport
