/*
 * Runs STOCKSIM's simulation. SimulateStock checks the boxes through PrepareSimulation and stops
 * with the fault if one is found. Otherwise it draws each day's demand and lead time with
 * DrawSteps, steps the stock day by day in RunStock, and sums the totals over the days.
 */
#include "stochastic/stocksim_method.h"

#include "core/number_text.h"
#include "stochastic/simulation_method.h"

namespace stochastic {

std::vector<StockDay> RunStock(const std::vector<StepDraw>& draws, double reorderLevel,
                               int32_t orderQuantity, std::vector<LateOrder>& late, int& orders) {
  const int n = static_cast<int>(draws.size());
  std::vector<StockDay> days(draws.size());
  // Gate on ordering: an order closes it, and a later opening stock of at least Q opens it again.
  bool allowed = true;
  for (int i = 1; i <= n; ++i) {
    StockDay& day = days[i - 1];
    day.randomNumber = draws[i - 1].randomNumber;
    day.demand = draws[i - 1].firstValue;
    // A day's receipt was written earlier by the order that falls due on it.
    day.opening = i == 1 ? orderQuantity : days[i - 2].closing + day.receipt;
    day.closing = day.opening - day.demand;
    if (day.closing < 0) {
      day.lost = -day.closing;
      day.closing = 0;
    }
    if (i == 1) continue;  // the first day opens with a full order and orders nothing
    if (allowed && day.closing < reorderLevel) {
      const int32_t lead = draws[i - 1].secondValue;
      day.leadTime = lead;
      // Worked in 64 bits so a large lead time cannot overflow. In the scripted run, the day-2
      // order with lead 1 falls due on day 4, and the day-5 order with lead 2 falls due on day 8,
      // which is still within 8 days.
      const int64_t due = static_cast<int64_t>(i) + lead + 1;
      if (due <= n) {
        days[due - 1].receipt += orderQuantity;
      } else {
        late.push_back({i, due});
      }
      ++orders;
      allowed = false;
    }
    // This test runs after the order test, so a day that just ordered with an opening stock of at
    // least Q lets the next day order again.
    if (day.opening >= orderQuantity) allowed = true;
  }
  return days;
}

StockRun SimulateStock(const std::vector<std::string>& texts, core::RandomSource& source) {
  StockRun run;
  auto prepared = PrepareSimulation(StockLayout(), texts);
  if (auto* fault = std::get_if<core::BoxFault>(&prepared)) {
    run.fault = *fault;
    return run;
  }
  run.setup = std::get<SimulationSetup>(std::move(prepared));
  run.reorderLevel = run.setup.parameters.at(0);
  run.orderQuantity = *core::WholeNumber(run.setup.parameters.at(1), core::WholeWidth::k32);
  run.draws = DrawSteps(StockLayout(), run.setup, source);
  run.days = RunStock(run.draws, run.reorderLevel, run.orderQuantity, run.lateOrders, run.orders);
  // Totals are summed in 64 bits after the run; the cumulative stock adds every closing stock. The
  // scripted run gives 1600, 800 and 400.
  for (const StockDay& day : run.days) {
    run.totalDemand += day.demand;
    run.cumulativeStock += day.closing;
    run.totalLost += day.lost;
  }
  return run;
}

}  // namespace stochastic
