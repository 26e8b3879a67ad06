/*
 * Writes SITESEL's results as text on a core::Report. For the centre of gravity, WriteGravityLoad
 * prints the node table and the first centre, then WriteGravityStep is called once per refinement,
 * in step order, because it switches columns by step number. WriteCostReport prints either the
 * fault line or the whole comparison from a CostResult. GravityFaultMessage supplies the red text
 * for a gravity refusal.
 */
#include "transport/sitesel_report.h"

#include "core/box_limits.h"
#include "core/number_box.h"
#include "core/number_text.h"

namespace transport {

namespace {

constexpr double kSecondColumnX = 7800;
constexpr double kSecondColumnY = 200;
constexpr int kFirstColumnSteps = 15;

void WriteCentreLine(const GravityStep& step, core::Report& out) {
  out.put("第").numInt(step.k).put("次计算的选址的坐标为：X=");
  out.put(core::FormatNumber(step.x, "##0.00###")).put("  Y=");
  out.put(core::FormatNumber(step.y, "##0.00###")).endl();
}

std::string Separator(int count) { return "  " + std::string(count, '='); }

}  // namespace

void WriteGravityLoad(const GravityState& state, const GravityStep& first, core::Report& out) {
  out.line("原始数据-------------------------------------  ");
  out.line("     坐标X   坐标Y    流通量    费率");
  for (const GravityNode& node : state.nodes) {
    out.put("     ").num(node.x).put("     ").num(node.y);
    out.put("     ").num(node.flow).put("     ").num(node.rate).endl();
  }
  out.line("----------------------------------------------");
  WriteCentreLine(first, out);
  out.put("           对应的距离值：");
  for (const double d : first.distances) out.put(core::FormatNumber(d, "  ##0.0"));
  out.endl();
  out.endl();
}

void WriteGravityStep(const GravityStep& step, core::Report& out) {
  // Steps 1..15 stay in the first column. From step 16 on, each line of a step sets x to the
  // second column before it is written.
  const bool secondColumn = step.k > kFirstColumnSteps;
  // Only step 16 moves y back to the top, so the second column starts level with the first and
  // later steps follow below it.
  if (step.k == kFirstColumnSteps + 1) out.setY(kSecondColumnY);
  if (secondColumn) out.setX(kSecondColumnX);
  if (step.nodeAtCentre) {
    out.put("第").numInt(step.k).put("次计算：结点").numInt(*step.nodeAtCentre);
    out.put("与上次的选址重合，迭代结束。").endl();
    if (secondColumn) out.setX(kSecondColumnX);
    out.put("  最优选址为该结点：X=").put(core::FormatNumber(step.x, "##0.00###"));
    out.put("  Y=").put(core::FormatNumber(step.y, "##0.00###"));
    out.put(" 总成本:").put(core::FormatNumber(step.cost, "#######0.0###")).endl();
    return;
  }
  WriteCentreLine(step, out);
  if (secondColumn) out.setX(kSecondColumnX);
  out.put("  距离：");
  // Every distance is followed by a comma, the last one included, before the total cost.
  for (const double d : step.distances) out.put(core::FormatNumber(d, "##0.#")).put(",");
  out.put(" 总成本:").put(core::FormatNumber(step.cost, "#######0.0###")).endl();
}

void WriteCostReport(const CostResult& r, core::Report& out) {
  // Bold is set before the fault check, so a refusal also prints in bold.
  out.bold(true);  // both cost results screens print in bold 宋体
  if (r.fault) {
    out.error(core::BoxFaultMessage(*r.fault));
    return;
  }
  const bool first = r.form == CostForm::kFirst;
  const auto& cells = r.input.cells;
  out.endl();
  out.endl();
  out.put("  原始数据:").numInt(r.m).put("个候选地址, ").numInt(r.n).put("个相关结点。").endl();
  out.line("  各点的物流量:");
  // All kCostMaxNodes flow boxes are printed as typed, whatever n is.
  for (int j = 1; j <= kCostMaxNodes; ++j) out.put("  ").put(core::BoxText(cells, CostFlowBox(j)));
  out.endl();
  out.line("  各候选地与各结点间的单位运输成本:");
  for (int i = 1; i <= r.m; ++i) {
    out.put("  ");
    for (int j = 1; j <= r.n; ++j) {
      if (first) {
        // The unit cost box is 25 + n(i-1) + j, for example n=3, i=2, j=1 gives box 29.
        out.put(core::BoxText(cells, CostUnitBox(r.n, i, j))).put(" , ");
      } else {
        // The pair is p = n(i-1) + j, for example n=3, i=2, j=1 gives p=4, so the distance is in
        // box 122 and the price in box 123.
        const int p = CostPair(r.n, i, j);
        out.put(core::BoxText(cells, CostDistanceBox(p))).put("×");
        out.put(core::BoxText(cells, CostPriceBox(p))).put(" , ");
      }
    }
    out.endl();
  }
  // The separator widths differ by form and between the two rules.
  out.line(Separator(first ? 85 : 77));
  out.endl();
  for (int i = 1; i <= r.m; ++i) {
    out.put("  第").numInt(i).put("候选地的物流总成本为:");
    // totals is zero-based, so candidate i's total is at i-1.
    out.put(core::FormatNumber(r.totals[i - 1], "#####.0#")).put(", ");
  }
  out.endl();
  out.line(Separator(first ? 86 : 76));
  out.put("  分析结果: 选取第").numInt(r.chosen).put("个候选地比较适宜。").endl();
}

std::string GravityFaultMessage(const GravityFault& f) {
  if (f.box) return core::BoxFaultMessage(*f.box);
  // Without a box at fault, the only remaining case is that every flow x rate is 0.
  return "各结点的流通量与费率之积全为 0，重心无法确定";
}

}  // namespace transport
