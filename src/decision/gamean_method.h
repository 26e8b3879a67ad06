// GAMEAN's method: the payoff table, the decision under risk and the four criteria under
// uncertainty. Pure functions; conventions in gamean_types.h.
#pragma once

#include <optional>

#include "decision/gamean_types.h"

namespace decision {

// The first limit the data break: m (box 1), n (box 2), m x n within the payoff boxes, the
// payoffs in use, then the probabilities of states 1..n. Blank boxes read 0 (a blank
// probability is not given), letters are refused.
std::optional<GameanLimitFault> CheckGameanLimits(const GameanInput& input);

// Checks the limits and decides. Payoffs keep their decimals. Every search starts from the
// first alternative (or state) and takes a later one only when strictly better, so the
// first of equal ones wins.
GameanResult SolveGamean(const GameanInput& input);

}  // namespace decision
