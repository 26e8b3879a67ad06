#include "transport/vehsched_results.h"

#include "transport/vehsched_method.h"
#include "transport/vehsched_report.h"

namespace transport {

std::optional<VehInput> ReadVehInput(const core::SlotFile& file, core::SlotError* error) {
  core::SlotError local;
  core::SlotError* err = error ? error : &local;
  const std::optional<core::Record> header = file.Read(1, err);
  if (!header) return std::nullopt;
  VehInput input;
  input.count = (*header)[0];
  input.printFlag = (*header)[4];
  std::vector<std::string> cells;
  if (const auto failure = core::ReadCells(file, kVehLastRecord, cells)) {
    *err = *failure;
    return std::nullopt;
  }
  cells.resize(kVehCells + 1);
  cells[0] = input.printFlag;
  input.cells = std::move(cells);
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
