// LOTSIZE: production lot sizing over N periods by backward dynamic programming.
//
// Conventions: periods k = 1..N (1-based); the state of period k is the whole-number stock
// q that enters it. Every demand is met from the entering stock and the period's
// production X (0 <= X <= capacity), and no stock is left after the last period. A period
// that produces costs K + p*X, every entering unit costs h. The cost is minimised.
// The model arrives as the box texts of the entry grid, box k in cells[k] (cells[0]
// unused): N in box 1, capacity 2, p 3, h 4, K 5, the demand of period k in box k+5.
// Costs are single precision, like the stage-table cells, since the printed digits depend on it.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace dp {

inline constexpr int kLotSizeCells = 100;        // boxes 1..100 (slot records 2..21)
inline constexpr int kLotSizeMaxPeriods = 95;    // demands of periods 1..95 in boxes 6..100
inline constexpr int kLotSizeMaxQuantity = 999;  // capacity, and all demands together
inline constexpr double kLotSizeMaxCost = 1000000000.0;

inline constexpr int kLotSizePeriodsBox = 1;
inline constexpr int kLotSizeCapacityBox = 2;
inline constexpr int kLotSizeUnitCostBox = 3;
inline constexpr int kLotSizeHoldingCostBox = 4;
inline constexpr int kLotSizeBatchCostBox = 5;
inline int LotSizeDemandBox(int k) { return k + 5; }

// What the results screen reads from the slot file.
struct LotSizeInput {
  std::string title;      // record 1 sy3
  std::string printFlag;  // record 1 sy4: "1" asks for a printer copy
  std::vector<std::string> cells = std::vector<std::string>(kLotSizeCells + 1);  // CellList
};

// Every box holds, but the demands together pass kLotSizeMaxQuantity (the stock table's size):
// a fault of the whole problem, found once the boxes are checked.
struct LotSizeTotalFault {
  long long total = 0;  // the sum of the demands
};

// The model as numbers, once the limits hold.
struct LotSizeModel {
  int n = 0;
  int capacity = 0;
  float unitCost = 0;       // p
  float holdingCost = 0;    // h
  float batchCost = 0;      // K
  std::vector<int> demand;  // demand[k], k = 1..n
  // The demand still to come, d(k) + ... + d(N), k = 1..n; rest[n+1] = 0.
  std::vector<int> rest;
};

inline constexpr float kLotInfeasible = std::numeric_limits<float>::infinity();

// One state of a period: its least cost and the production that gives it. A state for
// which no production meets the demands is infeasible: cost +infinity.
struct LotState {
  int q = 0;  // entering stock
  float cost = kLotInfeasible;
  int quantity = 0;
  bool feasible() const { return cost != kLotInfeasible; }
};

// A period's computed states, q = 0..states.size()-1, as the listing shows them.
struct LotPeriod {
  int k = 0;
  std::vector<LotState> states;
};

// A production quantity tried in the first period, with its total (F2 lines).
struct LotCandidate {
  int x = 0;
  float total = kLotInfeasible;
  bool feasible() const { return total != kLotInfeasible; }
};

enum class LotSizeOutcome {
  kOptimal,     // a plan of least cost
  kInfeasible,  // no plan meets every demand within the capacity
  kRefused,     // a box breaks its limit (::fault), or the demands pass 999 (::totalFault)
};

struct LotSizeResult {
  LotSizeInput input;
  LotSizeOutcome outcome = LotSizeOutcome::kRefused;
  std::optional<core::BoxFault> fault;
  std::optional<LotSizeTotalFault> totalFault;
  LotSizeModel model;
  // Periods N down to 2 in the order they are worked (the last period first); with N = 1
  // the last period's listing is period 1 and the first period follows it.
  std::vector<LotPeriod> periods;
  bool hasFirstPeriod = false;
  std::vector<LotCandidate> firstCandidates;  // X = d(1) .. capacity
  LotState first;                             // period 1, entering stock 0
  std::vector<int> plan;                      // X(1..N), plan[0] unused; empty if infeasible
  float leastCost = kLotInfeasible;
  int shortPeriod = 0;  // kInfeasible: the first k with d(1)+..+d(k) > k*capacity
};

}  // namespace dp
