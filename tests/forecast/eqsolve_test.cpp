// EQSOLVE's linear systems: the worked examples by both methods (golden reports), the order of
// the Gauss method's results, the direct method's zero pivot, relative tolerances of the Gauss
// method, and the refused counts and boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/report.h"
#include "forecast/eqsolve_examples.h"
#include "forecast/eqsolve_method.h"
#include "forecast/eqsolve_report.h"
#include "forecast/eqsolve_results.h"
#include "support/slot_test_support.h"

namespace forecast {
namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

// Each instance runs one worked example from EqExamples(), named by that example's name.
class EqExampleTest : public ::testing::TestWithParam<EqExample> {};

TEST_P(EqExampleTest, BothMethodsAndGolden) {
  const EqExample& e = GetParam();
  const EqSystem system = ReadEqSystem(EqExampleInput(e));
  // A refused system stops this instance here, with the fault's own message, before either method
  // runs on it.
  ASSERT_FALSE(system.fault.has_value()) << core::BoxFaultMessage(*system.fault);
  const DirectSolution direct = SolveDirect(system);
  EXPECT_EQ(direct.zeroPivot, e.directZeroPivot);
  const GaussSolution gauss = SolveGauss(system);
  // The Gauss method reports a singular system exactly when the example lists no solution.
  EXPECT_EQ(gauss.singular, e.solution.empty());
  EXPECT_EQ(gauss.order, e.gaussOrder);
  // gauss.order holds 1-based variable numbers in the order the results come out. For the
  // two-equation example the order is {2, 1}, so l = 0 is checked against solution[1].
  for (size_t l = 0; l < gauss.order.size(); ++l) {
    // The tolerance grows with the value. For an expected 3 it allows 1e-6 x 4 = 4e-6.
    const double expected = e.solution[static_cast<size_t>(gauss.order[l] - 1)];
    // The system is read in single precision: its solution moves by about 1E-7.
    EXPECT_NEAR(gauss.values[l], expected, 1e-6 * (1 + std::fabs(expected)))
        << "x" << gauss.order[l];
  }
  // Direct values are checked only when no zero pivot stopped the method. Their tolerance is a
  // hundred times wider than the Gauss method's: 4e-4 for an expected 3.
  if (!direct.zeroPivot) {
    ASSERT_EQ(direct.values.size(), e.solution.size());
    for (size_t j = 0; j < e.solution.size(); ++j) {
      EXPECT_NEAR(direct.values[j], e.solution[j], 1e-4 * (1 + std::fabs(e.solution[j])))
          << "x" << j + 1;
    }
  }
  // The golden report is computed from a slot file, as the results page reads it. The presses are
  // direct, Gauss, then direct again, so one report holds all three blocks in that order.
  SlotFolder folder;
  const core::SlotFile file = folder.Write("Eqsolve5.dat", EqRecords(EqExampleInput(e)));
  ExpectGolden("eqsolve_" + e.name,
               DumpText(EqResults(file, {EqMethod::kDirect, EqMethod::kGauss, EqMethod::kDirect})));
}

// Each instance is named by its example's name, so those names must be unique and valid gtest
// names.
INSTANTIATE_TEST_SUITE_P(Examples, EqExampleTest, ::testing::ValuesIn(EqExamples()),
                         [](const auto& info) { return info.param.name; });

// Saves `e` as a slot file in a fresh folder and returns the screen report's text for the presses
// in the order given.
std::string Report(const EqExample& e, std::vector<EqMethod> presses) {
  SlotFolder folder;
  const core::SlotFile file = folder.Write("Eqsolve5.dat", EqRecords(EqExampleInput(e)));
  return core::ReportToText(EqResults(file, presses).screen);
}

TEST(EqSolve, TwoEquationsPrintAsStated) {
  const std::string text = Report(EqExamples()[0], {EqMethod::kDirect, EqMethod::kGauss});
  EXPECT_NE(text.find("  线性方程组系数矩阵:\n   2    1    5\n   1    3    10\n"),
            std::string::npos)
      << text;
  // The direct method prints each value on its own line.
  EXPECT_NE(text.find("  直接分解法计算结果:\n    X( 1 )=1.000\n    X( 2 )=3.000\n"),
            std::string::npos)
      << text;
  // Consecutive print zones: x2 first, then x1, on one line.
  EXPECT_NE(text.find("  高斯消去法计算结果:\n    X( 2 )=3.000                X( 1 )=1.000\n"),
            std::string::npos)
      << text;
  // Both rules must be present at their full width of 96 characters.
  EXPECT_NE(text.find(std::string(96, '-')), std::string::npos);
  EXPECT_NE(text.find(std::string(96, '=')), std::string::npos);
}

// Example 1 meets a zero pivot in the first step. The block must give exactly one red line that
// names the step and sends the reader to the Gauss method.
TEST(EqSolve, DirectMethodRefusesAZeroPivotAndPointsToTheGaussMethod) {
  const EqSystem system = ReadEqSystem(EqExampleInput(EqExamples()[1]));
  core::Report out;
  WriteDirectBlock(system, SolveDirect(system), out);
  const std::vector<std::string> red = RedLines(out);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_NE(red[0].find("第1步的主元为 0"), std::string::npos) << red[0];
  EXPECT_NE(red[0].find("高斯消去法"), std::string::npos) << red[0];
  // A pivot that vanishes only relative to its row: 1 - 1e-9 x 1e9 leaves 0 in step 2.
  EqInput input;
  // Row 1 is x1 + 1E9 x2 = 1 and row 2 is 1E-9 x1 + x2 = 1. Eliminating with the multiplier 1E-9
  // gives the second pivot 1 - 1E-9 x 1E9 = 0, so step 2 is reported.
  input.count = "2";
  for (const auto& [box, text] : std::vector<std::pair<int, std::string>>{{EqBox(1, 1), "1"},
                                                                          {EqBox(1, 2), "1E9"},
                                                                          {EqBox(1, 3), "1"},
                                                                          {EqBox(2, 1), "1E-9"},
                                                                          {EqBox(2, 2), "1"},
                                                                          {EqBox(2, 3), "1"}}) {
    input.cells[box] = text;
  }
  EXPECT_EQ(SolveDirect(ReadEqSystem(input)).zeroPivot, 2);
}

TEST(EqSolve, GaussMethodJudgesPivotsRelativeToTheScale) {
  // [[1e-6, 5e-7 | 1.5e-6], [5e-7, 1e-6 | 1.5e-6]]: 1, 1; 1e-8 times the unit matrix solves.
  for (const size_t index : {3u, 4u}) {
    // Examples 3 and 4 have coefficients far below 1. Their pivots must not be judged zero against
    // an absolute threshold.
    const EqExample& e = EqExamples()[index];
    const GaussSolution g = SolveGauss(ReadEqSystem(EqExampleInput(e)));
    ASSERT_FALSE(g.singular) << e.name;
    const std::string text = Report(e, {EqMethod::kGauss});
    EXPECT_EQ(text.find("无有界解"), std::string::npos) << text;
    EXPECT_NE(text.find("    X( 1 )=1.000"), std::string::npos) << text;
  }
}

TEST(EqSolve, EqualEquationsHaveNoBoundedSolution) {
  const std::string text = Report(EqExamples()[2], {EqMethod::kGauss});
  // A singular system prints only the message, followed at once by the closing rule, and no
  // results heading.
  EXPECT_NE(text.find("\n无有界解\n" + std::string(96, '=') + "\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("高斯消去法计算结果"), std::string::npos) << text;
}

TEST(EqSolve, ValuesBelowOneHundredThousandthShowAsZeroInTheDirectMethod) {
  EqInput input;
  input.count = "1";
  // One equation, 1 x1 = -4E-6, gives x1 = -4E-6. That is below 1E-5 in size, so the direct method
  // returns exactly 0.
  input.cells[EqBox(1, 1)] = "1";
  input.cells[EqBox(1, 2)] = "-4E-6";
  EXPECT_EQ(SolveDirect(ReadEqSystem(input)).values, std::vector<float>{0.0f});
  input.cells[EqBox(1, 2)] = "-0.5";
  const std::string text = [&] {
    SlotFolder folder;
    return core::ReportToText(
        EqResults(folder.Write("Eqsolve5.dat", EqRecords(input)), {EqMethod::kDirect}).screen);
  }();
  // -0.5 is printed without a leading zero, as "-.500".
  EXPECT_NE(text.find("    X( 1 )=-.500\n"), std::string::npos) << text;
}

// Each declared limit: letters, blank, beyond its range and at its edge, the right-hand side
// column n + 1 checked and column n + 2 not; the box named, and the one red line the results
// page gives for the same slot file, with no method's block after it.
TEST(EqLimits, CheckedBeforeTheSystemIsRead) {
  // One limit case: the count text, at most one changed box, and the expected refusal.
  struct Case {
    const char* name;
    std::string count;
    int box;  // a box given `text` (0: none)
    std::string text;
    std::string message;  // empty: accepted
  };
  // clang-format off
  const Case cases[] = {
      {"no count",                "",     0,           "",      "变量个数未填写"},
      {"zero",                    "0",    0,           "",      "变量个数必须是 1 到 14 的整数（输入的是“0”）"},
      {"fifteen",                 "15",   0,           "",      "变量个数必须是 1 到 14 的整数（输入的是“15”）"},
      {"14.5 to even",            "14.5", 0,           "",      ""},
      {"0.5 to even",             "0.5",  0,           "",      "变量个数必须是 1 到 14 的整数（输入的是“0.5”）"},
      {"letters in count",        "2x",   0,           "",      "变量个数必须是 1 到 14 的整数（输入的是“2x”）"},
      {"letters in coefficient",  "2",    EqBox(2, 2), "3a",    "第2个方程第2列必须是 -1E15 到 1E15 之间的数（输入的是“3a”）"},
      {"right-hand side too big", "2",    EqBox(1, 3), "1E300", "第1个方程第3列必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）"},
      {"at the edge",             "2",    EqBox(2, 3), "-1E15", ""},
      {"blank reads 0",           "2",    EqBox(2, 1), " ",     ""},
      {"past the right-hand side","2",    EqBox(1, 4), "x",     ""},
      {"past the equations",      "2",    EqBox(3, 1), "x",     ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from example 0's valid input, so only the count or the one changed box can
    // fault.
    EqInput input = EqExampleInput(EqExamples()[0]);
    input.count = c.count;
    if (c.box > 0) input.cells[c.box] = c.text;
    const std::optional<core::BoxFault> fault = CheckEqLimits(input);
    ASSERT_EQ(fault.has_value(), !c.message.empty());
    if (!fault) continue;
    // With no box changed, the fault must name the count box.
    EXPECT_EQ(fault->box, c.box > 0 ? c.box : kEqCountBox);
    SlotFolder folder;
    // The same input, saved and computed, must give the same words as the only red line. The check
    // below makes sure no method's results block follows it.
    const core::ResultsOutput output = EqResults(folder.Write("Eqsolve5.dat", EqRecords(input)),
                                                 {EqMethod::kDirect, EqMethod::kGauss});
    const std::vector<std::string> red = RedLines(output.screen);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0], c.message);
    EXPECT_EQ(core::ReportToText(output.screen).find("计算结果"), std::string::npos);
  }
}

// With two equations, column 4 lies past the right-hand side and row 3 past the last equation.
// Text in those boxes must not make a fault.
TEST(EqSolve, BoxesBeyondTheSystemAreNotRead) {
  EqInput input = EqExampleInput(EqExamples()[0]);
  input.cells[EqBox(1, 4)] = "not read";
  input.cells[EqBox(3, 1)] = "not read";
  EXPECT_FALSE(ReadEqSystem(input).fault.has_value());
}

}  // namespace
}  // namespace forecast
