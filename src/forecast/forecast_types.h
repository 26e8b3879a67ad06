// FORECAST0: four trend models fitted by least squares to a series of observations, with
// their deviations and ten forecasts each. FORECAST1 fits the same models to a series taken
// from a workbook; what differs between the two (the tables' size, where the count and the x
// values stand, how equal intervals are told, how a refused datum is named) is a
// ForecastLimits value.
//
// Conventions: observations i = 1..N (1-based) with y_i in box i; at equal intervals x_i = i,
// otherwise x_i in box 60+i and the ten forecast points in boxes 61+N..70+N. Every model is
// fitted in double precision in the centred and scaled variable u = (x - centre) / scale, so
// that years as x (2001, 2002, ...) fit as soundly as 1, 2, 3; the report shows the
// coefficients of the powers of x. No Qt.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace forecast {

inline constexpr int kForecastLastRecord = 27;  // records 2..27 hold boxes 1..130
inline constexpr int kForecastStoredBoxes = 130;
inline constexpr int kForecastMaxCount = 50;  // N + 10 x values fit in boxes 61..120
inline constexpr int kForecastAhead = 10;     // forecasts after the last observation
inline constexpr int kForecastXBoxBase = 60;  // x_i in box 60+i
inline constexpr int kForecastCountBox = 139;
inline constexpr int kForecastFlagBox = 140;
inline constexpr int kForecastTitleBox = 141;
inline constexpr int kForecastPrintBox = 142;

// How a program tells observations at equal intervals from observations at given x values.
enum class IntervalRule {
  kFlag,            // the equal-interval flag reads 1
  kFirstTwoXEmpty,  // |x_1| + |x_2| < 0.00001: the first two x cells empty or zero
};

// What differs between the programs that fit the four trends.
struct ForecastLimits {
  int maxCount = kForecastMaxCount;  // the observations the working tables hold
  int xBase = kForecastXBoxBase;     // x_i in cell xBase+i
  int countBox = kForecastCountBox;  // the box the declared limits give the count N
  IntervalRule intervals = IntervalRule::kFlag;
  // A refused datum is named by its number ("第3个观测数据"); false: by its kind alone, where
  // a cell's address says which it is.
  bool numbered = true;
};

// What the results screen reads from the slot file.
struct ForecastInput {
  std::string count;      // record 1 sy1 (box 139)
  std::string flag;       // sy2 (box 140): 1 for equal intervals
  std::string title;      // sy3 (box 141), stored and not printed
  std::string printFlag;  // sy4 (box 142): 1 asks for a printer copy
  std::vector<std::string> cells = std::vector<std::string>(kForecastStoredBoxes + 1);
};

// The four models, in report order.
enum class TrendModel { kLinear, kQuadratic, kCubic, kExponential };
inline constexpr int kTrendModels = 4;

enum class TrendStatus {
  kFitted,
  kTooFewPoints,  // fewer observations than the model has coefficients
  kSingular,      // the normal equations have no usable pivot
  kNonPositive,   // the exponential model needs every observation above 0
  kOverflow,      // a coefficient, value or deviation beyond the double range
};

struct TrendFit {
  TrendModel model = TrendModel::kLinear;
  TrendStatus status = TrendStatus::kTooFewPoints;
  // The centred variable u = (x - centre) / scale, and the solved coefficients of
  // 1, u, u^2, u^3 (the exponential model: of ln y = g0 + g1 u).
  double centre = 0, scale = 1;
  std::vector<double> centred;
  std::vector<int> pivotColumns;  // the solver's pivot columns, in step order
  // What the report shows: c1..c4 of 1, x, x^2, x^3 (the exponential model: a and b of
  // a e^(b x), then 0, 0); the fit deviation; the model values at x_1..x_{N+10}.
  std::array<double, 4> coefficients = {0, 0, 0, 0};
  double deviation = 0;
  std::vector<double> values;  // values[i], i = 1..N+10; values[0] unused
  bool fitted() const { return status == TrendStatus::kFitted; }
};

// The problem as numbers, once the limits hold.
struct ForecastProblem {
  int n = 0;
  bool equalIntervals = true;
  std::vector<double> x;  // x[i], i = 1..N+10
  std::vector<double> y;  // y[i], i = 1..N
};

struct ForecastResult {
  ForecastInput input;
  std::optional<core::BoxFault> fault;  // refused: nothing else is computed
  ForecastProblem problem;
  std::array<TrendFit, kTrendModels> fits;
};

}  // namespace forecast
