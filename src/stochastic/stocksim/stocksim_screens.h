// STOCKSIM's screens: the shared simulation screens (sim_screens) with the inventory's
// places and texts. Form1 "库存模拟", Form3 the two tables with the reorder level, order
// quantity and days, Form4 the printed run, Form5 the list run.
#pragma once

#include <memory>

#include "core/random_source.h"
#include "stochastic/sim_screens/simulation_screens.h"

namespace stochastic::stocksim_ui {

const sim_ui::SimulationScreens& StocksimScreens();

// Adds the screens to `program` (named "STOCKSIM"); runs draw from `source`.
void AddStocksimScreens(
    shell::ShellProgram& program,
    std::shared_ptr<core::RandomSource> source = std::make_shared<core::MixedRandomSource>());

}  // namespace stochastic::stocksim_ui
