// The intervals the golden-section demonstration's "开始" refuses, each with the note it gives:
// the box named with its range as the box-limit checker words it, or what the two ends need
// of each other. A drop pressed before a demonstration says the same. One table for the
// method's test and the screen's.
#pragma once

#include <vector>

namespace forecast_cases {

struct RefusedInterval {
  const char* name;
  const char* start;
  const char* end;
  const char* said;
};

inline const std::vector<RefusedInterval>& RefusedIntervals() {
  // clang-format off
  static const std::vector<RefusedInterval> cases = {
      {"start letters",          "x",      "3",      "区间起点必须是 -1E15 到 1E15 之间的数（输入的是“x”）"},
      {"start letters after a number", "12abc", "3", "区间起点必须是 -1E15 到 1E15 之间的数（输入的是“12abc”）"},
      {"start beyond any box",   "1E300",  "3",      "区间起点必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）"},
      {"start beyond its range", "1.5E15", "3",      "区间起点必须是 -1E15 到 1E15 之间的数（输入的是“1.5E15”）"},
      {"end letters",            "0",      "3q",     "区间终点必须是 -1E15 到 1E15 之间的数（输入的是“3q”）"},
      {"end letters after a number", "0",  "12abc",  "区间终点必须是 -1E15 到 1E15 之间的数（输入的是“12abc”）"},
      {"end beyond any box",     "0",      "1E300",  "区间终点必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）"},
      {"end beyond its range",   "0",      "1.5E15", "区间终点必须是 -1E15 到 1E15 之间的数（输入的是“1.5E15”）"},
      {"end far beyond its range", "0",    "2E15",   "区间终点必须是 -1E15 到 1E15 之间的数（输入的是“2E15”）"},
      {"end at start",           "3",      "3",      "区间终点必须大于区间起点（输入的是“3”）"},
      {"end below start",        "3",      "1",      "区间终点必须大于区间起点（输入的是“1”）"},
      {"end at zero below start", "3",     "0",      "区间终点必须大于区间起点（输入的是“0”）"},
      // A blank start reads 0.
      {"end below a blank start", "",      "-1",     "区间终点必须大于区间起点（输入的是“-1”）"},
      // Shorter than 1E-30: no single-precision scale would draw it.
      {"shorter than a float can scale", "0", "1E-45",
       "区间终点与区间起点之间必须不小于 1E-30，否则无法按比例画出（输入的是“1E-45”）"},
      {"just shorter than the shortest", "0", "1E-31",
       "区间终点与区间起点之间必须不小于 1E-30，否则无法按比例画出（输入的是“1E-31”）"},
  };
  // clang-format on
  return cases;
}

}  // namespace forecast_cases
