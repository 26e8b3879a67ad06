/*
 * Connects the four TOURPLAN0 result screens to their methods. Each handler reads the stored entry
 * from the slot file, solves it with the current or the old method and writes the report. If the
 * read fails, the screen shows only the read error. TourPlanPages names the form each handler
 * serves.
 */
#include "routes/tourplan_results.h"

#include "routes/tourplan_method.h"
#include "routes/tourplan_report.h"
#include "routes/tourplan_route_codes_method.h"
#include "routes/tourplan_route_codes_report.h"

namespace routes {

namespace {

core::ResultsOutput CurrentResults(const core::SlotFile& file, TourKind kind) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<TourInput> input = ReadTourInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  WriteTourReport(SolveTour(*input, kind), output.screen);
  return output;
}

core::ResultsOutput OldResults(const core::SlotFile& file, TourKind kind) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<OldTourInput> input = ReadOldTourInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  const OldTourResult result = SolveOldTour(*input, kind);
  WriteOldTourReport(result, output.screen);
  // The printer copy is written only for a solved old problem whose print flag reads 1.
  if (result.outcome == OldTourOutcome::kSolved && result.printerCopy) {
    output.printer.emplace();
    WriteOldTourPrinterReport(result, *output.printer);
  }
  return output;
}

}  // namespace

std::optional<TourInput> ReadTourInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kLxLastRecord, kGridCells, error);
  if (!stored) return std::nullopt;
  TourInput input;
  // The header slots hold, in order, the station count, the distance flag, the title and the
  // tolerance.
  input.count = stored->header[0];
  input.flag = stored->header[1];
  input.title = stored->header[2];
  input.tolerance = stored->header[3];
  input.cells = std::move(stored->boxes);
  return input;
}

std::optional<OldTourInput> ReadOldTourInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kOldLastRecord, kOldCells, error);
  if (!stored) return std::nullopt;
  OldTourInput input;
  // The old entry skips the second header slot, and its fourth slot holds the printer flag rather
  // than a tolerance.
  input.count = stored->header[0];
  input.title = stored->header[2];
  input.printFlag = stored->header[3];
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput ClosedTourResults(const core::SlotFile& file) {
  return CurrentResults(file, TourKind::kClosed);
}
core::ResultsOutput OpenRouteResults(const core::SlotFile& file) {
  return CurrentResults(file, TourKind::kOpen);
}
core::ResultsOutput OldOpenRouteResults(const core::SlotFile& file) {
  return OldResults(file, TourKind::kOpen);
}
core::ResultsOutput OldClosedTourResults(const core::SlotFile& file) {
  return OldResults(file, TourKind::kClosed);
}

std::vector<core::ResultsPage> TourPlanPages() {
  // Form7 and Form8 use the current closed and open methods; Form4 and Form5 use the old open and
  // closed ones.
  return {core::ResultsPage{"TOURPLAN0", "Form7", &ClosedTourResults},
          core::ResultsPage{"TOURPLAN0", "Form8", &OpenRouteResults},
          core::ResultsPage{"TOURPLAN0", "Form4", &OldOpenRouteResults},
          core::ResultsPage{"TOURPLAN0", "Form5", &OldClosedTourResults}};
}

}  // namespace routes
