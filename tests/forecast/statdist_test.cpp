// STATDIST0: the summary on the worked examples (golden reports), the sort as doubles, the
// outlier test, the class counts and bars, the refused sample sizes, values and class
// settings, and the chart drawn only for the last press.
#include <gtest/gtest.h>

#include <algorithm>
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

StatResult Sample(const std::vector<std::string>& values) {
  StatInput input;
  input.cells[kStatSizeBox] = std::to_string(values.size());
  for (size_t j = 1; j <= values.size(); ++j)
    input.cells[StatValueBox(static_cast<int>(j))] = values[j - 1];
  return SummariseSample(input);
}

class StatExampleTest : public ::testing::TestWithParam<StatExample> {};

TEST_P(StatExampleTest, SummaryAndGolden) {
  const StatExample& e = GetParam();
  const StatResult r = SummariseSample(StatExampleInput(e));
  ASSERT_FALSE(r.fault.has_value()) << StatFaultMessage(*r.fault);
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
  ASSERT_FALSE(t.fault.has_value()) << ClassFaultMessage(*t.fault);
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

struct ClassRefusal {
  std::string name;
  ClassSettings settings;
  std::string named;
};

class ClassRefusalTest : public ::testing::TestWithParam<ClassRefusal> {};

TEST_P(ClassRefusalTest, OneRedLineNamingTheBox) {
  const ClassRefusal& c = GetParam();
  const StatResult r = Sample({"1", "2", "3"});
  const ClassTable t = CountClasses(r, c.settings);
  ASSERT_TRUE(t.fault.has_value());
  core::Report out;
  WriteClassTable(r, t, out);
  const std::vector<std::string> red = RedLines(out);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_NE(red[0].find(c.named), std::string::npos) << red[0];
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ClassRefusalTest, ::testing::Values(
    ClassRefusal{"zero_width", {"10", "110", "0"}, "间隔值“0”"},
    ClassRefusal{"negative_width", {"10", "110", "-5"}, "间隔值“-5”"},
    ClassRefusal{"b_below_a", {"50", "10", "10"}, "末段左值“10”"},
    ClassRefusal{"letters", {"1O", "110", "10"}, "首段右值“1O”"},
    ClassRefusal{"empty_last_left", {"10", "", "10"}, "末段左值“”"},
    ClassRefusal{"sixty_five_classes", {"0", "63", "1"}, "最多 64 个区间"},
    ClassRefusal{"huge_range", {"-1E15", "1E15", "1E-15"}, "最多 64 个区间"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(StatClasses, SixtyFourClassesAreAccepted) {
  const ClassTable t = CountClasses(Sample({"1", "2"}), ClassSettings{"0", "62", "1"});
  ASSERT_FALSE(t.fault.has_value());
  EXPECT_EQ(t.counts.size(), 64u);
}

TEST(StatClasses, OnlyTheLastAcceptedPressIsDrawn) {
  SlotFolder folder;
  const core::SlotFile file =
      folder.Write("statdist5.dat", StatRecords(StatExampleInput(StatExamples()[0])));
  // Twelve classes, then five: the chart shows five rectangles (four lines each).
  const core::ResultsOutput two = StatResults(
      file, {ClassSettings{}, ClassSettings{"10", "40", "10"}, ClassSettings{"1", "0", "1"}});
  const std::vector<core::op::Line> lines = Lines(two.screen);
  ASSERT_EQ(lines.size(), 5u * 4);
  EXPECT_EQ(lines.front().x1, 500);
  EXPECT_EQ(lines.back().x1, 2500);  // the fifth bar's left side
  // Seven of eight values (7 x 10) fall in [10, 20): the bar reaches 7800 - Int(7 x 5000 / 8).
  EXPECT_EQ(lines[4].y1, 7800 - 4375);
  EXPECT_EQ(RedLines(two.screen).size(), 1u);  // the refused third press, the only lines shown
  const std::string text = core::ReportToText(two.screen);
  EXPECT_EQ(text.find("出现次数"), std::string::npos) << text;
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

struct StatRefusal {
  std::string name;
  std::string size;
  std::vector<std::string> values;
  std::string named;
};

class StatRefusalTest : public ::testing::TestWithParam<StatRefusal> {};

TEST_P(StatRefusalTest, OneRedLineNamingTheBox) {
  const StatRefusal& c = GetParam();
  StatInput input;
  input.cells[kStatSizeBox] = c.size;
  for (size_t j = 1; j <= c.values.size(); ++j)
    input.cells[StatValueBox(static_cast<int>(j))] = c.values[j - 1];
  SlotFolder folder;
  const core::SlotFile file = folder.Write("statdist5.dat", StatRecords(input));
  const core::ResultsOutput output = StatResults(file, {ClassSettings{}});
  const std::vector<std::string> red = RedLines(output.screen);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_NE(red[0].find(c.named), std::string::npos) << red[0];
  EXPECT_TRUE(Lines(output.screen).empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, StatRefusalTest, ::testing::Values(
    StatRefusal{"no_size", "", {"1"}, "第1框“”"},
    StatRefusal{"zero", "0", {}, "第1框“0”"},
    StatRefusal{"beyond_the_stored_boxes", "121", {"1"}, "第1框“121”"},
    StatRefusal{"letters_in_value", "2", {"1", "2b"}, "第7框“2b”"},
    StatRefusal{"value_beyond_range", "1", {"-2E15"}, "第6框“-2E15”"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(StatSummary, ABlankValueReadsZero) {
  const StatResult r = Sample({"4", "", "2"});
  ASSERT_FALSE(r.fault.has_value());
  EXPECT_EQ(r.sorted, (std::vector<double>{0, 2, 4}));
}

}  // namespace
}  // namespace forecast
