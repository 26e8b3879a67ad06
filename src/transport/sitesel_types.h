// SITESEL: where to put one facility that serves N nodes, by two methods.
//
// Centre of gravity: node i (i = 1..N, N <= 20) has coordinates x, y, a flow and a rate
// (cost per unit of flow and distance) in boxes 4i-3 .. 4i; N and the title are in record 1.
// The first centre is the flow-and-rate weighted mean of the coordinates; every further step
// divides each weight by the node's distance from the last centre.
//
// Cost comparison: m candidate sites, n nodes (boxes 1, 2); the flow of node j in box 5+j;
// the unit cost of candidate i for node j either typed directly (first form, box
// 25 + n(i-1) + j) or as a distance and a price (second form, pair p = n(i-1) + j in boxes
// 114 + 2p and 115 + 2p). Each candidate's total is the sum of flow times unit cost; the
// first least total wins. Box texts are kept as typed, box k in cells[k] (cells[0] unused).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace transport {

// ---- Centre of gravity (LOCATOR1<slot>.dat) ----

inline constexpr int kGravityMaxNodes = 20;     // the grid's rows
inline constexpr int kGravityStoredCells = 80;  // boxes 1..80 in records 2..17
inline constexpr int kGravityStoredLastRecord = 17;
inline constexpr int kGravityCountBox = 139;
inline constexpr int kGravityTitleBox = 141;

inline int GravityBox(int node, int column) { return 4 * node - 4 + column; }  // column 1..4

struct GravityInput {
  std::string count;  // record 1 sy1: N as typed
  std::string title;  // record 1 sy2
  std::vector<std::string> cells = std::vector<std::string>(kGravityStoredCells + 1);
};

// Why the centre cannot be computed: a box beyond GravityLimits, or (no box at fault) every
// flow x rate is 0, which leaves the centre undefined.
struct GravityFault {
  std::optional<core::BoxFault> box;
};

struct GravityNode {
  double x = 0, y = 0, flow = 0, rate = 0;
};

// One computed centre: the k-th, its distances to the nodes and the total cost
// sum flow x distance x rate. When a node with weight stands exactly at the previous
// centre, no further weighting is possible: that node is the optimum, `nodeAtCentre`
// names it (1-based) and x, y are its coordinates.
struct GravityStep {
  int k = 0;
  double x = 0, y = 0;
  std::vector<double> distances;
  double cost = 0;
  std::optional<int> nodeAtCentre;
};

// The refinement between presses: the nodes, the distances left by the last step, and the
// step count. `ended` once a node was found at the centre; later presses add nothing.
struct GravityState {
  std::vector<GravityNode> nodes;
  std::vector<double> distances;
  int k = 0;
  bool ended = false;
};

// ---- Cost comparison (LOCATOR<slot>.dat) ----

inline constexpr int kCostStoredCells = 265;  // boxes 1..265 in records 2..54
inline constexpr int kCostLastRecord = 54;
inline constexpr int kCostMaxNodes = 20;         // flow boxes 6..25
inline constexpr int kCostFirstFormCells = 90;   // boxes 26..115
inline constexpr int kCostSecondFormPairs = 75;  // stored pairs: boxes 116..265

enum class CostForm { kFirst, kSecond };

inline int CostFlowBox(int node) { return 5 + node; }
inline int CostUnitBox(int n, int candidate, int node) { return 25 + n * (candidate - 1) + node; }
inline int CostPair(int n, int candidate, int node) { return n * (candidate - 1) + node; }
inline int CostDistanceBox(int pair) { return 114 + 2 * pair; }
inline int CostPriceBox(int pair) { return 115 + 2 * pair; }

struct CostInput {
  std::vector<std::string> cells = std::vector<std::string>(kCostStoredCells + 1);
};

struct CostResult {
  CostInput input;
  CostForm form = CostForm::kFirst;
  std::optional<core::BoxFault> fault;  // the box beyond CostLimits(form)
  int m = 0, n = 0;
  std::vector<double> totals;  // T(i), i = 1..m at totals[i-1]
  int chosen = 0;              // the first candidate with the least total
};

}  // namespace transport
