// STATDIST0: a sample of M numbers listed, sorted and summarised, its outliers named, and
// on request counted into classes of equal width.
//
// Conventions: box 1 holds M, data value j (j = 1..120) box 5 + j; boxes 2..5 are stored
// but read by nothing. Records 2..26 hold boxes 1..125; record 1 holds five texts "  ".
// Box texts are kept as typed, box k in cells[k] (cells[0] unused). The raw and the sorted
// values are doubles; the mean, the standard deviation (divided by M) and the outliers are
// single-precision numbers. Classes: the right end of the first class a, the left end of the
// last class b and the width c are doubles; bounds B(i+1) = a + i·c for i = 0..n, each held
// as printed (15 significant digits), and n + 2 classes: below B(1), [B(i-1), B(i)) for
// i = 2..n+1, from B(n+1) on, a value placed as printed too.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace forecast {

inline constexpr int kStatMaxValues = 120;
inline constexpr int kStatCells = 125;
inline constexpr int kStatLastRecord = 26;
inline constexpr int kStatSizeBox = 1;
inline constexpr int kStatMaxInnerBounds = 62;  // n: at most 64 classes
inline constexpr double kStatOutlierFactor = 2.58;

inline int StatValueBox(int j) { return 5 + j; }

struct StatInput {
  std::vector<std::string> cells = std::vector<std::string>(kStatCells + 1);
};

struct StatResult {
  StatInput input;
  std::optional<core::BoxFault> fault;
  int m = 0;
  std::vector<double> raw;     // items 1..M at raw[0..M-1], as typed
  std::vector<double> sorted;  // the same values ascending
  float mean = 0;
  float sd = 0;
  std::vector<float> outliers;  // in ascending order
};

// The three boxes of the results screen: "首段右值", "末段左值", "间隔值"; their limits number
// them after the stored boxes, so a refusal tells them from the file's.
inline constexpr int kClassFirstRightBox = kStatCells + 1;
inline constexpr int kClassLastLeftBox = kStatCells + 2;
inline constexpr int kClassWidthBox = kStatCells + 3;
struct ClassSettings {
  std::string firstRight = "10";
  std::string lastLeft = "110";
  std::string width = "10";
};

struct ClassTable {
  std::optional<core::BoxFault> fault;
  int n = 0;                   // inner bounds beyond the first: bounds B(1..n+1)
  std::vector<double> bounds;  // B(1..n+1) at bounds[0..n]
  std::vector<int> counts;     // classes 1..n+2 at counts[0..n+1]
};

}  // namespace forecast
