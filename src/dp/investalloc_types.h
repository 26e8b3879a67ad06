// INVESTALLOC: divide M whole units of investment among N projects for the largest total
// profit, by the stage-table engine (projects are stages, units are states, every unit
// weighs 1).
//
// Conventions: projects j = 1..N and units x = 0..M. The model arrives as the box texts of
// the entry grid, box k in cells[k] (cells[0] unused): the profit of project j with x units
// in box (j-1)(M+1)+x+1; N and M in the header (boxes 139, 140). Profit is maximised.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/stage_table.h"

namespace dp {

inline constexpr int kInvestAllocCells = 100;       // boxes 1..100 (slot records 2..21)
inline constexpr int kInvestAllocMaxUnits = 64;     // the size of the decision table
inline constexpr int kInvestAllocMaxProjects = 52;  // the engine clears stages 0..N+3 of 0..55
inline constexpr int kInvestAllocCountBox = 139;
inline constexpr int kInvestAllocUnitsBox = 140;

// The box of project j's profit with x units, for a total of m units.
inline int InvestAllocProfitBox(int j, int x, int m) { return (j - 1) * (m + 1) + x + 1; }

// What the results screen reads from the slot file.
struct InvestAllocInput {
  std::string count;      // record 1 sy1: N as typed
  std::string units;      // record 1 sy2: M as typed
  std::string title;      // record 1 sy3
  std::string printFlag;  // record 1 sy4: "1" asks for a printer copy
  std::vector<std::string> cells = std::vector<std::string>(kInvestAllocCells + 1);  // CellList
};

// The limits of the data model. INVESTALLOC's are those of its slot file (100 boxes); the
// spreadsheet edition reads its table from a workbook and is bounded only by the size of
// its working tables.
struct InvestAllocLimits {
  int maxProjects = kInvestAllocMaxProjects;
  int maxUnits = kInvestAllocMaxUnits;
  int maxCells = kInvestAllocCells;  // N(M+1), the profits that the source can hold
  // The boxes that hold N and M: the entry screen's header boxes, or for a larger table
  // boxes past its last profit.
  int countBox = kInvestAllocCountBox;
  int unitsBox = kInvestAllocUnitsBox;
};

// The model as numbers, once the limits hold.
struct InvestAllocModel {
  double count = 0;  // N as read (a whole number)
  int n = 0;
  double units = 0;  // M as read (a whole number)
  int m = 0;
  std::vector<std::vector<float>> profit;  // profit[j][x], j = 1..n, x = 0..m
};

enum class InvestAllocOutcome {
  kOptimal,  // the engine ran; investing nothing always fits, so every problem has an answer
  kRefused,  // a box breaks its limit (::fault)
};

struct InvestAllocResult {
  InvestAllocInput input;
  InvestAllocLimits limits;
  InvestAllocOutcome outcome = InvestAllocOutcome::kRefused;
  std::optional<core::BoxFault> fault;
  InvestAllocModel model;
  core::StageTableResult engine;  // Z* = maximum, s*, the stage lines (project N first)
};

}  // namespace dp
