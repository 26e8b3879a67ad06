/*
 * Turns an AssignResult into the results screen's text. A refused input prints only its box fault.
 * Every other outcome first prints N and the cost boxes as they were typed, then either one error
 * line for that outcome or, for an optimum, the basis rows two to a line followed by F.
 */
#include "transport/assign_report.h"

#include "core/box_limits.h"
#include "core/cell_text.h"
#include "core/number_box.h"
#include "transport/equality_report.h"
#include "transport/label_digits.h"

namespace transport {
namespace {

using core::Report;

// Reads X(i-j)=value, with i and j cut to at most two characters by LabelDigits; for i=3, j=12 the
// label starts "X(3-12)=".
std::string Label(const AssignListed& l) {
  return "X(" + LabelDigits(l.i) + "-" + LabelDigits(l.j) + ")=" + core::GeneralText(l.value);
}

void WriteData(const AssignResult& r, Report& out) {
  out.endl();
  out.put("  原始数据：N=").numInt(r.n).endl();
  for (int i = 1; i <= r.n; ++i) {
    out.put("    ");
    // Prints the stored texts of boxes AssignCostBox(i,1..N), not parsed values; with N=4, row 2
    // shows boxes 35..38.
    for (int j = 1; j <= r.n; ++j)
      out.put("  " + core::BoxText(r.input.boxes, AssignCostBox(i, j, r.n)));
    out.endl();
  }
}

void WriteSolution(const AssignResult& r, Report& out) {
  out.line("  ");
  out.line("  任务指派方案:" + std::string(72, '='));
  out.line("  ");
  // Two basis rows go on each line; with 9 rows the last one, k=8, stands alone.
  for (size_t k = 0; k < r.listed.size(); k += 2) {
    out.put("      " + Label(r.listed[k]));
    if (k + 1 < r.listed.size()) out.zone().put(Label(r.listed[k + 1]));
    out.endl();
  }
  out.endl();
  out.put("  注: 其他 X(i-j)为0;  下标")
      .put("超过")
      .numInt(r.n)
      .put("表示附加变量的值,可不考虑.")
      .endl();
  out.line("  " + std::string(84, '-'));
  out.put("  目标函数最大值: F=").num(r.leastCost).endl();
}

}  // namespace

void WriteAssignReport(const AssignResult& r, Report& out) {
  if (r.outcome == AssignOutcome::kRefused) {
    // A refused result that carries no fault still gets a fixed message.
    out.error(r.fault ? core::BoxFaultMessage(*r.fault) : "数据超出程序的范围，无法求解。");
    return;
  }
  // Error outcomes return before the closing blank line, so only the optimum and kNegativeRhs end
  // with it.
  out.bold(true).color(core::kBlack);  // Form4 prints in bold Song
  WriteData(r, out);
  switch (r.outcome) {
    case AssignOutcome::kUnbounded:
      WriteUnbounded(out);
      return;
    case AssignOutcome::kStepCap:
      WriteStepCap(r.cap, out);
      return;
    case AssignOutcome::kInfeasible:
      out.error("人工变量仍在基中且大于0，无可行解，请检查原始数据。");
      return;
    case AssignOutcome::kNoDualColumn:
      out.error("割平面的对偶单纯形法找不到进基变量，计算停止。");
      return;
    case AssignOutcome::kCutCap:
      out.error("割平面计算" + std::to_string(kCutPassCap) + "次仍未得到整数解，计算停止。");
      return;
    case AssignOutcome::kOptimal:
      WriteSolution(r, out);
      break;
    // kNegativeRhs shows the data and no solution; kRefused already returned above.
    case AssignOutcome::kNegativeRhs:
    case AssignOutcome::kRefused:
      break;
  }
  out.line("  ");
}

}  // namespace transport
