// FORECAST1: the example workbook and the worked cases solved through the in-memory workbook
// (numbers and golden reports), the cells read in the edition's layout, the spacing told by
// A14 and B14, each model's own outcome, the limits named by cell, and the printer copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "core/report.h"
#include "edition_test_support.h"
#include "forecast/forecast_method.h"
#include "spreadsheet/forecast1_edition.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "support/slot_test_support.h"

namespace spreadsheet {
namespace {

using forecast::ForecastResult;
using forecast::TrendFit;
using forecast::TrendModel;
using forecast::TrendStatus;
using sheet_test::SheetFrom;
using sheet_test::ShippedExample;

const TrendFit& Fit(const ForecastResult& r, TrendModel m) { return r.fits[static_cast<int>(m)]; }

ForecastResult SolveSheet(const std::string& description) {
  auto workbook = SheetFrom(description);
  return SolveForecastSheet(ReadForecastSheet(*workbook));
}

core::ResultsOutput ResultsOf(const std::string& description) {
  auto workbook = SheetFrom(description);
  return Forecast1Results(*workbook);
}

// "A3: v1 | ... | v10\nA4: v11 | ...": values ten a row from `row`.
std::string Rows(int row, const std::vector<std::string>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i % 10 == 0) {
      text += (i ? "\n" : "") + std::string("A") + std::to_string(row + i / 10) + ": ";
    } else {
      text += " | ";
    }
    text += values[i];
  }
  return text + "\n";
}

std::vector<std::string> Squares() {
  std::vector<std::string> y;
  for (int i = 1; i <= 10; ++i) y.push_back(std::to_string(i * i + 1));
  return y;
}

template <typename Op>
std::vector<Op> OpsOf(const core::Report& report) {
  std::vector<Op> ops;
  for (const core::ReportOp& op : report.ops()) {
    if (const auto* o = std::get_if<Op>(&op)) ops.push_back(*o);
  }
  return ops;
}

// ---- The example workbook and the worked cases ----

TEST(Forecast1, TheExampleWorkbookIsReadInTheEditionsLayout) {
  auto workbook = ShippedExample("forecast1/data/FORECAST0.txt");
  ASSERT_TRUE(workbook);
  const forecast::ForecastInput input = ReadForecastSheet(*workbook);
  EXPECT_EQ(input.count, "12");
  EXPECT_EQ(input.printFlag, "0");
  EXPECT_EQ(input.cells.at(1), "12.5");   // A3
  EXPECT_EQ(input.cells.at(10), "33");    // J3
  EXPECT_EQ(input.cells.at(12), "40.1");  // B4
  EXPECT_EQ(input.cells.at(111), "");     // A14: equal intervals
  const ForecastResult r = SolveForecastSheet(input);
  ASSERT_FALSE(r.fault);
  EXPECT_TRUE(r.problem.equalIntervals);
  EXPECT_EQ(r.problem.n, 12);
  for (const TrendFit& fit : r.fits) EXPECT_TRUE(fit.fitted());
  EXPECT_NEAR(Fit(r, TrendModel::kCubic).deviation, 0.085, 0.0005);
  EXPECT_NEAR(Fit(r, TrendModel::kLinear).values[13], 40.50, 0.005);
}

TEST(Forecast1, TheExampleReport) {
  auto workbook = ShippedExample("forecast1/data/FORECAST0.txt");
  ASSERT_TRUE(workbook);
  const core::ResultsOutput out = Forecast1Results(*workbook);
  EXPECT_FALSE(out.printer);
  EXPECT_TRUE(slot_test::RedLines(out.screen).empty());
  slot_test::ExpectGolden("forecast1_worked_example", slot_test::DumpText(out));
}

// y_i = i^2 + 1, A14 and B14 empty: the quadratic and the cubic reproduce the data, the
// straight line is -21 + 11 t, the chart is drawn and the forecasts run from 11 to 20.
TEST(Forecast1, SquaresPlusOneAtEqualIntervals) {
  const std::string sheet = "A2: 10\n" + Rows(3, Squares());
  const ForecastResult r = SolveSheet(sheet);
  ASSERT_FALSE(r.fault);
  EXPECT_TRUE(r.problem.equalIntervals);
  const TrendFit& line = Fit(r, TrendModel::kLinear);
  EXPECT_NEAR(line.coefficients[0], -21, 1e-9);
  EXPECT_NEAR(line.coefficients[1], 11, 1e-9);
  for (TrendModel m : {TrendModel::kQuadratic, TrendModel::kCubic}) {
    const TrendFit& fit = Fit(r, m);
    ASSERT_TRUE(fit.fitted());
    const double expected[] = {1, 0, 1, 0};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(fit.coefficients[k], expected[k], 1e-9) << k;
    EXPECT_NEAR(fit.deviation, 0, 1e-9);
    for (int j = 11; j <= 20; ++j) EXPECT_NEAR(fit.values[j], j * j + 1, 1e-7) << j;
  }
  const core::ResultsOutput out = ResultsOf(sheet);
  const std::string text = core::ReportToText(out.screen);
  EXPECT_NE(text.find("\n   11   "), std::string::npos) << text;
  EXPECT_NE(text.find("\n   20   "), std::string::npos) << text;
  EXPECT_EQ(OpsOf<core::op::Circle>(out.screen).size(), 10u);
  slot_test::ExpectGolden("forecast1_squares_plus_one", slot_test::DumpText(out));
}

