#include "spreadsheet/intprog1_edition.h"

#include <algorithm>

#include "core/full_width.h"
#include "core/number_text.h"

namespace spreadsheet {

namespace {

// Both counts within their own limits, and the table they make within the working tables.
bool SizeFits(int n, int m) {
  return n + m <= kIntprogMaxColumnsPlusRows && n + m * (n + 1) <= kIntprogMaxCells;
}

// The rows of IntprogLimits, in order: n, m, N0, the objective, the equations.
enum LimitRow { kNRow, kMRow, kN0Row, kObjectiveRow, kEquationGridRow };

// A count as its row reads it; empty when the row refuses it.
std::optional<int> Count(LimitRow row, const std::vector<std::string>& cells) {
  const std::vector<core::BoxLimit> alone = {IntprogLimits()[row]};
  if (core::CheckBoxes(alone, cells)) return std::nullopt;
  return static_cast<int>(core::BoxValue(alone[0], cells));
}

IntprogLimitFault CellFault(const core::BoxFault& fault) {
  return IntprogLimitFault{IntprogFault::kCell, kIntprogCells.row(fault.box),
                           kIntprogCells.column(fault.box),
                           sheet::CellFaultMessage(fault, kIntprogCells)};
}

}  // namespace

const std::vector<core::BoxLimit>& IntprogLimits() {
  using core::BlankBox;
  using core::BoxHolds;
  using core::WholeRounding;
  // The counts take no fraction; a data cell is one number within the equality-grid solvers'
  // range. Names as the sheet's first row heads its columns.
  // clang-format off
  static const std::vector<core::BoxLimit> rows = {
      {.box = IntprogCellBox(2, 1), .name = "变量数n", .holds = BoxHolds::kWhole, .lo = 1,
       .hi = kIntprogMaxVariables, .rounding = WholeRounding::kExact},
      {.box = IntprogCellBox(2, 2), .name = "方程数m", .holds = BoxHolds::kWhole, .lo = 1,
       .hi = kIntprogMaxEquations, .rounding = WholeRounding::kExact},
      {.box = IntprogCellBox(2, 3), .name = "原始变量数N0", .holds = BoxHolds::kWhole, .lo = 1,
       .hiCountBox = IntprogCellBox(2, 1), .rounding = WholeRounding::kExact},
      {.box = IntprogCellBox(kIntprogObjectiveRow, 1), .name = "第{k}个目标函数系数",
       .blank = BlankBox::kZero, .runCountBox = IntprogCellBox(2, 1)},
      {.box = IntprogCellBox(kIntprogFirstEquationRow, 1), .name = "第{r}个约束方程第{c}列",
       .blank = BlankBox::kZero, .runCountBox = IntprogCellBox(2, 2),
       .columnCountBox = IntprogCellBox(2, 1), .rowStride = kIntprogStride,
       .columnsBeyondCount = 1},
  };
  // clang-format on
  return rows;
}

std::vector<std::string> IntprogCells(const IntprogInput& input) {
  const int n = input.data.columns();
  const int m = input.data.rows() - 1;
  const int last = IntprogCellBox(kIntprogObjectiveRow + std::max(m, 0), std::max(n, 3));
  std::vector<std::string> cells(static_cast<size_t>(last) + 1);
  cells[IntprogCellBox(2, 1)] = input.n;
  cells[IntprogCellBox(2, 2)] = input.m;
  cells[IntprogCellBox(2, 3)] = input.n0;
  for (int row = kIntprogObjectiveRow; row <= kIntprogObjectiveRow + m; ++row) {
    for (int column = 1; column <= n; ++column) {
      cells[static_cast<size_t>(IntprogCellBox(row, column))] = input.data.text(row, column);
    }
  }
  return cells;
}

IntprogInput ReadIntprogSheet(sheet::Workbook& workbook) {
  IntprogInput input;
  const sheet::CellBlock head = workbook.read(2, 1, 1, 3);
  input.n = head.text(2, 1);
  input.m = head.text(2, 2);
  input.n0 = head.text(2, 3);
  const std::vector<std::string> cells = IntprogCells(input);
  const std::optional<int> n = Count(kNRow, cells);
  const std::optional<int> m = Count(kMRow, cells);
  if (!n || !m || !SizeFits(*n, *m)) return input;  // refused; the block is not needed
  input.data = workbook.read(kIntprogObjectiveRow, 1, *m + 1, *n + 1);
  return input;
}

std::optional<IntprogLimitFault> CheckIntprogLimits(const IntprogInput& input) {
  const std::vector<std::string> cells = IntprogCells(input);
  const std::vector<core::BoxLimit>& rows = IntprogLimits();
  // The counts first: the table they make must fit before its cells are read.
  const std::vector<core::BoxLimit> counts = {rows[kNRow], rows[kMRow]};
  if (const auto fault = core::CheckBoxes(counts, cells)) return CellFault(*fault);
  if (!SizeFits(*Count(kNRow, cells), *Count(kMRow, cells))) {
    return IntprogLimitFault{IntprogFault::kSize, 2, 1,
                             "变量个数与方程个数超出程序的范围：要求 n+m 不超过 " +
                                 std::to_string(kIntprogMaxColumnsPlusRows) +
                                 " 且 n+m(n+1) 不超过 " + std::to_string(kIntprogMaxCells) +
                                 sheet::CellNote(2, 1, input.n) + sheet::CellNote(2, 2, input.m)};
  }
  // N0 below 1 (an empty or non-numeric C2 reads 0) is answered in the sheet's own message
  // cells; an error value is no count at all, and neither is a count typed in full-width
  // characters ("２", which the student reads as 2): their limit refuses them, saying why.
  if (!sheet::IsErrorText(input.n0) && !core::HoldsFullWidth(input.n0) &&
      core::ParseNumber(input.n0) < 1) {
    return IntprogLimitFault{IntprogFault::kN0BelowOne, 2, 3,
                             "原始变量个数不能小于1" + sheet::CellNote(2, 3, input.n0)};
  }
  if (const auto fault = core::CheckBoxes(rows, cells)) return CellFault(*fault);
  return std::nullopt;
}

IntprogProblem MakeIntprogProblem(const IntprogInput& input) {
  const std::vector<core::BoxLimit>& rows = IntprogLimits();
  const std::vector<std::string> cells = IntprogCells(input);
  IntprogProblem problem;
  problem.n = static_cast<int>(core::BoxValue(rows[kNRow], cells));
  problem.m = static_cast<int>(core::BoxValue(rows[kMRow], cells));
  problem.n0 = static_cast<int>(core::BoxValue(rows[kN0Row], cells));
  ip::EqualityProblem& e = problem.equations;
  e.n = problem.n;
  e.m = problem.m;
  e.cost.assign(static_cast<size_t>(e.n) + 1, 0.0);
  for (int j = 1; j <= e.n; ++j) e.cost[j] = core::BoxValue(rows[kObjectiveRow], cells, j);
  e.row.assign(static_cast<size_t>(e.m) + 1, std::vector<double>());
  for (int i = 1; i <= e.m; ++i) {
    e.row[i].assign(static_cast<size_t>(e.n) + 2, 0.0);
    for (int k = 1; k <= e.n + 1; ++k) {
      e.row[i][k] = core::BoxValue(rows[kEquationGridRow], cells, i, k);
    }
  }
  return problem;
}

ip::CuttingPlaneOptions IntprogCuttingOptions() {
  ip::CuttingPlaneOptions options;
  options.wholeCheckBeforeCuts = false;
  return options;
}

ip::CuttingPlaneResult SolveIntprog(const IntprogProblem& problem) {
  return ip::SolveCuttingPlanes(problem.equations, problem.n0, IntprogCuttingOptions());
}

}  // namespace spreadsheet
