#include "decision/inveval_results.h"

#include "core/number_box.h"
#include "decision/inveval_method.h"
#include "decision/inveval_report.h"

namespace decision {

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
    output.boxes.emplace_back(kRatioMessageLabel, RatioFaultMessage(*result.fault));
    return output;
  }
  output.boxes.emplace_back(kRatioMessageLabel, "");
  for (size_t i = 0; i < result.rows.size(); ++i) {
    const int b = RatioRowBox(static_cast<int>(i) + 1) + kRatioResultOffset;
    const auto pink = [](int box) { return "Text2(" + std::to_string(box) + ")"; };
    output.boxes.emplace_back(pink(b), result.rows[i].year);
    for (size_t k = 0; k < result.rows[i].ratios.size(); ++k) {
      output.boxes.emplace_back(pink(b + 1 + static_cast<int>(k)), result.rows[i].ratios[k]);
    }
  }
  return output;
}

namespace {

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
  return {core::ResultsPage{"INVEVAL", "Form4", &InvestResults},
          core::ResultsPage{"INVEVAL", "Form2", &RatioPage}};
}

}  // namespace decision
