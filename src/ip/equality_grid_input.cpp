#include "ip/equality_grid_input.h"

#include "core/number_text.h"

namespace ip {

namespace {

std::string ZeroWhenEmpty(const std::string& text) { return text.empty() ? "0" : text; }

}  // namespace

std::optional<EqualityGridInput> ReadEqualityGridInput(const core::SlotFile& file,
                                                       core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kGridLastRecord, kGridBoxes, error);
  if (!stored) return std::nullopt;
  EqualityGridInput input;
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
  // N0 is refused below 1 before it is rounded (0.6 is refused, 1.4 reads 1), then read as
  // the whole number nearest to it, as N and M are (halves to even, 16 bits).
  // clang-format off
  static const std::vector<core::BoxLimit> cuts = {
      {.box = kGridN0BoxIndex, .name = "原始变量个数", .lo = 1},
      {.box = kGridVariablesBoxIndex, .name = "变量个数", .holds = BoxHolds::kWhole, .lo = 1,
       .hi = kGridMaxColumns},
      {.box = kGridRowsBoxIndex, .name = "约束条件个数", .holds = BoxHolds::kWhole, .lo = 1,
       .hi = kGridMaxRows},
      {.box = kGridN0BoxIndex, .name = "原始变量个数", .holds = BoxHolds::kWhole, .lo = 1,
       .hiCountBox = kGridVariablesBoxIndex},
      {.box = GridObjectiveBox(1), .name = "第{k}个目标函数系数", .blank = BlankBox::kZero,
       .runCountBox = kGridVariablesBoxIndex},
      {.box = GridRowBox(1, 1), .name = "约束方程矩阵第{r}行第{c}列", .blank = BlankBox::kZero,
       .runCountBox = kGridRowsBoxIndex, .columnCountBox = kGridVariablesBoxIndex,
       .rowStride = GridRowBox(2, 1) - GridRowBox(1, 1), .columnsBeyondCount = 1},
  };
  // clang-format on
  // Sequential branching tries every pattern of the first N0 - 1 variables.
  static const std::vector<core::BoxLimit> branching = [] {
    std::vector<core::BoxLimit> rows = cuts;
    const core::BoxLimit fewer = {.box = kGridN0BoxIndex,
                                  .name = "原始变量个数",
                                  .holds = BoxHolds::kWhole,
                                  .lo = 1,
                                  .hi = kBranchingMaxN0};
    rows.insert(rows.begin() + 4, fewer);
    return rows;
  }();
  return screen == EqualityGridScreen::kBranching ? branching : cuts;
}

std::vector<std::string> EqualityGridCells(const EqualityGridInput& input) {
  return core::BoxCells(input.boxes, {{kGridN0BoxIndex, input.n0Text},
                                      {kGridVariablesBoxIndex, input.nText},
                                      {kGridRowsBoxIndex, input.mText}});
}

std::optional<core::BoxFault> CheckEqualityGridLimits(const EqualityGridInput& input,
                                                      EqualityGridScreen screen) {
  return core::CheckBoxes(EqualityGridLimits(screen), EqualityGridCells(input));
}

EqualityGridProblem MakeEqualityGridProblem(const EqualityGridInput& input) {
  // The rows of EqualityGridLimits, as both screens order them: N0 as a number, N, M, N0 as
  // a whole number, ..., and last the costs and the rows.
  const std::vector<core::BoxLimit>& rows = EqualityGridLimits(EqualityGridScreen::kCuttingPlanes);
  const core::BoxLimit& costs = rows[rows.size() - 2];
  const core::BoxLimit& grid = rows.back();
  const std::vector<std::string> cells = EqualityGridCells(input);
  EqualityGridProblem problem;
  problem.n = static_cast<int>(core::BoxValue(rows[1], cells));
  problem.m = static_cast<int>(core::BoxValue(rows[2], cells));
  problem.n0 = static_cast<int>(core::BoxValue(rows[3], cells));
  problem.title = input.title;
  problem.n0Text = input.n0Text;
  problem.printCopy = core::ParseNumber(input.printFlagText) > 0.1;
  problem.objectiveText.assign(problem.n + 1, std::string());
  problem.cost.assign(problem.n + 1, 0.0);
  for (int j = 1; j <= problem.n; ++j) {
    problem.objectiveText[j] = input.boxes.at(GridObjectiveBox(j));
    problem.cost[j] = core::BoxValue(costs, cells, j);
  }
  problem.rowText.assign(problem.m + 1, std::vector<std::string>());
  problem.row.assign(problem.m + 1, std::vector<double>());
  for (int i = 1; i <= problem.m; ++i) {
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
  EqualityProblem numbers;
  numbers.n = problem.n;
  numbers.m = problem.m;
  numbers.cost = problem.cost;
  numbers.row = problem.row;
  return numbers;
}

}  // namespace ip
