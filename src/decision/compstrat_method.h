// COMPSTRAT's method: the limits of the data model, the saddle test and the programme of the
// column player (see compstrat_types.h for the layout).
#pragma once

#include <optional>
#include <string>

#include "decision/compstrat_types.h"

namespace decision {

// n (box 139) and m (box 140) read as typed numbers rounded to whole numbers, halves to
// even; empty when the box holds no number.
std::optional<int> ReadGameCount(const std::string& text);

std::optional<GameLimitFault> CheckLimits(const GameInput& input);

// The pivot cap of a game of m rows and n columns.
int GameStepCap(int m, int n);

// The saddle test, then (without a saddle point) the mixed strategies. `cap` 0: GameStepCap.
GameResult SolveGame(const GameInput& input, int cap = 0);

}  // namespace decision
