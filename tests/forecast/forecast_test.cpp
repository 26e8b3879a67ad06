// FORECAST0: the worked examples (numbers and golden reports), the sound fits with years as
// x, each model's own outcome (too few points, no bounded solution, not available), the
// chart in screen coordinates clipped to its frame, the limits checked before the fit, and a
// property test of random polynomials with years as x.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/report.h"
#include "core/slot_file.h"
#include "forecast/forecast_chart_check.h"
#include "forecast/forecast_examples.h"
#include "forecast/forecast_method.h"
#include "forecast/forecast_report.h"
#include "forecast/forecast_results.h"
#include "support/slot_test_support.h"

namespace forecast {
namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

// Turns the named example into a ForecastInput and solves it; the result carries either a fault or
// the four fits that the tests below inspect.
ForecastResult Solve(const std::string& example) {
  return SolveForecast(ForecastExampleInput(ForecastExampleNamed(example)));
}

// Draws the report into a fresh core::Report and flattens it to text, so tests can search for the
// exact column strings a reader would see.
std::string ScreenText(const ForecastResult& r) {
  core::Report screen;
  WriteForecastReport(r, screen);
  return core::ReportToText(screen);
}

// Indexes fits by the enum's integer value, so it relies on r.fits being stored in TrendModel
// order; the label test reads r.fits[3] directly as the exponential slot.
const TrendFit& Fit(const ForecastResult& r, TrendModel m) { return r.fits[static_cast<int>(m)]; }

// ---- Worked examples: golden reports through the slot file ----

class ForecastExampleTest : public ::testing::TestWithParam<ForecastExample> {};

// The example goes through a slot file and ForecastResults rather than straight to the report.
// Whether it is refused is judged by solving the same input directly. A refused input must show
// exactly one red line and no printer copy.
TEST_P(ForecastExampleTest, ReportMatchesGolden) {
  const ForecastExample& e = GetParam();
  SlotFolder folder;
  const core::SlotFile file = folder.Write("SJNH5.dat", ForecastRecords(ForecastExampleInput(e)));
  const core::ResultsOutput output = ForecastResults(file);
  const bool refused = SolveForecast(ForecastExampleInput(e)).fault.has_value();
  EXPECT_EQ(RedLines(output.screen).size(), refused ? 1u : 0u);
  // A printer copy is expected only for an accepted example whose print switch is the text " 1".
  EXPECT_EQ(output.printer.has_value(), !refused && e.printFlag == " 1");
  ExpectGolden("forecast_" + e.name, DumpText(output));
}

// Each instance is named after its example, so example names must be usable as gtest parameter
// names (letters, digits and underscores).
INSTANTIATE_TEST_SUITE_P(Examples, ForecastExampleTest, ::testing::ValuesIn(ForecastExamples()),
                         [](const auto& info) { return info.param.name; });

// ---- Numbers of the examples ----

TEST(ForecastFit, StraightLineAtEqualIntervals) {
  // The series lies on y = 3 + 2t, so every polynomial model must give coefficients 3 and 2, zero
  // for the higher powers and zero deviation. For example, the forecast at t = 11 is 2 × 11 + 3 =
  // 25.
  const ForecastResult r = Solve("straight_line");
  ASSERT_FALSE(r.fault);
  for (const TrendFit& fit : r.fits) {
    // A straight line is not of the exponential form, so that model's coefficients and deviation
    // differ and are not checked here.
    if (fit.model == TrendModel::kExponential) continue;
    ASSERT_TRUE(fit.fitted());
    EXPECT_NEAR(fit.coefficients[0], 3, 1e-9);
    EXPECT_NEAR(fit.coefficients[1], 2, 1e-9);
    EXPECT_NEAR(fit.coefficients[2], 0, 1e-9);
    EXPECT_NEAR(fit.coefficients[3], 0, 1e-9);
    EXPECT_NEAR(fit.deviation, 0, 1e-9);
    for (int j = 11; j <= 20; ++j) EXPECT_NEAR(fit.values[j], 2 * j + 3, 1e-9);
  }
  const std::string text = ScreenText(r);
  // The constant term is printed as "3.000" and the slope on the next line zero-padded as
  // "00002.000", one "/"-ended column per model. The deviation is printed without a leading zero.
  EXPECT_NE(text.find("模型参数: 3.000/  3.000/  3.000/   "), std::string::npos) << text;
  EXPECT_NE(text.find("\n         00002.000/  00002.000/  00002.000/   "), std::string::npos);
  EXPECT_NE(text.find("拟合偏差:  .000    .000    .000   "), std::string::npos) << text;
  EXPECT_NE(text.find("\n   11   25.00     25.00     25.00    "), std::string::npos) << text;
  EXPECT_NE(text.find("\n   20   43.00     43.00     43.00    "), std::string::npos) << text;
}

// With years as x the problem is not at equal intervals, and the quadratic and cubic fits must
// still reproduce the line exactly even though x cubed near 2000 is about 8e9.
TEST(ForecastFit, YearsAsXFitExactlyLinearDataSoundly) {
  const ForecastResult r = Solve("years");
  ASSERT_FALSE(r.fault);
  EXPECT_FALSE(r.problem.equalIntervals);
  for (TrendModel m : {TrendModel::kLinear, TrendModel::kQuadratic, TrendModel::kCubic}) {
    const TrendFit& fit = Fit(r, m);
    ASSERT_TRUE(fit.fitted());
    EXPECT_NEAR(fit.deviation, 0, 1e-9);
    // Index 21 holds x = 2021, where the line gives -9900 + 5 × 2021 = 205.
    EXPECT_NEAR(fit.values[21], 205, 1e-9);  // x = 2021
    EXPECT_NEAR(fit.values[30], 250, 1e-9);  // x = 2030
  }
  // The intercept is about 2000 slopes away from the data, so it gets a looser tolerance than the
  // slope.
  EXPECT_NEAR(Fit(r, TrendModel::kLinear).coefficients[0], -9900, 1e-7);
  EXPECT_NEAR(Fit(r, TrendModel::kLinear).coefficients[1], 5, 1e-10);
  const std::string text = ScreenText(r);
  EXPECT_NE(text.find("拟合偏差:  .000    .000    .000"), std::string::npos) << text;
  EXPECT_NE(text.find("\n   21   205.00     205.00     205.00"), std::string::npos) << text;
}

// One expected status per model, in the column order of the report.
struct StatusCase {
  const char* example;
  TrendStatus linear, quadratic, cubic, exponential;
};

// Three points are enough for the line, the quadratic and the exponential, but not for the cubic.
// Repeated abscissas make the quadratic and cubic singular. A zero observation rules out only the
// exponential.
TEST(ForecastFit, EachModelHasItsOwnOutcome) {
  using S = TrendStatus;
  // clang-format off
  const StatusCase cases[] = {
      {"one_point",          S::kTooFewPoints, S::kTooFewPoints, S::kTooFewPoints, S::kTooFewPoints},
      {"three_points",       S::kFitted,       S::kFitted,       S::kTooFewPoints, S::kFitted},
      {"repeated_abscissas", S::kFitted,       S::kSingular,     S::kSingular,     S::kFitted},
      {"zero_observation",   S::kFitted,       S::kFitted,       S::kFitted,       S::kNonPositive},
      {"worked_example",     S::kFitted,       S::kFitted,       S::kFitted,       S::kFitted},
  };
  // clang-format on
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.example);
    const ForecastResult r = Solve(c.example);
    ASSERT_FALSE(r.fault);
    EXPECT_EQ(Fit(r, TrendModel::kLinear).status, c.linear);
    EXPECT_EQ(Fit(r, TrendModel::kQuadratic).status, c.quadratic);
    EXPECT_EQ(Fit(r, TrendModel::kCubic).status, c.cubic);
    EXPECT_EQ(Fit(r, TrendModel::kExponential).status, c.exponential);
  }
}

