// DYNPROG: the worked examples (numbers and golden reports), the limits checked before
// the engine runs, the printer copy, damaged files, and a property test against brute force.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "core/slot_file.h"
#include "dp/dynprog_examples.h"
#include "dp/dynprog_method.h"
#include "dp/dynprog_report.h"
#include "dp/dynprog_results.h"
#include "support/slot_test_support.h"

namespace dp {

// Examples print by name in test output.
void PrintTo(const DynprogExample& e, std::ostream* os) { *os << e.name; }

namespace {

namespace fs = std::filesystem;
using slot_test::DumpText;

// The entry screen's save: DT5.dat holding `input`, in a fresh temporary folder.
class SlotFolder : public slot_test::SlotFolder {
 public:
  // Turns the input into records with DynprogRecords and writes them under the fixed name DT5.dat.
  // Every results check here therefore reads its data back through the same record layout that
  // DynprogResults parses, not through the input struct directly.
  core::SlotFile Write(const DynprogInput& input) const {
    return slot_test::SlotFolder::Write("DT5.dat", DynprogRecords(input));
  }
};

// Compares with tests/dp/dynprog_<stem>.txt; ORC_UPDATE_GOLDEN=1 rewrites it.
void ExpectGolden(const std::string& stem, const std::string& actual) {
  // Only adds the program's prefix, so the stem "refused_capacity" is compared with
  // dynprog_refused_capacity.txt.
  slot_test::ExpectGolden("dynprog_" + stem, actual);
}

// Places each line's decision at index stage - 1, so the vector comes out in stage order whatever
// order the engine lists its lines in. at() throws if a stage number falls outside 1..lines, so a
// gap or a repeat in the stage numbering stops the check instead of writing past the end.
std::vector<long long> Decisions(const DynprogResult& r) {
  std::vector<long long> x(r.engine.lines.size());
  for (const auto& line : r.engine.lines) x.at(line.stage - 1) = line.x;
  return x;
}

// ---- Worked examples: numbers and golden reports ----

class DynprogExampleTest : public ::testing::TestWithParam<DynprogExample> {};

// Besides the expected maximum and decisions, checks that the decisions fit the constraint,
// parsing a and b from their box text. For example, x = (1, 2, 0) with weights 2, 4, 3 uses 2 + 8
// = 10, exactly b = 10.
TEST_P(DynprogExampleTest, SolvesToTheExpectedAnswer) {
  const DynprogExample& e = GetParam();
  const DynprogResult r = SolveDynprog(DynprogExampleInput(e));
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  EXPECT_EQ(r.engine.maximum, e.maximum);
  EXPECT_EQ(Decisions(r), e.x);
  double used = 0;
  for (size_t j = 0; j < e.x.size(); ++j) used += core::ParseNumber(e.a[j]) * e.x[j];
  EXPECT_LE(used, core::ParseNumber(e.b));
}

// The example goes through a real slot file and the results page. Any red text would mean the page
// refused the data, so none is allowed before the dump is compared with the golden report.
TEST_P(DynprogExampleTest, ReportMatchesGolden) {
  const DynprogExample& e = GetParam();
  SlotFolder folder;
  const core::SlotFile file = folder.Write(DynprogExampleInput(e));
  const core::ResultsOutput output = DynprogResults(file);
  EXPECT_TRUE(core::TextsInColor(output.screen, core::kRed).empty());
  ExpectGolden(e.name, DumpText(output));
}

// The generator names each instance after its example, so example names must be unique and made
// only of letters, digits and underscores, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Examples, DynprogExampleTest, ::testing::ValuesIn(DynprogExamples()),
                         [](const auto& info) { return info.param.name; });

// Each find checks only that a line is present somewhere, not where. Exponents of 1 print with no
// ↑ mark, as "4Ｘ+9Ｘ" shows. The 11 states per stage match capacities 0 through b = 10.
TEST(DynprogReport, WorkedExampleLinesReadExactly) {
  const DynprogResult r = SolveDynprog(DynprogExampleInput(DynprogExamples().front()));
  core::Report report;
  WriteDynprogReport(r, report);
  const std::string text = core::ReportToText(report);
  EXPECT_NE(text.find("  目标： MAX  F=4Ｘ+9Ｘ+2Ｘ↑2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  约束条件：    2ｘ+4ｘ+3ｘ≤ 10\n"), std::string::npos) << text;
  // Report text drops the blanks at the end of a line.
  EXPECT_NE(text.find("分为 3 阶段进行,每阶段有 11 种状态。目标函数最大值： 22\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("   阶段I= 2 "), std::string::npos);
  EXPECT_NE(text.find("函数最大值Z= 22 "), std::string::npos);
  EXPECT_NE(text.find("        x( 2 )= 2\n"), std::string::npos);
  // A full rule of 79 '=' signs must stand alone on its own line.
  EXPECT_NE(text.find("\n" + std::string(79, '=') + "\n"), std::string::npos);
}

// ---- The print flag ----

struct PrintFlagCase {
  // Used only to name the instance in test output.
  const char* name;
  // Copied into input.printFlag as typed, blanks and all.
  const char* flag;
  // Whether the results must carry a printer copy.
  bool printed;
};
void PrintTo(const PrintFlagCase& c, std::ostream* os) { *os << c.name; }

class DynprogPrintFlag : public ::testing::TestWithParam<PrintFlagCase> {};

// The printer copy ends with an EndDoc op and carries the title but not the model. Its title line
// has no blank after the colon, while the screen's has one (see the check near the end of
// RedMessageNamesTheBox).
TEST_P(DynprogPrintFlag, PrinterCopyOnlyForExactlyOne) {
  DynprogInput input = DynprogExampleInput(DynprogExamples().front());
  input.printFlag = GetParam().flag;
  SlotFolder folder;
  const core::ResultsOutput output = DynprogResults(folder.Write(input));
  ASSERT_EQ(output.printer.has_value(), GetParam().printed);
  if (output.printer) {
    const auto& ops = output.printer->ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_TRUE(std::holds_alternative<core::op::EndDoc>(ops.back()));
    const std::string text = core::ReportToText(*output.printer);
    EXPECT_EQ(text.find("目标："), std::string::npos);  // no model on the printer
    EXPECT_NE(text.find("  题目:非线性整数规划例题"), std::string::npos) << text;
  }
}

// The flag counts as a number equal to one: "1", "1.0" and " 1" print. Zero, empty, "2", "1.5" and
// letters do not.
INSTANTIATE_TEST_SUITE_P(
    Flags, DynprogPrintFlag,
    ::testing::Values(PrintFlagCase{"One", "1", true}, PrintFlagCase{"OnePointZero", "1.0", true},
                      PrintFlagCase{"BlankOne", " 1", true}, PrintFlagCase{"Zero", "0", false},
                      PrintFlagCase{"Empty", "", false}, PrintFlagCase{"Two", "2", false},
                      PrintFlagCase{"OnePointFive", "1.5", false},
                      PrintFlagCase{"Letters", "yes", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Limits: DynprogLimits refuses a box by its name on the screen; the results page says
// the same in one red line, with no printer copy ----

struct BadCase {
  const char* name;
  // A plain function pointer, so each case can pass a lambda that captures nothing, which converts
  // to it.
  void (*change)(DynprogInput&);
  int box;              // the box refused; 0: every box holds, the values pass single precision
  // For box 0 cases the message comes from SolveDynprog's single-precision check, since
  // CheckLimits finds nothing.
  const char* message;  // the red line, exactly
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Returns a fresh copy each call, so each case changes its own input and never another's.
DynprogInput Worked() { return DynprogExampleInput(DynprogExamples().front()); }

class DynprogBadData : public ::testing::TestWithParam<BadCase> {};

// The print flag is forced to "1" so that the missing printer copy shows a refusal suppresses
// printing even when printing was asked for. The same message must come from DynprogRefusal and,
// as the only red line, from the results page. No stage lines may appear, but the title still
// does.
TEST_P(DynprogBadData, RedMessageNamesTheBox) {
  const BadCase& c = GetParam();
  DynprogInput input = Worked();
  input.printFlag = "1";
  c.change(input);
  const auto fault = CheckLimits(input);
  ASSERT_EQ(fault.has_value(), c.box != 0);
  if (fault) {
    EXPECT_EQ(fault->box, c.box);
  }
  const DynprogResult r = SolveDynprog(input);
  EXPECT_EQ(r.outcome, Outcome::kRefused);
  EXPECT_EQ(r.termBeyondSingle != 0, c.box == 0);
  EXPECT_EQ(DynprogRefusal(r), c.message);

  SlotFolder folder;
  const core::ResultsOutput output = DynprogResults(folder.Write(input));
  EXPECT_EQ(core::TextsInColor(output.screen, core::kRed), std::vector<std::string>{c.message});
  EXPECT_FALSE(output.printer.has_value());
  const std::string text = core::ReportToText(output.screen);
  EXPECT_EQ(text.find("阶段I="), std::string::npos);
  EXPECT_NE(text.find("  题目: 非线性整数规划例题"), std::string::npos);
}

// Sets the count and every box to one text, so the first box named shows which check runs first.
void SetAll(DynprogInput& in, const char* text) {
  in.count = text;
  for (auto& cell : in.cells) cell = text;
}

// The worked example has n = 3: a_1..a_3 in boxes 1..3, b in box 4, c_j and p_j in 21..26.
INSTANTIATE_TEST_SUITE_P(
    Limits, DynprogBadData,
    ::testing::Values(
        BadCase{"CountForty", [](DynprogInput& in) { in.count = "40"; }, 139,
                "变量个数必须是 1 到 19 的整数（输入的是“40”）"},
        BadCase{"CountZero", [](DynprogInput& in) { in.count = "0"; }, 139,
                "变量个数必须是 1 到 19 的整数（输入的是“0”）"},
        BadCase{"CountNotWhole", [](DynprogInput& in) { in.count = "2.5"; }, 139,
                "变量个数必须是 1 到 19 的整数（输入的是“2.5”）"},
        BadCase{"CountBlank", [](DynprogInput& in) { in.count = "  "; }, 139, "变量个数未填写"},
        BadCase{"CountHuge", [](DynprogInput& in) { in.count = "1E400"; }, 139,
                "变量个数必须是 1 到 19 的整数（输入的是“1E400”）"},
        BadCase{"LettersInCount", [](DynprogInput& in) { in.count = "three"; }, 139,
                "变量个数必须是 1 到 19 的整数（输入的是“three”）"},
        BadCase{"CountThenLetters", [](DynprogInput& in) { in.count = "3abc"; }, 139,
                "变量个数必须是 1 到 19 的整数（输入的是“3abc”）"},
        BadCase{"LettersEverywhere", [](DynprogInput& in) { SetAll(in, "abc"); }, 139,
                "变量个数必须是 1 到 19 的整数（输入的是“abc”）"},
        BadCase{"LettersInEveryDataBox",
                [](DynprogInput& in) {
                  // After SetAll the count is put back to a valid 3. The count passes, so box 1
                  // becomes the first box named.
                  SetAll(in, "abc");
                  in.count = "3";
                },
                1, "约束不等式中X1的系数必须是 1 到 2147483647 的整数（输入的是“abc”）"},
        BadCase{"EmptyWeight", [](DynprogInput& in) { in.cells[2] = ""; }, 2,
                "约束不等式中X2的系数未填写"},
        BadCase{"NegativeWeight", [](DynprogInput& in) { in.cells[3] = "-3"; }, 3,
                "约束不等式中X3的系数必须是 1 到 2147483647 的整数（输入的是“-3”）"},
        BadCase{"WeightNotWhole", [](DynprogInput& in) { in.cells[2] = "2.5"; }, 2,
                "约束不等式中X2的系数必须是 1 到 2147483647 的整数（输入的是“2.5”）"},
        BadCase{"WeightBelowOne", [](DynprogInput& in) { in.cells[1] = "0.5"; }, 1,
                "约束不等式中X1的系数必须是 1 到 2147483647 的整数（输入的是“0.5”）"},
        BadCase{"WeightBeyondThirtyTwoBits", [](DynprogInput& in) { in.cells[1] = "2147483648"; },
                1, "约束不等式中X1的系数必须是 1 到 2147483647 的整数（输入的是“2147483648”）"},
        BadCase{"WeightBeyondDouble", [](DynprogInput& in) { in.cells[1] = "1E400"; }, 1,
                "约束不等式中X1的系数必须是 1 到 2147483647 的整数（输入的是“1E400”）"},
        BadCase{"LettersInWeight", [](DynprogInput& in) { in.cells[2] = "x"; }, 2,
                "约束不等式中X2的系数必须是 1 到 2147483647 的整数（输入的是“x”）"},
        BadCase{"WeightWithTwoPoints", [](DynprogInput& in) { in.cells[3] = "3.0.1"; }, 3,
                "约束不等式中X3的系数必须是 1 到 2147483647 的整数（输入的是“3.0.1”）"},
        BadCase{"CapacityFiveHundred", [](DynprogInput& in) { in.cells[4] = "500"; }, 4,
                "约束不等式右端常数必须是 0 到 64 的整数（输入的是“500”）"},
        BadCase{"CapacityAboveTheEdge", [](DynprogInput& in) { in.cells[4] = "65"; }, 4,
                "约束不等式右端常数必须是 0 到 64 的整数（输入的是“65”）"},
        BadCase{"CapacityNotWhole", [](DynprogInput& in) { in.cells[4] = "10.5"; }, 4,
                "约束不等式右端常数必须是 0 到 64 的整数（输入的是“10.5”）"},
        BadCase{"CapacityNegative", [](DynprogInput& in) { in.cells[4] = "-1"; }, 4,
                "约束不等式右端常数必须是 0 到 64 的整数（输入的是“-1”）"},
        BadCase{"LettersInCapacity", [](DynprogInput& in) { in.cells[4] = "十"; }, 4,
                "约束不等式右端常数必须是 0 到 64 的整数（输入的是“十”）"},
        BadCase{"CapacityThenLetters", [](DynprogInput& in) { in.cells[4] = "10abc"; }, 4,
                "约束不等式右端常数必须是 0 到 64 的整数（输入的是“10abc”）"},
        // With n = 2 the right-hand side moves to box 3, where 65 was a weight's right.
        BadCase{"CapacityFollowsTheCount",
                [](DynprogInput& in) {
                  // The right-hand side sits in box n + 1, so with n = 2 it moves to box 3.
                  in.count = "2";
                  in.cells[3] = "65";
                },
                3, "约束不等式右端常数必须是 0 到 64 的整数（输入的是“65”）"},
        BadCase{"LettersInCoefficient", [](DynprogInput& in) { in.cells[23] = "nine"; }, 23,
                "目标函数中X2的系数必须是 -32768 到 32767 的整数（输入的是“nine”）"},
        BadCase{"CoefficientWithAComma", [](DynprogInput& in) { in.cells[21] = "4,5"; }, 21,
                "目标函数中X1的系数必须是 -32768 到 32767 的整数（输入的是“4,5”）"},
        BadCase{"CoefficientHuge", [](DynprogInput& in) { in.cells[25] = "1E400"; }, 25,
                "目标函数中X3的系数必须是 -32768 到 32767 的整数（输入的是“1E400”）"},
        BadCase{"CoefficientBeyondSixteenBits", [](DynprogInput& in) { in.cells[21] = "40000"; },
                21, "目标函数中X1的系数必须是 -32768 到 32767 的整数（输入的是“40000”）"},
        BadCase{"CoefficientRoundsPastTheEdge", [](DynprogInput& in) { in.cells[21] = "-32768.6"; },
                21, "目标函数中X1的系数必须是 -32768 到 32767 的整数（输入的是“-32768.6”）"},
        BadCase{"LettersInExponent", [](DynprogInput& in) { in.cells[26] = "two"; }, 26,
                "目标函数中X3的幂指数必须是 0 到 32767 的整数（输入的是“two”）"},
        BadCase{"ExponentThenLetters", [](DynprogInput& in) { in.cells[22] = "1x"; }, 22,
                "目标函数中X1的幂指数必须是 0 到 32767 的整数（输入的是“1x”）"},
        BadCase{"NegativeExponent", [](DynprogInput& in) { in.cells[24] = "-1"; }, 24,
                "目标函数中X2的幂指数必须是 0 到 32767 的整数（输入的是“-1”）"},
        BadCase{"ExponentHuge", [](DynprogInput& in) { in.cells[22] = "1E400"; }, 22,
                "目标函数中X1的幂指数必须是 0 到 32767 的整数（输入的是“1E400”）"},
        BadCase{"ValueBeyondSingle", [](DynprogInput& in) { in.cells[22] = "60"; }, 0,
                "目标函数值超出单精度数的范围（目标函数中X1的系数“4”，目标函数中X1的幂指数“60”）"},
        BadCase{"SumBeyondSingle",
                [](DynprogInput& in) {
                  // 32767 * 10^33 is about 3.3e37 per term: eleven such terms pass 3.4e38.
                  in.count = "12";
                  // Per j, a_j = 1 is in box j, c_j in box 19 + 2j and p_j in box 20 + 2j; j = 1
                  // gives boxes 21 and 22, as laid out above.
                  for (int j = 1; j <= 12; ++j) {
                    in.cells[j] = "1";
                    in.cells[19 + 2 * j] = "32767";
                    in.cells[20 + 2 * j] = "33";
                  }
                  // With n = 12, b sits in box 13. The running sum passes the float maximum of
                  // about 3.40e38 at the eleventh term: 10 × 3.2767e37 ≈ 3.28e38 still fits, 11 ×
                  // 3.2767e37 ≈ 3.60e38 does not, so X11 is named.
                  in.cells[13] = "10";
                },
                0,
                "目标函数值超出单精度数的范围（目标函数中X11的系数“32767”，"
                "目标函数中X11的幂指数“33”）"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each limit's edge, and the rounding of c_j and p_j (halves to even), is accepted and read.
TEST(DynprogLimits, EdgesAreAcceptedAndReadAsTheTableSays) {
  DynprogInput input = Worked();
  // b is at most 64, so one unit of x_1 already exceeds any capacity.
  input.cells[1] = "2147483647";  // x_1 can only be 0
  input.cells[4] = "64";
  input.cells[21] = "-32768.5";  // halves to even: -32768
  input.cells[23] = "32767";
  input.cells[24] = "2.5";  // 2
  EXPECT_FALSE(CheckLimits(input).has_value());
  const DynprogResult r = SolveDynprog(input);
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  EXPECT_EQ(r.model.b, 64);
  // a is kept as float. 2147483647 is not exact in float and rounds to 2^31, and the literal
  // 2147483647.0f rounds the same way, so the two compare equal.
  EXPECT_EQ(r.model.a[1], 2147483647.0f);
  EXPECT_EQ(r.model.c[1], -32768);
  EXPECT_EQ(r.model.c[2], 32767);
  // model.c and model.p are indexed from 1 by variable: c[2] comes from box 23 and p[2] from box
  // 24.
  EXPECT_EQ(r.model.p[2], 2);
  // n = 19, the most: b moves to box 20, the last before c_1.
  input.count = "19";
  // The box helpers give c_j and p_j their places. Boxes 1..19 take the weights, leaving box 20
  // for b.
  for (int j = 1; j <= 19; ++j) {
    input.cells[j] = "1";
    input.cells[DynprogCoefficientBox(j)] = "1";
    input.cells[DynprogExponentBox(j)] = "1";
  }
  input.cells[20] = "64";
  EXPECT_FALSE(CheckLimits(input).has_value());
  EXPECT_EQ(SolveDynprog(input).model.b, 64);
}

// A coefficient or power of the objective that the count announces is typed: left as the box
// starts or cleared, it is named, not read as 0.
TEST(DynprogLimits, BlankObjectiveBoxesAreRefused) {
  // Each case starts again from the worked example, so only one box is blank at a time.
  struct Case {
    int box;
    std::string text, message;
  };
  const Case cases[] = {
      {25, " ", "目标函数中X3的系数未填写"},   // c_3 as the box starts
      {26, "", "目标函数中X3的幂指数未填写"},  // p_3 cleared
      {21, "  ", "目标函数中X1的系数未填写"},  // c_1
  };
  // SCOPED_TRACE puts the box number on any failure inside this loop iteration.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    DynprogInput input = Worked();
    input.cells[c.box] = c.text;
    const std::optional<core::BoxFault> fault = CheckLimits(input);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->box, c.box);
    EXPECT_EQ(core::BoxFaultMessage(*fault), c.message);
    EXPECT_EQ(SolveDynprog(input).outcome, Outcome::kRefused);
  }
}

// A written 0 is accepted, unlike a blank. Boxes beyond those the count announces are not checked
// at all.
TEST(DynprogLimits, ZeroObjectiveBoxesReadZeroAndUnreadBoxesAreIgnored) {
  DynprogInput input = Worked();
  input.cells[25] = "0";  // c_3
  input.cells[26] = "0";  // p_3
  // Boxes the method does not read for n = 3: a spare constraint box, c_4 and p_4.
  input.cells[5] = "abc";
  input.cells[27] = "abc";
  input.cells[28] = "1.5.3";
  EXPECT_FALSE(CheckLimits(input).has_value());
  const DynprogResult r = SolveDynprog(input);
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  EXPECT_EQ(r.model.c[3], 0);
  EXPECT_EQ(r.model.p[3], 0);
  // 4x1 + 9x2 + 0 within 2x1 + 4x2 + 3x3 <= 10: x1 = 1, x2 = 2 gives 22, x3 stays 0.
  EXPECT_EQ(r.engine.maximum, 22.0f);
  EXPECT_EQ(Decisions(r), (std::vector<long long>{1, 2, 0}));
}

// Unlike the count, the weights and the objective boxes, a blank right-hand side is read as 0
// rather than refused. With b = 0 every x stays 0 and the maximum is 0.
TEST(DynprogLimits, BlankCapacityReadsZero) {
  DynprogInput input = Worked();
  input.cells[4] = "  ";
  const DynprogResult r = SolveDynprog(input);
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  EXPECT_EQ(r.model.b, 0);
  EXPECT_EQ(r.engine.maximum, 0.0f);
}

TEST(DynprogLimits, LargeValuesCountOnlyForDecisionsThatFit) {
  // 9 * x^40 passes single precision from x = 10 on, but a_2 = 4 lets x_2 reach only 2.
  DynprogInput input = Worked();
  // p_2 is box 24 for n = 3.
  input.cells[24] = "40";
  EXPECT_FALSE(CheckLimits(input).has_value());
  const DynprogResult r = SolveDynprog(input);
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  // In single precision 9*2^40 + 4 is 9*2^40, first reached at capacity 8 with x_1 = 0.
  EXPECT_EQ(r.engine.maximum, static_cast<float>(9 * std::pow(2.0, 40)));
  EXPECT_EQ(Decisions(r), (std::vector<long long>{0, 2, 0}));
}

// Pins the full page for a refused right-hand side: title and one red line.
TEST(DynprogBadData, RefusedCapacityReportMatchesGolden) {
  DynprogInput input = Worked();
  input.cells[4] = "500";
  SlotFolder folder;
  ExpectGolden("refused_capacity", DumpText(DynprogResults(folder.Write(input))));
}

// When the count is refused the model cannot be laid out, so the report holds two blank lines, the
// title line and the message.
TEST(DynprogBadData, CountFaultPrintsOnlyTheTitleLines) {
  DynprogInput input = Worked();
  input.count = "40";
  core::Report report;
  WriteDynprogReport(SolveDynprog(input), report);
  EXPECT_EQ(core::ReportToText(report),
            "\n\n  题目: 非线性整数规划例题\n\n"
            "变量个数必须是 1 到 19 的整数（输入的是“40”）\n");
}

// Open accepts the file, so the damage is found only while the results page reads records. It
// yields one red line and no printer copy.
TEST(DynprogBadData, DamagedRecordGivesARedMessage) {
  SlotFolder folder;
  const fs::path path = folder.Path("DT5.dat");
  {
    // Record 1 claims 200 bytes for sy1: the count runs past the 128-byte record.
    std::string bytes(3 * core::kRecordBytes, '\0');
    // Only byte 0 is set; every other byte of the three records stays zero.
    bytes[0] = static_cast<char>(200);
    std::ofstream(path, std::ios::binary) << bytes;
  }
  core::SlotError error;
  const auto file = core::SlotFile::Open(path, &error);
  ASSERT_TRUE(file.has_value()) << error.message;
  const core::ResultsOutput output = DynprogResults(*file);
  EXPECT_EQ(core::TextsInColor(output.screen, core::kRed).size(), 1u);
  EXPECT_FALSE(output.printer.has_value());
}

// Records count from 1, so record 6 starts at 5 × kRecordBytes.
TEST(DynprogBadData, DamagedDataRecordGivesARedMessage) {
  SlotFolder folder;
  core::SlotFile file = folder.Write(Worked());
  {
    // Record 6 (boxes 21..25) claims a length that runs past its end.
    std::fstream out(file.path(), std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(5 * core::kRecordBytes);
    out.put(static_cast<char>(0xFF)).put(static_cast<char>(0x7F));
  }
  const core::ResultsOutput output = DynprogResults(file);
  EXPECT_EQ(core::TextsInColor(output.screen, core::kRed).size(), 1u);
  // The page shows no stage lines, so the engine's results never appear on damaged data.
  EXPECT_EQ(core::ReportToText(output.screen).find("阶段I="), std::string::npos);
}

// Open on a name with no file yet still yields a file. Its records all read empty, and the first
// check to fail is the count.
TEST(DynprogResultsTest, EmptyFileReadsZeros) {
  SlotFolder folder;
  core::SlotError error;
  const auto file = core::SlotFile::Open(folder.Path("DT1.dat"), &error);
  ASSERT_TRUE(file.has_value());
  const core::ResultsOutput output = DynprogResults(*file);
  // Every box empty: n is not filled in.
  EXPECT_EQ(core::TextsInColor(output.screen, core::kRed),
            std::vector<std::string>{"变量个数未填写"});
}

// ---- Mends: sound answers where the method's stated arithmetic is plainly wrong ----

TEST(DynprogMends, NegativeConstantTermCountsInTheMaximum) {
  // c = -3 with p = 0 is worth -3 at every x; the stated arithmetic would report 10, not 7.
  DynprogInput in;
  // Here n = 2, so b = 2 is in box 3 and c_1, p_1, c_2, p_2 are in boxes 21..24. x_2 takes the
  // whole capacity: 5 × 2 - 3 = 7.
  in.count = "2";
  in.cells[1] = "1";
  in.cells[2] = "1";
  in.cells[3] = "2";
  in.cells[21] = "-3";
  in.cells[22] = "0";
  in.cells[23] = "5";
  in.cells[24] = "1";
  const DynprogResult r = SolveDynprog(in);
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  EXPECT_EQ(r.engine.maximum, 7.0f);
  EXPECT_EQ(Decisions(r), (std::vector<long long>{0, 2}));
}

// ---- Property: the engine's maximum is the brute-force maximum ----

struct Instance {
  // Mirrors one problem as plain integers, with a, c and p indexed from 0 by variable.
  int b = 0;
  std::vector<int> a, c, p;
};

// std::pow(0, 0) is 1, so a p = 0 term adds c even at x = 0, the same reading as the constant-term
// case above.
double Value(const Instance& in, const std::vector<long long>& x) {
  double total = 0;
  for (size_t j = 0; j < x.size(); ++j) total += in.c[j] * std::pow(double(x[j]), in.p[j]);
  return total;
}

// Tries every x_j from 0 while x_j × a_j still fits the capacity left, recursing on the rest and
// scoring each full choice with Value. x = 0 always fits because left never goes below 0, so best
// never stays -INFINITY. The loop leaves x[j] one past the last fitting value, so it is reset to 0
// for the caller. At most 16^4 choices arise with b ≤ 15 and a ≥ 1.
double BruteForceMaximum(const Instance& in, size_t j, std::vector<long long>& x, int left) {
  if (j == in.a.size()) return Value(in, x);
  double best = -INFINITY;
  for (x[j] = 0; x[j] * in.a[j] <= left; ++x[j]) {
    best = std::max(best, BruteForceMaximum(in, j + 1, x, left - int(x[j] * in.a[j])));
  }
  x[j] = 0;
  return best;
}

TEST(DynprogProperty, MaximumEqualsBruteForceAndTheReportedXAttainsIt) {
  // A fixed seed makes every run draw the same 400 problems, and uniform_int_distribution includes
  // both ends of its range.
  std::mt19937 random(20240601);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int trial = 0; trial < 400; ++trial) {
    Instance in;
    // These ranges keep each problem inside the declared limits while still reaching negative and
    // zero coefficients, zero exponents and zero capacity.
    const int n = pick(1, 4);
    in.b = pick(0, 15);
    DynprogInput input;
    input.count = std::to_string(n);
    // b goes in box n + 1, right after the n weights.
    input.cells[n + 1] = std::to_string(in.b);
    for (int j = 1; j <= n; ++j) {
      in.a.push_back(pick(1, 6));
      in.c.push_back(pick(-3, 9));
      in.p.push_back(pick(0, 3));
      input.cells[j] = std::to_string(in.a.back());
      input.cells[DynprogCoefficientBox(j)] = std::to_string(in.c.back());
      input.cells[DynprogExponentBox(j)] = std::to_string(in.p.back());
    }
    SCOPED_TRACE("trial " + std::to_string(trial));
    const DynprogResult r = SolveDynprog(input);
    ASSERT_EQ(r.outcome, Outcome::kOptimal);
    std::vector<long long> x(n, 0);
    const double best = BruteForceMaximum(in, 0, x, in.b);
    // The tolerance is relative, at 1e-5 of the best value but never below 1e-5, because the
    // engine's maximum is a float.
    const double tolerance = 1e-5 * std::max(1.0, std::fabs(best));
    EXPECT_NEAR(r.engine.maximum, best, tolerance);

    const std::vector<long long> chosen = Decisions(r);
    long long used = 0;
    for (int j = 0; j < n; ++j) {
      // Every decision must be non-negative, and together they must fit b.
      ASSERT_GE(chosen[j], 0);
      used += chosen[j] * in.a[j];
    }
    EXPECT_LE(used, in.b);
    // Checks the chosen x itself, so a correct maximum reported beside the wrong decisions still
    // fails.
    EXPECT_NEAR(Value(in, chosen), best, tolerance);
    // The Z of stage j is the value of stages 1..j as decided.
    for (const auto& line : r.engine.lines) {
      // Sums stages 1..stage in order using the decisions as reported, and compares that with the
      // line's Z.
      double partial = 0;
      for (int j = 0; j < line.stage; ++j)
        partial += in.c[j] * std::pow(double(chosen[j]), in.p[j]);
      EXPECT_NEAR(line.z, partial, tolerance) << "stage " << line.stage;
    }
  }
}

}  // namespace
}  // namespace dp
