#include "spreadsheet/intprog1_edition.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"
#include "ip/equality_grid_types.h"

namespace spreadsheet {

namespace {

std::optional<int> Count(const std::string& text, int most) {
  return core::BoxWholeNumber(text, 1, most);
}

// Both counts within their own limits, and the table they make within the working tables.
bool SizeFits(int n, int m) {
  return n + m <= kIntprogMaxColumnsPlusRows && n + m * (n + 1) <= kIntprogMaxCells;
}

// A data cell: empty reads 0; otherwise one number within the equality-grid solvers' range.
std::optional<double> DataValue(const std::string& text) {
  const std::optional<double> value = core::BoxNumber(text, core::BlankBox::kZero);
  if (!value || std::fabs(*value) > ip::kGridMaxMagnitude) return std::nullopt;
  return value;
}

}  // namespace

IntprogInput ReadIntprogSheet(sheet::Workbook& workbook) {
  IntprogInput input;
  const sheet::CellBlock head = workbook.read(2, 1, 1, 3);
  input.n = head.text(2, 1);
  input.m = head.text(2, 2);
  input.n0 = head.text(2, 3);
  const std::optional<int> n = Count(input.n, kIntprogMaxVariables);
  const std::optional<int> m = Count(input.m, kIntprogMaxEquations);
  if (!n || !m || !SizeFits(*n, *m)) return input;  // refused; the block is not needed
  input.data = workbook.read(kIntprogObjectiveRow, 1, *m + 1, *n + 1);
  return input;
}

std::optional<IntprogLimitFault> CheckIntprogLimits(const IntprogInput& input) {
  const std::optional<int> n = Count(input.n, kIntprogMaxVariables);
  if (!n) return IntprogLimitFault{IntprogFault::kVariables, 2, 1, input.n};
  const std::optional<int> m = Count(input.m, kIntprogMaxEquations);
  if (!m) return IntprogLimitFault{IntprogFault::kEquations, 2, 2, input.m};
  if (!SizeFits(*n, *m)) return IntprogLimitFault{IntprogFault::kSize, 2, 1, input.n};
  // N0 is compared as it reads (an empty or non-numeric C2 reads 0), but an error value is no
  // count at all: refused as a cell that holds no whole number.
  if (sheet::IsErrorText(input.n0)) return IntprogLimitFault{IntprogFault::kN0, 2, 3, input.n0};
  if (core::ParseNumber(input.n0) < 1) {
    return IntprogLimitFault{IntprogFault::kN0BelowOne, 2, 3, input.n0};
  }
  if (!core::BoxWholeNumber(input.n0, 1, *n)) {
    return IntprogLimitFault{IntprogFault::kN0, 2, 3, input.n0};
  }
  for (int j = 1; j <= *n; ++j) {
    const std::string& text = input.data.text(kIntprogObjectiveRow, j);
    if (!DataValue(text))
      return IntprogLimitFault{IntprogFault::kNumber, kIntprogObjectiveRow, j, text};
  }
  for (int i = 1; i <= *m; ++i) {
    const int row = kIntprogObjectiveRow + i;
    for (int k = 1; k <= *n + 1; ++k) {
      const std::string& text = input.data.text(row, k);
      if (!DataValue(text)) return IntprogLimitFault{IntprogFault::kNumber, row, k, text};
    }
  }
  return std::nullopt;
}

std::string IntprogFaultMessage(const IntprogInput& input, const IntprogLimitFault& f) {
  const std::string note = sheet::CellNote(f.row, f.column, f.text);
  switch (f.fault) {
    case IntprogFault::kVariables:
      return "变量个数 n 必须是 1 到 " + std::to_string(kIntprogMaxVariables) + " 的整数" + note;
    case IntprogFault::kEquations:
      return "方程个数 m 必须是 1 到 " + std::to_string(kIntprogMaxEquations) + " 的整数" + note;
    case IntprogFault::kSize:
      return "变量个数与方程个数超出程序的范围：要求 n+m 不超过 " +
             std::to_string(kIntprogMaxColumnsPlusRows) + " 且 n+m(n+1) 不超过 " +
             std::to_string(kIntprogMaxCells) + note + sheet::CellNote(2, 2, input.m);
    case IntprogFault::kN0BelowOne:
      return "原始变量个数不能小于1" + note;
    case IntprogFault::kN0:
      return "原始变量个数 N0 必须是 1 到 n 的整数" + note;
    case IntprogFault::kNumber:
      if (f.row == kIntprogObjectiveRow) return "目标函数系数必须是绝对值不超过 1E15 的数" + note;
      return "约束方程" + std::to_string(f.row - kIntprogObjectiveRow) +
             "的数据必须是绝对值不超过 1E15 的数" + note;
  }
  return "数据超出程序的范围" + note;
}

IntprogProblem MakeIntprogProblem(const IntprogInput& input) {
  IntprogProblem problem;
  problem.n = Count(input.n, kIntprogMaxVariables).value_or(0);
  problem.m = Count(input.m, kIntprogMaxEquations).value_or(0);
  problem.n0 = core::BoxWholeNumber(input.n0, 1, problem.n).value_or(0);
  ip::EqualityProblem& e = problem.equations;
  e.n = problem.n;
  e.m = problem.m;
  e.cost.assign(static_cast<size_t>(e.n) + 1, 0.0);
  for (int j = 1; j <= e.n; ++j) {
    e.cost[j] = DataValue(input.data.text(kIntprogObjectiveRow, j)).value_or(0.0);
  }
  e.row.assign(static_cast<size_t>(e.m) + 1, std::vector<double>());
  for (int i = 1; i <= e.m; ++i) {
    e.row[i].assign(static_cast<size_t>(e.n) + 2, 0.0);
    for (int k = 1; k <= e.n + 1; ++k) {
      e.row[i][k] = DataValue(input.data.text(kIntprogObjectiveRow + i, k)).value_or(0.0);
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