// A model without a fit shows its reason text in place of its number, so the columns to its right
// keep their positions.
TEST(ForecastReport, AModelWithoutAFitShowsWhyInItsOwnColumn) {
  const std::string repeated = ScreenText(Solve("repeated_abscissas"));
  // The linear column keeps its number; the next two say "无有界解", each at one place on
  // every line (blanks before it after a short number).
  EXPECT_NE(repeated.find("模型参数: -.500/     无有界解/   无有界解/   .577\n"), std::string::npos)
      << repeated;
  EXPECT_NE(repeated.find("\n         00002.000/  无有界解/   无有界解/   00000.896\n"),
            std::string::npos)
      << repeated;
  const std::string few = ScreenText(Solve("three_points"));
  // Too few points shows "数据不足" in the cubic's column.
  EXPECT_NE(few.find("/  数据不足/   "), std::string::npos) << few;
  const std::string zero = ScreenText(Solve("zero_observation"));
  // A non-positive series ends the coefficient line with "不可用" in the exponential column and adds
  // a note stating the requirement.
  EXPECT_NE(zero.find("/   不可用\n"), std::string::npos) << zero;
  EXPECT_NE(zero.find("指数曲线要求全部观测数据大于0"), std::string::npos);
}

// The data follow y = 2.5·e^(0.2t) for t = 1..15. std::to_string keeps six decimals, which is why
// the tolerances are not tighter. The forecast at t = 25 should be 2.5·e^5 ≈ 371.03.
TEST(ForecastFit, ExponentialModelRecoversItsCurve) {
  ForecastInput input;
  input.count = "15";
  input.flag = "1";
  // The flag "1" marks equal intervals, so t is the observation's index.
  for (int i = 1; i <= 15; ++i) input.cells[i] = std::to_string(2.5 * std::exp(0.2 * i));
  const ForecastResult r = SolveForecast(input);
  const TrendFit& fit = Fit(r, TrendModel::kExponential);
  ASSERT_TRUE(fit.fitted());
  EXPECT_NEAR(fit.coefficients[0], 2.5, 1e-5);
  EXPECT_NEAR(fit.coefficients[1], 0.2, 1e-6);
  EXPECT_NEAR(fit.values[25], 2.5 * std::exp(5.0), 1e-3);
}

