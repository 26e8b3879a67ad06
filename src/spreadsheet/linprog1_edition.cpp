#include "spreadsheet/linprog1_edition.h"

#include <utility>

#include "ip/gomory_method.h"
#include "ip/gomory_report.h"
#include "lp/linprog_method.h"

namespace spreadsheet {

namespace {

// The relation codes of the sheet: X, E and D stand for <, = and >.
std::string RelationOfCode(const std::string& text) {
  if (text == "X") return "<";
  if (text == "E") return "=";
  if (text == "D") return ">";
  return text;
}

const std::string& Cell(const LinprogSheet& s, int row, int column) {
  return s.sA[static_cast<size_t>(LinprogBufferIndex(row, column))];
}

// The cell that holds a box of the limits: A2, B2, or the buffer's row and column.
std::pair<int, int> CellOfBox(int box) {
  if (box == kLinprogVariablesBox) return {2, 1};
  if (box == kLinprogConstraintsBox) return {2, 2};
  return {kLinprogFirstRow + (box - 1) / kLinprogStride, (box - 1) % kLinprogStride + 1};
}

// A count as its row of the limits reads it; empty when the row refuses it.
std::optional<int> Count(const core::BoxLimit& row, const std::string& text) {
  std::vector<std::string> cells(static_cast<size_t>(row.box) + 1);
  cells[static_cast<size_t>(row.box)] = text;
  if (core::CheckBoxes({row}, cells)) return std::nullopt;
  return static_cast<int>(core::BoxValue(row, cells));
}

// The data echo: every row from the objective to the last constraint, columns 1..n+4, each
// cell after three blanks; a constraint's line ends with its number.
void WriteEcho(const LinprogSheet& s, core::Report& out) {
  out.put("   原始数据：   n=").numInt(s.n).put("   m=").numInt(s.m).put("  目标");
  out.put(s.sA[0]).endl();
  for (int i = 0; i <= s.m; ++i) {
    for (int col = 1; col <= s.n + 4; ++col) out.put("   " + Cell(s, kLinprogFirstRow + i, col));
    if (i > 0) out.numInt(i);
    out.endl();
  }
  out.line(std::string(160, '-'));
}

lp::LinprogModel ModelOf(const LinprogSheet& s) {
  // The rows of Linprog1Limits, in order: n, m, the objective, the constraint grid; a
  // right-hand side is column n + 2 of its grid row (after the relation).
  const std::vector<core::BoxLimit>& rows = Linprog1Limits();
  const std::vector<std::string> cells = Linprog1Cells(s);
  lp::LinprogModel model;
  model.n = s.n;
  model.m = s.m;
  model.maximise = false;  // the sheet's objective is minimised
  model.c.assign(s.n + 1, 0.0);
  for (int j = 1; j <= s.n; ++j) model.c[j] = core::BoxValue(rows[2], cells, j);
  model.a.assign(s.m + 1, std::vector<double>(s.n + 1, 0.0));
  model.relation.assign(s.m + 1, "");
  model.rhs.assign(s.m + 1, 0.0);
  for (int i = 1; i <= s.m; ++i) {
    for (int j = 1; j <= s.n; ++j) model.a[i][j] = core::BoxValue(rows[3], cells, i, j);
    model.relation[i] = Cell(s, kLinprogFirstRow + i, s.n + 1);
    model.rhs[i] = core::BoxValue(rows[3], cells, i, s.n + 2);
  }
  lp::CompleteModel(model);
  return model;
}

core::ResultsOutput Results(sheet::Workbook& workbook, LinprogAlgorithm algorithm) {
  core::ResultsOutput out;
  WriteLinprog1Report(SolveLinprog1(ReadLinprogSheet(workbook), algorithm), out.screen);
  return out;
}

}  // namespace

LinprogSheet ReadLinprogSheet(sheet::Workbook& workbook) {
  LinprogSheet s;
  const sheet::CellBlock head = workbook.read(2, 1, 1, 3);
  s.variables = head.text(2, 1);
  s.constraints = head.text(2, 2);
  s.sA[0] = head.text(2, 3);
  const std::optional<int> n = Count(Linprog1Limits()[0], s.variables);
  const std::optional<int> m = Count(Linprog1Limits()[1], s.constraints);
  if (!n || !m) return s;  // refused by the limits; nothing more is read
  s.n = *n;
  s.m = *m;
  const int lastRow = s.m + 6;
  const sheet::CellBlock block =
      workbook.read(kLinprogFirstRow, 1, lastRow - kLinprogFirstRow + 1, kLinprogStride);
  for (int row = kLinprogFirstRow; row <= lastRow; ++row) {
    for (int col = 1; col <= kLinprogStride; ++col) {
      std::string text = block.text(row, col);
      // The echo and the method see the codes as the relations they stand for.
      if (row <= kLinprogFirstRow + s.m && col <= s.n + 4) text = RelationOfCode(text);
      s.sA[static_cast<size_t>(LinprogBufferIndex(row, col))] = std::move(text);
    }
  }
  return s;
}

const std::vector<core::BoxLimit>& Linprog1Limits() {
  using core::BlankBox;
  using core::BoxHolds;
  // The counts are whole numbers as INTPROG0's counts round (halves to even, 16 bits).
  // clang-format off
  static const std::vector<core::BoxLimit> rows = {
      {.box = kLinprogVariablesBox, .name = "变量个数", .holds = BoxHolds::kWhole, .lo = 1,
       .hi = kLinprogMaxVariables},
      {.box = kLinprogConstraintsBox, .name = "约束条件个数", .holds = BoxHolds::kWhole, .lo = 1,
       .hi = kLinprogMaxConstraints},
      {.box = LinprogBufferIndex(kLinprogFirstRow, 1), .name = "第{k}个目标函数系数",
       .blank = BlankBox::kZero, .runCountBox = kLinprogVariablesBox},
      {.box = LinprogBufferIndex(kLinprogFirstRow + 1, 1), .name = "第{r}个约束条件的第{c}个系数",
       .blank = BlankBox::kZero, .runCountBox = kLinprogConstraintsBox,
       .columnCountBox = kLinprogVariablesBox, .rowStride = kLinprogStride},
      // After a row's n coefficients and its relation.
      {.box = LinprogBufferIndex(kLinprogFirstRow + 1, 2), .name = "第{k}个约束条件的右端常数",
       .blank = BlankBox::kZero, .runCountBox = kLinprogConstraintsBox,
       .rowStride = kLinprogStride, .afterCountBox = kLinprogVariablesBox},
  };
  // clang-format on
  return rows;
}

std::vector<std::string> Linprog1Cells(const LinprogSheet& s) {
  return core::BoxCells(
      s.sA, {{kLinprogVariablesBox, s.variables}, {kLinprogConstraintsBox, s.constraints}});
}

std::optional<LinprogSheetFault> CheckLinprogSheet(const LinprogSheet& s) {
  const std::vector<std::string> cells = Linprog1Cells(s);
  if (const std::optional<core::BoxFault> fault = core::CheckBoxes(Linprog1Limits(), cells)) {
    const auto [row, column] = CellOfBox(fault->box);
    return LinprogSheetFault{row, column, sheet::CellFaultMessage(*fault, row, column)};
  }
  // A relation is a code, not a number: its own check.
  for (int i = 1; i <= s.m; ++i) {
    const int row = kLinprogFirstRow + i;
    const std::string& relation = Cell(s, row, s.n + 1);
    if (!lp::IsValidRelation(relation)) {
      return LinprogSheetFault{row, s.n + 1,
                               "第" + std::to_string(i) +
                                   "个约束条件的符号只能是 <、=、>（或 X、E、D）" +
                                   sheet::CellNote(row, s.n + 1, relation)};
    }
  }
  return std::nullopt;
}

ip::GomoryRules Linprog1Rules(LinprogAlgorithm algorithm, int n) {
  ip::GomoryRules rules;
  rules.primal = ip::GomoryPrimalRule();  // every column may enter ("算法1")
  if (algorithm == LinprogAlgorithm::kTwo) rules.primal.enterable = n;
  rules.source = ip::CutSource::kLargestFraction;
  // Values that break a row of the sheet are no optimum to make whole.
  rules.cutsAfterFailedCheck = false;
  rules.wholeBand = 0.0001;
  rules.twoSidedWhole = true;
  rules.labelCostRow = true;
  return rules;
}

Linprog1Result SolveLinprog1(const LinprogSheet& sheet, LinprogAlgorithm algorithm) {
  Linprog1Result r;
  r.algorithm = algorithm;
  r.sheet = sheet;
  r.fault = CheckLinprogSheet(sheet);
  if (r.fault) return r;
  const lp::LinprogModel model = ModelOf(sheet);
  // Cost row −c, artificial columns −1000·B with B at least 1 (an all-zero objective still
  // needs the penalty), slack and surplus columns 0.
  const core::BigMCosts costs = lp::ScaledBigMCosts(lp::LinprogInput{}, model, true);
  r.solve = ip::SolveGomoryModel(model, costs, Linprog1Rules(algorithm, sheet.n));
  return r;
}

void WriteLinprog1Report(const Linprog1Result& r, core::Report& out) {
  out.fontName("宋体").fontSize(10.5);
  out.endl();
  out.line(std::string(62, '=') + " 线性规划VB-Excel求解程序 " + std::string(58, '='));
  if (r.fault) {
    out.error(r.fault->message);
    return;
  }
  WriteEcho(r.sheet, out);
  ip::GomoryReportStyle style;  // LINPROG0's formatted tableau; the check row's cells "； "
  style.tableau.checkRowSeparator = "； ";
  style.rhsAsNumber = true;
  style.shortObjectiveLine = true;
  ip::WriteGomoryPhases(r.solve, style, out);
  out.color(core::kBlack);
}

core::ResultsOutput Linprog1ResultsOne(sheet::Workbook& workbook) {
  return Results(workbook, LinprogAlgorithm::kOne);
}

core::ResultsOutput Linprog1ResultsTwo(sheet::Workbook& workbook) {
  return Results(workbook, LinprogAlgorithm::kTwo);
}

std::vector<WorkbookResultsPage> Linprog1Pages() {
  return {
      {"LINPROG1", "Form15_1", kLinprogStem, &Linprog1ResultsOne},  // "算法1"
      {"LINPROG1", "Form15_2", kLinprogStem, &Linprog1ResultsTwo},  // "算法2"
  };
}

}  // namespace spreadsheet
