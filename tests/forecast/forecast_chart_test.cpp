// FORECAST0's chart and tables at the edges of its data: up to 50 observations, values from
// -1E15 to 1E15, falling series and series below zero. Every observation and every curve
// stands inside the frame of the axes, each name beside its own curve, and the columns of the
// tables keep their places (forecast_chart_check.h).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/report.h"
#include "forecast/forecast_chart_check.h"
#include "forecast/forecast_examples.h"
#include "forecast/forecast_method.h"
#include "forecast/forecast_report.h"

namespace forecast {
namespace {

struct SeriesCase {
  const char* name;
  std::vector<std::string> values;  // observations at equal intervals
};

void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }

std::vector<SeriesCase> Cases() {
  using forecast_check::Series;
  using forecast_check::Typed;
  using forecast_check::Wiggle;
  return {
      {"two_below_one_above", {"-5", "-3", "15.8"}},
      {"two_below_zero", {"-5", "-3"}},
      {"worked_example", ForecastExampleNamed("worked_example").values},
      {"falling", {"40", "31", "25", "20", "18", "17", "9"}},
      {"about_zero", {"-4", "-1", "2", "-3", "1", "5", "-2"}},
      {"steep_cubic", ForecastExampleNamed("steep_cubic").values},
      {"fifty_falling_through_zero",
       Typed(Series(50, [](int i) { return 60 - 2.5 * i + 0.01 * i * i + Wiggle(i); }))},
      {"fifty_below_zero", Typed(Series(50, [](int i) { return -1000 - 20.0 * i + Wiggle(i); }))},
      {"fifty_rising_then_falling",
       Typed(
           Series(50, [](int i) { return 0.04 * i * i * i - 3.0 * i * i + 40 * i + Wiggle(i); }))},
      {"fifty_at_the_limits", Typed(Series(50, [](int i) { return i % 2 ? 1e15 : -1e15; }))},
      {"fifty_up_to_the_limit", Typed(Series(50, [](int i) { return 2e13 * i; }))},
      {"fifty_down_to_the_limit", Typed(Series(50, [](int i) { return -2e13 * i; }))},
  };
}

// The distance between a line and a box, which the checks of the names measure by: 0 where
// the line meets the box (an edge, a corner, through it), else to the nearest end or corner.
TEST(ChartGeometry, DistanceOfALineFromABox) {
  const ChartFrame box = {100, 100, 200, 150};
  struct Case {
    ChartPoint from, to;
    double distance;
  };
  // clang-format off
  const Case cases[] = {
      {{0, 0},     {300, 300},   0},               // through it
      {{120, 110}, {130, 120},   0},               // wholly inside
      {{200, 150}, {260, 200},   0},               // from its corner
      {{0, 125},   {60, 125},    40},              // level, left of it
      {{150, 0},   {150, 40},    60},              // upright, above it
      {{250, 0},   {300, 50},    std::hypot(75, 75)},  // its corner nearest the line's middle
      {{150, 0},   {300, 150},   std::hypot(25, 25)},  // aslant past its top right corner
      {{260, 0},   {210, 50},    std::hypot(10, 50)},  // an end nearest
      {{0, 300},   {0, 300},     std::hypot(100, 150)},  // a point
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y) + " " +
                 std::to_string(c.to.x) + "," + std::to_string(c.to.y));
    EXPECT_NEAR(DistanceToBox(box, c.from, c.to), c.distance, 1e-9);
    EXPECT_NEAR(DistanceToBox(box, c.to, c.from), c.distance, 1e-9);
  }
}

class ForecastChartEdgeTest : public ::testing::TestWithParam<SeriesCase> {
 protected:
  void SetUp() override {
    result_ = forecast_check::SolvedSeries(GetParam().values);
    ASSERT_FALSE(result_.fault);
    WriteForecastReport(result_, screen_);
  }
  ForecastResult result_;
  core::Report screen_;
};

TEST_P(ForecastChartEdgeTest, EveryPointStandsInsideTheFrame) {
  const auto problems = forecast_check::ChartProblems(screen_, result_, {});
  EXPECT_TRUE(problems.empty()) << forecast_check::Said(problems);
}

TEST_P(ForecastChartEdgeTest, EachNameStandsBesideItsOwnCurve) {
  const auto problems = forecast_check::NameProblems(screen_, result_, {});
  EXPECT_TRUE(problems.empty()) << forecast_check::Said(problems);
}

TEST_P(ForecastChartEdgeTest, TheTablesKeepTheirColumns) {
  const auto problems = forecast_check::ColumnProblems(core::ReportToText(screen_));
  EXPECT_TRUE(problems.empty()) << forecast_check::Said(problems);
}

INSTANTIATE_TEST_SUITE_P(Series, ForecastChartEdgeTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace forecast
