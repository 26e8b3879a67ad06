// QUEUESIM's screens: the shared simulation screens (sim_screens) with the queue's places
// and texts. Form1 "排队模拟", Form3 the two tables and the number of customers, Form4 the
// printed run, Form5 the list run.
#pragma once

#include <memory>

#include "core/random_source.h"
#include "stochastic/sim_screens/simulation_screens.h"

namespace stochastic::queuesim_ui {

const sim_ui::SimulationScreens& QueuesimScreens();

// Adds the screens to `program` (named "QUEUESIM"); runs draw from `source`.
void AddQueuesimScreens(
    shell::ShellProgram& program,
    std::shared_ptr<core::RandomSource> source = std::make_shared<core::MixedRandomSource>());

}  // namespace stochastic::queuesim_ui