// ---- The chart ----

std::vector<core::op::Circle> Circles(const core::Report& report) {
  // Circles are kept in drawing order, so the chart tests can match the i-th circle to the i-th
  // observation.
  std::vector<core::op::Circle> circles;
  for (const core::ReportOp& op : report.ops()) {
    if (const auto* c = std::get_if<core::op::Circle>(&op)) circles.push_back(*c);
  }
  return circles;
}

// Lines are collected in drawing order, covering axes, pointer and curve segments alike; callers
// tell them apart by coordinates.
std::vector<core::op::Line> Lines(const core::Report& report) {
  std::vector<core::op::Line> lines;
  for (const core::ReportOp& op : report.ops()) {
    if (const auto* l = std::get_if<core::op::Line>(&op)) lines.push_back(*l);
  }
  return lines;
}

// Five equal observations must all map to one screen row. For example, the third circle sits at x
// = 3 × 1100 = 3300 and y = 5083.
TEST(ForecastChart, EqualObservationsStandAtOneHeight) {
  core::Report screen;
  WriteForecastReport(Solve("all_equal"), screen);
  const auto circles = Circles(screen);
  ASSERT_EQ(circles.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(circles[i].y, 5083);                              // 8000 - 5 * 3500 / 6
    EXPECT_EQ(circles[i].x, std::nearbyint((i + 1) * 1100.0));  // 11000 / (5 + 5)
    EXPECT_EQ(circles[i].radius, 60);
    EXPECT_EQ(circles[i].rgb, core::kRed);
  }
}

