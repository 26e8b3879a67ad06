// SRVCONF's results pages without their windows: the configuration report (Form4) from the
// SYSCONFIG<slot>.dat file, the records the entry screen writes, and the two halves of the
// queue parameter calculator (Form5) as pages whose text is the boxes they fill. The Qt
// screens and report-dump both call these.
//
// The calculator stores nothing; its page reads the calculator's boxes from a slot file in
// the entry screens' layout (record 1 not used, records 2..4 = boxes 1..15, five a record):
// box k is Text<k> (λ, μ, N of the left half in boxes 1..3; λ, μ, M, N of the right half in
// boxes 11..14).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "stochastic/srvconf_types.h"

namespace stochastic {

// Records 2..16 into boxes 1..75 (record 1 carries nothing).
std::optional<ConfigInput> ReadConfigInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput ConfigResults(const core::SlotFile& file);

// Record 1 is five single blanks; then boxes 1..75, five a record.
std::vector<std::pair<int, core::Record>> ConfigRecords(const ConfigInput& input);

// "计算1": Text4..Text10 (ρ, P0, P_N, L, Lq, W, Wq) from Text1..Text3 (cells[1..3]), or the
// refusal of the box (1..3) that holds what cannot be taken, with no figure.
core::ResultsOutput SingleChannelOutput(const std::vector<std::string>& cells);

// "计算2": Text15..Text21 from Text11..Text14 (cells[11..14]), or the refusal of one of them.
core::ResultsOutput MultiChannelOutput(const std::vector<std::string>& cells);

// The calculator's page file: records 2..4 hold boxes 1..15; its inputs are boxes 1..3 and
// 11..14 (the figures' boxes are not read).
inline constexpr int kCalculatorLastRecord = 4;
inline constexpr int kCalculatorLastBox = 15;
inline constexpr int kCalculatorInputBoxes[] = {1, 2, 3, 11, 12, 13, 14};

// SRVCONF's results pages for report-dump: "Form4", the configuration report, and the
// calculator's halves "Form5_single" (M/M/1) and "Form5_multi" (M/M/c).
std::vector<core::ResultsPage> SrvconfPages();

}  // namespace stochastic
