// The Gauss-Jordan kernel: pivot choice and order, values by unknown, singular systems
// judged relative to the matrix's scale, and random regular systems against their residuals.
#include "core/gauss_jordan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using core::AugmentedMatrix;
using core::GaussJordanSolution;
using core::SolveGaussJordan;

using Rows = std::vector<std::vector<double>>;

AugmentedMatrix Matrix(const Rows& rows) {
  AugmentedMatrix a(static_cast<int>(rows.size()));
  for (int i = 0; i < a.size(); ++i) {
    for (int j = 0; j <= a.size(); ++j) a.at(i, j) = rows[i][j];
  }
  return a;
}

struct Case {
  std::string name;
  Rows rows;
  bool singular;
  std::vector<double> values;
  std::vector<int> pivotColumns;
};

// clang-format off
const Case kCases[] = {
  {"largest entry first, values by unknown", {{2, 1, 5}, {1, 3, 10}}, false, {1, 3}, {1, 0}},
  {"pivot in the second row", {{1, 2, 5}, {3, 4, 11}}, false, {1, 2}, {1, 0}},
  {"zero first diagonal", {{0, 1, 2}, {1, 0, 3}}, false, {3, 2}, {1, 0}},
  {"diagonal wins a tie", {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}}, false, {1, 2, 3}, {0, 1, 2}},
  {"first largest in row order wins", {{1, 2, 2, 5}, {2, 1, 1, 4}, {2, 2, 1, 5}}, false, {1, 1, 1}, {1, 0, 2}},
  {"tiny identity is regular", {{1e-8, 0, 0, 1e-8}, {0, 1e-8, 0, 2e-8}, {0, 0, 1e-8, 3e-8}}, false, {1, 2, 3}, {0, 1, 2}},
  {"scaled two by two", {{1e-6, 5e-7, 1.5e-6}, {5e-7, 1e-6, 1.5e-6}}, false, {1, 1}, {0, 1}},
  {"huge scale", {{4e30, 1e30, 6e30}, {1e30, 3e30, 7e30}}, false, {1, 2}, {0, 1}},
  {"two equal equations", {{1, 2, 3}, {1, 2, 3}}, true, {}, {1}},
  {"dependent rows after rounding", {{0.1, 0.2, 0.3, 1}, {0.7, 0.3, 0.9, 2}, {0.8, 0.5, 1.2, 3}}, true, {}, {2, 0}},
  {"all zero", {{0, 0}}, true, {}, {}},
  {"empty system", {}, false, {}, {}},
  {"not finite", {{1, 0, 1}, {0, std::numeric_limits<double>::infinity(), 1}}, true, {}, {}},
};
// clang-format on

TEST(GaussJordanTest, TableOfCases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const GaussJordanSolution s = SolveGaussJordan(Matrix(c.rows));
    EXPECT_EQ(s.singular, c.singular);
    EXPECT_EQ(s.pivotColumns, c.pivotColumns);
    ASSERT_EQ(s.values.size(), c.values.size());
    for (size_t j = 0; j < c.values.size(); ++j) {
      EXPECT_NEAR(s.values[j], c.values[j], 1e-12 * std::max(1.0, std::fabs(c.values[j])));
    }
  }
}

TEST(GaussJordanTest, EveryOtherRowClearedInThePivotColumn) {
  // Entries far below any absolute threshold still get cleared: with 1e-9 left in row 1 the
  // second value would be off by a visible amount.
  const GaussJordanSolution s = SolveGaussJordan(Matrix({{1, 1e-9, 1}, {1e-9, 1e-9, 2e-9}}));
  ASSERT_FALSE(s.singular);
  // Exact solution of the system: x1 = (2e-9 - 1e-9) / (1e-9 - 1e-18), x0 = 1 - 1e-9 x1.
  const double x1 = (2e-9 - 1e-9) / (1e-9 - 1e-18);
  EXPECT_NEAR(s.values[1], x1, 1e-12);
  EXPECT_NEAR(s.values[0], 1.0 - 1e-9 * x1, 1e-15);
}

TEST(GaussJordanTest, SingularJudgedRelativeToScale) {
  // The same nearly dependent system at three scales: the verdict does not change.
  for (double scale : {1e-12, 1.0, 1e12}) {
    SCOPED_TRACE(scale);
    AugmentedMatrix nearlyDependent = Matrix({{1, 1, 2}, {1, 1 + 1e-14, 2}});
    AugmentedMatrix regular = Matrix({{1, 1, 2}, {1, 1 + 1e-6, 2}});
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 3; ++j) {
        nearlyDependent.at(i, j) *= scale;
        regular.at(i, j) *= scale;
      }
    }
    EXPECT_TRUE(SolveGaussJordan(nearlyDependent).singular);
    const GaussJordanSolution s = SolveGaussJordan(regular);
    ASSERT_FALSE(s.singular);
    EXPECT_NEAR(s.values[0], 2.0, 1e-8);
    EXPECT_NEAR(s.values[1], 0.0, 1e-8);
  }
}

// Random regular systems up to 14 x 14 with a known solution: a diagonally dominant matrix
// whose rows and columns are shuffled, so the pivots wander over the whole matrix.
TEST(GaussJordanTest, RandomWellConditionedSystemsMeetTheirResiduals) {
  std::mt19937 random(20261213);
  std::uniform_real_distribution<double> entry(-1.0, 1.0);
  std::uniform_real_distribution<double> exponent(-6.0, 6.0);
  for (int trial = 0; trial < 400; ++trial) {
    const int n = 1 + trial % 14;
    const double scale = std::pow(10.0, exponent(random));
    std::vector<int> rowOrder(n), columnOrder(n);
    std::iota(rowOrder.begin(), rowOrder.end(), 0);
    std::iota(columnOrder.begin(), columnOrder.end(), 0);
    std::shuffle(rowOrder.begin(), rowOrder.end(), random);
    std::shuffle(columnOrder.begin(), columnOrder.end(), random);
    std::vector<double> truth(n);
    for (double& v : truth) v = 10.0 * entry(random);
    AugmentedMatrix a(n);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        const double dominant = (i == j) ? (n + 1.0) * (entry(random) < 0 ? -1 : 1) : 0.0;
        a.at(rowOrder[i], columnOrder[j]) = scale * (dominant + entry(random));
      }
    }
    for (int i = 0; i < n; ++i) {
      double rhs = 0.0;
      for (int j = 0; j < n; ++j) rhs += a.at(i, j) * truth[j];
      a.at(i, n) = rhs;
    }
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << n << ", scale " << scale);
    const GaussJordanSolution s = SolveGaussJordan(a);
    ASSERT_FALSE(s.singular);
    std::vector<int> columns = s.pivotColumns;
    std::sort(columns.begin(), columns.end());
    std::vector<int> all(n);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(columns, all) << "each column is the pivot column of exactly one step";
    ASSERT_EQ(static_cast<int>(s.values.size()), n);
    for (int i = 0; i < n; ++i) {
      double residual = -a.at(i, n);
      double size = std::fabs(a.at(i, n));
      for (int j = 0; j < n; ++j) {
        residual += a.at(i, j) * s.values[j];
        size += std::fabs(a.at(i, j) * s.values[j]);
      }
      EXPECT_LE(std::fabs(residual), 1e-13 * size) << "row " << i;
    }
    for (int j = 0; j < n; ++j) EXPECT_NEAR(s.values[j], truth[j], 1e-10 * 10.0);
  }
}

}  // namespace
