#include "forecast/statdist_method.h"

#include <algorithm>
#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace forecast {

namespace {

std::optional<int> SampleSize(const std::string& text) {
  if (!core::BoxNumber(text, core::BlankBox::kRefused)) return std::nullopt;
  const auto whole = core::WholeNumber(core::ParseNumber(text), core::WholeWidth::k16);
  if (!whole || *whole < 1 || *whole > kStatMaxValues) return std::nullopt;
  return *whole;
}

std::optional<double> Bounded(const std::string& text, core::BlankBox blank) {
  const std::optional<double> v = core::BoxNumber(text, blank);
  if (!v || std::fabs(*v) > kStatMaxValue) return std::nullopt;
  return v;
}

// The count of inner bounds: the whole part of (b - a) / c, one more when the rest is above
// 0.001. Empty when it would exceed the 64 classes.
std::optional<int> InnerBounds(double a, double b, double c) {
  const double q = (b - a) / c;
  if (!(q <= kStatMaxInnerBounds + 1)) return std::nullopt;
  const double e = std::floor(q);
  const int n = static_cast<int>(e) + (q - e > 0.001 ? 1 : 0);
  if (n > kStatMaxInnerBounds) return std::nullopt;
  return n;
}

}  // namespace

std::optional<StatLimitFault> CheckStatLimits(const StatInput& input) {
  const std::string& size = core::BoxText(input.cells, kStatSizeBox);
  const std::optional<int> m = SampleSize(size);
  if (!m) return StatLimitFault{StatFault::kSize, kStatSizeBox, size};
  for (int j = 1; j <= *m; ++j) {
    const std::string& text = core::BoxText(input.cells, StatValueBox(j));
    if (!Bounded(text, core::BlankBox::kZero)) {
      return StatLimitFault{StatFault::kValue, StatValueBox(j), text};
    }
  }
  return std::nullopt;
}

StatResult SummariseSample(const StatInput& input) {
  StatResult r;
  r.input = input;
  r.fault = CheckStatLimits(input);
  if (r.fault) return r;
  r.m = *SampleSize(core::BoxText(input.cells, kStatSizeBox));
  float sum = 0;
  for (int j = 1; j <= r.m; ++j) {
    r.raw.push_back(*Bounded(core::BoxText(input.cells, StatValueBox(j)), core::BlankBox::kZero));
    sum = static_cast<float>(sum + r.raw.back());
  }
  r.mean = sum / static_cast<float>(r.m);
  float ss = 0;
  for (const double v : r.raw) ss = static_cast<float>(ss + (v - r.mean) * (v - r.mean));
  r.sd = std::sqrt(ss / static_cast<float>(r.m));
  r.sorted = r.raw;
  std::sort(r.sorted.begin(), r.sorted.end());
  const double limit = static_cast<double>(r.sd) * kStatOutlierFactor;
  for (const double v : r.sorted) {
    if (std::fabs(v - static_cast<double>(r.mean)) > limit)
      r.outliers.push_back(static_cast<float>(v));
  }
  return r;
}

std::optional<ClassLimitFault> CheckClassLimits(const ClassSettings& s) {
  const std::optional<double> a = Bounded(s.firstRight, core::BlankBox::kRefused);
  if (!a) return ClassLimitFault{ClassFault::kFirstRight, s.firstRight};
  const std::optional<double> b = Bounded(s.lastLeft, core::BlankBox::kRefused);
  if (!b || *b < *a) return ClassLimitFault{ClassFault::kLastLeft, s.lastLeft};
  const std::optional<double> c = Bounded(s.width, core::BlankBox::kRefused);
  if (!c || !(*c > 0)) return ClassLimitFault{ClassFault::kWidth, s.width};
  if (!InnerBounds(*a, *b, *c)) return ClassLimitFault{ClassFault::kTooMany, s.width};
  return std::nullopt;
}

ClassTable CountClasses(const StatResult& sample, const ClassSettings& s) {
  ClassTable t;
  t.fault = CheckClassLimits(s);
  if (t.fault) return t;
  const double a = *core::BoxNumber(s.firstRight);
  const double b = *core::BoxNumber(s.lastLeft);
  const double c = *core::BoxNumber(s.width);
  t.n = *InnerBounds(a, b, c);
  t.bounds.push_back(a);
  for (int i = 1; i <= t.n; ++i) t.bounds.push_back(t.bounds.back() + c);
  t.counts.assign(static_cast<size_t>(t.n) + 2, 0);
  for (const double v : sample.sorted) {
    // The class of v: the number of bounds at or below it.
    const auto above = std::upper_bound(t.bounds.begin(), t.bounds.end(), v);
    ++t.counts[static_cast<size_t>(above - t.bounds.begin())];
  }
  return t;
}

}  // namespace forecast
