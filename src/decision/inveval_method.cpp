#include "decision/inveval_method.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace decision {

namespace {

// A box read as a number within +-1E15, a blank box as 0; letters refused.
std::optional<double> BoxValue(const std::vector<std::string>& cells, int box) {
  const std::optional<double> v = core::BoxNumber(core::BoxText(cells, box), core::BlankBox::kZero);
  if (!v || std::fabs(*v) > kInvestMaxValue) return std::nullopt;
  return v;
}

float Single(const std::vector<std::string>& cells, int box) {
  return static_cast<float>(BoxValue(cells, box).value_or(0));
}

// A count: the box's number in single precision rounded half to even, within lo..hi.
std::optional<int> BoxCount(const std::vector<std::string>& cells, int box, int lo, int hi) {
  const std::optional<double> v = core::BoxNumber(core::BoxText(cells, box), core::BlankBox::kZero);
  if (!v) return std::nullopt;
  const std::optional<int32_t> whole =
      core::WholeNumber(static_cast<float>(*v), core::WholeWidth::k32);
  if (!whole || *whole < lo || *whole > hi) return std::nullopt;
  return *whole;
}

// Pass 1 of the search: everything in single precision.
float NetPresentValueSingle(const std::vector<float>& net, float rate) {
  float value = 0, divisor = 1;
  for (const float c : net) {
    divisor *= 1 + rate;
    value += c / divisor;
  }
  return value;
}

// True when the net flows hold both a positive and a negative amount.
bool ChangesSign(const std::vector<float>& net) {
  bool positive = false, negative = false;
  for (const float c : net) {
    positive = positive || c > 0;
    negative = negative || c < 0;
  }
  return positive && negative;
}

// A change of sign between the last two rates of the stepping search: halve the step until
// the value is within the tolerance. `a` is the rate before the change, `b` the one after.
void HalveIn(InvestResult& r, double a, double b) {
  r.bracket = std::make_pair(a, b);
  double va = NetPresentValue(r.net, a);
  for (;;) {
    const double m = (a + b) / 2;
    if (r.last.k >= kInvestMaxPasses || m == a || m == b) {
      r.outcome = RateOutcome::kNotReached;
      return;
    }
    const double vm = NetPresentValue(r.net, m);
    r.last = RatePass{r.last.k + 1, m, vm};
    if (r.firstPasses.size() < 3) r.firstPasses.push_back(r.last);
    if (std::fabs(vm) < r.tolerance) {
      r.outcome = RateOutcome::kFound;
      return;
    }
    if ((vm < 0) == (va < 0)) {
      a = m;
      va = vm;
    } else {
      b = m;
    }
  }
}

void SearchRate(InvestResult& r) {
  const float first = NetPresentValueSingle(r.net, r.firstRate);
  r.last = RatePass{1, r.firstRate, first};
  r.firstPasses.push_back(r.last);
  if (!ChangesSign(r.net)) {
    r.outcome = RateOutcome::kNoSignChange;
    return;
  }
  int direction = 0;
  double rate = r.firstRate;
  for (;;) {
    const double value = r.last.npv;
    if (std::fabs(value) < r.tolerance) {
      r.outcome = RateOutcome::kFound;
      return;
    }
    if (value < 0) {
      if (direction > 0) return HalveIn(r, rate - kInvestStep, rate);
      direction = -1;
      rate -= kInvestStep;
    } else {
      if (direction < 0) return HalveIn(r, rate + kInvestStep, rate);
      direction = 1;
      rate += kInvestStep;
    }
    if (rate <= 0) {
      r.outcome = RateOutcome::kRateAtZero;
      return;
    }
    if (r.last.k >= kInvestMaxPasses) {
      r.outcome = RateOutcome::kNotReached;
      return;
    }
    r.last = RatePass{r.last.k + 1, rate, NetPresentValue(r.net, rate)};
    if (r.firstPasses.size() < 3) r.firstPasses.push_back(r.last);
  }
}

}  // namespace

std::optional<InvestLimitFault> CheckInvestLimits(const InvestInput& input) {
  const auto& cells = input.cells;
  const std::optional<int> n = BoxCount(cells, kInvestYearsBox, 1, kInvestMaxYears);
  if (!n) {
    return InvestLimitFault{InvestFault::kYears, kInvestYearsBox,
                            core::BoxText(cells, kInvestYearsBox)};
  }
  std::vector<int> used = {kInvestAmountBox};
  for (int t = 1; t <= *n; ++t) used.push_back(InflowBox(t));
  for (int t = 1; t <= *n; ++t) used.push_back(OutflowBox(t));
  used.push_back(kInvestRateBox);
  used.push_back(kInvestToleranceBox);
  for (const int box : used) {
    if (!BoxValue(cells, box)) {
      return InvestLimitFault{InvestFault::kValue, box, core::BoxText(cells, box)};
    }
  }
  if (!(Single(cells, kInvestAmountBox) > 0)) {
    return InvestLimitFault{InvestFault::kAmount, kInvestAmountBox,
                            core::BoxText(cells, kInvestAmountBox)};
  }
  if (Single(cells, kInvestRateBox) < 0) {
    return InvestLimitFault{InvestFault::kRate, kInvestRateBox,
                            core::BoxText(cells, kInvestRateBox)};
  }
  if (!(Single(cells, kInvestToleranceBox) > 0)) {
    return InvestLimitFault{InvestFault::kTolerance, kInvestToleranceBox,
                            core::BoxText(cells, kInvestToleranceBox)};
  }
  return std::nullopt;
}

