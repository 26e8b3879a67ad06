// Form9 and Form11 against brute force: small random integer programmes (2 to 4 variables,
// 1 to 3 rows of small whole coefficients with "<", ">" and "=", and a row x1 + ... + xn <= U
// that keeps every point inside the box 0..U). Every integer solution a report lists must be
// a point of the programme, whole, and as good as the best point the enumeration finds;
// every other report must say plainly that it found none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/report.h"
#include "ip/gomory_method.h"
#include "ip/gomory_report.h"

namespace {

using ip::GomoryResult;
using ip::GomoryScreen;
using ip::IntegerEnd;
using ip::LinearEnd;

struct Programme {
  bool maximise = true;
  int n = 0;
  int m = 0;                        // rows, the bounding row last
  std::vector<int> c;               // [1..n]
  std::vector<std::vector<int>> a;  // [1..m][1..n]
  std::vector<char> relation;       // [1..m]
  std::vector<int> rhs;             // [1..m]
  int bound = 0;                    // U

  lp::LinprogInput Input() const {
    lp::LinprogInput input;
    input.variables = std::to_string(n);
    input.constraints = std::to_string(m);
    input.title = "随机";
    input.bigMFlag = "0";
    input.sense = maximise ? "-1" : "1";
    for (int j = 1; j <= n; ++j) input.boxes[lp::CoefficientBox(0, j)] = std::to_string(c[j]);
    for (int i = 1; i <= m; ++i) {
      for (int j = 1; j <= n; ++j) input.boxes[lp::CoefficientBox(i, j)] = std::to_string(a[i][j]);
      input.boxes[lp::RelationBox(i, n)] = std::string(1, relation[i]);
      input.boxes[lp::RhsBox(i, n)] = std::to_string(rhs[i]);
    }
    return input;
  }

  bool Holds(const std::vector<double>& x) const {
    for (int i = 1; i <= m; ++i) {
      double sum = 0;
      for (int j = 1; j <= n; ++j) sum += a[i][j] * x[j];
      if (relation[i] == '<' && sum > rhs[i] + 1e-9) return false;
      if (relation[i] == '>' && sum < rhs[i] - 1e-9) return false;
      if (relation[i] == '=' && std::fabs(sum - rhs[i]) > 1e-9) return false;
    }
    return true;
  }

  double Objective(const std::vector<double>& x) const {
    double sum = 0;
    for (int j = 1; j <= n; ++j) sum += c[j] * x[j];
    return sum;
  }
};

Programme RandomProgramme(std::mt19937& rng) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Programme p;
  p.n = pick(2, 4);
  const int rows = pick(1, 3);
  p.m = rows + 1;
  p.maximise = pick(0, 1) == 1;
  p.c.assign(p.n + 1, 0);
  for (int j = 1; j <= p.n; ++j) p.c[j] = pick(-3, 7);
  p.a.assign(p.m + 1, std::vector<int>(p.n + 1, 0));
  p.relation.assign(p.m + 1, '<');
  p.rhs.assign(p.m + 1, 0);
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= p.n; ++j) p.a[i][j] = pick(-2, 6);
    const int kind = pick(0, 4);
    p.relation[i] = kind < 3 ? '<' : kind == 3 ? '>' : '=';
    p.rhs[i] = p.relation[i] == '>' ? pick(0, 4) : pick(0, 12);
  }
  p.bound = pick(3, 8);
  for (int j = 1; j <= p.n; ++j) p.a[p.m][j] = 1;
  p.rhs[p.m] = p.bound;
  return p;
}

struct BruteForce {
  bool feasible = false;
  double best = 0;
};

BruteForce Enumerate(const Programme& p) {
  BruteForce result;
  std::vector<double> x(p.n + 1, 0.0);
  std::function<void(int)> visit = [&](int j) {
    if (j > p.n) {
      if (!p.Holds(x)) return;
      const double value = p.Objective(x);
      if (!result.feasible || (p.maximise ? value > result.best : value < result.best)) {
        result.best = value;
      }
      result.feasible = true;
      return;
    }
    for (int v = 0; v <= p.bound; ++v) {
      x[j] = v;
      visit(j + 1);
    }
  };
  visit(1);
  return result;
}

bool Claims(const GomoryResult& r) {
  return r.integerEnd == IntegerEnd::kFound || r.integerEnd == IntegerEnd::kLinearWhole;
}

class GomoryProperty : public ::testing::TestWithParam<GomoryScreen> {};

TEST_P(GomoryProperty, ListedSolutionsAreFeasibleAndOptimal) {
  std::mt19937 rng(20240611);
  int feasibleCount = 0;
  int solvedCount = 0;
  for (int k = 0; k < 400; ++k) {
    const Programme p = RandomProgramme(rng);
    const BruteForce truth = Enumerate(p);
    const GomoryResult r = ip::SolveGomory(p.Input(), GetParam());
    core::Report report;
    ip::WriteGomoryReport(r, report);
    const std::string text = core::ReportToText(report);
    SCOPED_TRACE("programme " + std::to_string(k) + "\n" + text);

    // With the bounding row the linear programme is bounded, and phase one is exact.
    EXPECT_NE(r.linearEnd, LinearEnd::kUnbounded);
    if (r.linearEnd == LinearEnd::kInfeasible) {
      EXPECT_FALSE(truth.feasible);
    }
    if (r.integerEnd == IntegerEnd::kNoIntegerSolution) {
      EXPECT_FALSE(truth.feasible);
    }
    if (truth.feasible) ++feasibleCount;

    if (Claims(r)) {
      ++solvedCount;
      ASSERT_TRUE(truth.feasible);
      for (int j = 1; j <= p.n; ++j) EXPECT_EQ(r.values[j], std::round(r.values[j])) << "x" << j;
      EXPECT_TRUE(p.Holds(r.values));
      EXPECT_NEAR(p.Objective(r.values), truth.best, 1e-9);
      EXPECT_NEAR(r.objective, truth.best, 1e-6);
      const bool headed = text.find("整数最优解") != std::string::npos ||
                          text.find("线性规划解已经是整数解!!") != std::string::npos;
      EXPECT_TRUE(headed);
    } else {
      EXPECT_EQ(text.find("整数最优解"), std::string::npos);
      const bool saysNone = !core::TextsInColor(report, core::kRed).empty() ||
                            text.find("次，未求出整数解！") != std::string::npos;
      EXPECT_TRUE(saysNone);
    }
    // No constraint row is ever left without a basic column (it would print as "Ｘ( 0 )").
    for (int i = 1; i <= r.final.rows(); ++i) EXPECT_NE(r.final.p(i), 0);
    EXPECT_EQ(text.find("Ｘ( 0 )"), std::string::npos);
  }
  RecordProperty("feasible", feasibleCount);
  RecordProperty("solved", solvedCount);
  // The property must not hold only because nothing is ever solved.
  EXPECT_GT(feasibleCount, 100);
  EXPECT_GE(solvedCount * 10, feasibleCount * 9);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, GomoryProperty,
                         ::testing::Values(GomoryScreen::kForm9, GomoryScreen::kForm11),
                         [](const ::testing::TestParamInfo<GomoryScreen>& info) {
                           return info.param == GomoryScreen::kForm9 ? std::string("Form9")
                                                                      : std::string("Form11");
                         });
// clang-format on

}  // namespace
