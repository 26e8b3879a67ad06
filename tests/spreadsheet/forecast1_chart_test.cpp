// FORECAST1's chart and tables at the edges of its data, read through the in-memory workbook:
// up to 90 observations, values from -1E15 to 1E15, falling series and series below zero.
// Every observation and every curve stands inside the frame of the axes, each name beside its
// own curve, and the columns of the tables keep their places (forecast_chart_check.h).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/report.h"
#include "edition_test_support.h"
#include "forecast/forecast_chart_check.h"
#include "spreadsheet/forecast1_edition.h"

namespace spreadsheet {
namespace {

struct SheetCase {
  const char* name;
  std::vector<double> values;  // y_1.. at equal intervals (A14 and B14 empty)
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

// The sheet's description: N in A2, the values ten a row from A3.
std::string SheetOf(const std::vector<double>& values) {
  std::string text = "A2: " + std::to_string(values.size()) + "\n";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i % 10 == 0) {
      text += (i ? "\n" : "") + std::string("A") + std::to_string(3 + i / 10) + ": ";
    } else {
      text += " | ";
    }
    text += forecast_check::Typed(values[i]);
  }
  return text + "\n";
}

std::vector<SheetCase> Cases() {
  using forecast_check::Series;
  using forecast_check::Wiggle;
  return {
      {"two_below_one_above", {-5, -3, 15.8}},
      {"falling", {40, 31, 25, 20, 18, 17, 9}},
      {"ninety_falling_quadratic", Series(90, [](int i) { return 300 - 3.4 * i - 0.02 * i * i; })},
      {"ninety_falling_through_zero",
       Series(90, [](int i) { return 100 - 2.5 * i + 0.004 * i * i + Wiggle(i); })},
      {"ninety_below_zero", Series(90, [](int i) { return -5 - 0.3 * i + Wiggle(i); })},
      {"ninety_rising_then_falling",
       Series(90, [](int i) { return 0.004 * i * i * i - 0.6 * i * i + 20 * i + Wiggle(i); })},
      {"ninety_at_the_limits", Series(90, [](int i) { return i % 3 ? 1e15 : -1e15; })},
      {"ninety_up_to_the_limit", Series(90, [](int i) { return 1e13 * i; })},
  };
}

class Forecast1ChartEdgeTest : public ::testing::TestWithParam<SheetCase> {
 protected:
  void SetUp() override {
    const std::string sheet = SheetOf(GetParam().values);
    auto workbook = sheet_test::SheetFrom(sheet);
    result_ = SolveForecastSheet(ReadForecastSheet(*workbook));
    ASSERT_FALSE(result_.fault);
    auto again = sheet_test::SheetFrom(sheet);
    screen_ = Forecast1Results(*again).screen;
  }
  forecast::ForecastResult result_;
  core::Report screen_;
};

TEST_P(Forecast1ChartEdgeTest, EveryPointStandsInsideTheFrame) {
  const auto problems = forecast_check::ChartProblems(screen_, result_, Forecast1Layout());
  EXPECT_TRUE(problems.empty()) << forecast_check::Said(problems);
}

TEST_P(Forecast1ChartEdgeTest, EachNameStandsBesideItsOwnCurve) {
  const auto problems = forecast_check::NameProblems(screen_, result_, Forecast1Layout());
  EXPECT_TRUE(problems.empty()) << forecast_check::Said(problems);
}

TEST_P(Forecast1ChartEdgeTest, TheTablesKeepTheirColumns) {
  const auto problems = forecast_check::ColumnProblems(core::ReportToText(screen_));
  EXPECT_TRUE(problems.empty()) << forecast_check::Said(problems);
}

INSTANTIATE_TEST_SUITE_P(Sheets, Forecast1ChartEdgeTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spreadsheet
