// NLPROG1: the example workbook through the in-memory workbook (numbers and the golden
// report), the term printing rules, the limits named by cell, and values never above 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dp/dynprog_method.h"
#include "edition_test_support.h"
#include "spreadsheet/nlprog1_edition.h"
#include "support/slot_test_support.h"

namespace spreadsheet {
namespace {

using sheet_test::SheetFrom;
using sheet_test::ShippedExample;

std::vector<long long> Decisions(const dp::DynprogResult& r) {
  std::vector<long long> x(r.engine.lines.size());
  for (const auto& line : r.engine.lines) x.at(static_cast<size_t>(line.stage - 1)) = line.x;
  return x;
}

TEST(Nlprog1, TheExampleWorkbookGivesTwentyTwo) {
  auto workbook = ShippedExample("nlprog1/data/NLPROG0.txt");
  ASSERT_TRUE(workbook);
  const dp::DynprogInput input = ReadNlprogSheet(*workbook);
  EXPECT_EQ(input.cells.at(1), "2");
  EXPECT_EQ(input.cells.at(4), "10");  // B after a_1..a_3
  EXPECT_EQ(input.cells.at(25), "2");  // c_3 in box 19+2*3
  EXPECT_EQ(input.printFlag, "0");
  const dp::DynprogResult r = dp::SolveDynprog(input);
  ASSERT_EQ(r.outcome, dp::Outcome::kOptimal);
  EXPECT_EQ(r.engine.maximum, 22.0f);
  EXPECT_EQ(r.engine.bestCapacity, 10);
  EXPECT_EQ(Decisions(r), (std::vector<long long>{1, 2, 0}));
  ASSERT_EQ(r.engine.lines.size(), 3u);
  const float z[] = {22, 22, 4};
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(r.engine.lines[i].z, z[i]);
}

TEST(Nlprog1, TheExampleReport) {
  auto workbook = ShippedExample("nlprog1/data/NLPROG0.txt");
  ASSERT_TRUE(workbook);
  const core::ResultsOutput out = NlprogResults(*workbook);
  EXPECT_FALSE(out.printer);  // never a printer copy
  slot_test::ExpectGolden("nlprog1_worked_example", slot_test::DumpText(out));
}

// One variable: no " ＋ "; a power of 1.4 is printed but the values use the power 1.
TEST(Nlprog1, OneVariableAndAFractionalPower) {
  auto workbook = SheetFrom("A2: 1 | 单变量\nA5: 3 | 1.4\nA9: 2 | 5\n");
  const core::ResultsOutput out = NlprogResults(*workbook);
  const std::string text = slot_test::DumpText(out);
  EXPECT_NE(text.find("     MAX F = 3Ｘ↑1.4\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n         2Ｘ≤5\n"), std::string::npos) << text;
  const dp::DynprogResult r = dp::SolveDynprog(ReadNlprogSheet(*workbook));
  EXPECT_EQ(r.engine.maximum, 6.0f);  // x = 2, 3*2^1
}

TEST(Nlprog1, ValuesNeverAboveZeroGiveZero) {
  auto workbook = SheetFrom("A2: 2\nA5: -1 | 1 | 0 | 2\nA9: 1 | 1 | 4\n");
  const dp::DynprogResult r = dp::SolveDynprog(ReadNlprogSheet(*workbook));
  ASSERT_EQ(r.outcome, dp::Outcome::kOptimal);
  EXPECT_EQ(r.engine.maximum, 0.0f);
  EXPECT_EQ(Decisions(r), (std::vector<long long>{0, 0}));
}

TEST(Nlprog1, LimitsNameTheCell) {
  struct Case {
    const char* sheet;
    const char* red;  // nullptr: solved
  };
  // clang-format off
  const Case cases[] = {
      {"A2: 20",                               "变量个数必须是 1 到 19 的整数（单元格A2“20”）"},
      {"A2: 0",                                "变量个数必须是 1 到 19 的整数（单元格A2“0”）"},
      {"A2: x",                                "变量个数必须是 1 到 19 的整数（单元格A2“x”）"},
      {"B2: 题目",                             "变量个数未填写（单元格A2“”）"},
      {"A2: 2\nA5: 1|1|1|1\nA9: 1 | 0 | 5",    "约束不等式中X2的系数必须是 1 到 2147483647 的整数（单元格B9“0”）"},
      {"A2: 2\nA5: 1|1|1|1\nA9: 1 | 1.5 | 5",  "约束不等式中X2的系数必须是 1 到 2147483647 的整数（单元格B9“1.5”）"},
      {"A2: 2\nA5: 1|1|1|1\nA9: 1 | 1 | 65",   "约束不等式右端常数必须是 0 到 64 的整数（单元格C9“65”）"},
      {"A2: 2\nA5: 1|1|x|1\nA9: 1 | 1 | 6",    "目标函数中X2的系数必须是 -32768 到 32767 的整数（单元格C5“x”）"},
      {"A2: 2\nA5: 1|1|1|-1\nA9: 1 | 1 | 6",   "目标函数中X2的幂指数必须是 0 到 32767 的整数（单元格D5“-1”）"},
      {"A2: 2\nA5: 1|1|1|1E400\nA9: 1 | 1 | 6", "目标函数中X2的幂指数必须是 0 到 32767 的整数（单元格D5“1E400”）"},
      // Every cell holds, but 2 * 64^60 passes single precision: both cells of the term named.
      {"A2: 1\nA5: 2|60\nA9: 1 | 64",          "目标函数值超出单精度数的范围（单元格A5“2”，单元格B5“60”）"},
      // The edges: n = 1 and B = 64, with values that fit.
      {"A2: 1\nA5: 2|20\nA9: 1 | 64",          nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto workbook = SheetFrom(c.sheet);
    const core::ResultsOutput out = NlprogResults(*workbook);
    const std::vector<std::string> red = slot_test::RedLines(out.screen);
    if (!c.red) {
      EXPECT_TRUE(red.empty()) << c.sheet;
      continue;
    }
    EXPECT_EQ(red, std::vector<std::string>{c.red}) << c.sheet;
  }
}

}  // namespace
}  // namespace spreadsheet