// A14 holding a value: the x values are the user's, no chart, the two notes; the forecasts
// are made at x_{N+1}..x_{N+10}, empty cells counting as 0.
TEST(Forecast1, AValueInA14MeansUnequalIntervals) {
  const std::string sheet = "A2: 5\nA3: 2 | 4 | 7 | 9 | 13\nA14: 1 | 2 | 4 | 5 | 7 | 8 | 10\n";
  const ForecastResult r = SolveSheet(sheet);
  ASSERT_FALSE(r.fault);
  EXPECT_FALSE(r.problem.equalIntervals);
  const std::vector<double> x = {0, 1, 2, 4, 5, 7, 8, 10, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(r.problem.x, x);
  const TrendFit& line = Fit(r, TrendModel::kLinear);
  EXPECT_NEAR(line.values[6], line.coefficients[0] + 8 * line.coefficients[1], 1e-9);
  EXPECT_NEAR(line.values[8], line.coefficients[0], 1e-9);  // an empty x cell is 0
  const core::ResultsOutput out = ResultsOf(sheet);
  EXPECT_TRUE(OpsOf<core::op::Circle>(out.screen).empty());
  EXPECT_TRUE(OpsOf<core::op::Line>(out.screen).empty());
  const std::string text = core::ReportToText(out.screen);
  EXPECT_NE(text.find("  自变量是非等间隔采样,不绘曲线图,"), std::string::npos);
  slot_test::ExpectGolden("forecast1_unequal_intervals", slot_test::DumpText(out));

  // Only B14 holding a value is enough; zeros in both leave the intervals equal.
  EXPECT_FALSE(SolveSheet("A2: 3\nA3: 1 | 2 | 3\nB14: 2\n").problem.equalIntervals);
  EXPECT_TRUE(SolveSheet("A2: 3\nA3: 1 | 2 | 3\nA14: 0 | 0.000001 | 9\n").problem.equalIntervals);
}

// A constant positive series: each model gives the constant and zeros; the exponential
// a = 7 and b = 0; the range is widened by 1, so every circle stands at one height.
TEST(Forecast1, AConstantSeries) {
  const ForecastResult r = SolveSheet("A2: 6\nA3: 7 | 7 | 7 | 7 | 7 | 7\n");
  ASSERT_FALSE(r.fault);
  for (const TrendFit& fit : r.fits) {
    ASSERT_TRUE(fit.fitted());
    EXPECT_NEAR(fit.coefficients[0], 7, 1e-9);
    for (int k = 1; k < 4; ++k) EXPECT_NEAR(fit.coefficients[k], 0, 1e-9);
    EXPECT_NEAR(fit.deviation, 0, 1e-9);
  }
  const core::ResultsOutput out = ResultsOf("A2: 6\nA3: 7 | 7 | 7 | 7 | 7 | 7\n");
  const auto circles = OpsOf<core::op::Circle>(out.screen);
  ASSERT_EQ(circles.size(), 6u);
  for (const auto& c : circles) EXPECT_EQ(c.y, std::nearbyint(8000 - 7 * 3500.0 / 8));
}

// The chart's fixed lines are the edition's: the t axis to 11000, one mark at x 7000.
TEST(Forecast1, TheChartsFixedLines) {
  const core::ResultsOutput out = ResultsOf("A2: 6\nA3: 1 | 3 | 2 | 5 | 4 | 6\n");
  const auto lines = OpsOf<core::op::Line>(out.screen);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<double>({lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
            std::vector<double>({200, 8000, 11000, 8000}));
  EXPECT_EQ(std::vector<double>({lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2}),
            std::vector<double>({200, 8000, 200, 4500}));
  EXPECT_EQ(std::vector<double>({lines[2].x1, lines[2].y1, lines[2].x2, lines[2].y2}),
            std::vector<double>({7000, 4450, 7000, 100}));
  EXPECT_NE(core::ReportToText(out.screen).find("\n" + std::string(58, '-') + "\n"),
            std::string::npos);
}

// ---- Sound fits: each model stands on its own ----

struct StatusCase {
  const char* name;
  std::string sheet;
  TrendStatus linear, quadratic, cubic, exponential;
};

TEST(Forecast1, EachModelHasItsOwnOutcome) {
  using S = TrendStatus;
  // clang-format off
  const StatusCase cases[] = {
      // N = 3: the cubic lacks a point; the other three models are reported.
      {"three points", "A2: 3\nA3: 2 | 5 | 4\n",        S::kFitted, S::kFitted,   S::kTooFewPoints, S::kFitted},
      // Two distinct x values: the quadratic and the cubic have no bounded solution.
      {"two x values", "A2: 4\nA3: 1 | 2 | 3 | 4\nA14: 1 | 1 | 2 | 2\n",
                                                         S::kFitted, S::kSingular, S::kSingular,     S::kFitted},
      // An observation of 0 or below: no exponential model, the polynomials stand.
      {"zero value",   "A2: 5\nA3: 3 | 0 | 4 | 6 | 5\n", S::kFitted, S::kFitted,   S::kFitted,       S::kNonPositive},
      {"negative",     "A2: 5\nA3: 3 | 2 | -4 | 6 | 5\n",S::kFitted, S::kFitted,   S::kFitted,       S::kNonPositive},
  };
  // clang-format on
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ForecastResult r = SolveSheet(c.sheet);
    ASSERT_FALSE(r.fault);
    EXPECT_EQ(Fit(r, TrendModel::kLinear).status, c.linear);
    EXPECT_EQ(Fit(r, TrendModel::kQuadratic).status, c.quadratic);
    EXPECT_EQ(Fit(r, TrendModel::kCubic).status, c.cubic);
    EXPECT_EQ(Fit(r, TrendModel::kExponential).status, c.exponential);
  }
  const std::string repeated =
      core::ReportToText(ResultsOf("A2: 4\nA3: 1 | 2 | 3 | 4\nA14: 1 | 1 | 2 | 2\n").screen);
  // Each "无有界解" stands at one place on every line, after a short number too.
  EXPECT_NE(repeated.find("模型参数: -.500/     无有界解/   无有界解/   .577\n"), std::string::npos)
      << repeated;
  EXPECT_NE(repeated.find("\n         00002.000/  无有界解/   无有界解/   00000.896\n"),
            std::string::npos)
      << repeated;
  const std::string zero = core::ReportToText(ResultsOf("A2: 5\nA3: 3 | 0 | 4 | 6 | 5\n").screen);
  EXPECT_NE(zero.find("指数曲线要求全部观测数据大于0"), std::string::npos) << zero;
}

// Years as x (centred and scaled before the fit): linear data fit exactly by every
// polynomial, forecasts at the years that follow.
TEST(Forecast1, YearsAsXFitSoundly) {
  std::vector<std::string> y, x;
  for (int year = 2001; year <= 2090; ++year) {
    if (year <= 2080) y.push_back(std::to_string(100 + 5 * (year - 2000)));
    x.push_back(std::to_string(year));
  }
  const ForecastResult r = SolveSheet("A2: 80\n" + Rows(3, y) + Rows(14, x));
  ASSERT_FALSE(r.fault);
  EXPECT_FALSE(r.problem.equalIntervals);
  for (TrendModel m : {TrendModel::kLinear, TrendModel::kQuadratic, TrendModel::kCubic}) {
    const TrendFit& fit = Fit(r, m);
    ASSERT_TRUE(fit.fitted());
    EXPECT_NEAR(fit.deviation, 0, 1e-8);
    EXPECT_NEAR(fit.values[81], 505, 1e-7);  // 2081
    EXPECT_NEAR(fit.values[90], 550, 1e-7);  // 2090
  }
}

// ---- Property: random series of up to 90 points through the sheet ----

// The straight line against the closed-form regression slope Sxy / Sxx; the quadratic and
// the cubic, which hold the line, fit at least as closely as the line and each other.
TEST(Forecast1Property, RandomSeriesFitAsTheClosedFormRegression) {
  std::mt19937 random(26);
  std::uniform_real_distribution<double> noise(-50.0, 50.0);
  for (int trial = 0; trial < 200; ++trial) {
    const int n = std::uniform_int_distribution<int>(4, kForecastMaxPoints)(random);
    const bool years = trial % 2 == 1;
    std::vector<sheet::CellValue> cells = {{2, 1, true, static_cast<double>(n), ""}};
    std::vector<double> x(static_cast<size_t>(n) + 1), y(static_cast<size_t>(n) + 1);
    double year = 1900 + trial;
    for (int i = 1; i <= n + 10; ++i) {
      const int position = i - 1;
      if (years) {
        cells.push_back({14 + position / 10, 1 + position % 10, true, year, ""});
        if (i <= n) x[i] = year;
        year += random() % 3 == 0 ? 2 : 1;
      } else if (i <= n) {
        x[i] = i;
      }
      if (i > n) continue;
      // Values with at most two decimals, as a user types them: the cell's text is exact.
      y[i] = std::round((3 * i + noise(random)) * 100) / 100;
      cells.push_back({3 + position / 10, 1 + position % 10, true, y[i], ""});
    }
    sheet::MemoryWorkbookApp app;
    ASSERT_EQ(app.create("RANDOM.XLS", cells), "");
    auto workbook = app.open("RANDOM.XLS", sheet::Visibility::kHidden).workbook;
    const ForecastResult r = SolveForecastSheet(ReadForecastSheet(*workbook));
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << n);
    ASSERT_FALSE(r.fault);
    ASSERT_EQ(r.problem.equalIntervals, !years);

    double mx = 0, my = 0;
    for (int i = 1; i <= n; ++i) mx += x[i] / n, my += y[i] / n;
    double sxx = 0, sxy = 0;
    for (int i = 1; i <= n; ++i) sxx += (x[i] - mx) * (x[i] - mx), sxy += (x[i] - mx) * (y[i] - my);
    const double slope = sxy / sxx;
    const TrendFit& line = Fit(r, TrendModel::kLinear);
    ASSERT_TRUE(line.fitted());
    EXPECT_NEAR(line.coefficients[1], slope, 1e-9 * (1 + std::fabs(slope)));
    EXPECT_NEAR(line.values[1], my + slope * (x[1] - mx), 1e-7);
    double last = line.deviation;
    for (TrendModel m : {TrendModel::kQuadratic, TrendModel::kCubic}) {
      ASSERT_TRUE(Fit(r, m).fitted());
      EXPECT_LE(Fit(r, m).deviation, last * (1 + 1e-9) + 1e-9);
      last = Fit(r, m).deviation;
    }
  }
}

