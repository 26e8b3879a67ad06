#include "dp/lotsize_report.h"

#include <string>

#include "core/box_limits.h"
#include "core/number_text.h"
#include "core/report_reach.h"

namespace dp {

namespace {

const char* const kFont = "宋体";
constexpr double kFontPoints = 14.25;

// The summary's fixed place on the results screen, in twips.
constexpr double kSummaryLeft = 6000;
constexpr double kSummaryIndent = 6500;
constexpr double kSummaryTop = 3500;
// The report font (the Song face at 14.25 points) on the character-cell model: one line is
// 300 twips high, a half-width cell 142.5 twips wide; the estimate errs on the wide side.
constexpr double kLineTwips = 300;
constexpr double kCellTwips = 150;

// The word that stands for a state or a candidate that cannot meet the demands.
const char* const kInfeasible = " 不可行";

void WriteCostsLine(const LotSizeModel& m, core::Report& out) {
  out.put("分期数:").numInt(m.n).put("; 生产能力:").numInt(m.capacity);
  out.put("; 固定费用:").numSingle(m.batchCost).put("; 生产成本:").numSingle(m.unitCost);
  out.put("; 库存费用:").numSingle(m.holdingCost).endl();
}

void WriteDataSection(const LotSizeResult& r, core::Report& out) {
  const LotSizeModel& m = r.model;
  out.put("题目:").put(r.input.title).endl();
  WriteCostsLine(m, out);
  out.put("各期需求量:");
  for (int k = 1; k <= m.n; ++k) out.numSingle(static_cast<float>(m.demand[k]));
  out.endl();
  out.line(std::string(73, '-'));
}

// L1, L2: the last period, with its table of six columns per entering stock.
void WriteLastPeriod(const LotPeriod& period, core::Report& out) {
  out.put("第").numInt(period.k).put("阶段计算结果:").endl();
  for (const LotState& s : period.states) {
    if (!s.feasible()) {
      out.put(" Q0=").numInt(s.q).put(kInfeasible).endl();
      continue;
    }
    const double columns[6] = {
        static_cast<double>(s.q), static_cast<double>(s.quantity), s.cost, 0, 0, s.cost};
    for (double v : columns) out.put(core::FormatNumber(v, "###0.0 "));
    out.put(" Q0=").numInt(s.q).put("X=").numSingle(static_cast<float>(s.quantity));
    out.put(" Z=").numSingle(s.cost).endl();
  }
}

// M1, M2: a middle period's best line for every entering stock.
void WriteMiddlePeriod(const LotPeriod& period, core::Report& out) {
  out.put("第").numInt(period.k).put("阶段").endl();
  for (const LotState& s : period.states) {
    out.put("最佳值:").put("Q0=").numInt(s.q);
    if (!s.feasible()) {
      out.put(kInfeasible).endl();
      continue;
    }
    out.put(" X=").numSingle(static_cast<float>(s.quantity)).put(" Z=").numSingle(s.cost).endl();
  }
}

// F1 to F3: the first period's candidates and its best line.
void WriteFirstPeriod(const LotSizeResult& r, core::Report& out) {
  out.put("第").numInt(1).put("阶段:").endl();
  for (const LotCandidate& c : r.firstCandidates) {
    out.put("Q0=").numInt(0).put(" X=").numInt(c.x);
    if (!c.feasible()) {
      out.put(kInfeasible).endl();
      continue;
    }
    out.put("Z=").numSingle(c.total).endl();
  }
  out.put("最佳值:Q0=").numInt(0);
  if (!r.first.feasible()) {
    out.put(kInfeasible).endl();
    return;
  }
  out.put(" X=").numSingle(static_cast<float>(r.first.quantity));
  out.put(" Z=").numSingle(r.first.cost).endl();
}

void WriteListing(const LotSizeResult& r, core::Report& out) {
  WriteDataSection(r, out);
  for (const LotPeriod& period : r.periods) {
    if (period.k == r.model.n)
      WriteLastPeriod(period, out);
    else
      WriteMiddlePeriod(period, out);
  }
  if (r.hasFirstPeriod) WriteFirstPeriod(r, out);
}

int SummaryLines(const LotSizeResult& r) {
  // T1, T2, then X(1..N), the rule and the least cost, or the red line; then T7.
  return r.outcome == LotSizeOutcome::kOptimal ? r.model.n + 5 : 4;
}

void WriteSummary(const LotSizeResult& r, bool below, core::Report& out) {
  if (below) {
    out.endl();
    out.setX(kSummaryLeft);
  } else {
    out.setX(kSummaryLeft).setY(kSummaryTop);
  }
  out.put("题目:").put(r.input.title).endl();
  out.setX(kSummaryLeft).put("用动态规划求解,分为").numInt(r.model.n).put("阶段,").endl();
  if (r.outcome != LotSizeOutcome::kOptimal) {
    out.setX(kSummaryIndent).error(LotSizeInfeasibleMessage(r));
    out.line(" ");
    return;
  }
  for (int k = 1; k <= r.model.n; ++k) {
    out.setX(kSummaryIndent).put("X(").numInt(k).put(")=");
    out.numSingle(static_cast<float>(r.plan[k])).endl();
  }
  out.setX(kSummaryLeft).line(std::string(27, '-'));
  out.setX(kSummaryIndent).put("最小值为:").numSingle(r.leastCost).endl();
  out.line(" ");
}

}  // namespace

std::string LotSizeRefusal(const LotSizeResult& r) {
  if (r.fault) return core::BoxFaultMessage(*r.fault);
  if (r.totalFault) {
    return "各期需求量之和不能超过 " + std::to_string(kLotSizeMaxQuantity) + "（现为 " +
           std::to_string(r.totalFault->total) + "）";
  }
  return "数据超出程序的范围";
}

std::string LotSizeInfeasibleMessage(const LotSizeResult& r) {
  const int k = r.shortPeriod;
  if (k < 1) return "无可行生产方案";
  long long needed = 0;
  for (int i = 1; i <= k && i <= r.model.n; ++i) needed += r.model.demand[i];
  const long long made = static_cast<long long>(r.model.capacity) * k;
  return "无可行生产方案：前" + std::to_string(k) + "期需求量之和" + std::to_string(needed) +
         "超过生产能力之和" + std::to_string(made);
}

namespace {

// Whether a listing line beside the summary's band (a line of room above and below it)
// reaches into the summary's column. The listing's ops start at `firstOp` of `listing`.
bool ListingReachesSummary(const LotSizeResult& r, const core::Report& listing, size_t firstOp) {
  const double bandTop = kSummaryTop - kLineTwips;
  const double bandBottom = kSummaryTop + (SummaryLines(r) + 1) * kLineTwips;
  return core::LinesReachInto(listing, firstOp, {kLineTwips, kCellTwips}, kSummaryLeft, bandTop,
                              bandBottom);
}

}  // namespace

bool LotSizeSummaryBelowListing(const LotSizeResult& r) {
  core::Report listing;
  WriteListing(r, listing);
  return ListingReachesSummary(r, listing, 0);
}

void WriteLotSizeReport(const LotSizeResult& r, core::Report& out) {
  out.fontName(kFont).fontSize(kFontPoints).bold(true);
  if (r.outcome == LotSizeOutcome::kRefused) {
    out.put("题目:").put(r.input.title).endl();
    out.error(LotSizeRefusal(r));
    out.line(" ");
    return;
  }
  const size_t listingStart = out.opCount();
  WriteListing(r, out);
  WriteSummary(r, ListingReachesSummary(r, out, listingStart), out);
}

void WriteLotSizePrinterReport(const LotSizeResult& r, core::Report& out) {
  if (r.outcome == LotSizeOutcome::kRefused) return;
  const LotSizeModel& m = r.model;
  out.put("原始数据:     ").put("题目:").put(r.input.title).endl();
  WriteCostsLine(m, out);
  out.put("各期需求量:");
  for (int k = 1; k <= m.n; ++k) {
    // Period 1's line shows the capacity in place of the demand still to come.
    const int rest = k == 1 ? m.capacity : m.rest[k];
    out.numSingle(static_cast<float>(m.demand[k])).numSingle(static_cast<float>(rest)).endl();
  }
  out.line(" ");
  out.line(std::string(74, '-'));
}

}  // namespace dp
