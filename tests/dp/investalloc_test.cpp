// INVESTALLOC: the worked examples (numbers and golden reports), the limits checked before
// the engine runs, the printer copy, damaged files, and a property test against an
// exhaustive search over all allocations.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "dp/investalloc_examples.h"
#include "dp/investalloc_method.h"
#include "dp/investalloc_report.h"
#include "dp/investalloc_results.h"
#include "support/slot_test_support.h"

namespace dp {

void PrintTo(const InvestAllocExample& e, std::ostream* os) { *os << e.name; }

namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

std::vector<long long> Decisions(const InvestAllocResult& r) {
  std::vector<long long> x(r.engine.lines.size());
  for (const auto& line : r.engine.lines) x.at(line.stage - 1) = line.x;
  return x;
}

const InvestAllocExample& Example(const std::string& name) {
  for (const auto& e : InvestAllocExamples()) {
    if (e.name == name) return e;
  }
  throw std::runtime_error("no example " + name);
}

// ---- Worked examples: numbers and golden reports ----

class InvestAllocExampleTest : public ::testing::TestWithParam<InvestAllocExample> {};

TEST_P(InvestAllocExampleTest, SolvesToTheExpectedAnswer) {
  const InvestAllocExample& e = GetParam();
  const InvestAllocResult r = SolveInvestAlloc(InvestAllocExampleInput(e));
  ASSERT_EQ(r.outcome, InvestAllocOutcome::kOptimal);
  EXPECT_EQ(r.engine.maximum, e.maximum);
  EXPECT_EQ(Decisions(r), e.x);
  // The decisions invest at most M units and bring the reported profit.
  long long used = 0;
  double profit = 0;
  for (size_t j = 0; j < e.x.size(); ++j) {
    used += e.x[j];
    profit += core::ParseNumber(e.profit[j].at(static_cast<size_t>(e.x[j])));
  }
  EXPECT_LE(used, core::ParseNumber(e.units));
  EXPECT_EQ(profit, e.maximum);
}

TEST_P(InvestAllocExampleTest, ReportMatchesGolden) {
  const InvestAllocExample& e = GetParam();
  SlotFolder folder;
  const core::SlotFile file =
      folder.Write("investalloc5.dat", InvestAllocRecords(InvestAllocExampleInput(e)));
  const core::ResultsOutput output = InvestAllocResults(file);
  EXPECT_TRUE(RedLines(output.screen).empty());
  EXPECT_EQ(output.printer.has_value(), e.printFlag == "1");
  ExpectGolden("investalloc_" + e.name, DumpText(output));
}

INSTANTIATE_TEST_SUITE_P(Examples, InvestAllocExampleTest,
                         ::testing::ValuesIn(InvestAllocExamples()),
                         [](const auto& info) { return info.param.name; });

TEST(InvestAllocReport, WorkedExampleLinesReadExactly) {
  const InvestAllocResult r = SolveInvestAlloc(InvestAllocExampleInput(Example("worked_example")));
  core::Report screen;
  WriteInvestAllocReport(r, screen);
  const std::string text = core::ReportToText(screen);
  for (const std::string line : {
           "    原始数据：N= 4    M= 4",
           "     0   15   20   24   27",
           "  投资分配计算结果:有 4 个项目可供选择,每项目投资有 5 种状态。",
           "  最佳投资方案的投资利润值： 42",
           "   阶段I= 4   函数最大值Z= 42                     x( 4 )= 0",
           "   阶段I= 1   函数最大值Z= 15                     x( 1 )= 1",
       }) {
    EXPECT_NE(text.find(line + "\n"), std::string::npos) << line;
  }
}

// ---- Limits, checked before the engine runs ----

struct LimitCase {
  std::string name;
  int box;  // 139: N, 140: M, else a profit box
  std::string text;
  std::string message;    // empty: accepted
  bool fullFile = false;  // every profit box the file keeps filled (a size beyond the file)
  int faultBox = 0;       // the box named, where not the one typed in
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class InvestAllocLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(InvestAllocLimitTest, RedMessageNamesTheBox) {
  const LimitCase& c = GetParam();
  InvestAllocInput input = InvestAllocExampleInput(Example("worked_example"));
  input.printFlag = "1";
  if (c.fullFile) {
    for (int box = 1; box <= 100; ++box) input.cells.at(box) = "1";
  }
  if (c.box == kInvestAllocCountBox)
    input.count = c.text;
  else if (c.box == kInvestAllocUnitsBox)
    input.units = c.text;
  else
    input.cells.at(c.box) = c.text;
  const InvestAllocResult r = SolveInvestAlloc(input);
  if (c.message.empty()) {
    EXPECT_EQ(r.outcome, InvestAllocOutcome::kOptimal) << InvestAllocRefusal(r);
    return;
  }
  EXPECT_EQ(r.outcome, InvestAllocOutcome::kRefused);
  // The entry screen's check gives the same fault.
  if (r.fault) {
    const std::optional<core::BoxFault> fault = CheckLimits(input);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->box, c.faultBox != 0 ? c.faultBox : c.box);
    EXPECT_EQ(core::BoxFaultMessage(*fault), c.message);
  }
  SlotFolder folder;
  const core::SlotFile file = folder.Write("investalloc5.dat", InvestAllocRecords(input));
  const core::ResultsOutput output = InvestAllocResults(file);
  EXPECT_EQ(RedLines(output.screen), std::vector<std::string>{c.message});
  EXPECT_FALSE(output.printer.has_value());
}

// The worked example: N = 4 projects, M = 4 units, profits in boxes 1..20, five a project.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boxes, InvestAllocLimitTest,
    ::testing::Values(
        LimitCase{"count_letters", 139, "abc", "项目个数必须是 0 到 52 的整数（输入的是“abc”）"},
        LimitCase{"count_empty", 139, "", "项目个数未填写"},
        LimitCase{"count_negative", 139, "-1", "项目个数必须是 0 到 52 的整数（输入的是“-1”）"},
        LimitCase{"count_fraction", 139, "1.5", "项目个数必须是 0 到 52 的整数（输入的是“1.5”）"},
        LimitCase{"count_53", 139, "53", "项目个数必须是 0 到 52 的整数（输入的是“53”）"},
        LimitCase{"count_0", 139, "0", ""},
        LimitCase{"units_letters", 140, "x", "投资总额必须是 0 到 24 的整数，项目个数为 4 时利润表最多 100 个数（输入的是“x”）"},
        LimitCase{"units_empty", 140, "", "投资总额未填写"},
        LimitCase{"units_65", 140, "65", "投资总额必须是 0 到 24 的整数，项目个数为 4 时利润表最多 100 个数（输入的是“65”）"},
        LimitCase{"units_beyond_double", 140, "1E400", "投资总额必须是 0 到 24 的整数，项目个数为 4 时利润表最多 100 个数（输入的是“1E400”）"},
        // N(M+1) profits must fit the file's 100 boxes: the counts are refused before any
        // profit is read, whether the boxes are filled or not.
        LimitCase{"units_fill_more_than_the_file", 140, "64",
                  "投资总额必须是 0 到 24 的整数，项目个数为 4 时利润表最多 100 个数（输入的是“64”）", true},
        LimitCase{"units_one_more_than_the_file", 140, "25",
                  "投资总额必须是 0 到 24 的整数，项目个数为 4 时利润表最多 100 个数（输入的是“25”）"},
        LimitCase{"units_fill_the_file", 140, "24", "", true},
        LimitCase{"projects_fill_more_than_the_file", 139, "21",
                  "投资总额必须是 0 到 3 的整数，项目个数为 21 时利润表最多 100 个数（输入的是“4”）", true, 140},
        // 52 projects leave no room for one unit: the count is refused, in its own box.
        LimitCase{"projects_beyond_the_file_with_blanks", 139, "52",
                  "项目个数必须是 0 到 50 的整数，投资总额至少为 1 时利润表最多 100 个数（输入的是“52”）"},
        LimitCase{"projects_fill_the_file", 139, "20", "", true},
        LimitCase{"profit_letters", 7, "abc", "项目2的第2个利润必须是 -1E15 到 1E15 之间的数（输入的是“abc”）"},
        LimitCase{"profit_empty", 20, "", "项目4的第5个利润未填写"},
        LimitCase{"profit_huge", 1, "-1E16", "项目1的第1个利润必须是 -1E15 到 1E15 之间的数（输入的是“-1E16”）"},
        LimitCase{"profit_at_the_edge", 1, "-1E15", ""}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// 21 projects of 5 profits need 105 boxes of the file's 100: the counts are refused as the
// entry screen checks them, before a profit is asked for, and the results page says the same.
TEST(InvestAllocLimits, ATableLargerThanTheFileIsRefusedByItsCounts) {
  InvestAllocInput input = InvestAllocExampleInput(Example("worked_example"));
  input.count = "21";
  const std::string said =
      "投资总额必须是 0 到 3 的整数，项目个数为 21 时利润表最多 100 个数（输入的是“4”）";
  const std::optional<core::BoxFault> fault = CheckLimits(input);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->box, kInvestAllocUnitsBox);
  EXPECT_EQ(core::BoxFaultMessage(*fault), said);
  EXPECT_EQ(InvestAllocRefusal(SolveInvestAlloc(input)), said);
}

TEST(InvestAllocLimits, BoxesAfterTheTableAreNotRead) {
  InvestAllocInput input = InvestAllocExampleInput(Example("worked_example"));
  input.cells[21] = "abc";  // beyond N(M+1) = 20
  EXPECT_EQ(SolveInvestAlloc(input).engine.maximum, 42.0f);
}

TEST(InvestAllocFiles, DamagedRecordIsARedLine) {
  SlotFolder folder;
  const auto path = folder.Path("investalloc5.dat");
  {
    std::ofstream out(path, std::ios::binary);
    std::string record(256, '\0');
    record[128] = '\x7F';  // record 2: a byte count that runs past the record
    out << record;
  }
  core::SlotError error;
  const auto file = core::SlotFile::Open(path, &error);
  ASSERT_TRUE(file.has_value());
  const core::ResultsOutput output = InvestAllocResults(*file);
  EXPECT_EQ(RedLines(output.screen).size(), 1u);
  EXPECT_FALSE(output.printer.has_value());
}

// ---- Property: the largest profit over every allocation ----

TEST(InvestAllocProperty, LargestProfitOverEveryAllocation) {
  std::mt19937 rng(7031);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int trial = 0; trial < 300; ++trial) {
    const int n = pick(1, 4);
    const int m = pick(0, 6);
    std::vector<std::vector<int>> profit(static_cast<size_t>(n), std::vector<int>(m + 1));
    InvestAllocExample e{"random", "随机", std::to_string(n), std::to_string(m), {}, "0", 0, {}};
    for (auto& row : profit) {
      std::vector<std::string> texts;
      for (int x = 0; x <= m; ++x) {
        row[x] = x == 0 ? pick(-3, 3) : pick(-5, 12);
        texts.push_back(std::to_string(row[x]));
      }
      e.profit.push_back(texts);
    }
    SCOPED_TRACE("trial " + std::to_string(trial));
    const InvestAllocResult r = SolveInvestAlloc(InvestAllocExampleInput(e));
    ASSERT_EQ(r.outcome, InvestAllocOutcome::kOptimal);

    int best = std::numeric_limits<int>::min();
    std::function<void(int, int, int)> search = [&](int j, int left, int sum) {
      if (j == n) {
        best = std::max(best, sum);
        return;
      }
      for (int u = 0; u <= left; ++u) search(j + 1, left - u, sum + profit[j][u]);
    };
    search(0, m, 0);
    EXPECT_EQ(r.engine.maximum, static_cast<float>(best));

    const std::vector<long long> decisions = Decisions(r);
    long long used = 0;
    int total = 0;
    for (int j = 0; j < n; ++j) {
      used += decisions[j];
      total += profit[j][decisions[j]];
    }
    EXPECT_LE(used, m);
    EXPECT_EQ(total, best);
  }
}

}  // namespace
}  // namespace dp
