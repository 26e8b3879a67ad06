/*
 * Binds DYNPROG's header reading, its solver, both report writers and its printer test into one
 * DpPage. The generic ReadDpInput and DpResults run that page against a slot file, and
 * DynprogPages offers its results as "Form4".
 */
#include "dp/dynprog_results.h"

#include "dp/dp_results.h"
#include "dp/dynprog_method.h"
#include "dp/dynprog_report.h"

namespace dp {

namespace {
constexpr DpPage<DynprogInput, DynprogResult> kPage{
    [](const core::Record& header, DynprogInput& input) {
      // Header field 1 is skipped, because DynprogInput has no field for it.
      input.count = header[0];
      input.title = header[2];
      input.printFlag = header[3];
    },
    &SolveDynprog, &WriteDynprogReport, &WriteDynprogPrinterReport,
    [](const DynprogInput& input, const DynprogResult& result) {
      // A printer copy needs both a solved problem and a print flag that reads exactly 1.
      return result.outcome == Outcome::kOptimal && DynprogWantsPrinterCopy(input);
    }};
}  // namespace

std::optional<DynprogInput> ReadDynprogInput(const core::SlotFile& file, core::SlotError* error) {
  return ReadDpInput(kPage, file, error);
}

core::ResultsOutput DynprogResults(const core::SlotFile& file) { return DpResults(kPage, file); }

std::vector<core::ResultsPage> DynprogPages() {
  return {core::ResultsPage{"DYNPROG", "Form4", &DynprogResults}};
}

}  // namespace dp
