// INTPROG0's equality-grid results screens without their windows: Form4 (cutting planes, reached
// from Form3's "割平面法") and Form5 (sequential branching, reached from Form3's
// "序列分支法" and "消元法" and from Form6's "序列消元法"). Each reads the problem from the
// entry screen's open slot file (Zghs or Zs), checks its limits, solves and writes the
// report; the Qt screens and report-dump both call these.
#pragma once

#include <vector>

#include "core/report.h"
#include "core/results_page.h"
#include "core/slot_file.h"

namespace ip {

// Form5's background, &H00C0E0FF (Form4's is white).
inline constexpr core::Rgb kForm5Background = core::RgbFromBgr(0xC0E0FF);

// Form4: the screen report, and the printer copy when the print flag is above 0.1.
core::ResultsOutput IntprogForm4Results(const core::SlotFile& file);
// Form5: the screen report only.
core::ResultsOutput IntprogForm5Results(const core::SlotFile& file);

// INTPROG0's equality-grid results screens for report-dump.
std::vector<core::ResultsPage> IntprogEqualityGridPages();

}  // namespace ip
