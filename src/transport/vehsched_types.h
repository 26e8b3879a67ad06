// VEHSCHED0: delivery routes from a distribution centre (node 0) to customers 1..n-1 by the
// savings method, each route within the vehicle capacity.
//
// Conventions: n counts the centre and the customers, 3 <= n <= 20. The distance between
// customer i and node j < i is typed below the diagonal, in box 20(i-1)+j+1; customer k's
// demand in box 400+k; the capacity in box 435; the title in box 400. Box texts are kept as
// typed, box k in cells[k] (cells[0] is the print flag). Distances, demands, savings, loads
// and mileages are single-precision numbers; a load is added up and held against the capacity
// as the typed decimals (LoadWith, Fits).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace transport {

inline constexpr int kVehMinNodes = 3;
inline constexpr int kVehMaxNodes = 20;
inline constexpr int kVehCells = 435;  // boxes 1..435 in records 2..88
inline constexpr int kVehLastRecord = 88;
inline constexpr int kVehFileNameBox = 399;
inline constexpr int kVehTitleBox = 400;
inline constexpr int kVehCapacityBox = 435;
// The node count is no box of the grid (the program's own Text1): the limits name it by a
// number the grid does not use.
inline constexpr int kVehCountBox = 436;

inline int VehDistanceBox(int customer, int node) { return 20 * (customer - 1) + node + 1; }
inline int VehDiagonalBox(int customer) { return 21 * customer - 19; }
inline int VehDemandBox(int customer) { return 400 + customer; }

struct VehInput {
  std::string count;      // record 1 sy1: n as typed
  std::string printFlag;  // record 1 sy5
  std::vector<std::string> cells = std::vector<std::string>(kVehCells + 1);
};

// One route 0 -> stops -> 0 and its closed length.
struct VehRoute {
  int number = 0;
  std::vector<int> stops;
  float mileage = 0;
  float load = 0;
  bool lastPair = false;  // a seed pair whose second customer has no saving left but the pair's
  bool single = false;    // a customer served alone after the savings ran out
};

struct VehResult {
  VehInput input;
  std::optional<core::BoxFault> fault;  // a box beyond VehLimits
  int n = 0;
  std::vector<std::vector<float>> distance;  // D(i, j), i, j = 0..n-1, mirrored
  std::vector<float> demand;                 // q(k), k = 0..n-1 (q(0) unused)
  float capacity = 0;
  std::vector<std::vector<float>> savings;  // S(i, j) before any route, i, j = 0..n-1
  std::vector<VehRoute> routes;
  std::vector<int> unloadable;  // customers whose demand alone exceeds the capacity
};

}  // namespace transport
