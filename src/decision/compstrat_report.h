// COMPSTRAT's report on Form4: every quoted text of the program lives here.
#pragma once

#include <string>

#include "core/report.h"
#include "decision/compstrat_types.h"

namespace decision {

// The red line for a game beyond the limits of the data model.
std::string GameFaultMessage(const GameLimitFault& fault);

void WriteGameReport(const GameResult& result, core::Report& out);

}  // namespace decision
