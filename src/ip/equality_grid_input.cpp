/*
 * Moves the equality grid between the slot file and the solvers, and turns a checked input into
 * the solvers' problem. ReadEqualityGridInput and EqualityGridRecords map record 1 to the five
 * header texts and records 2..81 to boxes 1..400. EqualityGridLimits holds one static table per
 * screen. EqualityGridCells lays the grid and the N0, N and M texts out by box number, so
 * CheckEqualityGridLimits and MakeEqualityGridProblem read the same cells through the same table.
 * MakeEqualityGridProblem is meant to run only after that check has passed.
 */
#include "ip/equality_grid_input.h"

#include "core/number_text.h"

namespace ip {

namespace {

// Only the row items go through this, so their echo shows 0 for a blank box; objective texts stay
// empty as typed.
std::string ZeroWhenEmpty(const std::string& text) { return text.empty() ? "0" : text; }

// The rows of EqualityGridLimits, as both screens order them.
enum GridRow { kNRow, kMRow, kN0Row, kCostRow, kGridRow };

}  // namespace

std::optional<EqualityGridInput> ReadEqualityGridInput(const core::SlotFile& file,
                                                       core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kGridLastRecord, kGridBoxes, error);
  if (!stored) return std::nullopt;
  EqualityGridInput input;
  // The header texts come in stored order: N, M, title, N0, print flag. The boxes keep their
  // 1-based indexing.
  input.nText = stored->header[0];
  input.mText = stored->header[1];
  input.title = stored->header[2];
  input.n0Text = stored->header[3];
  input.printFlagText = stored->header[4];
  input.boxes = std::move(stored->boxes);
  return input;
}

std::vector<std::pair<int, core::Record>> EqualityGridRecords(const EqualityGridInput& input) {
  std::vector<std::pair<int, core::Record>> records;
  records.emplace_back(
      1, core::Record{input.nText, input.mText, input.title, input.n0Text, input.printFlagText});
  for (int record = 2; record <= kGridLastRecord; ++record) {
    core::Record r;
    for (int f = 0; f < 5; ++f) {
      // Record r holds boxes 5r-9..5r-5: record 2 gives boxes 1..5, and record 81 gives boxes
      // 396..400. A box vector that is too short leaves the missing fields empty.
      const size_t box = static_cast<size_t>(5 * record - 9 + f);
      r[f] = box < input.boxes.size() ? input.boxes[box] : std::string();
    }
    records.emplace_back(record, r);
  }
  return records;
}

const std::vector<core::BoxLimit>& EqualityGridLimits(EqualityGridScreen screen) {
  using core::BlankBox;
  using core::BoxHolds;
  // N and M first, then N0: one whole number from 1 to N (a fraction is refused, as the
  // entry screen marks any N0 below 1).
  const core::BoxLimit n0 = {.box = kGridN0BoxIndex,
                             .name = "原始变量个数",
                             .holds = BoxHolds::kWhole,
                             .lo = 1,
                             .hiCountBox = kGridVariablesBoxIndex,
                             .rounding = core::WholeRounding::kExact};
  // clang-format off
  static const std::vector<core::BoxLimit> cuts = {
      {.box = kGridVariablesBoxIndex, .name = "变量个数", .holds = BoxHolds::kWhole, .lo = 1,
       .hi = kGridMaxColumns},
      {.box = kGridRowsBoxIndex, .name = "约束条件个数", .holds = BoxHolds::kWhole, .lo = 1,
       .hi = kGridMaxRows},
      n0,
      {.box = GridObjectiveBox(1), .name = "第{k}个目标函数系数", .blank = BlankBox::kZero,
       .runCountBox = kGridVariablesBoxIndex},
      {.box = GridRowBox(1, 1), .name = "约束方程矩阵第{r}行第{c}列", .blank = BlankBox::kZero,
       .runCountBox = kGridRowsBoxIndex, .columnCountBox = kGridVariablesBoxIndex,
       .rowStride = GridRowBox(2, 1) - GridRowBox(1, 1), .columnsBeyondCount = 1},
  };
  // clang-format on
  // Sequential branching tries every pattern of the first N0 - 1 variables: N0 is at most
  // 14 as well.
  static const std::vector<core::BoxLimit> branching = [] {
    // Copied from the cuts table, so the two tables differ only in N0's upper bound. N0 is then
    // held to 14 as well as to N.
    std::vector<core::BoxLimit> rows = cuts;
    rows[kN0Row].hi = kBranchingMaxN0;
    return rows;
  }();
  return screen == EqualityGridScreen::kBranching ? branching : cuts;
}

