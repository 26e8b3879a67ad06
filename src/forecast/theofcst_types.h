// THEOFCST: the logistic growth curve X(t) = A / (1 + B e^(-C t)) fitted to the cumulative
// sum of a series of single-period values, with forecasts for the 40 periods after the data.
//
// Conventions: periods t = 1..N (1-based), the value of period t in box t. Form4 starts the
// cumulative sum with an estimated prior stock of 5.8 times the first value; Form5 takes the
// prior stock (box 129) and the inflection period k (box 130) from the user and ties
// B = e^(k C). The fit (theofcst_fit.cpp) is a least-squares fit: a start curve searched
// over the ceiling A, then Gauss-Newton rounds, every linear system solved by the core
// Gauss-Jordan kernel. No Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace forecast {

inline constexpr int kTheoLastRecord = 27;  // records 2..27 hold boxes 1..130
inline constexpr int kTheoStoredBoxes = 130;
inline constexpr int kTheoMinCount = 21;
inline constexpr int kTheoMaxCount = 49;  // N + 41 fitted periods fit the table of 90
inline constexpr int kTheoAhead = 40;     // forecast periods in the table
inline constexpr int kTheoPriorStockBox = 129;
inline constexpr int kTheoInflectionBox = 130;
inline constexpr int kTheoCountBox = 139;
inline constexpr int kTheoCoefficientBox = 140;
inline constexpr int kTheoTitleBox = 141;
inline constexpr int kTheoPrintBox = 142;
inline constexpr double kTheoPriorFactor = 5.8;  // Form4's estimate of the prior stock
inline constexpr int kTheoMaxIterations = 1000;  // polishing rounds before the fit gives up

// What the results screens read from the slot file.
struct TheoInput {
  std::string count;        // record 1 sy1 (box 139)
  std::string coefficient;  // sy2 (box 140): the iteration coefficient
  std::string title;        // sy3 (box 141)
  std::string printFlag;    // sy4 (box 142)
  std::vector<std::string> cells = std::vector<std::string>(kTheoStoredBoxes + 1);
};

// Form4: prior stock estimated, B free. Form5: prior stock and inflection period given.
enum class TheoForm { kEstimatedStock, kGivenStock };

// Why a fit that began ends in the failure report.
enum class TheoFailure {
  kNone,
  kNotPositive,    // a cumulative value is 0 or less: no logarithm
  kStartValues,    // no ceiling A gives a growing curve (C > 0) through the data
  kNoOptimum,      // the least squares fall on as A comes down to X(N) or grows without end
  kSingular,       // a system of normal equations has no usable pivot ("无有界解")
  kNoConvergence,  // no step helps, or kTheoMaxIterations rounds leave the increments large
  kOverflow,       // a parameter or curve value beyond the double range
};

enum class TheoOutcome { kFitted, kRefused, kFailed };

// One polishing round's increments: the round moves A to A - dA, B to B - dB and C to C + dC
// (or by the largest half, quarter, ... of them that helps); Form5 traces them.
struct TheoStep {
  double dA = 0, dB = 0, dC = 0;
};

struct LogisticFit {
  TheoFailure failure = TheoFailure::kNone;
  double a = 0, b = 0, c = 0;
  int iterations = 0;  // polishing rounds; 1 when the first round's increments are small
  std::vector<TheoStep> trace;
};

struct TheoResult {
  TheoInput input;
  TheoForm form = TheoForm::kEstimatedStock;
  TheoOutcome outcome = TheoOutcome::kRefused;
  std::optional<core::BoxFault> fault;
  int n = 0;
  double coefficient = 0;
  double priorStock = 0;           // the stock before period 1
  double inflection = 0;           // Form5's k
  std::vector<double> values;      // values[t], t = 1..N
  std::vector<double> cumulative;  // X(t), t = 1..N
  LogisticFit fit;
  std::vector<double> curve;   // fitted cumulative value of period j, j = 0..N+41
  std::vector<double> single;  // period j's own increase curve[j] - curve[j-1], j = 1..N+41
  double deviation = 0;        // Form5's S
};

}  // namespace forecast
