/*
 * Writes the screen report of the sequential branching solve, first echoing the problem as entered
 * and then choosing a block by the result's outcome. Unbounded, infeasible and step-capped runs
 * show only the shared message after the echo. A run that found no pattern shows the linear
 * optimum and a failure line. A found solution adds the integer values, their objective and the
 * constraint check. Both of those last two add the note about capped branches when there were any.
 */
#include "ip/branching_report.h"

#include <string>

#include "ip/equality_grid_report.h"

namespace ip {

namespace {

// Only objective cells go through this, so an empty one prints as 0; row cells print as they
// stand.
std::string ZeroWhenEmpty(const std::string& text) { return text.empty() ? "0" : text; }

void Echo(const EqualityGridProblem& problem, core::Report& r) {
  r.endl();
  r.put("    原始数据:N=").numInt(problem.n).put("M=").numInt(problem.m);
  r.put("N0=").put(problem.n0Text).endl();
  r.put("    ");
  for (int j = 1; j <= problem.n; ++j) r.put(ZeroWhenEmpty(problem.objectiveText[j])).put("  ");
  r.endl();
  for (int i = 1; i <= problem.m; ++i) {
    r.put("    ");
    for (int k = 1; k <= problem.n; ++k) r.put(problem.rowText[i][k]).put("   ");
    // Cell n+1 of a row is its right-hand side, printed after the n coefficients.
    r.put(problem.rowText[i][problem.n + 1]).endl();
  }
}

// Every basic column of the linear optimum, slack and artificial ones too, two to a line.
void LinearBlock(const EqualityGridProblem& problem, const BranchingResult& result,
                 core::Report& r) {
  r.endl().put("    题目:").put(problem.title).endl();
  r.line("    =========================线型规划最优解 ===============================");
  const int m = result.linear.m();
  for (int i = 1; i <= m; ++i) {
    const BasisRow& row = result.linear.rows[i];
    r.put(XLabel(row.column)).num(row.value);
    // Two rows to a line: an odd row moves to the next zone unless it is the last one. With m = 3,
    // row 1 takes a zone, row 2 ends the line and row 3 ends its own line.
    if (i % 2 == 1 && i < m) {
      r.zone();
    } else {
      r.endl();
    }
  }
  r.line("    -----------------------------------------------------------------------");
  r.put("    目标函数最大值: So=").num(result.linear.checkLast).endl();
}

void IntegerBlock(const BranchingResult& result, core::Report& r) {
  r.endl().line(
      "    ==========================分支消元法的优化整数解(或最优解)=======================");
  int printed = 0;
  for (int k = 1; k <= result.n0; ++k) {
    // at() requires records to hold entries 1..n0.
    const BranchRecord& record = result.records.at(k);
    // A record whose label is 0 or less prints nothing and does not count toward the four to a
    // line.
    if (record.label <= 0) continue;
    r.put(XLabel(record.label)).numSingle(record.value).zone();
    // Every fourth printed value ends the line. With five values, the endl below ends the line
    // that holds the fifth.
    if (++printed % 4 == 0) r.endl();
  }
  r.endl();
  r.line("    ---------------------------------------------------------------------");
  r.put("    目标函数值: S=").numSingle(result.objective).endl();
}

void CappedBranches(const BranchingResult& result, core::Report& r) {
  if (!result.someBranchCapped) return;
  // The note quotes the constant kPivotCap, whatever pivot cap the solve was given.
  r.error("    部分分支的单纯形法迭代超过" + std::to_string(kPivotCap) + "次，这些分支未计入。");
}

}  // namespace

void WriteBranchingReport(const EqualityGridProblem& problem, const BranchingResult& result,
                          core::Report& screen) {
  Echo(problem, screen);
  switch (result.outcome) {
    case BranchOutcome::kUnbounded:
      WriteUnboundedLines(screen);
      return;
    case BranchOutcome::kInfeasible:
      WriteNoFeasibleSolution(screen);
      return;
    case BranchOutcome::kStepCap:
      WriteStepCap(CapStage::kSimplex, screen);
      return;
    case BranchOutcome::kNoneFound:
      LinearBlock(problem, result, screen);
      screen.error("    分支消元法没有找到满足全部约束条件的整数解！");
      CappedBranches(result, screen);
      return;
    case BranchOutcome::kFound:
      LinearBlock(problem, result, screen);
      IntegerBlock(result, screen);
      WriteConstraintCheck(problem, result.check, screen);
      CappedBranches(result, screen);
      return;
  }
}

}  // namespace ip