// Comparing each coordinate with std::nearbyint of itself holds only for whole numbers, so every
// line end must be an integral twip.
TEST(ForecastChart, CurvesAreWholeTwipsInsideTheFrame) {
  for (const char* name : {"worked_example", "steep_cubic", "zero_observation"}) {
    SCOPED_TRACE(name);
    core::Report screen;
    WriteForecastReport(Solve(name), screen);
    const auto lines = Lines(screen);
    ASSERT_FALSE(lines.empty());
    for (const core::op::Line& l : lines) {
      for (double v : {l.x1, l.y1, l.x2, l.y2}) EXPECT_EQ(v, std::nearbyint(v));
      // The axes and pointer are fixed; every curve segment lies in the frame.
      if (l.y1 == 3900 || l.y2 == 100) continue;
      EXPECT_TRUE(ForecastChartFrame({}).contains(l.x1, l.y1)) << l.x1 << "," << l.y1;
      EXPECT_TRUE(ForecastChartFrame({}).contains(l.x2, l.y2)) << l.x2 << "," << l.y2;
    }
  }
}

// The cubic through a steep rise leaves the chart within the forecast range. The assertion first
// proves the curve really passes beyond a 16-bit coordinate, so the clipping check cannot pass
// without exercising clipping.
TEST(ForecastChart, ASteepCurveIsCutAtTheFrame) {
  const ForecastResult r = Solve("steep_cubic");
  const TrendFit& cubic = Fit(r, TrendModel::kCubic);
  ASSERT_TRUE(cubic.fitted());
  // The cubic at t = N + 4 lies far above the chart (beyond a 16-bit coordinate).
  const double sy = 3500.0 / 30;
  ASSERT_LT(8000 - sy * TrendValue(cubic, 10), -32768);
  core::Report screen;
  WriteForecastReport(r, screen);
  int onTopEdge = 0;
  for (const core::op::Line& l : Lines(screen)) {
    // A clipped segment ends exactly on the frame's top edge, so at least one line must touch
    // kChartTop.
    if (l.y1 == kChartTop || l.y2 == kChartTop) ++onTopEdge;
  }
  EXPECT_GE(onTopEdge, 1);
}

using forecast_check::PlacedText;
using forecast_check::PlacedTexts;

