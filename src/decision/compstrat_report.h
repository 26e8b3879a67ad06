// COMPSTRAT's report on Form4: every quoted text of the program lives here.
#pragma once

#include <string>

#include "core/report.h"
#include "decision/compstrat_types.h"

namespace decision {

void WriteGameReport(const GameResult& result, core::Report& out);

}  // namespace decision
