// The shared body of the simulations: the random source (clock-seeded, seeded, scripted),
// the digits of a draw, the table look-up, the limits checked before a run, the call order
// of the draws, the percentage warning and the list box's items.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/random_source.h"
#include "core/report.h"
#include "stochastic/queuesim_examples.h"
#include "stochastic/queuesim_report.h"
#include "stochastic/simulation_method.h"
#include "stochastic/simulation_report.h"
#include "stochastic/simulation_results.h"
#include "stochastic/stocksim_examples.h"
#include "support/slot_test_support.h"

namespace stochastic {
namespace {

// ---- Random source ----

TEST(RandomSource, TwoDrawsWithinOneClockTickDiffer) {
  core::MixedRandomSource source([] { return uint64_t{123456789}; });  // the clock stands still
  const float first = source.Draw();
  const float second = source.Draw();
  EXPECT_NE(first, second);
}

TEST(RandomSource, DrawsInATightLoopAreNotAllEqualAndStayInRange) {
  core::MixedRandomSource source;
  std::set<float> seen;
  for (int i = 0; i < 200; ++i) {
    const float draw = source.Draw();
    ASSERT_GE(draw, 0.0f);
    ASSERT_LT(draw, 1.0f);
    seen.insert(draw);
  }
  // Not merely "not all equal": a sound generator repeats hardly any of 200 24-bit values.
  EXPECT_GT(seen.size(), 190u);
}

TEST(RandomSource, TheSameSeedRepeatsAndAnotherSeedDiffers) {
  core::MixedRandomSource a = core::SeededRandomSource(7), b = core::SeededRandomSource(7);
  core::MixedRandomSource c = core::SeededRandomSource(8);
  int differ = 0;
  for (int i = 0; i < 50; ++i) {
    const float x = a.Draw();
    EXPECT_EQ(x, b.Draw());
    differ += x != c.Draw();
  }
  EXPECT_GT(differ, 45);
}

TEST(RandomSource, DrawsAreUniformOverTenBins) {
  core::MixedRandomSource source = core::SeededRandomSource(2024);
  constexpr int kDraws = 100000;
  std::vector<int> bins(10);
  for (int i = 0; i < kDraws; ++i) ++bins[static_cast<size_t>(source.Draw() * 10)];
  double chi2 = 0;
  for (int count : bins)
    chi2 += (count - kDraws / 10.0) * (count - kDraws / 10.0) / (kDraws / 10.0);
  EXPECT_LT(chi2, 27.9);  // the 0.1 % point of chi-square with 9 degrees of freedom
}

TEST(RandomSource, ScriptedDrawsComeInOrderAndStartOver) {
  core::ScriptedRandomSource source({0.25f, 0.5f});
  EXPECT_EQ(source.Draw(), 0.25f);
  EXPECT_EQ(source.Draw(), 0.5f);
  EXPECT_EQ(source.Draw(), 0.25f);
  EXPECT_EQ(source.drawsMade(), 3);
}

// ---- Digits of a draw ----

struct DigitsCase {
  const char* name;
  float draw;
  const char* digits;
  int first;
  double second;
  int random;
};

class DigitsOfDrawTest : public testing::TestWithParam<DigitsCase> {};

TEST_P(DigitsOfDrawTest, CutsTheTextOfTheDraw) {
  const DigitsCase& c = GetParam();
  EXPECT_EQ(DigitsOfDraw(c.draw), c.digits);
  SimulationSetup setup;
  setup.steps = 1;
  setup.first.rows = {{7, 100}};  // every number below 100 picks 7
  setup.second.rows = {{9, 100}};
  core::ScriptedRandomSource source({c.draw});
  SimulationLayout layout = StockLayout();  // no warm-up
  const std::vector<StepDraw> draws = DrawSteps(layout, setup, source);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].firstNumber, c.first);
  EXPECT_EQ(draws[0].secondNumber, c.second);
  EXPECT_EQ(draws[0].randomNumber, c.random);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Draws, DigitsOfDrawTest, testing::Values(
    DigitsCase{"four_digits", 0.7055f, "7055", 70, 55, 7055},
    DigitsCase{"seven_digits_cut_to_four", 0.1234567f, "1234", 12, 34, 1234},
    DigitsCase{"short_text", 0.5f, "5", 5, 0, 5},
    DigitsCase{"two_digits", 0.25f, "25", 25, 0, 25},
    DigitsCase{"zero_gives_nothing", 0.0f, "", 0, 0, 0},
    DigitsCase{"leading_zero_kept", 0.0512345f, "0512", 5, 12, 512}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- Table look-up ----

TEST(PickRow, TakesTheFirstRowWhoseCumulativePercentageIsStrictlyGreater) {
  std::vector<std::string> texts = BlankTexts();
  PutTable(texts, QueueLayout().first, {{"1", "33.3"}, {"2", "33.3"}, {"3", "33.4"}});
  PutTable(texts, QueueLayout().second, {{"1", "100"}});
  texts[kCountBox] = "1";
  const auto prepared = PrepareSimulation(QueueLayout(), texts);
  const auto& setup = std::get<SimulationSetup>(prepared);
  ASSERT_EQ(setup.first.rows.size(), 3u);
  EXPECT_EQ(setup.first.rows[0].cumulative, 33);
  EXPECT_EQ(setup.first.rows[1].cumulative, 67);
  EXPECT_EQ(setup.first.rows[2].cumulative, 100);
  EXPECT_EQ(PickRow(setup.first, 32), 1);
  EXPECT_EQ(PickRow(setup.first, 33), 2);  // 33 is not below 33
  EXPECT_EQ(PickRow(setup.first, 99), 3);
  EXPECT_FALSE(PercentagesMissHundred(setup.first));
}

TEST(PickRow, NumbersBeyondTheLastCumulativePercentageGiveZero) {
  DistTable table;
  table.rows = {{4, 50}, {6, 90}};
  EXPECT_EQ(PickRow(table, 89), 6);
  EXPECT_EQ(PickRow(table, 90), 0);
  EXPECT_EQ(PickRow(DistTable{}, 10), 0);
}

// ---- Limits checked before a run ----

// Each row of the declared limits: letters, blank, beyond its range, at its edges. The
// message names the box as the screen shows it, with the text as typed.
struct LimitCase {
  const char* name;
  bool stock;
  int box;
  const char* text;
  const char* message;  // empty: accepted
};

class SimulationLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(SimulationLimitTest, RefusesTheBoxByItsLabel) {
  const LimitCase& c = GetParam();
  std::vector<std::string> texts = c.stock ? StockExampleTexts() : QueueExampleTexts();
  texts[static_cast<size_t>(c.box)] = c.text;
  const SimulationLayout& layout = c.stock ? StockLayout() : QueueLayout();
  const auto fault = CheckSimulationLimits(layout, texts);
  ASSERT_EQ(fault.has_value(), *c.message != 0) << c.name;
  if (!fault) return;
  EXPECT_EQ(fault->box, c.box);
  EXPECT_EQ(core::BoxFaultMessage(*fault), c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boxes, SimulationLimitTest, testing::Values(
    LimitCase{"n_empty", false, 54, "", "模拟次数未填写"},
    LimitCase{"n_blank", false, 54, " ", "模拟次数未填写"},
    LimitCase{"n_zero", false, 54, "0", "模拟次数必须是 1 到 200 的整数（输入的是“0”）"},
    LimitCase{"n_half_rounds_to_0", false, 54, "0.5", "模拟次数必须是 1 到 200 的整数（输入的是“0.5”）"},
    LimitCase{"n_fraction_rounded", false, 54, "10.6", ""},
    LimitCase{"n_200_5_rounds_to_even", false, 54, "200.5", ""},
    LimitCase{"n_read_in_single_precision", false, 54, "200.500005", ""},
    LimitCase{"n_above_200", false, 54, "201", "模拟次数必须是 1 到 200 的整数（输入的是“201”）"},
    LimitCase{"n_letters", true, 54, "abc", "模拟次数必须是 1 到 200 的整数（输入的是“abc”）"},
    LimitCase{"n_beyond_double", true, 54, "1E400", "模拟次数必须是 1 到 200 的整数（输入的是“1E400”）"},
    LimitCase{"arrival_rows_14", false, 1, "14", "顾客到达分布表的组数必须是 1 到 13 的整数（输入的是“14”）"},
    LimitCase{"arrival_rows_0", false, 1, "0", "顾客到达分布表的组数必须是 1 到 13 的整数（输入的是“0”）"},
    LimitCase{"arrival_rows_blank", false, 1, "", "顾客到达分布表的组数未填写"},
    LimitCase{"service_rows_13", false, 28, "13", "服务时间分布表的组数必须是 1 到 12 的整数（输入的是“13”）"},
    LimitCase{"lead_rows_13", true, 26, "13", "交货时间概率分布表的组数必须是 1 到 12 的整数（输入的是“13”）"},
    LimitCase{"arrival_letters", false, 2, "x", "第1组到达间隔必须是 0 到 1000000 的整数（输入的是“x”）"},
    LimitCase{"arrival_blank", false, 2, "", "第1组到达间隔未填写"},
    LimitCase{"percent_blank", false, 5, " ", "第2组到达间隔的概率未填写"},
    LimitCase{"lead_percent_blank", true, 28, "", "第1组交货时间的概率未填写"},
    LimitCase{"arrival_half_below_0_rounds_to_0", false, 2, "-0.5", ""},
    LimitCase{"arrival_at_the_top", false, 4, "1000000.5", ""},
    LimitCase{"service_negative", false, 29, "-1", "第1组服务时间必须是 0 到 1000000 的整数（输入的是“-1”）"},
    LimitCase{"time_beyond_32_bits", false, 4, "3000000000", "第2组到达间隔必须是 0 到 1000000 的整数（输入的是“3000000000”）"},
    LimitCase{"time_too_large", false, 4, "2E15", "第2组到达间隔必须是 0 到 1000000 的整数（输入的是“2E15”）"},
    LimitCase{"lead_negative", true, 27, "-2", "第1组交货时间必须是 0 到 1000000 的整数（输入的是“-2”）"},
    LimitCase{"percent_above_100", true, 3, "120", "第1组需求量的概率必须是 0 到 100 之间的数（输入的是“120”）"},
    LimitCase{"percent_at_100", true, 3, "100", ""},
    LimitCase{"percent_letters", false, 3, "5%", "第1组到达间隔的概率必须是 0 到 100 之间的数（输入的是“5%”）"},
    LimitCase{"percent_negative", false, 30, "-5", "第1组服务时间的概率必须是 0 到 100 之间的数（输入的是“-5”）"},
    LimitCase{"reorder_negative", true, 52, "-1", "安全库存量必须是 0 到 1000000 之间的数（输入的是“-1”）"},
    LimitCase{"reorder_blank_is_0", true, 52, " ", ""},
    LimitCase{"quantity_letters", true, 53, "12x", "订货批量必须是 0 到 1000000 之间的数（输入的是“12x”）"},
    LimitCase{"quantity_at_the_top", true, 53, "1000000", ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(SimulationLimits, AcceptTheWorkedExamplesAndTheBoundsOfN) {
  for (const char* n : {"1", "200", " 200 "}) {
    std::vector<std::string> q = QueueExampleTexts(), s = StockExampleTexts();
    q[kCountBox] = s[kCountBox] = n;
    EXPECT_FALSE(CheckSimulationLimits(QueueLayout(), q)) << n;
    EXPECT_FALSE(CheckSimulationLimits(StockLayout(), s)) << n;
  }
}

// N and a row count are used rounded, halves to even; a table value is read in single
// precision and then rounded, so a text just above a half still rounds to even.
TEST(SimulationLimits, CheckedValuesAreReadAsTheRunUsesThem) {
  std::vector<std::string> texts = QueueExampleTexts();
  texts[kCountBox] = "10.6";
  texts[2] = "2.50000001";
  const auto setup = std::get<SimulationSetup>(PrepareSimulation(QueueLayout(), texts));
  EXPECT_EQ(setup.steps, 11);
  EXPECT_EQ(setup.first.rows.at(0).value, 2);
}

// ---- Call order ----

TEST(DrawSteps, QueueDiscardsThirtyRoundsOfTwoDrawsAndStockNone) {
  for (const SimulationLayout* layout : {&QueueLayout(), &StockLayout()}) {
    std::vector<std::string> texts =
        layout == &QueueLayout() ? QueueExampleTexts() : StockExampleTexts();
    texts[kCountBox] = "3";
    const auto setup = std::get<SimulationSetup>(PrepareSimulation(*layout, texts));
    // Draws 0.01, 0.02, ...: the first step's draw tells how many were discarded before it.
    std::vector<float> script;
    for (int i = 1; i <= 70; ++i) script.push_back(static_cast<float>(i) / 100.0f);
    core::ScriptedRandomSource source(script);
    const std::vector<StepDraw> draws = DrawSteps(*layout, setup, source);
    const int discarded = layout->warmUpRounds * kWarmUpDraws;
    EXPECT_EQ(source.drawsMade(), discarded + 3) << layout->program;
    EXPECT_EQ(draws.at(0).digits, DigitsOfDraw(script[static_cast<size_t>(discarded)]));
  }
  EXPECT_EQ(QueueLayout().warmUpRounds, 30);
  EXPECT_EQ(StockLayout().warmUpRounds, 0);
}

// ---- Warnings ----

TEST(PercentWarnings, NameTheTableWhosePercentagesMissOneHundred) {
  std::vector<std::string> texts = QueueExampleTexts();
  texts[9] = "5";  // arrival percentages 25 + 40 + 20 + 5 = 90
  const auto setup = std::get<SimulationSetup>(PrepareSimulation(QueueLayout(), texts));
  const std::vector<std::string> warnings = PercentWarnings(QueueLayout(), setup);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("到达间隔的概率合计为 90%"), std::string::npos) << warnings[0];
  const auto fine =
      std::get<SimulationSetup>(PrepareSimulation(QueueLayout(), QueueExampleTexts()));
  EXPECT_TRUE(PercentWarnings(QueueLayout(), fine).empty());
}

// The warning holds the total the typed percentages make: 99.995 % or 100.005 % is within the
// 0.005 allowed however it is typed (50 + 49.995 is 99.994995 as singles, 99 + 0.995 is
// 99.995003), and a warning names that total.
struct PercentTotalCase {
  std::string name;
  TypedTable rows;      // value, percent as typed
  std::string warning;  // empty: none
};
void PrintTo(const PercentTotalCase& c, std::ostream* os) { *os << c.name; }

class PercentTotalTest : public testing::TestWithParam<PercentTotalCase> {};

TEST_P(PercentTotalTest, WarnsOfTheTypedTotalBeyondTheAllowance) {
  const PercentTotalCase& c = GetParam();
  std::vector<std::string> texts = QueueExampleTexts();
  PutTable(texts, QueueLayout().first, c.rows);
  const auto setup = std::get<SimulationSetup>(PrepareSimulation(QueueLayout(), texts));
  EXPECT_EQ(PercentagesMissHundred(setup.first), !c.warning.empty());
  const std::vector<std::string> warnings = PercentWarnings(QueueLayout(), setup);
  if (c.warning.empty()) {
    EXPECT_TRUE(warnings.empty()) << warnings.at(0);
  } else {
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("到达间隔的概率合计为" + c.warning + "%"), std::string::npos)
        << warnings[0];
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimals, PercentTotalTest, testing::Values(
    PercentTotalCase{"half_and_just_below_half", {{"1", "50"}, {"2", "49.995"}}, ""},
    PercentTotalCase{"most_and_just_below_one", {{"1", "99"}, {"2", ".995"}}, ""},
    PercentTotalCase{"thousandths_below", {{"1", ".002"}, {"2", "99.993"}}, ""},
    PercentTotalCase{"thousandths_above", {{"1", ".007"}, {"2", "99.998"}}, ""},
    PercentTotalCase{"just_short", {{"1", "50"}, {"2", "49.994"}}, " 99.994"},
    PercentTotalCase{"just_over", {{"1", "0.007"}, {"2", "50"}, {"3", "49.999"}}, " 100.006"},
    // 90.14999 as singles.
    PercentTotalCase{"three_alike", {{"1", "30.05"}, {"2", "30.05"}, {"3", "30.05"}}, " 90.15"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// ---- List box items ----

TEST(SimulationList, SetReplacesOrAppendsAndARunClearsTheEarlierRows) {
  SimulationList list(QueueListStartUp());
  list.set(1, "a");
  EXPECT_EQ(list.items()[1], "a");
  EXPECT_EQ(list.items().size(), 7u);
  list.set(7, "appended");
  EXPECT_EQ(list.items().back(), "appended");
  list.set(9, "beyond the count");  // neither replaces nor appends
  EXPECT_EQ(list.items().size(), 8u);

  list.showRun({"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"});
  EXPECT_EQ(list.items().size(), 10u);
  list.showRun({"s1", "s2"});
  EXPECT_EQ(list.items(), (std::vector<std::string>{"  ", "s1", "s2"}));
  list.showRun({});
  EXPECT_EQ(list.items(), (std::vector<std::string>{"  "}));
}

// A press of Form5's start button whose boxes break a limit draws nothing and leaves the list
// and the totals of the run before it as they were, on both programs, for a box of Form5 (N,
// STOCKSIM's order quantity) and for a stored one.
TEST(ListRun, ARefusedPressKeepsTheLastRun) {
  struct Case {
    const char* name;
    const SimulationProgram& program;
    std::vector<std::string> texts;
    std::vector<float> draws;
    std::vector<std::pair<int, std::string>> refused;  // the boxes typed on the refused press
  };
  const Case cases[] = {
      {"queue N 201",
       QueueProgram(),
       QueueScriptedTexts(),
       QueueScriptedDraws(),
       {{kCountBox, "201"}}},
      {"stock N letters",
       StockProgram(),
       StockScriptedTexts(),
       StockScriptedDraws(),
       {{kCountBox, "x"}}},
      {"stock order quantity",
       StockProgram(),
       StockScriptedTexts(),
       StockScriptedDraws(),
       {{53, "-5"}}},
      {"stock stored table",
       StockProgram(),
       StockScriptedTexts(),
       StockScriptedDraws(),
       {{26, "13"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::ScriptedRandomSource source(c.draws);
    SimulationList list(c.program.listStartUp());
    core::Report totals;
    ListRun(c.program, c.texts, {}, source, list, totals);
    const std::vector<std::string> items = list.items();
    const std::string shown = core::ReportToText(totals);
    ASSERT_GT(items.size(), 2u);
    const int draws = source.drawsMade();
    core::Report refusedTotals;
    ListRun(c.program, c.texts, c.refused, source, list, refusedTotals);
    EXPECT_EQ(list.items(), items);
    EXPECT_TRUE(refusedTotals.empty()) << core::ReportToText(refusedTotals);
    EXPECT_EQ(source.drawsMade(), draws);
    EXPECT_EQ(core::ReportToText(totals), shown);
  }
}

// ---- The list's column headings ----

// The character-cell column (CJK two cells) where each blank-separated item of `line` ends.
std::vector<int> ItemEnds(const std::string& line) {
  std::vector<int> ends;
  int column = 0;
  bool inItem = false;
  for (size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const std::string character = line.substr(i, length);
    if (character != " ") {
      inItem = true;
    } else if (inItem) {
      ends.push_back(column);
      inItem = false;
    }
    column += core::CellWidth(character);
    i += length;
  }
  if (inItem) ends.push_back(column);
  return ends;
}

TEST(ListHeadingEnds, CountsCellsOfChineseTwice) {
  EXPECT_EQ(ItemEnds("  序号  12 "), (std::vector<int>{6, 10}));
}

struct HeadingCase {
  const char* name;
  const SimulationProgram& (*program)();
  std::vector<std::string> (*texts)();
};

class ListHeadingTest : public testing::TestWithParam<HeadingCase> {};

// The list page of a run of the most steps: its heading lines first, then the list, and in
// every heading line each heading ends in the column where its values end on every row.
TEST_P(ListHeadingTest, EachHeadingEndsWhereItsValuesEnd) {
  const HeadingCase& c = GetParam();
  const SimulationProgram& program = c.program();
  std::vector<std::string> texts = c.texts();
  texts[kCountBox] = std::to_string(kMaxSteps);
  slot_test::SlotFolder folder;
  const core::SlotFile file = folder.Write("LIST5.dat", SimulationRecords(program.layout(), texts));
  core::MixedRandomSource source = core::SeededRandomSource(20240611);
  const std::string page = core::ReportToText(ListRunResults(program, file, source).screen);
  std::vector<std::string> lines;
  for (size_t start = 0, end; start < page.size(); start = end + 1) {
    end = page.find('\n', start);
    if (end == std::string::npos) end = page.size();
    lines.push_back(page.substr(start, end - start));
  }
  const std::vector<std::string> heading = program.listHeading();
  ASSERT_FALSE(heading.empty());
  ASSERT_GT(lines.size(), heading.size() + kMaxSteps);
  for (size_t h = 0; h < heading.size(); ++h) EXPECT_EQ(lines[h], heading[h]);
  // After the heading: the list's blank top item, then one row per step.
  const size_t firstRow = heading.size() + 1;
  for (int step = 0; step < kMaxSteps; ++step) {
    const std::string& row = lines[firstRow + static_cast<size_t>(step)];
    const std::vector<int> valueEnds = ItemEnds(row);
    for (const std::string& line : heading) {
      ASSERT_EQ(ItemEnds(line), valueEnds)
          << "heading \"" << line << "\"\nrow     \"" << row << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ListHeadingTest,
                         testing::Values(HeadingCase{"queue", &QueueProgram, &QueueExampleTexts},
                                         HeadingCase{"stock", &StockProgram, &StockExampleTexts}),
                         [](const testing::TestParamInfo<HeadingCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace stochastic
