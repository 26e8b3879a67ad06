// GAMEAN's report: every text of the results screen and of the printer copy.
#pragma once

#include <string>

#include "core/report.h"
#include "decision/gamean_types.h"

namespace decision {

// The screen: payoff table, decision under risk, decision table, regret table, the four
// choices at their places on the right.
void WriteGameanReport(const GameanResult& result, core::Report& out);

// The printer copy: the payoff table and the four choices, ended as a document.
void WriteGameanPrinterReport(const GameanResult& result, core::Report& out);

}  // namespace decision
