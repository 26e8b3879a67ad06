/*
 * Writes SRVCONF's configuration report from a solved ConfigResult: the channel part first, then
 * the equipment part. Each part stops after a note when its boxes were blank, or after its box
 * fault when refused, and otherwise prints the input figures and its result. The rest of the file
 * builds the calculator's refusal texts, taking the allowed ranges from the calculator constants
 * so the wording follows them.
 */
#include "stochastic/srvconf_report.h"

#include "core/box_limits.h"
#include "core/full_width.h"
#include "core/number_box.h"
#include "core/number_text.h"

namespace stochastic {

namespace {

// For a solved part, rows holds the compared sizes in order and chosen indexes the first least
// cost; the closing sentence reads rows[chosen].m, so a solved part is expected to carry its rows.
void WriteChannels(const ChannelPart& p, core::Report& out) {
  out.endl();
  out.line("  第一部分:服务通道分析");
  if (p.state == PartState::kBlank) {
    out.line("  (课题一的数据未填,不作服务通道分析)");
    return;
  }
  if (p.state == PartState::kRefused) {
    out.error(core::BoxFaultMessage(*p.fault));
    return;
  }
  out.put("  原始数据:单位时间内到达的顾客数:").numSingle(p.lambda);
  out.put(" 单位时间内被服务的顾客数:").numSingle(p.mu).endl();
  out.put("           顾客等待单位时间的费用:").numSingle(p.cw);
  out.put(" 单位时间通道运营费用:").numSingle(p.cs).endl();
  out.line("  " + std::string(67, '-'));
  out.line("  通道数     服务因子     排队长度       等待时间        总成本");
  for (const ChannelRow& row : p.rows) {
    out.put("    M=").numInt(row.m).put("    p=").put(core::FormatNumber(row.q.rho, "#.000"));
    out.put("      L=").put(core::FormatNumber(row.q.lq, "###.00000"));
    out.put("        Wq=").put(core::FormatNumber(row.q.wq, "###.000000"));
    out.put("      c=").put(core::FormatNumber(row.cost, "#####.00")).endl();
  }
  out.line("  " + std::string(67, '-'));
  out.put("  按总成本分析,设立").numInt(p.rows[p.chosen].m).put("个通道比较适宜.").endl();
}

void WriteSegment(const Segment& s, core::Report& out) {
  out.numSingle(s.n0).put("-").numSingle(s.n1).put("概率P=").numSingle(s.p);
}

void WriteEquipment(const EquipmentPart& p, core::Report& out) {
  out.endl();
  out.endl();
  out.line("  第二部分:设备配置分析");
  out.line("  " + std::string(83, '-'));
  if (p.state == PartState::kBlank) {
    out.line("  (课题二的数据未填,不作设备配置分析)");
    return;
  }
  if (p.state == PartState::kRefused) {
    out.error(core::BoxFaultMessage(*p.fault));
    return;
  }
  out.put("  原始数据:").put("  自备车辆使用费用:").numSingle(p.u);
  out.put(" 自备车辆闲置费用:").numSingle(p.d).put(" 租用车辆费用:").numSingle(p.h).endl();
  out.line("  必要车辆分布统计表(分段N0-N1,概率P)");
  // Segments print three to a line: k % 3 picks the gap, so the first of a line opens with two
  // spaces and the next two with a comma and padding; segment 4 (k = 3) starts a new line with two
  // spaces.
  const char* gaps[] = {"  ", ",       ", ",     "};
  for (size_t k = 0; k < p.segments.size(); ++k) {
    out.put(gaps[k % 3]);
    WriteSegment(p.segments[k], out);
    // A line ends after every third segment or after the last one, so 7 segments give lines of 3,
    // 3 and 1.
    if (k % 3 == 2 || k + 1 == p.segments.size()) out.endl();
  }
  out.line("  " + std::string(83, '-'));
  out.put("  车辆配置的合理数量:");
  // An empty count means the cumulative percentage of all segments stays below r, so the reason is
  // printed instead, e.g. 3 segments reaching 90 against r = 95 give
  // "无法确定(3段的累计概率90.00%未达到临界值95.00%)".
  if (p.count) {
    out.numSingle(static_cast<float>(*p.count)).endl();
  } else {
    out.put("无法确定(").numInt(static_cast<long long>(p.segments.size()));
    out.put("段的累计概率").put(core::FormatNumber(p.reached, "0.00")).put("%未达到临界值");
    out.put(core::FormatNumber(p.r, "0.00")).put("%)").endl();
  }
}

}  // namespace

void WriteConfigReport(const ConfigResult& r, core::Report& out) {
  WriteChannels(r.channels, out);
  WriteEquipment(r.equipment, out);
  out.line("  ");
}

std::string TooFewChannelsText() { return "通道太少!"; }

std::string CalculatorFaultText(std::string_view name, const std::string& text) {
  // Only M and N get a longer spoken name; λ, μ or any other name is used as given.
  const std::string said = name == "M" ? "通道数M" : name == "N" ? "顾客数N" : std::string(name);
  std::string what;
  if (core::IsBlankBox(text)) {
    return said + std::string(core::kUnfilled);  // a blank is told so, not a range
  }
  if (core::HoldsFullWidth(text)) {
    what = core::kFullWidthSaid;  // "１２" is told why, not a range that seems to hold it
  } else if (name == "M") {
    what = "必须是 1 到 " + std::to_string(kCalculatorMaxChannels) + " 的整数";
  } else if (name == "N") {
    what = "必须是 0 到 " + std::to_string(kCalculatorMaxCustomers) + " 的整数";
  } else {
    what = "必须是 1E-6 到 1E9 之间的数";
  }
  // The refused text is quoted after the rule, e.g. name "M" and text "0" give "通道数M必须是 1 到 999
  // 的整数（“0”）".
  return said + what + "（“" + text + "”）";
}

// The refusal for a load λ/μ above 500, the limit the M/M/c figures are declared for.
std::string CalculatorLoadText() { return "λ/μ不能超过 500"; }

}  // namespace stochastic
