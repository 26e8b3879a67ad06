// Colouring buttons ("文本框标色") colour the boxes that a screen's counts (n and m, rows and
// columns) reach. They read each count as the solve buttons do, through the count rows of the
// solve's own limit table, so one box never shows the student two ranges.
#pragma once

#include <optional>
#include <vector>

#include "core/box_limits.h"
#include "shell/entry_screen.h"

namespace shell {

// The values of the boxes of `counts` (rows of a limit table, each holding one whole number),
// in the table's order, when every one holds its limit; nullopt otherwise. Says nothing: a
// load colours what its counts allow and leaves the rest to the buttons.
std::optional<std::vector<int>> HeldCounts(const EntryScreen& entry,
                                           const std::vector<core::BoxLimit>& counts);

// A colouring button's check: the counts' values when they hold; otherwise nullopt, with the
// fault said as a solve button says it (EntryScreen::checkLimits: the note beside the count,
// its red frame, the cursor in it). The boxes keep what was typed.
std::optional<std::vector<int>> CheckCounts(EntryScreen& entry,
                                            const std::vector<core::BoxLimit>& counts);

}  // namespace shell