double NetPresentValue(const std::vector<float>& net, double rate) {
  double value = 0, divisor = 1;
  for (const float c : net) {
    divisor *= 1 + rate;
    value += c / divisor;
  }
  return value;
}

InvestResult SolveInvestment(const InvestInput& input) {
  InvestResult r;
  r.fault = CheckInvestLimits(input);
  if (r.fault) return r;
  const auto& cells = input.cells;
  r.n = *BoxCount(cells, kInvestYearsBox, 1, kInvestMaxYears);
  r.amount = Single(cells, kInvestAmountBox);
  r.firstRate = Single(cells, kInvestRateBox);
  r.toleranceShare = Single(cells, kInvestToleranceBox);
  r.tolerance = r.toleranceShare * r.amount;
  bool anyOutflow = false;
  for (int t = 1; t <= r.n; ++t) {
    r.inflows.push_back(Single(cells, InflowBox(t)));
    r.outflows.push_back(Single(cells, OutflowBox(t)));
    r.net.push_back(r.inflows.back() - r.outflows.back());
    anyOutflow = anyOutflow || r.outflows.back() != 0;
  }
  r.amountNotAFlow = !anyOutflow;
  SearchRate(r);

  float cumulative = 0;
  for (int t = 1; t <= r.n; ++t) {
    cumulative += r.inflows[t - 1] - r.outflows[t - 1];
    if (cumulative >= 0) {
      r.payback = t;
      break;
    }
  }
  float mean = 0;
  for (const float c : r.net) mean += c / static_cast<float>(r.n);
  r.averageReturn = 100 * mean / r.amount;
  if (!std::isfinite(r.averageReturn)) {
    r.fault = InvestLimitFault{InvestFault::kRange, kInvestAmountBox,
                               core::BoxText(cells, kInvestAmountBox)};
  }
  return r;
}

std::optional<RatioLimitFault> CheckRatioLimits(const std::vector<std::string>& cells) {
  const std::optional<int> n = BoxCount(cells, kRatioCountBox, 1, kRatioMaxRows);
  if (!n) {
    return RatioLimitFault{RatioFault::kRows, kRatioCountBox, core::BoxText(cells, kRatioCountBox)};
  }
  for (int i = 1; i <= *n; ++i) {
    for (int box = RatioRowBox(i) + 1; box <= RatioRowBox(i) + 6; ++box) {
      if (!BoxValue(cells, box)) {
        return RatioLimitFault{RatioFault::kValue, box, core::BoxText(cells, box)};
      }
    }
  }
  return std::nullopt;
}

namespace {

constexpr const char* kNoValue = "—";  // a ratio whose divisor is 0
// A quotient beyond single precision (a divisor such as 1E-45 that is all but 0).
constexpr const char* kBeyondRange = "超出范围";

std::string Ratio(float numerator, float divisor) {
  if (divisor == 0) return kNoValue;
  const float quotient = numerator / divisor;
  if (!std::isfinite(quotient)) return kBeyondRange;
  return core::FormatNumber(quotient, "#0.#######");
}

}  // namespace

RatioResult ComputeRatios(const std::vector<std::string>& cells) {
  RatioResult result;
  result.fault = CheckRatioLimits(cells);
  if (result.fault) return result;
  const int n = *BoxCount(cells, kRatioCountBox, 1, kRatioMaxRows);
  for (int i = 1; i <= n; ++i) {
    const int b = RatioRowBox(i);
    const float profit = Single(cells, b + 1), revenue = Single(cells, b + 2);
    const float liabilities = Single(cells, b + 3), assets = Single(cells, b + 4);
    const float equity = Single(cells, b + 5), average = Single(cells, b + 6);
    RatioRow row;
    row.year = core::BoxText(cells, b);
    std::string multiplier = kNoValue;
    if (assets != 0) {
      const float debt = liabilities / assets;
      if (!std::isfinite(debt)) {
        multiplier = kBeyondRange;
      } else if (1 - debt != 0) {
        const std::string text = core::NumberTextSingle(1 / (1 - debt));
        multiplier = text.front() == ' ' ? text.substr(1) : text;
      }
    }
    row.ratios = {Ratio(profit, equity),      multiplier,
                  Ratio(liabilities, assets), Ratio(profit, average),
                  Ratio(profit, revenue),     Ratio(revenue, average)};
    result.rows.push_back(std::move(row));
  }
  return result;
}

}  // namespace decision
