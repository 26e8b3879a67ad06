/*
 * Writes the cutting-plane report to the screen and, when a printer is given, a printer copy. Both
 * open with an echo of the problem; the printer's echo uses wider spacing, extra blank lines and
 * ten objective cells to a line instead of twelve. Unbounded and infeasible results stop after the
 * echo, and a result with no linear basis shows the step cap. Otherwise the linear optimum
 * follows, then either a line giving why the rounds stopped or, for kCutWhole, the integer block.
 * The printer receives only the echo, the linear block and the integer block, never the stop
 * lines.
 */
#include "ip/cutting_plane_report.h"

#include <string>

#include "core/number_text.h"
#include "ip/cutting_plane_method.h"
#include "ip/equality_grid_report.h"

namespace ip {

namespace {

const char kDataHeading[] =
    "----------------------------------原始数据:----------------------------------------";
const char kLinearHeading[] =
    "============================== 线性规划最优解:======================================";
const char kIntegerHeading[] =
    "==========================用割平面法求出的整数解:===================================";
const std::string kDashes(84, '-');

// n0Text is printed as it was entered, not as a number.
void HeadingLine(const EqualityGridProblem& problem, core::Report& r) {
  r.put("    题目:").put(problem.title).put("   变量个数:N=").numInt(problem.n);
  r.put("   约束方程数目:M=")
      .numInt(problem.m)
      .put("   原始变量个数:N0=")
      .put(problem.n0Text)
      .endl();
}

void Echo(const EqualityGridProblem& problem, core::Report& r) {
  r.endl();
  HeadingLine(problem, r);
  r.endl().line(kDataHeading);
  r.line("    目标函数的价值系数:  ");
  for (int j = 1; j <= problem.n; ++j) {
    r.put("  ").put(problem.objectiveText[j]);
    // Twelve cells to a line. When n is a multiple of 12, the endl after the loop leaves a blank
    // line.
    if (j % 12 == 0) r.endl();
  }
  r.endl();
  r.line("    约束矩阵系数:  ");
  for (int i = 1; i <= problem.m; ++i) {
    // k runs to n+1, so each line ends with the row's right-hand side.
    for (int k = 1; k <= problem.n + 1; ++k) r.put("  ").put(problem.rowText[i][k]);
    r.endl();
  }
}

void PrinterEcho(const EqualityGridProblem& problem, core::Report& p) {
  p.endl().endl().endl();
  HeadingLine(problem, p);
  p.endl().line(kDataHeading);
  p.line("    目标函数的价值系数:  ");
  for (int j = 1; j <= problem.n; ++j) {
    p.put("       ").put(problem.objectiveText[j]);
    if (j % 10 == 0) p.endl();
  }
  p.endl();
  p.endl().line("    约束矩阵系数:  ");
  for (int i = 1; i <= problem.m; ++i) {
    for (int k = 1; k <= problem.n + 1; ++k) p.put("       ").put(problem.rowText[i][k]);
    p.endl();
  }
}

// The decision variables of a basis, two rows to a line: an odd row's item moves to the
// next print zone, an even row's item ends the line.
void XLines(const BasisSnapshot& basis, int n0, core::Report& r) {
  const int m = basis.m();
  // Rows are taken in pairs; a row whose basic column is not a decision variable prints nothing.
  // With n0 = 2 and basic columns 1, 5, 2, x1 and x2 share one line and the caller's endl ends it.
  for (int t = 1; t <= m; t += 2) {
    const BasisRow& odd = basis.rows[t];
    if (IsDecisionColumn(odd.column, n0)) r.put(XLabel(odd.column)).num(odd.value).zone();
    if (t + 1 <= m && IsDecisionColumn(basis.rows[t + 1].column, n0)) {
      const BasisRow& even = basis.rows[t + 1];
      r.put(XLabel(even.column)).num(even.value).endl();
    }
  }
}

void LinearBlock(const EqualityGridProblem& problem, const CuttingPlaneResult& result,
                 core::Report& r) {
  r.endl().line(kLinearHeading);
  XLines(result.linear, problem.n0, r);
  r.endl().line(kDashes);
  // linearObjective is the single-precision sum over the basis rows of entered columns only.
  r.put("    目标函数值: F=").numSingle(result.linearObjective).endl();
  r.line("  ");
}

void PrinterLinearBlock(const EqualityGridProblem& problem, const CuttingPlaneResult& result,
                        core::Report& p) {
  p.endl().endl().endl().line(kLinearHeading);
  XLines(result.linear, problem.n0, p);
  p.endl().line(kDashes);
  p.put("    目标函数最大值: F=").numSingle(result.linearObjective).endl();
  p.line("  ");
}

void NoEnteringColumnLine(const CuttingPlaneResult& result, core::Report& r) {
  r.put("无解!");
  // Cell 0 is unused: the loop prints cells 1..n+1 of the row whose dual step found no column.
  for (size_t j = 1; j < result.failedRowCells.size(); ++j) {
    r.put(core::FormatNumber(result.failedRowCells[j], "#.00 "));
  }
  // M1 is the row count once the cut was appended, M0 the failing row, and K the last column that
  // entered or was chosen.
  r.put("IJ=").numInt(result.ij).put("M1=").numInt(result.m1);
  r.put("M0=").numInt(result.m0).put("K=").numInt(result.k).endl();
}

void IntegerBlock(const EqualityGridProblem& problem, const CuttingPlaneResult& result,
                  core::Report& r) {
  r.line(kIntegerHeading);
  XLines(result.integer, problem.n0, r);
  r.endl().line(kDashes);
  r.put("    目标函数值:").numSingle(result.integerObjective).endl();
  WriteConstraintCheck(problem, result.check, r);
  r.fontSize(10).color(core::kRed).endl();
  r.line(
      " 请人工检查，如果不符合约束条件，说明解题过程未完成，可能无解，可试用【运筹学工具箱】中的整数规划程序求解！");
}

// The printer copy has no constraint check and no red note, only its own closing line.
void PrinterIntegerBlock(const EqualityGridProblem& problem, const CuttingPlaneResult& result,
                         core::Report& p) {
  p.endl().endl().endl().line(kIntegerHeading);
  XLines(result.integer, problem.n0, p);
  p.endl().line(kDashes);
  p.put("    目标函数值:").numSingle(result.integerObjective).endl();
  p.endl().line("    注:请把整数解的计算结果与约束条件验证后再采用！");
}

}  // namespace

void WriteCuttingPlaneReport(const EqualityGridProblem& problem, const CuttingPlaneResult& result,
                             core::Report& screen, core::Report* printer) {
  Echo(problem, screen);
  if (printer) PrinterEcho(problem, *printer);
  switch (result.outcome) {
    case CutOutcome::kUnbounded:
      WriteUnboundedLines(screen);
      return;
    case CutOutcome::kInfeasible:
      WriteNoFeasibleSolution(screen);
      return;
    default:
      break;
  }
  // Any step cap reached after the linear optimum falls through to the second switch, where the
  // linear block is shown before the cap message.
  if (result.linear.m() == 0) {  // the simplex stopped at its cap before an optimum
    WriteStepCap(result.cap, screen);
    return;
  }
  LinearBlock(problem, result, screen);
  if (printer) PrinterLinearBlock(problem, result, *printer);
  switch (result.outcome) {
    case CutOutcome::kLinearWhole:
      screen.line("   线性规划解已经是整数解!!");
      return;
    case CutOutcome::kCutLimit:
      screen.line("  ██  求整数解遇到困难,请查看约束条件对整数解的影响,或试用分支法求解。██  ");
      return;
    case CutOutcome::kNoEnteringColumn:
      NoEnteringColumnLine(result, screen);
      return;
    case CutOutcome::kStepCap:
      WriteStepCap(result.cap, screen);
      return;
    case CutOutcome::kCutWhole:
      IntegerBlock(problem, result, screen);
      if (printer) PrinterIntegerBlock(problem, result, *printer);
      return;
    // The first switch has already returned for these; they are listed so that every outcome has a
    // case.
    case CutOutcome::kUnbounded:
    case CutOutcome::kInfeasible:
      return;
  }
}

}  // namespace ip
