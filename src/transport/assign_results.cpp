#include "transport/assign_results.h"

#include "transport/assign_method.h"
#include "transport/assign_report.h"

namespace transport {

std::optional<AssignInput> ReadAssignInput(const core::SlotFile& file, core::SlotError* error) {
  core::SlotError local;
  core::SlotError* err = error ? error : &local;
  const std::optional<core::Record> header = file.Read(1, err);
  if (!header) return std::nullopt;
  AssignInput input;
  input.count = (*header)[0];
  input.box140 = (*header)[1];
  input.title = (*header)[2];
  std::vector<std::string> cells;
  if (const auto failure = core::ReadCells(file, kAssignLastRecord, cells)) {
    *err = *failure;
    return std::nullopt;
  }
  cells.resize(kAssignBoxes + 1);
  input.boxes = std::move(cells);
  return input;
}

core::ResultsOutput AssignResultsFor(const AssignInput& input) {
  core::ResultsOutput output;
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
