// The walk every program's screen test makes over its declared box limits: each row of the
// table a solve button carries, on its first and last box, typed as letters, left blank, at
// each end of its range and just beyond it, and as a number typed in full-width characters
// ("２１": refused with that cause; a label copies it). The entry screen and the results
// pages (the path report-dump takes) must give the same verdict in the same words. QVERIFY
// inside: the caller returns when QTest::currentTestFailed().
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/results_page.h"
#include "shell/shell.h"

namespace limitcheck {

// `entry` holds a problem its table accepts (a shipped example, in a mode that saves) and
// saves it to `slotPath`; of the program's results pages, those of the screen the button
// shows (its target, "Form4", and its variants "Form4_classes") read that file. Each case:
// - refused by the table: refused beside its box before saving (ExpectRefusedBesideItsBox),
//   the fault at the box typed in (letters, blank where refused, beyond the range, full-width
//   characters, these said as their cause), its name free of control names and box numbers,
//   and every page on a slot file that holds the same text shows that one red line;
// - accepted: the entry screen lets it pass, and no page names the box in red.
// Cases whose text the box does not take (a box that refuses letters as they are typed) are
// passed over. Returns the number of cases walked.
int WalkDeclaredLimits(shell::EntryScreen* entry, const QString& solveButton,
                       const QString& slotPath, const std::vector<core::ResultsPage>& programPages);

// A button whose limits depend on what the boxes hold (a program of two parts, each checked
// where it is filled): the table for the boxes' texts, by box number.
using LimitsOf = std::function<std::vector<core::BoxLimit>(const std::vector<std::string>&)>;
int WalkDeclaredLimits(shell::EntryScreen* entry, const QString& solveButton,
                       const QString& slotPath, const std::vector<core::ResultsPage>& programPages,
                       const LimitsOf& limitsOf);

}  // namespace limitcheck
