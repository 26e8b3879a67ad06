// LINPROG0's results screens (Form9, Form12, Form4, Form5) without their windows: read the gh
// file, solve with the screen's solver, write the screen report and, where the print flag
// asks for one, the printer copy. The Qt screens and report-dump both call these.
#pragma once

#include <optional>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "lp/linprog_types.h"

namespace lp {

// Record 1 (n, m, title, big-M flag, sense) and records 2..139 into boxes 1..690. Empty with
// *error set when a record is damaged. The print flag is not stored: printCopy stays false.
std::optional<LinprogInput> ReadLinprogInput(const core::SlotFile& file, core::SlotError* error);

// The results screen of `solver` for the file, with the entry screen's print flag.
core::ResultsOutput LinprogResults(Solver solver, const core::SlotFile& file, bool printCopy);

// The same from an input already read (the screens' tests and the benchmark use it).
core::ResultsOutput LinprogResultsFor(Solver solver, const LinprogInput& input);

// One ResultsFn per results screen, without a printer copy (the print flag lives only in
// the entry screen).
core::ResultsOutput LinprogForm4(const core::SlotFile& file);   // 线性规划求解
core::ResultsOutput LinprogForm5(const core::SlotFile& file);   // 修正求解
core::ResultsOutput LinprogForm9(const core::SlotFile& file);   // LP程序2
core::ResultsOutput LinprogForm12(const core::SlotFile& file);  // 过程显示

// LINPROG0's results screens for report-dump.
std::vector<core::ResultsPage> LinprogPages();

}  // namespace lp
