// STATDIST0's class bounds: a + i·c as printed, and every value counted in the class its
// printed value and the printed bounds name, for widths that no binary fraction holds.
#include <gtest/gtest.h>

#include <compare>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "forecast/statdist_method.h"
#include "forecast/statdist_report.h"
#include "forecast/statdist_sample.h"
#include "support/exact_decimal.h"

namespace forecast {
namespace {

// The report line that begins with `head`, without the head.
std::string LineAfter(const std::string& text, const std::string& head) {
  const size_t at = text.find(head);
  if (at == std::string::npos) return {};
  const size_t from = at + head.size();
  return text.substr(from, text.find('\n', from) - from);
}

// The texts between the dashes of the printed "数据区间" line.
std::vector<std::string> PrintedBounds(const std::string& text) {
  std::vector<std::string> bounds;
  const std::string line = LineAfter(text, "    数据区间: ---");
  for (size_t from = 0, dash; (dash = line.find("---", from)) != std::string::npos;
       from = dash + 3) {
    bounds.push_back(line.substr(from, dash - from));
  }
  return bounds;
}

// The counts as the "出现次数" line prints them.
std::vector<int> PrintedCounts(const std::string& text) {
  std::vector<int> counts;
  const std::string line = LineAfter(text, "    出现次数:");
  for (size_t at = line.find_first_not_of(' '); at != std::string::npos;
       at = line.find_first_not_of(' ', line.find(' ', at))) {
    counts.push_back(std::stoi(line.substr(at)));
  }
  return counts;
}

// The counts of the printed classes, with exact decimal arithmetic on the printed texts: a
// value's class is the number of printed bounds at or below its printed text.
std::vector<int> ExactCounts(const std::vector<std::string>& bounds,
                             const std::vector<std::string>& values) {
  std::vector<int> counts(bounds.size() + 1, 0);
  for (const std::string& v : values) {
    size_t below = 0;
    while (below < bounds.size() && exact_decimal::Compare(bounds[below], v) <= 0) ++below;
    ++counts[below];
  }
  return counts;
}

// The report of one press over `values`.
std::string PressReport(const std::vector<std::string>& values, const ClassSettings& settings,
                        ClassTable* table) {
  const StatResult r = Sample(values);
  *table = CountClasses(r, settings);
  core::Report out;
  WriteClassTable(r, *table, out);
  return core::ReportToText(out);
}

struct BoundCase {
  std::string name;
  ClassSettings settings;
  std::vector<std::string> values;
  std::string bounds;  // the printed "数据区间" line after its head
  std::vector<int> counts;
};
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class ClassBoundsTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(ClassBoundsTest, AValueOnAPrintedBoundOpensItsClass) {
  const BoundCase& c = GetParam();
  ClassTable t;
  const std::string text = PressReport(c.values, c.settings, &t);
  ASSERT_FALSE(t.fault.has_value()) << core::BoxFaultMessage(*t.fault);
  EXPECT_EQ(LineAfter(text, "    数据区间: "), c.bounds);
  EXPECT_EQ(t.counts, c.counts);
  EXPECT_EQ(PrintedCounts(text), c.counts) << text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Widths, ClassBoundsTest, ::testing::Values(
    // 5 + 0.4 + 0.4 is 5.800000000000001: summed bounds lie above 5.8, 6.2 and 7.
    BoundCase{"issue_example", {"5", "7", "0.4"}, {"5", "5.4", "5.8", "6.2", "6.6", "7", "6"},
              "--- 5 --- 5.4 --- 5.8 --- 6.2 --- 6.6 --- 7 ---", {0, 1, 1, 2, 1, 1, 1}},
    // 0.1 x 3 is 0.30000000000000004, 0.1 x 7 is 0.7000000000000001.
    BoundCase{"tenths", {"0", "1", "0.1"}, {"0.3", "0.7", "1", ".6", "0.29999999999999"},
              "--- 0 --- .1 --- .2 --- .3 --- .4 --- .5 --- .6 --- .7 --- .8 --- .9 --- 1 ---",
              {0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1}},
    // 0.3 x 3 is 0.8999999999999999.
    BoundCase{"three_tenths", {"0", "2.7", "0.3"}, {"0.9", "1.8", "2.7", "2.4"},
              "--- 0 --- .3 --- .6 --- .9 --- 1.2 --- 1.5 --- 1.8 --- 2.1 --- 2.4 --- 2.7 ---",
              {0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 1}},
    // 0.7 x 3 is 2.0999999999999996.
    BoundCase{"seven_tenths", {"0", "4.9", "0.7"}, {"2.1", "4.2", "4.9", "0.7"},
              "--- 0 --- .7 --- 1.4 --- 2.1 --- 2.8 --- 3.5 --- 4.2 --- 4.9 ---",
              {0, 0, 1, 0, 1, 0, 0, 1, 1}},
    // -1 + 0.1 x 6 is -0.3999999999999999.
    BoundCase{"negative_start", {"-1", "0", "0.1"}, {"-0.4", "-.3", "-0.2", "-1", "0"},
              "----1 ----.9 ----.8 ----.7 ----.6 ----.5 ----.4 ----.3 ----.2 ----.1 --- 0 ---",
              {0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1}},
    // -2 + 0.3 x 6 is -0.20000000000000018 and -2 + 0.3 x 7 is 0.10000000000000009.
    BoundCase{"negative_to_positive", {"-2", "0.4", "0.3"}, {"-0.2", "0.1", "0.4", "-2"},
              "----2 ----1.7 ----1.4 ----1.1 ----.8 ----.5 ----.2 --- .1 --- .4 ---",
              {0, 1, 0, 0, 0, 0, 0, 1, 1, 1}},
    BoundCase{"width_1e_minus_7", {"0", "6E-7", "1E-7"}, {"3E-7", "0.0000006", "1E-07", "2.9E-7"},
              "--- 0 --- 1E-07 --- 2E-07 --- 3E-07 --- 4E-07 --- 5E-07 --- 6E-07 ---",
              {0, 0, 1, 1, 1, 0, 0, 1}},
    BoundCase{"width_1e5", {"-2E5", "3E5", "1E5"}, {"-200000", "0", "3E5", "299999.99"},
              "----200000 ----100000 --- 0 --- 100000 --- 200000 --- 300000 ---",
              {0, 1, 0, 1, 0, 1, 1}},
    // A start of twelve digits leaves three for the width.
    BoundCase{"large_start_small_width", {"123456789012", "123456789012.004", "0.001"},
              {"123456789012.003", "123456789012.001", "123456789012.002"},
              "--- 123456789012 --- 123456789012.001 --- 123456789012.002 --- "
              "123456789012.003 --- 123456789012.004 ---",
              {0, 0, 1, 1, 1, 0}},
    // 123456789012.001 - 123456789012 is 0.00100708 in binary: b on a bound still ends the
    // bounds there, with no class beyond it.
    BoundCase{"b_on_a_bound_of_a_large_start", {"123456789012", "123456789012.001", "0.001"},
              {"123456789012.001", "123456789012"},
              "--- 123456789012 --- 123456789012.001 ---", {0, 1, 1}},
    // A last left end exactly 0.001 widths past a bound adds no bound (only a rest above 0.001
    // does), though 0.003001 / 0.001 is 3.0009999999999999 or 3.0010000000000003 in binary.
    BoundCase{"rest_of_a_thousandth_width", {"0", "0.003001", "0.001"}, {"0.003", "0.003001"},
              "--- 0 --- .001 --- .002 --- .003 ---", {0, 0, 0, 0, 2}},
    BoundCase{"rest_of_a_thousandth_wide_width", {"0", "7.5025", "2.5"}, {"7.5", "7.5025", "5"},
              "--- 0 --- 2.5 --- 5 --- 7.5 ---", {0, 0, 0, 1, 2}},
    BoundCase{"rest_just_above_a_thousandth", {"0", "0.0030010001", "0.001"}, {"0.004"},
              "--- 0 --- .001 --- .002 --- .003 --- .004 ---", {0, 0, 0, 0, 0, 1}},
    // Bounds 999999999999999.25 and .5 print as their 15-digit neighbours: classes between
    // equal printed bounds stay empty, and a value goes by what is printed for it.
    BoundCase{"bounds_that_print_alike", {"999999999999999", "1E15", "0.25"},
              {"999999999999999", "999999999999999.25", "1E15"},
              "--- 999999999999999 --- 999999999999999 --- 1E+15 --- 1E+15 --- 1E+15 ---",
              {0, 0, 2, 0, 0, 1}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// Random starts and widths of up to seven digits at any scale from 1E-9 to 1E5, values on
// the printed bounds (written in other forms) and a last digit either side of them: every
// printed bound is the decimal a + i·c, and every count is the count the printed texts give.
TEST(ClassBoundsProperty, CountsAgreeWithTheDecimalsPrinted) {
  std::mt19937 random(20240557);
  std::uniform_int_distribution<int> scale(-9, 5);
  std::uniform_int_distribution<int64_t> start(-1000000, 1000000);
  std::uniform_int_distribution<int64_t> width(1, 20000);
  std::uniform_int_distribution<int> classes(0, kStatMaxInnerBounds);
  std::uniform_int_distribution<int> finer(1, 7);
  std::uniform_int_distribution<int> pick(0, 3);
  for (int round = 0; round < 400; ++round) {
    const int e = scale(random);
    const int64_t a = start(random);
    const int64_t c = width(random);
    const int n = classes(random);
    const ClassSettings settings{exact_decimal::Text(a, e), exact_decimal::Text(a + n * c, e),
                                 exact_decimal::Text(c, e)};
    SCOPED_TRACE(settings.firstRight + " " + settings.lastLeft + " " + settings.width);
    std::vector<std::string> values;
    while (values.size() < static_cast<size_t>(kStatMaxValues)) {
      const int64_t bound = a + std::uniform_int_distribution<int64_t>(-1, n + 1)(random) * c;
      const int f = finer(random);
      int64_t tenFold = 1;
      for (int k = 0; k < f; ++k) tenFold *= 10;
      switch (pick(random)) {
        case 0:
          values.push_back(exact_decimal::Text(bound, e));
          break;
        case 1:
          values.push_back(exact_decimal::Text(bound * tenFold, e - f));
          break;  // 5.80
        case 2:
          values.push_back(exact_decimal::Text(bound * tenFold - 1, e - f));
          break;
        default:
          values.push_back(exact_decimal::Text(bound * tenFold + 1, e - f));
          break;
      }
    }
    ClassTable t;
    const std::string text = PressReport(values, settings, &t);
    ASSERT_FALSE(t.fault.has_value()) << core::BoxFaultMessage(*t.fault);
    const std::vector<std::string> bounds = PrintedBounds(text);
    ASSERT_EQ(bounds.size(), static_cast<size_t>(n) + 1) << text;
    for (int i = 0; i <= n; ++i) {
      ASSERT_TRUE(std::is_eq(exact_decimal::Compare(bounds[i], exact_decimal::Text(a + i * c, e))))
          << "bound " << i + 1 << " printed as " << bounds[i];
    }
    // Each value has at most 14 significant digits, so the report prints it as typed.
    const std::vector<int> expected = ExactCounts(bounds, values);
    ASSERT_EQ(t.counts, expected) << text;
    ASSERT_EQ(PrintedCounts(text), expected) << text;
  }
}

// Random starts and widths as above, and a last left end b past the last bound a + n·c by a
// rest of 0, exactly 0.001 widths, a last digit either side of it, or more: the printed
// bounds are a + i·c for i = 0..n, and one more only when the decimal rest is above 0.001.
TEST(ClassBoundsProperty, TheLastBoundFollowsTheDecimalRest) {
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> scale(-9, 5);
  std::uniform_int_distribution<int64_t> start(-1000000, 1000000);
  std::uniform_int_distribution<int64_t> width(1, 20000);
  std::uniform_int_distribution<int> classes(0, kStatMaxInnerBounds - 1);
  std::uniform_int_distribution<int> finer(0, 3);
  std::uniform_int_distribution<int> pick(0, 4);
  for (int round = 0; round < 2000; ++round) {
    const int e = scale(random);
    const int64_t a = start(random);
    const int64_t c = width(random);
    const int n = classes(random);
    // The rest in units of c / 10^(3 + f): 10^f of them make exactly 0.001 widths.
    const int f = finer(random);
    int64_t thousandth = 1;
    for (int k = 0; k < f; ++k) thousandth *= 10;
    const int64_t units = thousandth * 1000;
    const int64_t rests[] = {0, thousandth, thousandth - 1, thousandth + 1,
                             std::uniform_int_distribution<int64_t>(1, units - 1)(random)};
    const int64_t rest = rests[pick(random)];
    const ClassSettings settings{exact_decimal::Text(a, e),
                                 exact_decimal::Text((a + n * c) * units + rest * c, e - 3 - f),
                                 exact_decimal::Text(c, e)};
    SCOPED_TRACE(settings.firstRight + " " + settings.lastLeft + " " + settings.width);
    ClassTable t;
    const std::string text = PressReport({exact_decimal::Text(a, e)}, settings, &t);
    ASSERT_FALSE(t.fault.has_value()) << core::BoxFaultMessage(*t.fault);
    const int last = n + (rest > thousandth ? 1 : 0);
    const std::vector<std::string> bounds = PrintedBounds(text);
    ASSERT_EQ(bounds.size(), static_cast<size_t>(last) + 1) << text;
    for (int i = 0; i <= last; ++i) {
      ASSERT_TRUE(std::is_eq(exact_decimal::Compare(bounds[i], exact_decimal::Text(a + i * c, e))))
          << "bound " << i + 1 << " printed as " << bounds[i];
    }
  }
}

}  // namespace
}  // namespace forecast
