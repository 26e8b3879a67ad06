#include "stochastic/srvconf_results.h"

#include "stochastic/srvconf_method.h"
#include "stochastic/srvconf_report.h"

namespace stochastic {

std::optional<ConfigInput> ReadConfigInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kConfigLastRecord, kConfigCells, error);
  if (!stored) return std::nullopt;
  ConfigInput input;
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput ConfigResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<ConfigInput> input = ReadConfigInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  WriteConfigReport(SolveConfiguration(*input), output.screen);
  return output;
}

std::vector<std::pair<int, core::Record>> ConfigRecords(const ConfigInput& input) {
  return core::CellRecords(core::Record{" ", " ", " ", " ", " "}, input.cells, kConfigLastRecord);
}

std::vector<core::ResultsPage> SrvconfPages() {
  return {core::ResultsPage{"SRVCONF", "Form4", &ConfigResults}};
}

}  // namespace stochastic
