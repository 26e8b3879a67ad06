// INTPROG0's Form9, Form10 and Form11: each worked example's numbers and golden report, the
// tidying and the whole-number tests, the refusals, and every mend of the
// integer phase (dual steps until feasible, whole values only, cut rows labelled with their
// slack, Form11's source row among fractional rows, the report's headings).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/report.h"
#include "ip/gomory_examples.h"
#include "ip/gomory_method.h"
#include "ip/gomory_report.h"
#include "ip/gomory_results.h"
#include "ip_test_support.h"

namespace ip {
// Test names, not bytes, when a case fails.
void PrintTo(const GomoryExample& e, std::ostream* os) { *os << e.name; }
}  // namespace ip

namespace {

using ip::GomoryExample;
using ip::GomoryResult;
using ip::GomoryScreen;
using ip::IntegerEnd;
using ip::LinearEnd;

std::string ReportText(const GomoryResult& result) {
  core::Report report;
  ip::WriteGomoryReport(result, report);
  return core::ReportToText(report);
}

std::vector<std::string> RedTexts(const GomoryResult& result) {
  core::Report report;
  ip::WriteGomoryReport(result, report);
  return core::TextsInColor(report, core::kRed);
}

// ---- The worked examples ------------------------------------------------------------------

class GomoryExampleTest : public ::testing::TestWithParam<GomoryExample> {};

TEST_P(GomoryExampleTest, GivesItsAnswer) {
  const GomoryExample& e = GetParam();
  const GomoryResult r = ip::SolveGomory(ip::GomoryInputFor(e), e.screen);
  EXPECT_EQ(r.linearEnd, e.linearEnd);
  ASSERT_EQ(r.integerEnd, e.integerEnd);
  if (e.cuts >= 0) {
    EXPECT_EQ(static_cast<int>(r.cuts.size()), e.cuts);
  }
  if (e.integerEnd == IntegerEnd::kNotRun || e.integerEnd == IntegerEnd::kCutCap ||
      e.integerEnd == IntegerEnd::kNoIntegerSolution) {
    return;
  }
  ASSERT_EQ(r.listed.size(), e.listed.size());
  for (size_t k = 0; k < e.listed.size(); ++k) {
    EXPECT_EQ(r.listed[k].column, e.listed[k].first) << k;
    EXPECT_DOUBLE_EQ(r.listed[k].value, e.listed[k].second) << k;
  }
  EXPECT_NEAR(r.objective, e.objectiveValue, 1e-9);
}

TEST_P(GomoryExampleTest, PrintsItsGoldenReport) {
  const GomoryExample& e = GetParam();
  ip_test::ExpectGolden(e.name, ReportText(ip::SolveGomory(ip::GomoryInputFor(e), e.screen)));
}

INSTANTIATE_TEST_SUITE_P(Examples, GomoryExampleTest, ::testing::ValuesIn(ip::GomoryExamples()),
                         [](const ::testing::TestParamInfo<GomoryExample>& info) {
                           return info.param.name;
                         });

const GomoryExample& Example(const std::string& name) {
  for (const GomoryExample& e : ip::GomoryExamples()) {
    if (e.name == name) return e;
  }
  throw std::invalid_argument(name);
}

// ---- Tidying and whole numbers ------------------------------------------------------------

struct TidyCase {
  const char* name;
  double x;
  double tidied;
};

class TidyTest : public ::testing::TestWithParam<TidyCase> {};

TEST_P(TidyTest, RoundsOnlyNearWholeNumbers) {
  EXPECT_EQ(ip::TidyCell(GetParam().x), GetParam().tidied);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, TidyTest,
    ::testing::Values(TidyCase{"just_below_three", 2.9999995, 3.0},
                      TidyCase{"just_above_minus_two", -1.9999995, -2.0},
                      TidyCase{"just_above_four", 4.0000004, 4.0},
                      TidyCase{"just_below_zero", -0.0000004, 0.0},
                      TidyCase{"fraction_0_03_stays", 2.03, 2.03},
                      TidyCase{"fraction_0_00005_stays", 2.00005, 2.00005},
                      TidyCase{"fraction_0_96_stays", 1.96, 1.96},
                      TidyCase{"fraction_0_999985_stays", 0.999985, 0.999985}),
    [](const ::testing::TestParamInfo<TidyCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(WholeValue, OnlyWithinAMillionthAfterTidying) {
  EXPECT_TRUE(ip::IsWholeAfterTidying(3.0));
  EXPECT_TRUE(ip::IsWholeAfterTidying(2.9999995));
  EXPECT_TRUE(ip::IsWholeAfterTidying(-0.0000004));
  EXPECT_FALSE(ip::IsWholeAfterTidying(2.03));     // a stop test at 0.04 would take this as whole
  EXPECT_FALSE(ip::IsWholeAfterTidying(2.00005));  // and a linear test at 0.0001 this
  EXPECT_FALSE(ip::IsWholeAfterTidying(1.96));
}

TEST(WholeRowFactor, SmallestFactorThatMakesEveryNumberWhole) {
  EXPECT_EQ(ip::WholeRowFactor({2, -3, 9}), 1);
  EXPECT_EQ(ip::WholeRowFactor({0.5, 1.5, 2.75}), 4);
  EXPECT_EQ(ip::WholeRowFactor({0.1, 0.2}), 10);
  EXPECT_EQ(ip::WholeRowFactor({1.0 / 3.0, 1}), 3);
  EXPECT_FALSE(ip::WholeRowFactor({0.3333333, 1}).has_value());
  EXPECT_FALSE(ip::WholeRowFactor({1e-4, 1}).has_value());
}

// ---- The dual step's tolerances (engine parameters this program sets) ---------------------

// One row x1 - x2 + s = rhs; the check row holds 0 for x1 and `check2` for x2.
core::Tableau OneRow(double rhs, double check2) {
  core::Tableau t(1, 3);
  t.a(1, 1) = 1;
  t.a(1, 2) = -1;
  t.a(1, 3) = 1;
  t.a(1, 4) = rhs;
  t.p(1) = 3;
  t.a(2, 1) = 0;
  t.a(2, 2) = check2;
  return t;
}

TEST(GomoryDualRule, RoundingNoiseIsNeitherARowToRepairNorAClosedColumn) {
  const core::DualRule rule = ip::GomoryDualRule();
  core::Tableau noise = OneRow(-1e-15, 1);
  EXPECT_EQ(core::DualStep(noise, rule), core::StepStatus::kOptimal);
  EXPECT_EQ(core::DualStep(noise, core::DualRule{}), core::StepStatus::kPivoted);  // exact test
  core::Tableau zeroEntry = OneRow(-0.5, -1e-12);  // 0 in exact arithmetic
  core::PivotChoice choice;
  EXPECT_EQ(core::DualStep(zeroEntry, rule, &choice), core::StepStatus::kPivoted);
  EXPECT_EQ(choice.column, 2);
  core::Tableau closed = OneRow(-0.5, -1e-12);
  EXPECT_EQ(core::DualStep(closed, core::DualRule{}), core::StepStatus::kNoPartner);
}

// ---- Refusals: counts beyond the data model and rows no factor makes whole ----------------

struct RefusalCase {
  const char* name;
  std::string variables;
  std::string constraints;
  std::string box1;      // objective coefficient 1
  std::string rowValue;  // row 1, coefficient 1
  std::string message;   // the red line
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, SaysWhyInRedBeforeAnythingRuns) {
  const RefusalCase& c = GetParam();
  lp::LinprogInput input = ip::GomoryInputFor(Example("form9_one_cut"));
  input.variables = c.variables;
  input.constraints = c.constraints;
  input.boxes[1] = c.box1;
  input.boxes[31] = c.rowValue;
  for (GomoryScreen screen : {GomoryScreen::kForm9, GomoryScreen::kForm10, GomoryScreen::kForm11}) {
    const GomoryResult r = ip::SolveGomory(input, screen);
    EXPECT_EQ(r.linearEnd, LinearEnd::kRefused);
    EXPECT_EQ(r.integerEnd, IntegerEnd::kNotRun);
    EXPECT_EQ(RedTexts(r), std::vector<std::string>{c.message});
    EXPECT_EQ(ReportText(r), c.message + "\n");
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Limits, RefusalTest,
    ::testing::Values(
        RefusalCase{"n_29", "29", "2", "5", "1", "变量个数必须是 1 到 28 的整数（输入的是“29”）"},
        RefusalCase{"n_letters", "abc", "2", "5", "1", "变量个数必须是 1 到 28 的整数（输入的是“abc”）"},
        RefusalCase{"m_23", "2", "23", "5", "1", "约束条件个数必须是 1 到 22 的整数（输入的是“23”）"},
        RefusalCase{"m_0", "2", "0", "5", "1", "约束条件个数必须是 1 到 22 的整数（输入的是“0”）"},
        RefusalCase{"huge_number", "2", "2", "1E20", "1", "第1个目标函数系数必须是 -1E15 到 1E15 之间的数（输入的是“1E20”）"},
        RefusalCase{"row_never_whole", "2", "2", "5", "0.3333333",
                    "第1个约束条件的系数和右端常数乘以 1 到 1000 的整数都不能全部化为整数，"
                    "割平面法无法求整数解。"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });
// clang-format on

// ---- The mends of the integer phase -------------------------------------------------------

// After every cut the dual steps go on until no right-hand side is negative, so the listed
// point is a point of the problem; a single step could leave it outside.
TEST(GomoryMend, EveryIterationEndsWithAFeasibleTableau) {
  for (const GomoryExample& e : ip::GomoryExamples()) {
    if (e.integerEnd != IntegerEnd::kFound) continue;
    const GomoryResult r = ip::SolveGomory(ip::GomoryInputFor(e), GomoryScreen::kForm10);
    for (int i = 1; i <= r.final.rows(); ++i) {
      EXPECT_GE(r.final.a(i, r.final.rhsColumn()), -1e-9) << e.name << " row " << i;
    }
    for (const ip::CutIteration& it : r.cuts) {
      EXPECT_GE(it.dualSteps, 1) << e.name;  // the cut's right-hand side is negative
      if (it.steps.empty()) continue;        // only shown with fewer than five rows
      const core::Tableau& last = it.steps.back().after;
      for (int i = 1; i <= last.rows(); ++i) {
        EXPECT_GE(last.a(i, last.rhsColumn()), -1e-9) << e.name << " T=" << it.t << " row " << i;
      }
    }
  }
}

// A cut row is the basic row of its own slack column until a dual step pivots on it; the
// row carries that column as its label (label 0 would print it as a decision row, "Ｘ( 0 )").
TEST(GomoryMend, CutRowIsLabelledWithItsSlackColumn) {
  const GomoryResult r =
      ip::SolveGomory(ip::GomoryInputFor(Example("form10_worked_example")), GomoryScreen::kForm10);
  ASSERT_EQ(r.cuts.size(), 3u);
  for (const ip::CutIteration& it : r.cuts) {
    const core::Tableau& t = it.withCut;
    const int cut = t.rows();
    EXPECT_EQ(t.p(cut), t.columns()) << "T=" << it.t;  // the slack column just appended
    EXPECT_EQ(t.a(cut, t.columns()), 1.0);
    EXPECT_LT(t.a(cut, t.rhsColumn()), 0.0);
  }
  for (int i = 1; i <= r.final.rows(); ++i) EXPECT_NE(r.final.p(i), 0) << i;
  EXPECT_EQ(ReportText(r).find("Ｘ( 0 )"), std::string::npos);
}

// Form11 takes its source row among the rows with a fractional right-hand side; the
// whole ones give cuts that nothing violates, so cutting on them would never end.
TEST(GomoryMend, Form11CutsOnlyFromFractionalRows) {
  const GomoryResult r =
      ip::SolveGomory(ip::GomoryInputFor(Example("form11_worked_example")), GomoryScreen::kForm11);
  ASSERT_EQ(r.integerEnd, IntegerEnd::kFound);
  ASSERT_FALSE(r.cuts.empty());
  for (const ip::CutIteration& it : r.cuts) {
    EXPECT_GT(it.fraction, ip::kWholeTolerance) << "T=" << it.t;
    EXPECT_LE(it.sourceLabel, 2) << "T=" << it.t;  // a decision row
  }
}

// Three decision rows (x1 = 2.5, x2 = 1.25, x3 = 4) and three other columns 4..6.
core::Tableau SourceRowTableau(double check4, double check5, double check6) {
  core::Tableau t(3, 6);
  const double rhs[] = {0, 2.5, 1.25, 4};
  const double column4[] = {0, 0.75, 0.5, 1.0};
  for (int i = 1; i <= 3; ++i) {
    t.p(i) = i;
    t.a(i, i) = 1;
    t.a(i, 4) = column4[i];
    t.a(i, 7) = rhs[i];
  }
  t.a(4, 4) = check4;
  t.a(4, 5) = check5;
  t.a(4, 6) = check6;
  return t;
}

TEST(GomorySourceRow, Form9TakesTheLargestFraction) {
  EXPECT_EQ(ip::LargestFractionSourceRow(SourceRowTableau(0.3, 0, 2), 3), 1);
  core::Tableau whole = SourceRowTableau(0.3, 0, 2);
  whole.a(1, 7) = 2;
  whole.a(2, 7) = 1;
  EXPECT_EQ(ip::LargestFractionSourceRow(whole, 3), 0);
}

// Column 4 has the smallest positive check-row entry; row 3's entry there is whole, but its
// right-hand side is whole too, so its cut would cut nothing: row 2 (fraction 0.5) is taken.
TEST(GomorySourceRow, Form11TakesAFractionalRowOnly) {
  EXPECT_EQ(ip::SmallestCheckEntrySourceRow(SourceRowTableau(0.3, 0, 2), 3), 2);
  // No column with a positive check-row entry: no row of its own, Form9's rule decides.
  EXPECT_EQ(ip::SmallestCheckEntrySourceRow(SourceRowTableau(0, 0, 0), 3), 0);
}

// A value with a fraction of 0.03 is not whole, so 2.03 is never listed under "整数最优解".
TEST(GomoryMend, SmallFractionsAreCutNotListed) {
  for (const char* name : {"form9_fraction_0_03", "form9_fraction_0_00005"}) {
    const GomoryResult r = ip::SolveGomory(ip::GomoryInputFor(Example(name)), GomoryScreen::kForm9);
    ASSERT_EQ(r.integerEnd, IntegerEnd::kFound) << name;
    for (const ip::ListedValue& x : r.listed) EXPECT_EQ(x.value, std::round(x.value)) << name;
    const std::string text = ReportText(r);
    EXPECT_EQ(text.find("线性规划解已经是整数解"), std::string::npos) << name;
    EXPECT_NE(text.find("Ｘ( 1 )= 2\n"), std::string::npos) << name;
  }
}

// Whole values that break a row are never headed "整数最优解".
TEST(GomoryMend, ValuesThatBreakARowAreIntermediateResults) {
  for (GomoryScreen screen : {GomoryScreen::kForm9, GomoryScreen::kForm10, GomoryScreen::kForm11}) {
    lp::LinprogInput input = ip::GomoryInputFor(Example("form9_check_fails"));
    const GomoryResult r = ip::SolveGomory(input, screen);
    ASSERT_EQ(r.integerEnd, IntegerEnd::kCheckFailed);
    EXPECT_EQ(r.checkRow, 2);
    const std::string text = ReportText(r);
    EXPECT_EQ(text.find("整数最优解"), std::string::npos);
    EXPECT_NE(text.find("中间结果（不符合约束条件）:"), std::string::npos);
    EXPECT_NE(text.find("上面是中间结果（不符合约束条件）："), std::string::npos);
    const std::vector<std::string> red = RedTexts(r);
    EXPECT_NE(
        std::find(red.begin(), red.end(), "无法求整数解！可调整数据屏幕中的大M，再试算一次。   "),
        red.end());
  }
}

// A dual step without an entering column proves that no whole point exists; the report
// says so in red at once instead of cutting on until the cap.
TEST(GomoryMend, NoEnteringColumnEndsWithARedLine) {
  const GomoryResult r = ip::SolveGomory(ip::GomoryInputFor(Example("form9_no_integer_solution")),
                                         GomoryScreen::kForm9);
  ASSERT_EQ(r.integerEnd, IntegerEnd::kNoIntegerSolution);
  EXPECT_EQ(r.cuts.size(), 1u);
  EXPECT_TRUE(r.cuts.back().noEnteringColumn);
  EXPECT_EQ(RedTexts(r),
            std::vector<std::string>{"本问题没有整数解！（对偶单纯形法找不到进基变量）"});
  const std::string text = ReportText(r);
  EXPECT_NE(text.find("无解！！！！！\n本问题没有整数解！"), std::string::npos);
  EXPECT_EQ(text.find("整数最优解"), std::string::npos);
}

// The cut cap: N + 10 iterations, then its own message.
TEST(GomoryMend, CutCapKeepsItsMessage) {
  const GomoryExample& e = Example("form9_worked_example");
  const GomoryResult r = ip::SolveGomory(ip::GomoryInputFor(e), GomoryScreen::kForm9, 1);
  EXPECT_EQ(r.integerEnd, IntegerEnd::kCutCap);
  EXPECT_EQ(r.iterations, 1);
  const std::string text = ReportText(r);
  EXPECT_NE(text.find("\n##### 用对偶单纯形法迭代计算 1 次，未求出整数解！\n"), std::string::npos);
  EXPECT_EQ(text.find("整数最优解"), std::string::npos);
}

// A decimal inequality row is multiplied by the factor that makes it whole before the
// tableau is built, so that a cut never removes a whole point; the check uses the rows as
// entered.
TEST(GomoryMend, DecimalRowsAreMadeWhole) {
  const GomoryResult r =
      ip::SolveGomory(ip::GomoryInputFor(Example("form9_decimal_rows")), GomoryScreen::kForm9);
  ASSERT_EQ(r.rowFactor.size(), 3u);
  EXPECT_EQ(r.rowFactor[1], 4.0);
  EXPECT_EQ(r.rowFactor[2], 2.0);
  EXPECT_EQ(r.initial.a(1, 1), 2.0);
  EXPECT_EQ(r.initial.a(1, r.initial.rhsColumn()), 11.0);
  EXPECT_EQ(r.initial.a(2, r.initial.rhsColumn()), 7.0);
}

// ---- The results functions read the Zgh file -----------------------------------------------

TEST(GomoryResults, DamagedFileIsSaidInRed) {
  ip_test::SlotFolder folder;
  const auto path = folder.Path("Zgh5.dat");
  {
    std::ofstream out(path, std::ios::binary);
    std::string record(128, '\0');
    record[0] = char(200);  // a count that runs past the record
    out << record;
  }
  core::SlotError error;
  auto file = core::SlotFile::Open(path, &error);
  ASSERT_TRUE(file.has_value());
  const core::ResultsOutput output = ip::IntprogForm9Results(*file);
  EXPECT_EQ(core::TextsInColor(output.screen, core::kRed).size(), 1u);
  EXPECT_FALSE(output.printer.has_value());
}

TEST(GomoryResults, ScreensReadTheStoredProblem) {
  ip_test::SlotFolder folder;
  core::SlotError error;
  auto file = core::SlotFile::Open(folder.Path("Zgh5.dat"), &error);
  ASSERT_TRUE(file.has_value());
  const lp::LinprogInput input = ip::GomoryInputFor(Example("form9_worked_example"));
  const auto records = core::CellRecords(
      core::Record{input.variables, input.constraints, input.title, input.bigMFlag, input.sense},
      input.boxes, lp::kLastRecord);
  ASSERT_FALSE(file->Write(records).has_value());
  const std::vector<core::ResultsPage> pages = ip::IntprogGomoryPages();
  ASSERT_EQ(pages.size(), 3u);
  const GomoryScreen screens[] = {GomoryScreen::kForm9, GomoryScreen::kForm10,
                                  GomoryScreen::kForm11};
  for (size_t k = 0; k < pages.size(); ++k) {
    EXPECT_EQ(pages[k].program, "INTPROG0");
    const core::ResultsOutput output = pages[k].compute(*file);
    EXPECT_EQ(core::ReportToText(output.screen), ReportText(ip::SolveGomory(input, screens[k])))
        << pages[k].screen;
    EXPECT_FALSE(output.printer.has_value());
  }
}

}  // namespace
