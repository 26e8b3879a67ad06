// TRANSPORT0's method: the worked examples' answers, the balance test, the limits of the data
// model and the guards of the solve (no false "unbounded", no artificial presented as a
// route, a big-M that costs cannot beat, the pivot cap and the printer document).
#include <gtest/gtest.h>

#include <optional>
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
  std::string totals;  // what the report prints of the totals: the corner, or the red line's
};

void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.name; }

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
  EXPECT_NE(text.find(c.totals), std::string::npos) << text;
}

// Totals exactly 0.2 apart in decimal are unbalanced at any size and on either side, however
// the binary sums of the typed amounts land.
INSTANTIATE_TEST_SUITE_P(
    Totals, Balance,
    testing::Values(
        BalanceCase{"equal", {"5", "5"}, {"4", "6"}, true, "∑ 10\n"},
        BalanceCase{"supply_10_1", {"5", "5.1"}, {"5", "5"}, true, "∑ 10\n"},
        BalanceCase{"supply_10_2", {"5", "5.2"}, {"5", "5"}, false, "！ 10 ≠ 10.2 退出!"},
        BalanceCase{"supply_10_3", {"5", "5.3"}, {"5", "5"}, false, "！ 10 ≠ 10.3 退出!"},
        BalanceCase{"supply_10_5", {"5", "5.5"}, {"5", "5"}, false, "！ 10 ≠ 10.5 退出!"},
        BalanceCase{
            "demands_point_two_above", {"3.3", "4"}, {"3.5", "4"}, false, "！ 7.5 ≠ 7.3 退出!"},
        BalanceCase{"supply_15_2", {"10.2", "5"}, {"7", "8"}, false, "！ 15 ≠ 15.2 退出!"},
        BalanceCase{"supply_105_2", {"100.2", "5"}, {"97", "8"}, false, "！ 105 ≠ 105.2 退出!"},
        BalanceCase{"demand_15_2", {"10", "5"}, {"7", "8.2"}, false, "！ 15.2 ≠ 15 退出!"},
        BalanceCase{"tenths", {"0.3", "0.1"}, {"0.1", "0.1"}, false, "！ .2 ≠ .4 退出!"},
        BalanceCase{"supply_15_1", {"10.1", "5"}, {"7", "8"}, true, "∑ 15\n"},
        BalanceCase{"supply_15_19", {"10.19", "5"}, {"7", "8"}, true, "∑ 15\n"},
        // The unbalanced line prints the demand total as a single while its 7 digits hold it,
        // otherwise at all its digits: never two totals that read 0.2 or less apart.
        BalanceCase{"single_holds_the_demands",
                    {"10000001", "0"},
                    {"10000000", "0"},
                    false,
                    "！ 1E+07 ≠ 10000001 退出!"},
        BalanceCase{"millions_three_tenths_apart",
                    {"3000000", "0"},
                    {"3000000.3", "0"},
                    false,
                    "！ 3000000.3 ≠ 3000000 退出!"},
        BalanceCase{"millions_two_tenths_apart",
                    {"1000000.1", "0"},
                    {"1000000.3", "0"},
                    false,
                    "！ 1000000.3 ≠ 1000000.1 退出!"},
        // Beyond a single's 24 bits the demands still add up to what was typed.
        BalanceCase{"demands_beyond_a_single",
                    {"16777217", "1"},
                    {"16777217", "1"},
                    true,
                    "∑ 1.677722E+07\n"}),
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
}

// An assignment needs as many rows as columns: counts that differ (as the limits read them)
// are refused in one red line that names them, with no data print, no balance message and no
// printer copy; the same counts solve as a transportation problem.
struct NotSquareCase {
  const char* name;
  std::string rows;
  std::string columns;
  std::string said;
};

class AssignmentCounts : public testing::TestWithParam<NotSquareCase> {};

