/*
 * Ties the THEOFCST slot file to the fit and its reports. TheofcstResults reads the input, and on
 * a damaged record writes only the read error to the screen. Otherwise it solves for the given
 * form and writes the screen report. It adds a printer copy only for a fitted result whose print
 * flag reads 1. TheofcstRecords writes the input back in the same record layout.
 */
#include "forecast/theofcst_results.h"

#include "forecast/theofcst_method.h"
#include "forecast/theofcst_report.h"

namespace forecast {

std::optional<TheoInput> ReadTheofcstInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kTheoLastRecord, kTheoStoredBoxes, error);
  if (!stored) return std::nullopt;
  TheoInput input;
  // Header fields 0..3 are taken in the order TheofcstRecords writes them.
  input.count = stored->header[0];
  input.coefficient = stored->header[1];
  input.title = stored->header[2];
  input.printFlag = stored->header[3];
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput TheofcstResults(const core::SlotFile& file, TheoForm form) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<TheoInput> input = ReadTheofcstInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  const TheoResult result = SolveTheofcst(*input, form);
  WriteTheofcstReport(result, output.screen);
  if (result.outcome == TheoOutcome::kFitted && TheoWantsPrinterCopy(*input)) {
    output.printer.emplace();
    WriteTheofcstPrinterReport(result, *output.printer);
  }
  return output;
}

std::vector<std::pair<int, core::Record>> TheofcstRecords(const TheoInput& input) {
  return core::CellRecords(
      core::Record{input.count, input.coefficient, input.title, input.printFlag, input.count},
      input.cells, kTheoLastRecord);
}

namespace {

// Binds the form at compile time, so each page is a plain function of the slot file alone.
template <TheoForm kForm>
core::ResultsOutput Page(const core::SlotFile& file) {
  return TheofcstResults(file, kForm);
}

}  // namespace

std::vector<core::ResultsPage> TheofcstPages() {
  return {core::ResultsPage{"THEOFCST", "Form4", &Page<TheoForm::kEstimatedStock>},
          core::ResultsPage{"THEOFCST", "Form5", &Page<TheoForm::kGivenStock>}};
}

}  // namespace forecast
