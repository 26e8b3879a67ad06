/*
 * Reads the stored entry from the slot file, solves it and writes the report to the screen; a
 * failed read leaves only the slot error's message on the screen. VehRecords builds the header
 * this reader expects back.
 */
#include "transport/vehsched_results.h"

#include "transport/vehsched_method.h"
#include "transport/vehsched_report.h"

namespace transport {

std::optional<VehInput> ReadVehInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kVehLastRecord, kVehCells, error);
  if (!stored) return std::nullopt;
  VehInput input;
  // Header field 0 holds n and field 4 the print flag.
  input.count = stored->header[0];
  input.printFlag = stored->header[4];
  input.cells = std::move(stored->boxes);
  // Box 0 is no entry box; it carries the print flag.
  input.cells[0] = input.printFlag;
  return input;
}

core::ResultsOutput VehSchedResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<VehInput> input = ReadVehInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  WriteVehReport(SolveVehSchedule(*input), output.screen);
  return output;
}

std::vector<std::pair<int, core::Record>> VehRecords(const VehInput& input) {
  return core::CellRecords(
      core::Record{input.count, input.count, input.count, input.count, input.printFlag},
      input.cells, kVehLastRecord);
}

std::vector<core::ResultsPage> VehSchedPages() {
  return {core::ResultsPage{"VEHSCHED0", "Form5", &VehSchedResults}};
}

}  // namespace transport