const std::vector<core::BoxLimit>& EqualityGridCountLimits() {
  static const std::vector<core::BoxLimit> counts = [] {
    const std::vector<core::BoxLimit>& rows = EqualityGridLimits(EqualityGridScreen::kBranching);
    return std::vector<core::BoxLimit>{rows[kNRow], rows[kMRow]};
  }();
  return counts;
}

std::vector<std::string> EqualityGridCells(const EqualityGridInput& input) {
  // The N0, N and M texts go in at boxes 414, 417 and 418, above the 400 grid boxes, so no grid
  // box is overwritten.
  return core::BoxCells(input.boxes, {{kGridN0BoxIndex, input.n0Text},
                                      {kGridVariablesBoxIndex, input.nText},
                                      {kGridRowsBoxIndex, input.mText}});
}

std::optional<core::BoxFault> CheckEqualityGridLimits(const EqualityGridInput& input,
                                                      EqualityGridScreen screen) {
  return core::CheckBoxes(EqualityGridLimits(screen), EqualityGridCells(input));
}

EqualityGridProblem MakeEqualityGridProblem(const EqualityGridInput& input) {
  // The cuts table serves both screens here because N, M, the costs and the grid rows are the same
  // in both tables. The N0 row differs only in its upper bound.
  const std::vector<core::BoxLimit>& rows = EqualityGridLimits(EqualityGridScreen::kCuttingPlanes);
  const core::BoxLimit& costs = rows[kCostRow];
  const core::BoxLimit& grid = rows[kGridRow];
  const std::vector<std::string> cells = EqualityGridCells(input);
  EqualityGridProblem problem;
  problem.n = static_cast<int>(core::BoxValue(rows[kNRow], cells));
  problem.m = static_cast<int>(core::BoxValue(rows[kMRow], cells));
  problem.n0 = static_cast<int>(core::BoxValue(rows[kN0Row], cells));
  problem.title = input.title;
  problem.n0Text = input.n0Text;
  // For example, a flag of "1" gives a printer copy and "0.1" does not.
  problem.printCopy = core::ParseNumber(input.printFlagText) > 0.1;
  // Index 0 of each array stays unused, so column j and row i are read at [j] and [i], as on the
  // grid.
  problem.objectiveText.assign(problem.n + 1, std::string());
  problem.cost.assign(problem.n + 1, 0.0);
  for (int j = 1; j <= problem.n; ++j) {
    problem.objectiveText[j] = input.boxes.at(GridObjectiveBox(j));
    problem.cost[j] = core::BoxValue(costs, cells, j);
  }
  problem.rowText.assign(problem.m + 1, std::vector<std::string>());
  problem.row.assign(problem.m + 1, std::vector<double>());
  for (int i = 1; i <= problem.m; ++i) {
    // Each row has n+2 cells: items 1..n are coefficients and item n+1 is the right-hand side. For
    // example, row 2, item 3 comes from box 43 (20·2+3).
    problem.rowText[i].assign(problem.n + 2, std::string());
    problem.row[i].assign(problem.n + 2, 0.0);
    for (int k = 1; k <= problem.n + 1; ++k) {
      problem.rowText[i][k] = ZeroWhenEmpty(input.boxes.at(GridRowBox(i, k)));
      problem.row[i][k] = core::BoxValue(grid, cells, i, k);
    }
  }
  return problem;
}

EqualityProblem ToEqualityProblem(const EqualityGridProblem& problem) {
  // Only the numbers pass to the solver; the texts and N0 stay in the grid problem for the echo.
  EqualityProblem numbers;
  numbers.n = problem.n;
  numbers.m = problem.m;
  numbers.cost = problem.cost;
  numbers.row = problem.row;
  return numbers;
}

}  // namespace ip
