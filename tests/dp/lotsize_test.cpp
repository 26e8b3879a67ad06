// LOTSIZE: the worked examples (numbers and golden reports), the mended cases, the limits
// checked before the method runs, the summary's place, the printer copy, damaged files, and a
// property test against an exhaustive search over all production plans.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "core/slot_file.h"
#include "dp/lotsize_examples.h"
#include "dp/lotsize_method.h"
#include "dp/lotsize_report.h"
#include "dp/lotsize_results.h"
#include "support/slot_test_support.h"

namespace dp {

// GoogleTest calls this overload when it prints a parameter in a failure message, so a failing
// example is shown by its name alone.
void PrintTo(const LotSizeExample& e, std::ostream* os) { *os << e.name; }

namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

// The cost of a plan worked out independently, in double: every period that produces pays
// K + p*X, every unit entering a period pays h. Empty when the plan breaks the capacity or
// leaves a demand unmet.
std::optional<double> PlanCost(const LotSizeModel& m, const std::vector<int>& plan) {
  // The cost is summed in double, apart from the method's float, so the two can be compared.
  // Traced with K = 5, p = 1, h = 1, demands 2, 3, 2 and plan 3, 4, 0: period 1 costs 5 + 3 = 8
  // and leaves 1; period 2 costs 1 + 5 + 4 = 10 and leaves 2; period 3 costs 2. The total is 20.
  double cost = 0;
  long long stock = 0;
  for (int k = 1; k <= m.n; ++k) {
    // Plans are indexed from 1, as in the method's result. at() throws when the plan is shorter
    // than n + 1.
    const int x = plan.at(k);
    if (x < 0 || x > m.capacity) return std::nullopt;
    // Holding is charged on the stock entering the period, before that period's output is added.
    cost += m.holdingCost * static_cast<double>(stock);
    if (x > 0) cost += m.batchCost + m.unitCost * static_cast<double>(x);
    stock += x - m.demand[k];
    // A shortfall in any period rejects the plan. Stock left after the last period is not checked,
    // so over-production stays allowed.
    if (stock < 0) return std::nullopt;
  }
  // This point is reached only when every period kept to the capacity and met its demand.
  return cost;
}

// Splits on newlines. A final newline adds no empty line, and the layout lines such as "@x" stay
// in as separate entries.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Needs a whole line to be equal, not a substring, so the report's exact spacing is checked.
bool HasLine(const std::string& text, const std::string& line) {
  const auto lines = Lines(text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Renders only the screen report, built straight from a result, without going through a slot file.
std::string ScreenText(const LotSizeResult& r) {
  core::Report screen;
  WriteLotSizeReport(r, screen);
  return core::ReportToText(screen);
}

// An unknown name throws, so a misspelled example fails the test rather than solving an empty
// input.
const LotSizeExample& Example(const std::string& name) {
  for (const auto& e : LotSizeExamples()) {
    if (e.name == name) return e;
  }
  throw std::runtime_error("no example " + name);
}

// ---- Worked examples: numbers and golden reports ----

class LotSizeExampleTest : public ::testing::TestWithParam<LotSizeExample> {};

TEST_P(LotSizeExampleTest, SolvesToTheExpectedAnswer) {
  const LotSizeExample& e = GetParam();
  // The input comes straight from the example, skipping the slot file; ReportMatchesGolden covers
  // the file path.
  const LotSizeResult r = SolveLotSize(LotSizeExampleInput(e));
  if (!e.feasible) {
    EXPECT_EQ(r.outcome, LotSizeOutcome::kInfeasible);
    EXPECT_TRUE(r.plan.empty());
    return;
  }
  // ASSERT stops here because the plan checks below would index a plan that is not there.
  ASSERT_EQ(r.outcome, LotSizeOutcome::kOptimal);
  EXPECT_EQ(r.leastCost, e.leastCost);
  // The plan carries an unused entry 0, hence one more element than the example's list and the
  // copy from begin() + 1.
  ASSERT_EQ(r.plan.size(), e.plan.size() + 1);
  EXPECT_EQ(std::vector<int>(r.plan.begin() + 1, r.plan.end()), e.plan);
  // The reported plan is re-costed independently, so a least cost that matches no plan it could
  // come from is caught.
  const auto cost = PlanCost(r.model, r.plan);
  ASSERT_TRUE(cost.has_value()) << "the plan breaks a demand or the capacity";
  EXPECT_DOUBLE_EQ(*cost, r.leastCost);
}

TEST_P(LotSizeExampleTest, ReportMatchesGolden) {
  const LotSizeExample& e = GetParam();
  SlotFolder folder;
  // Writing LOTSIZE5.dat and reading it back runs the whole file-to-report path for each example.
  const core::SlotFile file = folder.Write("LOTSIZE5.dat", LotSizeRecords(LotSizeExampleInput(e)));
  const core::ResultsOutput output = LotSizeResults(file);
  EXPECT_EQ(RedLines(output.screen).empty(), e.feasible);
  // A printer copy is expected exactly when the example's flag text is "1".
  EXPECT_EQ(output.printer.has_value(), e.printFlag == "1");
  ExpectGolden("lotsize_" + e.name, DumpText(output));
}

// The example name becomes the test name, so names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Examples, LotSizeExampleTest, ::testing::ValuesIn(LotSizeExamples()),
                         [](const auto& info) { return info.param.name; });

// ---- The worked example, table by table ----

TEST(LotSizeWorkedExample, LastPeriodTableAndLines) {
  // Periods are stored from the last backwards, so index 0 is period 3 and index 1 is period 2.
  const LotSizeResult r = SolveLotSize(LotSizeExampleInput(Example("worked_example")));
  ASSERT_EQ(r.periods.size(), 2u);
  const LotPeriod& last = r.periods[0];
  EXPECT_EQ(last.k, 3);
  ASSERT_EQ(last.states.size(), 3u);
  // With demand 2, h = 1 and K = 5 in the last period: stock 0 makes 2 for 5 + 2 = 7; stock 1 pays
  // 1 and makes 1 for 7; stock 2 pays 2 holding and makes nothing.
  const int x[] = {2, 1, 0};
  const float z[] = {7, 7, 2};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(last.states[q].quantity, x[q]) << q;
    EXPECT_EQ(last.states[q].cost, z[q]) << q;
  }
  // The listing row for entering stock 0 must show the same choice and cost as the table.
  EXPECT_TRUE(HasLine(ScreenText(r), "0.0 2.0 7.0 0.0 0.0 7.0  Q0= 0 X= 2  Z= 7"));
}

TEST(LotSizeWorkedExample, MiddleAndFirstPeriods) {
  const LotSizeResult r = SolveLotSize(LotSizeExampleInput(Example("worked_example")));
  const LotPeriod& middle = r.periods.at(1);
  EXPECT_EQ(middle.k, 2);
  ASSERT_EQ(middle.states.size(), 3u);  // q = 0..capacity - d(1)
  const int x[] = {3, 4, 3};
  const float z[] = {15, 12, 12};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(middle.states[q].quantity, x[q]) << q;
    EXPECT_EQ(middle.states[q].cost, z[q]) << q;
  }
  // With no opening stock and first demand 2, the first period must make 2 to 4. Totals add that
  // output's cost to the middle cost of the stock left: 7 + 15 = 22, 8 + 12 = 20, 9 + 12 = 21.
  ASSERT_EQ(r.firstCandidates.size(), 3u);
  const float totals[] = {22, 20, 21};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.firstCandidates[i].x, 2 + i);
    EXPECT_EQ(r.firstCandidates[i].total, totals[i]);
  }
  const std::string text = ScreenText(r);
  // These are the best lines of periods 2 and 1 and the final least cost, 20 from X = 3.
  EXPECT_TRUE(HasLine(text, "最佳值:Q0= 1  X= 4  Z= 12"));
  EXPECT_TRUE(HasLine(text, "Q0= 0  X= 3 Z= 20"));
  EXPECT_TRUE(HasLine(text, "最佳值:Q0= 0  X= 3  Z= 20"));
  EXPECT_TRUE(HasLine(text, "最小值为: 20"));
}

