/*
 * Builds RESALLOC1's results from a workbook: read the sheet, solve, and write the screen report.
 * A printer copy is added only when the solve is optimal and the print flag asks for one.
 * Resalloc1Pages registers this as the load of Form2 under the RESALLOC stem.
 */
#include "spreadsheet/resalloc1_results.h"

#include "dp/investalloc_method.h"
#include "spreadsheet/resalloc1_edition.h"

namespace spreadsheet {

core::ResultsOutput ResallocResults(sheet::Workbook& workbook) {
  const dp::InvestAllocResult result = SolveResalloc(ReadResallocSheet(workbook));
  const dp::InvestAllocLayout layout = ResallocLayout();
  core::ResultsOutput out;
  dp::WriteInvestAllocReport(result, out.screen, layout);
  // A refused or non-optimal result gets only the screen report, whatever the print flag says.
  if (result.outcome == dp::InvestAllocOutcome::kOptimal &&
      dp::InvestAllocWantsPrinterCopy(result.input)) {
    out.printer.emplace();
    dp::WriteInvestAllocPrinterReport(result, *out.printer, layout);
  }
  return out;
}

std::vector<WorkbookResultsPage> Resalloc1Pages() {
  return {{"RESALLOC1", "Form2", kResallocStem, &ResallocResults}};
}

}  // namespace spreadsheet
