// LINPROG0's four solvers on transportation tables typed as equality rows whose supplies and
// demands differ by less than 0.2 (tests/support/near_balance_cases.h): a table that is not
// balanced exactly is never reported as an optimum, however small its gap against the amounts
// (the constraint check passes a gap up to 0.001, so the artificial left in the basis must
// say it); a table balanced exactly is solved, every listed value meeting the typed amounts.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/number_text.h"
#include "lp/linprog_method.h"
#include "support/near_balance_cases.h"
#include "support/near_balance_linprog.h"

namespace {

using lp::Outcome;
using lp::Solver;
using near_balance::Case;

const char* SolverName(Solver solver) {
  switch (solver) {
    case Solver::kTableau:
      return "tableau";
    case Solver::kDisplay:
      return "display";
    case Solver::kBigM:
      return "bigm";
    case Solver::kCorrected:
      return "corrected";
  }
  return "";
}

class NearBalance : public testing::TestWithParam<std::tuple<Solver, Case>> {};

TEST_P(NearBalance, NoOptimumBreaksATypedAmount) {
  const auto& [solver, c] = GetParam();
  const lp::LinprogResult r = lp::SolveLinprog(near_balance::LinprogInputOf(c), solver);
  if (!c.balanced) {
    EXPECT_TRUE(r.outcome == Outcome::kArtificialLeft || r.outcome == Outcome::kCheckFailed)
        << "outcome " << static_cast<int>(r.outcome);
    return;
  }
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  std::vector<near_balance::Shipment> plan;
  for (const auto& listed : r.listed)
    plan.push_back(
        near_balance::ShipmentOfColumn(c, listed.column, core::NumberText(listed.value)));
  EXPECT_EQ(near_balance::PlanBreak(c, plan), "");
}

INSTANTIATE_TEST_SUITE_P(Tables, NearBalance,
                         testing::Combine(testing::Values(Solver::kTableau, Solver::kDisplay,
                                                          Solver::kBigM, Solver::kCorrected),
                                          testing::ValuesIn(near_balance::Cases())),
                         [](const testing::TestParamInfo<std::tuple<Solver, Case>>& info) {
                           return std::string(SolverName(std::get<0>(info.param))) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
