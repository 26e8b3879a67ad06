/*
 * Turns a stored QUALCTL slot file into its results screen: the stored entry becomes a QualInput,
 * which is solved and written as the report. QualRecords writes an input back as records, with
 * count and title in header positions 0 and 2.
 */
#include "forecast/qualctl_results.h"

#include "forecast/qualctl_method.h"
#include "forecast/qualctl_report.h"

namespace forecast {

// When ReadStoredEntry fails, nullopt is returned and `error` carries the reason.
std::optional<QualInput> ReadQualInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kQualLastRecord, kQualCells, error);
  if (!stored) return std::nullopt;
  QualInput input;
  input.count = stored->header[0];
  input.title = stored->header[2];
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput QualResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<QualInput> input = ReadQualInput(file, &error);
  // A read failure prints the slot error's message instead of a report, and nothing is solved.
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  WriteQualReport(SolveQualityChart(*input), output.screen);
  return output;
}

// The five header fields are count, empty, title, empty and empty, the positions ReadQualInput
// reads back.
std::vector<std::pair<int, core::Record>> QualRecords(const QualInput& input) {
  return core::CellRecords(core::Record{input.count, "", input.title, "", ""}, input.cells,
                           kQualLastRecord);
}

std::vector<core::ResultsPage> QualctlPages() {
  return {core::ResultsPage{"QUALCTL", "Form4", &QualResults}};
}

}  // namespace forecast
