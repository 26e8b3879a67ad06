/*
 * Writes the lines that both equality-grid results screens share through core::Report. These are
 * the screen's opening font, the red error lines built from the plain texts, the X(j)= labels and
 * the row-by-row constraint check.
 */
#include "ip/equality_grid_report.h"

#include "core/number_text.h"

namespace ip {

namespace {
const char kFailedRowMark[] = "  <== 不满足约束";
}  // namespace

void StartEqualityGridScreen(core::Report& screen) {
  screen.fontName("宋体").fontSize(12).bold(true);
}

void WriteUnboundedLines(core::Report& screen) {
  screen.line(std::string(87, '=')).line(UnboundedText());
}

std::string UnboundedText() { return "解无界!! 请检查原始数据."; }

std::string NoFeasibleSolutionText() {
  return "线性规划无可行解!! 约束方程不能同时满足，请检查原始数据。";
}

std::string StepCapText(CapStage stage) {
  const std::string cap = std::to_string(kPivotCap);
  // Only the dual-steps stage gets its own text; kNone and kSimplex both give the simplex text.
  // Each text carries the cap kPivotCap.
  if (stage == CapStage::kDualSteps) return "对偶单纯形法迭代超过" + cap + "次仍未结束，计算中止！";
  return "单纯形法迭代超过" + cap + "次仍未结束，计算中止！";
}

void WriteNoFeasibleSolution(core::Report& screen) {
  screen.error("   " + NoFeasibleSolutionText());
}

void WriteStepCap(CapStage stage, core::Report& screen) {
  screen.error("   " + StepCapText(stage));
}

std::string XLabel(int column) { return "    X(" + core::PlainNumberText(column) + ")="; }

void WriteConstraintCheck(const EqualityGridProblem& problem, const std::vector<RowCheck>& check,
                          core::Report& screen) {
  screen.fontSize(10).color(core::kBlue).endl();
  screen.put("    约束条件检查：").numInt(problem.n).numInt(problem.m).endl();
  // Bold is switched off for the check rows and is not switched back on here.
  screen.bold(false);
  // A failed row switches to red and back to blue after its line, so only that row is red. check
  // is read at 1..m, so it must hold at least m+1 entries.
  for (int k = 1; k <= problem.m; ++k) {
    const RowCheck& row = check.at(k);
    if (!row.holds) screen.color(core::kRed);
    screen.put("    ").numInt(k).put("  ");
    for (int l = 1; l <= problem.n; ++l) {
      screen.put(core::FormatNumber(problem.row.at(k).at(l), "##0.00")).put("  ");
    }
    screen.put("  ").put(core::FormatNumber(row.sum, "#######0.0####"));
    screen.put("  右端项:").put(core::FormatNumber(row.rhs, "#######0.0####"));
    if (!row.holds) screen.put(kFailedRowMark);
    screen.endl();
    if (!row.holds) screen.color(core::kBlue);
  }
}

}  // namespace ip
