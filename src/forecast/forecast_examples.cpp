#include "forecast/forecast_examples.h"

#include <stdexcept>

namespace forecast {

namespace {

std::vector<std::string> Years(int from, int to) {
  std::vector<std::string> years;
  for (int y = from; y <= to; ++y) years.push_back(std::to_string(y));
  return years;
}

// y = 100 + 5 (x - 2000) at the years 2001..2020.
std::vector<std::string> LinearInYears() {
  std::vector<std::string> values;
  for (int y = 2001; y <= 2020; ++y) values.push_back(std::to_string(100 + 5 * (y - 2000)));
  return values;
}

}  // namespace

const std::vector<ForecastExample>& ForecastExamples() {
  // clang-format off
  static const std::vector<ForecastExample> examples = {
      // The shipped example: twelve periods of sales at equal intervals.
      {"worked_example", "销售量预测", "12", " 1", "0",
       {"12.5", "14.1", "15.8", "17.9", "19.6", "22", "24.3", "27.1", "29.8", "33", "36.4", "40.1"}, {}},
      // y = 2i + 3: the straight line 3 + 2x, deviation .000, forecasts 25.00 to 43.00.
      {"straight_line", "直线", "10", " 1", "0",
       {"5", "7", "9", "11", "13", "15", "17", "19", "21", "23"}, {}},
      // Years as x: every model that holds a line fits it exactly; 205.00 at 2021.
      {"years", "年份为自变量", "20", "2", "0", LinearInYears(), Years(2001, 2030)},
      // All observations 5: the range is widened to 1 and every circle stands at 5083.
      {"all_equal", "数据相等", "5", " 1", "0", {"5", "5", "5", "5", "5"}, {}},
      // One observation: no model has enough points.
      {"one_point", "一个数据", "1", " 1", "0", {"7"}, {}},
      // Three observations: the cubic lacks a point, the others fit.
      {"three_points", "三个数据", "3", " 1", "0", {"2", "5", "4"}, {}},
      // Two distinct x values only: the quadratic and the cubic have no bounded solution.
      {"repeated_abscissas", "自变量重复", "4", "0", "0", {"1", "2", "3", "4"},
       {"1", "1", "2", "2", "3", "4"}},
      // A zero observation: the exponential model is not available, the others fit.
      {"zero_observation", "有零值", "6", " 1", "0", {"3", "0", "4", "6", "5", "8"}, {}},
      // Unequal intervals with empty forecast points (they count as 0).
      {"unequal_intervals", "非等间隔", "5", "2", "0", {"2", "4", "7", "9", "13"},
       {"1", "2", "4", "5", "7"}},
      // A sharp last value: the cubic's extrapolation leaves the chart and is cut at its edge.
      {"steep_cubic", "曲线超出图框", "6", " 1", "0", {"1", "2", "3", "4", "5", "30"}, {}},
      // Print switch 1: the printer copy follows.
      {"printer_copy", "打印", "10", " 1", " 1",
       {"5", "7", "9", "11", "13", "15", "17", "19", "21", "23"}, {}},
      // Refused: a count beyond the tables, letters in an observation box.
      {"count_beyond_tables", "数据个数超出", "51", " 1", "0", {"1"}, {}},
      {"letters_in_a_box", "字母", "3", " 1", "0", {"1", "2x", "3"}, {}},
  };
  // clang-format on
  return examples;
}

const ForecastExample& ForecastExampleNamed(const std::string& name) {
  for (const ForecastExample& e : ForecastExamples()) {
    if (e.name == name) return e;
  }
  throw std::invalid_argument("no forecasting example " + name);
}

ForecastInput ForecastExampleInput(const ForecastExample& e) {
  ForecastInput input;
  input.count = e.count;
  input.flag = e.flag;
  input.title = e.title;
  input.printFlag = e.printFlag;
  for (size_t i = 0; i < e.values.size(); ++i) input.cells[i + 1] = e.values[i];
  for (size_t i = 0; i < e.abscissas.size(); ++i) {
    input.cells[kForecastXBoxBase + 1 + i] = e.abscissas[i];
  }
  return input;
}

}  // namespace forecast
