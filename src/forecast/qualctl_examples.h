// QUALCTL's worked examples with their expected statistics, for the numeric, golden and
// screen tests. Texts are as a user would type them into the boxes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "forecast/qualctl_types.h"

namespace forecast {

struct QualExample {
  std::string name;  // test name and golden file stem
  std::string count;
  std::vector<std::string> values;  // boxes 1, 2, ...
  float mean = 0;
  double sd = 0;
};

inline void PrintTo(const QualExample& e, std::ostream* os) { *os << e.name; }

inline std::vector<std::string> QualSequence(int from, int to) {
  std::vector<std::string> values;
  for (int v = from; v <= to; ++v) values.push_back(std::to_string(v));
  return values;
}

inline const std::vector<QualExample>& QualExamples() {
  // clang-format off
  static const std::vector<QualExample> examples = {
      // Mean 3, s the square root of 2.5; limits 7.74 and -1.74, warnings 6.16 and -.16.
      {"five_values", "5", {"1", "2", "3", "4", "5"}, 3.0f, 1.5811388300841898},
      // Sixty values: the statistics use all of them, and the points spread over the width.
      {"sixty_values", "60", QualSequence(1, 60), 30.5f, 17.4642491965729},
      // A value of 0 among the others.
      {"zero_value", "4", {"2", "0", "2", "4"}, 2.0f, 1.6329931618554521},
      // Equal values: s = 0, only the centre line.
      {"equal_values", "3", {"7", "7", "7"}, 7.0f, 0.0},
      // Shaft diameters in millimetres, the shipped example.
      {"shaft_diameters", "20",
       {"25.02", "24.98", "25.01", "25.00", "24.97", "25.03", "25.01", "24.99", "25.00", "25.02",
        "24.96", "25.04", "25.00", "24.99", "25.01", "25.00", "24.98", "25.02", "25.08", "24.99"},
       25.005f, 0.0266557},
  };
  // clang-format on
  return examples;
}

inline QualInput QualExampleInput(const QualExample& e) {
  QualInput input;
  input.count = e.count;
  input.title = e.name;
  for (size_t k = 0; k < e.values.size() && k < static_cast<size_t>(kQualCells); ++k) {
    input.cells[k + 1] = e.values[k];
  }
  return input;
}

}  // namespace forecast
