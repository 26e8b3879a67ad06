// STOCKAN: inventory analysis in three branches, each with its own entry screen and file.
//
// Safety stock (STOCKAN<slot>.dat, boxes 1..100 in records 2..21): box 7 the holding cost H
// of one unit of safety stock, box 8 the cost Cs of one unit short, box 9 the orders N a
// year, box 11 the row count n (1..44), box 12 the print flag; row k of the usage table is
// box 11+2k (usage during the lead time) and box 12+2k (its probability in percent). Boxes
// 1..3 feed the quick economic-order calculation, whose results go to boxes 4 and 5; boxes
// 6 and 10 are kept with the data and take no part. All figures are single precision.
//
// Deterministic models (STOCKANX<slot>.dat, boxes 1..25 in records 2..6): R, P, C1, C2, C3
// in boxes 1..5 (demand rate, supply rate, daily holding cost, daily shortage cost, order
// cost), the title in box 11. Inputs are single precision, formulas double.
//
// Single-period model (STOCKANY<slot>.dat, boxes 1..30 in records 2..7): k in box 1 (profit
// on a unit sold), h in box 2 (loss on a unit left), n in box 3 (1..12), row i's demand in
// box 2i+4 and its probability (a fraction) in box 2i+5.
//
// Box texts are kept as typed, box k in cells[k] (cells[0] unused).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace stochastic {

// ---- Safety stock ----

inline constexpr int kSafetyCells = 100;
inline constexpr int kSafetyLastRecord = 21;
inline constexpr int kSafetyMaxRows = 44;
inline constexpr int kSafetyHoldingBox = 7;
inline constexpr int kSafetyShortageBox = 8;
inline constexpr int kSafetyOrdersBox = 9;
inline constexpr int kSafetyRowsBox = 11;
inline constexpr int kSafetyPrintBox = 12;
inline constexpr int kSafetyMaxOrders = 100000;
inline constexpr double kStockMaxValue = 1e9;  // every figure keeps its products in range

inline int UsageBox(int row) { return 11 + 2 * row; }
inline int PercentBox(int row) { return 12 + 2 * row; }

struct SafetyInput {
  std::vector<std::string> cells = std::vector<std::string>(kSafetyCells + 1);
};

// A usage level above the mean: its probability (a fraction), excess over the mean and the
// shortage cost that excess causes over a year.
struct ExcessRow {
  float p = 0, e = 0, c = 0;
};

// One line of the analysis table: a safety stock and what it costs over a year.
struct SafetyCandidate {
  float ss = 0, shortage = 0, holding = 0, total = 0;
};

struct SafetyResult {
  std::optional<core::BoxFault> fault;
  double percentSum = 0;  // the probabilities in percent, added up as typed
  bool sumWarning = false;
  float mean = 0;
  std::vector<ExcessRow> excess;  // in ascending order of usage
  float totalShortage = 0;
  std::vector<SafetyCandidate> candidates;  // [0] is a safety stock of 0
  int chosen = 0;                           // index into candidates
  bool printCopy = false;
};

// ---- Quick economic order and the deterministic models ----

// What a calculation writes into its output boxes: the figures as shortest decimal texts,
// or the reason it refuses, with the entry box that reason names (so the screen can lead
// the student there).
struct BoxOutcome {
  std::optional<std::string> error;
  std::vector<std::string> texts;
  int box = 0;  // the box a refusal names; 0: none
};

inline constexpr int kModelCells = 25;
inline constexpr int kModelLastRecord = 6;
inline constexpr int kModelTitleBox = 11;
inline constexpr int kSupplyBox = 2;  // P

enum class OrderModel {
  kModel1,   // no shortage, instantaneous replenishment
  kModel2,   // shortage allowed, instantaneous replenishment
  kModel3,   // no shortage, finite supply rate
  kGeneral,  // shortage allowed, finite supply rate
};

// ---- Single-period model ----

inline constexpr int kSingleCells = 30;
inline constexpr int kSingleLastRecord = 7;
inline constexpr int kSingleMaxRows = 12;
inline constexpr int kSingleRowsBox = 3;

inline int DemandBox(int row) { return 2 * row + 4; }
inline int FractionBox(int row) { return 2 * row + 5; }

struct SinglePeriodInput {
  std::vector<std::string> cells = std::vector<std::string>(kSingleCells + 1);
};

// The screen's outputs: the cumulative column (texts for rows 1..12, empty beyond n), the
// critical ratio, the recommendation and whether the probabilities miss 1. A refused input
// leaves the column empty and says why in `ratioText` and `recommendation`.
struct SinglePeriodResult {
  std::vector<std::string> cumulative = std::vector<std::string>(kSingleMaxRows + 1);
  std::string ratioText;
  std::string recommendation;
  bool refused = false;
  double probabilitySum = 0;  // the probabilities added up as typed
  bool sumWarning = false;    // they do not add up to 1 (taken as they are)
  std::optional<double> ratio;
  std::optional<int> bestRow;  // the row whose demand to stock
  double bestDemand = 0;
};

}  // namespace stochastic