// ---- Limits ----

// N = 90 fills the working tables (y in A3:J11, x up to J23); 91 is refused.
TEST(Forecast1, NinetyObservationsFit) {
  std::vector<std::string> y;
  for (int i = 1; i <= 90; ++i) y.push_back(std::to_string(3 * i - 2));
  const ForecastResult r = SolveSheet("A2: 90\n" + Rows(3, y));
  ASSERT_FALSE(r.fault);
  EXPECT_EQ(r.problem.n, 90);
  EXPECT_NEAR(Fit(r, TrendModel::kLinear).values[100], 298, 1e-8);
  EXPECT_TRUE(SolveSheet("A2: 91\n" + Rows(3, y)).fault);
}

// On 90 observations the time axis is scaled from the Y axis: every observation and every
// curve stands right of it (x 200) and left of the t axis's end (x 11000), the first
// observation too, which the 50-point scale put at x 116, outside the chart.
TEST(Forecast1, NinetyObservationsStayBetweenTheAxes) {
  std::vector<std::string> y;
  for (int i = 1; i <= 90; ++i) y.push_back(std::to_string(50 + (i * 37) % 23));
  const core::ResultsOutput out = ResultsOf("A2: 90\n" + Rows(3, y));
  const auto circles = OpsOf<core::op::Circle>(out.screen);
  ASSERT_EQ(circles.size(), 90u);
  for (const auto& c : circles) {
    EXPECT_GT(c.x, 200);
    EXPECT_LT(c.x, 11000);
  }
  const auto lines = OpsOf<core::op::Line>(out.screen);
  for (const auto& l : lines) {
    if (l.x1 == l.x2 || l.y1 == l.y2) continue;  // the axes and marks
    EXPECT_GE(std::min(l.x1, l.x2), 200) << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
    EXPECT_LE(std::max(l.x1, l.x2), 11000) << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
  }
}

