/*
 * Links the stored entry to the results screen. ReadNetInput pulls N, the title and the box texts
 * from the slot file, and SolveNetplan0 works the network out once. The load's drawing is then
 * followed on the same screen by each recorded press, in order. AddPress keeps that press list,
 * and NetPlanPages offers the load and each single press as separate pages, each of which reads
 * the file anew.
 */
#include "routes/netplan_results.h"

#include <algorithm>

#include "routes/netplan_method.h"
#include "routes/netplan_report.h"

namespace routes {

std::optional<NetInput> ReadNetInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kNetReadLastRecord, kNetTexts, error);
  if (!stored) return std::nullopt;
  NetInput input;
  // Header field 0 holds N and field 2 the title; field 1 is not read.
  input.count = stored->header[0];
  input.title = stored->header[2];
  input.texts = std::move(stored->boxes);
  return input;
}

core::ResultsOutput NetPlanResults(const core::SlotFile& file,
                                   const std::vector<NetButton>& presses) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<NetInput> input = ReadNetInput(file, &error);
  // An unreadable file shows only the slot error, and nothing is solved or drawn.
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  const NetResult result = SolveNetplan0(*input);
  WriteNetworkReport(result, output.screen);
  // A refused network still draws its fault line, and each press then adds nothing.
  for (const NetButton button : presses) WritePathReport(result, button, output.screen);
  return output;
}

std::vector<std::pair<int, core::Record>> NetRecords(const NetInput& input, int lastRecord) {
  // N fills fields 0, 3 and 4 and field 1 stays empty; ReadNetInput reads back fields 0 and 2.
  const core::Record header = {input.count, "", input.title, input.count, input.count};
  return core::CellRecords(header, input.texts, lastRecord);
}

void AddPress(std::vector<NetButton>& presses, NetButton button) {
  // Example: pressing critical again with {critical, shortest} gives {shortest, critical}.
  presses.erase(std::remove(presses.begin(), presses.end(), button), presses.end());
  presses.push_back(button);
}

namespace {
core::ResultsOutput LoadResults(const core::SlotFile& file) { return NetPlanResults(file, {}); }
core::ResultsOutput CriticalResults(const core::SlotFile& file) {
  return NetPlanResults(file, {NetButton::kCritical});
}
core::ResultsOutput ShortestResults(const core::SlotFile& file) {
  return NetPlanResults(file, {NetButton::kShortest});
}
}  // namespace

std::vector<core::ResultsPage> NetPlanPages() {
  return {core::ResultsPage{"NETPLAN0", "Form4", &LoadResults},
          core::ResultsPage{"NETPLAN0", "Form4_Command1", &CriticalResults},
          core::ResultsPage{"NETPLAN0", "Form4_Command3", &ShortestResults}};
}

}  // namespace routes
