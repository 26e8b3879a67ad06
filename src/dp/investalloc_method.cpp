#include "dp/investalloc_method.h"

#include <algorithm>
#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace dp {

namespace {

// The rows of InvestAllocBoxLimits, in order.
enum Row { kCountRow, kUnitsRow, kProfitRow };

}  // namespace

std::vector<core::BoxLimit> InvestAllocBoxLimits(const InvestAllocLimits& limits) {
  using core::BoxHolds;
  using core::WholeRounding;
  return {
      {.box = limits.countBox,
       .name = "项目个数",
       .holds = BoxHolds::kWhole,
       .lo = 0,
       .hi = static_cast<double>(limits.maxProjects),
       .rounding = WholeRounding::kExact},
      // N rows of M + 1 profits fit in the maxCells boxes the source keeps: M is refused
      // where they would not, before any profit is read.
      {.box = limits.unitsBox,
       .name = "投资总额",
       .holds = BoxHolds::kWhole,
       .lo = 0,
       .hi = static_cast<double>(limits.maxUnits),
       .hiShareBox = limits.countBox,
       .hiShare = limits.maxCells,
       .hiShareLess = 1,
       .hiShareSaid = "利润表最多 {n} 个数",
       // A count that leaves room for no unit at all is what is wrong: 52 projects, 1 unit.
       .hiShareLeast = 1,
       .rounding = WholeRounding::kExact},
      {.box = 1,
       .name = "项目{r}的第{c}个利润",
       .runCountBox = limits.countBox,
       .columnCountBox = limits.unitsBox,
       .columnsBeyondCount = 1,
       .packedRows = true},
  };
}

std::vector<std::string> InvestAllocCells(const InvestAllocInput& input,
                                          const InvestAllocLimits& limits) {
  return core::BoxCells(input.cells,
                        {{limits.countBox, input.count}, {limits.unitsBox, input.units}});
}

std::optional<core::BoxFault> CheckLimits(const InvestAllocInput& input,
                                          const InvestAllocLimits& limits) {
  return core::CheckBoxes(InvestAllocBoxLimits(limits), InvestAllocCells(input, limits));
}

InvestAllocResult SolveInvestAlloc(const InvestAllocInput& input, const InvestAllocLimits& limits) {
  InvestAllocResult result;
  result.input = input;
  result.limits = limits;
  result.outcome = InvestAllocOutcome::kRefused;
  const std::vector<core::BoxLimit> rows = InvestAllocBoxLimits(limits);
  const std::vector<std::string> cells = InvestAllocCells(input, limits);
  // The boxes as the entry screen checks them: the counts (their table within the boxes
  // kept), then the profits.
  result.fault = core::CheckBoxes(rows, cells);
  if (result.fault) return result;
  const int n = static_cast<int>(core::BoxValue(rows[kCountRow], cells));
  const int m = static_cast<int>(core::BoxValue(rows[kUnitsRow], cells));
  InvestAllocModel& model = result.model;
  model.count = n;
  model.n = n;
  model.units = m;
  model.m = m;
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
      const float profit = static_cast<float>(
          core::BoxValue(rows[kProfitRow], cells, InvestAllocProfitBox(j, x, model.m)));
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

std::optional<core::BoxFault> CheckLimits(const InvestAllocInput& input) {
  return CheckLimits(input, InvestAllocLimits{});
}

InvestAllocResult SolveInvestAlloc(const InvestAllocInput& input) {
  return SolveInvestAlloc(input, InvestAllocLimits{});
}

bool InvestAllocWantsPrinterCopy(const InvestAllocInput& input) {
  return core::ParseNumber(input.printFlag) == 1.0;
}

}  // namespace dp
