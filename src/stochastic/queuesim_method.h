// QUEUESIM's run: the shared checks, tables and draws (simulation_method.h), then each
// customer served in order of arrival. Conventions in queuesim_types.h.
#pragma once

#include <string>
#include <vector>

#include "core/random_source.h"
#include "stochastic/queuesim_types.h"

namespace stochastic {

// The customers of a run from its draws: customer 1 starts on arrival and never shows
// idle time; every later one arrives its inter-arrival time after the one before, starts
// when it arrives or when the one before finishes, whichever is later, and finishes its
// service time after the start.
std::vector<QueueCustomer> ServeCustomers(const std::vector<StepDraw>& draws);

// Checks the boxes (texts[k] is box k), draws and serves; the averages divide by N.
QueueRun SimulateQueue(const std::vector<std::string>& texts, core::RandomSource& source);

}  // namespace stochastic
