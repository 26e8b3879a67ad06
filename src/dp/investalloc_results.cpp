/*
 * Binds INVESTALLOC's header reading, SolveInvestAlloc, both report writers and its printer test
 * into one DpPage. ReadInvestAllocInput and InvestAllocResults hand that page to the generic
 * ReadDpInput and DpResults, and InvestAllocPages offers the results as "Form4".
 */
#include "dp/investalloc_results.h"

#include "dp/dp_results.h"
#include "dp/investalloc_method.h"
#include "dp/investalloc_report.h"

namespace dp {

namespace {
constexpr DpPage<InvestAllocInput, InvestAllocResult> kPage{
    [](const core::Record& header, InvestAllocInput& input) {
      input.count = header[0];
      // Unlike DYNPROG, header field 1 is read here, because it holds M.
      input.units = header[1];
      input.title = header[2];
      input.printFlag = header[3];
    },
    &SolveInvestAlloc, &WriteInvestAllocReport, &WriteInvestAllocPrinterReport,
    [](const InvestAllocInput& input, const InvestAllocResult& result) {
      // A printer copy needs both a solved problem and a print flag that reads exactly 1. A
      // refused input never prints, whatever its flag.
      return result.outcome == InvestAllocOutcome::kOptimal && InvestAllocWantsPrinterCopy(input);
    }};
}  // namespace

std::optional<InvestAllocInput> ReadInvestAllocInput(const core::SlotFile& file,
                                                     core::SlotError* error) {
  return ReadDpInput(kPage, file, error);
}

core::ResultsOutput InvestAllocResults(const core::SlotFile& file) {
  return DpResults(kPage, file);
}

std::vector<core::ResultsPage> InvestAllocPages() {
  return {core::ResultsPage{"INVESTALLOC", "Form4", &InvestAllocResults}};
}

}  // namespace dp