// ---- Mended cases ----

TEST(LotSizeMended, NeverComputedStockIsNotFree) {
  // Reading stock 3 entering the last period as cost 0 would report 10 for X = 5.
  const LotSizeResult r = SolveLotSize(LotSizeExampleInput(Example("over_production")));
  ASSERT_EQ(r.outcome, LotSizeOutcome::kOptimal);
  EXPECT_EQ(r.leastCost, 11.0f);
  // Every first-period output above 4 must come out infeasible, not cheap, and the listing must
  // say so.
  for (const LotCandidate& c : r.firstCandidates) {
    if (c.x > 4) {
      EXPECT_FALSE(c.feasible()) << c.x;
    }
  }
  EXPECT_TRUE(HasLine(ScreenText(r), "Q0= 0  X= 5  不可行"));
}

TEST(LotSizeMended, StocksAboveTheCapacityAreComputed) {
  const LotSizeResult r = SolveLotSize(LotSizeExampleInput(Example("stock_above_capacity")));
  // The least cost is checked first; the stock range of period 3 is then checked separately.
  ASSERT_EQ(r.outcome, LotSizeOutcome::kOptimal);
  EXPECT_EQ(r.leastCost, 22.0f);
  // Period 3 may be entered with up to min(2*4 - 1, 3 + 3) = 6 units, above the capacity 4.
  const LotPeriod& third = r.periods.at(1);
  EXPECT_EQ(third.k, 3);
  // Seven states are the entering stocks 0 to 6.
  EXPECT_EQ(third.states.size(), 7u);
}

