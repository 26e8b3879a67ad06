#include "stochastic/srvconf_method.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"
#include "stochastic/srvconf_report.h"

namespace stochastic {

namespace {

std::optional<double> Figure(const std::string& text) {
  const std::optional<double> v = core::BoxNumber(text, core::BlankBox::kZero);
  if (!v || std::fabs(*v) > kConfigMaxValue) return std::nullopt;
  return v;
}

// A figure of the report: within ±1E9 (from `lo` when given), blank read as 0, single.
core::BoxLimit ConfigFigure(int box, std::string name, double lo = -kConfigMaxValue) {
  return {.box = box,
          .name = std::move(name),
          .lo = lo,
          .hi = kConfigMaxValue,
          .blank = core::BlankBox::kZero,
          .single = true};
}

// A rate: a figure above 0.
core::BoxLimit RateRow(int box, std::string name) {
  core::BoxLimit rate = ConfigFigure(box, std::move(name), 0);
  rate.aboveLo = true;
  return rate;
}

// A fault that needs more than its own box, said in the checker's words: the box as the
// row of `limits` names it (`member` along a run), what is wrong, the text as typed.
core::BoxFault PartFault(const std::vector<core::BoxLimit>& limits, const ConfigInput& input,
                         int box, std::string what, int member = 1) {
  std::string where;
  for (const core::BoxLimit& row : limits) {
    if (core::MemberBox(row, member) != box) continue;
    where = row.name;
    if (const size_t at = where.find("{k}"); at != std::string::npos) {
      where.replace(at, 3, std::to_string(member));
    }
    break;
  }
  return {box, std::move(where), core::BoxText(input.cells, box), std::move(what)};
}

// The row of `limits` that checks `box` (its first, where two do).
bool ChannelsFilled(const std::vector<std::string>& cells) {
  for (int box = kArrivalBox; box <= kChannelCostBox; ++box) {
    if (!core::IsBlankBox(core::BoxText(cells, box))) return true;
  }
  return false;
}

bool EquipmentFilled(const std::vector<std::string>& cells) {
  return !core::IsBlankBox(core::BoxText(cells, kSegmentCountBox));
}

// The load λ/μ as the typed rates make it, at the printed digits: 1.3 / 0.1 is 13, where the
// singles give 12.999999 and the table would start at 13 channels, a queue with no steady state;
// 350 / 0.7 is the 500 the limit allows, where the singles give 500.0000085.
double TypedLoad(float lambda, float mu) {
  return core::PrintedValue(core::PrintedSingleValue(lambda) / core::PrintedSingleValue(mu));
}

// The critical value (h - u) x 100 / (h + d - u) in percent, at the printed digits. Costs that
// nearly cancel are taken at the digits they hold: 3.18272 - 3.1 is 0.08272, where the binary
// difference 0.08272000000000013 makes a fractile of 82.7200000000001 %, out of reach of 82.72 %.
double CriticalPercent(double h, double d, double u) {
  const double excess = core::SteppedValue(h, -u, 1);
  // Renting as dear as using: 0, though an idle cost below the costs' digits leaves no spread.
  if (excess == 0) return 0;
  const double spread = core::SteppedValue(core::SteppedValue(h, d, 1), -u, 1);
  return core::PrintedValue(excess * 100 / spread);
}

}  // namespace

QueueFigures MmcFigures(double lambda, double mu, int c) {
  QueueFigures q;
  q.rho = static_cast<float>(lambda / (c * mu));
  const double rho = q.rho;
  const double a = c * rho;
  double term = 1;  // a^e / e!
  double sum = 0;
  for (int e = 0; e < c; ++e) {
    sum += term;
    term *= a / (e + 1);
  }
  q.erlangTail = term;
  q.p0 = 1 / (sum + term / (1 - rho));
  q.lq = q.p0 * term * rho / ((1 - rho) * (1 - rho));
  q.wq = q.lq / lambda;
  q.w = q.wq + 1 / mu;
  q.l = lambda * q.w;
  return q;
}

double MmcStateProbability(const QueueFigures& q, int c, int n) {
  const double rho = q.rho;
  if (n > c) return q.p0 * q.erlangTail * std::pow(rho, n - c);
  double term = 1;
  for (int e = 1; e <= n; ++e) term *= c * rho / e;
  return q.p0 * term;
}

const std::vector<core::BoxLimit>& ChannelLimits() {
  static const std::vector<core::BoxLimit> rows = [] {
    return std::vector<core::BoxLimit>{
        RateRow(kArrivalBox, "单位时间到达顾客数"),
        RateRow(kServiceBox, "单位时间被服务的顾客数"),
        ConfigFigure(kWaitingCostBox, "顾客等待费用", 0),
        ConfigFigure(kChannelCostBox, "通道单位时间运营费用", 0),
    };
  }();
  return rows;
}

const std::vector<core::BoxLimit>& EquipmentLimits() {
  static const std::vector<core::BoxLimit> rows = [] {
    std::vector<core::BoxLimit> table = {
        ConfigFigure(1, "自备设备使用费"),
        ConfigFigure(2, "自备设备闲置费", 0),
        ConfigFigure(3, "租用设备费用"),
        {.box = kSegmentCountBox,
         .name = "统计数据分段数",
         .holds = core::BoxHolds::kWhole,
         .lo = 1,
         .hi = kConfigMaxSegments,
         .width = core::WholeWidth::k32,
         .wholeFromSingle = true},
    };
    const auto segment = [](int box, std::string name, double lo) {
      core::BoxLimit row = ConfigFigure(box, std::move(name), lo);
      row.runCountBox = kSegmentCountBox;
      row.rowStride = 3;
      return row;
    };
    table.push_back(segment(SegmentStartBox(1), "第{k}段的起点", -kConfigMaxValue));
    table.push_back(segment(SegmentEndBox(1), "第{k}段的止点", -kConfigMaxValue));
    table.push_back(segment(SegmentPercentBox(1), "第{k}段的概率", 0));
    return table;
  }();
  return rows;
}

std::vector<core::BoxLimit> ConfigLimits(const std::vector<std::string>& cells) {
  std::vector<core::BoxLimit> rows;
  if (ChannelsFilled(cells)) rows = ChannelLimits();
  if (EquipmentFilled(cells)) {
    for (const core::BoxLimit& row : EquipmentLimits()) rows.push_back(row);
  }
  return rows;
}

ChannelPart SolveChannels(const ConfigInput& input) {
  ChannelPart part;
  if (!ChannelsFilled(input.cells)) return part;
  part.state = PartState::kRefused;
  const std::vector<core::BoxLimit>& limits = ChannelLimits();
  part.fault = core::CheckBoxes(limits, input.cells);
  if (part.fault) return part;
  const auto value = [&](int box) {
    return static_cast<float>(core::BoxValue(core::RowAt(limits, box), input.cells));
  };
  part.lambda = value(kArrivalBox);
  part.mu = value(kServiceBox);
  part.cw = value(kWaitingCostBox);
  part.cs = value(kChannelCostBox);
  // A rate so small that it is 0 in single precision cannot divide.
  if (!(part.lambda > 0))
    part.fault = PartFault(limits, input, kArrivalBox, "必须是大于 0 且不大于 1000000000 的数");
  else if (!(part.mu > 0))
    part.fault = PartFault(limits, input, kServiceBox, "必须是大于 0 且不大于 1000000000 的数");
  else if (TypedLoad(part.lambda, part.mu) > kMaxLoad)
    part.fault = PartFault(limits, input, kArrivalBox, "与单位时间被服务的顾客数之比不能超过 500");
  if (part.fault) return part;
  part.state = PartState::kSolved;
  part.c0 = static_cast<int>(core::IntegerPart(1 + TypedLoad(part.lambda, part.mu)));
  for (int m = part.c0; m < part.c0 + kChannelSizes; ++m) {
    ChannelRow row;
    row.m = m;
    row.q = MmcFigures(part.lambda, part.mu, m);
    row.cost = part.cw * part.lambda * row.q.wq + static_cast<double>(part.cs) * m;
    part.rows.push_back(row);
    // Every size competes; a tie keeps the smaller size.
    if (row.cost < part.rows[part.chosen].cost)
      part.chosen = static_cast<int>(part.rows.size()) - 1;
  }
  return part;
}

EquipmentPart SolveEquipment(const ConfigInput& input) {
  EquipmentPart part;
  if (!EquipmentFilled(input.cells)) return part;
  part.state = PartState::kRefused;
  const std::vector<core::BoxLimit>& limits = EquipmentLimits();
  part.fault = core::CheckBoxes(limits, input.cells);
  if (part.fault) return part;
  // The rows of EquipmentLimits, in order: u, d, h, n, starts, ends, probabilities.
  const auto value = [&](size_t row, int member = 1) {
    return static_cast<float>(core::BoxValue(limits[row], input.cells, member));
  };
  part.u = value(0);
  part.d = value(1);
  part.h = value(2);
  const int n = static_cast<int>(value(3));
  for (int k = 1; k <= n; ++k) {
    const Segment s{value(4, k), value(5, k), value(6, k)};
    if (s.n1 < s.n0) {
      part.fault = PartFault(limits, input, SegmentEndBox(k), "不能小于起点", k);
      return part;
    }
    part.segments.push_back(s);
  }
  if (part.h < part.u)
    part.fault = PartFault(limits, input, 3, "不能低于自备设备使用费,临界值无从计算");
  else if (!(static_cast<double>(part.h) + part.d - part.u > 0))
    part.fault = PartFault(limits, input, 2, "与租用设备费用之和必须大于使用费,临界值无从计算");
  if (part.fault) return part;
  part.state = PartState::kSolved;
  // The figures as typed and printed, not their binary singles: 12.7 % and 57.3 % reach the
  // 70 % they print, where the singles add up to 69.999999 and would miss a fractile of 70.
  const auto typed = [](float v) { return core::PrintedSingleValue(v); };
  part.r = CriticalPercent(typed(part.h), typed(part.d), typed(part.u));
  double f = 0;
  for (const Segment& s : part.segments) {
    const double before = f, p = typed(s.p);
    f += p;
    // A segment of probability 0 moves nothing: the count lies in a segment that holds some.
    // The sum compares at its printed digits, which drop the rounding noise of binary sums
    // and keep a real shortfall: 69.99999 + 0.000009999999 misses 70.
    if (!part.count && p > 0 && core::PrintedValue(f) >= part.r) {
      part.count = (typed(s.n1) * (part.r - before) + typed(s.n0) * (f - part.r)) / p;
    }
  }
  part.reached = f;
  return part;
}

ConfigResult SolveConfiguration(const ConfigInput& input) {
  return {SolveChannels(input), SolveEquipment(input)};
}

namespace {

struct CalculatorData {
  double lambda = 0, mu = 0;
  int channels = 1, customers = 0;
  bool singleChannel = false;  // "计算1" writes P0 of a refused size as "0." with the point
};

// M and N: the whole part of the typed value plus 0.1 (2.95 gives 3, 2.5 gives 2).
std::optional<int> TypedCount(const std::string& text, int lo, int hi) {
  const std::optional<double> v = core::BoxNumber(text, core::BlankBox::kZero);
  if (!v || std::fabs(*v) > kConfigMaxValue) return std::nullopt;
  const double whole = core::IntegerPart(*v + 0.1);
  if (whole < lo || whole > hi) return std::nullopt;
  return static_cast<int>(whole);
}

CalculatorOutcome Calculate(const CalculatorData& data) {
  CalculatorOutcome out;
  const int c = data.channels;
  const float rho = static_cast<float>(data.lambda / (c * data.mu));
  if (rho >= 1) {
    out.texts[0] = core::FormatNumber(rho, "0.####");
    out.texts[1] = data.singleChannel ? core::FormatNumber(0, "0.####") : "0";
    for (int i = 2; i < 7; ++i) out.texts[i] = TooFewChannelsText();
    return out;
  }
  const QueueFigures q = MmcFigures(data.lambda, data.mu, c);
  out.texts = {core::FormatNumber(q.rho, "0.####"),
               core::FormatNumber(q.p0, "0.####"),
               core::FormatNumber(MmcStateProbability(q, c, data.customers), "0.####"),
               core::FormatNumber(q.l, "##0.####"),
               core::FormatNumber(q.lq, "##0.####"),
               core::FormatNumber(q.w, "##0.####"),
               core::FormatNumber(q.wq, "##0.####")};
  return out;
}

CalculatorOutcome Refuse(CalculatorInput in, std::string message) {
  CalculatorOutcome out;
  out.fault = std::move(message);
  out.faultIn = in;
  return out;
}

// λ and μ from 1E-6 (every figure stays a finite number) with λ/μ within the limit; empty when they
// are, else the refusal.
std::optional<CalculatorOutcome> CheckRates(const std::string& lambda, const std::string& mu,
                                            CalculatorData& data) {
  using enum CalculatorInput;
  const std::optional<double> l = Figure(lambda);
  const std::optional<double> m = Figure(mu);
  if (!l || !(*l >= kCalculatorMinRate)) return Refuse(kLambda, CalculatorFaultText("λ", lambda));
  if (!m || !(*m >= kCalculatorMinRate)) return Refuse(kMu, CalculatorFaultText("μ", mu));
  // At the printed digits, as the channel analysis: 350 / 0.7 is the 500 allowed.
  if (core::PrintedValue(*l / *m) > kMaxLoad) return Refuse(kLambda, CalculatorLoadText());
  data.lambda = *l;
  data.mu = *m;
  return std::nullopt;
}

}  // namespace

CalculatorOutcome SingleChannelCalculation(const std::string& lambda, const std::string& mu,
                                           const std::string& customers) {
  CalculatorData data;
  data.singleChannel = true;
  if (auto refused = CheckRates(lambda, mu, data)) return *refused;
  const std::optional<int> n = TypedCount(customers, 0, kCalculatorMaxCustomers);
  if (!n) return Refuse(CalculatorInput::kCustomers, CalculatorFaultText("N", customers));
  data.customers = *n;
  return Calculate(data);
}

CalculatorOutcome MultiChannelCalculation(const std::string& lambda, const std::string& mu,
                                          const std::string& channels,
                                          const std::string& customers) {
  CalculatorData data;
  if (auto refused = CheckRates(lambda, mu, data)) return *refused;
  const std::optional<int> m = TypedCount(channels, 1, kCalculatorMaxChannels);
  if (!m) return Refuse(CalculatorInput::kChannels, CalculatorFaultText("M", channels));
  const std::optional<int> n = TypedCount(customers, 0, kCalculatorMaxCustomers);
  if (!n) return Refuse(CalculatorInput::kCustomers, CalculatorFaultText("N", customers));
  data.channels = *m;
  data.customers = *n;
  return Calculate(data);
}

}  // namespace stochastic