TEST_P(AssignmentCounts, ThatDifferAreRefusedNamingThem) {
  const NotSquareCase& c = GetParam();
  const int m = static_cast<int>(core::ParseNumber(c.rows));
  const int n = static_cast<int>(core::ParseNumber(c.columns));
  TransportInput input = Problem(transport::PatternCosts(m, n), {}, {}, ProblemKind::kAssignment);
  input.rows = c.rows;
  input.columns = c.columns;
  input.printFlag = "1";
  ASSERT_EQ(transport::SolveTransport(input).outcome, Outcome::kNotSquare);
  const core::ResultsOutput out = transport::TransportResultsFor(input);
  EXPECT_EQ(slot_test::RedLines(out.screen), std::vector<std::string>{c.said});
  EXPECT_EQ(core::ReportToText(out.screen).find("原始数据"), std::string::npos);
  EXPECT_FALSE(out.printer.has_value());
  // As a transportation problem (amounts that balance) the table is no fault.
  input.kind = ProblemKind::kTransport;
  for (int i = 1; i <= m; ++i) input.boxes[transport::SupplyBox(i, n)] = std::to_string(n);
  for (int j = 1; j <= n; ++j) input.boxes[transport::DemandBox(j, m)] = std::to_string(m);
  EXPECT_EQ(transport::SolveTransport(input).outcome, Outcome::kOptimal);
}

INSTANTIATE_TEST_SUITE_P(
    RowsAndColumns, AssignmentCounts,
    testing::Values(NotSquareCase{"one_by_two", "1", "2",
                                  "指派问题的行数必须等于列数（行数为 1，列数为 2）"},
                    NotSquareCase{"four_by_three", "4", "3",
                                  "指派问题的行数必须等于列数（行数为 4，列数为 3）"},
                    // The counts as the limits read them, not as typed.
                    NotSquareCase{"typed_with_blank_and_point", " 3", "4.0",
                                  "指派问题的行数必须等于列数（行数为 3，列数为 4）"},
                    NotSquareCase{"largest_table", "22", "29",
                                  "指派问题的行数必须等于列数（行数为 22，列数为 29）"}),
    [](const testing::TestParamInfo<NotSquareCase>& info) { return info.param.name; });

// ---- Limits --------------------------------------------------------------------------------

// A box of the 2 × 2 problem (costs in boxes 1, 2, 31, 32; supplies 3, 33; demands 61, 62)
// or a count set to `text`; `faultBox` 0: the table accepts it.
struct LimitCase {
  const char* name;
  ProblemKind kind;
  int box;  // a table box, or kRowsCountBox / kColumnsCountBox
  std::string text;
  int faultBox;
  std::string message;  // the whole red line
};

class Limits : public testing::TestWithParam<LimitCase> {};

TEST_P(Limits, DeclaredForEachBoxBeforeTheSolve) {
  const LimitCase& c = GetParam();
  TransportInput input = Problem({{"1", "2"}, {"3", "4"}}, {"5", "5"}, {"4", "6"}, c.kind);
  // Every box of the grid the problem leaves blank typed, so larger counts find their data.
  slot_test::FillBlankBoxes(input.boxes, 1, static_cast<int>(input.boxes.size()) - 1, "1");
  if (c.box == transport::kRowsCountBox) {
    input.rows = c.text;
  } else if (c.box == transport::kColumnsCountBox) {
    input.columns = c.text;
  } else {
    input.boxes[c.box] = c.text;
  }
  ASSERT_TRUE(slot_test::FaultIs(transport::CheckLimits(input), c.faultBox, c.message));
  if (c.faultBox == 0) return;
  // The results page says the same, and nothing else.
  const transport::TransportResult r = transport::SolveTransport(input);
  ASSERT_EQ(r.outcome, Outcome::kRefused);
  core::Report report;
  transport::WriteTransportReport(r, report);
  EXPECT_EQ(slot_test::RedLines(report), std::vector<std::string>{c.message});
}

