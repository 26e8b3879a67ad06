// INVEVAL: the appraisal of an investment project and the operating ratios of a firm.
//
// Investment (file LSE<slot>.dat, records 2..21 = boxes 1..100; record 1 holds box 78 and is
// never used): n years in box 1 (1..40), the investment I in box 2 (used for the tolerance
// T = I x box 100 and the average rate of return, never discounted), the inflow of year t in
// box 2+t, the outflow in box 42+t, the first discount rate in box 99 (a fraction). Box texts
// are kept as typed, box k in cells[k] (cells[0] unused).
//
// Operating ratios (file JJXY<slot>.dat, same layout): n rows in box 1 (1..5); row i's
// figures from box b = 3 + 8(i-1): year b, net profit b+1, revenue b+2, liabilities b+3,
// assets b+4, equity b+5, average assets b+6; its results go to boxes b+40 .. b+46.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/box_limits.h"

namespace decision {

// ---- Investment appraisal ----

inline constexpr int kInvestBoxes = 100;
inline constexpr int kInvestLastRecord = 21;
inline constexpr int kInvestMaxYears = 40;
inline constexpr int kInvestYearsBox = 1;
inline constexpr int kInvestAmountBox = 2;
inline constexpr int kInvestNameBox = 98;
inline constexpr int kInvestRateBox = 99;
inline constexpr int kInvestToleranceBox = 100;
inline constexpr int kInvestHeaderBox = 78;   // record 1's first field
inline constexpr double kInvestStep = 0.001;  // the rate's step per pass
// Passes of the rate search at most (the rate can climb to about 100, i.e. 10000 %).
inline constexpr int kInvestMaxPasses = 100000;

inline int InflowBox(int year) { return 2 + year; }
inline int OutflowBox(int year) { return 42 + year; }

struct InvestInput {
  std::vector<std::string> cells = std::vector<std::string>(kInvestBoxes + 1);
};

// One pass of the rate search: the rate and the net present value at it.
struct RatePass {
  int k = 0;
  double rate = 0;
  double npv = 0;
};

enum class RateOutcome {
  kFound,         // |NPV| below the tolerance
  kRateAtZero,    // the rate fell to 0 or below
  kNotReached,    // the pass cap, or no rate between two neighbouring doubles, reached first
  kNoSignChange,  // the net flows never change sign: there is no internal rate of return
};

struct InvestResult {
  // A box beyond InvestLimits, or an average rate of return beyond single precision (I too
  // small), which only the whole computation finds; said at I's box.
  std::optional<core::BoxFault> fault;
  int n = 0;
  float amount = 0;                           // I
  float firstRate = 0;                        // r0
  float toleranceShare = 0;                   // box 100
  double tolerance = 0;                       // T = I x box 100
  std::vector<float> inflows, outflows, net;  // year t at [t-1]
  bool amountNotAFlow = false;                // I > 0 typed in box 2 but no outflow among the flows
  std::vector<RatePass> firstPasses;          // passes 1..3
  RatePass last;                              // the pass the search ended with
  // The stepping search crossed a change of sign between these rates; the rate was then
  // halved in on that step until the value came within the tolerance.
  std::optional<std::pair<double, double>> bracket;
  RateOutcome outcome = RateOutcome::kFound;
  std::optional<int> payback;  // the first year the cumulative flow, in decimal, is >= 0
  double averageReturn = 0;    // 100 M / I, in per cent
};

// ---- Operating ratios ----

inline constexpr int kRatioMaxRows = 5;
inline constexpr int kRatioCountBox = 1;
inline constexpr int kRatioResultOffset = 40;

inline int RatioRowBox(int row) { return 3 + 8 * (row - 1); }

// One result row: the year as typed and the six ratios as the boxes show them ("—" where a
// divisor is 0, "超出范围" where the quotient lies beyond single precision), in the order return on
// equity, equity multiplier, debt ratio, return on assets, profit margin, asset turnover (boxes
// b+41 .. b+46).
struct RatioRow {
  std::string year;
  std::vector<std::string> ratios;
};

struct RatioResult {
  std::optional<core::BoxFault> fault;  // a box beyond RatioLimits
  std::vector<RatioRow> rows;
};

}  // namespace decision
