// THEOFCST's worked examples for the numeric, golden and screen tests: texts as a user would
// type them into the boxes. The tests state what each one must show.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "forecast/theofcst_types.h"

namespace forecast {

struct TheoExample {
  std::string name;  // test name and golden file stem
  std::string title;
  std::string count;                // box 139
  std::string coefficient;          // box 140
  std::string printFlag;            // box 142
  std::vector<std::string> values;  // boxes 1..
  std::string priorStock;           // box 129
  std::string inflection;           // box 130
};

inline void PrintTo(const TheoExample& e, std::ostream* os) { *os << e.name; }

const std::vector<TheoExample>& TheoExamples();

const TheoExample& TheoExampleNamed(const std::string& name);

TheoInput TheoExampleInput(const TheoExample& e);

// The single values of the curve A / (1 + B e^(-C t)) for t = 1..n, written with `digits`
// significant digits, whose cumulative sum from Form4's estimated prior stock (5.8 times
// the first value) is the curve itself: the first value is the curve at 1 over 6.8.
std::vector<std::string> LogisticSeries(double a, double b, double c, int n, int digits);

// The single values t = 1..n whose cumulative sum after `priorStock` (Form5's 前期数量) is the
// curve itself: the first value is the curve at 1 less the prior stock.
std::vector<std::string> LogisticSeriesAfterStock(double a, double b, double c, int n,
                                                  double priorStock, int digits);

// `v` as a user would type it, to `digits` significant digits.
std::string TheoDigits(double v, int digits);

}  // namespace forecast
