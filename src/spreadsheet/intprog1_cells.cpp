#include "spreadsheet/intprog1_cells.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/number_text.h"
#include "ip/cutting_plane_method.h"
#include "ip/equality_grid_report.h"
#include "spreadsheet/edition_pages.h"

namespace spreadsheet {

namespace {

constexpr const char* kLinearHeading = "最优解:";
constexpr const char* kLinearObjective = "函数值:";
constexpr const char* kIntegerBanner = "** 整数解 *";
constexpr const char* kBannerStars = "**********";
constexpr const char* kIntegerObjective = "目标函数值:";
constexpr std::array<const char*, 3> kNote = {"注:请把结果", "与 约束条件", "验证！"};
constexpr std::array<const char*, 3> kN0Message = {"********", "原始变量", "个数有误"};
constexpr const char* kUnbounded = "解无界!-1";
constexpr const char* kHard = "求整数解遇到困难!";
constexpr const char* kNoFeasiblePoint = "无可行解!";
constexpr const char* kStopped = "计算中止!";
constexpr const char* kNoIntegerSolution = "无整数解!";

struct Cell {
  int row;
  int column;
};
constexpr Cell kUnboundedCell{1, 7};  // G1
// E2, and the cell that single index 277 names when cells are counted along the rows of a
// 256-column sheet: row 2, column 21 (U2).
constexpr std::array<Cell, 2> kHardCells = {{{2, 5}, {2, 21}}};
constexpr Cell kN0Cell{19, 9};     // I19, then J19 and K19
constexpr int kLastColumn = 21;    // U: the rightmost cell written
constexpr int kBannerColumns = 6;  // A to F

int LinearHeadingRow(int m) { return m + 5; }
int IntegerBannerRow(int m) { return m + m / 2 + 8; }
int PairRowCount(int rows) { return (rows + 1) / 2; }

std::string Label(int column) { return "X(" + std::to_string(column) + ")="; }
std::string Value(double value) { return core::NumberTextSingle(static_cast<float>(value)); }

// A2:C2 and the objective and equation rows: the user's cells, never written or cleared.
std::vector<CellArea> DataBlock(int n, int m) {
  return {{2, 2, 1, 3}, {kIntprogObjectiveRow, m + 3, 1, n + 1}};
}

// Every text the edition writes, each known whole: a user's note that merely starts like one
// stays. The values follow "X(j)=" (a column's number), "函数值:" and "目标函数值:".
const ResultTexts& IntprogResultTexts() {
  static const ResultTexts texts{{kLinearHeading, kIntegerBanner, kBannerStars, kNote[0], kNote[1],
                                  kNote[2], kN0Message[0], kN0Message[1], kN0Message[2], kUnbounded,
                                  kHard, kNoFeasiblePoint, kStopped, kNoIntegerSolution},
                                 {kLinearObjective, kIntegerObjective},
                                 {},
                                 VariableLabels::kColumn};
  return texts;
}

// Results stand in any column up to U (the message cells E2, G1, I19:K19, U2 among them).
std::vector<int> ResultColumns() {
  std::vector<int> columns;
  for (int c = 1; c <= kLastColumn; ++c) columns.push_back(c);
  return columns;
}

// The basis in the two-column variable list under `heading`; a row that `shown` refuses
// leaves its two cells empty.
template <typename Shown>
void PairCells(const ip::BasisSnapshot& basis, int heading, Shown shown,
               std::vector<SheetText>& out) {
  for (int i = 1; i <= basis.m(); ++i) {
    const ip::BasisRow& row = basis.rows[i];
    if (shown(row.column)) AddVariableTexts(out, heading, i, Label(row.column), Value(row.value));
  }
}

void LinearBlock(int m, const ip::CuttingPlaneResult& result, std::vector<SheetText>& out) {
  const int heading = LinearHeadingRow(m);
  out.push_back({heading, 1, std::string(kLinearHeading)});
  const auto everyRow = [](int) { return true; };  // artificial and auxiliary ones too
  PairCells(result.linear, heading, everyRow, out);
  const int objective = heading + 1 + PairRowCount(result.linear.m());
  out.push_back({objective, 1, std::string(kLinearObjective)});
  out.push_back({objective, 2, Value(result.linearObjective)});
}

void IntegerBlock(int m, int n0, const ip::CuttingPlaneResult& result,
                  std::vector<SheetText>& out) {
  const int banner = IntegerBannerRow(m);
  out.push_back({banner, 1, std::string(kIntegerBanner)});
  for (int c = 2; c <= kBannerColumns; ++c) out.push_back({banner, c, std::string(kBannerStars)});
  const auto decision = [n0](int column) { return ip::IsDecisionColumn(column, n0); };
  PairCells(result.integer, banner, decision, out);
  const int objective = banner + 1 + PairRowCount(result.integer.m());
  out.push_back({objective, 1, std::string(kIntegerObjective)});
  out.push_back({objective, 2, Value(result.integerObjective)});
  for (int c = 1; c <= 3; ++c) out.push_back({objective + 1, c, std::string(kNote[c - 1])});
}

}  // namespace

std::vector<SheetText> IntprogN0Cells(int n, int m) {
  // Inside the data block the message would overwrite the user's numbers: it moves below.
  const int row =
      InAreas(kN0Cell.row, kN0Cell.column, DataBlock(n, m)) ? LinearHeadingRow(m) : kN0Cell.row;
  std::vector<SheetText> cells;
  for (int c = 0; c < 3; ++c) {
    cells.push_back({row, kN0Cell.column + c, std::string(kN0Message[c])});
  }
  return cells;
}

std::vector<SheetText> IntprogResultCells(const IntprogProblem& problem,
                                          const ip::CuttingPlaneResult& result) {
  std::vector<SheetText> out;
  const int m = problem.m;
  switch (result.outcome) {
    case ip::CutOutcome::kUnbounded:
      out.push_back({kUnboundedCell.row, kUnboundedCell.column, std::string(kUnbounded)});
      return out;
    case ip::CutOutcome::kInfeasible:
      out.push_back({LinearHeadingRow(m), 1, std::string(kNoFeasiblePoint)});
      return out;
    default:
      break;
  }
  if (result.linear.m() == 0) {  // the simplex reached its pivot cap before an optimum
    out.push_back({LinearHeadingRow(m), 1, std::string(kStopped)});
    return out;
  }
  LinearBlock(m, result, out);
  switch (result.outcome) {
    case ip::CutOutcome::kCutLimit:
      for (const Cell& cell : kHardCells) {
        out.push_back({cell.row, cell.column, std::string(kHard)});
      }
      break;
    case ip::CutOutcome::kNoEnteringColumn:
      out.push_back({IntegerBannerRow(m), 1, std::string(kNoIntegerSolution)});
      break;
    case ip::CutOutcome::kStepCap:
      out.push_back({IntegerBannerRow(m), 1, std::string(kStopped)});
      break;
    case ip::CutOutcome::kCutWhole:
    case ip::CutOutcome::kLinearWhole:
      IntegerBlock(m, problem.n0, result, out);
      break;
    case ip::CutOutcome::kUnbounded:
    case ip::CutOutcome::kInfeasible:
      break;
  }
  return out;
}

std::string IntprogEndMessage(const ip::CuttingPlaneResult& result) {
  switch (result.outcome) {
    case ip::CutOutcome::kUnbounded:
      return ip::UnboundedText();
    case ip::CutOutcome::kInfeasible:
      return ip::NoFeasibleSolutionText();
    case ip::CutOutcome::kStepCap:
      return ip::StepCapText(result.cap);
    case ip::CutOutcome::kCutLimit:
      return "求整数解遇到困难,请查看约束条件对整数解的影响,或试用分支法求解。";
    case ip::CutOutcome::kNoEnteringColumn:
      return "无整数解!! 割平面后的对偶单纯形法找不到进基变量，请检查约束条件。";
    case ip::CutOutcome::kCutWhole:
    case ip::CutOutcome::kLinearWhole:
      break;
  }
  return "";
}

int IntprogLastResultRow() {
  // The integer block of the largest problem after the last cut, with its two closing rows.
  const int rows = kIntprogMaxEquations + ip::kMaxCuts;
  return IntegerBannerRow(kIntprogMaxEquations) + PairRowCount(rows) + 2;
}

void ClearEarlierIntprog(sheet::Workbook& workbook, int n, int m) {
  ClearEarlierResults(workbook, 1, IntprogLastResultRow(), ResultColumns(), IntprogResultTexts(),
                      DataBlock(n, m));
}

std::string IntprogWriteBack(sheet::Workbook& workbook) {
  const IntprogInput input = ReadIntprogSheet(workbook);
  const std::optional<IntprogLimitFault> fault = CheckIntprogLimits(input);
  // Refused input leaves the sheet as it is: the red line names the cell to mend.
  if (fault && fault->fault != IntprogFault::kN0BelowOne) return fault->message;
  const IntprogProblem problem = MakeIntprogProblem(input);
  ClearEarlierIntprog(workbook, problem.n, problem.m);
  if (fault) {
    WriteTexts(workbook, IntprogN0Cells(problem.n, problem.m));
    return fault->message;
  }
  const ip::CuttingPlaneResult result = SolveIntprog(problem);
  WriteTexts(workbook, IntprogResultCells(problem, result));
  return IntprogEndMessage(result);
}

std::string IntprogRefusal(sheet::Workbook& workbook) {
  const IntprogInput input = ReadIntprogSheet(workbook);
  const std::optional<IntprogLimitFault> fault = CheckIntprogLimits(input);
  return fault && fault->fault != IntprogFault::kN0BelowOne ? fault->message : "";
}

core::ResultsOutput IntprogWrittenCells(sheet::Workbook& workbook) {
  return WrittenCellsReport(&IntprogWriteBack, workbook);
}

std::vector<WorkbookResultsPage> Intprog1Pages() {
  return {{"INTPROG1", "Form1", kIntprogStem, &IntprogWrittenCells, &IntprogWriteBack,
           &IntprogRefusal}};
}

}  // namespace spreadsheet
