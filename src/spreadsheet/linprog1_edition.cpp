#include "spreadsheet/linprog1_edition.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"
#include "ip/gomory_method.h"
#include "ip/gomory_report.h"
#include "lp/linprog_method.h"

namespace spreadsheet {

namespace {

using core::ParseNumber;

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

std::optional<int> Count(const std::string& text, int last) {
  const std::optional<int> count = lp::ReadCount(text);
  if (!count || *count < 1 || *count > last) return std::nullopt;
  return count;
}

std::optional<LinprogSheetFault> NumberFault(const LinprogSheet& s, int row, int column) {
  const std::string& text = Cell(s, row, column);
  const std::optional<lp::LinprogFault> fault = lp::NumberFaultOf(text);
  if (!fault) return std::nullopt;
  const auto kind = *fault == lp::LinprogFault::kNotNumber ? LinprogSheetFaultKind::kNotNumber
                                                           : LinprogSheetFaultKind::kNumber;
  return LinprogSheetFault{kind, row, column, text, 0};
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
  lp::LinprogModel model;
  model.n = s.n;
  model.m = s.m;
  model.maximise = false;  // the sheet's objective is minimised
  model.c.assign(s.n + 1, 0.0);
  for (int j = 1; j <= s.n; ++j) model.c[j] = ParseNumber(Cell(s, kLinprogFirstRow, j));
  model.a.assign(s.m + 1, std::vector<double>(s.n + 1, 0.0));
  model.relation.assign(s.m + 1, "");
  model.rhs.assign(s.m + 1, 0.0);
  for (int i = 1; i <= s.m; ++i) {
    const int row = kLinprogFirstRow + i;
    for (int j = 1; j <= s.n; ++j) model.a[i][j] = ParseNumber(Cell(s, row, j));
    model.relation[i] = Cell(s, row, s.n + 1);
    model.rhs[i] = ParseNumber(Cell(s, row, s.n + 2));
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
  const std::optional<int> n = Count(s.variables, kLinprogMaxVariables);
  const std::optional<int> m = Count(s.constraints, kLinprogMaxConstraints);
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

std::optional<LinprogSheetFault> CheckLinprogSheet(const LinprogSheet& s) {
  if (!Count(s.variables, kLinprogMaxVariables)) {
    return LinprogSheetFault{LinprogSheetFaultKind::kVariables, 2, 1, s.variables, 0};
  }
  if (!Count(s.constraints, kLinprogMaxConstraints)) {
    return LinprogSheetFault{LinprogSheetFaultKind::kConstraints, 2, 2, s.constraints, 0};
  }
  for (int i = 0; i <= s.m; ++i) {
    const int row = kLinprogFirstRow + i;
    for (int j = 1; j <= s.n; ++j) {
      if (auto fault = NumberFault(s, row, j)) return fault;
    }
    if (i == 0) continue;
    if (!lp::IsValidRelation(Cell(s, row, s.n + 1))) {
      return LinprogSheetFault{LinprogSheetFaultKind::kRelation, row, s.n + 1,
                               Cell(s, row, s.n + 1), i};
    }
    if (auto fault = NumberFault(s, row, s.n + 2)) return fault;
  }
  return std::nullopt;
}

std::string LinprogSheetFaultMessage(const LinprogSheetFault& f) {
  const std::string where = sheet::CellNote(f.row, f.column, f.text);
  switch (f.kind) {
    case LinprogSheetFaultKind::kVariables:
      return "变量个数必须是 1 到 " + std::to_string(kLinprogMaxVariables) + " 的整数" + where +
             "，无法求解。";
    case LinprogSheetFaultKind::kConstraints:
      return "约束条件个数必须是 1 到 " + std::to_string(kLinprogMaxConstraints) + " 的整数" +
             where + "，无法求解。";
    case LinprogSheetFaultKind::kNotNumber:
      return "数据必须是一个数" + where + "，无法求解。";
    case LinprogSheetFaultKind::kNumber:
      return "数值超出范围" + where + "，无法求解。";
    case LinprogSheetFaultKind::kRelation:
      return "第" + std::to_string(f.constraint) + "个约束条件的符号只能是 <、=、>（或 X、E、D）" +
             where + "，无法求解。";
  }
  return "数据超出程序的范围" + where + "，无法求解。";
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
    out.error(LinprogSheetFaultMessage(*r.fault));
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

}  // namespace spreadsheet
