// EQREPLACE: the service life of a machine with the least equivalent annual cost.
//
// File RENEWAL<slot>.dat: record 1 holds box 1 in all five fields (never read back); records
// 2..10 hold boxes 1..45. Box 1 the purchase cost C, box 2 the annual interest rate in per
// cent, box 3 N0 (the longest life considered, 1..14); line i of the grid (i = 1..14) holds
// the year's number in box 3i+1, the salvage value S_i at the end of year i in box 3i+2 and
// the operating cost C_i of year i in box 3i+3. Box texts as typed, box k in cells[k].
// Years are numbered from 1; vectors hold year i at [i-1].
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace decision {

inline constexpr int kRenewalBoxes = 45;
inline constexpr int kRenewalLastRecord = 10;
inline constexpr int kRenewalMaxYears = 14;
inline constexpr int kRenewalCostBox = 1;
inline constexpr int kRenewalRateBox = 2;
inline constexpr int kRenewalYearsBox = 3;

inline int YearNumberBox(int year) { return 3 * year + 1; }
inline int SalvageBox(int year) { return 3 * year + 2; }
inline int OperatingBox(int year) { return 3 * year + 3; }

struct RenewalInput {
  std::vector<std::string> cells = std::vector<std::string>(kRenewalBoxes + 1);
};

struct RenewalResult {
  // A box beyond RenewalLimits, or an annual cost beyond single precision (a rate close to
  // -100 per cent), which only the whole computation finds; said at the rate's box.
  std::optional<core::BoxFault> fault;
  double cost = 0;  // C
  double rate = 0;  // alpha, the fraction
  int years = 0;    // N0
  // The rate leaves the capital-recovery factor without a value ((1+alpha)^n = 1): the
  // annual cost is the plain average (C - S_n + C_1 + ... + C_n) / n.
  bool plainAverage = false;
  std::vector<float> yearNumbers, salvage, operating;
  std::vector<float> discounted;  // P(1) .. P(N0), single precision
  std::vector<float> annual;      // A(1) .. A(N0), single precision
  int best = 0;                   // the first n with the least A(n)
};

}  // namespace decision