constexpr int kM = transport::kRowsCountBox;
constexpr int kN = transport::kColumnsCountBox;
constexpr ProblemKind kT = ProblemKind::kTransport;
constexpr ProblemKind kA = ProblemKind::kAssignment;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    DataModel, Limits,
    testing::Values(
        LimitCase{"rows_letters", kT, kM, "abc", kM, "行数必须是 1 到 22 的整数（输入的是“abc”）"},
        LimitCase{"rows_blank", kT, kM, " ", kM, "行数未填写"},
        LimitCase{"rows_zero", kT, kM, "0", kM, "行数必须是 1 到 22 的整数（输入的是“0”）"},
        LimitCase{"rows_half_rounds_to_zero", kT, kM, "0.5", kM, "行数必须是 1 到 22 的整数（输入的是“0.5”）"},
        LimitCase{"rows_23", kT, kM, "23", kM, "行数必须是 1 到 22 的整数（输入的是“23”）"},
        LimitCase{"rows_22", kT, kM, "22", 0, ""},
        LimitCase{"rows_huge", kT, kM, "1E20", kM, "行数必须是 1 到 22 的整数（输入的是“1E20”）"},
        LimitCase{"columns_letters", kT, kN, "2x", kN, "列数必须是 1 到 29 的整数（输入的是“2x”）"},
        LimitCase{"columns_blank", kT, kN, "", kN, "列数未填写"},
        LimitCase{"columns_30", kT, kN, "30", kN, "列数必须是 1 到 29 的整数（输入的是“30”）"},
        LimitCase{"columns_29", kT, kN, "29", 0, ""},
        LimitCase{"columns_one_and_a_half", kT, kN, "1.5", 0, ""},  // 2, halves to even
        LimitCase{"cost_letters", kT, 32, "2x", 32, "第2行第2列的成本系数必须是 -1000000000 到 1000000000 之间的数（输入的是“2x”）"},
        LimitCase{"cost_beyond", kT, 1, "1000000001", 1, "第1行第1列的成本系数必须是 -1000000000 到 1000000000 之间的数（输入的是“1000000001”）"},
        LimitCase{"cost_beyond_double", kT, 1, "1E400", 1, "第1行第1列的成本系数必须是 -1000000000 到 1000000000 之间的数（输入的是“1E400”）"},
        LimitCase{"cost_at_the_edge", kT, 2, "-1E9", 0, ""},
        LimitCase{"cost_blank", kT, 31, "", 31, "第2行第1列的成本系数未填写"},
        LimitCase{"supply_negative", kT, 33, "-5", 33, "第2行的供应量必须是 0 到 1000000000 之间的数（输入的是“-5”）"},
        LimitCase{"supply_letters", kT, 3, "five", 3, "第1行的供应量必须是 0 到 1000000000 之间的数（输入的是“five”）"},
        LimitCase{"supply_zero", kT, 3, "0", 0, ""},
        LimitCase{"supply_blank", kT, 33, " ", 33, "第2行的供应量未填写"},
        LimitCase{"demand_letters", kT, 62, "six", 62, "第2列的需求量必须是 0 到 1000000000 之间的数（输入的是“six”）"},
        LimitCase{"demand_beyond", kT, 61, "2E9", 61, "第1列的需求量必须是 0 到 1000000000 之间的数（输入的是“2E9”）"},
        LimitCase{"demand_blank", kT, 61, " ", 61, "第1列的需求量未填写"},
        LimitCase{"corner_is_no_data", kT, 63, "x", 0, ""},
        LimitCase{"beside_the_table", kT, 4, "x", 0, ""},
        // An assignment takes the supplies and demands as 1: only the costs are read.
        LimitCase{"assignment_supply", kA, 33, "-5", 0, ""},
        LimitCase{"assignment_demand", kA, 62, "six", 0, ""},
        LimitCase{"assignment_supply_blank", kA, 3, "", 0, ""},
        LimitCase{"assignment_cost_blank", kA, 2, "", 2, "第1行第2列的成本系数未填写"},
        LimitCase{"assignment_cost", kA, 31, "3y", 31, "第2行第1列的成本系数必须是 -1000000000 到 1000000000 之间的数（输入的是“3y”）"},
        LimitCase{"assignment_rows", kA, kM, "23", kM, "行数必须是 1 到 22 的整数（输入的是“23”）"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });
// clang-format on

// Costs are checked before supplies, supplies before demands: the first row of the table
// that a box breaks names the fault.
TEST(Limits, TheFirstRowOfTheTableNamesTheFault) {
  TransportInput input = Problem({{"1", "2"}, {"3", "4"}}, {"5", "5"}, {"4", "6"});
  input.boxes[61] = "d";
  input.boxes[3] = "s";
  EXPECT_EQ(transport::CheckLimits(input)->box, 3);
  input.boxes[32] = "c";
  EXPECT_EQ(transport::CheckLimits(input)->box, 32);
}

TEST(Limits, CountsRoundHalvesToEvenAndTheCornerIsNoData) {
  TransportInput input = Problem({{"1", "2"}, {"3", "4"}}, {"5", "5"}, {"4", "6"});
  input.rows = "2.5";  // rounds to 2
  input.boxes[transport::CornerBox(2, 2)] = "corner text";
  const transport::TransportResult r = transport::SolveTransport(input);
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  EXPECT_EQ(r.m, 2);
}

}  // namespace
