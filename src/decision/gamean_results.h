// GAMEAN's results screen (Form4) without its window: read the GAMEAN file, decide, write
// the screen report and, when the print flag reads 1, the printer copy.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "decision/gamean_types.h"

namespace decision {

// Record 1's first field (the print flag) and records 2..21 into boxes 1..100.
std::optional<GameanInput> ReadGameanInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput GameanResults(const core::SlotFile& file);

// What the entry screen writes: record 1 box 78 and four single blanks, records 2..21.
std::vector<std::pair<int, core::Record>> GameanRecords(const GameanInput& input);

std::vector<core::ResultsPage> GameanPages();

}  // namespace decision
