// COMPSTRAT's method: the limits of the data model, the saddle test and the programme of the
// column player (see compstrat_types.h for the layout).
#pragma once

#include <optional>
#include <string>

#include "decision/compstrat_types.h"

namespace decision {

// The entry boxes' declared limits: n (box 139) and m (box 140), whole numbers 1..30 (halves
// to even, m·n at most 110), then the m·n payoffs from box 21, each typed, strictly inside
// ±99999.
const std::vector<core::BoxLimit>& CompstratLimits();

// The first fault of `input`: a box beyond CompstratLimits.
std::optional<core::BoxFault> CheckLimits(const GameInput& input);

// The pivot cap of a game of m rows and n columns.
int GameStepCap(int m, int n);

// The saddle test, then (without a saddle point) the mixed strategies. `cap` 0: GameStepCap.
GameResult SolveGame(const GameInput& input, int cap = 0);

}  // namespace decision
