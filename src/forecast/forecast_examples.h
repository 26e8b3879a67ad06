// FORECAST0's worked examples for the numeric, golden and screen tests: texts as a user
// would type them into the boxes. The tests state what each one must show.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "forecast/forecast_types.h"

namespace forecast {

struct ForecastExample {
  std::string name;  // test name and golden file stem
  std::string title;
  std::string count;                   // box 139
  std::string flag;                    // box 140
  std::string printFlag;               // box 142
  std::vector<std::string> values;     // boxes 1..
  std::vector<std::string> abscissas;  // boxes 61..
};

inline void PrintTo(const ForecastExample& e, std::ostream* os) { *os << e.name; }

const std::vector<ForecastExample>& ForecastExamples();

const ForecastExample& ForecastExampleNamed(const std::string& name);

ForecastInput ForecastExampleInput(const ForecastExample& e);

}  // namespace forecast
