// INTPROG0 on transportation tables typed as equality rows whose supplies and demands differ
// by less than 0.2 (tests/support/near_balance_cases.h), on both of its grids: the Gomory
// screens (Form9, Form10, Form11) and the equality grid's cutting planes (Form4) and
// sequential branching (Form5). A table that is not balanced exactly never has its linear
// optimum reported, however small its gap against the amounts, nor an integer solution; one
// balanced exactly keeps its linear optimum, every listed value meeting the typed amounts.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/number_text.h"
#include "ip/branching_method.h"
#include "ip/cutting_plane_method.h"
#include "ip/equality_grid_examples.h"
#include "ip/equality_grid_input.h"
#include "ip/gomory_method.h"
#include "support/near_balance_cases.h"
#include "support/near_balance_linprog.h"

namespace {

using near_balance::Case;

// ---- The Gomory screens ----

const char* ScreenName(ip::GomoryScreen screen) {
  switch (screen) {
    case ip::GomoryScreen::kForm9:
      return "form9";
    case ip::GomoryScreen::kForm10:
      return "form10";
    case ip::GomoryScreen::kForm11:
      return "form11";
  }
  return "";
}

class GomoryNearBalance : public testing::TestWithParam<std::tuple<ip::GomoryScreen, Case>> {};

TEST_P(GomoryNearBalance, NoOptimumBreaksATypedAmount) {
  const auto& [screen, c] = GetParam();
  const ip::GomoryResult r = ip::SolveGomory(near_balance::LinprogInputOf(c), screen);
  if (!c.balanced) {
    EXPECT_TRUE(r.linearEnd == ip::LinearEnd::kArtificialLeft ||
                r.linearEnd == ip::LinearEnd::kCheckFailed)
        << "linear end " << static_cast<int>(r.linearEnd);
    EXPECT_NE(r.integerEnd, ip::IntegerEnd::kFound);
    EXPECT_NE(r.integerEnd, ip::IntegerEnd::kLinearWhole);
    return;
  }
  ASSERT_EQ(r.linearEnd, ip::LinearEnd::kOptimal);
  std::vector<near_balance::Shipment> plan;
  for (const ip::ListedValue& v : r.linearListed)
    plan.push_back(near_balance::ShipmentOfColumn(c, v.column, core::NumberText(v.value)));
  EXPECT_EQ(near_balance::PlanBreak(c, plan), "");
}

INSTANTIATE_TEST_SUITE_P(
    Tables, GomoryNearBalance,
    testing::Combine(testing::Values(ip::GomoryScreen::kForm9, ip::GomoryScreen::kForm10,
                                     ip::GomoryScreen::kForm11),
                     testing::ValuesIn(near_balance::Cases())),
    [](const testing::TestParamInfo<std::tuple<ip::GomoryScreen, Case>>& info) {
      return std::string(ScreenName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
    });

// ---- The equality grid ----

// Maximised: the costs negated; every shipment a decision variable.
ip::EqualityGridProblem GridProblem(const Case& c) {
  const near_balance::Equalities e = near_balance::AsEqualities(c);
  std::vector<std::string> objective;
  for (const std::string& cost : e.cost) objective.push_back("-" + cost);
  std::vector<std::vector<std::string>> rows = e.coefficients;
  for (size_t r = 0; r < rows.size(); ++r) rows[r].push_back(e.rhs[r]);
  const ip::EqualityGridInput input =
      ip::MakeEqualityGridInput("t", std::to_string(objective.size()), objective, rows);
  EXPECT_FALSE(ip::CheckEqualityGridLimits(input, ip::EqualityGridScreen::kCuttingPlanes));
  return ip::MakeEqualityGridProblem(input);
}

class GridNearBalance : public testing::TestWithParam<Case> {};

TEST_P(GridNearBalance, CuttingPlanesFindNoPointOfATableOffBalance) {
  const Case& c = GetParam();
  const ip::EqualityGridProblem problem = GridProblem(c);
  const ip::CuttingPlaneResult r =
      ip::SolveCuttingPlanes(ip::ToEqualityProblem(problem), problem.n0);
  if (!c.balanced) {
    EXPECT_EQ(r.outcome, ip::CutOutcome::kInfeasible);
    return;
  }
  ASSERT_NE(r.outcome, ip::CutOutcome::kInfeasible);
  ASSERT_NE(r.outcome, ip::CutOutcome::kUnbounded);
  ASSERT_NE(r.outcome, ip::CutOutcome::kStepCap);
  std::vector<near_balance::Shipment> plan;
  for (int row = 1; row <= r.linear.m(); ++row) {
    const ip::BasisRow& b = r.linear.rows[row];
    if (b.column >= 1 && b.column <= r.n)
      plan.push_back(near_balance::ShipmentOfColumn(c, b.column, core::NumberText(b.value)));
  }
  EXPECT_EQ(near_balance::PlanBreak(c, plan), "");
}

TEST_P(GridNearBalance, BranchingFindsNoPointOfATableOffBalance) {
  const Case& c = GetParam();
  const ip::BranchingResult r = ip::SolveSequentialBranching(GridProblem(c));
  if (c.balanced) {
    EXPECT_NE(r.outcome, ip::BranchOutcome::kInfeasible);
  } else {
    EXPECT_EQ(r.outcome, ip::BranchOutcome::kInfeasible);
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, GridNearBalance, testing::ValuesIn(near_balance::Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
