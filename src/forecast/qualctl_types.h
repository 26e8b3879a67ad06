// QUALCTL: an individual-values control chart of n measured values.
//
// Conventions: value k (k = 1..130) is typed in box k, the count n in box 139 and the title in
// box 141; records 2..27 hold boxes 1..130, so the file keeps at most 130 values. Box texts
// are kept as typed, box k in cells[k] (cells[0] unused). The values, their sum, mean, sum of
// squared deviations and variance are single-precision numbers; the standard deviation is a
// double. Chart places are twips from the results screen's top left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace forecast {

inline constexpr int kQualMinValues = 2;  // a sample standard deviation needs two values
inline constexpr int kQualMaxValues = 130;
inline constexpr int kQualCells = 130;
inline constexpr int kQualLastRecord = 27;
inline constexpr int kQualCountBox = 139;
inline constexpr int kQualTitleBox = 141;

// The chart: lines run from x 200 to x 11000; the centre line at y 5600; three standard
// deviations are 2900 twips, the scale of the points and of every limit line.
inline constexpr double kQualLeft = 200;
inline constexpr double kQualRight = 11000;
inline constexpr double kQualCentreY = 5600;
inline constexpr double kQualThreeSigmaTwips = 2900;
inline constexpr double kQualFirstPointX = 600;
inline constexpr double kQualPointStep = 200;

struct QualInput {
  std::string count;  // record 1 sy1: n as typed
  std::string title;  // record 1 sy3
  std::vector<std::string> cells = std::vector<std::string>(kQualCells + 1);
};

// One point of the chart.
struct QualPoint {
  double x = 0, y = 0;
};

struct QualResult {
  QualInput input;
  std::optional<core::BoxFault> fault;
  int n = 0;
  std::vector<float> values;  // x(1..n) at values[0..n-1]
  float mean = 0;
  float variance = 0;
  double sd = 0;  // s, the sample standard deviation
  // Every value's point: x 600, 800, ... while they fit, otherwise spread evenly from x 600
  // to x 11000; y = 5600 - (x(k) - mean) * 2900 / 3 / s, on the centre line when s = 0.
  std::vector<QualPoint> points;
  bool spread = false;  // more points than the 200-twip steps hold: spread over the width
};

}  // namespace forecast
