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
  // The screen shows the latest press's classes: its lines under the summary, and the bars of
  // the latest press that could count (a refused press keeps the bars before it). Earlier
  // presses are not printed again below, where their lines would run into the bars.
  std::optional<ClassTable> drawn;
  std::optional<ClassTable> latest;
  for (const ClassSettings& settings : presses) {
    latest = CountClasses(sample, settings);
    if (!latest->fault) drawn = *latest;
  }
  if (latest) WriteClassTable(sample, *latest, output.screen);
  if (drawn) DrawClassBars(sample, *drawn, output.screen);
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
