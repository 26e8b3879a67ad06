// The table-driven simulation that QUEUESIM (a single-server queue) and STOCKSIM (a
// reorder-level stock) share: two discrete distributions typed as percentage tables, a run
// of N steps (customers or days, 1..200), one random draw per step split into two
// two-digit numbers that pick a row of each table.
//
// Conventions: box k of the entry screen is texts[k] (1-based; texts[0] unused), as the
// results screens read records 2..20 into indices 1..95. A table's row r (1-based) has its
// value in box firstValueBox + 2(r-1) and its percentage in the box after it. Run rows are
// 1-based too: row i is step i, row 0 is unused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace stochastic {

inline constexpr int kMaxSteps = 200;           // rows of the run table
inline constexpr int kStoredTexts = 95;         // records 2..20
inline constexpr int kCountBox = 54;            // N, customers or days
inline constexpr int kMaxTableValue = 1000000;  // keeps every time and stock within 32 bits
inline constexpr int kWarmUpDraws = 2;          // draws per warm-up round, all discarded

// Where one percentage table stands in the boxes, and what the screens call it.
struct TableLayout {
  int countBox = 0;       // the number of rows
  int firstValueBox = 0;  // row 1's value; its percentage in the next box
  int maxRows = 0;        // what the entry screen offers
  std::string name;       // "到达间隔": the value column's heading, in messages and warnings
  std::string countName;  // "顾客到达分布表的组数": the row count box's label
  int valueBox(int row) const { return firstValueBox + 2 * (row - 1); }
  int percentBox(int row) const { return valueBox(row) + 1; }
};

// A run parameter of the program's own beside N (STOCKSIM's reorder level and order
// quantity): a number 0..kMaxTableValue in `box`, blank read as 0.
struct ParameterBox {
  int box = 0;
  std::string name;  // "安全库存量"
};

// What distinguishes the two programs' use of the shared body.
struct SimulationLayout {
  std::string program;  // "QUEUESIM"
  TableLayout first;    // picked by the first two digits of a draw
  TableLayout second;   // picked by the third and fourth
  int printFlagBox = 0;
  int warmUpRounds = 0;  // rounds of kWarmUpDraws discarded draws before the run
  std::vector<ParameterBox> parameters;
  // The boxes' declared limits (SimulationLimits builds them from the fields above).
  std::vector<core::BoxLimit> limits;
};

const SimulationLayout& QueueLayout();
const SimulationLayout& StockLayout();

// One row of a table: its value (rounded to a whole number) and the cumulative percentage
// of rows 1..r (summed in single precision, then rounded).
struct TableRow {
  int32_t value = 0;
  int32_t cumulative = 0;
};

struct DistTable {
  std::vector<TableRow> rows;  // rows[0] is row 1
  // The typed percentages added up as decimals, at the printed digits (30.05 three times is
  // 90.15, where the singles give 90.14999); the warning alone uses it.
  double percentTotal = 0;
};

// The checked inputs of one run.
struct SimulationSetup {
  DistTable first, second;
  int steps = 0;                   // N, a whole number 1..200
  std::vector<double> parameters;  // the layout's parameter boxes, in order
};

// One step's draw: the digit text, the number it reads as (column 0 of the run table),
// the two numbers it was cut into and the table values they picked.
struct StepDraw {
  std::string digits;
  int32_t randomNumber = 0;
  int32_t firstNumber = 0;
  double secondNumber = 0;
  int32_t firstValue = 0;
  int32_t secondValue = 0;
};

}  // namespace stochastic
