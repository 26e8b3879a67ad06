/*
 * Serves the results screen without a window. ReadAssignInput maps record 1 and records 2..27 of
 * the file into an AssignInput, AssignResultsFor solves it and writes the report, and AssignForm4
 * chains the two, showing the read error instead when the file cannot be read.
 */
#include "transport/assign_results.h"

#include "transport/assign_method.h"
#include "transport/assign_report.h"

namespace transport {

std::optional<AssignInput> ReadAssignInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kAssignLastRecord, kAssignBoxes, error);
  if (!stored) return std::nullopt;
  AssignInput input;
  // header[0..2] are box 139, box 140 and the title.
  input.count = stored->header[0];
  input.box140 = stored->header[1];
  input.title = stored->header[2];
  input.boxes = std::move(stored->boxes);
  return input;
}

core::ResultsOutput AssignResultsFor(const AssignInput& input) {
  core::ResultsOutput output;
  // SolveAssign gets cap 0, so the simplex keeps its own pivot cap.
  WriteAssignReport(SolveAssign(input), output.screen);
  return output;
}

core::ResultsOutput AssignForm4(const core::SlotFile& file) {
  core::SlotError error;
  const std::optional<AssignInput> input = ReadAssignInput(file, &error);
  if (!input) {
    core::ResultsOutput output;
    output.screen.error(error.message);
    return output;
  }
  return AssignResultsFor(*input);
}

std::vector<core::ResultsPage> AssignPages() {
  return {core::ResultsPage{"ASSIGN", "Form4", &AssignForm4}};
}

}  // namespace transport
