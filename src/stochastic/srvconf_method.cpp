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

ConfigLimitFault Fault(ConfigFault fault, const ConfigInput& input, int box) {
  return ConfigLimitFault{fault, box, core::BoxText(input.cells, box)};
}

// The boxes' figures in single precision, or the first box that is not a number.
std::optional<ConfigLimitFault> ReadFigures(const ConfigInput& input,
                                            std::initializer_list<int> boxes,
                                            std::vector<float>& x) {
  for (int box : boxes) {
    const std::optional<double> v = Figure(core::BoxText(input.cells, box));
    if (!v) return Fault(ConfigFault::kValue, input, box);
    x[box] = static_cast<float>(*v);
  }
  return std::nullopt;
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

ChannelPart SolveChannels(const ConfigInput& input) {
  ChannelPart part;
  bool blank = true;
  for (int box = kArrivalBox; box <= kChannelCostBox; ++box) {
    blank = blank && core::IsBlankBox(core::BoxText(input.cells, box));
  }
  if (blank) return part;
  part.state = PartState::kRefused;
  std::vector<float> x(kConfigCells + 1);
  part.fault = ReadFigures(input, {kArrivalBox, kServiceBox, kWaitingCostBox, kChannelCostBox}, x);
  if (part.fault) return part;
  part.lambda = x[kArrivalBox];
  part.mu = x[kServiceBox];
  part.cw = x[kWaitingCostBox];
  part.cs = x[kChannelCostBox];
  if (!(part.lambda > 0))
    part.fault = Fault(ConfigFault::kRate, input, kArrivalBox);
  else if (!(part.mu > 0))
    part.fault = Fault(ConfigFault::kRate, input, kServiceBox);
  else if (static_cast<double>(part.lambda) / part.mu > kMaxLoad)
    part.fault = Fault(ConfigFault::kLoad, input, kArrivalBox);
  else if (part.cw < 0)
    part.fault = Fault(ConfigFault::kNegativeCost, input, kWaitingCostBox);
  else if (part.cs < 0)
    part.fault = Fault(ConfigFault::kNegativeCost, input, kChannelCostBox);
  if (part.fault) return part;
  part.state = PartState::kSolved;
  part.c0 = static_cast<int>(core::IntegerPart(1 + static_cast<double>(part.lambda / part.mu)));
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
  if (core::IsBlankBox(core::BoxText(input.cells, kSegmentCountBox))) return part;
  part.state = PartState::kRefused;
  std::vector<float> x(kConfigCells + 1);
  part.fault = ReadFigures(input, {1, 2, 3, kSegmentCountBox}, x);
  if (part.fault) return part;
  const std::optional<int32_t> n = core::WholeNumber(x[kSegmentCountBox], core::WholeWidth::k32);
  if (!n || *n < 1 || *n > kConfigMaxSegments) {
    part.fault = Fault(ConfigFault::kSegments, input, kSegmentCountBox);
    return part;
  }
  part.u = x[1];
  part.d = x[2];
  part.h = x[3];
  for (int k = 1; k <= *n; ++k) {
    part.fault =
        ReadFigures(input, {SegmentStartBox(k), SegmentEndBox(k), SegmentPercentBox(k)}, x);
    if (part.fault) return part;
    const Segment s{x[SegmentStartBox(k)], x[SegmentEndBox(k)], x[SegmentPercentBox(k)]};
    if (s.p < 0)
      part.fault = Fault(ConfigFault::kPercent, input, SegmentPercentBox(k));
    else if (s.n1 < s.n0)
      part.fault = Fault(ConfigFault::kSegmentEnds, input, SegmentEndBox(k));
    if (part.fault) return part;
    part.segments.push_back(s);
  }
  if (part.h < part.u)
    part.fault = Fault(ConfigFault::kUseCost, input, 3);
  else if (part.d < 0)
    part.fault = Fault(ConfigFault::kIdleCost, input, 2);
  else if (!(static_cast<double>(part.h) + part.d - part.u > 0))
    part.fault = Fault(ConfigFault::kFractile, input, 2);
  if (part.fault) return part;
  part.state = PartState::kSolved;
  const double h = part.h, d = part.d, u = part.u;
  part.r = (h - u) * 100 / (h + d - u);
  constexpr double kSlack = 1e-9;  // percentages typed as decimals add up with rounding noise
  double f = 0;
  for (const Segment& s : part.segments) {
    const double before = f;
    f += s.p;
    // A segment of probability 0 moves nothing: the count lies in a segment that holds some.
    if (!part.count && s.p > 0 && f >= part.r - kSlack) {
      part.count = (s.n1 * (part.r - before) + s.n0 * (f - part.r)) / s.p;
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

CalculatorOutcome Refuse(std::string message) {
  CalculatorOutcome out;
  out.fault = std::move(message);
  return out;
}

// λ and μ from 1E-6 (every figure stays a finite number) with λ/μ within the limit; empty when they
// are, else the refusal.
std::optional<std::string> CheckRates(const std::string& lambda, const std::string& mu,
                                      CalculatorData& data) {
  const std::optional<double> l = Figure(lambda);
  const std::optional<double> m = Figure(mu);
  if (!l || !(*l >= kCalculatorMinRate)) return CalculatorFaultText("λ", lambda);
  if (!m || !(*m >= kCalculatorMinRate)) return CalculatorFaultText("μ", mu);
  if (*l / *m > kMaxLoad) return CalculatorLoadText();
  data.lambda = *l;
  data.mu = *m;
  return std::nullopt;
}

}  // namespace

CalculatorOutcome SingleChannelCalculation(const std::string& lambda, const std::string& mu,
                                           const std::string& customers) {
  CalculatorData data;
  data.singleChannel = true;
  if (auto fault = CheckRates(lambda, mu, data)) return Refuse(*fault);
  const std::optional<int> n = TypedCount(customers, 0, kCalculatorMaxCustomers);
  if (!n) return Refuse(CalculatorFaultText("N", customers));
  data.customers = *n;
  return Calculate(data);
}

CalculatorOutcome MultiChannelCalculation(const std::string& lambda, const std::string& mu,
                                          const std::string& channels,
                                          const std::string& customers) {
  CalculatorData data;
  if (auto fault = CheckRates(lambda, mu, data)) return Refuse(*fault);
  const std::optional<int> m = TypedCount(channels, 1, kCalculatorMaxChannels);
  if (!m) return Refuse(CalculatorFaultText("M", channels));
  const std::optional<int> n = TypedCount(customers, 0, kCalculatorMaxCustomers);
  if (!n) return Refuse(CalculatorFaultText("N", customers));
  data.channels = *m;
  data.customers = *n;
  return Calculate(data);
}

}  // namespace stochastic
