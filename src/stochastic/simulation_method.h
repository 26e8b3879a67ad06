// The shared body of the two simulations: checking the typed inputs, building the two
// cumulative tables, and drawing one random number per step. Pure functions apart from
// the random source they draw from; conventions in simulation_types.h.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/random_source.h"
#include "stochastic/simulation_types.h"

namespace stochastic {

// One draw as digits: the draw written as NumberText writes a single-precision number
// (" .7055"), then the four characters from the third on ("7055"); shorter or empty when
// the text is shorter (" .5" gives "5", " 0" gives "").
std::string DigitsOfDraw(float draw);
std::string DrawDigits(core::RandomSource& source);

// The value of the first row whose cumulative percentage is strictly greater than
// `number`; 0 when no row is.
int32_t PickRow(const DistTable& table, double number);

// The boxes' declared limits, in the order they are checked: N (模拟次数), then each
// table's row count, its values (whole numbers 0..kMaxTableValue) and its percentages
// (0..100), then the layout's parameters (0..kMaxTableValue). The values and percentages a
// row count announces are typed; the parameters read a blank box as 0; N and the row counts
// are rounded, halves to even.
std::vector<core::BoxLimit> SimulationLimits(const SimulationLayout& layout);

// The first box that breaks layout.limits. Empty when all hold.
std::optional<core::BoxFault> CheckSimulationLimits(const SimulationLayout& layout,
                                                    const std::vector<std::string>& texts);

// The checked inputs: N, both tables, the parameters.
std::variant<core::BoxFault, SimulationSetup> PrepareSimulation(
    const SimulationLayout& layout, const std::vector<std::string>& texts);

// The layout's warm-up draws (discarded), then one draw per step, in this order:
// draws[i-1] is step i.
std::vector<StepDraw> DrawSteps(const SimulationLayout& layout, const SimulationSetup& setup,
                                core::RandomSource& source);

// True when a table's percentages, added up as the typed decimals, miss 100 by more than
// 0.005: the numbers at or above the last cumulative percentage then pick no row.
bool PercentagesMissHundred(const DistTable& table);

}  // namespace stochastic
