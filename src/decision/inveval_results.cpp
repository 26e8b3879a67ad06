/*
 * Builds INVEVAL's two results pages from a slot file. The investment page reads the stored boxes,
 * solves the appraisal, and writes both the report and the result boxes. The ratio page reads the
 * same record layout and turns the cells into values for named pink boxes. Both return a
 * core::ResultsOutput, and a damaged record puts an error line on the screen instead of figures.
 * InvevalPages lists the two pages by form name for report-dump.
 */
#include "decision/inveval_results.h"

#include "core/number_box.h"
#include "decision/inveval_method.h"
#include "decision/inveval_report.h"

namespace decision {
namespace {

constexpr int kRatioCount = 6;  // ratios a row shows after its year

}  // namespace

std::optional<InvestInput> ReadInvestInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kInvestLastRecord, kInvestBoxes, error);
  if (!stored) return std::nullopt;
  InvestInput input;
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput InvestResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<InvestInput> input = ReadInvestInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    // On a failed read, the result boxes still come from a default InvestResult, so the output
    // carries boxes rather than none.
    output.boxes = InvestBoxes(InvestResult{});
    return output;
  }
  const InvestResult result = SolveInvestment(*input);
  WriteInvestReport(result, output.screen);
  output.boxes = InvestBoxes(result);
  return output;
}

std::vector<std::pair<int, core::Record>> InvevalRecords(const std::vector<std::string>& cells) {
  const core::Record header{core::BoxText(cells, kInvestHeaderBox), " ", " ", " ", " "};
  return core::CellRecords(header, cells, kInvestLastRecord);
}

core::ResultsOutput RatioOutput(const std::vector<std::string>& cells) {
  core::ResultsOutput output;
  const RatioResult result = ComputeRatios(cells);
  if (result.fault) {
    // A refusal changes the message line alone: the ratios of the last good press stay.
    output.refusal = core::RefusalOf(*result.fault);
    output.boxes.emplace_back(kRatioMessageLabel, output.refusal->message);
    return output;
  }
  output.boxes.emplace_back(kRatioMessageLabel, std::string());
  // The year and the six ratios of every row: a row the press did not compute (a row beyond
  // the years) is emptied, so no figure of an earlier press stays.
  const auto pink = [](int box) { return "Text2(" + std::to_string(box) + ")"; };
  for (int row = 1; row <= kRatioMaxRows; ++row) {
    // Row 2 starts at box 11, so its year goes to Text2(51) and its six ratios to
    // Text2(52)..Text2(57).
    const int b = RatioRowBox(row) + kRatioResultOffset;
    const size_t i = static_cast<size_t>(row - 1);
    // rows holds only the rows the press computed, so an index past its end gives nullptr and the
    // whole row is emptied.
    const RatioRow* computed = i < result.rows.size() ? &result.rows[i] : nullptr;
    output.boxes.emplace_back(pink(b), computed ? computed->year : std::string());
    for (int k = 0; k < kRatioCount; ++k) {
      const size_t at = static_cast<size_t>(k);
      // A computed row with fewer than six ratios has its remaining boxes emptied instead of
      // reading past the vector.
      output.boxes.emplace_back(pink(b + 1 + k), computed && at < computed->ratios.size()
                                                     ? computed->ratios[at]
                                                     : std::string());
    }
  }
  return output;
}

namespace {

// Unlike InvestResults, a failed read here returns only the error line and no boxes at all.
core::ResultsOutput RatioPage(const core::SlotFile& file) {
  core::SlotError error;
  const std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kInvestLastRecord, kInvestBoxes, &error);
  if (!stored) {
    core::ResultsOutput output;
    output.screen.error(error.message);
    return output;
  }
  return RatioOutput(stored->boxes);
}

}  // namespace

std::vector<core::ResultsPage> InvevalPages() {
  // Both entries carry the program name INVEVAL, and the form name picks which page function runs.
  return {core::ResultsPage{"INVEVAL", "Form4", &InvestResults},
          core::ResultsPage{"INVEVAL", "Form2", &RatioPage}};
}

}  // namespace decision
