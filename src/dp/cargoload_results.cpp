/*
 * Ties CARGOLOAD's parts into one DpPage, so reading, solving and both reports run through the
 * shared DpResults work.
 */
#include "dp/cargoload_results.h"

#include "dp/cargoload_method.h"
#include "dp/cargoload_report.h"
#include "dp/dp_results.h"

namespace dp {

namespace {
constexpr DpPage<CargoLoadInput, CargoLoadResult> kPage{
    [](const core::Record& header, CargoLoadInput& input) {
      // Header fields 0..3 are sy1..sy4 of record 1, in the order the entry screen writes them.
      input.count = header[0];
      input.limit = header[1];
      input.title = header[2];
      input.printFlag = header[3];
    },
    &SolveCargoLoad, &WriteCargoLoadReport, &WriteCargoLoadPrinterReport,
    [](const CargoLoadInput& input, const CargoLoadResult& result) {
      // A refused or stopped run never gets a printer copy, whatever the flag says.
      return result.outcome == CargoLoadOutcome::kOptimal && CargoLoadWantsPrinterCopy(input);
    }};
}  // namespace

std::optional<CargoLoadInput> ReadCargoLoadInput(const core::SlotFile& file,
                                                 core::SlotError* error) {
  return ReadDpInput(kPage, file, error);
}

core::ResultsOutput CargoLoadResults(const core::SlotFile& file) { return DpResults(kPage, file); }

std::vector<core::ResultsPage> CargoLoadPages() {
  return {core::ResultsPage{"CARGOLOAD", "Form4", &CargoLoadResults}};
}

}  // namespace dp
