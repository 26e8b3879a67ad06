#include "forecast/statdist_method.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"

namespace forecast {

namespace {

// The class settings at their boxes, as ClassLimits names them.
std::vector<std::string> ClassCells(const ClassSettings& s) {
  return core::BoxCells({}, {{kClassFirstRightBox, s.firstRight},
                             {kClassLastLeftBox, s.lastLeft},
                             {kClassWidthBox, s.width}});
}

// The bound a + i·c as the report prints it and the counts use it.
double Bound(double a, double c, int i) { return core::SteppedValue(a, c, i); }

// b's rest past the bound a + i·c, in widths, as the printed decimals make it: b - (a + i·c)
// with no binary noise left by the cancelling terms, and the quotient at printed digits (a rest
// of exactly 0.001 widths is 0.001).
double RestInWidths(double a, double b, double c, int i) {
  return core::PrintedValue(core::SteppedValue(b, -Bound(a, c, i), 1) / c);
}

// The count of inner bounds: the whole part of (b - a) / c, one more when the rest is above
// 0.001, both as the decimals make them: the binary quotient may fall either side of a whole
// number the decimal one reaches (123456789012.001 - 123456789012 is 0.00100708 in binary, a
// rest of 0.007 widths), and the rest is taken from the printed bound it starts at. Empty
// when it would exceed the 64 classes.
std::optional<int> InnerBounds(double a, double b, double c) {
  const double q = (b - a) / c;
  if (!(q <= kStatMaxInnerBounds + 1)) return std::nullopt;
  int whole = static_cast<int>(std::floor(q));
  double rest = RestInWidths(a, b, c, whole);
  if (rest < 0) {
    rest = RestInWidths(a, b, c, --whole);
  } else if (rest >= 1) {
    rest = RestInWidths(a, b, c, ++whole);
  }
  const int n = whole + (rest > 0.001 ? 1 : 0);
  if (n > kStatMaxInnerBounds) return std::nullopt;
  return n;
}

}  // namespace

const std::vector<core::BoxLimit>& StatLimits() {
  // clang-format off
  static const std::vector<core::BoxLimit> rows = {
      {.box = kStatSizeBox, .name = "数据个数", .holds = core::BoxHolds::kWhole, .lo = 1,
       .hi = kStatMaxValues, .width = core::WholeWidth::k16},
      {.box = StatValueBox(1), .name = "第{k}个统计数据", .runCountBox = kStatSizeBox},
  };
  // clang-format on
  return rows;
}

std::optional<core::BoxFault> CheckStatLimits(const StatInput& input) {
  return core::CheckBoxes(StatLimits(), input.cells);
}

StatResult SummariseSample(const StatInput& input) {
  StatResult r;
  r.input = input;
  r.fault = CheckStatLimits(input);
  if (r.fault) return r;
  // The rows of StatLimits, in order: the size, the values.
  const std::vector<core::BoxLimit>& rows = StatLimits();
  r.m = static_cast<int>(core::BoxValue(rows[0], input.cells));
  float sum = 0;
  for (int j = 1; j <= r.m; ++j) {
    r.raw.push_back(core::BoxValue(rows[1], input.cells, j));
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

const std::vector<core::BoxLimit>& ClassLimits() {
  static const std::vector<core::BoxLimit> rows = {
      {.box = kClassFirstRightBox, .name = "首段右值"},
      {.box = kClassLastLeftBox, .name = "末段左值"},
      {.box = kClassWidthBox, .name = "间隔值", .lo = 0, .aboveLo = true},
  };
  return rows;
}

std::optional<core::BoxFault> CheckClassLimits(const ClassSettings& s) {
  const std::vector<std::string> cells = ClassCells(s);
  if (std::optional<core::BoxFault> fault = core::CheckBoxes(ClassLimits(), cells)) return fault;
  // What needs two boxes at once: the order of the ends, and the classes they make.
  const std::vector<core::BoxLimit>& rows = ClassLimits();
  const double a = core::BoxValue(rows[0], cells);
  const double b = core::BoxValue(rows[1], cells);
  const double c = core::BoxValue(rows[2], cells);
  if (b < a) return core::BoxFault{kClassLastLeftBox, "末段左值", s.lastLeft, "不能小于首段右值"};
  if (!InnerBounds(a, b, c)) {
    return core::BoxFault{
        kClassWidthBox, "间隔值", s.width,
        "太小：最多 " + std::to_string(kStatMaxInnerBounds + 2) + " 个区间，请加大间隔值"};
  }
  return std::nullopt;
}

ClassTable CountClasses(const StatResult& sample, const ClassSettings& s) {
  ClassTable t;
  t.fault = CheckClassLimits(s);
  if (t.fault) return t;
  const std::vector<core::BoxLimit>& rows = ClassLimits();
  const std::vector<std::string> cells = ClassCells(s);
  const double a = core::BoxValue(rows[0], cells);
  const double b = core::BoxValue(rows[1], cells);
  const double c = core::BoxValue(rows[2], cells);
  t.n = *InnerBounds(a, b, c);
  // Each bound from a and its own multiple of c, never a running sum (5 + 0.4 + 0.4 gives
  // 5.800000000000001), and held as it is printed: a value is placed by the bounds and the
  // value the report shows, so a value equal to a printed bound opens that bound's class.
  for (int i = 0; i <= t.n; ++i) t.bounds.push_back(Bound(a, c, i));
  t.counts.assign(static_cast<size_t>(t.n) + 2, 0);
  for (const double v : sample.sorted) {
    // The class of v: the number of bounds at or below it.
    const auto above = std::upper_bound(t.bounds.begin(), t.bounds.end(), core::PrintedValue(v));
    ++t.counts[static_cast<size_t>(above - t.bounds.begin())];
  }
  return t;
}

}  // namespace forecast
