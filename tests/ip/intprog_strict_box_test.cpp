// INTPROG0 reads every box strictly on its three roads (Form8's grid on the Zgh file, the
// equality grids' Zghs and Zs files): a box whose text is not one number is refused with one red
// line naming the box and nothing is solved; a blank box reads 0, and blanks around a number
// are ignored. Checked through the results pages, as report-dump prints them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/report.h"
#include "core/slot_file.h"
#include "ip/equality_grid_examples.h"
#include "ip/equality_grid_input.h"
#include "ip/equality_grid_results.h"
#include "ip/gomory_examples.h"
#include "ip/gomory_method.h"
#include "ip/gomory_results.h"
#include "support/slot_test_support.h"

namespace {

// A box text and what it reads as: refused (the red line says so) or the same as `same`.
struct BoxCase {
  std::string name;
  int box;
  std::string text;
  std::string red;   // the red line; empty: not refused
  std::string same;  // when not refused: the clean number the text reads as
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

std::string Name(const testing::TestParamInfo<BoxCase>& info) { return info.param.name; }

// Every page of a road on one slot file: the one red line of a refusal, or no red line and
// a solved report.
void ExpectPages(const std::vector<core::ResultsPage>& pages, const core::SlotFile& file,
                 const std::string& red) {
  for (const core::ResultsPage& page : pages) {
    SCOPED_TRACE(page.screen);
    const core::ResultsOutput output = page.compute(file);
    const std::string dump = slot_test::DumpText(output);
    if (!red.empty()) {
      EXPECT_EQ(slot_test::RedLines(output.screen), std::vector<std::string>{red}) << dump;
      EXPECT_EQ(dump.find("原始数据"), std::string::npos) << dump;
      EXPECT_EQ(dump.find("最优解"), std::string::npos) << dump;
      EXPECT_FALSE(output.printer.has_value());
    } else {
      // The reports draw some of their own lines in red; none of them is a refusal.
      for (const std::string& line : slot_test::RedLines(output.screen)) {
        EXPECT_EQ(line.find("无法求解"), std::string::npos) << line;
        EXPECT_EQ(line.find("文本框"), std::string::npos) << line;
        EXPECT_EQ(line.find("超出范围"), std::string::npos) << line;
      }
      EXPECT_NE(dump.find("最优解"), std::string::npos) << dump;
    }
  }
}

// ---- Form8's grid (the Zgh file; Form9 to Form11) -----------------------------------------

lp::LinprogInput NewGridBase() { return ip::GomoryInputFor(ip::GomoryExamples().front()); }

class NewGridBox : public testing::TestWithParam<BoxCase> {};

TEST_P(NewGridBox, EveryResultsPage) {
  const BoxCase& c = GetParam();
  lp::LinprogInput input = NewGridBase();
  ASSERT_FALSE(input.boxes[c.box].empty()) << "the case must change a box of the problem";
  input.boxes[c.box] = c.text;
  slot_test::SlotFolder folder;
  const core::SlotFile file = folder.Write(
      "Zgh5.dat", core::CellRecords(core::Record{input.variables, input.constraints, input.title,
                                                 input.bigMFlag, input.sense},
                                    input.boxes, lp::kLastRecord));
  ExpectPages(ip::IntprogGomoryPages(), file, c.red);
  if (c.red.empty()) {
    lp::LinprogInput clean = NewGridBase();
    clean.boxes[c.box] = c.same;
    const ip::GomoryResult got = ip::SolveGomory(input, ip::GomoryScreen::kForm9);
    const ip::GomoryResult want = ip::SolveGomory(clean, ip::GomoryScreen::kForm9);
    EXPECT_EQ(got.linearEnd, want.linearEnd);
    EXPECT_EQ(got.integerEnd, want.integerEnd);
    EXPECT_EQ(got.linearObjective, want.linearObjective);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, NewGridBox,
    testing::Values(
        BoxCase{"cost_letters", 1, "abc",
                "第1个目标函数系数必须是 -1E15 到 1E15 之间的数（输入的是“abc”）", ""},
        BoxCase{"cost_digit_and_letter_o", 2, "1o",
                "第2个目标函数系数必须是 -1E15 到 1E15 之间的数（输入的是“1o”）", ""},
        BoxCase{"row_number_then_letters", 31, "3abc",
                "第1个约束条件的第1个系数必须是 -1E15 到 1E15 之间的数（输入的是“3abc”）", ""},
        BoxCase{"row_blank", 61, " ", "", "0"}, BoxCase{"cost_blanks_around", 1, " 5 ", "", "5"}),
    Name);

// ---- The equality grids (Form3's Zghs file, Form6's Zs file; Form4 and Form5) --------------

ip::EqualityGridInput GridBase() { return ip::EqualityGridExamples()[0].input; }

class EqualityGridBox : public testing::TestWithParam<BoxCase> {};

TEST_P(EqualityGridBox, EveryResultsPageOnBothFiles) {
  const BoxCase& c = GetParam();
  ip::EqualityGridInput input = GridBase();
  std::string* text = c.box == ip::kGridN0BoxIndex ? &input.n0Text : &input.boxes.at(c.box);
  ASSERT_FALSE(text->empty()) << "the case must change a box of the problem";
  *text = c.text;
  slot_test::SlotFolder folder;
  for (const char* name : {"Zghs5.dat", "Zs.dat"}) {
    SCOPED_TRACE(name);
    ExpectPages(ip::IntprogEqualityGridPages(), folder.Write(name, ip::EqualityGridRecords(input)),
                c.red);
  }
  if (c.red.empty()) {
    ip::EqualityGridInput clean = GridBase();
    (c.box == ip::kGridN0BoxIndex ? clean.n0Text : clean.boxes.at(c.box)) = c.same;
    const ip::EqualityGridProblem got = ip::MakeEqualityGridProblem(input);
    const ip::EqualityGridProblem want = ip::MakeEqualityGridProblem(clean);
    EXPECT_EQ(got.cost, want.cost);
    EXPECT_EQ(got.row, want.row);
    EXPECT_EQ(got.n0, want.n0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EqualityGridBox,
    testing::Values(
        BoxCase{"objective_letters", 1, "abc",
                "第1个目标函数系数必须是 -1E15 到 1E15 之间的数（输入的是“abc”）", ""},
        BoxCase{"objective_digit_and_letter_o", 2, "1o",
                "第2个目标函数系数必须是 -1E15 到 1E15 之间的数（输入的是“1o”）", ""},
        BoxCase{"row_number_then_letters", 21, "3abc",
                "约束方程矩阵第1行第1列必须是 -1E15 到 1E15 之间的数（输入的是“3abc”）", ""},
        BoxCase{"rhs_digit_and_letter_o", 45, "1o",
                "约束方程矩阵第2行第5列必须是 -1E15 到 1E15 之间的数（输入的是“1o”）", ""},
        BoxCase{"n0_number_then_letters", ip::kGridN0BoxIndex, "2abc",
                "原始变量个数必须是 1 到 4 的整数（输入的是“2abc”）", ""},
        BoxCase{"row_blank", 22, "  ", "", "0"}, BoxCase{"rhs_blanks_around", 45, " 11 ", "", "11"},
        BoxCase{"n0_blanks_around", ip::kGridN0BoxIndex, " 2 ", "", "2"}),
    Name);

// N and M: text that is not one whole number is refused as the count's range says.
TEST(EqualityGridCount, NumberThenLettersIsRefused) {
  const std::vector<std::pair<std::function<void(ip::EqualityGridInput&)>, std::string>> cases = {
      {[](ip::EqualityGridInput& in) { in.nText = "4abc"; },
       "变量个数必须是 1 到 19 的整数（输入的是“4abc”）"},
      {[](ip::EqualityGridInput& in) { in.mText = "2o"; },
       "约束条件个数必须是 1 到 19 的整数（输入的是“2o”）"},
  };
  for (const auto& [change, red] : cases) {
    ip::EqualityGridInput input = GridBase();
    change(input);
    slot_test::SlotFolder folder;
    ExpectPages(ip::IntprogEqualityGridPages(),
                folder.Write("Zghs5.dat", ip::EqualityGridRecords(input)), red);
  }
}

}  // namespace
