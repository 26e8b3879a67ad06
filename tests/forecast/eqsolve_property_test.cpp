// EQSOLVE against independent references: random well-conditioned systems of 1 to 14
// equations by both methods (error and residual within a bound set by the condition number),
// and random quadratics against the roots they were built from, B² ≫ 4AC included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/cell_text.h"
#include "forecast/eqsolve_method.h"
#include "forecast/eqsolve_quadratic.h"

namespace forecast {
namespace {

// A random diagonally dominant system whose coefficients are multiples of 1/8 and whose
// solution is whole, so the single-precision system read from the boxes is exactly the
// system built. `shuffle` exchanges its rows, which the direct method cannot take.
struct BuiltSystem {
  EqInput input;
  std::vector<double> x;
  double normA = 0;        // infinity norm
  double normInverse = 0;  // Varah's bound on the inverse's infinity norm
};

BuiltSystem Build(int n, std::mt19937& random, bool shuffle) {
  std::uniform_int_distribution<int> eighth(-16, 16), whole(-20, 20), sign(0, 1);
  std::vector<std::vector<double>> a(n, std::vector<double>(n));
  BuiltSystem s;
  double margin = 1e300;
  for (int i = 0; i < n; ++i) {
    double off = 0;
    for (int j = 0; j < n; ++j) {
      if (j == i) continue;
      a[i][j] = eighth(random) / 8.0;
      off += std::fabs(a[i][j]);
    }
    const double extra = 1 + eighth(random) / 16.0 + 1;  // 1 .. 3
    a[i][i] = (sign(random) ? 1 : -1) * (off + extra);
    margin = std::min(margin, extra);
    s.normA = std::max(s.normA, off + std::fabs(a[i][i]));
  }
  s.normInverse = 1 / margin;
  for (int j = 0; j < n; ++j) s.x.push_back(whole(random));
  std::vector<int> rows(n);
  std::iota(rows.begin(), rows.end(), 0);
  if (shuffle) std::shuffle(rows.begin(), rows.end(), random);
  s.input.count = std::to_string(n);
  for (int i = 0; i < n; ++i) {
    const std::vector<double>& row = a[rows[i]];
    double b = 0;
    for (int j = 0; j < n; ++j) {
      s.input.cells[EqBox(i + 1, j + 1)] = core::GeneralText(row[j]);
      b += row[j] * s.x[j];
    }
    s.input.cells[EqBox(i + 1, n + 1)] = core::GeneralText(b);
  }
  return s;
}

double MaxNorm(const std::vector<double>& v) {
  double m = 0;
  for (const double e : v) m = std::max(m, std::fabs(e));
  return m;
}

// ||x - x*|| <= bound and ||b - A x|| <= bound' for a method of unit rounding `unit`.
void ExpectAccurate(const BuiltSystem& s, const EqSystem& system, const std::vector<double>& x,
                    double unit, const std::string& what) {
  const int n = system.n;
  const double cond = s.normA * s.normInverse;
  const double scale = std::max(1.0, MaxNorm(s.x));
  std::vector<double> error(n), residual(n);
  for (int i = 0; i < n; ++i) {
    error[i] = x[i] - s.x[i];
    double r = system.a[i][n];
    for (int j = 0; j < n; ++j) r -= static_cast<double>(system.a[i][j]) * x[j];
    residual[i] = r;
  }
  EXPECT_LE(MaxNorm(error), 10.0 * n * cond * unit * scale) << what << " n=" << n;
  EXPECT_LE(MaxNorm(residual), 10.0 * n * unit * s.normA * scale) << what << " n=" << n;
}

TEST(EqSolveProperty, RandomWellConditionedSystemsByBothMethods) {
  std::mt19937 random(20240521);
  const double single = std::ldexp(1.0, -24), dbl = std::ldexp(1.0, -53);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 1 + trial % 14;
    const BuiltSystem s = Build(n, random, false);
    const EqSystem system = ReadEqSystem(s.input);
    ASSERT_FALSE(system.fault.has_value());
    const DirectSolution direct = SolveDirect(system);
    ASSERT_FALSE(direct.zeroPivot.has_value()) << "n=" << n;
    ExpectAccurate(s, system, std::vector<double>(direct.values.begin(), direct.values.end()),
                   single, "direct");
    const GaussSolution gauss = SolveGauss(system);
    ASSERT_FALSE(gauss.singular) << "n=" << n;
    std::vector<double> x(n);
    std::vector<int> sorted = gauss.order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(n);
    std::iota(all.begin(), all.end(), 1);
    ASSERT_EQ(sorted, all) << "every unknown once";
    for (int l = 0; l < n; ++l) x[gauss.order[l] - 1] = gauss.values[l];
    ExpectAccurate(s, system, x, dbl, "gauss");
  }
}

TEST(EqSolveProperty, GaussMethodSolvesSystemsWithRowsInAnyOrder) {
  std::mt19937 random(77);
  const double dbl = std::ldexp(1.0, -53);
  for (int trial = 0; trial < 200; ++trial) {
    const int n = 2 + trial % 13;
    const BuiltSystem s = Build(n, random, true);
    const EqSystem system = ReadEqSystem(s.input);
    const GaussSolution gauss = SolveGauss(system);
    ASSERT_FALSE(gauss.singular);
    std::vector<double> x(n);
    for (int l = 0; l < n; ++l) x[gauss.order[l] - 1] = gauss.values[l];
    ExpectAccurate(s, system, x, dbl, "gauss shuffled");
  }
}

// A root x of AX² + BX + C is accurate when its backward error is a few roundings:
// |Ax² + Bx + C| <= k eps (|A|x² + |B||x| + |C|), computed in long double.
void ExpectRoot(double a, double b, double c, double x) {
  const long double X = x;
  const long double value = a * X * X + b * X + c;
  const long double size = std::fabs(a) * X * X + std::fabs(b) * std::fabs(X) + std::fabs(c);
  EXPECT_LE(std::fabs(value), 8 * std::ldexp(1.0L, -53) * size)
      << "A=" << a << " B=" << b << " C=" << c << " x=" << x;
}

TEST(EqSolveProperty, RandomQuadraticsAgainstTheirRoots) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_int_distribution<int> exponent(-6, 6);
  for (int trial = 0; trial < 2000; ++trial) {
    const double r1 = unit(random) * std::pow(10.0, exponent(random));
    const double r2 = unit(random) * std::pow(10.0, exponent(random));
    const double a = unit(random) * std::pow(10.0, exponent(random) / 2);
    if (a == 0) continue;
    const std::string A = core::GeneralText(a), B = core::GeneralText(-a * (r1 + r2)),
                      C = core::GeneralText(a * r1 * r2);
    const QuadraticSolution s = SolveQuadratic({A, B, C});
    ASSERT_FALSE(s.fault.has_value());
    const double pa = std::stod(A), pb = std::stod(B), pc = std::stod(C);
    if (s.kind == QuadraticCase::kNoRealRoot) {
      // Only a double root can be pushed below zero by the 15 digits of the texts.
      EXPECT_LE(std::fabs(r1 - r2), 1e-6 * std::max(std::fabs(r1), std::fabs(r2)));
      continue;
    }
    ASSERT_EQ(s.kind, QuadraticCase::kRoots);
    ExpectRoot(pa, pb, pc, s.x1);
    ExpectRoot(pa, pb, pc, s.x2);
    // X1 is the root with +√D: X1 - X2 = √D / A.
    EXPECT_GE((s.x1 - s.x2) * pa, 0) << "A=" << pa << " X1=" << s.x1 << " X2=" << s.x2;
  }
}

TEST(EqSolveProperty, SmallRootSurvivesBSquaredFarAboveFourAC) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(
      6, 14);  // AC / B² below 1E-10: the series below is exact to double
  for (int trial = 0; trial < 500; ++trial) {
    const double a = mantissa(random), c = mantissa(random);
    const double b = (trial % 2 ? 1 : -1) * mantissa(random) * std::pow(10.0, exponent(random));
    const QuadraticSolution s =
        SolveQuadratic({core::GeneralText(a), core::GeneralText(b), core::GeneralText(c)});
    ASSERT_EQ(s.kind, QuadraticCase::kRoots);
    const double small = std::fabs(s.x1) < std::fabs(s.x2) ? s.x1 : s.x2;
    const double large = std::fabs(s.x1) < std::fabs(s.x2) ? s.x2 : s.x1;
    // Small root -C/B (1 + AC/B² + ...), large root -B/A (1 - AC/B² ...).
    const double ratio = a * c / (b * b);
    EXPECT_NEAR(small, -c / b * (1 + ratio), 1e-14 * std::fabs(c / b)) << b;
    EXPECT_NEAR(large, -b / a * (1 - ratio), 1e-14 * std::fabs(b / a)) << b;
  }
}

}  // namespace
}  // namespace forecast
