// TRANSPORT0's method: the worked examples' answers, the balance test, the limits of the data
// model and the guards of the solve (no false "unbounded", no artificial presented as a
// route, a big-M that costs cannot beat, the pivot cap and the printer document).
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "support/slot_test_support.h"
#include "transport/transport_examples.h"
#include "transport/transport_method.h"
#include "transport/transport_report.h"
#include "transport/transport_results.h"

namespace {

using transport::Outcome;
using transport::ProblemKind;
using transport::TransportExample;
using transport::TransportInput;

// A problem of m × n given as rows of costs with supplies and demands.
TransportInput Problem(const std::vector<std::vector<std::string>>& costs,
                       const std::vector<std::string>& supplies,
                       const std::vector<std::string>& demands,
                       ProblemKind kind = ProblemKind::kTransport) {
  TransportExample e{"", kind, "t", "0", costs, supplies, demands, Outcome::kOptimal, 0, {}};
  return transport::TransportExampleInput(e);
}

// The plan meets every supply and demand and costs what the report says.
void ExpectPlanConsistent(const transport::TransportResult& r) {
  std::vector<double> out(r.m + 1, 0.0), in(r.n + 1, 0.0);
  double cost = 0;
  for (const transport::Route& route : r.routes) {
    ASSERT_GE(route.i, 1);
    ASSERT_LE(route.i, r.m) << "an artificial column listed as a route";
    ASSERT_GE(route.j, 1);
    ASSERT_LE(route.j, r.n);
    EXPECT_GE(route.value, -1e-9);
    out[route.i] += route.value;
    in[route.j] += route.value;
    cost += route.value * core::ParseNumber(r.input.boxes[transport::CostBox(route.i, route.j)]);
  }
  for (int i = 1; i <= r.m; ++i) {
    EXPECT_NEAR(out[i], core::ParseNumber(r.input.boxes[transport::SupplyBox(i, r.n)]), 1e-7)
        << "supply " << i;
  }
  for (int j = 1; j <= r.n; ++j) {
    EXPECT_NEAR(in[j], core::ParseNumber(r.input.boxes[transport::DemandBox(j, r.m)]), 1e-7)
        << "demand " << j;
  }
  EXPECT_NEAR(cost, r.total, 1e-6 * (1 + std::abs(r.total)));
}

class TransportExamples : public testing::TestWithParam<TransportExample> {};

TEST_P(TransportExamples, ReachesTheExpectedAnswer) {
  const TransportExample& e = GetParam();
  const transport::TransportResult r =
      transport::SolveTransport(transport::TransportExampleInput(e));
  ASSERT_EQ(r.outcome, e.outcome);
  if (e.outcome != Outcome::kOptimal) return;
  ExpectPlanConsistent(r);
  if (e.total != 0 || !e.routes.empty()) {
    EXPECT_DOUBLE_EQ(r.total, e.total);
  }
  if (!e.routes.empty()) {
    ASSERT_EQ(r.routes.size(), e.routes.size());
    for (size_t k = 0; k < e.routes.size(); ++k) {
      EXPECT_EQ(r.routes[k].i, e.routes[k].i) << k;
      EXPECT_EQ(r.routes[k].j, e.routes[k].j) << k;
      EXPECT_DOUBLE_EQ(r.routes[k].value, e.routes[k].value) << k;
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WorkedExamples, TransportExamples, testing::ValuesIn(transport::TransportExamples()),
                         [](const testing::TestParamInfo<TransportExample>& info) { return info.param.name; });
// clang-format on

// ---- The balance test ---------------------------------------------------------------------

struct BalanceCase {
  const char* name;
  std::vector<std::string> supplies;
  std::vector<std::string> demands;
  bool balanced;
};

class Balance : public testing::TestWithParam<BalanceCase> {};

TEST_P(Balance, ToleranceOfPointTwo) {
  const BalanceCase& c = GetParam();
  const transport::TransportResult r =
      transport::SolveTransport(Problem({{"1", "2"}, {"3", "4"}}, c.supplies, c.demands));
  EXPECT_EQ(r.outcome != Outcome::kUnbalanced, c.balanced);
  core::Report report;
  transport::WriteTransportReport(r, report);
  const std::string text = core::ReportToText(report);
  EXPECT_EQ(text.find("这是不平衡运输问题") != std::string::npos, !c.balanced) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Totals, Balance,
    testing::Values(BalanceCase{"equal", {"5", "5"}, {"4", "6"}, true},
                    BalanceCase{"supply_10_1", {"5", "5.1"}, {"5", "5"}, true},
                    BalanceCase{"supply_10_2", {"5", "5.2"}, {"5", "5"}, true},
                    BalanceCase{"supply_10_3", {"5", "5.3"}, {"5", "5"}, false},
                    BalanceCase{"supply_10_5", {"5", "5.5"}, {"5", "5"}, false},
                    // The demand total 7.5 is added in single precision: just above 0.2 away.
                    BalanceCase{"single_precision_demands", {"3.3", "4"}, {"3.5", "4"}, false}),
    [](const testing::TestParamInfo<BalanceCase>& info) { return info.param.name; });

// Within the tolerance the equations have no common solution: reported, never solved.
TEST(TransportMends, ArtificialAboveZeroIsNoSolution) {
  const transport::TransportResult r =
      transport::SolveTransport(Problem({{"1", "2"}, {"3", "4"}}, {"5", "5.1"}, {"5", "5"}));
  ASSERT_EQ(r.outcome, Outcome::kInfeasible);
  EXPECT_GT(r.artificialRow, 0);
  core::Report report;
  transport::WriteTransportReport(r, report);
  const std::string text = core::ReportToText(report);
  EXPECT_EQ(text.find("F="), std::string::npos) << text;
  EXPECT_EQ(text.find("10025"), std::string::npos) << text;
  EXPECT_FALSE(slot_test::RedLines(report).empty());
}

TEST(TransportMends, BalancedProblemIsNeverUnbounded) {
  for (const char* amount : {"99999", "100000", "1000000", "16777216"}) {
    const transport::TransportResult r =
        transport::SolveTransport(Problem({{"3"}}, {amount}, {amount}));
    ASSERT_EQ(r.outcome, Outcome::kOptimal) << amount;
    EXPECT_DOUBLE_EQ(r.total, 3 * core::ParseNumber(amount)) << amount;
  }
}

TEST(TransportMends, CostsAboveTheBaseBigMGiveTheTrueOptimum) {
  const transport::TransportResult r =
      transport::SolveTransport(Problem({{"300000", "300000"}}, {"2"}, {"1", "1"}));
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  EXPECT_DOUBLE_EQ(r.total, 600000);
  EXPECT_GT(r.bigM, 100000);
  ExpectPlanConsistent(r);
  // Costs that differ by more than the base big-M: the cheap route must still win.
  const transport::TransportResult wide = transport::SolveTransport(
      Problem({{"900000", "1"}, {"1", "900000"}}, {"1", "1"}, {"1", "1"}));
  ASSERT_EQ(wide.outcome, Outcome::kOptimal);
  EXPECT_DOUBLE_EQ(wide.total, 2);
}

TEST(TransportMends, LargestTableSolves) {
  TransportExample e{"",
                     ProblemKind::kTransport,
                     "t",
                     "0",
                     transport::PatternCosts(22, 29),
                     std::vector<std::string>(22, "29"),
                     std::vector<std::string>(29, "22"),
                     Outcome::kOptimal,
                     0,
                     {}};
  const transport::TransportResult r =
      transport::SolveTransport(transport::TransportExampleInput(e));
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  EXPECT_TRUE(r.waitLine);
  ExpectPlanConsistent(r);
}

TEST(TransportMends, PivotCapEndsWithARedLineAndEndsThePrinterDocument) {
  TransportInput input =
      Problem({{"3", "11", "3", "10"}, {"1", "9", "2", "8"}, {"7", "4", "10", "5"}},
              {"7", "4", "9"}, {"3", "6", "5", "6"});
  input.printFlag = "1";
  const transport::TransportResult r = transport::SolveTransport(input, 2);
  ASSERT_EQ(r.outcome, Outcome::kStepCap);
  core::Report screen, printer;
  transport::WriteTransportReport(r, screen);
  ASSERT_TRUE(transport::TransportWantsPrinterCopy(r));
  transport::WriteTransportPrinterReport(r, printer);
  ASSERT_EQ(slot_test::RedLines(screen).size(), 1u);
  EXPECT_NE(slot_test::RedLines(screen)[0].find("2次"), std::string::npos);
  ASSERT_FALSE(printer.ops().empty());
  EXPECT_TRUE(std::holds_alternative<core::op::EndDoc>(printer.ops().back()));
}

// ---- Print flag, wait line ----------------------------------------------------------------

TEST(TransportReport, PrinterCopyOnlyWhenTheFlagReadsOne) {
  for (const auto& [flag, copy] : std::vector<std::pair<std::string, bool>>{
           {"1", true}, {"01", true}, {" 1", true}, {"1.5", false}, {"0", false}, {"", false}}) {
    TransportInput input = Problem({{"1"}}, {"2"}, {"2"});
    input.printFlag = flag;
    const core::ResultsOutput out = transport::TransportResultsFor(input);
    EXPECT_EQ(out.printer.has_value(), copy) << "flag \"" << flag << "\"";
  }
}

TEST(TransportReport, WaitLineAbove280) {
  for (const auto& [m, n, wait] :
       std::vector<std::tuple<int, int, bool>>{{14, 20, false}, {15, 19, true}}) {
    TransportExample e{"",
                       ProblemKind::kTransport,
                       "t",
                       "0",
                       transport::PatternCosts(m, n),
                       std::vector<std::string>(m, std::to_string(n)),
                       std::vector<std::string>(n, std::to_string(m)),
                       Outcome::kOptimal,
                       0,
                       {}};
    core::Report report;
    transport::WriteTransportReport(transport::SolveTransport(transport::TransportExampleInput(e)),
                                    report);
    EXPECT_EQ(slot_test::RedLines(report).size(), wait ? 1u : 0u) << m << "x" << n;
  }
}

TEST(TransportReport, AssignmentPrintsOnesForSuppliesAndDemands) {
  TransportInput input = Problem({{"4", "8"}, {"3", "6"}}, {}, {}, ProblemKind::kAssignment);
  input.boxes[transport::SupplyBox(1, 2)] = "letters are not read";
  const transport::TransportResult r = transport::SolveTransport(input);
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  EXPECT_EQ(r.shown[1][3], "1");
  EXPECT_EQ(r.shown[3][2], "1");
  EXPECT_DOUBLE_EQ(r.total, 10);
  // Rows and columns that differ are unbalanced.
  EXPECT_EQ(
      transport::SolveTransport(Problem({{"4", "8"}}, {}, {}, ProblemKind::kAssignment)).outcome,
      Outcome::kUnbalanced);
}

// ---- Limits --------------------------------------------------------------------------------

struct LimitCase {
  const char* name;
  std::string rows;
  std::string columns;
  int box;  // a box to set (0: none)
  std::string text;
  transport::TransportFault fault;
  int faultBox;
  std::string message;  // a piece of the red line
};

class Limits : public testing::TestWithParam<LimitCase> {};

TEST_P(Limits, RefusedWithARedLineNamingTheBox) {
  const LimitCase& c = GetParam();
  TransportInput input = Problem({{"1", "2"}, {"3", "4"}}, {"5", "5"}, {"4", "6"});
  input.rows = c.rows;
  input.columns = c.columns;
  if (c.box) input.boxes[c.box] = c.text;
  const transport::TransportResult r = transport::SolveTransport(input);
  ASSERT_EQ(r.outcome, Outcome::kRefused);
  ASSERT_TRUE(r.fault);
  EXPECT_EQ(r.fault->fault, c.fault);
  EXPECT_EQ(r.fault->box, c.faultBox);
  core::Report report;
  transport::WriteTransportReport(r, report);
  const auto red = slot_test::RedLines(report);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_NE(red[0].find(c.message), std::string::npos) << red[0];
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    DataModel, Limits,
    testing::Values(LimitCase{"rows_zero", "0", "2", 0, "", transport::TransportFault::kRows, 0, "行数"},
                    LimitCase{"rows_23", "23", "2", 0, "", transport::TransportFault::kRows, 0, "“23”"},
                    LimitCase{"rows_letters", "abc", "2", 0, "", transport::TransportFault::kRows, 0, "行数"},
                    LimitCase{"rows_huge", "99999999", "2", 0, "", transport::TransportFault::kRows, 0, "行数"},
                    LimitCase{"columns_30", "2", "30", 0, "", transport::TransportFault::kColumns, 0, "列数"},
                    LimitCase{"columns_blank", "2", "", 0, "", transport::TransportFault::kColumns, 0, "列数"},
                    LimitCase{"cost_letters", "2", "2", 32, "2x", transport::TransportFault::kNumber, 32, "第32框“2x”"},
                    LimitCase{"cost_huge", "2", "2", 1, "1E400", transport::TransportFault::kNumber, 1, "第1框"},
                    LimitCase{"supply_negative", "2", "2", 33, "-5", transport::TransportFault::kNegative, 33, "第33框"},
                    LimitCase{"demand_letters", "2", "2", 62, "six", transport::TransportFault::kNumber, 62, "第62框"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });
// clang-format on

TEST(Limits, CountsRoundHalvesToEvenAndTheCornerIsNoData) {
  TransportInput input = Problem({{"1", "2"}, {"3", "4"}}, {"5", "5"}, {"4", "6"});
  input.rows = "2.5";  // rounds to 2
  input.boxes[transport::CornerBox(2, 2)] = "corner text";
  const transport::TransportResult r = transport::SolveTransport(input);
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  EXPECT_EQ(r.m, 2);
}

}  // namespace
