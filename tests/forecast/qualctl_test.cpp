// QUALCTL: the statistics and the chart on the worked examples (golden reports), the refused
// counts and values, the limit lines on the points' scale, equal values, and a long sample
// spread over the width.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/report.h"
#include "forecast/qualctl_examples.h"
#include "forecast/qualctl_method.h"
#include "forecast/qualctl_report.h"
#include "forecast/qualctl_results.h"
#include "support/slot_test_support.h"

namespace forecast {
namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

// Walks the report's ops in drawing order and keeps only the Line ops, so a test can pick lines
// out by colour or height without caring what else was drawn between them.
std::vector<core::op::Line> Lines(const core::Report& report) {
  std::vector<core::op::Line> lines;
  for (const core::ReportOp& op : report.ops()) {
    if (const auto* l = std::get_if<core::op::Line>(&op)) lines.push_back(*l);
  }
  return lines;
}

// Keeps the circles of one colour only, in drawing order; the tests count the blue ones, one per
// plotted value.
std::vector<core::op::Circle> Circles(const core::Report& report, core::Rgb rgb) {
  std::vector<core::op::Circle> circles;
  for (const core::ReportOp& op : report.ops()) {
    const auto* c = std::get_if<core::op::Circle>(&op);
    if (c && c->rgb == rgb) circles.push_back(*c);
  }
  return circles;
}

class QualExampleTest : public ::testing::TestWithParam<QualExample> {};

TEST_P(QualExampleTest, StatisticsAndGolden) {
  const QualExample& e = GetParam();
  // The streamed fault message is only evaluated when the assertion fails, so `*r.fault` is read
  // only when a fault is present.
  const QualResult r = SolveQualityChart(QualExampleInput(e));
  ASSERT_FALSE(r.fault.has_value()) << core::BoxFaultMessage(*r.fault);
  // Relative tolerance on the mean; the sd below also gets an absolute 1e-12 so an example whose
  // sd is 0 still compares.
  EXPECT_NEAR(r.mean, e.mean, 1e-6 * std::fabs(e.mean));
  EXPECT_NEAR(r.sd, e.sd, 1e-4 * e.sd + 1e-12);
  EXPECT_EQ(r.points.size(), static_cast<size_t>(r.n));
  SlotFolder folder;
  // The same input goes through the slot file and the results page, whose dumped text must match
  // the stored golden report for this example.
  const core::SlotFile file = folder.Write("QUALCTL5.dat", QualRecords(QualExampleInput(e)));
  ExpectGolden("qualctl_" + e.name, DumpText(QualResults(file)));
}

INSTANTIATE_TEST_SUITE_P(Examples, QualExampleTest, ::testing::ValuesIn(QualExamples()),
                         [](const auto& info) { return info.param.name; });

// With mean 3 and s ≈ 1.58114, the control limits are 3 ± 3s ≈ 7.74 and -1.74, and the warning
// limits are 3 ± 2s ≈ 6.16 and -0.16.
TEST(QualityChart, FiveValuesGiveTheStatedLimitsAndPoints) {
  const QualResult r = SolveQualityChart(QualExampleInput(QualExamples()[0]));
  core::Report out;
  WriteQualReport(r, out);
  const std::string text = core::ReportToText(out);
  for (const char* expected :
       {"    样本均值: 3", "    样本标准差: 1.58113883008419", "中心线:X0=3.", "上控制限:X=7.74",
        "下控制限:X=-1.74", "上预警限:X=6.16", "下预警限:X=-.16"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  ASSERT_EQ(r.points.size(), 5u);
  // Points step 200 twips from x 600 to 1400. One s spans about 2900/3 ≈ 966.7 twips below centre
  // 5600, so a value 2s/√10 below the mean lands at 5600 + 1222.6 ≈ 6823.
  EXPECT_EQ(r.points[0].x, 600);
  EXPECT_EQ(r.points[0].y, 6823);
  EXPECT_EQ(r.points[4].x, 1400);
  EXPECT_EQ(r.points[4].y, 4377);
}

TEST(QualityChart, WarningLinesStandOnThePointsScale) {
  // A value at mean + 2s lies on the upper warning line, one at mean - 2s on the lower.
  EXPECT_EQ(QualLineY(2), 3667);
  EXPECT_EQ(QualLineY(-2), 7533);
  EXPECT_EQ(QualLineY(3), 2700);
  EXPECT_EQ(QualLineY(-3), 8500);
  const QualResult r = SolveQualityChart(QualExampleInput(QualExamples()[0]));
  core::Report out;
  WriteQualReport(r, out);
  std::vector<double> green;
  for (const core::op::Line& l : Lines(out)) {
    // Only the warning lines are pure green; their heights are gathered in drawing order, upper
    // first.
    if (l.rgb == 0x00FF00) green.push_back(l.y1);
  }
  EXPECT_EQ(green, (std::vector<double>{3667, 7533}));
  // Every point stands where the warning lines' scale puts it: its distance from the centre
  // line is (x - mean) / 2s times the warning line's, within the rounding of both.
  for (const QualExample& e : QualExamples()) {
    const QualResult sample = SolveQualityChart(QualExampleInput(e));
    // A zero sd would make the ratio divide by zero, so such samples are left to the equal-values
    // test.
    if (sample.sd == 0) continue;
    for (int k = 0; k < sample.n; ++k) {
      const double ratio = (sample.values[k] - sample.mean) / (2 * sample.sd);
      // Both the point's y and the warning line's y are rounded, so the allowed error is 1 plus
      // the ratio's scaling of that rounding.
      EXPECT_NEAR(kQualCentreY - sample.points[k].y, ratio * (kQualCentreY - QualLineY(2)),
                  1 + std::fabs(ratio))
          << e.name << " value " << k + 1;
    }
  }
}

// The data line never runs through a line's name: every name of the chart stands to the right
// of every point of every example (the names once stood at the chart's left edge).
TEST(QualityChart, LineNamesStandClearOfTheDataLine) {
  for (const QualExample& e : QualExamples()) {
    const QualResult r = SolveQualityChart(QualExampleInput(e));
    if (r.fault || r.points.empty()) continue;
    double rightmostPoint = 0;
    // 30 is added for the circle drawn around each point, as in "@circle 1400 4377 30", so a name
    // must clear the circle's right side.
    for (const QualPoint& p : r.points) rightmostPoint = std::max(rightmostPoint, p.x + 30);
    core::Report out;
    WriteQualReport(r, out);
    double x = 0;
    int names = 0;
    for (const core::ReportOp& op : out.ops()) {
      // Text ops carry no x of their own; each is judged at the x of the last SetX before it.
      if (const auto* setX = std::get_if<core::op::SetX>(&op)) x = setX->twips;
      if (const auto* item = std::get_if<core::op::Text>(&op)) {
        const std::string text(item->text);
        // "线:X" matches the centre line's name and "限:X" matches the four limit names; other text
        // is skipped.
        if (text.find("线:X") == std::string::npos && text.find("限:X") == std::string::npos) {
          continue;
        }
        ++names;
        EXPECT_GT(x, rightmostPoint) << e.name << ": " << text;
      }
    }
    // Centre, two control and two warning names when sd > 0; only the centre line when every value
    // is equal.
    EXPECT_EQ(names, r.sd > 0 ? 5 : 1) << e.name;
  }
}

TEST(QualityChart, EqualValuesDrawOnlyTheCentreLineWithANote) {
  // Example 3 holds equal values, so sd is 0 and every point sits on the centre line.
  const QualResult r = SolveQualityChart(QualExampleInput(QualExamples()[3]));
  EXPECT_EQ(r.sd, 0);
  for (const QualPoint& p : r.points) EXPECT_EQ(p.y, kQualCentreY);
  core::Report out;
  WriteQualReport(r, out);
  for (const core::op::Line& l : Lines(out)) {
    if (l.rgb != core::kBlack) {
      // Any coloured line must lie at the centre height, so no limit or warning line is drawn.
      EXPECT_TRUE(l.y1 == 5600 || l.y1 == 5610) << l.y1;
    }
  }
  // Exactly one red line carries the note that the sample sd is 0.
  ASSERT_EQ(RedLines(out).size(), 1u);
  EXPECT_NE(RedLines(out)[0].find("样本标准差为 0"), std::string::npos);
}

TEST(QualityChart, SixtyValuesAreAllDrawnSpreadOverTheWidth) {
  const QualResult r = SolveQualityChart(QualExampleInput(QualExamples()[1]));
  // Sixty values do not fit at the fixed step, so they are spread from the first point's x to the
  // right edge in strictly rising order.
  ASSERT_TRUE(r.spread);
  ASSERT_EQ(r.points.size(), 60u);
  EXPECT_EQ(r.points.front().x, kQualFirstPointX);
  EXPECT_EQ(r.points.back().x, kQualRight);
  for (size_t k = 1; k < r.points.size(); ++k) EXPECT_GT(r.points[k].x, r.points[k - 1].x);
  core::Report out;
  WriteQualReport(r, out);
  EXPECT_EQ(Circles(out, core::kBlue).size(), 60u);
  // Fifty-three values still step by 200 twips, the last at x 11000.
  QualInput input;
  input.count = "53";
  // Values k % 7 keep sd above 0. At 200 twips per step from x 600, the 53rd point lands at 600 +
  // 52 × 200 = 11000, which still fits, so nothing is spread.
  for (int k = 1; k <= 53; ++k) input.cells[k] = std::to_string(k % 7);
  const QualResult fit = SolveQualityChart(input);
  EXPECT_FALSE(fit.spread);
  EXPECT_EQ(fit.points[1].x - fit.points[0].x, 200);
  EXPECT_EQ(fit.points.back().x, 11000);
}

// Each declared limit: letters, blank, beyond its range and at its edge; the box the fault
// names, and the one red line the results page gives for the same data in a slot file.
TEST(QualLimits, CheckedBeforeTheChart) {
  struct Case {
    const char* name;
    std::string count;
    std::vector<std::string> values;
    // 0 when the input is accepted, since no box is then named.
    int box;              // the box the fault names
    std::string message;  // empty: accepted
  };
  // clang-format off
  const Case cases[] = {
      {"count blank",             "",     {"1", "2"},        kQualCountBox, "数据个数未填写"},
      {"count zero",              "0",    {},                kQualCountBox, "数据个数必须是 2 到 130 的整数（输入的是“0”）"},
      {"count 1",                 "1",    {"5"},             kQualCountBox, "数据个数必须是 2 到 130 的整数（输入的是“1”）"},
      {"count at the low edge",   "2",    {"5", "6"},        0,             ""},
      {"count 1.5 to even",       "1.5",  {"5", "6"},        0,             ""},
      {"count 2.5 to even",       "2.5",  {"5", "6"},        0,             ""},
      {"count at the high edge",  "130",  QualSequence(1, 130), 0,             ""},
      {"count beyond the file",   "131",  {"1"},             kQualCountBox, "数据个数必须是 2 到 130 的整数（输入的是“131”）"},
      {"count 130.5 to even",     "130.5",QualSequence(1, 130), 0,             ""},
      {"count letters",           "5a",   {"1"},             kQualCountBox, "数据个数必须是 2 到 130 的整数（输入的是“5a”）"},
      {"count beyond a double",   "1E400",{"1"},             kQualCountBox, "数据个数必须是 2 到 130 的整数（输入的是“1E400”）"},
      {"value letters",           "3",    {"1", "x", "3"},   2,             "第2个采样数据必须是 -1E15 到 1E15 之间的数（输入的是“x”）"},
      {"value beyond range",      "2",    {"1", "1E16"},     2,             "第2个采样数据必须是 -1E15 到 1E15 之间的数（输入的是“1E16”）"},
      {"value at the edge",       "2",    {"1", "-1E15"},    0,             ""},
      {"value blank is refused",  "3",    {"1", " ", "3"},   2,             "第2个采样数据未填写"},
      {"value empty is refused",  "3",    {"1", "2", ""},    3,             "第3个采样数据未填写"},
      {"one more announced",      "21",   QualSequence(1, 20), 21,          "第21个采样数据未填写"},
      {"blank past the count",    "2",    {"1", "2", " "},   0,             ""},
      {"value past the count",    "2",    {"1", "2", "x"},   0,             ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Cells are numbered from 1, and the count box is separate. Counts such as 1.5, 2.5 and 130.5
    // round to even (2, 2, 130), so they are accepted.
    SCOPED_TRACE(c.name);
    QualInput input;
    input.count = c.count;
    for (size_t k = 0; k < c.values.size(); ++k) input.cells[k + 1] = c.values[k];
    const std::optional<core::BoxFault> fault = CheckQualLimits(input);
    // A fault is expected exactly when the case gives a message.
    ASSERT_EQ(fault.has_value(), !c.message.empty());
    SlotFolder folder;
    // The same input stored in a slot file must give the same verdict on the results page as
    // CheckQualLimits.
    const core::SlotFile file = folder.Write("QUALCTL5.dat", QualRecords(input));
    const core::ResultsOutput output = QualResults(file);
    const std::vector<std::string> red = RedLines(output.screen);
    // An accepted input leaves no red line on the page.
    if (!fault) {
      EXPECT_TRUE(red.empty());
      continue;
    }
    EXPECT_EQ(fault->box, c.box);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0], c.message);
    // A refused input draws no points at all.
    EXPECT_EQ(Circles(output.screen, core::kBlue).size(), 0u);
  }
}

// Only the first `count` cells are read, so text past them never faults.
TEST(QualityChart, ValuesBeyondTheCountAreNotRead) {
  QualInput input;
  input.count = "2";
  input.cells[1] = "1";
  input.cells[2] = "3";
  input.cells[3] = "not read";
  const QualResult r = SolveQualityChart(input);
  ASSERT_FALSE(r.fault.has_value());
  // The mean of 1 and 3 is exactly 2, so an exact comparison holds.
  EXPECT_EQ(r.mean, 2.0f);
}

}  // namespace
}  // namespace forecast
