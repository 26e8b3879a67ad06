#include "forecast/theofcst_examples.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "forecast/theofcst_method.h"

namespace forecast {

namespace {

std::vector<std::string> Repeated(const std::string& value, int n) {
  return std::vector<std::string>(static_cast<size_t>(n), value);
}

// The first value as given, then the curve's own increase of periods 2..n.
std::vector<std::string> SeriesFrom(double first, double a, double b, double c, int n, int digits) {
  std::vector<std::string> values;
  values.push_back(TheoDigits(first, digits));
  for (int t = 2; t <= n; ++t) {
    values.push_back(TheoDigits(LogisticValue(a, b, c, t) - LogisticValue(a, b, c, t - 1), digits));
  }
  return values;
}

}  // namespace

std::string TheoDigits(double v, int digits) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*g", digits, v);
  return text;
}

std::vector<std::string> LogisticSeries(double a, double b, double c, int n, int digits) {
  return SeriesFrom(LogisticValue(a, b, c, 1) / (1 + kTheoPriorFactor), a, b, c, n, digits);
}

std::vector<std::string> LogisticSeriesAfterStock(double a, double b, double c, int n,
                                                  double priorStock, int digits) {
  return SeriesFrom(LogisticValue(a, b, c, 1) - priorStock, a, b, c, n, digits);
}

const std::vector<TheoExample>& TheoExamples() {
  // clang-format off
  static const std::vector<TheoExample> examples = {
      // The shipped example: 30 periods of a curve with A = 500, B = 100, C = 0.2, to four
      // digits; for Form5 the stock before period 1 is 4.95 and the inflection period 23.
      {"worked_example", "某产品累计销售量", "30", " 0.00001", "0",
       LogisticSeries(500, 100, 0.2, 30, 4), "4.95", "23"},
      // The curve A = 1000, B = 200, C = 0.1 from 40 periods of its own values.
      {"recovery", "曲线还原", "40", " 0.00001", "0", LogisticSeries(1000, 200, 0.1, 40, 15), "", ""},
      // A coefficient of 1000 ends the polishing after its first round.
      {"first_test_ends", "系数为1000", "30", "1000", "0", LogisticSeries(500, 100, 0.2, 30, 4), "", ""},
      // Equal values grow in a straight line: Form4 fits the curve's middle part to them;
      // Form5 without prior stock and inflection period (B = 1) finds no curve.
      {"straight_growth", "直线增长", "25", " 0.00001", "0", Repeated("10", 25), "", ""},
      // A first value of 0: no logarithm of the cumulative series.
      {"first_value_zero", "首值为零", "21", " 0.00001", "0", Repeated("0", 21), "", ""},
      // Too few values for the curve.
      {"count_20", "二十个数据", "20", " 0.00001", "0", Repeated("5", 20), "", ""},
      // Print flag 1: the printer copy follows.
      {"printer_copy", "打印", "30", " 0.00001", " 1", LogisticSeries(500, 100, 0.2, 30, 4), "4.95", "23"},
  };
  // clang-format on
  return examples;
}

const TheoExample& TheoExampleNamed(const std::string& name) {
  for (const TheoExample& e : TheoExamples()) {
    if (e.name == name) return e;
  }
  throw std::invalid_argument("no growth-curve example " + name);
}

TheoInput TheoExampleInput(const TheoExample& e) {
  TheoInput input;
  input.count = e.count;
  input.coefficient = e.coefficient;
  input.title = e.title;
  input.printFlag = e.printFlag;
  for (size_t t = 0; t < e.values.size(); ++t) input.cells[t + 1] = e.values[t];
  input.cells[kTheoPriorStockBox] = e.priorStock;
  input.cells[kTheoInflectionBox] = e.inflection;
  return input;
}

}  // namespace forecast
