#include "dp/cargoload_method.h"

#include <cfloat>
#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace dp {

namespace {

const std::string& Cell(const CargoLoadInput& input, int box) {
  return core::BoxText(input.cells, box);
}

CargoLoadLimitFault Fault(CargoLoadFault kind, int i, int box, const std::string& text) {
  CargoLoadLimitFault fault;
  fault.fault = kind;
  fault.kind = i;
  fault.box = box;
  fault.text = text;
  return fault;
}

}  // namespace

bool CargoLoadByValue(const CargoLoadInput& input) {
  return core::IntegerPart(core::ParseNumber(Cell(input, kCargoLoadModeBox))) == 1.0;
}

std::optional<CargoLoadLimitFault> CheckLimits(const CargoLoadInput& input) {
  const auto n = core::BoxWholeNumber(input.count, 0, kCargoLoadMaxKinds);
  if (!n) return Fault(CargoLoadFault::kKinds, 0, kCargoLoadCountBox, input.count);
  const auto w = core::BoxWholeNumber(input.limit, 0, kCargoLoadMaxLoad);
  if (!w) return Fault(CargoLoadFault::kLoadLimit, 0, kCargoLoadLimitBox, input.limit);
  const std::string& mode = Cell(input, kCargoLoadModeBox);
  // The flag may stay empty (by weight); anything typed in it must be a number.
  if (!core::BoxNumber(mode, core::BlankBox::kZero)) {
    return Fault(CargoLoadFault::kMode, 0, kCargoLoadModeBox, mode);
  }
  const bool byValue = CargoLoadByValue(input);
  for (int i = 1; i <= *n; ++i) {
    const int weightBox = CargoLoadWeightBox(i);
    const std::optional<double> a = core::BoxNumber(Cell(input, weightBox));
    const float single = a ? static_cast<float>(*a) : 0.0f;
    if (!a || !(*a > 0) || !(single > 0) || !std::isfinite(single)) {
      return Fault(CargoLoadFault::kWeight, i, weightBox, Cell(input, weightBox));
    }
    if (core::StageDecisionBound(*w, single, kCargoLoadEpsilon) > core::kStageTableMaxDecision) {
      return Fault(CargoLoadFault::kWeightTooSmall, i, weightBox, Cell(input, weightBox));
    }
    const int amountBox = CargoLoadAmountBox(i);
    const std::optional<double> amount = core::BoxNumber(Cell(input, amountBox));
    if (!amount || std::fabs(*amount) > kCargoLoadMaxAmount) {
      return Fault(byValue ? CargoLoadFault::kValue : CargoLoadFault::kCount, i, amountBox,
                   Cell(input, amountBox));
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
  if (result.fault) {
    result.outcome = CargoLoadOutcome::kRefused;
    return result;
  }
  CargoLoadModel& m = result.model;
  m.count = core::ParseNumber(input.count);
  m.n = static_cast<int>(m.count);
  m.limit = core::ParseNumber(input.limit);
  m.w = static_cast<int>(m.limit);
  m.byValue = CargoLoadByValue(input);
  m.weight.assign(static_cast<size_t>(m.n) + 1, 0.0f);
  m.amount.assign(static_cast<size_t>(m.n) + 1, 0.0);
  for (int i = 1; i <= m.n; ++i) {
    m.weight[i] = static_cast<float>(core::ParseNumber(Cell(input, CargoLoadWeightBox(i))));
    m.amount[i] = core::ParseNumber(Cell(input, CargoLoadAmountBox(i)));
  }

  core::StageTableProblem problem;
  problem.n = m.n;
  problem.b = m.w;
  problem.weights = m.weight;
  problem.values = CargoLoadValueTable(m);
  problem.epsilon = kCargoLoadEpsilon;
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
  return core::ParseNumber(input.printFlag) == 1.0;
}

}  // namespace dp
