// THEOFCST's fit is a least-squares fit of the growth curve to the cumulative series: exact
// curves over a grid of shapes are recovered on both screens, noisy curves get the curve with
// the least squared residuals (against an independent Nelder-Mead search written here), and
// only series that no growth curve fits get the failure report.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/report.h"
#include "forecast/theofcst_examples.h"
#include "forecast/theofcst_method.h"
#include "forecast/theofcst_report.h"
#include "forecast/theofcst_results.h"
#include "support/slot_test_support.h"

namespace forecast {
namespace {

using slot_test::DumpText;
using slot_test::SlotFolder;

constexpr const char* kFailureLine = "此组统计数据不适合生长理论曲线模型,数据太少或拟合偏差太大!";

struct Shape {
  double a, b, c;
  int n;
};

// Form5 is given the inflection period k = ln B / C (so B = e^(C k) holds for the curve) and a
// prior stock of half the first cumulative value.
double Inflection(const Shape& s) { return std::log(s.b) / s.c; }
double GivenStock(const Shape& s) { return LogisticValue(s.a, s.b, s.c, 1) / 2; }

// The entry boxes of a curve whose cumulative series, from the form's prior stock, is the
// curve itself; every value to 17 digits. `noise` (if any) scales each single value by
// 1 + noise[t].
TheoInput CurveInput(const Shape& s, TheoForm form, const std::vector<double>& noise = {}) {
  TheoInput input;
  input.count = std::to_string(s.n);
  input.coefficient = "0.00001";
  input.printFlag = "0";
  const bool given = form == TheoForm::kGivenStock;
  const std::vector<std::string> values =
      given ? LogisticSeriesAfterStock(s.a, s.b, s.c, s.n, GivenStock(s), 17)
            : LogisticSeries(s.a, s.b, s.c, s.n, 17);
  for (int t = 1; t <= s.n; ++t) {
    const std::string& typed = values[static_cast<size_t>(t) - 1];
    input.cells[t] = noise.empty() ? typed : TheoDigits(std::stod(typed) * (1 + noise[t - 1]), 17);
  }
  if (given) {
    input.cells[kTheoPriorStockBox] = TheoDigits(GivenStock(s), 17);
    input.cells[kTheoInflectionBox] = TheoDigits(Inflection(s), 17);
  }
  return input;
}

std::string Decimal(double v) {
  std::string text = TheoDigits(v, 6);
  std::replace(text.begin(), text.end(), '.', 'p');
  std::replace(text.begin(), text.end(), '+', '_');
  return text;
}

std::string ShapeName(const Shape& s) {
  return "A" + Decimal(s.a) + "_B" + Decimal(s.b) + "_C" + Decimal(s.c) + "_N" +
         std::to_string(s.n);
}

double SquaredResiduals(const std::vector<double>& x, double a, double b, double c) {
  double sum = 0;
  for (size_t t = 1; t < x.size(); ++t) {
    const double r = x[t] - a / (1 + b * std::exp(-c * static_cast<double>(t)));
    sum += r * r;
  }
  return sum;
}

void PrintTo(const Shape& s, std::ostream* os) { *os << ShapeName(s); }

// ---- (a) Exact curves over a grid of shapes, both screens ----

std::vector<Shape> ExactShapes() {
  std::vector<Shape> shapes;
  for (double a : {100.0, 1000.0, 1e6}) {
    for (double b : {2.0, 5.0, 20.0, 100.0, 1000.0}) {
      for (double c : {0.05, 0.1, 0.2, 0.3, 0.5}) {
        for (int n : {21, 30, 40, 49}) shapes.push_back({a, b, c, n});
      }
    }
  }
  return shapes;
}

class TheoExactCurveTest : public ::testing::TestWithParam<Shape> {};

TEST_P(TheoExactCurveTest, RecoveredOnBothScreens) {
  const Shape& s = GetParam();
  for (TheoForm form : {TheoForm::kEstimatedStock, TheoForm::kGivenStock}) {
    SCOPED_TRACE(form == TheoForm::kGivenStock ? "Form5" : "Form4");
    const TheoResult r = SolveTheofcst(CurveInput(s, form), form);
    ASSERT_EQ(r.outcome, TheoOutcome::kFitted) << "failure " << static_cast<int>(r.fit.failure);
    EXPECT_NEAR(r.fit.a / s.a, 1, 1e-6) << r.fit.a;
    EXPECT_NEAR(r.fit.b / s.b, 1, 1e-6) << r.fit.b;
    EXPECT_NEAR(r.fit.c / s.c, 1, 1e-6) << r.fit.c;
  }
}

INSTANTIATE_TEST_SUITE_P(Grid, TheoExactCurveTest, ::testing::ValuesIn(ExactShapes()),
                         [](const auto& info) { return ShapeName(info.param); });

// Series that stay far below their ceiling (X(N) a few parts in 10^5 to 10^3 of A): nearly
// exponentials, whose columns of A and B are nearly parallel.
std::vector<Shape> FarBelowCeilingShapes() {
  std::vector<Shape> shapes;
  for (double a : {1.0, 50.0, 3000.0}) {
    for (double b : {1000.0, 5000.0, 20000.0, 1e5}) {
      for (double c : {0.01, 0.02, 0.05}) {
        for (int n : {21, 49}) shapes.push_back({a, b, c, n});
      }
    }
  }
  return shapes;
}

INSTANTIATE_TEST_SUITE_P(FarBelowCeiling, TheoExactCurveTest,
                         ::testing::ValuesIn(FarBelowCeilingShapes()),
                         [](const auto& info) { return ShapeName(info.param); });

// ---- (b) Noisy curves against an independent search ----

// Nelder-Mead on f from `start` with initial steps of `step` in every coordinate; a fixed
// number of rounds bounds it.
template <size_t kDim>
std::array<double, kDim> NelderMead(const auto& f, std::array<double, kDim> start, double step) {
  using Point = std::array<double, kDim>;
  std::array<Point, kDim + 1> p;
  std::array<double, kDim + 1> v;
  for (size_t i = 0; i <= kDim; ++i) {
    p[i] = start;
    if (i > 0) p[i][i - 1] += step;
    v[i] = f(p[i]);
  }
  auto along = [&](const Point& centre, const Point& from, double t) {
    Point q;
    for (size_t j = 0; j < kDim; ++j) q[j] = centre[j] + t * (from[j] - centre[j]);
    return q;
  };
  for (int round = 0; round < 4000; ++round) {
    std::array<size_t, kDim + 1> order;
    for (size_t i = 0; i <= kDim; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t i, size_t j) { return v[i] < v[j]; });
    const size_t best = order[0], worst = order[kDim], second = order[kDim - 1];
    if (v[worst] - v[best] <= 1e-16 * std::fabs(v[best])) break;
    Point centre{};
    for (size_t i = 0; i <= kDim; ++i) {
      if (i == worst) continue;
      for (size_t j = 0; j < kDim; ++j) centre[j] += p[i][j] / kDim;
    }
    const Point reflected = along(centre, p[worst], -1);
    const double fr = f(reflected);
    if (fr < v[best]) {
      const Point expanded = along(centre, p[worst], -2);
      const double fe = f(expanded);
      p[worst] = fe < fr ? expanded : reflected;
      v[worst] = std::min(fe, fr);
    } else if (fr < v[second]) {
      p[worst] = reflected;
      v[worst] = fr;
    } else {
      const Point contracted = along(centre, p[worst], fr < v[worst] ? -0.5 : 0.5);
      const double fc = f(contracted);
      if (fc < std::min(fr, v[worst])) {
        p[worst] = contracted;
        v[worst] = fc;
      } else {
        for (size_t i = 0; i <= kDim; ++i) {
          if (i == best) continue;
          p[i] = along(p[best], p[i], 0.5);
          v[i] = f(p[i]);
        }
      }
    }
  }
  return p[std::min_element(v.begin(), v.end()) - v.begin()];
}

struct Search {
  double ssr = std::numeric_limits<double>::infinity();
  double a = 0, b = 0, c = 0;
};

// The least squared residuals over A > X(N), B > 0, C > 0 (Form5: B = e^(k C)) by
// Nelder-Mead in (ln(A / X(N) - 1), ln B, ln C) from a spread of starts, each run restarted
// from its end until it stops improving.
Search BruteForce(const std::vector<double>& x, TheoForm form, double k) {
  const int n = static_cast<int>(x.size()) - 1;
  const double top = x[n];
  const bool given = form == TheoForm::kGivenStock;
  Search found;
  auto curve = [&](const std::array<double, 3>& p) {
    Search s;
    s.a = top * (1 + std::exp(p[0]));
    s.c = std::exp(p[2]);
    s.b = given ? std::exp(k * s.c) : std::exp(p[1]);
    s.ssr = SquaredResiduals(x, s.a, s.b, s.c);
    if (!std::isfinite(s.ssr)) s.ssr = std::numeric_limits<double>::infinity();
    return s;
  };
  auto ssr = [&](const std::array<double, 3>& p) { return curve(p).ssr; };
  for (double u : {-10.0, -6.0, -3.0, -1.0, 0.5, 2.0, 4.0}) {
    for (double c : {0.03, 0.08, 0.15, 0.3, 0.6}) {
      // B through the middle value of the series.
      const int m = n / 2;
      const double a = top * (1 + std::exp(u));
      std::array<double, 3> p = {u, std::log(a / x[m] - 1) + c * m, std::log(c)};
      for (int restart = 0; restart < 6; ++restart) {
        const double before = ssr(p);
        if (given) {
          const auto q = NelderMead<2>(
              [&](const std::array<double, 2>& r) {
                return ssr({r[0], 0, r[1]});
              },
              {p[0], p[2]}, 0.3);
          p = {q[0], 0, q[1]};
        } else {
          p = NelderMead<3>(ssr, p, 0.3);
        }
        if (!(ssr(p) < before * (1 - 1e-12))) break;
      }
      const Search s = curve(p);
      if (s.ssr < found.ssr) found = s;
    }
  }
  return found;
}

// Uniform noise in [-amplitude, amplitude) from a fixed seed, the same on every platform.
std::vector<double> Noise(uint32_t seed, int n, double amplitude) {
  std::mt19937 random(seed);
  std::vector<double> noise;
  for (int t = 0; t < n; ++t) noise.push_back(amplitude * (random() / 2147483648.0 - 1));
  return noise;
}

struct NoisyCase {
  Shape shape;
  uint32_t seed;
  double amplitude;
};

void PrintTo(const NoisyCase& c, std::ostream* os) {
  *os << ShapeName(c.shape) << " seed " << c.seed << " noise " << c.amplitude;
}

class TheoNoisyCurveTest : public ::testing::TestWithParam<NoisyCase> {};

// The fit's curve has no more squared residuals than the independent search finds, and the
// search ends well inside the region (a case where a growth curve has the least squares).
void ExpectLeastSquares(const TheoResult& r) {
  const Search best = BruteForce(r.cumulative, r.form, r.inflection);
  const double top = r.cumulative[r.n];
  ASSERT_GT(best.a, top * (1 + 1e-6));
  ASSERT_LT(best.a, top * 1e6);
  ASSERT_GT(best.c, 1e-4);
  ASSERT_EQ(r.outcome, TheoOutcome::kFitted) << "failure " << static_cast<int>(r.fit.failure);
  const double ssr = SquaredResiduals(r.cumulative, r.fit.a, r.fit.b, r.fit.c);
  EXPECT_LE(ssr, best.ssr * (1 + 1e-9))
      << "fit A=" << r.fit.a << " B=" << r.fit.b << " C=" << r.fit.c << "; search A=" << best.a
      << " B=" << best.b << " C=" << best.c;
  EXPECT_GT(r.fit.a, top);
  EXPECT_GT(r.fit.b, 0);
  EXPECT_GT(r.fit.c, 0);
}

TEST_P(TheoNoisyCurveTest, PrintedCurveHasTheLeastSquaredResiduals) {
  const NoisyCase& nc = GetParam();
  for (TheoForm form : {TheoForm::kEstimatedStock, TheoForm::kGivenStock}) {
    SCOPED_TRACE(form == TheoForm::kGivenStock ? "Form5" : "Form4");
    ExpectLeastSquares(
        SolveTheofcst(CurveInput(nc.shape, form, Noise(nc.seed, nc.shape.n, nc.amplitude)), form));
  }
}

// Growth by the same amount every period has no bend of its own, yet a growth curve's middle
// part follows it with least squares inside the region: it gets that curve, not the failure.
TEST(TheoLeastSquares, StraightGrowthGetsTheCurveOfLeastSquares) {
  TheoInput input;
  input.count = "30";
  input.coefficient = "0.00001";
  for (int t = 1; t <= 30; ++t) input.cells[t] = "10";
  input.cells[kTheoPriorStockBox] = "58";
  input.cells[kTheoInflectionBox] = "15";
  for (TheoForm form : {TheoForm::kEstimatedStock, TheoForm::kGivenStock}) {
    SCOPED_TRACE(form == TheoForm::kGivenStock ? "Form5" : "Form4");
    ExpectLeastSquares(SolveTheofcst(input, form));
  }
}

// clang-format off
const NoisyCase kNoisyCases[] = {
    {{100, 20, 0.3, 21}, 1, 0.02},
    {{100, 20, 0.3, 30}, 2, 0.05},
    {{1000, 50, 0.2, 40}, 3, 0.02},
    {{1000, 200, 0.1, 49}, 4, 0.03},
    {{1e5, 10, 0.15, 30}, 5, 0.02},
    {{500, 100, 0.2, 30}, 6, 0.1},
    {{1000, 1000, 0.25, 45}, 7, 0.05},
    {{100, 5, 0.1, 35}, 8, 0.02},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Seeds, TheoNoisyCurveTest, ::testing::ValuesIn(kNoisyCases),
                         [](const auto& info) {
                           return ShapeName(info.param.shape) + "_seed" +
                                  std::to_string(info.param.seed);
                         });

// ---- (c) Series that no growth curve fits ----

struct NoFitCase {
  const char* name;
  TheoForm form;
  std::vector<std::string> values;
  const char* priorStock;
  const char* inflection;
};

std::vector<std::string> Values(int n, auto value) {
  std::vector<std::string> values;
  for (int t = 1; t <= n; ++t) values.push_back(TheoDigits(value(t), 17));
  return values;
}

std::vector<NoFitCase> NoFitCases() {
  const TheoForm form4 = TheoForm::kEstimatedStock, form5 = TheoForm::kGivenStock;
  // The cumulative series 50 * 1.1^t from Form4's prior stock: growth that never bends.
  auto exponential = [](int t) {
    return t == 1 ? 55 / (1 + kTheoPriorFactor) : 50 * (std::pow(1.1, t) - std::pow(1.1, t - 1));
  };
  auto falling = [](int t) { return t == 1 ? 100.0 : -3.0; };
  auto zero = [](int t) { return t == 1 ? 0.0 : 5.0; };
  return {
      {"exponential_form4", form4, Values(30, exponential), "", ""},
      {"falling_form4", form4, Values(25, falling), "", ""},
      {"falling_form5", form5, Values(25, falling), "100", "10"},
      {"first_value_zero_form4", form4, Values(21, zero), "", ""},
      {"no_stock_first_value_zero_form5", form5, Values(21, zero), "0", "10"},
  };
}

void PrintTo(const NoFitCase& c, std::ostream* os) { *os << c.name; }

class TheoNoFitTest : public ::testing::TestWithParam<NoFitCase> {};

TEST_P(TheoNoFitTest, GetsTheFailureReport) {
  const NoFitCase& nc = GetParam();
  TheoInput input;
  input.count = std::to_string(nc.values.size());
  input.coefficient = "0.00001";
  for (size_t t = 0; t < nc.values.size(); ++t) input.cells[t + 1] = nc.values[t];
  input.cells[kTheoPriorStockBox] = nc.priorStock;
  input.cells[kTheoInflectionBox] = nc.inflection;
  const TheoResult r = SolveTheofcst(input, nc.form);
  EXPECT_EQ(r.outcome, TheoOutcome::kFailed)
      << "A=" << r.fit.a << " B=" << r.fit.b << " C=" << r.fit.c;
  core::Report screen;
  WriteTheofcstReport(r, screen);
  const std::string text = core::ReportToText(screen);
  EXPECT_NE(text.find(kFailureLine), std::string::npos) << text;
  EXPECT_EQ(text.find("预测数据"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Series, TheoNoFitTest, ::testing::ValuesIn(NoFitCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The results pages on the examples that used to fail ----

// The number after `label` on the page's text.
double NumberAfter(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
  return std::stod(text.substr(at + label.size()));
}

TEST(TheoResultsPage, TwentyOneValuesNearTheCeilingGetTheirCurve) {
  // 21 single values of A = 100, B = 20, C = 0.3 to six digits, as a student types them.
  TheoInput input;
  input.count = "21";
  input.coefficient = " 0.00001";
  input.printFlag = "0";
  const std::vector<std::string> values = LogisticSeries(100, 20, 0.3, 21, 6);
  for (size_t t = 0; t < values.size(); ++t) input.cells[t + 1] = values[t];
  SlotFolder folder;
  const std::string text = DumpText(TheofcstResults(
      folder.Write("THEOFCST5.dat", TheofcstRecords(input)), TheoForm::kEstimatedStock));
  EXPECT_EQ(text.find(kFailureLine), std::string::npos) << text;
  EXPECT_NEAR(NumberAfter(text, "A="), 100, 0.01) << text;
  EXPECT_NEAR(NumberAfter(text, "B="), 20, 0.01) << text;
  EXPECT_NEAR(NumberAfter(text, "C="), 0.3, 1e-4) << text;
}

TEST(TheoResultsPage, GivenStockCurveFitsExactly) {
  // A = 100, C = 0.5, inflection period 3, 40 values, prior stock half the first cumulative
  // value: the curve fits the cumulative series exactly. S compares each period's own
  // increase of the curve with its single value, so only period 1 differs: by the curve's
  // value at 0 less the prior stock.
  const Shape s{100, std::exp(1.5), 0.5, 40};
  TheoInput input = CurveInput(s, TheoForm::kGivenStock);
  input.cells[kTheoInflectionBox] = "3";
  SlotFolder folder;
  const std::string text = DumpText(TheofcstResults(
      folder.Write("THEOFCST5.dat", TheofcstRecords(input)), TheoForm::kGivenStock));
  EXPECT_EQ(text.find(kFailureLine), std::string::npos) << text;
  EXPECT_NEAR(NumberAfter(text, " A="), 100, 1e-6) << text;
  EXPECT_NEAR(NumberAfter(text, " C="), 0.5, 1e-8) << text;
  const double first = LogisticValue(s.a, s.b, s.c, 0) - GivenStock(s);
  EXPECT_NEAR(NumberAfter(text, "拟合差 S="), std::fabs(first) / std::sqrt(40.0), 1e-9) << text;
}

}  // namespace
}  // namespace forecast
