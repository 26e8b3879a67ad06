// TOURPLAN0, current generation: the shortest closed tour (station 1 round every other
// station back to 1) or open route (1 through every other station to N) by trying every
// order of the stations between start and end.
//
// Conventions: stations are numbered 1..N; dist[r][c] (1-based, row 0 and column 0 unused)
// is the distance or cost of going from r to c. The input is the LX slot file's texts: the
// grid cell (r, c) is box 30(r-1)+c in cells[k] (cells[0] unused). Costs are doubles and a
// route's cost is summed in one fixed order, so the best route is chosen on exact costs;
// rounding (halves to the even neighbour) is only for printing and the tolerance test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace routes {

inline constexpr int kGridRows = 23;
inline constexpr int kGridColumns = 30;
inline constexpr int kGridCells = kGridRows * kGridColumns;  // boxes 1..690
inline constexpr int kLxLastRecord = 139;                    // records 2..139 hold the grid
inline constexpr int kSimilarRouteCap = 1000;  // similar routes listed; the rest are counted
inline constexpr double kMaxDistance = 1e12;   // keeps every route cost exact and printable

inline int GridBox(int row, int column) { return kGridColumns * (row - 1) + column; }

// The boxes above the grid, as the limits number them: after the grid's.
inline constexpr int kTourCountBox = kGridCells + 1;      // N (Text1)
inline constexpr int kTourFlagBox = kGridCells + 2;       // the distance flag (Text3)
inline constexpr int kTourToleranceBox = kGridCells + 3;  // the tolerance (Text6)

enum class TourKind {
  kClosed,  // Form7: 1 -> p1 .. pm -> 1, N = 4..11
  kOpen,    // Form8: 1 -> p1 .. pm -> N, N = 5..12
};

// What the results screen reads from the LX file.
struct TourInput {
  std::string count;      // record 1 sy1, N (Text1)
  std::string flag;       // sy2, the distance flag (Text3): value 0 means equal directions
  std::string title;      // sy3 (Text4), read and not printed
  std::string tolerance;  // sy4 (Text6)
  std::vector<std::string> cells = std::vector<std::string>(kGridCells + 1);
};

enum class TourOutcome {
  kSolved,
  kTooFew,   // N below the screen's range: "站点太少"
  kTooMany,  // N above it: "站点太多"
  kRefused,  // a box breaks a limit: see TourResult::fault
};

struct TourRoute {
  std::vector<int> stations;  // p1..pm, the stations between start and end in visiting order
  double cost = 0;            // exact
  long long rounded = 0;      // to the nearest whole number, halves to even
};

struct TourResult {
  TourKind kind = TourKind::kClosed;
  TourOutcome outcome = TourOutcome::kRefused;
  std::optional<core::BoxFault> fault;
  int n = 0;
  bool equalDirections = true;
  std::vector<std::vector<double>> dist;  // (n+1) x (n+1), mirrored when equalDirections
  long long routeCount = 0;               // (N-1)! closed, (N-2)! open
  TourRoute best;                         // the last route of least exact cost
  std::vector<TourRoute> similar;         // within the tolerance, in enumeration order
  long long similarNotListed = 0;         // similar routes beyond kSimilarRouteCap
};

}  // namespace routes