struct LabelCase {
  const char* name;
  std::vector<std::string> values;      // observations at equal intervals
  // When false, a curve may lie wholly off the chart and draw no name, so only the drawn names are
  // checked against the fitted ones.
  bool everyCurveMeetsTheChart = true;  // else a curve wholly off the chart has no name
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class ForecastChartLabelTest : public ::testing::TestWithParam<LabelCase> {};

// Each fitted curve's name stands inside the chart, apart from every other name and both
// axis names, and no line of the chart meets it (its own curve may end at its
// corner); a curve without a fit has no name; the note on the exponential curve stands above
// the chart, clear of it, within the chart's width.
TEST_P(ForecastChartLabelTest, NamesStandApartInsideTheChart) {
  // The expected names are the fitted models in model order, and the drawn names must match them
  // in that same order.
  const LabelCase& c = GetParam();
  const ForecastResult r = forecast_check::SolvedSeries(c.values);
  ASSERT_FALSE(r.fault);
  core::Report screen;
  WriteForecastReport(r, screen);
  const auto& names = forecast_check::kCurveNames;
  std::vector<std::string> expected, drawn;
  for (int m = 0; m < kTrendModels; ++m) {
    if (r.fits[m].fitted()) expected.push_back(names[m]);
  }
  std::vector<ChartFrame> boxes, axisNames;
  for (const PlacedText& t : PlacedTexts(screen)) {
    // Only placed texts count, since the axis names are what fix the two boxes each curve name
    // must avoid.
    if (t.placed && (t.text == "t" || t.text == " Y(t)")) axisNames.push_back(t.box);
  }
  EXPECT_EQ(axisNames.size(), 2u);
  bool noted = false;
  const auto lines = Lines(screen);
  // Widens a box by kLabelGap on every side, so two names must stay at least that far apart rather
  // than merely not touching.
  const auto apart = [](const ChartFrame& b) {
    return ChartFrame{b.left - kLabelGap, b.top - kLabelGap, b.right + kLabelGap,
                      b.bottom + kLabelGap};
  };
  for (const PlacedText& t : PlacedTexts(screen)) {
    // The note about the exponential curve must keep its place in the columns above the chart,
    // clear of the name room and no wider than it.
    if (t.text.find("指数曲线要求") != std::string::npos ||
        t.text.find("此组数据不能拟合") != std::string::npos) {
      noted = true;
      EXPECT_TRUE(t.placed) << "the note keeps its place in the columns";
      EXPECT_FALSE(Overlap(t.box, kForecastNameRoom));
      EXPECT_LE(t.box.right, kForecastNameRoom.right) << t.text;
      continue;
    }
    if (std::find(std::begin(names), std::end(names), t.text) == std::end(names)) continue;
    // Unplaced texts matching a curve name come from the heading line, not from the chart.
    if (!t.placed) continue;  // the heading line names the models too
    SCOPED_TRACE(t.text);
    drawn.push_back(t.text);
    // The box is measured with the fixed kChartLabelWidth, not the text's own width, so the check
    // holds for the room a name is given.
    const ChartFrame b = {t.box.left, t.box.top, t.box.left + kChartLabelWidth, t.box.bottom};
    EXPECT_TRUE(kForecastNameRoom.contains(b.left, b.top) &&
                kForecastNameRoom.contains(b.right, b.bottom))
        << b.left << "," << b.top;
    for (const ChartFrame& other : boxes) {
      EXPECT_FALSE(Overlap(apart(b), other)) << b.left << "," << b.top;
    }
    for (const ChartFrame& axis : axisNames) EXPECT_FALSE(Overlap(b, axis));
    for (const core::op::Line& l : lines) {
      // A line ending at the name's top-left corner is allowed. This is where a curve that leads
      // to its name stops; every other line must stay at a positive distance.
      const bool endsAtCorner =
          (l.x2 == b.left && l.y2 == b.top) || (l.x1 == b.left && l.y1 == b.top);
      if (endsAtCorner) continue;
      EXPECT_GT(DistanceToBox(b, {l.x1, l.y1}, {l.x2, l.y2}), 0)
          << b.left << "," << b.top << " met by " << l.x1 << "," << l.y1 << " " << l.x2 << ","
          << l.y2;
    }
    // Only names already checked are kept, so each new name is tested against all those drawn
    // before it.
    boxes.push_back(b);
  }
  if (c.everyCurveMeetsTheChart) {
    EXPECT_EQ(drawn, expected);
  } else {
    for (const std::string& name : drawn) {
      EXPECT_NE(std::find(expected.begin(), expected.end(), name), expected.end()) << name;
    }
  }
  // The note appears exactly when the exponential slot reports a non-positive series.
  EXPECT_EQ(noted, r.fits[3].status == TrendStatus::kNonPositive);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, ForecastChartLabelTest, ::testing::Values(
    LabelCase{"worked_example", ForecastExampleNamed("worked_example").values},
    LabelCase{"its_first_three", {"12.5", "14.1", "15.8"}},
    LabelCase{"two_below_zero", {"-5", "-3"}, false},
    LabelCase{"falling",        {"40", "31", "25", "20", "18", "17", "9"}},
    LabelCase{"three_points",   {"2", "5", "4"}},
    LabelCase{"steep_cubic",    {"1", "2", "3", "4", "5", "30"}},
    LabelCase{"straight_line",  ForecastExampleNamed("straight_line").values},
    LabelCase{"all_equal",      {"5", "5", "5", "5", "5"}},
    LabelCase{"zero_value",     {"3", "0", "4", "6", "5", "8"}},
    LabelCase{"below_the_axis", {"-4", "-1", "2", "-3", "1", "5", "-2"}},
    LabelCase{"all_negative",   {"-9", "-7", "-8", "-5", "-6"}, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ForecastChart, UnequalIntervalsDrawNoChart) {
  // Unequal intervals give no circles and no lines at all, only the line of text saying the chart
  // is not drawn.
  core::Report screen;
  WriteForecastReport(Solve("unequal_intervals"), screen);
  EXPECT_TRUE(Circles(screen).empty());
  EXPECT_TRUE(Lines(screen).empty());
  EXPECT_NE(core::ReportToText(screen).find("  自变量是非等间隔采样,不绘曲线图,"),
            std::string::npos);
}

// ---- Limits ----

struct LimitCase {
  const char* name;
  std::string count, flag;
  int box;  // a box to fill with `text`, 0: none
  std::string text;
  std::string message;  // the red line; empty: accepted
  // The box the fault must point at; it is read only when message is non-empty.
  int faultBox;
};

// Each row of the declared limits: letters, blank, beyond its range and at its edge, with the
// box refused and the exact red line.
TEST(ForecastLimits, CheckedBeforeTheFit) {
  // clang-format off
  const LimitCase cases[] = {
      {"count 0",              "0",    "1", 0,   "",      "数据个数必须是 1 到 50 的整数（输入的是“0”）",  kForecastCountBox},
      {"count 51",             "51",   "1", 0,   "",      "数据个数必须是 1 到 50 的整数（输入的是“51”）", kForecastCountBox},
      {"count blank",          "  ",   "1", 0,   "",      "数据个数未填写",                               kForecastCountBox},
      {"count letters",        "5a",   "1", 0,   "",      "数据个数必须是 1 到 50 的整数（输入的是“5a”）", kForecastCountBox},
      {"count beyond double",  "1E400","1", 0,   "",      "数据个数必须是 1 到 50 的整数（输入的是“1E400”）", kForecastCountBox},
      {"count 50.5 rounds",    "50.5", "1", 0,   "",      "",                                             0},
      {"count 4.5 rounds to 4","4.5",  "1", 5,   "x",     "",                                             0},
      {"count 50",             "50",   "1", 0,   "",      "",                                             0},
      {"value letters",        "5",    "1", 3,   "3,5",   "第3个观测数据必须是 -1E15 到 1E15 之间的数（输入的是“3,5”）",         3},
      {"value too large",      "5",    "1", 5,   "2E15",  "第5个观测数据必须是 -1E15 到 1E15 之间的数（输入的是“2E15”）", 5},
      {"value at the edge",    "5",    "1", 5,   "-1E15", "",                                             0},
      {"empty value",          "5",    "1", 4,   "",      "第4个观测数据未填写",                          4},
      {"blank value",          "5",    "2", 5,   " ",     "第5个观测数据未填写",                          5},
      {"x ignored when equal", "5",    "1", 62,  "abc",   "",                                             0},
      {"x letters",            "5",    "2", 62,  "abc",   "第2个自变量数据必须是 -1E15 到 1E15 之间的数（输入的是“abc”）",       62},
      {"x blank",              "5",    "2", 62,  " ",     "第2个自变量数据未填写",                        62},
      {"last x empty",         "5",    "2", 65,  "",      "第5个自变量数据未填写",                        65},
      {"forecast x letters",   "5",    "0", 75,  "?",     "第10个预测点的自变量数据必须是 -1E15 到 1E15 之间的数（输入的是“?”）",        75},
      {"last forecast x",      "5",    "0", 75,  "1E16",  "第10个预测点的自变量数据必须是 -1E15 到 1E15 之间的数（输入的是“1E16”）", 75},
      {"forecast x blank is 0","5",    "0", 66,  " ",     "",                                             0},
      {"past the forecasts",   "5",    "0", 76,  "?",     "",                                             0},
      // The flag is a number: letters and damaged texts are refused, not read as unequal.
      {"flag letters",         "5",    "12abc", 0, "",    "等间隔采样标志必须是 -1E15 到 1E15 之间的数（输入的是“12abc”）", kForecastFlagBox},
      {"flag NaN",             "5",    "NaN",   0, "",    "等间隔采样标志必须是 -1E15 到 1E15 之间的数（输入的是“NaN”）", kForecastFlagBox},
      {"flag Infinity",        "5",    "Infinity", 0, "", "等间隔采样标志必须是 -1E15 到 1E15 之间的数（输入的是“Infinity”）", kForecastFlagBox},
      {"flag blank",           "5",    "",      0, "",    "",                                             0},
      {"flag 2",               "5",    "2",     0, "",    "",                                             0},
  };
  // clang-format on
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ForecastInput input;
    input.count = c.count;
    input.flag = c.flag;
    // Every cell holds its own index as text, so every box except the case's box is a valid
    // number. From the cases, x boxes start at 61 and, for a count of 5, the ten forecast x boxes
    // are 66 to 75, so box 76 is never checked.
    for (int i = 1; i <= 130; ++i) input.cells[i] = std::to_string(i);
    if (c.box > 0) input.cells[c.box] = c.text;
    // The fault is decided before any fitting. Counts round with halves to even, so "4.5" gives 4
    // and box 5 goes unchecked, while "50.5" gives 50.
    const std::optional<core::BoxFault> fault = CheckLimits(input);
    ASSERT_EQ(fault.has_value(), !c.message.empty());
    if (!fault) continue;
    EXPECT_EQ(fault->box, c.faultBox);
    core::Report screen;
    WriteForecastReport(SolveForecast(input), screen);
    // Solving the same input must show exactly this one red line on the screen.
    EXPECT_EQ(RedLines(screen), std::vector<std::string>{c.message});
  }
}

// The flag as typed chooses the rows the entry screen checks: it tells equal intervals when it
// rounds to 1 (halves to even), read as leniently as the fit reads it.
TEST(ForecastLimits, TheFlagTellsEqualIntervalsWhenItRoundsToOne) {
  // "1.4" and "0.6" round to 1, while "0.5" and "1.5" round to 0 and 2 with halves to even; blank
  // and letters are never equal intervals.
  for (const char* flag : {" 1", "1", "1.4", "0.6"}) EXPECT_TRUE(EqualIntervalFlag(flag)) << flag;
  for (const char* flag : {"0", "2", "", "0.5", "1.5", "x"}) {
    EXPECT_FALSE(EqualIntervalFlag(flag)) << flag;
  }
}

TEST(ForecastResultsPage, PrinterCopyOnlyWhenTheSwitchReadsOne) {
  // The switch is read as a number, so "1.0" asks for a copy just as " 1" does.
  for (const auto& [flag, wanted] : std::vector<std::pair<std::string, bool>>{
           {" 1", true}, {"1.0", true}, {"0", false}, {"", false}, {"2", false}}) {
    SCOPED_TRACE(flag);
    ForecastInput input = ForecastExampleInput(ForecastExampleNamed("straight_line"));
    input.printFlag = flag;
    SlotFolder folder;
    const core::ResultsOutput output =
        ForecastResults(folder.Write("SJNH5.dat", ForecastRecords(input)));
    ASSERT_EQ(output.printer.has_value(), wanted);
    if (wanted) {
      // A printer copy must be a finished document whose last op is EndDoc.
      EXPECT_TRUE(std::holds_alternative<core::op::EndDoc>(output.printer->ops().back()));
    }
  }
}

// ---- Property: random polynomials with years as x ----

double Choose(int k, int j) {
  // Builds the binomial coefficient one factor at a time, and each step stays a whole number. For
  // example, Choose(3, 2) gives 2 after the first step, then 2 × 3 / 2 = 3.
  double b = 1;
  for (int i = 1; i <= j; ++i) b = b * (k - j + i) / i;
  return b;
}

TEST(ForecastProperty, RandomPolynomialsWithYearsAsXAreRecovered) {
  // A fixed seed makes every trial repeat exactly, so a failure can be reproduced from the trial
  // number in the trace.
  std::mt19937 random(2026);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> startYear(1950, 2020);
  const TrendModel models[] = {TrendModel::kLinear, TrendModel::kQuadratic, TrendModel::kCubic};
  for (int trial = 0; trial < 300; ++trial) {
    const int degree = 1 + trial % 3;
    const int n = std::uniform_int_distribution<int>(4, kForecastMaxCount)(random);
    const int first = startYear(random);
    // Centring the polynomial on the middle of the series keeps the terms comparable; dividing a_k
    // by (n/2)^k keeps each term within about 100 at the series ends.
    const double base = first + n / 2.0;
    // y = sum a_k (x - base)^k, with terms of comparable size over the series.
    std::vector<double> a(static_cast<size_t>(degree) + 1);
    for (int k = 0; k <= degree; ++k) a[k] = 100 * unit(random) / std::pow(n / 2.0, k);
    auto truth = [&](double x) {
      double v = 0;
      // Horner's rule evaluates the sum of a_k times (x − base)^k from the highest power down.
      for (int k = degree; k >= 0; --k) v = v * (x - base) + a[k];
      return v;
    };
    // Years, mostly one apart, some gaps; at least four points, so every model fits.
    ForecastProblem p;
    p.n = n;
    p.equalIntervals = false;
    // Arrays are 1-based with index 0 unused; x also covers the forecast points, while y covers
    // only the observations.
    p.x.assign(static_cast<size_t>(n + kForecastAhead) + 1, 0);
    p.y.assign(static_cast<size_t>(n) + 1, 0);
    double year = first;
    for (int i = 1; i <= n + kForecastAhead; ++i) {
      p.x[i] = year;
      // About a quarter of the steps skip a year, so the intervals are unequal.
      year += (random() % 4 == 0) ? 2 : 1;
    }
    for (int i = 1; i <= n; ++i) p.y[i] = truth(p.x[i]);
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", degree " << degree << ", n " << n
                                    << ", from " << first);
    // Only models of at least the true degree can recover it exactly; a degree-2 truth checks the
    // quadratic and the cubic.
    for (int m = degree - 1; m < 3; ++m) {
      const TrendFit fit = FitTrend(models[m], p);
      ASSERT_TRUE(fit.fitted());
      double size = 0;
      for (int i = 1; i <= n; ++i) size = std::max(size, std::fabs(p.y[i]));
      // Deviation and values are judged relative to the largest observation, since with years as x
      // the absolute rounding grows with the data.
      EXPECT_LE(fit.deviation, 1e-9 * (1 + size));
      for (int i = 1; i <= n + kForecastAhead; ++i) {
        EXPECT_NEAR(fit.values[i], truth(p.x[i]), 1e-8 * (1 + size)) << "point " << i;
      }
      // Coefficients of the powers of x, expanded from the truth; the tolerance follows
      // the size of the terms that make up each coefficient.
      for (int j = 0; j <= 3; ++j) {
        double expected = 0, scale = 0;
        for (int k = j; k <= degree; ++k) {
          // Expanding (x − base)^k binomially, the x^j coefficient gathers a_k·C(k,
          // j)·(−base)^(k−j). For degree 1 that gives coefficient[0] = a0 − a1·base and
          // coefficient[1] = a1.
          const double term = a[k] * Choose(k, j) * std::pow(-base, k - j);
          expected += term;
          scale += std::fabs(term);
        }
        // Large terms can cancel to a small coefficient, so the tolerance follows the sum of their
        // sizes. Powers above the degree expect 0 with tolerance 1e-7.
        EXPECT_NEAR(fit.coefficients[j], expected, 1e-7 * (1 + scale)) << "power " << j;
      }
    }
  }
}

}  // namespace
}  // namespace forecast