// Each row of the declared limits, in cells: letters, blank, beyond its range and at its edge;
// a refused cell is one red line naming it by its address beside what it holds.
TEST(Forecast1, LimitsNameTheCell) {
  struct Case {
    std::string sheet;
    const char* red;  // empty: accepted
  };
  // clang-format off
  const Case cases[] = {
      {"A2: 91\nA3: 1",                  "数据个数必须是 1 到 90 的整数（单元格A2“91”）"},
      {"A2: \nA3: 1",                    "数据个数未填写（单元格A2“”）"},
      {"A2: 0",                          "数据个数必须是 1 到 90 的整数（单元格A2“0”）"},
      {"A2: abc",                        "数据个数必须是 1 到 90 的整数（单元格A2“abc”）"},
      {"A2: 4\nA3: 1 | 2 | 3x | 4",      "观测数据必须是 -1E15 到 1E15 之间的数（单元格C3“3x”）"},
      {"A2: 12\nA4: 1 | 1E16",           "观测数据必须是 -1E15 到 1E15 之间的数（单元格B4“1E+16”）"},
      {"A2: 12\nA4: 1 | -1E15",          ""},
      {"A2: 3\nA3: 1 | 2 | 3\nA14: abc", "自变量数据必须是 -1E15 到 1E15 之间的数（单元格A14“abc”）"},
      {"A2: 3\nA3: 1 | 2 | 3\nB14: ?",   "自变量数据必须是 -1E15 到 1E15 之间的数（单元格B14“?”）"},
      // Unequal intervals: x_1..x_15 in A14:E15 are read, x_16 in F15 is not.
      {"A2: 5\nA3: 1 | 2 | 3 | 4 | 5\nA14: 1 | 2 | 3 | 4 | 5\nE15: 1,5",
                                         "自变量数据必须是 -1E15 到 1E15 之间的数（单元格E15“1,5”）"},
      {"A2: 5\nA3: 1 | 2 | 3 | 4 | 5\nA14: 1 | 2 | 3 | 4 | 5\nF15: abc", ""},
      // Letters in x cells that equal intervals do not read are no fault.
      {"A2: 3\nA3: 1 | 2 | 3\nC14: abc\n", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    const core::ResultsOutput out = ResultsOf(c.sheet);
    const std::vector<std::string> red = slot_test::RedLines(out.screen);
    if (*c.red == '\0') {
      EXPECT_TRUE(red.empty()) << c.sheet << "\n" << (red.empty() ? "" : red[0]);
      continue;
    }
    EXPECT_EQ(red, std::vector<std::string>{c.red}) << c.sheet;
    EXPECT_TRUE(OpsOf<core::op::Line>(out.screen).empty()) << c.sheet;
    EXPECT_FALSE(out.printer);
  }
}

TEST(Forecast1, CellNames) {
  // clang-format off
  const std::pair<int, const char*> cases[] = {
      {0, "A2"}, {1, "A3"}, {10, "J3"}, {11, "A4"}, {110, "J13"}, {111, "A14"}, {210, "J23"},
      {kForecastCountLimitBox, "A2"},
  };
  // clang-format on
  for (const auto& [position, name] : cases) EXPECT_EQ(ForecastCellName(position), name);
}

// ---- The printer copy ----

TEST(Forecast1, PrintFlagOneGivesThePrinterCopy) {
  const std::string data = Rows(3, Squares());
  const core::ResultsOutput out = ResultsOf("A2: 10 | | 1\n" + data);
  ASSERT_TRUE(out.printer);
  EXPECT_TRUE(std::holds_alternative<core::op::EndDoc>(out.printer->ops().back()));
  EXPECT_TRUE(OpsOf<core::op::Line>(*out.printer).empty());  // the chart is never printed
  slot_test::ExpectGolden("forecast1_printer_copy", slot_test::DumpText(out));
  for (const char* flag : {"\" 1\"", "1.0"}) {
    EXPECT_TRUE(ResultsOf(std::string("A2: 10 | | ") + flag + "\n" + data).printer) << flag;
  }
  for (const char* flag : {"0", "2", "", "x"}) {
    EXPECT_FALSE(ResultsOf(std::string("A2: 10 | | ") + flag + "\n" + data).printer) << flag;
  }
}

// ---- A second solve ----

// Each solve reads and fits its own workbook: nothing of an earlier solve stays behind.
TEST(Forecast1, ASecondSolveRecomputes) {
  const std::string first = slot_test::DumpText(ResultsOf("A2: 10\n" + Rows(3, Squares())));
  const std::string second = slot_test::DumpText(ResultsOf("A2: 3\nA3: 2 | 5 | 4\n"));
  EXPECT_NE(first, second);
  EXPECT_EQ(second, slot_test::DumpText(ResultsOf("A2: 3\nA3: 2 | 5 | 4\n")));
  EXPECT_NE(second.find("数据不足"), std::string::npos);
}

}  // namespace
}  // namespace spreadsheet
