// GAMEAN's method: the payoff table, the decision under risk and the four criteria under
// uncertainty. Pure functions; conventions in gamean_types.h.
#pragma once

#include <optional>

#include "decision/gamean_types.h"

namespace decision {

// The entry boxes' declared limits: m (box 1), n (box 2, with m x n within the 75 payoff
// boxes), the m x n payoffs typed row after row from box 3, each typed, then the
// probabilities of states 1..n (0..100, blank: not given, read 0).
const std::vector<core::BoxLimit>& GameanLimits();

// Checks the limits and decides. Payoffs keep their decimals. Every search starts from the
// first alternative (or state) and takes a later one only when strictly better, so the
// first of equal ones wins.
GameanResult SolveGamean(const GameanInput& input);

}  // namespace decision
