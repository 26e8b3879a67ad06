/*
 * Turns box texts into a queue run. SimulateQueue prepares the tables with the shared checks and
 * stops with the fault if a box is refused; otherwise it draws one step per customer.
 * ServeCustomers then walks the draws in order, deriving each customer's times from the customer
 * before. The run's totals and averages are summed over those customers.
 */
#include "stochastic/queuesim_method.h"

#include "stochastic/simulation_method.h"

namespace stochastic {

std::vector<QueueCustomer> ServeCustomers(const std::vector<StepDraw>& draws) {
  std::vector<QueueCustomer> customers;
  customers.reserve(draws.size());
  for (const StepDraw& draw : draws) {
    QueueCustomer c;
    c.randomNumber = draw.randomNumber;
    c.interArrival = draw.firstValue;
    c.service = draw.secondValue;
    if (customers.empty()) {
      c.arrival = c.interArrival;
      c.start = c.arrival;
    } else {
      const QueueCustomer& before = customers.back();
      c.arrival = before.arrival + c.interArrival;
      // gap is how long the previous customer still needs to finish when this one arrives: a
      // positive gap means waiting, a negative one means idle time. In the scripted run, customer
      // 3 arrives at 8 after customer 2 finished at 6, so a gap of -2 gives idle 2; customer 4
      // arrives at 9 just as 3 finishes, a gap of 0 that leaves wait, idle and queued at 0.
      const int32_t gap = before.finish - c.arrival;
      c.start = c.arrival;
      if (gap > 0) {
        c.start = before.finish;
        c.wait = gap;
        c.queued = 1;
      } else if (gap < 0) {
        c.idle = -gap;
      }
    }
    c.finish = c.service + c.start;
    customers.push_back(c);
  }
  return customers;
}

QueueRun SimulateQueue(const std::vector<std::string>& texts, core::RandomSource& source) {
  QueueRun run;
  auto prepared = PrepareSimulation(QueueLayout(), texts);
  if (auto* fault = std::get_if<core::BoxFault>(&prepared)) {
    run.fault = *fault;
    return run;
  }
  run.setup = std::get<SimulationSetup>(std::move(prepared));
  run.draws = DrawSteps(QueueLayout(), run.setup, source);
  run.customers = ServeCustomers(run.draws);
  for (const QueueCustomer& c : run.customers) {
    run.totalService += c.service;
    run.totalIdle += c.idle;
    run.totalWait += c.wait;
    run.totalQueued += c.queued;
  }
  // For the scripted six customers, totals of 10, 2, 7 and 3 divided by n give the averages 10/6,
  // 2/6, 7/6 and 3/6.
  const double n = static_cast<double>(run.customers.size());
  run.averageService = static_cast<double>(run.totalService) / n;
  run.averageIdle = static_cast<double>(run.totalIdle) / n;
  run.averageWait = static_cast<double>(run.totalWait) / n;
  run.averageQueue = static_cast<double>(run.totalQueued) / n;
  return run;
}

}  // namespace stochastic
