#include "dp/investalloc_method.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace dp {

namespace {

const std::string& Cell(const InvestAllocInput& input, int box) {
  return core::BoxText(input.cells, box);
}

InvestAllocLimitFault Fault(InvestAllocFault kind, int box, const std::string& text) {
  InvestAllocLimitFault fault;
  fault.fault = kind;
  fault.box = box;
  fault.text = text;
  return fault;
}

}  // namespace

std::optional<InvestAllocLimitFault> CheckLimits(const InvestAllocInput& input,
                                                 const InvestAllocLimits& limits) {
  const auto n = core::BoxWholeNumber(input.count, 0, limits.maxProjects);
  if (!n) return Fault(InvestAllocFault::kProjects, kInvestAllocCountBox, input.count);
  const auto m = core::BoxWholeNumber(input.units, 0, limits.maxUnits);
  if (!m) return Fault(InvestAllocFault::kUnits, kInvestAllocUnitsBox, input.units);
  const int size = *n * (*m + 1);
  if (size > limits.maxCells) {
    InvestAllocLimitFault fault = Fault(InvestAllocFault::kTableSize, 0, "");
    fault.size = size;
    return fault;
  }
  for (int j = 1; j <= *n; ++j) {
    for (int x = 0; x <= *m; ++x) {
      const int box = InvestAllocProfitBox(j, x, *m);
      const std::optional<double> v = core::BoxNumber(Cell(input, box), limits.blankProfit);
      if (!v || std::fabs(*v) > kInvestAllocMaxProfit) {
        InvestAllocLimitFault fault = Fault(InvestAllocFault::kProfit, box, Cell(input, box));
        fault.project = j;
        fault.units = x;
        return fault;
      }
    }
  }
  return std::nullopt;
}

InvestAllocResult SolveInvestAlloc(const InvestAllocInput& input, const InvestAllocLimits& limits) {
  InvestAllocResult result;
  result.input = input;
  result.limits = limits;
  result.fault = CheckLimits(input, limits);
  if (result.fault) {
    result.outcome = InvestAllocOutcome::kRefused;
    return result;
  }
  InvestAllocModel& model = result.model;
  model.count = core::ParseNumber(input.count);
  model.n = static_cast<int>(model.count);
  model.units = core::ParseNumber(input.units);
  model.m = static_cast<int>(model.units);
  model.profit.assign(static_cast<size_t>(model.n) + 1,
                      std::vector<float>(static_cast<size_t>(model.m) + 1, 0.0f));

  core::StageTableProblem problem;
  problem.n = model.n;
  problem.b = model.m;
  problem.weights.assign(static_cast<size_t>(model.n) + 1, 1.0f);
  problem.values = core::ValueTable(model.n);
  problem.epsilon = kInvestAllocEpsilon;
  // A project whose profit for no units is below 0 still costs that much: the best total
  // may be below 0, and is shown as it is rather than as 0.
  problem.keepNegativeTotals = true;
  // Element (j-1)(M+1)+x+1 is the profit of project j with x units.
  for (int j = 1; j <= model.n; ++j) {
    for (int x = 0; x <= model.m; ++x) {
      const float profit =
          static_cast<float>(core::ParseNumber(Cell(input, InvestAllocProfitBox(j, x, model.m))));
      model.profit[j][x] = profit;
      problem.values.set(j, x, profit);
    }
  }
  result.engine = core::RunStageTable(problem);
  // Within the limits the engine accepts every problem; a refusal would be a fault here.
  result.outcome = result.engine.outcome == core::StageTableOutcome::kSolved
                       ? InvestAllocOutcome::kOptimal
                       : InvestAllocOutcome::kRefused;
  return result;
}

std::optional<InvestAllocLimitFault> CheckLimits(const InvestAllocInput& input) {
  return CheckLimits(input, InvestAllocLimits{});
}

InvestAllocResult SolveInvestAlloc(const InvestAllocInput& input) {
  return SolveInvestAlloc(input, InvestAllocLimits{});
}

bool InvestAllocWantsPrinterCopy(const InvestAllocInput& input) {
  return core::ParseNumber(input.printFlag) == 1.0;
}

}  // namespace dp
