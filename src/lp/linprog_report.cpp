/*
 * Turns a LinprogResult into the text of a results screen and, for the big-M solvers, a printer
 * copy, computing nothing but layout. WriteLinprogReport picks the tableau path for kTableau and
 * kDisplay and the big-M path for kBigM and kCorrected. Both paths follow the same order. A
 * refused input prints its fault and stops; otherwise the data is echoed, and invalid relations
 * end the report there. The pivot loop's runEnd is handled before the outcome: a step cap or an
 * unbounded run ends without values. An optimal run lists its values under an intermediate heading
 * when the check failed or an artificial stayed, and under the optimum heading otherwise.
 */
#include "lp/linprog_report.h"

#include <string>

#include "core/box_limits.h"
#include "core/number_text.h"
#include "core/tableau_simplex.h"

namespace lp {

namespace {

using core::Report;

std::string Dashes(int count, char c = '-') { return std::string(static_cast<size_t>(count), c); }

// Box indexes boxes directly, so box must lie in 0..kBoxes. RhsText takes n from the model: with n
// = 3, row 2's right-hand side is box 30·2 + 3 + 2 = 65.
const std::string& Box(const LinprogResult& r, int box) { return r.input.boxes[box]; }
const std::string& RhsText(const LinprogResult& r, int i) { return Box(r, RhsBox(i, r.model.n)); }

const char* kInfeasibleMessage = "   无可行解!! 约束条件互相矛盾，请检查原始数据。";
const std::string kArtificialMessage = "人工变量仍在基中且大于0，所得的解不是最优解。";
const char* kPrimalUnboundedMessage =
    "   原问题解无界!! 修正求解的解不是原问题的解，请检查原始数据。";

// Prints the cap the run actually used, which a test may have replaced, not a fixed constant.
void WriteStepCap(const LinprogResult& r, Report& out) {
  out.error("##### 单纯形法迭代计算" + core::NumberTextInteger(r.cap) + " 次，未求出最优解！");
}

// The three lines for a row whose relation is not "<", "=" or ">".
void WriteInvalidRelations(const LinprogResult& r, Report& out) {
  // Each row in invalidRows gets its message framed above and below by the same line of 53
  // question marks, in the order the rows are stored.
  const std::string marks = "   " + Dashes(53, '?');
  for (int i : r.model.invalidRows) {
    out.line(marks);
    out.put("   错误提示： 第").numInt(i).put("个约束条件表达式中符号有错误!  ").endl();
    out.line(marks);
  }
}

// One default style shared by every tableau printed in this report.
core::TableauPrintStyle LinprogTableauStyle() { return core::TableauPrintStyle{}; }

// ---- Form9 and Form12: the tableau program -------------------------------------------------

void WriteTableauEcho(const LinprogResult& r, Report& out) { WriteGhEcho(r.model, r.input, out); }

}  // namespace

// Prints grid rows 0..m, each as boxes 1..n+2, so row 0 also shows the two boxes past the costs. A
// text starting with '.' gets a leading 0 (".5" prints "0.5"). "<" and ">" print as ≤ and ≥ with a
// single space. Anything else, blanks included, prints as typed with three spaces.
void WriteGhEcho(const LinprogModel& model, const LinprogInput& input, Report& out) {
  out.put(" 原始数据： N=")
      .numInt(model.n)
      .put("  M=")
      .numInt(model.m)
      .put(" 题目:")
      .put(input.title);
  out.put(model.maximise ? "(求极大）" : "(求极小）").endl();
  for (int row = 0; row <= model.m; ++row) {
    out.put("    ");
    for (int c = 1; c <= model.n + 2; ++c) {
      const std::string& text = input.boxes[CoefficientBox(row, c)];
      if (!text.empty() && text[0] == '.') {
        out.put("0" + text + "   ");
      } else if (text == ">") {
        out.put("≥ ");
      } else if (text == "<") {
        out.put("≤ ");
      } else {
        out.put(text + "   ");
      }
    }
    out.endl();
  }
}

namespace {

// The three texts differ only in spacing; a "<" row, or any relation other than "=" and ">", gets
// the last one.
std::string TableauFailureMessage(const std::string& relation) {
  if (relation == "=") return "无法求解！可调整数据屏幕中的大M，再试算一次。  ";
  if (relation == ">") return "无法求解！可调整数据屏幕中的大M，再试算一次。   ";
  return "无法求解！ 可调整数据屏幕中的大M，再试算一次。  ";
}

void WriteTableauSolution(const LinprogResult& r, Report& out) {
  int count = 0;
  for (const LinprogResult::Listed& x : r.listed) {
    out.put("  Ｘ(").numInt(x.column).put(")=").num(x.value);
    // The count is raised before the test, so a line ends after every fourth value and the count
    // restarts at 0.
    if (++count > 3) {
      out.endl();
      count = 0;
    }
  }
  out.endl();
  out.line(Dashes(160));
  out.put("目标函数值：").num(r.objective).endl();
}

void WriteTableauProgram(const LinprogResult& r, Report& out) {
  const bool display = r.solver == Solver::kDisplay;
  out.fontName("宋体").fontSize(10.5);
  // Only the tableau program (Form9) sets this colour; the display program keeps the report's
  // default.
  if (!display) out.color(core::RgbFromBgr(0xC00000));
  if (r.outcome == Outcome::kRefused) {
    out.error(core::BoxFaultMessage(*r.fault));
    return;
  }
  WriteTableauEcho(r, out);
  if (r.outcome == Outcome::kInvalidRelation) {
    WriteInvalidRelations(r, out);
    return;
  }
  const int m = r.model.m;
  // The heading appears whenever m < 5, but the initial tableau under it only when showInitial is
  // also set.
  if (m < 5) {
    out.put(" 初始单纯形表 ");
    if (r.showInitial) {
      out.line(Dashes(146));
      core::PrintTableau(r.initial, LinprogTableauStyle(), out);
    }
  }
  // For each pivot this prints the chosen row and column, the pivot element read from the tableau
  // before the pivot, and then that tableau.
  for (const PivotStep& step : r.steps) {  // the display program's pivots
    out.line("  " + Dashes(100));
    out.put("  IK=").numInt(step.choice.row).put("  JK=").numInt(step.choice.column);
    out.put("  A=").num(step.before.a(step.choice.row, step.choice.column)).endl();
    // Small tableaux (m < 5) print at 12 points; the size drops back to 10 after each one.
    if (m < 5) out.fontSize(12);
    core::PrintTableau(step.before, LinprogTableauStyle(), out);
    out.fontSize(10);
  }
  switch (r.runEnd) {
    case core::RunEnd::kStepCap:
      WriteStepCap(r, out);
      return;
    // An unbounded pivot run can carry three outcomes. A genuine kUnbounded and a proved
    // kInfeasible get their own texts; every other outcome gets the artificial-variable message.
    case core::RunEnd::kUnbounded:
      if (r.outcome == Outcome::kUnbounded) {
        out.line("无解！！！！！");
        out.line("无解！！！！");
      } else if (r.outcome == Outcome::kInfeasible) {
        out.error(kInfeasibleMessage);
      } else {
        out.error("无法求解！" + kArtificialMessage);
      }
      return;
    case core::RunEnd::kOptimal:
      break;
  }
  if (r.outcome == Outcome::kCheckFailed || r.outcome == Outcome::kArtificialLeft) {
    out.fontSize(14).color(core::kRed);
    out.line(Dashes(112));
    if (r.outcome == Outcome::kCheckFailed) {
      // Names the failing row, its sum with the values found, "NO", its relation and the rhs as
      // typed; for row 2 that might read "…2:7.5NO< 6".
      const std::string& relation = r.model.relation[r.checkRow];
      out.put(TableauFailureMessage(relation)).numInt(r.checkRow).put(":").num(r.checkLhs);
      out.put("NO").put(relation).put(" ").put(RhsText(r, r.checkRow));
    } else {
      out.put("无法求解！" + kArtificialMessage);
    }
    out.fontSize(10).endl();
    out.endl();
    out.line(r.outcome == Outcome::kCheckFailed ? "中间结果（不符合约束条件）：" : "中间结果：");
  } else {
    // The final tableau is printed only for m < 5; larger runs go straight to the optimum heading.
    if (m < 5) {
      out.line(Dashes(87) + " 最后一次的单纯形表 " + Dashes(54));
      out.fontSize(12);
      core::PrintTableau(r.final, LinprogTableauStyle(), out);
    }
    out.fontSize(10);
    out.line(Dashes(160));
    out.line("最优解：");
  }
  WriteTableauSolution(r, out);
}

// ---- Form4 and Form5: the big-M solves -----------------------------------------------------

void WriteBigMEcho(const LinprogResult& r, Report& out) {
  // Echoes the title with its sense, then n and m, then the costs separated by commas and ended by
  // a period. Any invalid-relation warnings follow, and last each row's coefficients, shown
  // relation and typed rhs.
  const LinprogModel& model = r.model;
  const int n = model.n;
  out.put("    题目:").put(r.input.title).put(model.maximise ? " (求极大）" : " (求极小）").endl();
  out.put("    原始数据： N=").numInt(n).put("  M=").numInt(model.m).endl();
  out.put("    ");
  for (int j = 1; j <= n; ++j) out.put(Box(r, j)).put(j < n ? "," : ".");
  out.endl();
  WriteInvalidRelations(r, out);
  for (int i = 1; i <= model.m; ++i) {
    out.put("    ");
    for (int j = 1; j <= n; ++j) out.put(Box(r, CoefficientBox(i, j))).put(",");
    out.put(r.shownRelation[i] + RhsText(r, i)).put(" ").endl();
  }
}

// Form5: the augmented model as the solve reads it, when there are slack or surplus columns.
void WriteTextTableau(const LinprogResult& r, Report& out) {
  // Nothing is printed when nk ≤ n, that is when no row is an inequality. Each row then shows nk
  // coefficient texts plus its right-hand side at nk+1.
  if (r.nk <= r.model.n) return;
  out.put("  中间结果数据：N=").numInt(r.nk).put("  M=").numInt(r.model.m).endl();
  out.put("    ");
  for (int j = 1; j <= r.nk; ++j) out.put(r.costTexts[j] + "  ");
  out.endl();
  for (int i = 1; i <= r.model.m; ++i) {
    out.put("    ");
    for (int j = 1; j <= r.nk + 1; ++j) out.put(r.rowTexts[i][j] + "  ");
    out.endl();
  }
  out.endl();
}

std::string VariableLabel(const char* lead, int column) {
  // For a lead of "   X(" and column 3 this gives "   X(3)=".
  return lead + core::PlainNumberText(column) + ")=";
}

void WriteBigMSolution(const LinprogResult& r, Report& out) {
  // Form5 separates values with a bare comma, the other solvers with a comma and a space.
  const char* after = r.solver == Solver::kCorrected ? "," : ", ";
  out.put("     ");
  int count = 0;
  for (const LinprogResult::Listed& x : r.listed) {
    out.put(VariableLabel("   X(", x.column)).num(x.value).put(after);
    // The count is never reset; every fourth value ends the line and the next line starts with the
    // same indent.
    if (++count % 4 == 0) {
      out.endl();
      out.put("     ");
    }
  }
  out.endl();
  out.line("    " + Dashes(72));
  // The objective is shown in single precision, as the big-M solves keep F.
  out.put("    目标函数值: F=").numSingle(static_cast<float>(r.objective)).endl();
}

void WriteCheckListing(const LinprogResult& r, Report& out) {
  const LinprogModel& model = r.model;
  out.fontSize(10);
  out.endl();
  // n and m are printed straight after the heading, with no labels between them.
  out.put("    约束条件检查：").numInt(model.n).numInt(model.m).endl();
  out.bold(false);
  for (int i = 1; i <= model.m; ++i) {
    out.put("    ").numInt(i).put("  ");
    for (int j = 1; j <= model.n; ++j) out.put(core::FormatNumber(model.a[i][j], "##0.00") + "  ");
    out.put("  " + core::FormatNumber(r.rowLhs[i], "#######0.0####")).endl();
  }
  // Leaves the font at 10 and the colour at red for whatever the report writes next.
  out.fontSize(10).color(core::kRed);
}

void WriteBigMFailure(const LinprogResult& r, Report& out) {
  out.line(Dashes(87));
  out.fontSize(14).color(core::kRed);
  out.put("无法求解！   ");
  if (r.outcome == Outcome::kCheckFailed) {
    out.numInt(r.checkRow).put(":").num(r.checkLhs).put("NO").put(r.model.relation[r.checkRow]);
    out.put(" ").put(RhsText(r, r.checkRow));
  } else {
    out.put(kArtificialMessage);
  }
  out.endl();
  out.fontSize(10);
  out.line(r.outcome == Outcome::kCheckFailed ? "中间结果（不符合约束条件）：" : "中间结果：");
}

void WriteBigMSolve(const LinprogResult& r, Report& out) {
  const bool corrected = r.solver == Solver::kCorrected;
  if (corrected) {
    out.fontName("宋体").fontSize(12).bold(true);
    // The corrected solve's explanation is skipped for a refused input, which prints only its
    // fault.
    if (r.outcome != Outcome::kRefused) {
      out.color(core::kRed).line("    修正求解的意思是增大原始变量的比重，增加非零解的数目。");
      out.color(core::kBlack).setY(600);
    }
  }
  if (r.outcome == Outcome::kRefused) {
    out.error(core::BoxFaultMessage(*r.fault));
    return;
  }
  WriteBigMEcho(r, out);
  if (r.outcome == Outcome::kInvalidRelation) {
    out.line("  ");
    return;
  }
  // Only Form5 shows the augmented text tableau.
  if (corrected) WriteTextTableau(r, out);
  switch (r.runEnd) {
    case core::RunEnd::kStepCap:
      WriteStepCap(r, out);
      out.line("  ");
      return;
    case core::RunEnd::kUnbounded:
      if (r.outcome == Outcome::kUnbounded) {
        out.line(Dashes(87, '='));
        out.line("   解无界!! 请检查原始数据，或用修正方法求解。");
      } else {
        out.error(r.outcome == Outcome::kInfeasible ? kInfeasibleMessage
                                                    : "无法求解！" + kArtificialMessage);
      }
      out.line("  ");
      return;
    case core::RunEnd::kOptimal:
      break;
  }
  // A failed check or a leftover artificial still lists its values, and afterwards the check
  // listing too.
  const bool failed = r.outcome == Outcome::kCheckFailed || r.outcome == Outcome::kArtificialLeft;
  if (failed) {
    WriteBigMFailure(r, out);
  } else if (r.outcome == Outcome::kPrimalUnbounded) {
    out.line(Dashes(87, '='));
    out.error(kPrimalUnboundedMessage);
    out.line("  ");
    return;
  } else if (r.outcome == Outcome::kStepCap) {
    WriteStepCap(r, out);
    out.line("  ");
    return;
  } else {
    out.line(std::string("    ") + Dashes(22, '=') + (corrected ? " 优化解 " : " 最优解 ") +
             Dashes(42, '='));
  }
  WriteBigMSolution(r, out);
  if (failed) WriteCheckListing(r, out);
  out.line("  ");
}

}  // namespace

void WriteLinprogReport(const LinprogResult& result, Report& screen) {
  if (result.solver == Solver::kTableau || result.solver == Solver::kDisplay) {
    WriteTableauProgram(result, screen);
  } else {
    WriteBigMSolve(result, screen);
  }
}

bool LinprogWantsPrinterCopy(const LinprogResult& r) {
  // A copy is due only when the print flag is set, the solver is kBigM or kCorrected, and the
  // outcome produced values to list.
  if (!r.input.printCopy) return false;
  if (r.solver != Solver::kBigM && r.solver != Solver::kCorrected) return false;
  return r.outcome == Outcome::kOptimal || r.outcome == Outcome::kCheckFailed ||
         r.outcome == Outcome::kArtificialLeft;
}

void WriteLinprogPrinterReport(const LinprogResult& r, Report& out) {
  const LinprogModel& model = r.model;
  const int n = model.n;
  // Five blank lines open the printer copy before the title.
  for (int k = 0; k < 5; ++k) out.endl();
  out.put("   标题：").put(r.input.title).endl();
  out.put("   N=").numInt(n).put("  M=").numInt(model.m).endl();
  for (int j = 1; j <= n; ++j) out.put("  " + Box(r, j));
  out.endl();
  for (int i = 1; i <= model.m; ++i) {
    for (int j = 1; j <= n; ++j) out.put("  " + Box(r, CoefficientBox(i, j)));
    out.put("  " + r.shownRelation[i] + RhsText(r, i)).endl();
  }
  out.endl();
  // Values that break a constraint are never headed as the optimum, on paper either.
  if (r.outcome == Outcome::kCheckFailed) {
    out.line("中间结果（不符合约束条件）：");
  } else if (r.outcome == Outcome::kArtificialLeft) {
    out.line("中间结果：");
  } else {
    out.line(Dashes(31, '=') + " 最优解 " + Dashes(38, '='));
  }
  out.line("  ");
  int count = 0;
  for (const LinprogResult::Listed& x : r.listed) {
    out.put(VariableLabel("      X(", x.column)).num(x.value);
    // Form5 moves to the next print zone after each value; every solver ends a line after three
    // values.
    if (r.solver == Solver::kCorrected) out.zone();
    if (++count % 3 == 0) out.endl();
  }
  out.endl();
  out.line(Dashes(86));
  out.put("   目标函数值: F=").numSingle(static_cast<float>(r.objective)).endl();
}

}  // namespace lp
