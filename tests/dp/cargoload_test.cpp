// CARGOLOAD: the worked examples (numbers and golden reports), the stop at a negative
// remainder, the mode flag, the limits checked before the engine runs, the printer copy,
// damaged files, and a property test against an exhaustive search over all loadings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "dp/cargoload_examples.h"
#include "dp/cargoload_method.h"
#include "dp/cargoload_report.h"
#include "dp/cargoload_results.h"
#include "support/slot_test_support.h"

namespace dp {

// googletest finds this PrintTo by argument-dependent lookup in namespace dp, so a failing
// parameterised case is shown by its example name instead of as raw bytes.
void PrintTo(const CargoLoadExample& e, std::ostream* os) { *os << e.name; }

namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

// Puts each engine line's decision at index stage - 1, so the vector reads in stage order whatever
// order the lines come in. For example, lines for stage 3 with x 0 and stage 1 with x 2 give x[2]
// = 0 and x[0] = 2. A stage outside 1..lines.size() throws from at(). A stage with no line stays
// 0.
std::vector<long long> Decisions(const CargoLoadResult& r) {
  std::vector<long long> x(r.engine.lines.size());
  for (const auto& line : r.engine.lines) x.at(line.stage - 1) = line.x;
  return x;
}

// Searches the example list by name and throws when nothing matches, so a misspelled name fails
// the test loudly instead of returning a reference to nothing.
const CargoLoadExample& Example(const std::string& name) {
  for (const auto& e : CargoLoadExamples()) {
    if (e.name == name) return e;
  }
  throw std::runtime_error("no example " + name);
}

// Writes the report into a core::Report and flattens it to text, so tests can look for whole lines
// ending in "\n".
std::string ScreenText(const CargoLoadResult& r) {
  core::Report screen;
  WriteCargoLoadReport(r, screen);
  return core::ReportToText(screen);
}

// ---- Worked examples: numbers and golden reports ----

class CargoLoadExampleTest : public ::testing::TestWithParam<CargoLoadExample> {};

// A stopping example checks only the outcome. Every other example must match its stored maximum
// and decisions, and the loading is then checked again from the example's own text.
TEST_P(CargoLoadExampleTest, SolvesToTheExpectedAnswer) {
  const CargoLoadExample& e = GetParam();
  const CargoLoadResult r = SolveCargoLoad(CargoLoadExampleInput(e));
  if (e.stops) {
    EXPECT_EQ(r.outcome, CargoLoadOutcome::kNegativeRemainder);
    return;
  }
  ASSERT_EQ(r.outcome, CargoLoadOutcome::kOptimal);
  EXPECT_EQ(r.engine.maximum, e.maximum);
  EXPECT_EQ(Decisions(r), e.x);
  // The loading fits, keeps to the counts (by value: one item each), and brings the total.
  double load = 0;
  double total = 0;
  // e.kinds[i] holds a weight text and an amount text for the same kind as e.x[i].
  for (size_t i = 0; i < e.x.size(); ++i) {
    const double w = core::ParseNumber(e.kinds[i].first);
    const double amount = core::ParseNumber(e.kinds[i].second);
    load += w * e.x[i];
    // By value, each kind is taken at most once and adds its value. By weight, the amount caps the
    // count and the objective is the weight loaded.
    if (r.model.byValue) {
      EXPECT_LE(e.x[i], 1);
      total += amount * e.x[i];
    } else {
      EXPECT_LE(e.x[i], amount);
      total += w * e.x[i];
    }
  }
  EXPECT_LE(load, core::ParseNumber(e.limit));
  EXPECT_EQ(total, e.maximum);
}

// Runs the same input through the file path: it is written as slot file CARGOLOAD5.dat and read
// back by CargoLoadResults. A printer copy is expected only when the print flag is "1" and the
// engine did not stop.
TEST_P(CargoLoadExampleTest, ReportMatchesGolden) {
  const CargoLoadExample& e = GetParam();
  SlotFolder folder;
  const core::SlotFile file =
      folder.Write("CARGOLOAD5.dat", CargoLoadRecords(CargoLoadExampleInput(e)));
  const core::ResultsOutput output = CargoLoadResults(file);
  EXPECT_TRUE(RedLines(output.screen).empty());
  EXPECT_EQ(output.printer.has_value(), e.printFlag == "1" && !e.stops);
  ExpectGolden("cargoload_" + e.name, DumpText(output));
}

// Each case is named after its example, so every example name has to be a valid googletest name.
INSTANTIATE_TEST_SUITE_P(Examples, CargoLoadExampleTest, ::testing::ValuesIn(CargoLoadExamples()),
                         [](const auto& info) { return info.param.name; });

// In by_weight, the weights 3, 4 and 5 have counts 2, 1 and 1. The best answer, 10, is two pieces
// of 3 and one of 4: stage 1 reaches Z = 6 with x(1) = 2, and stage 3 takes nothing. The appended
// "\n" makes each line match up to its end, spacing included.
TEST(CargoLoadReport, WorkedExampleLinesReadExactly) {
  const std::string text = ScreenText(SolveCargoLoad(CargoLoadExampleInput(Example("by_weight"))));
  for (const std::string line : {
           "  3--2, 4--1, 5--1,",
           "  动态规划计算结果:分为 3 阶段进行,每阶段有 11 种状态。目标函数最大值： 10",
           "   阶段I= 3   函数最大值Z= 10                     x( 3 )= 0",
           "   阶段I= 1   函数最大值Z= 6                      x( 1 )= 2",
       }) {
    EXPECT_NE(text.find(line + "\n"), std::string::npos) << line;
  }
  const std::string byValue =
      ScreenText(SolveCargoLoad(CargoLoadExampleInput(Example("by_value"))));
  EXPECT_NE(byValue.find("  约束方程: 3  4  5  10\n"), std::string::npos);
}

// ---- The stop at a negative remainder ----

TEST(CargoLoadStop, RemainderWithTheProductInDoubleFallsBelowZero) {
  // The float 0.3f is slightly above 0.3. So 3 - 10 * 0.3f, worked in double and stored as float,
  // comes to about -1.192093E-07 rather than 0, and the engine stops at stage 1 on decision 10.
  const CargoLoadResult r = SolveCargoLoad(CargoLoadExampleInput(Example("negative_remainder")));
  ASSERT_EQ(r.outcome, CargoLoadOutcome::kNegativeRemainder);
  ASSERT_TRUE(r.engine.stop.has_value());
  const core::StageTableStop& s = *r.engine.stop;
  EXPECT_EQ(s.stage, 1);
  EXPECT_EQ(s.decision, 10);
  EXPECT_EQ(s.capacity, 3);
  EXPECT_EQ(s.maxDecision, 10);
  EXPECT_EQ(s.weight, 0.3f);
  EXPECT_EQ(s.remainder, static_cast<float>(3.0 - 10.0 * static_cast<double>(0.3f)));
  EXPECT_LT(s.remainder, 0.0f);
  // After the data section: the diagnostic line and " ", nothing more.
  const std::string text = ScreenText(r);
  // The diagnostic line carries the stop's numbers in fixed-width fields. It follows the last data
  // line "  0.3--10," and is followed by one empty line, which the ends_with check pins exactly.
  const std::string zones =
      " 1             6             10           -1.192093E-07"
      "                3             .3            10";
  EXPECT_TRUE(text.ends_with("  0.3--10,\n" + zones + "\n\n")) << text;
}

// ---- A remainder between two loads ----

TEST(CargoLoadRemainder, RoundedDownNeverHandsOutLoadThatIsNotThere) {
  CargoLoadInput input = CargoLoadExampleInput(Example("half_weight_remainder"));
  const CargoLoadResult r = SolveCargoLoad(input);
  ASSERT_EQ(r.outcome, CargoLoadOutcome::kOptimal);
  // The same tables with the remainder 2.5 rounded to the nearest load (3) would load
  // one piece of 1.5 and three of 1: 4.5 on a limit of 4.
  core::StageTableProblem problem;
  // Rebuilds the same stage-table problem straight from the solved model, so only the remainder
  // rounding differs between the two runs.
  problem.n = r.model.n;
  problem.b = r.model.w;
  problem.weights = r.model.weight;
  problem.values = CargoLoadValueTable(r.model);
  problem.epsilon = kCargoLoadEpsilon;
  EXPECT_EQ(core::RunStageTable(problem).maximum, 4.5f);
  // With rounding down, the remainder 2.5 lands on state 2 rather than 3, and the best load stays
  // at the limit of 4. The solver itself must use this setting, as the next check shows.
  problem.remainderRoundsDown = true;
  EXPECT_EQ(core::RunStageTable(problem).maximum, 4.0f);
  EXPECT_EQ(r.engine.maximum, 4.0f);
}

// ---- The mode flag ----

struct ModeCase {
  std::string name;
  std::string text;
  bool byValue;
};

class CargoLoadModeTest : public ::testing::TestWithParam<ModeCase> {};

// Only an integer part of exactly 1 selects "by value": "1" and "1.5" do, while "0.9", "2", "" and
// blanks do not. In by_value, the weights 3, 4 and 5 carry values 4, 5 and 7 under a limit of 10.
// By value, 4 + 5 with values 5 + 7 gives 12. By weight, the best fill is the whole limit, 10.
TEST_P(CargoLoadModeTest, IntegerPartOneMeansByValue) {
  CargoLoadInput input = CargoLoadExampleInput(Example("by_value"));
  input.cells[kCargoLoadModeBox] = GetParam().text;
  const CargoLoadResult r = SolveCargoLoad(input);
  ASSERT_EQ(r.outcome, CargoLoadOutcome::kOptimal);
  EXPECT_EQ(r.model.byValue, GetParam().byValue);
  EXPECT_EQ(r.engine.maximum, GetParam().byValue ? 12.0f : 10.0f);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Flags, CargoLoadModeTest,
                         ::testing::Values(ModeCase{"one", "1", true},
                                           ModeCase{"one_and_a_half", "1.5", true},
                                           ModeCase{"nought_nine", "0.9", false},
                                           ModeCase{"two", "2", false},
                                           ModeCase{"empty", "", false},
                                           ModeCase{"blanks", "  ", false}),
                         [](const auto& info) { return info.param.name; });
// clang-format on

// ---- Limits: CargoLoadLimits names the box as the screen shows it; the results page says
// the same in one red line, with no printer copy ----

struct LimitCase {
  std::string name;
  int box;  // 139: N, 140: W, else a data box
  std::string text;
  std::string message;  // empty: accepted
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class CargoLoadLimitTest : public ::testing::TestWithParam<LimitCase> {};

// The print flag is set to "1" so that every rejected case also proves a fault suppresses the
// printer copy. Boxes 139 and 140 go to the count and limit fields, and any other box number goes
// to a cell.
TEST_P(CargoLoadLimitTest, RedMessageNamesTheBox) {
  const LimitCase& c = GetParam();
  CargoLoadInput input = CargoLoadExampleInput(Example("by_weight"));
  input.printFlag = "1";
  if (c.box == kCargoLoadCountBox)
    input.count = c.text;
  else if (c.box == kCargoLoadLimitBox)
    input.limit = c.text;
  else
    input.cells.at(c.box) = c.text;
  const CargoLoadResult r = SolveCargoLoad(input);
  if (c.message.empty()) {
    // googletest evaluates the streamed message only when the expectation fails, which is exactly
    // when fault holds a value, so the dereference is never made on an empty fault.
    EXPECT_FALSE(r.fault.has_value()) << core::BoxFaultMessage(*r.fault);
    return;
  }
  ASSERT_TRUE(r.fault.has_value());
  EXPECT_EQ(r.fault->box, c.box);
  // The entry screen sees every fault but a weight too small for W, which needs W too.
  EXPECT_EQ(CheckLimits(input).has_value(), c.message.find("太小") == std::string::npos);
  SlotFolder folder;
  const core::SlotFile file = folder.Write("CARGOLOAD5.dat", CargoLoadRecords(input));
  const core::ResultsOutput output = CargoLoadResults(file);
  // The results page must show exactly one red line, and its words must equal the entry-screen
  // message.
  EXPECT_EQ(RedLines(output.screen), std::vector<std::string>{c.message});
  EXPECT_FALSE(output.printer.has_value());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boxes, CargoLoadLimitTest,
    ::testing::Values(
        LimitCase{"kinds_letters", 139, "abc", "货物品种数必须是 1 到 40 的整数（输入的是“abc”）"},
        LimitCase{"kinds_empty", 139, "", "货物品种数未填写"},
        LimitCase{"kinds_41", 139, "41", "货物品种数必须是 1 到 40 的整数（输入的是“41”）"},
        LimitCase{"kinds_0", 139, "0", "货物品种数必须是 1 到 40 的整数（输入的是“0”）"},
        LimitCase{"kinds_1", 139, "1", ""},
        LimitCase{"kinds_fraction", 139, "2.5", "货物品种数必须是 1 到 40 的整数（输入的是“2.5”）"},
        LimitCase{"kinds_beyond_double", 139, "1E400", "货物品种数必须是 1 到 40 的整数（输入的是“1E400”）"},
        LimitCase{"limit_letters", 140, "十", "装载量上限必须是 0 到 128 的整数（输入的是“十”）"},
        LimitCase{"limit_129", 140, "129", "装载量上限必须是 0 到 128 的整数（输入的是“129”）"},
        LimitCase{"limit_128", 140, "128", ""},
        LimitCase{"limit_negative", 140, "-3", "装载量上限必须是 0 到 128 的整数（输入的是“-3”）"},
        LimitCase{"limit_empty", 140, " ", "装载量上限未填写"},
        LimitCase{"mode_letters", 16, "yes", "标志必须是 -1E15 到 1E15 之间的数（输入的是“yes”）"},
        LimitCase{"mode_empty", 16, "", ""},
        LimitCase{"mode_too_large", 16, "1E300", "标志必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）"},
        LimitCase{"weight_zero", 21, "0", "第1种货物的重量必须是大于 0 且不大于 1E15 的数（输入的是“0”）"},
        LimitCase{"weight_negative", 23, "-4", "第2种货物的重量必须是大于 0 且不大于 1E15 的数（输入的是“-4”）"},
        LimitCase{"weight_empty", 25, "", "第3种货物的重量未填写"},
        LimitCase{"weight_letters", 21, "3kg", "第1种货物的重量必须是大于 0 且不大于 1E15 的数（输入的是“3kg”）"},
        LimitCase{"weight_fraction", 21, "1.5", ""},
        LimitCase{"weight_too_large", 21, "2E15", "第1种货物的重量必须是大于 0 且不大于 1E15 的数（输入的是“2E15”）"},
        // Above 0, but 0 in single precision: more pieces fit than any table holds.
        LimitCase{"weight_below_single", 21, "1E-50",
                  "第1种货物的重量太小，可装件数超过 100000（输入的是“1E-50”）"},
        LimitCase{"weight_too_small", 21, "0.00001",
                  "第1种货物的重量太小，可装件数超过 100000（输入的是“0.00001”）"},
        LimitCase{"count_letters", 22, "two", "第1种货物的件数/价值必须是 -1E15 到 1E15 之间的数（输入的是“two”）"},
        LimitCase{"count_empty", 26, "", "第3种货物的件数/价值未填写"},
        LimitCase{"count_at_the_edge", 26, "-1E15", ""},
        LimitCase{"count_beyond_double", 26, "1E400", "第3种货物的件数/价值必须是 -1E15 到 1E15 之间的数（输入的是“1E400”）"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(CargoLoadLimits, FortyKindsFillTheSlotFile) {
  // Weights i % 9 + 2 run from 2 to 10 and amounts i % 4 from 0 to 3. All 40 kinds must survive
  // the slot file without a red line, and the loading fills the limit of 128 exactly.
  CargoLoadInput input;
  input.count = "40";
  input.limit = "128";
  for (int i = 1; i <= 40; ++i) {
    input.cells[CargoLoadWeightBox(i)] = std::to_string(i % 9 + 2);
    input.cells[CargoLoadAmountBox(i)] = std::to_string(i % 4);
  }
  SlotFolder folder;
  const core::SlotFile file = folder.Write("CARGOLOAD5.dat", CargoLoadRecords(input));
  const core::ResultsOutput output = CargoLoadResults(file);
  EXPECT_TRUE(RedLines(output.screen).empty());
  const CargoLoadResult r = SolveCargoLoad(input);
  ASSERT_EQ(r.outcome, CargoLoadOutcome::kOptimal);
  EXPECT_EQ(r.engine.maximum, 128.0f);
}

// Builds four records of 128 zero bytes and sets 0x7F at the first byte of record 4. The file
// still opens, and the fault must come out as exactly one red line.
TEST(CargoLoadFiles, DamagedRecordIsARedLine) {
  SlotFolder folder;
  const auto path = folder.Path("CARGOLOAD5.dat");
  {
    std::ofstream out(path, std::ios::binary);
    std::string record(128 * 4, '\0');
    record[128 * 3] = '\x7F';  // record 4 (the mode flag's): a count past the record
    out << record;
  }
  core::SlotError error;
  const auto file = core::SlotFile::Open(path, &error);
  ASSERT_TRUE(file.has_value());
  const core::ResultsOutput output = CargoLoadResults(*file);
  EXPECT_EQ(RedLines(output.screen).size(), 1u);
}

// ---- Property: the best loading over every loading ----

TEST(CargoLoadProperty, BestTotalOverEveryLoading) {
  // The fixed seed makes each trial reproducible. Up to 4 kinds and a limit of at most 12 keep the
  // exhaustive search small.
  std::mt19937 rng(4242);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int trial = 0; trial < 300; ++trial) {
    const int n = pick(1, 4);
    const int limit = pick(0, 12);
    const bool byValue = pick(0, 1) == 1;
    std::vector<int> weight(n), amount(n);
    CargoLoadExample e{"random", "随机", std::to_string(limit), byValue ? "1" : "0", {}, "0", false,
                       0,        {}};
    for (int i = 0; i < n; ++i) {
      weight[i] = pick(1, 6);
      // Values by value may be negative, from -2 to 9. Then leaving a kind out is the best choice,
      // and the engine must find that too.
      amount[i] = byValue ? pick(-2, 9) : pick(0, 3);
      e.kinds.push_back({std::to_string(weight[i]), std::to_string(amount[i])});
    }
    SCOPED_TRACE("trial " + std::to_string(trial));
    const CargoLoadResult r = SolveCargoLoad(CargoLoadExampleInput(e));
    ASSERT_EQ(r.outcome, CargoLoadOutcome::kOptimal);

    auto worth = [&](int i, int x) { return byValue ? amount[i] * x : weight[i] * x; };
    int best = 0;
    // Tries every count from 0 up to the cap for each kind while it still fits, and keeps the best
    // sum. best starts at 0 because the empty loading always fits.
    std::function<void(int, int, int)> search = [&](int i, int left, int sum) {
      if (i == n) {
        best = std::max(best, sum);
        return;
      }
      const int most = byValue ? 1 : amount[i];
      for (int x = 0; x <= most && x * weight[i] <= left; ++x) {
        search(i + 1, left - x * weight[i], sum + worth(i, x));
      }
    };
    search(0, limit, 0);
    EXPECT_EQ(r.engine.maximum, static_cast<float>(best));

    // Beyond the maximum, the engine's own decisions must respect the caps and the limit and must
    // reach the same best total.
    const std::vector<long long> x = Decisions(r);
    int load = 0;
    int total = 0;
    for (int i = 0; i < n; ++i) {
      EXPECT_LE(x[i], byValue ? 1 : amount[i]);
      load += weight[i] * static_cast<int>(x[i]);
      total += worth(i, static_cast<int>(x[i]));
    }
    EXPECT_LE(load, limit);
    EXPECT_EQ(total, best);
  }
}

// Weights in halves from 0.5 to 3 are exact in both float and double, so loads add up without
// rounding error and can be compared exactly.
TEST(CargoLoadProperty, WeightsInHalvesNeverOverload) {
  std::mt19937 rng(977);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int trial = 0; trial < 200; ++trial) {
    const int n = pick(1, 4);
    const int limit = pick(0, 10);
    std::vector<double> weight(n);
    std::vector<int> count(n);
    CargoLoadExample e{"random", "随机", std::to_string(limit), "0", {}, "0", false, 0, {}};
    for (int i = 0; i < n; ++i) {
      weight[i] = pick(1, 6) / 2.0;
      count[i] = pick(0, 4);
      e.kinds.push_back({core::PlainNumberText(weight[i]), std::to_string(count[i])});
    }
    SCOPED_TRACE("trial " + std::to_string(trial));
    const CargoLoadResult r = SolveCargoLoad(CargoLoadExampleInput(e));
    ASSERT_EQ(r.outcome, CargoLoadOutcome::kOptimal);

    double best = 0;
    std::function<void(int, double, double)> search = [&](int i, double left, double sum) {
      if (i == n) {
        best = std::max(best, sum);
        return;
      }
      // The same search in halves gives the true best. The engine works on whole-unit states with
      // the remainder rounded down, so it may fall below this but never above it.
      for (int x = 0; x <= count[i] && x * weight[i] <= left; ++x) {
        search(i + 1, left - x * weight[i], sum + x * weight[i]);
      }
    };
    search(0, limit, 0);

    // The loading keeps to the counts and the load limit, its weight is the reported
    // total, and no loading beats it by more than what whole-unit loads can lose.
    const std::vector<long long> x = Decisions(r);
    double load = 0;
    for (int i = 0; i < n; ++i) {
      EXPECT_LE(x[i], count[i]);
      load += weight[i] * static_cast<double>(x[i]);
    }
    EXPECT_LE(load, limit);
    // The weight of the engine's own loading must equal its reported maximum exactly. A report
    // that rounded up would show here.
    EXPECT_EQ(load, r.engine.maximum);
    EXPECT_LE(r.engine.maximum, best);
  }
}

}  // namespace
}  // namespace dp
