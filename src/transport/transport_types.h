// TRANSPORT0: a balanced transportation problem (M sources, N destinations) or an assignment
// problem on the same table, solved as a linear programme by the big-M tableau simplex on
// text cells (core/bigm_model.h, transport_method.h).
//
// Conventions: sources i = 1..M and destinations j = 1..N are 1-based. The table arrives as
// the 690 box texts of the entry grid (boxes[k], boxes[0] unused), 30 boxes a grid row: the
// cost of i to j in box 30(i-1)+j, the supply of i in box 30(i-1)+N+1, the demand of j in box
// 30M+j; box 30M+N+1 (the corner) is no data. Tableau: column (i-1)N+j is x(i,j) (V = MN),
// rows 1..M the supply equations, rows M+1..M+N the demand equations, one artificial column
// V+r per row, the right-hand side in column V+M+N+1; the costs are minimised.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/tableau_simplex.h"

namespace transport {

inline constexpr int kMaxSources = 22;       // M: the grid has 23 rows (the demands below)
inline constexpr int kMaxDestinations = 29;  // N: the grid has 30 columns (the supplies right)
inline constexpr int kGridColumns = 30;
inline constexpr int kBoxes = 690;
inline constexpr int kLastRecord = 139;  // records 2..139 hold boxes 1..690
// M·N above this: the report warns that the computation takes long.
inline constexpr int kWaitProduct = 280;
// The balance test: |demand total - supply total| below this counts as balanced.
inline constexpr double kBalanceTolerance = 0.2;

// M ("行数") and N ("列数") as the declared limits number them: past the table's boxes, as
// they are boxes of the entry screen's own.
inline constexpr int kRowsCountBox = kBoxes + 1;
inline constexpr int kColumnsCountBox = kBoxes + 2;

inline int CostBox(int i, int j) { return kGridColumns * (i - 1) + j; }
inline int SupplyBox(int i, int n) { return kGridColumns * (i - 1) + n + 1; }
inline int DemandBox(int j, int m) { return kGridColumns * m + j; }
inline int CornerBox(int m, int n) { return kGridColumns * m + n + 1; }

// The problem kind, set by the solve button ("777" / "888" in the program's own terms).
enum class ProblemKind { kTransport, kAssignment };

// What the results screen reads: record 1 of the Ty file and boxes 1..690.
struct TransportInput {
  std::string rows;       // sy1: M as typed
  std::string columns;    // sy2: N as typed
  std::string title;      // sy3
  std::string printFlag;  // sy4: a printer copy when it reads exactly 1
  std::vector<std::string> boxes = std::vector<std::string>(kBoxes + 1);
  ProblemKind kind = ProblemKind::kTransport;
};

enum class Outcome {
  kOptimal,     // the routes of the optimal basis and the total cost
  kUnbalanced,  // demand and supply totals differ by 0.2 or more: nothing is solved
  kInfeasible,  // within the balance tolerance, but the equations have no common solution:
                // an artificial column stays basic above 0
  kUnbounded,   // no leaving row (a sound model never ends here)
  kStepCap,     // the pivot cap was reached without an optimum
  kRefused,     // a declared limit of a box: see TransportResult::fault
  kNotSquare,   // an assignment whose row and column counts differ: nothing is solved
};

struct Route {
  int i = 0;
  int j = 0;
  double value = 0;  // the cell's value (its general text is printed)
  int row = 0;       // the tableau row that holds it
};

// A checked table as numbers, 1-based: cost[i][j], supply[i], demand[j].
struct TransportTable {
  int m = 0;
  int n = 0;
  std::vector<std::vector<double>> cost;
  std::vector<double> supply;
  std::vector<double> demand;
};

// What a program varies in the solve of a table: TRANSPORT0 compares the leaving-row ratios
// in single precision, TRANSPORT1 in double. `cap` replaces the pivot cap when above 0.
struct TransportSolveRules {
  core::Precision ratioPrecision = core::Precision::kSingle;
  int cap = 0;
};

struct TransportResult {
  TransportInput input;  // assignment: the supply and demand boxes set to "1"
  Outcome outcome = Outcome::kRefused;
  std::optional<core::BoxFault> fault;
  int m = 0;
  int n = 0;
  bool printCopy = false;
  bool waitLine = false;  // M·N above kWaitProduct
  // The table as the data print shows it: shown[i][j], i = 1..M+1, j = 1..N+1, an empty box
  // as "0" (the corner is never shown).
  std::vector<std::vector<std::string>> shown;
  // The typed amounts' decimal totals (Balanced); the demand total prints as a single.
  double demandTotal = 0;
  double supplyTotal = 0;

  double bigM = 0;
  int cap = 0;
  int pivots = 0;
  int unboundedColumn = 0;
  core::Tableau final;        // the tableau where the run ended
  int artificialRow = 0;      // kInfeasible: the row whose artificial stayed above 0
  std::vector<Route> routes;  // the decision columns of the basis, in row order
  double total = 0;           // the check row's right-hand side: the least total cost
};

}  // namespace transport
