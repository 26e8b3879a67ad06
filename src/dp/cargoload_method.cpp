/*
 * Turns CARGOLOAD's box texts into a checked model and solves it with the shared stage-table
 * engine. SolveCargoLoad runs CheckLimits first and CheckWeightsAgainstLoad second. Only when both
 * pass does it read N, W, the mode flag and each kind's weight and count or value from the cells
 * CargoLoadCells builds. The value table carries the mode into the engine, and the engine's
 * outcome is mapped onto the result's outcome. CargoLoadLimits is a function-local static vector
 * whose row order the Row enum mirrors.
 */
#include "dp/cargoload_method.h"

#include <cfloat>
#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace dp {

namespace {

// The rows of CargoLoadLimits, in order.
enum Row { kKindsRow, kLoadRow, kModeRow, kWeightRow, kAmountRow };

}  // namespace

const std::vector<core::BoxLimit>& CargoLoadLimits() {
  using core::BlankBox;
  using core::BoxHolds;
  using core::WholeRounding;
  // The other functions index this vector by Row, so a row added or moved here must be matched in
  // the enum.
  static const std::vector<core::BoxLimit> rows = {
      // At least one kind of goods to load.
      {.box = kCargoLoadCountBox,
       .name = "货物品种数",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hi = kCargoLoadMaxKinds,
       .rounding = WholeRounding::kExact},
      {.box = kCargoLoadLimitBox,
       .name = "装载量上限",
       .holds = BoxHolds::kWhole,
       .lo = 0,
       .hi = kCargoLoadMaxLoad,
       .rounding = WholeRounding::kExact},
      {.box = kCargoLoadModeBox, .name = "标志", .blank = BlankBox::kZero},
      // Weight and count (or value) side by side: runs of N boxes two apart.
      {.box = CargoLoadWeightBox(1),
       .name = "第{k}种货物的重量",
       .lo = 0,
       .aboveLo = true,
       .single = true,
       .runCountBox = kCargoLoadCountBox,
       .rowStride = 2},
      {.box = CargoLoadAmountBox(1),
       .name = "第{k}种货物的件数/价值",
       .runCountBox = kCargoLoadCountBox,
       .rowStride = 2},
  };
  return rows;
}

std::vector<std::string> CargoLoadCells(const CargoLoadInput& input) {
  return core::BoxCells(input.cells,
                        {{kCargoLoadCountBox, input.count}, {kCargoLoadLimitBox, input.limit}});
}

std::optional<core::BoxFault> CheckLimits(const CargoLoadInput& input) {
  return core::CheckBoxes(CargoLoadLimits(), CargoLoadCells(input));
}

std::optional<core::BoxFault> CheckWeightsAgainstLoad(const CargoLoadInput& input) {
  const std::vector<core::BoxLimit>& rows = CargoLoadLimits();
  const std::vector<std::string> cells = CargoLoadCells(input);
  const int w = static_cast<int>(core::BoxValue(rows[kLoadRow], cells));
  int i = 0;
  // RowMembers walks the N weight boxes, two apart, and i counts them from 1 so that BoxValue
  // reads kind i's weight in step with weightBox.
  for (const core::RowMember& weightBox : core::RowMembers(rows[kWeightRow], rows, cells)) {
    const auto weight = static_cast<float>(core::BoxValue(rows[kWeightRow], cells, ++i));
    // The bound depends on both W and the weight, so no single box limit can catch it: a small
    // weight against a large W can push it past kStageTableMaxDecision.
    if (core::StageDecisionBound(w, weight, kCargoLoadEpsilon) > core::kStageTableMaxDecision) {
      return core::BoxFault{weightBox.box, weightBox.name, core::BoxText(cells, weightBox.box),
                            "太小，可装件数超过 " + std::to_string(core::kStageTableMaxDecision)};
    }
  }
  return std::nullopt;
}

core::ValueTable CargoLoadValueTable(const CargoLoadModel& m) {
  core::ValueTable values(m.n);
  for (int i = 1; i <= m.n; ++i) {
    for (int x = 0; x <= m.w; ++x) {
      float v = 0.0f;
      if (m.byValue) {
        // By value, only x = 1 carries v(i), so each kind is loaded once or not at all, as the 0/1
        // answers of the by-value examples show.
        if (x == 1) v = static_cast<float>(m.amount[i]);
      } else if (x <= m.amount[i]) {
        // The loaded weight: x pieces of weight w(i). (Taking w(i) as a whole
        // number here would overstate or understate the load of a weight like 1.5.)
        v = static_cast<float>(static_cast<double>(x) * static_cast<double>(m.weight[i]));
      }
      values.set(i, x, v);
    }
  }
  return values;
}

CargoLoadResult SolveCargoLoad(const CargoLoadInput& input) {
  CargoLoadResult result;
  result.input = input;
  result.fault = CheckLimits(input);
  // The weight check runs only after the limits hold, because it reads W and every weight as
  // numbers.
  if (!result.fault) result.fault = CheckWeightsAgainstLoad(input);
  if (result.fault) {
    result.outcome = CargoLoadOutcome::kRefused;
    return result;
  }
  const std::vector<core::BoxLimit>& rows = CargoLoadLimits();
  const std::vector<std::string> cells = CargoLoadCells(input);
  CargoLoadModel& m = result.model;
  m.count = core::BoxValue(rows[kKindsRow], cells);
  m.n = static_cast<int>(m.count);
  m.limit = core::BoxValue(rows[kLoadRow], cells);
  m.w = static_cast<int>(m.limit);
  // Any mode whose integer part is 1, such as 1.7, selects by value; a blank box reads as 0
  // through its limit row, so blank means by weight.
  m.byValue = core::IntegerPart(core::BoxValue(rows[kModeRow], cells)) == 1.0;
  // Slot 0 is left unused, so kind i sits at index i in both vectors.
  m.weight.assign(static_cast<size_t>(m.n) + 1, 0.0f);
  m.amount.assign(static_cast<size_t>(m.n) + 1, 0.0);
  for (int i = 1; i <= m.n; ++i) {
    m.weight[i] = static_cast<float>(core::BoxValue(rows[kWeightRow], cells, i));
    m.amount[i] = core::BoxValue(rows[kAmountRow], cells, i);
  }

  core::StageTableProblem problem;
  problem.n = m.n;
  problem.b = m.w;
  problem.weights = m.weight;
  problem.values = CargoLoadValueTable(m);
  problem.epsilon = kCargoLoadEpsilon;
  // With weight 0.3 and W = 3, the remainder 3 - 10*0.3 falls just under 0 in floating point, and
  // this flag makes the engine stop instead of solving.
  problem.stopAtNegativeRemainder = true;
  // A weight that is not whole leaves a remainder between two loads: it counts as the
  // smaller, so the loading never weighs more than W.
  problem.remainderRoundsDown = true;
  result.engine = core::RunStageTable(problem);
  switch (result.engine.outcome) {
    case core::StageTableOutcome::kSolved:
      result.outcome = CargoLoadOutcome::kOptimal;
      break;
    case core::StageTableOutcome::kNegativeRemainder:
      result.outcome = CargoLoadOutcome::kNegativeRemainder;
      break;
    case core::StageTableOutcome::kRefused:  // within the limits this does not happen
      result.outcome = CargoLoadOutcome::kRefused;
      break;
  }
  return result;
}

bool CargoLoadWantsPrinterCopy(const CargoLoadInput& input) {
  // Any text that parses to a value other than exactly 1, such as 2 or 1.5, gives no printer copy.
  return core::ParseNumber(input.printFlag) == 1.0;
}

}  // namespace dp
