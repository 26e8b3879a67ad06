#include "decision/eqreplace_method.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace decision {

namespace {

// The rows of RenewalLimits, in order.
enum RenewalRow { kCostRow, kRateRow, kYearsRow, kYearNumberRow, kSalvageRow, kOperatingRow };

// A column of the year table: rows 1..N, three boxes apart, each typed.
core::BoxLimit YearColumn(int firstBox, const char* name) {
  return {.box = firstBox,
          .name = name,
          .single = true,
          .runCountBox = kRenewalYearsBox,
          .rowStride = 3};
}

// The annual cost of life n where the rate adds nothing (d = 1), (C - S_n + C_1 + ... + C_n) / n,
// added as the typed decimals add up, so lives whose averages are equal in decimal tie and the
// shorter is named: C = 1, S = 0 and 1.2, C_i = 1 and 3.2 give 2 for both lives, where the
// singles made the second a shade below 2 and named it.
double PlainAverage(const RenewalResult& r, int n) {
  const auto typed = [](float v) { return core::PrintedSingleValue(v); };
  double sum = core::SteppedValue(r.cost, -typed(r.salvage[n - 1]), 1);
  for (int i = 1; i <= n; ++i) sum = core::SteppedValue(sum, typed(r.operating[i - 1]), 1);
  return core::PrintedValue(sum / n);  // 0.3 / 3 and 0.5 / 5 alike
}

}  // namespace

const std::vector<core::BoxLimit>& RenewalLimits() {
  using core::BlankBox;
  static const std::vector<core::BoxLimit> rows = {
      {.box = kRenewalCostBox, .name = "购置成本", .blank = BlankBox::kZero},
      // At -100 per cent or below the discount factor has no value.
      {.box = kRenewalRateBox,
       .name = "年利率(%)",
       .lo = -100,
       .aboveLo = true,
       .blank = BlankBox::kZero},
      {.box = kRenewalYearsBox,
       .name = "使用年限(n的最大值)",
       .holds = core::BoxHolds::kWhole,
       .lo = 1,
       .hi = kRenewalMaxYears,
       .width = core::WholeWidth::k32},
      YearColumn(YearNumberBox(1), "第{r}行的年限"),
      YearColumn(SalvageBox(1), "第{r}行的设备残值"),
      YearColumn(OperatingBox(1), "第{r}行的操作成本"),
  };
  return rows;
}

RenewalResult SolveRenewal(const RenewalInput& input) {
  RenewalResult r;
  const std::vector<core::BoxLimit>& rows = RenewalLimits();
  const auto& cells = input.cells;
  r.fault = core::CheckBoxes(rows, cells);
  if (r.fault) return r;
  r.cost = core::BoxValue(rows[kCostRow], cells);
  r.rate = core::BoxValue(rows[kRateRow], cells) / 100;
  r.years = static_cast<int>(core::BoxValue(rows[kYearsRow], cells));
  for (int i = 1; i <= r.years; ++i) {
    r.yearNumbers.push_back(static_cast<float>(core::BoxValue(rows[kYearNumberRow], cells, i)));
    r.salvage.push_back(static_cast<float>(core::BoxValue(rows[kSalvageRow], cells, i)));
    r.operating.push_back(static_cast<float>(core::BoxValue(rows[kOperatingRow], cells, i)));
  }
  float p = 0;
  double d = 1;
  for (int i = 1; i <= r.years; ++i) {
    d *= 1 + r.rate;
    p = static_cast<float>(p + r.operating[i - 1] / d);
    r.discounted.push_back(p);
  }
  d = 1;
  for (int n = 1; n <= r.years; ++n) {
    d *= 1 + r.rate;
    double annual = 0;
    if (d == 1) {
      r.plainAverage = true;
      annual = PlainAverage(r, n);
    } else {
      const double present = r.cost - r.salvage[n - 1] / d + r.discounted[n - 1];
      annual = present * r.rate * d / (d - 1);
    }
    r.annual.push_back(static_cast<float>(annual));
    if (!std::isfinite(r.annual.back())) {
      r.fault = core::BoxFault{kRenewalRateBox, rows[kRateRow].name,
                               core::BoxText(cells, kRenewalRateBox),
                               "使年平均成本超出单精度数的范围,请检查年利率和各项金额"};
      return r;
    }
  }
  r.best = 1;
  for (int n = 2; n <= r.years; ++n) {
    if (r.annual[n - 1] < r.annual[r.best - 1]) r.best = n;
  }
  return r;
}

}  // namespace decision