TEST(LotSizeMended, LastPeriodKeepsToTheCapacity) {
  // Unchecked, the last period would make 5 although the capacity is 3.
  LotSizeInput input = LotSizeExampleInput(Example("worked_example"));
  // Capacity 3 with demands 1, 1, 5: the total 7 fits in 9, but entering the last period with no
  // stock would need 5 units.
  input.cells[kLotSizeCapacityBox] = "3";
  input.cells[LotSizeDemandBox(1)] = "1";
  input.cells[LotSizeDemandBox(2)] = "1";
  input.cells[LotSizeDemandBox(3)] = "5";
  const LotSizeResult r = SolveLotSize(input);
  // The last period's state for stock 0 must be infeasible, and the plan must still keep X(3)
  // within 3.
  EXPECT_FALSE(r.periods.at(0).states.at(0).feasible());
  ASSERT_EQ(r.outcome, LotSizeOutcome::kOptimal);
  EXPECT_LE(r.plan[3], 3);
  EXPECT_TRUE(PlanCost(r.model, r.plan).has_value());
}

TEST(LotSizeMended, UnmeetableDemandIsARedLineNotAPlanOfCostZero) {
  const LotSizeResult r = SolveLotSize(LotSizeExampleInput(Example("first_demand_above_capacity")));
  // Only the first demand is checked here: 5 against one period's capacity 4, so period 1 is named
  // as short.
  ASSERT_EQ(r.outcome, LotSizeOutcome::kInfeasible);
  EXPECT_EQ(r.shortPeriod, 1);
  core::Report screen;
  WriteLotSizeReport(r, screen);
  EXPECT_EQ(RedLines(screen),
            std::vector<std::string>{"无可行生产方案：前1期需求量之和5超过生产能力之和4"});
  const std::string text = core::ReportToText(screen);
  // No least-cost line may appear, while the first period's best line still shows, marked
  // infeasible.
  EXPECT_EQ(text.find("最小值为"), std::string::npos);
  EXPECT_TRUE(HasLine(text, "最佳值:Q0= 0  不可行"));
}

TEST(LotSizeMended, LaterShortfallNamesThePeriod) {
  LotSizeInput input = LotSizeExampleInput(Example("worked_example"));
  input.cells[LotSizeDemandBox(2)] = "4";
  input.cells[LotSizeDemandBox(3)] = "7";  // 2 + 4 + 7 = 13 > 3 * 4
  const LotSizeResult r = SolveLotSize(input);
  ASSERT_EQ(r.outcome, LotSizeOutcome::kInfeasible);
  // The message names the first prefix of periods whose demand exceeds the periods times the
  // capacity.
  EXPECT_EQ(LotSizeInfeasibleMessage(r), "无可行生产方案：前3期需求量之和13超过生产能力之和12");
}

