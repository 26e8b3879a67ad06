// LOTSIZE's method: the box texts become a model and the model is solved backward, period
// by period. Pure functions; conventions in lotsize_types.h.
#pragma once

#include <optional>

#include "dp/lotsize_types.h"

namespace dp {

// The first limit of the data model that the input breaks, in box order (N, capacity, p,
// h, K, the demands of periods 1..N, then their total); empty when every limit holds.
// A box that holds letters or nothing breaks its limit.
std::optional<LotSizeLimitFault> CheckLimits(const LotSizeInput& input);

// Checks the limits, then solves. A refused input has outcome kRefused and its fault.
LotSizeResult SolveLotSize(const LotSizeInput& input);

// The method on a checked model.
LotSizeResult SolveLotSizeModel(const LotSizeModel& model);

// The model of an input whose limits hold.
LotSizeModel LotSizeModelOf(const LotSizeInput& input);

// The print flag asks for a printer copy only when it reads exactly 1.
bool LotSizeWantsPrinterCopy(const LotSizeInput& input);

}  // namespace dp
