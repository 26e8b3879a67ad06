// INTPROG0's old solvers against brute force on small random integer programmes: 2 to 4
// decision variables, 1 to 3 rows of small whole coefficients (<=, >= and = rows, turned
// into equations with the user's slack columns as the old grid wants them).
//   Form4: a listed integer solution is whole, satisfies every row and is optimal; "no
//          feasible solution" and "no solution" only when brute force finds no point.
//   Form5: a listed solution is whole and satisfies every row, and its S is its objective;
//          when brute force finds no point the report says none was found.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ip/branching_method.h"
#include "ip/cutting_plane_method.h"
#include "ip/intprog_old_examples.h"
#include "ip/intprog_old_input.h"

namespace ip {
namespace {

enum class Relation { kAtMost, kAtLeast, kEqual };

struct SmallProgramme {
  int n0 = 0;
  std::vector<int> c;               // [0..n0)
  std::vector<std::vector<int>> a;  // [row][0..n0)
  std::vector<int> b;
  std::vector<Relation> relation;
  std::vector<int> slackCost;  // per row (0 for an equation, which has no slack)
};

struct Optimum {
  bool feasible = false;
  long long value = 0;
};

// The slack of row i at x (its column's value), or nothing when the row does not hold.
std::optional<int> SlackAt(const SmallProgramme& p, size_t i, const std::vector<int>& x) {
  long long lhs = 0;
  for (int j = 0; j < p.n0; ++j) lhs += static_cast<long long>(p.a[i][j]) * x[j];
  switch (p.relation[i]) {
    case Relation::kAtMost:
      if (lhs > p.b[i]) return std::nullopt;
      return static_cast<int>(p.b[i] - lhs);
    case Relation::kAtLeast:
      if (lhs < p.b[i]) return std::nullopt;
      return static_cast<int>(lhs - p.b[i]);
    case Relation::kEqual:
      if (lhs != p.b[i]) return std::nullopt;
      return 0;
  }
  return std::nullopt;
}

// c·x plus the slack columns' costs, or nothing when x breaks a row.
std::optional<long long> Objective(const SmallProgramme& p, const std::vector<int>& x) {
  long long value = 0;
  for (int j = 0; j < p.n0; ++j) {
    if (x[j] < 0) return std::nullopt;
    value += static_cast<long long>(p.c[j]) * x[j];
  }
  for (size_t i = 0; i < p.b.size(); ++i) {
    const std::optional<int> slack = SlackAt(p, i, x);
    if (!slack) return std::nullopt;
    value += static_cast<long long>(p.slackCost[i]) * *slack;
  }
  return value;
}

// Row 0 has positive coefficients and bounds every variable by b0 / a0j.
Optimum BruteForce(const SmallProgramme& p) {
  std::vector<int> upper(p.n0);
  for (int j = 0; j < p.n0; ++j) upper[j] = p.b[0] / p.a[0][j];
  Optimum best;
  std::vector<int> x(p.n0, 0);
  for (;;) {
    if (const std::optional<long long> v = Objective(p, x)) {
      if (!best.feasible || *v > best.value) best = Optimum{true, *v};
    }
    int j = 0;
    while (j < p.n0 && x[j] == upper[j]) x[j++] = 0;
    if (j == p.n0) break;
    ++x[j];
  }
  return best;
}

SmallProgramme Random(std::mt19937& rng) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  SmallProgramme p;
  p.n0 = pick(2, 4);
  const int m = pick(1, 3);
  for (int j = 0; j < p.n0; ++j) p.c.push_back(pick(-2, 6));
  for (int i = 0; i < m; ++i) {
    std::vector<int> row;
    for (int j = 0; j < p.n0; ++j) row.push_back(i == 0 ? pick(1, 5) : pick(-3, 5));
    p.a.push_back(row);
    if (i == 0) {
      p.relation.push_back(Relation::kAtMost);
      p.b.push_back(pick(4, 15));
    } else {
      const int kind = pick(0, 5);
      p.relation.push_back(kind < 3   ? Relation::kAtMost
                           : kind < 5 ? Relation::kAtLeast
                                      : Relation::kEqual);
      p.b.push_back(pick(0, 12));
    }
    const bool costly = pick(0, 9) == 0 && p.relation.back() != Relation::kEqual;
    p.slackCost.push_back(costly ? pick(-2, 2) : 0);
  }
  return p;
}

// The old grid's form: decision columns, then one slack column per inequality.
OldIpInput ToInput(const SmallProgramme& p) {
  std::vector<int> slackOf(p.b.size(), -1);
  int n = p.n0;
  for (size_t i = 0; i < p.b.size(); ++i) {
    if (p.relation[i] != Relation::kEqual) slackOf[i] = n++;
  }
  std::vector<std::string> objective(n, "0");
  for (int j = 0; j < p.n0; ++j) objective[j] = std::to_string(p.c[j]);
  for (size_t i = 0; i < p.b.size(); ++i) {
    if (slackOf[i] >= 0) objective[slackOf[i]] = std::to_string(p.slackCost[i]);
  }
  std::vector<std::vector<std::string>> rows;
  for (size_t i = 0; i < p.b.size(); ++i) {
    std::vector<std::string> row(n + 1, "0");
    for (int j = 0; j < p.n0; ++j) row[j] = std::to_string(p.a[i][j]);
    if (slackOf[i] >= 0) row[slackOf[i]] = p.relation[i] == Relation::kAtMost ? "1" : "-1";
    row[n] = std::to_string(p.b[i]);
    rows.push_back(row);
  }
  return MakeOldIpInput("随机", std::to_string(p.n0), objective, rows);
}

std::string Describe(const SmallProgramme& p) {
  std::string s = "max";
  for (int j = 0; j < p.n0; ++j) s += " " + std::to_string(p.c[j]) + "x" + std::to_string(j + 1);
  for (size_t i = 0; i < p.b.size(); ++i) {
    s += "\n ";
    for (int j = 0; j < p.n0; ++j) s += " " + std::to_string(p.a[i][j]);
    s += p.relation[i] == Relation::kAtMost    ? " <= "
         : p.relation[i] == Relation::kAtLeast ? " >= "
                                               : " = ";
    s += std::to_string(p.b[i]) + " (slack cost " + std::to_string(p.slackCost[i]) + ")";
  }
  return s;
}

// The decision values of a listed solution as whole numbers; empty when one is not whole.
std::optional<std::vector<int>> WholeDecisions(const std::vector<float>& values, int n0) {
  std::vector<int> x(n0);
  for (int j = 1; j <= n0; ++j) {
    const double v = values.at(j);
    const double r = std::round(v);
    if (std::fabs(v - r) > 0.001) return std::nullopt;
    x[j - 1] = static_cast<int>(r);
  }
  return x;
}

// IP_CASES and IP_SEED widen a run by hand; the suite runs 400 cases of fixed seeds.
const int kCases = std::getenv("IP_CASES") ? std::atoi(std::getenv("IP_CASES")) : 400;
const unsigned kSeedShift = std::getenv("IP_SEED") ? std::atoi(std::getenv("IP_SEED")) : 0;

TEST(OldIpProperty, CuttingPlanesListOnlyFeasibleOptimalSolutions) {
  std::mt19937 rng(20240611 + kSeedShift);
  int listed = 0, gaveUp = 0, noPoint = 0;
  for (int t = 0; t < kCases; ++t) {
    const SmallProgramme p = Random(rng);
    const Optimum brute = BruteForce(p);
    const OldIpProblem problem = MakeOldIpProblem(ToInput(p));
    const CuttingPlaneResult r = SolveCuttingPlanes(ToEqualityProblem(problem), problem.n0);
    SCOPED_TRACE("case " + std::to_string(t) + "\n" + Describe(p));
    switch (r.outcome) {
      case CutOutcome::kLinearWhole:
      case CutOutcome::kCutWhole: {
        ++listed;
        const std::optional<std::vector<int>> x = WholeDecisions(r.values, p.n0);
        ASSERT_TRUE(x.has_value()) << "listed values are not whole";
        const std::optional<long long> value = Objective(p, *x);
        ASSERT_TRUE(value.has_value()) << "listed point breaks a row";
        ASSERT_TRUE(brute.feasible);
        EXPECT_EQ(*value, brute.value) << "not optimal";
        const float f = r.outcome == CutOutcome::kCutWhole ? r.integerObjective : r.linearObjective;
        EXPECT_NEAR(f, static_cast<double>(brute.value), 0.001);
        EXPECT_TRUE(AllRowsHold(r.check));
        break;
      }
      case CutOutcome::kInfeasible:
      case CutOutcome::kNoEnteringColumn:
        ++noPoint;
        EXPECT_FALSE(brute.feasible) << "a point exists, value " << brute.value;
        break;
      case CutOutcome::kCutLimit:
      case CutOutcome::kStepCap:
        ++gaveUp;
        break;
      case CutOutcome::kUnbounded:
        ADD_FAILURE() << "row 1 bounds every variable";
        break;
    }
  }
  std::cout << "Form4: " << listed << " listed, " << noPoint << " without a point, " << gaveUp
            << " gave up, of " << kCases << "\n";
  // The cut limit is a teaching limit, not a fault; it must stay the exception.
  EXPECT_LE(gaveUp, kCases / 10);
}

TEST(OldIpProperty, BranchingListsOnlyFeasibleSolutionsOrSaysNoneWasFound) {
  std::mt19937 rng(20240612 + kSeedShift);
  int found = 0, foundOptimal = 0, none = 0, noneThoughFeasible = 0;
  for (int t = 0; t < kCases; ++t) {
    const SmallProgramme p = Random(rng);
    const Optimum brute = BruteForce(p);
    const OldIpProblem problem = MakeOldIpProblem(ToInput(p));
    const BranchingResult r = SolveSequentialBranching(problem);
    SCOPED_TRACE("case " + std::to_string(t) + "\n" + Describe(p));
    switch (r.outcome) {
      case BranchOutcome::kFound: {
        ++found;
        const std::optional<std::vector<int>> x = WholeDecisions(r.values, p.n0);
        ASSERT_TRUE(x.has_value()) << "listed values are not whole";
        const std::optional<long long> value = Objective(p, *x);
        ASSERT_TRUE(value.has_value()) << "listed point breaks a row";
        EXPECT_NEAR(r.objective, static_cast<double>(*value), 0.001)
            << "S is not the point's value";
        ASSERT_TRUE(brute.feasible);
        EXPECT_LE(*value, brute.value);
        if (*value == brute.value) ++foundOptimal;
        // The printed records are exactly the point's decision values.
        for (int k = 1; k <= r.n0; ++k) {
          if (r.records[k].label > 0) {
            EXPECT_EQ(r.records[k].value, r.values[r.records[k].label]);
          }
        }
        break;
      }
      case BranchOutcome::kNoneFound:
      case BranchOutcome::kInfeasible:
        ++none;
        if (brute.feasible) ++noneThoughFeasible;
        if (r.outcome == BranchOutcome::kInfeasible) {
          EXPECT_FALSE(brute.feasible);
        }
        break;
      case BranchOutcome::kUnbounded:
      case BranchOutcome::kStepCap:
        ADD_FAILURE() << "the linear programme is bounded and small";
        break;
    }
  }
  std::cout << "Form5: " << found << " found (" << foundOptimal << " optimal), " << none
            << " none found (" << noneThoughFeasible << " of them with a point), of " << kCases
            << "\n";
}

}  // namespace
}  // namespace ip