// ---- Box texts: a number and nothing else ----

struct BoxTextCase {
  std::string name;
  std::string text;
  // Empty means the text must be refused.
  std::optional<double> value;
};

void PrintTo(const BoxTextCase& c, std::ostream* os) { *os << c.name; }

class BoxTextTest : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(BoxTextTest, ParseNumberStrictTakesOnlyWholeNumberTexts) {
  // The cases expect blanks inside the text to be dropped, a D exponent to be read like E, and a
  // value past double range to be refused.
  EXPECT_EQ(core::ParseNumberStrict(GetParam().text), GetParam().value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, BoxTextTest,
    ::testing::Values(BoxTextCase{"plain", "12", 12.0}, BoxTextCase{"blanks", " 4 5\t", 45.0},
                      BoxTextCase{"point", "-.5", -0.5}, BoxTextCase{"exponent", "2E2", 200.0},
                      BoxTextCase{"d_exponent", "1.5d-1", 0.15},
                      BoxTextCase{"empty", "", std::nullopt},
                      BoxTextCase{"only_blanks", "  ", std::nullopt},
                      BoxTextCase{"letters", "abc", std::nullopt},
                      BoxTextCase{"trailing_letters", "12abc", std::nullopt},
                      BoxTextCase{"two_points", "1.5.3", std::nullopt},
                      BoxTextCase{"bare_exponent", "1E", std::nullopt},
                      BoxTextCase{"lone_sign", "-", std::nullopt},
                      BoxTextCase{"overflow", "1E999", std::nullopt},
                      BoxTextCase{"chinese", "五", std::nullopt}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// ---- Limits: LotSizeLimits names the box by its label; the results page says the same in
// one red line, with no printer copy ----

struct LimitCase {
  std::string name;
  int box;
  std::string text;
  // These cases run on the worked example, so boxes 6 to 8 hold its demands 2, 3, 2.
  std::string message;  // empty: accepted
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class LotSizeLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LotSizeLimitTest, RedMessageNamesTheBox) {
  const LimitCase& c = GetParam();
  LotSizeInput input = LotSizeExampleInput(Example("worked_example"));
  // at() throws on a box the input cannot hold, rather than writing past it.
  input.cells.at(c.box) = c.text;
  const LotSizeResult r = SolveLotSize(input);
  if (c.message.empty()) {
    // On an unexpected refusal the refusal text is printed for diagnosis.
    EXPECT_EQ(r.outcome, LotSizeOutcome::kOptimal) << LotSizeRefusal(r);
    return;
  }
  EXPECT_EQ(r.outcome, LotSizeOutcome::kRefused);
  // The entry screen sees every fault but the total, which needs every demand.
  const std::optional<core::BoxFault> fault = CheckLimits(input);
  EXPECT_EQ(fault.has_value(), !r.totalFault.has_value());
  if (fault) {
    EXPECT_EQ(fault->box, c.box);
  }
  SlotFolder folder;
  // The same input read back from a slot file must give exactly this message as the single red
  // line.
  const core::SlotFile file = folder.Write("LOTSIZE5.dat", LotSizeRecords(input));
  const core::ResultsOutput output = LotSizeResults(file);
  EXPECT_EQ(RedLines(output.screen), std::vector<std::string>{c.message});
  // A refused input never produces a printer copy.
  EXPECT_FALSE(output.printer.has_value());
}

// The worked example has N = 3: demands in boxes 6..8.
INSTANTIATE_TEST_SUITE_P(
    Boxes, LotSizeLimitTest,
    ::testing::Values(
        LimitCase{"periods_letters", 1, "abc", "分期数必须是 1 到 95 的整数（输入的是“abc”）"},
        LimitCase{"periods_empty", 1, "", "分期数未填写"},
        LimitCase{"periods_zero", 1, "0", "分期数必须是 1 到 95 的整数（输入的是“0”）"},
        LimitCase{"periods_96", 1, "96", "分期数必须是 1 到 95 的整数（输入的是“96”）"},
        LimitCase{"periods_fraction", 1, "2.5", "分期数必须是 1 到 95 的整数（输入的是“2.5”）"},
        LimitCase{"periods_trailing_letters", 1, "3abc",
                  "分期数必须是 1 到 95 的整数（输入的是“3abc”）"},
        LimitCase{"capacity_negative", 2, "-1",
                  "每期生产能力必须是 0 到 999 的整数（输入的是“-1”）"},
        LimitCase{"capacity_1000", 2, "1000",
                  "每期生产能力必须是 0 到 999 的整数（输入的是“1000”）"},
        LimitCase{"capacity_999", 2, "999", ""},
        LimitCase{"capacity_letters", 2, "x", "每期生产能力必须是 0 到 999 的整数（输入的是“x”）"},
        LimitCase{"capacity_empty", 2, " ", "每期生产能力未填写"},
        LimitCase{"unit_cost_negative", 3, "-1",
                  "每件生产成本必须是 0 到 1000000000 之间的数（输入的是“-1”）"},
        LimitCase{"unit_cost_at_the_edge", 3, "1E9", ""},
        LimitCase{"unit_cost_huge", 3, "1E40",
                  "每件生产成本必须是 0 到 1000000000 之间的数（输入的是“1E40”）"},
        LimitCase{"unit_cost_above_the_edge", 3, "1000000001",
                  "每件生产成本必须是 0 到 1000000000 之间的数（输入的是“1000000001”）"},
        LimitCase{"holding_cost_empty", 4, "", "每件库存费用未填写"},
        LimitCase{"batch_cost_letters", 5, "五",
                  "每批固定成本必须是 0 到 1000000000 之间的数（输入的是“五”）"},
        LimitCase{"batch_cost_overflow", 5, "1E999",
                  "每批固定成本必须是 0 到 1000000000 之间的数（输入的是“1E999”）"},
        LimitCase{"demand_letters", 7, "abc", "第2期需求量必须是 0 到 999 的整数（输入的是“abc”）"},
        LimitCase{"demand_empty", 8, "", "第3期需求量未填写"},
        LimitCase{"demand_negative", 6, "-2", "第1期需求量必须是 0 到 999 的整数（输入的是“-2”）"},
        LimitCase{"demand_fraction", 6, "1.5",
                  "第1期需求量必须是 0 到 999 的整数（输入的是“1.5”）"},
        LimitCase{"demand_above_the_table", 6, "1000",
                  "第1期需求量必须是 0 到 999 的整数（输入的是“1000”）"},
        LimitCase{"demand_total", 8, "998", "各期需求量之和不能超过 999（现为 1003）"}),
    [](const auto& info) { return info.param.name; });

// The same problem with blanks and a tab around two numbers must still solve to 20.
TEST(LotSizeLimits, BlanksAroundANumberAreFine) {
  LotSizeInput input = LotSizeExampleInput(Example("worked_example"));
  input.cells[kLotSizePeriodsBox] = " 3 ";
  input.cells[LotSizeDemandBox(1)] = "\t2";
  EXPECT_EQ(SolveLotSize(input).leastCost, 20.0f);
}

TEST(LotSizeLimits, NinetyFivePeriodsFillTheSlotFile) {
  LotSizeInput input;
  input.cells[kLotSizePeriodsBox] = "95";
  input.cells[kLotSizeCapacityBox] = "10";
  input.cells[kLotSizeUnitCostBox] = "1";
  input.cells[kLotSizeHoldingCostBox] = "1";
  input.cells[kLotSizeBatchCostBox] = "3";
  // Demands cycle through 1..6, 0, never above capacity 10. The total is 13 cycles of 21 plus 1 +
  // 2 + 3 + 4, which is 283, within the 999 limit.
  for (int k = 1; k <= 95; ++k) input.cells[LotSizeDemandBox(k)] = std::to_string(k % 7);
  SlotFolder folder;
  const core::SlotFile file = folder.Write("LOTSIZE5.dat", LotSizeRecords(input));
  const core::ResultsOutput output = LotSizeResults(file);
  // The round trip through the file must give no red line at 95 periods.
  EXPECT_TRUE(RedLines(output.screen).empty());
  const LotSizeResult r = SolveLotSize(input);
  ASSERT_EQ(r.outcome, LotSizeOutcome::kOptimal);
  EXPECT_TRUE(PlanCost(r.model, r.plan).has_value());
}

// ---- The summary's place ----

TEST(LotSizeSummary, StaysAtItsPlaceBesideAShortListing) {
  const LotSizeResult r = SolveLotSize(LotSizeExampleInput(Example("worked_example")));
  // A short listing keeps the summary at its fixed place: an "@x 6000" line, then "@y 3500", then
  // the title.
  EXPECT_FALSE(LotSizeSummaryBelowListing(r));
  const auto lines = Lines(ScreenText(r));
  const auto at = std::find(lines.begin(), lines.end(), "@y 3500");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at - 1), "@x 6000");
  EXPECT_EQ(*(at + 1), "题目:分批生产例题");
}

TEST(LotSizeSummary, GoesBelowAListingThatReachesIt) {
  const LotSizeResult r = SolveLotSize(LotSizeExampleInput(Example("long_listing")));
  // Once the listing would reach that place, no "@y" move is written anywhere, and the summary
  // flows after the listing.
  EXPECT_TRUE(LotSizeSummaryBelowListing(r));
  const std::string text = ScreenText(r);
  EXPECT_EQ(text.find("@y "), std::string::npos);
  // The summary follows the first period's best line.
  const auto lines = Lines(text);
  const auto best = std::find(lines.begin(), lines.end(), "最佳值:Q0= 0  X= 5  Z= 45");
  ASSERT_NE(best, lines.end());
  // The search starts at the best line, so the title must come after it.
  const auto title = std::find(best, lines.end(), "题目:长列表");
  EXPECT_NE(title, lines.end());
}

// ---- Printer copy and files ----

TEST(LotSizePrinter, DataSectionOnlyAndTheDocumentIsLeftOpen) {
  SlotFolder folder;
  const core::SlotFile file =
      folder.Write("LOTSIZE5.dat", LotSizeRecords(LotSizeExampleInput(Example("printer_copy"))));
  const core::ResultsOutput output = LotSizeResults(file);
  ASSERT_TRUE(output.printer.has_value());
  const std::string text = core::ReportToText(*output.printer);
  // With no "@enddoc", the printer document is left open. With no "阶段", the stage listing is kept
  // out of the copy.
  EXPECT_EQ(text.find("@enddoc"), std::string::npos);
  EXPECT_EQ(text.find("阶段"), std::string::npos);
  // One line per period: the demand and the demand still to come, the capacity for period 1.
  EXPECT_TRUE(HasLine(text, "各期需求量: 2  4"));
  EXPECT_TRUE(HasLine(text, " 3  5"));
  EXPECT_TRUE(HasLine(text, " 2  2"));
}

TEST(LotSizePrinter, FlagOtherThanOneGivesNoCopy) {
  // The test expects the flag to be judged by its value: " 1.0" asks for a copy, while empty, "0",
  // "2" and "abc" do not.
  for (const std::string flag : {"0", "", "2", "abc", " 1.0"}) {
    LotSizeInput input = LotSizeExampleInput(Example("worked_example"));
    input.printFlag = flag;
    EXPECT_EQ(LotSizeWantsPrinterCopy(input), flag == " 1.0") << flag;
  }
}

TEST(LotSizeFiles, DamagedRecordIsARedLine) {
  SlotFolder folder;
  const auto path = folder.Path("LOTSIZE5.dat");
  {
    // The file is written in its own block so that it is closed and flushed before SlotFile opens
    // it.
    std::ofstream out(path, std::ios::binary);
    std::string record(128, '\0');
    record[0] = '\x7F';  // a byte count that runs past the record
    out << record;
  }
  core::SlotError error;
  const auto file = core::SlotFile::Open(path, &error);
  // Opening the damaged file succeeds. The damage must surface as one red line from
  // LotSizeResults, with no printer copy.
  ASSERT_TRUE(file.has_value());
  const core::ResultsOutput output = LotSizeResults(*file);
  EXPECT_EQ(RedLines(output.screen).size(), 1u);
  EXPECT_FALSE(output.printer.has_value());
}

TEST(LotSizeFiles, EmptySlotIsRefusedNotAPlanOfCostZero) {
  SlotFolder folder;
  core::SlotError error;
  // The path was never written. Opening still succeeds with an empty slot, which must be refused
  // by its empty period count.
  const auto file = core::SlotFile::Open(folder.Path("LOTSIZE5.dat"), &error);
  ASSERT_TRUE(file.has_value());
  const core::ResultsOutput output = LotSizeResults(*file);
  EXPECT_EQ(RedLines(output.screen), std::vector<std::string>{"分期数未填写"});
}

// ---- Property: the least cost over every plan ----

struct BruteForce {
  bool feasible = false;
  // Starting at infinity lets any feasible plan lower it. It stays infinite while no plan is
  // feasible.
  double least = std::numeric_limits<double>::infinity();
};

// Every plan X(1..N) in 0..capacity, stock left over at the end allowed.
BruteForce Exhaust(const LotSizeModel& m) {
  BruteForce best;
  // Every period starts at 0, and entry 0 stays unused, as PlanCost expects.
  std::vector<int> plan(static_cast<size_t>(m.n) + 1, 0);
  while (true) {
    if (const auto cost = PlanCost(m, plan)) {
      best.feasible = true;
      best.least = std::min(best.least, *cost);
    }
    // The plan counts like an odometer in base capacity + 1, with period 1 the fastest digit. That
    // makes (capacity + 1)^N plans, at most 6^5 = 7776 here. With capacity 0 only the all-zero
    // plan is tried before the carry runs out.
    int k = 1;
    while (k <= m.n && plan[k] == m.capacity) plan[k++] = 0;
    if (k > m.n) break;
    ++plan[k];
  }
  return best;
}

TEST(LotSizeProperty, LeastCostOverEveryPlan) {
  // A fixed seed makes every run draw the same 400 problems, so a failing trial can be reproduced.
  std::mt19937 rng(20240607);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int feasibleCount = 0;
  for (int trial = 0; trial < 400; ++trial) {
    LotSizeInput input;
    const int n = pick(1, 5);
    input.cells[kLotSizePeriodsBox] = std::to_string(n);
    input.cells[kLotSizeCapacityBox] = std::to_string(pick(0, 5));
    // Costs in halves, so single-precision sums stay exact.
    input.cells[kLotSizeUnitCostBox] = core::PlainNumberText(pick(0, 6) / 2.0);
    input.cells[kLotSizeHoldingCostBox] = core::PlainNumberText(pick(0, 6) / 2.0);
    // The batch cost goes up to 8 in halves, so fixed costs can outweigh holding and splitting the
    // output pays.
    input.cells[kLotSizeBatchCostBox] = core::PlainNumberText(pick(0, 16) / 2.0);
    for (int k = 1; k <= n; ++k) input.cells[LotSizeDemandBox(k)] = std::to_string(pick(0, 4));
    SCOPED_TRACE("trial " + std::to_string(trial));

    const LotSizeResult r = SolveLotSize(input);
    // The draws stay inside every limit, with totals of at most 5 × 4 = 20 units. So a refusal can
    // only come from the method.
    ASSERT_NE(r.outcome, LotSizeOutcome::kRefused);
    const BruteForce brute = Exhaust(r.model);
    // The method must find a plan exactly when the exhaustive search does.
    ASSERT_EQ(r.outcome == LotSizeOutcome::kOptimal, brute.feasible);
    if (!brute.feasible) {
      // An infeasible result must name the first short period.
      EXPECT_GE(r.shortPeriod, 1);
      continue;
    }
    ++feasibleCount;
    const auto cost = PlanCost(r.model, r.plan);
    ASSERT_TRUE(cost.has_value()) << "the reported plan breaks a demand or the capacity";
    // The reported plan must cost what the method says and equal the exhaustive minimum. Exact
    // equality holds because the half-unit costs add up exactly.
    EXPECT_DOUBLE_EQ(*cost, r.leastCost);
    EXPECT_DOUBLE_EQ(r.leastCost, brute.least);
  }
  EXPECT_GT(feasibleCount, 100);  // the generator must reach both kinds of problem
}

}  // namespace
}  // namespace dp
