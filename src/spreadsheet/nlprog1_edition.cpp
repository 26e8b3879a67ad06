/*
 * Reads a non-linear integer programme from a workbook, solves it with DYNPROG's method and writes
 * the edition's own results screen. ReadNlprogSheet puts each cell at DYNPROG's box position, and
 * NlprogCellOf maps a box back to its cell so that a refusal names a sheet cell. WriteNlprogReport
 * echoes the model from the boxes' texts, then either the red line or the result and DYNPROG's
 * stage lines. NlprogResults chains the read, the solve and the report for the one results page.
 */
#include "spreadsheet/nlprog1_edition.h"

#include "core/box_limits.h"
#include "core/number_box.h"
#include "core/number_text.h"
#include "dp/dynprog_method.h"
#include "dp/dynprog_report.h"

namespace spreadsheet {

namespace {

const std::string& Box(const dp::DynprogInput& input, int box) {
  return core::BoxText(input.cells, box);
}

// "     MAX F = 4Ｘ ＋ 9Ｘ ＋ 2Ｘ↑2": a power that reads above 1 is shown.
void WriteObjective(const dp::DynprogInput& input, int n, core::Report& out) {
  out.put("     MAX F = ");
  for (int i = 1; i <= n; ++i) {
    if (i > 1) out.put(" ＋ ");
    const std::string& p = Box(input, dp::DynprogExponentBox(i));
    out.put(Box(input, dp::DynprogCoefficientBox(i)));
    // A power is shown only when it parses above 1, and then as typed: p = "2" gives 9Ｘ↑2, p = "1"
    // gives 9Ｘ.
    if (core::ParseNumber(p) > 1) {
      out.put("Ｘ↑").put(p);
    } else {
      out.put("Ｘ");
    }
  }
  out.endl();
}

// "         2Ｘ＋4Ｘ＋3Ｘ≤10".
void WriteConstraint(const dp::DynprogInput& input, int n, core::Report& out) {
  out.put("         ");
  // Boxes 1..n hold a_1..a_n and box n+1 holds B. The last term closes with Ｘ≤, so n = 3 prints
  // 2Ｘ＋4Ｘ＋3Ｘ≤10.
  for (int i = 1; i <= n; ++i) out.put(Box(input, i)).put(i == n ? "Ｘ≤" : "Ｘ＋");
  out.put(Box(input, n + 1)).endl();
}

}  // namespace

dp::DynprogInput ReadNlprogSheet(sheet::Workbook& workbook) {
  dp::DynprogInput input;
  const sheet::CellBlock head = workbook.read(2, 1, 1, 2);
  input.count = head.text(2, 1);
  input.title = head.text(2, 2);
  // Set to "0" so that the edition never makes a printer copy.
  input.printFlag = "0";
  // n as DYNPROG's table reads it; a refused n reads nothing more (no read runs away).
  const std::vector<core::BoxLimit> countRow = {dp::DynprogLimits().front()};
  const std::vector<std::string> cells = dp::DynprogCells(input);
  if (core::CheckBoxes(countRow, cells)) return input;
  const int n = static_cast<int>(core::BoxValue(countRow.front(), cells));
  // Row 5 interleaves c_i and p_i. For n = 2, columns 1..4 hold c_1, p_1, c_2, p_2, which go to
  // boxes 21, 22, 23 and 24.
  const sheet::CellBlock terms = workbook.read(kNlprogCoefficientRow, 1, 1, 2 * n);
  for (int i = 1; i <= n; ++i) {
    input.cells[static_cast<size_t>(dp::DynprogCoefficientBox(i))] =
        terms.text(kNlprogCoefficientRow, 2 * i - 1);
    input.cells[static_cast<size_t>(dp::DynprogExponentBox(i))] =
        terms.text(kNlprogCoefficientRow, 2 * i);
  }
  // Row 9 holds a_1..a_n and then B in column n+1; these map straight onto boxes 1..n+1.
  const sheet::CellBlock constraint = workbook.read(kNlprogConstraintRow, 1, 1, n + 1);
  for (int i = 1; i <= n + 1; ++i) {
    input.cells[static_cast<size_t>(i)] = constraint.text(kNlprogConstraintRow, i);
  }
  return input;
}

NlprogCell NlprogCellOf(int box) {
  // Boxes 1..20 stand in row 9 (a_i, then B), boxes 21.. in row 5 (c_i, p_i), the count in A2.
  if (box >= 1 && box <= 20) return {kNlprogConstraintRow, box};
  if (box > 20 && box < dp::kDynprogCountBox) return {kNlprogCoefficientRow, box - 20};
  // Any other box, including the count box, falls back to A2.
  return {2, 1};
}

std::string NlprogCellName(int box, const std::string& text) {
  const NlprogCell cell = NlprogCellOf(box);
  return sheet::CellQuote(cell.row, cell.column, text);
}

std::string NlprogRefusal(const dp::DynprogResult& result) {
  // A box that breaks DYNPROG's limits comes first, then a term whose values pass single
  // precision. Any other non-optimal outcome gets the general out-of-range line.
  if (result.fault) {
    const NlprogCell cell = NlprogCellOf(result.fault->box);
    return sheet::CellFaultMessage(*result.fault, cell.row, cell.column);
  }
  if (result.termBeyondSingle != 0) {
    return dp::DynprogTermBeyondSingleMessage(result, &NlprogCellName);
  }
  return "数据超出程序的范围";
}

void WriteNlprogReport(const dp::DynprogResult& result, core::Report& out) {
  const dp::DynprogInput& input = result.input;
  out.fontName("宋体").fontSize(12);
  out.endl();
  out.put("  题目:").put(input.title).endl();
  out.endl();
  // A refused count leaves n unknown, so the model is skipped and only the red line follows the
  // title.
  if (result.fault && result.fault->box == dp::kDynprogCountBox) {
    out.error(NlprogRefusal(result));
    return;
  }
  const int n = static_cast<int>(core::ParseNumber(input.count));
  out.line("数学模型(变量下标未显示,编号依次为1,2,3,...; ↑表示幂次)");
  out.endl();
  out.line("目标:");
  WriteObjective(input, n, out);
  out.endl();
  out.line("约束条件:");
  WriteConstraint(input, n, out);
  out.endl();
  out.line("         所有变量为非负整数");
  out.endl();
  out.endl();
  // Any other refusal still echoes the model before the red line, so the data at fault can be
  // seen.
  if (result.outcome != dp::Outcome::kOptimal) {
    out.error(NlprogRefusal(result));
    return;
  }
  out.line("求解结果");
  out.put("  题目:").put(input.title).endl();
  out.put("  把非线性规划问题化为动态规划,分为").num(result.model.count).put("阶段进行,每阶段有");
  // Counts the states as the capacities 0..capacity, hence the + 1.
  out.num(result.model.capacity + 1).put("种状态。");
  out.put("目标函数最大值：").numSingle(result.engine.maximum).endl();
  out.line(std::string(90, '='));
  out.endl();
  dp::WriteDynprogStageLines(result.engine, out);
  out.endl();
  out.line(std::string(89, '='));
  out.line(" ");
}

core::ResultsOutput NlprogResults(sheet::Workbook& workbook) {
  core::ResultsOutput out;
  // Each load reads, solves and reports afresh; nothing is kept between loads.
  WriteNlprogReport(dp::SolveDynprog(ReadNlprogSheet(workbook)), out.screen);
  return out;
}

std::vector<WorkbookResultsPage> Nlprog1Pages() {
  return {{"NLPROG1", "Form4", kNlprogStem, &NlprogResults}};
}

}  // namespace spreadsheet
