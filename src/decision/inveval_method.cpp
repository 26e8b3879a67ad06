#include "decision/inveval_method.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace decision {

namespace {

// The rows of InvestLimits and RatioLimits, in order.
enum InvestRow { kYearsRow, kAmountRow, kInflowRow, kOutflowRow, kRateRow, kToleranceRow };
enum RatioRowIndex {
  kRatioCountRow,
  kYearRow,
  kProfitRow,
  kRevenueRow,
  kLiabilitiesRow,
  kAssetsRow,
  kEquityRow,
  kAverageAssetsRow
};

// A count: the box's number in single precision rounded half to even, within 1..hi.
core::BoxLimit CountRow(int box, const char* name, int hi) {
  return {.box = box,
          .name = name,
          .holds = core::BoxHolds::kWhole,
          .lo = 1,
          .hi = double(hi),
          .width = core::WholeWidth::k32,
          .wholeFromSingle = true};
}

// A figure held in single precision; blank reads 0.
core::BoxLimit Figure(int box, const char* name) {
  return {.box = box, .name = name, .blank = core::BlankBox::kZero, .single = true};
}

// One column of the ratio screen's figures: rows 1..n, eight boxes apart.
core::BoxLimit RatioColumn(int column, const char* name) {
  core::BoxLimit row = Figure(RatioRowBox(1) + column, name);
  row.runCountBox = kRatioCountBox;
  row.rowStride = RatioRowBox(2) - RatioRowBox(1);
  return row;
}

// The years of rows 1..n: texts copied to the result rows as typed ("2020年" too); a damaged
// year that spells no number ("NaN") is refused.
core::BoxLimit RatioYears() {
  core::BoxLimit row = RatioColumn(0, "第{r}行的年度");
  row.holds = core::BoxHolds::kLabel;
  row.single = false;
  return row;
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

// Pass 1's value: worked in single precision, unless only the double at the typed rate is
// within the tolerance. A typed rate that is the rate of return then ends the search at once:
// -1000 and 1050 at 0.05 are 0 in double but 1.2E-4 in singles, which with a tolerance of
// 1E-6 sent the search on for 21 more passes.
double FirstPassValue(const InvestResult& r, double typedRate) {
  const float single = NetPresentValueSingle(r.net, r.firstRate);
  if (std::fabs(single) < r.tolerance) return single;
  const double value = NetPresentValue(r.net, typedRate);
  return std::fabs(value) < r.tolerance ? value : single;
}

void SearchRate(InvestResult& r) {
  // The rate after k steps: the typed first rate plus k steps, as printed, never a running
  // sum: from 1.5, 1500 steps of -0.001 leave 5.4E-14, a rate that prints as 0 yet is tried,
  // and the single 0.05 lies 7.5E-10 above the 0.05 typed. A rate that reaches 0 is 0.
  const double typedRate = core::PrintedSingleValue(r.firstRate);
  r.last = RatePass{1, r.firstRate, FirstPassValue(r, typedRate)};
  r.firstPasses.push_back(r.last);
  if (!ChangesSign(r.net)) {
    r.outcome = RateOutcome::kNoSignChange;
    return;
  }
  const auto rateAfter = [typedRate](int k) {
    return core::SteppedValue(typedRate, kInvestStep, k);
  };
  int direction = 0;
  int steps = 0;
  double rate = r.firstRate;
  for (;;) {
    const double value = r.last.npv;
    if (std::fabs(value) < r.tolerance) {
      r.outcome = RateOutcome::kFound;
      return;
    }
    if (value < 0) {
      if (direction > 0) return HalveIn(r, rateAfter(steps - 1), rate);
      direction = -1;
      --steps;
    } else {
      if (direction < 0) return HalveIn(r, rateAfter(steps + 1), rate);
      direction = 1;
      ++steps;
    }
    rate = rateAfter(steps);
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

// The first year whose cumulative net flow is >= 0, the flows added as the typed decimals add
// up: -0.3 + 0.1 + 0.2 is 0, paid back, where their singles leave -1.5E-8. Each sum is kept to
// the 15th digit of its larger term (SteppedValue of one step), so a cancelling sum is 0 too.
std::optional<int> PaybackYear(const std::vector<float>& inflows,
                               const std::vector<float>& outflows) {
  const auto typed = [](float v) { return core::PrintedSingleValue(v); };
  double cumulative = 0;
  for (size_t t = 0; t < inflows.size(); ++t) {
    const double net = core::SteppedValue(typed(inflows[t]), -typed(outflows[t]), 1);
    cumulative = core::SteppedValue(cumulative, net, 1);
    if (cumulative >= 0) return static_cast<int>(t) + 1;
  }
  return std::nullopt;
}

}  // namespace

const std::vector<core::BoxLimit>& InvestLimits() {
  static const std::vector<core::BoxLimit> rows = [] {
    std::vector<core::BoxLimit> r = {
        CountRow(kInvestYearsBox, "项目运行时间（年）", kInvestMaxYears)};
    // The tolerance and the average rate of return are shares of I.
    r.push_back({.box = kInvestAmountBox,
                 .name = "项目投资总额",
                 .lo = 0,
                 .aboveLo = true,
                 .single = true});
    r.push_back(Figure(InflowBox(1), "第{k}年净现金流入量"));
    r.back().runCountBox = kInvestYearsBox;
    r.push_back(Figure(OutflowBox(1), "第{k}年净现金流出量"));
    r.back().runCountBox = kInvestYearsBox;
    r.push_back(Figure(kInvestRateBox, "贴现率初值"));
    r.back().lo = 0;
    // At 0 the search for the rate could not end.
    r.push_back(
        {.box = kInvestToleranceBox, .name = "误差范围", .lo = 0, .aboveLo = true, .single = true});
    return r;
  }();
  return rows;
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
  const std::vector<core::BoxLimit>& rows = InvestLimits();
  const auto& cells = input.cells;
  r.fault = core::CheckBoxes(rows, cells);
  if (r.fault) return r;
  r.n = static_cast<int>(core::BoxValue(rows[kYearsRow], cells));
  r.amount = static_cast<float>(core::BoxValue(rows[kAmountRow], cells));
  r.firstRate = static_cast<float>(core::BoxValue(rows[kRateRow], cells));
  r.toleranceShare = static_cast<float>(core::BoxValue(rows[kToleranceRow], cells));
  r.tolerance = r.toleranceShare * r.amount;
  bool anyOutflow = false;
  for (int t = 1; t <= r.n; ++t) {
    r.inflows.push_back(static_cast<float>(core::BoxValue(rows[kInflowRow], cells, t)));
    r.outflows.push_back(static_cast<float>(core::BoxValue(rows[kOutflowRow], cells, t)));
    r.net.push_back(r.inflows.back() - r.outflows.back());
    anyOutflow = anyOutflow || r.outflows.back() != 0;
  }
  r.amountNotAFlow = !anyOutflow;
  SearchRate(r);

  r.payback = PaybackYear(r.inflows, r.outflows);
  float mean = 0;
  for (const float c : r.net) mean += c / static_cast<float>(r.n);
  r.averageReturn = 100 * mean / r.amount;
  if (!std::isfinite(r.averageReturn)) {
    r.fault = core::BoxFault{kInvestAmountBox, rows[kAmountRow].name,
                             core::BoxText(cells, kInvestAmountBox),
                             "太小，平均报酬率超出单精度数的范围"};
  }
  return r;
}

const std::vector<core::BoxLimit>& RatioLimits() {
  static const std::vector<core::BoxLimit> rows = {
      CountRow(kRatioCountBox, "统计年数", kRatioMaxRows),
      RatioYears(),
      RatioColumn(1, "第{r}行的净利润"),
      RatioColumn(2, "第{r}行的业务收入"),
      RatioColumn(3, "第{r}行的负债总额"),
      RatioColumn(4, "第{r}行的资产总额"),
      RatioColumn(5, "第{r}行的股东权益"),
      RatioColumn(6, "第{r}行的平均资产额"),
  };
  return rows;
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
  const std::vector<core::BoxLimit>& rows = RatioLimits();
  result.fault = core::CheckBoxes(rows, cells);
  if (result.fault) return result;
  const int n = static_cast<int>(core::BoxValue(rows[kRatioCountRow], cells));
  const auto figure = [&](RatioRowIndex column, int i) {
    return static_cast<float>(core::BoxValue(rows[column], cells, i));
  };
  for (int i = 1; i <= n; ++i) {
    const int b = RatioRowBox(i);
    const float profit = figure(kProfitRow, i), revenue = figure(kRevenueRow, i);
    const float liabilities = figure(kLiabilitiesRow, i), assets = figure(kAssetsRow, i);
    const float equity = figure(kEquityRow, i), average = figure(kAverageAssetsRow, i);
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
