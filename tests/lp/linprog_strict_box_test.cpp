// LINPROG0 reads every box of the programme strictly: a box whose text is not one number is
// refused on every results page with one red line naming the box as the student sees it,
// nothing solved; a blank box reads 0, and blanks around a number are ignored. Checked through the
// results pages on a gh slot file, as report-dump prints them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report.h"
#include "core/slot_file.h"
#include "lp/linprog_examples.h"
#include "lp/linprog_method.h"
#include "lp/linprog_results.h"
#include "support/slot_test_support.h"

namespace {

using lp::LinprogInput;

// max 3x1 + 2x2, x1 + x2 <= 4, x1 + 3x2 <= 6: optimum 12 at (4, 0).
LinprogInput Worked() {
  return lp::LinprogExampleInput("例题", true, "0", {"3", "2"},
                                 {{{"1", "1"}, "<", "4"}, {{"1", "3"}, "<", "6"}});
}

struct BoxCase {
  std::string name;
  int box;           // 0: the big-M flag
  std::string text;  // what the box holds
  std::string red;   // the one red line; empty: solved like `same`
  std::string same;  // the clean number the text reads as
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

std::string Text(const LinprogInput& input, int box) {
  return box == 0 ? input.bigMFlag : input.boxes[box];
}
void SetText(LinprogInput& input, int box, const std::string& text) {
  (box == 0 ? input.bigMFlag : input.boxes[box]) = text;
}

std::vector<std::pair<int, core::Record>> Records(const LinprogInput& in) {
  return core::CellRecords(
      core::Record{in.variables, in.constraints, in.title, in.bigMFlag, in.sense}, in.boxes,
      lp::kLastRecord);
}

class StrictBox : public testing::TestWithParam<BoxCase> {};

TEST_P(StrictBox, EveryResultsPage) {
  const BoxCase& c = GetParam();
  LinprogInput input = Worked();
  ASSERT_FALSE(Text(input, c.box).empty());
  SetText(input, c.box, c.text);
  slot_test::SlotFolder folder;
  const core::SlotFile file = folder.Write("gh5.dat", Records(input));
  LinprogInput clean = Worked();
  SetText(clean, c.box, c.same);
  for (const core::ResultsPage& page : lp::LinprogPages()) {
    SCOPED_TRACE(page.screen);
    const core::ResultsOutput output = page.compute(file);
    const std::string dump = slot_test::DumpText(output);
    const std::vector<std::string> red = slot_test::RedLines(output.screen);
    if (!c.red.empty()) {
      EXPECT_EQ(red, std::vector<std::string>{c.red}) << dump;
      EXPECT_EQ(dump.find("目标函数值"), std::string::npos) << dump;
      EXPECT_EQ(dump.find("原始数据"), std::string::npos) << dump;
      continue;
    }
    for (const std::string& line : red) EXPECT_EQ(line.find("无法求解"), std::string::npos) << line;
    EXPECT_NE(dump.find("目标函数值"), std::string::npos) << dump;
  }
  if (c.red.empty()) {
    // The same numbers as with the clean text, on every solver.
    for (lp::Solver solver :
         {lp::Solver::kTableau, lp::Solver::kDisplay, lp::Solver::kBigM, lp::Solver::kCorrected}) {
      const lp::LinprogResult got = lp::SolveLinprog(input, solver);
      const lp::LinprogResult want = lp::SolveLinprog(clean, solver);
      EXPECT_EQ(got.outcome, want.outcome);
      EXPECT_EQ(got.objective, want.objective);
      EXPECT_EQ(got.values, want.values);
    }
  }
}

std::string NotNumber(const std::string& where, const std::string& text) {
  return where + "必须是 -1E15 到 1E15 之间的数（输入的是“" + text + "”）";
}

const int kRhs2 = lp::RhsBox(2, 2);  // 64

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boxes, StrictBox,
    testing::Values(
        BoxCase{"cost_letters", 1, "abc", NotNumber("第1个目标函数系数", "abc"), ""},
        BoxCase{"cost_digit_and_letter_o", 2, "1o", NotNumber("第2个目标函数系数", "1o"), ""},
        BoxCase{"cost_number_then_letters", 1, "3abc", NotNumber("第1个目标函数系数", "3abc"), ""},
        BoxCase{"cost_blank", 2, " ", "", "0"},
        BoxCase{"cost_empty", 2, "", "", "0"},
        BoxCase{"cost_blanks_around", 1, "  3.5 ", "", "3.5"},
        BoxCase{"coefficient_letters", 31, "abc", NotNumber("第1个约束条件的第1个系数", "abc"), ""},
        BoxCase{"coefficient_digit_and_letter_o", 62, "1o", NotNumber("第2个约束条件的第2个系数", "1o"), ""},
        BoxCase{"coefficient_blank", 62, "  ", "", "0"},
        BoxCase{"coefficient_blanks_around", 61, " 1 ", "", "1"},
        BoxCase{"rhs_number_then_letters", kRhs2, "6abc", NotNumber("第2个约束条件的右端常数", "6abc"), ""},
        BoxCase{"rhs_blanks_around", kRhs2, " 6 ", "", "6"},
        BoxCase{"big_m_flag_letters", 0, "x", NotNumber("大Ｍ标志", "x"), ""},
        BoxCase{"big_m_flag_blank", 0, " ", "", "0"}),
    [](const testing::TestParamInfo<BoxCase>& info) { return info.param.name; });
// clang-format on

struct CountCase {
  std::string name;
  std::string variables;
  std::string constraints;
  std::string red;
};

class StrictCount : public testing::TestWithParam<CountCase> {};

TEST_P(StrictCount, RefusedOnEveryResultsPage) {
  const CountCase& c = GetParam();
  LinprogInput input = Worked();
  input.variables = c.variables;
  input.constraints = c.constraints;
  slot_test::SlotFolder folder;
  const core::SlotFile file = folder.Write("gh5.dat", Records(input));
  for (const core::ResultsPage& page : lp::LinprogPages()) {
    const core::ResultsOutput output = page.compute(file);
    EXPECT_EQ(slot_test::RedLines(output.screen), std::vector<std::string>{c.red}) << page.screen;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Counts, StrictCount,
    testing::Values(
        CountCase{"variables_number_then_letters", "2abc", "2",
                  "变量个数必须是 1 到 28 的整数（输入的是“2abc”）"},
        CountCase{"constraints_digit_and_letter_o", "2", "1o",
                  "约束条件个数必须是 1 到 22 的整数（输入的是“1o”）"}),
    [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });
// clang-format on

TEST(StrictCount, BlanksAroundACountAreIgnored) {
  LinprogInput input = Worked();
  input.variables = " 2 ";
  input.constraints = "2  ";
  const lp::LinprogResult r = lp::SolveLinprog(input, lp::Solver::kBigM);
  EXPECT_EQ(r.outcome, lp::Outcome::kOptimal);
  EXPECT_FLOAT_EQ(static_cast<float>(r.objective), 12.0f);
}

}  // namespace
