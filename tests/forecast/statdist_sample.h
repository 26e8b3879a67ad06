// STATDIST0 tests: a sample summarised from the value texts as typed, M set to their count.
#pragma once

#include <string>
#include <vector>

#include "forecast/statdist_method.h"

namespace forecast {

inline StatResult Sample(const std::vector<std::string>& values) {
  StatInput input;
  input.cells[kStatSizeBox] = std::to_string(values.size());
  for (size_t j = 1; j <= values.size(); ++j)
    input.cells[StatValueBox(static_cast<int>(j))] = values[j - 1];
  return SummariseSample(input);
}

}  // namespace forecast
