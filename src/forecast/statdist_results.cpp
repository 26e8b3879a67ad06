#include "forecast/statdist_results.h"

#include "forecast/statdist_method.h"
#include "forecast/statdist_report.h"

namespace forecast {

std::optional<StatInput> ReadStatInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kStatLastRecord, kStatCells, error);
  if (!stored) return std::nullopt;
  StatInput input;
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput StatResults(const core::SlotFile& file,
                                const std::vector<ClassSettings>& presses) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<StatInput> input = ReadStatInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  const StatResult sample = SummariseSample(*input);
  WriteStatSummary(sample, output.screen);
  if (sample.fault) return output;
  // The screen shows the latest press alone: its lines under the summary and its bars, or its
  // refusal with no bars, so no chart of earlier settings stands under a refusal. Earlier
  // presses are not printed again below, where their lines would run into the bars.
  if (presses.empty()) return output;
  const ClassTable latest = CountClasses(sample, presses.back());
  WriteClassTable(sample, latest, output.screen);
  if (!latest.fault) DrawClassBars(sample, latest, output.screen);
  return output;
}

std::vector<std::pair<int, core::Record>> StatRecords(const StatInput& input) {
  return core::CellRecords(core::Record{"  ", "  ", "  ", "  ", "  "}, input.cells,
                           kStatLastRecord);
}

namespace {

core::ResultsOutput SummaryPage(const core::SlotFile& file) { return StatResults(file, {}); }

core::ResultsOutput ClassesPage(const core::SlotFile& file) {
  return StatResults(file, {ClassSettings{}});
}

}  // namespace

std::vector<core::ResultsPage> StatdistPages() {
  return {core::ResultsPage{"STATDIST0", "Form4", &SummaryPage},
          core::ResultsPage{"STATDIST0", "Form4_classes", &ClassesPage}};
}

}  // namespace forecast
