#include "decision/eqreplace_method.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace decision {

namespace {

std::optional<double> BoxValue(const std::vector<std::string>& cells, int box) {
  const std::optional<double> v = core::BoxNumber(core::BoxText(cells, box), core::BlankBox::kZero);
  if (!v || std::fabs(*v) > kRenewalMaxValue) return std::nullopt;
  return v;
}

std::optional<int> BoxCount(const std::vector<std::string>& cells, int box, int lo, int hi) {
  const std::optional<double> v = core::BoxNumber(core::BoxText(cells, box), core::BlankBox::kZero);
  if (!v) return std::nullopt;
  const std::optional<int32_t> whole = core::WholeNumber(*v, core::WholeWidth::k32);
  if (!whole || *whole < lo || *whole > hi) return std::nullopt;
  return *whole;
}

}  // namespace

std::optional<RenewalLimitFault> CheckRenewalLimits(const RenewalInput& input) {
  const auto& cells = input.cells;
  for (const int box : {kRenewalCostBox, kRenewalRateBox}) {
    if (!BoxValue(cells, box))
      return RenewalLimitFault{RenewalFault::kValue, box, core::BoxText(cells, box)};
  }
  if (!(*BoxValue(cells, kRenewalRateBox) > -100)) {
    return RenewalLimitFault{RenewalFault::kRate, kRenewalRateBox,
                             core::BoxText(cells, kRenewalRateBox)};
  }
  const std::optional<int> n = BoxCount(cells, kRenewalYearsBox, 1, kRenewalMaxYears);
  if (!n) {
    return RenewalLimitFault{RenewalFault::kYears, kRenewalYearsBox,
                             core::BoxText(cells, kRenewalYearsBox)};
  }
  for (int i = 1; i <= *n; ++i) {
    for (const int box : {YearNumberBox(i), SalvageBox(i), OperatingBox(i)}) {
      if (!BoxValue(cells, box)) {
        return RenewalLimitFault{RenewalFault::kValue, box, core::BoxText(cells, box)};
      }
    }
  }
  return std::nullopt;
}

RenewalResult SolveRenewal(const RenewalInput& input) {
  RenewalResult r;
  r.fault = CheckRenewalLimits(input);
  if (r.fault) return r;
  const auto& cells = input.cells;
  r.cost = *BoxValue(cells, kRenewalCostBox);
  r.rate = *BoxValue(cells, kRenewalRateBox) / 100;
  r.years = *BoxCount(cells, kRenewalYearsBox, 1, kRenewalMaxYears);
  for (int i = 1; i <= r.years; ++i) {
    r.yearNumbers.push_back(static_cast<float>(*BoxValue(cells, YearNumberBox(i))));
    r.salvage.push_back(static_cast<float>(*BoxValue(cells, SalvageBox(i))));
    r.operating.push_back(static_cast<float>(*BoxValue(cells, OperatingBox(i))));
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
    const double present = r.cost - r.salvage[n - 1] / d + r.discounted[n - 1];
    double annual = 0;
    if (d == 1) {
      r.plainAverage = true;
      annual = present / n;
    } else {
      annual = present * r.rate * d / (d - 1);
    }
    r.annual.push_back(static_cast<float>(annual));
    if (!std::isfinite(r.annual.back())) {
      r.fault = RenewalLimitFault{RenewalFault::kRange, kRenewalRateBox,
                                  core::BoxText(cells, kRenewalRateBox)};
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
