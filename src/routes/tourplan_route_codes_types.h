// TOURPLAN0, old generation: the shortest open route (Form4: 1 through 2..N-1 to N, N = 6..9)
// or closed tour (Form5: 1 through 2..N back to 1, N = 5..8) by pricing every order of the
// intermediate stations taken from fixed lists of route codes. A route code is the whole
// number whose decimal digits are the intermediate stations in visiting order.
//
// Conventions: stations 1..N; dist[i][j] (1-based) is the whole-number distance from i to j.
// The input is the TRIPROUTE slot file's texts: cells 1..135 typed one after another, the
// N x N table row by row, D(i, j) in cell (i-1)N + j. Lengths are summed in 64 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "routes/tourplan_types.h"

namespace routes {

inline constexpr int kOldCells = 135;    // boxes 1..135 in records 2..28
inline constexpr int kOldMaxCount = 11;  // the largest N whose N x N table fits in them
static_assert(kOldMaxCount * kOldMaxCount <= kOldCells &&
              (kOldMaxCount + 1) * (kOldMaxCount + 1) > kOldCells);
inline constexpr int kOldLastRecord = 28;
inline constexpr int kOldCountBox = 139;  // N

// What the old results screens read from the TRIPROUTE file.
struct OldTourInput {
  std::string count;      // record 1 sy1, N (Text2(139))
  std::string title;      // sy3 (Text2(141))
  std::string printFlag;  // sy4 (Text2(142)): a printer copy when its value is 1
  std::vector<std::string> cells = std::vector<std::string>(kOldCells + 1);
};

enum class OldTourOutcome { kSolved, kOutOfRange, kRefused };

struct OldRoute {
  int code = 0;  // the intermediate stations as decimal digits
  long long length = 0;
};

struct OldTourResult {
  TourKind kind = TourKind::kOpen;
  OldTourOutcome outcome = OldTourOutcome::kRefused;
  std::optional<core::BoxFault> fault;
  int n = 0;
  int m = 0;  // intermediate stations: 4..7
  std::string title;
  bool printerCopy = false;
  std::vector<std::vector<long long>> dist;  // (n+1) x (n+1)
  // The routes as the list shows them: every route for 24 and 120 routes, otherwise only
  // the first and each later route at most as long as all before it.
  std::vector<OldRoute> listed;
  OldRoute best;     // the last route of least length in list order
  bool tie = false;  // another route has the least length
  OldRoute second;   // tie: the last but one route of least length
};

}  // namespace routes
