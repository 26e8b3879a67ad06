/*
 * Turns a GomoryResult into the screen report. WriteGomoryReport sets the font and colour, then
 * prints either the refusal from the limit check or the data echo followed by WriteGomoryPhases.
 * That function prints the linear phase and, only when WriteLinearPhase returns true, the integer
 * phase. Each phase reads its half of the result's end enum and picks, per case, one message,
 * listing or tableau dump. Form10 differs by clearing the report before the linear optimum and by
 * printing the dual steps, Form11 by dropping some separator lines, and GomoryReportStyle lets
 * another caller change the tableau look, the broken row's right-hand side and the objective line.
 */
#include "ip/gomory_report.h"

#include <string>

#include "core/number_text.h"
#include "core/tableau_simplex.h"
#include "lp/linprog_report.h"

namespace ip {

namespace {

using core::Report;

std::string Dashes(int count, char c = '-') { return std::string(static_cast<size_t>(count), c); }

const std::string& Box(const GomoryResult& r, int box) { return r.input.boxes[box]; }

bool IsForm10(const GomoryResult& r) { return r.screen == GomoryScreen::kForm10; }
bool IsForm11(const GomoryResult& r) { return r.screen == GomoryScreen::kForm11; }

// ---- Lines of this program's own checks, which stop a solve with no sound answer --------

std::string FaultMessage(const GomoryLimitFault& f) {
  // A fractional-row fault carries only its row number; every other fault is a data-model limit
  // and takes the shared box-fault text.
  if (f.fault == GomoryFault::kFractionalRow) {
    return "第" + std::to_string(f.row) + "个约束条件的系数和右端常数乘以 1 到 " +
           std::to_string(kMaxRowFactor) + " 的整数都不能全部化为整数，割平面法无法求整数解。";
  }
  return core::BoxFaultMessage(f.limit);
}

const char* const kInfeasibleMessage = "   无可行解!! 约束条件互相矛盾，请检查原始数据。";
const char* const kArtificialMessage = "无法求解！人工变量仍在基中且大于0，所得的解不是最优解。";
const char* const kNoIntegerSolutionMessage = "本问题没有整数解！（对偶单纯形法找不到进基变量）";

// ---- The linear phase --------------------------------------------------------------------

void WriteEcho(const GomoryResult& r, Report& out) { lp::WriteGhEcho(r.model, r.input, out); }

// A relation other than "<", "=" or ">": the three lines, and nothing is solved.
void WriteInvalidRelations(const GomoryResult& r, Report& out) {
  const std::string marks = "   " + Dashes(53, '?');
  // One block of three lines per invalid row, in the order the model lists them.
  for (int i : r.model.invalidRows) {
    out.line(marks);
    out.put("   错误提示： 第").numInt(i).put("个约束条件表达式中符号有错误!  ").endl();
    out.line(marks);
  }
}

core::TableauPrintStyle PlainStyle() {
  core::TableauPrintStyle style;
  style.look = core::TableauLook::kPlain;
  return style;
}

// The texts differ by relation only in spacing; "<" and any other relation take the last one.
std::string LinearFailureMessage(const std::string& relation) {
  if (relation == "=") return "无法求解！可调整数据屏幕中的大M，再试算一次。  ";
  if (relation == ">") return "无法求解！可调整数据屏幕中的大M，再试算一次。   ";
  return "无法求解！ 可调整数据屏幕中的大M，再试算一次。  ";
}

std::string IntegerFailureMessage(const std::string& relation) {
  if (relation == "=") return "无法求整数解！可调整数据屏幕中的大M，再试算一次。  ";
  if (relation == ">") return "无法求整数解！可调整数据屏幕中的大M，再试算一次。   ";
  return "无法求整数解！ 可调整数据屏幕中的大M，再试算一次。  ";
}

// The row number, ":", the left-hand side, "NO", the relation and the right-hand side as
// stored, after the relation's message.
void WriteFailedRow(const GomoryResult& r, const GomoryReportStyle& style,
                    const std::string& message, int row, double lhs, Report& out) {
  const std::string& relation = r.model.relation[row];
  // The left-hand side is the row's sum at the listed point; the right-hand side is either the
  // stored number or the text of the row's box in the echoed input, as the style chooses.
  out.put(message).numInt(row).put(":").num(lhs).put("NO").put(relation).put(" ");
  if (style.rhsAsNumber) {
    out.num(r.model.rhs[row]);
  } else {
    out.put(Box(r, lp::RhsBox(row, r.model.n)));
  }
}

// "  Ｘ(", j, ")=", value, four to a line; the line of the last item is left open.
void WriteItems(const std::vector<ListedValue>& listed, Report& out) {
  // count reaches 4 at every fourth item, ends the line and restarts, so with five items the first
  // line is ended and the fifth stays open, while with eight items both lines are ended here.
  int count = 0;
  for (const ListedValue& x : listed) {
    out.put("  Ｘ(").numInt(x.column).put(")=").num(x.value);
    if (++count > 3) {
      out.endl();
      count = 0;
    }
  }
}

// Returns false when the report ends with the linear phase.
bool WriteLinearPhase(const GomoryResult& r, const GomoryReportStyle& style, Report& out) {
  const int m = r.model.m;
  // The initial-tableau heading appears whenever M < 5, the tableau itself only when the solve
  // kept it (showInitial).
  if (m < 5) {
    out.put(" 初始单纯形表 ");
    if (r.showInitial) {
      out.line(Dashes(146));
      core::PrintTableau(r.initial, style.tableau, out);
    }
  }
  // None of these ends has an optimum to list, so the report stops and the integer phase is
  // skipped.
  switch (r.linearEnd) {
    case LinearEnd::kStepCap:
      out.error("##### 单纯形法迭代计算" + core::NumberTextInteger(kGomoryPivotCap) +
                " 次，未求出最优解！");
      return false;
    case LinearEnd::kUnbounded:
      out.line("无解！！！！！");
      out.line("无解！！！！");
      return false;
    case LinearEnd::kInfeasible:
      out.error(kInfeasibleMessage);
      return false;
    case LinearEnd::kArtificialLeft:
      out.error(kArtificialMessage);
      return false;
    case LinearEnd::kStoppedShort:
      // The values are a vertex, not the optimum: said first, then listed as what they are.
      out.error("只让决策变量进基的迭代在此停止：第" + core::PlainNumberText(r.shortColumn) +
                "列（松弛或剩余变量）的检验数仍为负，下面的解不一定是最优解（问题也可能无界），"
                "请用算法1求解。");
      out.line("中间结果：");
      WriteItems(r.linearListed, out);
      out.endl();
      out.line(Dashes(160));
      out.put("目标函数值：").num(r.linearObjective).endl();
      return false;
    default:
      break;
  }
  // A failed check still lists the values and objective below, but under the red broken-row line
  // instead of the final tableau; Form11 prints a blank line where the other screens head the
  // values as intermediate results.
  if (r.linearEnd == LinearEnd::kCheckFailed) {
    out.fontSize(14).color(core::kRed);
    out.line(Dashes(112));
    WriteFailedRow(r, style, LinearFailureMessage(r.model.relation[r.linearCheckRow]),
                   r.linearCheckRow, r.linearCheckLhs, out);
    out.fontSize(10).endl();
    out.endl();
    if (IsForm11(r)) {
      out.endl();
    } else {
      out.line("中间结果（不符合约束条件）：");
    }
  } else {
    // Form10 discards the echo and initial tableau written so far; the final tableau is printed
    // only for fewer than five rows.
    if (IsForm10(r)) out.clear().fontSize(10);  // the display keeps only the optimum
    if (m < 5) {
      out.line(Dashes(87) + " 最后一次的单纯形表 " + Dashes(54));
      out.fontSize(12);
      core::PrintTableau(r.linearFinal, style.tableau, out);
    }
    out.fontSize(10);
    out.line(Dashes(160));
    out.line(IsForm10(r) ? "线性规划最优解：" : "最优解：");
  }
  WriteItems(r.linearListed, out);
  out.endl();
  // Form10's dash line stays open so the objective follows on the same line; the other screens end
  // it.
  if (IsForm10(r)) {
    out.put(Dashes(120));
  } else {
    out.line(Dashes(160));
  }
  out.put("目标函数值：").num(r.linearObjective).endl();
  // A failed linear check ends the report here only when the integer phase did not run; otherwise
  // the cuts are reported after these values.
  if (r.linearEnd == LinearEnd::kCheckFailed && r.integerEnd == IntegerEnd::kNotRun) {
    out.line("上面的解不符合约束条件，不再求整数解。");
    return false;
  }
  return true;
}

// ---- The integer phase -------------------------------------------------------------------

// The display program's tableau: each row's label, then columns 1..nc+1 as plain numbers.
void WriteCutTableau(const core::Tableau& t, Report& out) {
  // Rows 0 through the check row and columns 1 through the right-hand side, so the appended cut
  // rows and their slack columns are printed too.
  for (int i = 0; i <= t.checkRow(); ++i) {
    out.numInt(t.p(i));
    for (int j = 1; j <= t.rhsColumn(); ++j) out.num(t.a(i, j));
    out.endl();
  }
}

void WriteDualSteps(const GomoryResult& r, const CutIteration& it, Report& out) {
  // With five or more rows only the heading and a red no-data note appear, and no dual step is
  // printed.
  const bool shown = r.model.m < 5;
  out.fontSize(12);
  out.put("第").numInt(it.t).put("次对偶计算(前） ");
  if (shown) {
    out.put("行号：").numInt(it.sourceRow).put("P(II)=").numInt(it.sourceLabel);
    out.put("A=").num(it.sourceRhs).endl();
    out.line(Dashes(80));
    WriteCutTableau(it.withCut, out);
  } else {
    out.color(core::kRed).line("  (暂缺数据显示）").color(core::kBlack);
  }
  if (!shown) return;
  // Each kept step repeats the iteration number T, not a step number.
  for (const DualStepShown& step : it.steps) {
    out.put("第").numInt(it.t).put("次对偶计算; ").line(Dashes(120));
    WriteCutTableau(step.after, out);
  }
}

void WriteIntegerSolution(const GomoryResult& r, const GomoryReportStyle& style, Report& out) {
  const bool found = r.integerEnd == IntegerEnd::kFound;
  // Whole values that break a row are never headed as the integer optimum.
  const std::string heading = found ? "整数最优解" : "中间结果（不符合约束条件）";
  out.endl();
  if (IsForm10(r)) {
    out.put(heading).put(":").line(Dashes(143));
  } else {
    out.put(heading).line(":");
    out.line(Dashes(160));
  }
  WriteItems(r.listed, out);
  // Three ways to close the listing: Form10 leaves a dash line open for the objective, the short
  // style ends the line and indents the objective, and Form9 ends it with a dash line; Form11
  // without the short style puts the objective straight after the open listing line.
  if (IsForm10(r)) {
    out.endl();
    out.put(Dashes(120));
  } else if (style.shortObjectiveLine) {
    out.endl();
    out.put("  ");
  } else if (!IsForm11(r)) {
    out.endl();
    out.line(Dashes(160));
  }
  out.put("目标函数值：").num(r.objective).endl();
  // Only a broken check adds the red line naming the row and its left-hand side.
  if (found) return;
  out.fontSize(14).color(core::kRed);
  out.line(Dashes(112));
  WriteFailedRow(r, style, IntegerFailureMessage(r.model.relation[r.checkRow]), r.checkRow,
                 r.checkLhs, out);
  out.fontSize(10).endl();
  out.endl();
  out.line("上面是中间结果（不符合约束条件）：");
}

void WriteIntegerPhase(const GomoryResult& r, const GomoryReportStyle& style, Report& out) {
  // A whole linear optimum needs no cuts, so nothing about cuts is printed.
  if (r.integerEnd == IntegerEnd::kLinearWhole) {
    out.fontSize(14).color(core::kRed).line(" 线性规划解已经是整数解!!").color(core::kBlack);
    return;
  }
  // Only Form10 prints each cut's tableaux; every screen prints the no-solution line for an
  // iteration whose dual step found no entering column.
  for (const CutIteration& it : r.cuts) {
    if (IsForm10(r)) WriteDualSteps(r, it, out);
    if (it.noEnteringColumn) out.line("无解！！！！！");
  }
  switch (r.integerEnd) {
    case IntegerEnd::kCutCap:
      out.endl();
      out.put("##### 用对偶单纯形法迭代计算").numInt(r.iterations).put("次，未求出整数解！").endl();
      return;
    case IntegerEnd::kNoIntegerSolution:
      out.error(kNoIntegerSolutionMessage);
      return;
    case IntegerEnd::kDualStepCap:
      out.error("##### 第" + core::PlainNumberText(r.iterations) + "次割平面后对偶单纯形法计算" +
                core::NumberTextInteger(kDualStepCap) + " 步仍未得到可行解，未求出整数解！");
      return;
    case IntegerEnd::kFound:
    case IntegerEnd::kCheckFailed:
      WriteIntegerSolution(r, style, out);
      return;
    case IntegerEnd::kRowNotWhole:
      // The row-not-whole end reuses the fractional-row fault text, built from the row the solve
      // recorded.
      out.error(FaultMessage(GomoryLimitFault{GomoryFault::kFractionalRow, {}, r.fractionalRow}));
      return;
    case IntegerEnd::kNotRun:
    case IntegerEnd::kLinearWhole:
      return;
  }
}

}  // namespace

void WriteGomoryReport(const GomoryResult& r, Report& out) {
  out.fontName("宋体").fontSize(10.5).color(core::RgbFromBgr(0xC00000));
  // A refused input prints only its fault text, with no echo and no phases.
  if (r.linearEnd == LinearEnd::kRefused) {
    out.error(FaultMessage(*r.fault));
  } else {
    WriteEcho(r, out);
    GomoryReportStyle style;
    style.tableau = PlainStyle();
    WriteGomoryPhases(r, style, out);
  }
  // The colour is reset to black whichever branch ran.
  out.color(core::kBlack);
}

void WriteGomoryPhases(const GomoryResult& r, const GomoryReportStyle& style, Report& out) {
  // Invalid relations end the report after their error blocks; the integer phase follows only when
  // the linear phase returns true.
  if (r.linearEnd == LinearEnd::kInvalidRelation) {
    WriteInvalidRelations(r, out);
  } else if (WriteLinearPhase(r, style, out)) {
    WriteIntegerPhase(r, style, out);
  }
}

}  // namespace ip
