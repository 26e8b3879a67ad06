/*
 * Joins LOTSIZE's method and report in one DpPage. Header fields 2 and 3 give the title and print
 * flag, SolveLotSize computes, and WriteLotSizeReport fills the screen. The printer report is
 * written only for an unrefused input whose flag reads 1. Reading an input and producing results
 * both go through kPage.
 */
#include "dp/lotsize_results.h"

#include "dp/dp_results.h"
#include "dp/lotsize_method.h"
#include "dp/lotsize_report.h"

namespace dp {

namespace {
constexpr DpPage<LotSizeInput, LotSizeResult> kPage{
    [](const core::Record& header, LotSizeInput& input) {
      input.title = header[2];
      input.printFlag = header[3];
    },
    &SolveLotSize, &WriteLotSizeReport, &WriteLotSizePrinterReport,
    [](const LotSizeInput& input, const LotSizeResult& result) {
      return result.outcome != LotSizeOutcome::kRefused && LotSizeWantsPrinterCopy(input);
    }};
}  // namespace

std::optional<LotSizeInput> ReadLotSizeInput(const core::SlotFile& file, core::SlotError* error) {
  return ReadDpInput(kPage, file, error);
}

core::ResultsOutput LotSizeResults(const core::SlotFile& file) { return DpResults(kPage, file); }

std::vector<core::ResultsPage> LotSizePages() {
  return {core::ResultsPage{"LOTSIZE", "Form4", &LotSizeResults}};
}

}  // namespace dp
