// NETPLAN0's results screen without its window: Form4's load reads the TC file and draws
// the network; the presses of "主要矛盾线" (Command1) and "最短路径" (Command3) add their
// path lines and traces. The Qt screen and report-dump both call these.
#pragma once

#include <optional>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "routes/netplan_types.h"

namespace routes {

// Record 1 (N in sy1, title in sy3) and records 2..26 into texts 1..125.
std::optional<NetInput> ReadNetInput(const core::SlotFile& file, core::SlotError* error);

// Form4 after its load and the given button presses, in order.
core::ResultsOutput NetPlanResults(const core::SlotFile& file,
                                   const std::vector<NetButton>& presses);

// The records the entry screen writes for `input` (record 1: N, box 140 empty, title, N, N;
// records 2..lastRecord: boxes five a record). Tests of more than 25 rows write to record 26.
std::vector<std::pair<int, core::Record>> NetRecords(const NetInput& input,
                                                     int lastRecord = kNetStoredLastRecord);

// The presses a screen keeps: a button pressed again prints over its own line and traces
// the same dots again, so only its latest press matters; the list holds each button once, in
// the order of their latest presses.
void AddPress(std::vector<NetButton>& presses, NetButton button);

// NETPLAN0's results screens for report-dump: "Form4" is the load, "Form4_Command1" adds a
// press of "主要矛盾线" and "Form4_Command3" a press of "最短路径".
std::vector<core::ResultsPage> NetPlanPages();

}  // namespace routes
