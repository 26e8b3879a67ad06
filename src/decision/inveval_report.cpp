/*
 * Turns an InvestResult into the results screen's texts: WriteInvestReport writes the report, and
 * InvestBoxes fills the five boxes beside it. Both go by the outcome, bracket and first passes
 * that SolveInvestment left in the result. The two example-table writers serve the worked-examples
 * screen. WriteInvestExampleTable discounts the example's net flows again at a rate the caller
 * gives. WriteRatioExampleTable prints the typed figures beside the ratios already computed from
 * them.
 */
#include "decision/inveval_report.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"
#include "decision/inveval_method.h"

namespace decision {

namespace {

using core::FormatNumber;

// Built once on first use: a leading space, then 70 hyphens.
const std::string& Hyphens() {
  static const std::string line = " " + std::string(70, '-');
  return line;
}

// One report line per pass: its number k, then the net present value and the rate, each closing a
// zone.
void WritePass(const RatePass& pass, core::Report& out) {
  out.put("   ").numInt(pass.k).zone();
  out.put("  净现值:").put(FormatNumber(pass.npv, "#######.0#")).zone();
  out.put("  贴现率:").put(FormatNumber(pass.rate, "0.0#####")).endl();
}

}  // namespace

// Refused data gives only the red fault line; no table or passes are written.
void WriteInvestReport(const InvestResult& r, core::Report& out) {
  if (r.fault) {
    out.error(core::BoxFaultMessage(*r.fault));
    return;
  }
  out.endl().endl();
  out.put("  项目运营年数:").numInt(r.n).put("  投资总额:").numSingle(r.amount);
  out.put("  贴现率初值:").put(FormatNumber(r.firstRate, "0.###")).endl();
  // Set when no year had an outflow, so the typed investment is not among the flows being
  // discounted.
  if (r.amountNotAFlow) {
    out.line(
        "  注意:投资总额没有作为现金流出量输入,净现值、内部报酬率和回收期的计算不包括这笔投资。");
  }
  out.line(Hyphens());
  out.line("  年序      现金流入量       现金流出量     现金净流量");
  out.line(Hyphens());
  for (int t = 1; t <= r.n; ++t) {
    out.put("  ").numInt(t);
    out.put(FormatNumber(r.inflows[t - 1], "        ####0.000      "));
    out.put(FormatNumber(r.outflows[t - 1], "    ####0.000          "));
    out.put(FormatNumber(r.net[t - 1], "######0.000  ")).endl();
  }
  out.line(Hyphens());
  out.line(" 迭代计算过程(前3次):");
  // The search keeps at most three passes, halving passes included, so fewer appear when it ends
  // early.
  for (const RatePass& pass : r.firstPasses) WritePass(pass, out);
  // Only HalveIn sets the bracket, so this line appears only when a change of sign made the step
  // halve.
  if (r.bracket) {
    out.put("  净现值在贴现率").put(FormatNumber(r.bracket->first, "0.0#####"));
    out.put("与").put(FormatNumber(r.bracket->second, "0.0#####"));
    out.line("之间变号,在这一步之内对分逼近。");
  }
  switch (r.outcome) {
    case RateOutcome::kFound:
      out.line(Hyphens());
      out.put(" 最终的贴现率(即内部报酬率)为:").put(FormatNumber(r.last.rate, "0.0#####"));
      out.put("   迭代次数:").numInt(r.last.k);
      out.put("  此时净现值:").put(FormatNumber(r.last.npv, "#######.0#")).endl();
      break;
    case RateOutcome::kRateAtZero:
      // The share typed in box 100 is printed, not the absolute tolerance, which is that share
      // times I.
      out.put("贴现率已降至0,无法达到误差范围:").numSingle(r.toleranceShare).endl();
      break;
    case RateOutcome::kNotReached:
      out.put("迭代")
          .numInt(r.last.k)
          .put("次后仍无法达到误差范围:")
          .numSingle(r.toleranceShare)
          .endl();
      break;
    case RateOutcome::kNoSignChange:
      out.line("各年现金净流量没有正负变化,不存在内部报酬率。");
      break;
  }
}

std::vector<std::pair<std::string, std::string>> InvestBoxes(const InvestResult& r) {
  std::vector<std::pair<std::string, std::string>> boxes = {{kRateBoxName, ""},
                                                            {kNpvBoxName, ""},
                                                            {kIrrBoxName, ""},
                                                            {kPaybackBoxName, ""},
                                                            {kArrBoxName, ""}};
  // A fault returns before any pass is kept, so refused data leaves all five boxes empty.
  if (r.fault || r.firstPasses.empty()) return boxes;
  // Shown as a per cent: a first rate of 0.05 is formatted from 5.
  boxes[0].second = FormatNumber(100 * r.firstRate, "##0.0##") + " %";
  boxes[1].second = FormatNumber(r.firstPasses.front().npv, "#######.0#");
  if (r.outcome == RateOutcome::kFound) {
    // Filled only when the rate was found; any other outcome leaves the IRR box empty.
    boxes[2].second = "   " + FormatNumber(100 * r.last.rate, "###0.0##") + " %";
  }
  // An empty payback means the cumulative net flow never reached 0.
  boxes[3].second = r.payback ? "   " + FormatNumber(*r.payback, "#######0.0#") : "   未收回";
  boxes[4].second = "   " + FormatNumber(r.averageReturn, "###0.0#") + " %";
  return boxes;
}

void WriteInvestExampleTable(const InvestResult& e, double rate, core::Report& out) {
  // Right-aligned columns: a number's sign stays beside its digits.
  const auto column = [](double value, const char* pattern, size_t width) {
    const std::string text = FormatNumber(value, pattern);
    // Pads on the left to the column width and never cuts text longer than it.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
  };
  out.put(" 年序   现金流出量   现金流入量   现金净流量   净流量/(1+i)^年序  (i=");
  out.put(FormatNumber(rate, "0.0##")).line(")");
  // The divisor grows by (1 + rate) each year, as in NetPresentValue, so the total is the net
  // present value at this rate.
  double divisor = 1, sum = 0;
  for (int t = 1; t <= e.n; ++t) {
    divisor *= 1 + rate;
    const double discounted = e.net[t - 1] / divisor;
    sum += discounted;
    out.put(column(t, "0", 4)).put(column(e.outflows[t - 1], "0.0", 13));
    out.put(column(e.inflows[t - 1], "0.0", 13)).put(column(e.net[t - 1], "0.0", 13));
    out.put(column(discounted, "0.00", 19)).endl();
  }
  out.put("  合计").put(column(sum, "0.00", 56)).endl();
}

void WriteRatioExampleTable(const std::vector<std::string>& cells, const RatioResult& ratios,
                            core::Report& out) {
  out.line(" 年度   净利润    业务收入   负债总额   资产总额   股东权益  平均资产额");
  // Only rows 1..n of the checked count are printed, each figure as it was typed.
  for (size_t i = 0; i < ratios.rows.size(); ++i) {
    const int b = RatioRowBox(static_cast<int>(i) + 1);
    out.put(" ").put(core::BoxText(cells, b));
    for (int k = 1; k <= 6; ++k) out.put("  ").put(core::BoxText(cells, b + k));
    out.endl();
  }
  out.endl();
  out.line(" 年度  权益净利率  权益乘数  资产负债率  资产净利率  业务净利率  资产周转率");
  for (const RatioRow& row : ratios.rows) {
    out.put(" ").put(row.year);
    for (const std::string& ratio : row.ratios) out.put("  ").put(ratio);
    out.endl();
  }
}

}  // namespace decision
