// THEOFCST: the worked examples (golden reports of both forms), the recovery of a logistic
// curve from its own values, the checks that lead to the failure report instead of garbage,
// the iteration cap, the forecast table's own increases, the chart's points, and the limits.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "core/slot_file.h"
#include "forecast/theofcst_examples.h"
#include "forecast/theofcst_method.h"
#include "forecast/theofcst_report.h"
#include "forecast/theofcst_results.h"
#include "support/slot_test_support.h"

namespace forecast {
namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

// Builds the input from a named example's entry boxes and solves it, using the estimated-stock
// form unless a form is given.
TheoResult Solve(const std::string& example, TheoForm form = TheoForm::kEstimatedStock) {
  return SolveTheofcst(TheoExampleInput(TheoExampleNamed(example)), form);
}

// Renders the result into a fresh report and flattens it to text, so that tests can search for
// exact lines.
std::string ScreenText(const TheoResult& r) {
  core::Report screen;
  WriteTheofcstReport(r, screen);
  return core::ReportToText(screen);
}

// Returns a 1-based series: index 0 stays 0 and indices 1..n hold the logistic values. For
// example, n = 40 gives 41 entries.
std::vector<double> Curve(double a, double b, double c, int n) {
  std::vector<double> x(static_cast<size_t>(n) + 1, 0.0);
  for (int t = 1; t <= n; ++t) x[t] = LogisticValue(a, b, c, t);
  return x;
}

// ---- Worked examples: golden reports of both forms ----

class TheoExampleTest : public ::testing::TestWithParam<TheoExample> {};

// Each example is written once as THEOFCST5.dat, and the same file is read back under both forms.
// The golden names follow the pattern "theofcst_<name>_form4" or "theofcst_<name>_form5".
TEST_P(TheoExampleTest, ReportsMatchGolden) {
  const TheoExample& e = GetParam();
  SlotFolder folder;
  const core::SlotFile file = folder.Write("THEOFCST5.dat", TheofcstRecords(TheoExampleInput(e)));
  for (const auto& [form, page] :
       {std::pair{TheoForm::kEstimatedStock, "form4"}, std::pair{TheoForm::kGivenStock, "form5"}}) {
    SCOPED_TRACE(page);
    // The page label in the scoped trace shows which form failed when the golden text differs.
    const core::ResultsOutput output = TheofcstResults(file, form);
    ExpectGolden("theofcst_" + e.name + "_" + page, DumpText(output));
  }
}

// Test names come from the example names, so each name must be unique and usable as a test
// identifier.
INSTANTIATE_TEST_SUITE_P(Examples, TheoExampleTest, ::testing::ValuesIn(TheoExamples()),
                         [](const auto& info) { return info.param.name; });

// ---- The fit ----

TEST(TheoFit, RecoversTheCurveFromFortyOfItsPoints) {
  // 0.00001 is the iteration control coefficient. The last argument is 0 here; the given-stock
  // test below passes its tie constant in that place.
  const LogisticFit fit =
      FitLogistic(Curve(1000, 200, 0.1, 40), 0.00001, TheoForm::kEstimatedStock, 0);
  ASSERT_EQ(fit.failure, TheoFailure::kNone);
  // The start curve searched over the ceiling is this curve already: the first round's
  // increments are small, and that round makes them smaller still.
  EXPECT_NEAR(fit.a, 1000, 1e-6);
  EXPECT_NEAR(fit.b, 200, 1e-6);
  EXPECT_NEAR(fit.c, 0.1, 1e-10);
  // One round is enough, because the start curve already matches the data.
  EXPECT_EQ(fit.iterations, 1);
}

// Unlike the direct fit, this path goes through the text entry boxes, so the parameter tolerances
// are looser. cumulative[1] confirms that the boxes hold the curve's first value to within 1e-9.
TEST(TheoFit, RecoversTheCurveThroughTheEntryBoxes) {
  const TheoResult r = Solve("recovery");
  ASSERT_EQ(r.outcome, TheoOutcome::kFitted);
  EXPECT_NEAR(r.cumulative[1], LogisticValue(1000, 200, 0.1, 1), 1e-9);
  EXPECT_NEAR(r.fit.a, 1000, 1.0);
  EXPECT_NEAR(r.fit.b, 200, 0.5);
  EXPECT_NEAR(r.fit.c, 0.1, 1e-4);
}

TEST(TheoFit, GivenStockAndInflectionRecoverTheTiedCurve) {
  // B = e^(k C) with k = ln 200 / 0.1: Form5's tie holds for the true curve.
  const LogisticFit fit =
      FitLogistic(Curve(1000, 200, 0.1, 40), 0.00001, TheoForm::kGivenStock, std::log(200.0) / 0.1);
  ASSERT_EQ(fit.failure, TheoFailure::kNone);
  EXPECT_NEAR(fit.a, 1000, 1.0);
  EXPECT_NEAR(fit.b, 200, 0.5);
  EXPECT_NEAR(fit.c, 0.1, 1e-4);
  // The trace keeps one entry per iteration.
  EXPECT_EQ(static_cast<int>(fit.trace.size()), fit.iterations);
}

TEST(TheoFit, FailuresAreNamedInsteadOfPrintingGarbage) {
  struct Case {
    const char* name;
    std::vector<double> x;
    double coefficient;
    TheoForm form;
    TheoFailure failure;
  };
  // 26 entries hold periods 1..25, with index 0 unused as in Curve.
  std::vector<double> straight(26, 0.0), flat(26, 0.0), falling(26, 0.0);
  std::vector<double> negative = Curve(1000, 200, 0.1, 30);
  for (int t = 1; t <= 25; ++t) {
    // The straight series rises by 10 each period: 68, 78, …, 308.
    straight[t] = 58 + 10.0 * t;
    flat[t] = 7;
    falling[t] = 100 - t;
  }
  // A single value below zero in an otherwise exact curve is enough for kNotPositive.
  negative[5] = -1;
  const TheoForm estimated = TheoForm::kEstimatedStock;
  // clang-format off
  const Case cases[] = {
      {"a cumulative value not above 0", negative, 0.00001, estimated, TheoFailure::kNotPositive},
      {"equal cumulative values", flat, 0.00001, estimated, TheoFailure::kStartValues},
      {"falling cumulative values", falling, 0.00001, estimated, TheoFailure::kStartValues},
      {"B tied to 1 on a straight line", straight, 0.00001, TheoForm::kGivenStock, TheoFailure::kNoConvergence},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last argument is 0 for every case. In the given-stock form this makes the tie B =
    // e^(0·C) = 1, which the straight case cannot fit.
    const LogisticFit fit = FitLogistic(c.x, c.coefficient, c.form, 0);
    EXPECT_EQ(fit.failure, c.failure);
  }
}

// Whatever the data, a fit that ends without failure is a growth curve above the data:
// A > X(N), B > 0, C > 0 (every damped step is held to them).
TEST(TheoFit, EveryFitEndsAboveTheDataWithPositiveParameters) {
  // The fixed seed makes the 60 trials the same on every run.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> noise(0.9, 1.1);
  int fitted = 0;
  for (int trial = 0; trial < 60; ++trial) {
    // trial % 29 runs from 0 to 28, so n covers 21..49, the same range the count box accepts.
    const int n = 21 + trial % 29;
    std::vector<double> x(static_cast<size_t>(n) + 1, 0.0);
    // Every shape and every noise factor is positive, so x starts above 20 and rises strictly at
    // each period.
    double sum = 20;
    for (int t = 1; t <= n; ++t) {
      const double shape = trial % 3 == 0   ? 10.0               // straight
                           : trial % 3 == 1 ? std::pow(1.15, t)  // accelerating
                                            : 300 * std::exp(-0.02 * (t - 15) * (t - 15));  // bell
      sum += shape * noise(random);
      x[t] = sum;
    }
    for (TheoForm form : {TheoForm::kEstimatedStock, TheoForm::kGivenStock}) {
      SCOPED_TRACE(testing::Message() << "trial " << trial << ", form " << static_cast<int>(form));
      const LogisticFit fit = FitLogistic(x, 0.00001, form, 15);
      // Failed fits are skipped here; only fits that end without failure must satisfy the bounds.
      if (fit.failure != TheoFailure::kNone) continue;
      ++fitted;
      EXPECT_GT(fit.a, x[n]);
      EXPECT_GT(fit.b, 0);
      EXPECT_GT(fit.c, 0);
      EXPECT_LE(fit.iterations, kTheoMaxIterations);
    }
  }
  // At least 31 of the 120 fits must succeed, so the bounds are not checked on an empty set.
  EXPECT_GT(fitted, 30);
}

// Starts from a fitted result and overwrites its outcome and failure, so the singular-failure
// report is tested without data that produces it.
TEST(TheoReport, NoBoundedSolutionStopsTheFitWithTheFailureReport) {
  TheoResult r = Solve("worked_example");
  r.outcome = TheoOutcome::kFailed;
  r.fit.failure = TheoFailure::kSingular;
  const std::string text = ScreenText(r);
  // rfind with position 0 works as a starts-with test: the report must open with the failure
  // lines.
  EXPECT_EQ(text.rfind("无有界解\n\n\n\n此组统计数据不适合生长理论曲线模型", 0), 0u) << text;
  // A failed fit prints no iteration count.
  EXPECT_EQ(text.find("迭代次数"), std::string::npos);
}

TEST(TheoFit, IterationsAreCapped) {
  // A tolerance of 1e-300 is never met, so the loop runs to the cap. The count is
  // kTheoMaxIterations + 1 because the round that exceeds the cap is counted too.
  const LogisticFit fit =
      FitLogistic(Curve(1000, 200, 0.1, 40), 1e-300, TheoForm::kEstimatedStock, 0);
  EXPECT_EQ(fit.failure, TheoFailure::kNoConvergence);
  EXPECT_EQ(fit.iterations, kTheoMaxIterations + 1);
}

TEST(TheoFit, ALargeCoefficientEndsAtTheFirstTest) {
  const TheoResult r = Solve("first_test_ends");
  ASSERT_EQ(r.outcome, TheoOutcome::kFitted);
  EXPECT_EQ(r.fit.iterations, 1);
  // The iteration count and the parameter heading share one line in the report.
  EXPECT_NE(ScreenText(r).find("  迭代次数: 1     生长理论曲线参数:"), std::string::npos);
}

// ---- The report ----

TEST(TheoReport, FailureReportStandsAloneWithoutGarbage) {
  // Each example fails in the form paired with it.
  for (const auto& [name, form] : {std::pair{"first_value_zero", TheoForm::kEstimatedStock},
                                   std::pair{"straight_growth", TheoForm::kGivenStock}}) {
    SCOPED_TRACE(name);
    const TheoResult r = Solve(name, form);
    ASSERT_EQ(r.outcome, TheoOutcome::kFailed);
    std::string text = ScreenText(r);
    // Form5's trace lines stand above the three empty lines; nothing else does.
    const size_t at = text.find("此组");
    ASSERT_NE(at, std::string::npos);
    // Three newlines stand directly before the failure text, so the position must be at least 3.
    ASSERT_GE(at, 3u);
    // Walks each line that starts before those three newlines; every such line must be a Form5
    // trace line beginning "A=". When at is 3, the loop does not run.
    for (size_t i = 0; i + 3 < at; i = text.find('\n', i) + 1) {
      EXPECT_EQ(text.compare(i, 2, "A="), 0) << text;
    }
    // Keeps the three newlines, so the comparison also pins the blank lines.
    text.erase(0, at - 3);
    EXPECT_EQ(text,
              "\n\n\n此组统计数据不适合生长理论曲线模型,数据太少或拟合偏差太大!\n"
              "可试验如下修正办法:\n"
              "理论预测计算使用累计值,可以把第一个值之前的累计值(可用第一个值的4--8倍估计)\n"
              "加到第一个值上,再进行迭代计算.\n\n");
  }
}

// single[] holds each period's own increase, which is the difference of the cumulative curve
// values, not the cumulative value itself.
TEST(TheoReport, TableShowsEachPeriodsOwnIncrease) {
  const TheoResult r = Solve("worked_example");
  ASSERT_EQ(r.outcome, TheoOutcome::kFitted);
  const double own =
      LogisticValue(r.fit.a, r.fit.b, r.fit.c, 31) - LogisticValue(r.fit.a, r.fit.b, r.fit.c, 30);
  EXPECT_NEAR(r.single[31], own, 1e-9);
  const std::string text = ScreenText(r);
  // The table line is matched with the report's own number format, so the search does not depend
  // on how the numbers are rounded.
  EXPECT_NE(text.find("\n        31     " + core::FormatNumber(own, "######.00") + "       41  "),
            std::string::npos)
      << text;
}

TEST(TheoReport, ChartDrawsEveryDataPointFromTheFirst) {
  const TheoResult r = Solve("worked_example");
  core::Report screen;
  WriteTheofcstReport(r, screen);
  std::vector<core::op::Circle> circles;
  for (const core::ReportOp& op : screen.ops()) {
    if (const auto* c = std::get_if<core::op::Circle>(&op)) circles.push_back(*c);
  }
  // Each data period draws two circles, red then blue, so there are 2·n in all and circles[0] and
  // circles[1] belong to period 1.
  ASSERT_EQ(circles.size(), 2u * r.n);
  // The y scale maps the curve value at period n + 39 to 4000 units.
  const double s = 4000 / r.curve[r.n + 39];
  // The x step is 5000 / (n + 40); period 1 sits one step right of 200, and y is measured downward
  // from 8000.
  EXPECT_EQ(circles[0].x, std::nearbyint(200 + 5000.0 / (r.n + 40)));
  EXPECT_EQ(circles[0].y, std::nearbyint(8000 - s * r.cumulative[1]));
  EXPECT_EQ(circles[0].rgb, core::kRed);
  EXPECT_EQ(circles[1].rgb, core::kBlue);
}

TEST(TheoReport, GivenStockTracesEveryIterationAndShowsTheBoxesAsTyped) {
  TheoInput input = TheoExampleInput(TheoExampleNamed("worked_example"));
  // The leading space is kept, and the report shows the box exactly as typed.
  input.cells[kTheoPriorStockBox] = " 4.95";
  const TheoResult r = SolveTheofcst(input, TheoForm::kGivenStock);
  ASSERT_EQ(r.outcome, TheoOutcome::kFitted);
  const std::string text = ScreenText(r);
  size_t traces = 0;
  // One line of corrections per iteration, listed under the chart.
  const size_t chart = text.find("生长理论曲线示意图");
  ASSERT_NE(chart, std::string::npos);
  // Every trace line starts with "A=" at the start of a line and must lie after the chart heading.
  for (size_t at = text.find("\nA="); at != std::string::npos; at = text.find("\nA=", at + 1)) {
    EXPECT_GT(at, chart);
    ++traces;
  }
  // The number of trace lines must equal the number of iterations.
  EXPECT_EQ(static_cast<int>(traces), r.fit.iterations);
  EXPECT_NE(text.find("(前期数量: 4.95  速度拐点:23 )"), std::string::npos) << text;
  EXPECT_NE(text.find("生长理论曲线参数: A="), std::string::npos);
  EXPECT_NE(text.find("拟合差 S="), std::string::npos);
}

// ---- Limits ----

TEST(TheoLimits, CheckedBeforeTheFit) {
  // Counts are rounded half to even before the range check, so 48.5 becomes 48 and is accepted,
  // while 49.5 becomes 50 and is refused. The prior-stock box is checked only in the given-stock
  // form.
  struct Case {
    const char* name;
    int box;
    std::string text;
    TheoForm form;
    std::string message;  // empty: accepted
  };
  // clang-format off
  const Case cases[] = {
      {"count 20",           kTheoCountBox,       "20",    TheoForm::kEstimatedStock, "数据个数必须是 21 到 49 的整数（输入的是“20”）"},
      {"count 50",           kTheoCountBox,       "50",    TheoForm::kEstimatedStock, "数据个数必须是 21 到 49 的整数（输入的是“50”）"},
      {"count letters",      kTheoCountBox,       "3O",    TheoForm::kEstimatedStock, "数据个数必须是 21 到 49 的整数（输入的是“3O”）"},
      {"count blank",        kTheoCountBox,       " ",     TheoForm::kEstimatedStock, "数据个数未填写"},
      {"count 49",           kTheoCountBox,       "49",    TheoForm::kEstimatedStock, ""},
      {"count 48.5 to even", kTheoCountBox,       "48.5",  TheoForm::kEstimatedStock, ""},
      {"count 49.5 to 50",   kTheoCountBox,       "49.5",  TheoForm::kEstimatedStock, "数据个数必须是 21 到 49 的整数（输入的是“49.5”）"},
      {"coefficient 0",      kTheoCoefficientBox, "0",     TheoForm::kEstimatedStock, "迭代控制系数必须是大于 0 且不大于 1E15 的数（输入的是“0”）"},
      {"coefficient blank",  kTheoCoefficientBox, "",      TheoForm::kEstimatedStock, "迭代控制系数未填写"},
      {"value letters",      7,                   "1o",    TheoForm::kEstimatedStock, "第7个统计数据必须是 -1E15 到 1E15 之间的数（输入的是“1o”）"},
      {"value too large",    7,                   "2E15",  TheoForm::kEstimatedStock, "第7个统计数据必须是 -1E15 到 1E15 之间的数（输入的是“2E15”）"},
      {"value beyond double",7,                   "1E400", TheoForm::kEstimatedStock, "第7个统计数据必须是 -1E15 到 1E15 之间的数（输入的是“1E400”）"},
      {"value at the edge",  7,                   "-1E15", TheoForm::kEstimatedStock, ""},
      {"value blank",        7,                   " ",     TheoForm::kEstimatedStock, "第7个统计数据未填写"},
      {"last value empty",   40,                  "",      TheoForm::kGivenStock,     "第40个统计数据未填写"},
      {"stock ignored",      kTheoPriorStockBox,  "x",     TheoForm::kEstimatedStock, ""},
      {"stock letters",      kTheoPriorStockBox,  "x",     TheoForm::kGivenStock,     "前期数量必须是 -1E15 到 1E15 之间的数（输入的是“x”）"},
      {"inflection letters", kTheoInflectionBox,  "1e",    TheoForm::kGivenStock,     "速度曲线拐点序号必须是 -1E15 到 1E15 之间的数（输入的是“1e”）"},
      {"inflection blank",   kTheoInflectionBox,  "",      TheoForm::kGivenStock,     ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the recovery data with the count set to 40.
    TheoInput input = TheoExampleInput(TheoExampleNamed("recovery"));
    input.count = "40";
    // Cells 41 and up are filled so that a larger count fails only on its own limit, not on a
    // blank data cell.
    for (int k = 41; k <= kTheoMaxCount; ++k) input.cells[k] = "1500";  // a longer count's data
    // Valid stock and inflection values mean a given-stock case is refused only for the box under
    // test.
    input.cells[kTheoPriorStockBox] = "5";
    input.cells[kTheoInflectionBox] = "50";
    if (c.box == kTheoCountBox)
      input.count = c.text;
    else if (c.box == kTheoCoefficientBox)
      input.coefficient = c.text;
    else
      input.cells[c.box] = c.text;
    // CheckLimits runs before any fit and names the faulty box.
    const std::optional<core::BoxFault> fault = CheckLimits(input, c.form);
    // A fault must appear exactly when the case expects a message.
    ASSERT_EQ(fault.has_value(), !c.message.empty());
    if (!fault) continue;
    EXPECT_EQ(fault->box, c.box);
    core::Report screen;
    // The full solve must stop at the same limit, and its report must show exactly one red line
    // holding the message.
    WriteTheofcstReport(SolveTheofcst(input, c.form), screen);
    const auto red = RedLines(screen);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0], c.message);
  }
}

TEST(TheoResultsPage, PrinterCopyOnlyForAFitWhenTheFlagReadsOne) {
  // A copy is wanted only for a fitted result whose flag reads one; " 1" counts, while "2" does
  // not, and a failed fit never gets a copy.
  for (const auto& [example, flag, wanted] :
       std::vector<std::tuple<std::string, std::string, bool>>{{"worked_example", " 1", true},
                                                               {"worked_example", "1", true},
                                                               {"worked_example", "0", false},
                                                               {"worked_example", "2", false},
                                                               {"first_value_zero", "1", false}}) {
    SCOPED_TRACE(example + " " + flag);
    TheoInput input = TheoExampleInput(TheoExampleNamed(example));
    input.printFlag = flag;
    SlotFolder folder;
    const core::ResultsOutput output = TheofcstResults(
        folder.Write("THEOFCST5.dat", TheofcstRecords(input)), TheoForm::kEstimatedStock);
    ASSERT_EQ(output.printer.has_value(), wanted);
    if (wanted) {
      // A printer copy must end with EndDoc as its last operation.
      EXPECT_TRUE(std::holds_alternative<core::op::EndDoc>(output.printer->ops().back()));
    }
  }
}

}  // namespace
}  // namespace forecast
