// STATDIST0: the summary on the worked examples (golden reports), the sort as doubles, the
// outlier test, the class counts and bars, the refused sample sizes, values and class
// settings, and the chart drawn only for the last press.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "forecast/statdist_examples.h"
#include "forecast/statdist_method.h"
#include "forecast/statdist_report.h"
#include "forecast/statdist_results.h"
#include "forecast/statdist_sample.h"
#include "support/slot_test_support.h"

namespace forecast {
namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

std::vector<core::op::Line> Lines(const core::Report& report) {
  std::vector<core::op::Line> lines;
  for (const core::ReportOp& op : report.ops()) {
    if (const auto* l = std::get_if<core::op::Line>(&op)) lines.push_back(*l);
  }
  return lines;
}

class StatExampleTest : public ::testing::TestWithParam<StatExample> {};

TEST_P(StatExampleTest, SummaryAndGolden) {
  const StatExample& e = GetParam();
  const StatResult r = SummariseSample(StatExampleInput(e));
  ASSERT_FALSE(r.fault.has_value()) << core::BoxFaultMessage(*r.fault);
  EXPECT_FLOAT_EQ(r.mean, e.mean);
  EXPECT_NEAR(r.sd, e.sd, 1e-6f * e.sd);
  EXPECT_EQ(r.outliers, e.outliers);
  EXPECT_TRUE(std::is_sorted(r.sorted.begin(), r.sorted.end()));
  SlotFolder folder;
  const core::SlotFile file = folder.Write("statdist5.dat", StatRecords(StatExampleInput(e)));
  ExpectGolden("statdist_" + e.name, DumpText(StatResults(file, {ClassSettings{}})));
}

INSTANTIATE_TEST_SUITE_P(Examples, StatExampleTest, ::testing::ValuesIn(StatExamples()),
                         [](const auto& info) { return info.param.name; });

TEST(StatSummary, SortsAsDoublesWithoutCeilingOrRounding) {
  // 123456789.25 has no single-precision twin; 3E9 lies above any fixed start value.
  const StatResult r = SummariseSample(StatExampleInput(StatExamples()[3]));
  EXPECT_EQ(r.sorted, (std::vector<double>{-2.5e8, 1, 123456789.25, 3e9}));
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(-1e12, 1e12);
  std::vector<std::string> texts;
  std::vector<double> expected;
  for (int j = 0; j < kStatMaxValues; ++j) {
    const double v = std::nearbyint(value(random)) / 4;
    texts.push_back(core::PlainNumberText(v));
    expected.push_back(core::ParseNumber(texts.back()));
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Sample(texts).sorted, expected);
}

TEST(StatSummary, SixteenValuesTakeTwoLinesEach) {
  const StatResult r = SummariseSample(StatExampleInput(StatExamples()[1]));
  core::Report out;
  WriteStatSummary(r, out);
  const std::string text = core::ReportToText(out);
  EXPECT_NE(text.find("\n   1\n\n    递升序列:\n   1  2  3"), std::string::npos) << text;
  EXPECT_NE(text.find(" 15\n   16\n    ====="), std::string::npos) << text;
}

TEST(StatSummary, WithoutOutliersTheMeanLineIsFollowedByTwoEmptyLines) {
  const StatResult r = SummariseSample(StatExampleInput(StatExamples()[2]));
  core::Report out;
  WriteStatSummary(r, out);
  const std::string text = core::ReportToText(out);
  EXPECT_NE(text.find("      平均值: 3 样本差: 0\n\n\n    填写右边分段数据"), std::string::npos)
      << text;
}

struct ClassCase {
  std::string name;
  ClassSettings settings;
  std::vector<double> bounds;
  std::vector<int> counts;  // over the sample 5, 10, 15, 20, 25, 30, 110, 200
};

class ClassCountTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassCountTest, BoundsAndCounts) {
  const ClassCase& c = GetParam();
  const StatResult r = Sample({"25", "5", "110", "10", "15", "200", "20", "30"});
  const ClassTable t = CountClasses(r, c.settings);
  ASSERT_FALSE(t.fault.has_value()) << core::BoxFaultMessage(*t.fault);
  EXPECT_EQ(t.bounds, c.bounds);
  EXPECT_EQ(t.counts, c.counts);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ClassCountTest, ::testing::Values(
    ClassCase{"defaults", {"10", "110", "10"},
              {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110},
              {1, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 2}},
    // q = 2.5: n = 3, the last class starts at 30, above b.
    ClassCase{"partial_last_width", {"0", "25", "10"}, {0, 10, 20, 30}, {0, 1, 2, 2, 3}},
    // a = b: two classes, below a and from a on.
    ClassCase{"equal_ends", {"20", "20", "5"}, {20}, {3, 5}},
    // Bounds and width need not be whole numbers.
    ClassCase{"fractional_width", {"12.5", "17.5", "2.5"}, {12.5, 15, 17.5}, {2, 0, 1, 5}},
    // A rest of at most 0.001 adds no class.
    ClassCase{"rest_below_threshold", {"0", "20.005", "10"}, {0, 10, 20}, {0, 1, 2, 5}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// The class settings' limits and the two checks that need two boxes: the box named and the
// exact red line the press prints.
TEST(ClassLimits, CheckedBeforeCounting) {
  struct Case {
    const char* name;
    ClassSettings settings;
    int box;              // the box the fault names
    std::string message;  // empty: accepted
  };
  // clang-format off
  const Case cases[] = {
      {"zero width",         {"10", "110", "0"},      kClassWidthBox,      "间隔值必须是大于 0 且不大于 1E15 的数（输入的是“0”）"},
      {"negative width",     {"10", "110", "-5"},     kClassWidthBox,      "间隔值必须是大于 0 且不大于 1E15 的数（输入的是“-5”）"},
      {"width blank",        {"10", "110", " "},      kClassWidthBox,      "间隔值未填写"},
      {"tiny width",         {"0", "1E-10", "1E-11"}, 0,                   ""},
      {"b below a",          {"50", "10", "10"},      kClassLastLeftBox,   "末段左值不能小于首段右值（输入的是“10”）"},
      {"b equal to a",       {"20", "20", "5"},       0,                   ""},
      {"letters",            {"1O", "110", "10"},     kClassFirstRightBox, "首段右值必须是 -1E15 到 1E15 之间的数（输入的是“1O”）"},
      {"a beyond range",     {"2E15", "3E15", "1"},   kClassFirstRightBox, "首段右值必须是 -1E15 到 1E15 之间的数（输入的是“2E15”）"},
      {"a at the edge",      {"-1E15", "-1E15", "1"}, 0,                   ""},
      {"empty last left",    {"10", "", "10"},        kClassLastLeftBox,   "末段左值未填写"},
      {"sixty-five classes", {"0", "63", "1"},        kClassWidthBox,      "间隔值太小：最多 64 个区间，请加大间隔值（输入的是“1”）"},
      {"sixty-four classes", {"0", "62", "1"},        0,                   ""},
      {"huge range",         {"-1E15", "1E15", "1E-15"}, kClassWidthBox,   "间隔值太小：最多 64 个区间，请加大间隔值（输入的是“1E-15”）"},
  };
  // clang-format on
  const StatResult r = Sample({"1", "2", "3"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ClassTable t = CountClasses(r, c.settings);
    ASSERT_EQ(t.fault.has_value(), !c.message.empty());
    core::Report out;
    WriteClassTable(r, t, out);
    const std::vector<std::string> red = RedLines(out);
    if (!t.fault) {
      EXPECT_TRUE(red.empty());
      continue;
    }
    EXPECT_EQ(t.fault->box, c.box);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0], c.message);
  }
}

TEST(StatClasses, SixtyFourClassesAreAccepted) {
  const ClassTable t = CountClasses(Sample({"1", "2"}), ClassSettings{"0", "62", "1"});
  ASSERT_FALSE(t.fault.has_value());
  EXPECT_EQ(t.counts.size(), 64u);
}

// The chart is the latest press's: an accepted press draws its own bars in place of the
// last, and a refused one clears them, so no chart stands under a refusal it does not belong
// to.
TEST(StatClasses, TheLatestPressAloneDrawsAndARefusalClearsTheChart) {
  SlotFolder folder;
  const core::SlotFile file =
      folder.Write("statdist5.dat", StatRecords(StatExampleInput(StatExamples()[0])));
  const ClassSettings twelve;  // ten classes of 10 and the two outer ones
  const ClassSettings five{"10", "40", "10"};
  const ClassSettings zeroWidth{"10", "110", "0"};
  const ClassSettings hugeWidth{"10", "110", "1E300"};
  const ClassSettings bBelowA{"1", "0", "1"};
  struct Case {
    const char* name;
    std::vector<ClassSettings> presses;
    size_t bars;      // rectangles drawn, four lines each
    size_t refusals;  // red lines
  };
  const Case cases[] = {
      {"twelve then five", {twelve, five}, 5, 0},
      {"a zero width after a chart", {twelve, zeroWidth}, 0, 1},
      {"a huge width after a chart", {twelve, hugeWidth}, 0, 1},
      {"b below a after two charts", {twelve, five, bBelowA}, 0, 1},
      {"a chart again after a refusal", {twelve, zeroWidth, five}, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::ResultsOutput out = StatResults(file, c.presses);
    const std::vector<core::op::Line> lines = Lines(out.screen);
    ASSERT_EQ(lines.size(), c.bars * 4);
    EXPECT_EQ(RedLines(out.screen).size(), c.refusals);
    const std::string text = core::ReportToText(out.screen);
    EXPECT_EQ(text.find("出现次数") != std::string::npos, c.bars > 0) << text;
    if (c.bars == 0) continue;
    EXPECT_EQ(lines.front().x1, 500);
    EXPECT_EQ(lines.back().x1, 500.0 * c.bars);  // the last bar's left side
    // Seven of eight values (7 x 10) fall in [10, 20): the bar is Int(7 x 5000 / 8) high,
    // from its top side down to the base line its right side reaches.
    EXPECT_EQ(lines[5].y2 - lines[4].y1, 4375);
  }
}

// The bars of a chart: their tops and the base line they share.
struct Bars {
  std::vector<double> tops;
  std::vector<double> bases;
};
Bars BarsOf(const core::Report& report) {
  Bars bars;
  const std::vector<core::op::Line> lines = Lines(report);
  for (size_t i = 0; i + 3 < lines.size(); i += 4) {  // top, right, bottom, left
    bars.tops.push_back(lines[i].y1);
    bars.bases.push_back(lines[i + 2].y1);
  }
  return bars;
}

// The chart keeps its place (base line y 7800) while the lines above stay clear of its tallest
// bar, as on the worked example; a longer report (120 values) moves the whole chart down, each
// bar as high as its share of the sample. (The screen test measures it against the lines as
// the screen lays them out.)
TEST(StatClasses, TheChartMovesDownBelowTheLinesPrintedAboveIt) {
  std::vector<std::string> marks;
  for (int j = 1; j <= kStatMaxValues; ++j) marks.push_back(std::to_string(42 + j * 37 % 56));
  SlotFolder folder;
  // The chart of one press with the boxes' start values.
  const auto drawn = [&folder](const StatInput& input) {
    const core::SlotFile file = folder.Write("statdist5.dat", StatRecords(input));
    return BarsOf(StatResults(file, {ClassSettings{}}).screen);
  };
  const StatInput worked = StatExampleInput(StatExamples()[4]);
  StatInput large;
  large.cells[kStatSizeBox] = std::to_string(marks.size());
  for (size_t j = 1; j <= marks.size(); ++j)
    large.cells[StatValueBox(static_cast<int>(j))] = marks[j - 1];

  const Bars kept = drawn(worked);
  ASSERT_EQ(kept.bases.size(), 12u);
  for (double base : kept.bases) EXPECT_EQ(base, 7800);

  const Bars moved = drawn(large);
  EXPECT_GT(moved.bases.at(0), 7800);
  const ClassTable table = CountClasses(SummariseSample(large), ClassSettings{});
  ASSERT_EQ(table.counts.size(), moved.bases.size());
  for (size_t i = 0; i < moved.bases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(moved.bases[i], moved.bases[0]);
    EXPECT_EQ(moved.bases[i] - moved.tops[i], std::floor(table.counts[i] * 5000.0 / 120));
  }
}

// Each press shows its own classes in place of the last press's: pressing again prints the
// same report as pressing once with the latest settings, so nothing runs down into the bars.
TEST(StatClasses, APressShowsItsClassesInPlaceOfTheLast) {
  SlotFolder folder;
  const core::SlotFile file =
      folder.Write("statdist5.dat", StatRecords(StatExampleInput(StatExamples()[0])));
  const ClassSettings last{"10", "40", "10"};
  const std::string again = DumpText(StatResults(file, {ClassSettings{}, ClassSettings{}, last}));
  EXPECT_EQ(again, DumpText(StatResults(file, {last})));
  EXPECT_NE(again.find("    出现次数:   0      7      0      0      1\n"), std::string::npos)
      << again;
}

// Each declared limit of the entry boxes: letters, blank, beyond its range and at its edge;
// the box named, and the one red line the results page gives for the same slot file.
TEST(StatLimits, CheckedBeforeTheSummary) {
  struct Case {
    const char* name;
    std::string size;
    std::vector<std::string> values;
    int box;              // the box the fault names
    std::string message;  // empty: accepted
  };
  // clang-format off
  const Case cases[] = {
      {"no size",               "",      {"1"},          kStatSizeBox, "数据个数未填写"},
      {"zero",                  "0",     {},             kStatSizeBox, "数据个数必须是 1 到 120 的整数（输入的是“0”）"},
      {"size at the low edge",  "1",     {"4"},          0,            ""},
      {"size 0.5 to even",      "0.5",   {"4"},          kStatSizeBox, "数据个数必须是 1 到 120 的整数（输入的是“0.5”）"},
      {"size 1.5 to even",      "1.5",   {"4", "5"},     0,            ""},
      {"size at the high edge", "120",   std::vector<std::string>(120, "1"), 0,            ""},
      {"beyond the file",       "121",   {"1"},          kStatSizeBox, "数据个数必须是 1 到 120 的整数（输入的是“121”）"},
      {"size letters",          "2a",    {"1", "2"},     kStatSizeBox, "数据个数必须是 1 到 120 的整数（输入的是“2a”）"},
      {"letters in a value",    "2",     {"1", "2b"},    StatValueBox(2), "第2个统计数据必须是 -1E15 到 1E15 之间的数（输入的是“2b”）"},
      {"value beyond range",    "1",     {"-2E15"},      StatValueBox(1), "第1个统计数据必须是 -1E15 到 1E15 之间的数（输入的是“-2E15”）"},
      {"value at the edge",     "1",     {"-1E15"},      0,            ""},
      {"value past the size",   "1",     {"1", "x"},     0,            ""},
      {"blank inside the size", "3",     {"5", "7"},     StatValueBox(3), "第3个统计数据未填写"},
      {"blank among the values","3",     {"5", " ", "7"}, StatValueBox(2), "第2个统计数据未填写"},
      {"blank past the size",   "2",     {"5", "7", " "}, 0,            ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatInput input;
    input.cells[kStatSizeBox] = c.size;
    for (size_t j = 1; j <= c.values.size(); ++j)
      input.cells[StatValueBox(static_cast<int>(j))] = c.values[j - 1];
    const std::optional<core::BoxFault> fault = CheckStatLimits(input);
    ASSERT_EQ(fault.has_value(), !c.message.empty());
    SlotFolder folder;
    const core::SlotFile file = folder.Write("statdist5.dat", StatRecords(input));
    const core::ResultsOutput output = StatResults(file, {ClassSettings{}});
    const std::vector<std::string> red = RedLines(output.screen);
    if (!fault) {
      EXPECT_TRUE(red.empty());
      continue;
    }
    EXPECT_EQ(fault->box, c.box);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0], c.message);
    EXPECT_TRUE(Lines(output.screen).empty());
  }
}

// A value the size announces but nobody typed is refused, never counted as 0: three values
// announced and two typed give no mean of the three.
TEST(StatSummary, ABlankValueIsRefusedNotCounted) {
  const StatResult r = Sample({"4", "", "2"});
  ASSERT_TRUE(r.fault.has_value());
  EXPECT_EQ(r.fault->box, StatValueBox(2));
  EXPECT_EQ(core::BoxFaultMessage(*r.fault), "第2个统计数据未填写");
  EXPECT_TRUE(r.raw.empty());
}

}  // namespace
}  // namespace forecast
