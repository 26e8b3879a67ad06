// LOTSIZE's method: the box texts become a model and the model is solved backward, period
// by period. Pure functions; conventions in lotsize_types.h.
#pragma once

#include <optional>
#include <vector>

#include "dp/lotsize_types.h"

namespace dp {

// The entry boxes' declared limits: N, the capacity, the costs p, h and K (held in single
// precision), then the demands of periods 1..N. A demand above 999 already passes the total
// that the stock table holds, so each is refused at its own box.
const std::vector<core::BoxLimit>& LotSizeLimits();

// The first box of `input` that breaks LotSizeLimits(); nullopt when all hold.
std::optional<core::BoxFault> CheckLimits(const LotSizeInput& input);

// Once the limits hold: the demands' total when it passes kLotSizeMaxQuantity.
std::optional<LotSizeTotalFault> CheckTotalDemand(const LotSizeModel& model);

// Checks the limits and the total demand, then solves. A refused input has outcome kRefused
// and its fault.
LotSizeResult SolveLotSize(const LotSizeInput& input);

// The method on a checked model.
LotSizeResult SolveLotSizeModel(const LotSizeModel& model);

// The model of an input whose limits hold, read as LotSizeLimits says.
LotSizeModel LotSizeModelOf(const LotSizeInput& input);

// The print flag asks for a printer copy only when it reads exactly 1.
bool LotSizeWantsPrinterCopy(const LotSizeInput& input);

}  // namespace dp
