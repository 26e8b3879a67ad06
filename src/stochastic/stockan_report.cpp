#include "stochastic/stockan_report.h"

#include "core/cell_text.h"
#include "core/number_text.h"

namespace stochastic {

namespace {

constexpr const char* kTablePattern = "######.00";

std::string Fmt(float v) { return core::FormatNumber(v, kTablePattern); }

// "注意:各耗用量的概率之和为 90 %,不是100%。": the probabilities of the rows of a table
// (`rows` says of what) add up to `sum`, not to `whole` (each as written, with its unit).
std::string ProbabilitySumWarning(std::string_view rows, std::string_view sum,
                                  std::string_view whole) {
  return "注意:各" + std::string(rows) + "的概率之和为" + std::string(sum) + ",不是" +
         std::string(whole) + "。";
}

// Steps shared by the screen and the printer: the table of candidates and the choice.
void WriteSafetyTable(const SafetyResult& r, core::Report& out) {
  out.line("安全库存量分析表:");
  out.line(std::string(61, '-'));
  out.line("安全库存量取值   缺货成本   安全库存量的保管费   总成本");
  out.line(std::string(61, '-'));
  const SafetyCandidate& zero = r.candidates.front();
  out.put("         0        ").put(Fmt(zero.total)).put("          0       ").put("       ");
  out.put(Fmt(zero.total)).endl();
  for (size_t l = 1; l < r.candidates.size(); ++l) {
    const SafetyCandidate& c = r.candidates[l];
    out.put("      ").put(Fmt(c.ss)).put("       ").put(Fmt(c.shortage)).put("          ");
    out.put(Fmt(c.holding)).put("        ").put(Fmt(c.total)).endl();
  }
  out.line(std::string(62, '-'));
  out.put("安全库存量可取:").numSingle(r.candidates[r.chosen].ss).endl();
}

}  // namespace

void WriteSafetyReport(const SafetyResult& r, core::Report& out) {
  out.bold(true);  // the report screen prints in bold type
  if (r.fault) {
    out.error(core::BoxFaultMessage(*r.fault));
    return;
  }
  out.endl();
  out.put("交货期间平均耗用量").numSingle(r.mean).endl();
  out.endl();
  if (r.sumWarning) {
    out.color(core::kRed);
    // The sum as the report prints a single (" 90") while its 7 digits hold it, otherwise at
    // its own digits: never 100.001 for a sum of 100.00101, which is warned of.
    const std::string sum = core::SingleHolds(r.percentSum)
                                ? core::NumberTextSingle(static_cast<float>(r.percentSum))
                                : core::NumberText(r.percentSum);
    out.line(ProbabilitySumWarning("耗用量", sum + " %", "100%"));
    out.color(core::kBlack);
  }
  for (const ExcessRow& x : r.excess) {
    out.put("当缺货量为").numSingle(x.e).put("时的缺货成本:").numSingle(x.c).endl();
  }
  out.put("                   缺货总成本:").numSingle(r.totalShortage).endl();
  WriteSafetyTable(r, out);
  out.line("  ");
}

void WriteSafetyPrinterCopy(const SafetyResult& r, core::Report& out) {
  WriteSafetyTable(r, out);
  out.endDoc();
}

std::string FigureVanishesText(std::string_view name) {
  return std::string(name) + "太接近0（单精度下为0），须大于0";
}

std::string SupplyNotAboveDemandText() { return "供应能力P须大于需求速度R"; }

std::string ModelRefusalText(OrderModel model, std::string_view refusal) {
  const char* name = model == OrderModel::kModel1   ? "模型1"
                     : model == OrderModel::kModel2 ? "模型2"
                     : model == OrderModel::kModel3 ? "模型3"
                                                    : "一般模型";
  return std::string(name) + "：" + std::string(refusal);
}

std::string RatioUndefinedText() { return "k+h须大于0"; }

std::string SinglePeriodAnswer(int row, double demand) {
  return " 经营量应取序号" + core::NumberText(row) + " 的需求量" + core::NumberText(demand) + "。";
}

std::string SinglePeriodSumWarning(double sum) {
  return ProbabilitySumWarning("需求量", core::GeneralText(sum), "1");
}

std::string SinglePeriodUndeterminedText() { return " 累计概率达不到临界比,经营量无法确定。"; }

}  // namespace stochastic
