/*
 * Turns SRVCONF's slot files into results pages. The configuration report passes through
 * ReadConfigInput, SolveConfiguration and WriteConfigReport onto the page's screen. Each
 * calculator half reads the calculator's boxes, computes its own half and returns either its seven
 * figure boxes or a refusal naming one input box. A file that cannot be read yields only its error
 * message on the screen.
 */
#include "stochastic/srvconf_results.h"

#include <array>

#include "core/number_box.h"
#include "stochastic/srvconf_method.h"
#include "stochastic/srvconf_report.h"

namespace stochastic {

std::optional<ConfigInput> ReadConfigInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kConfigLastRecord, kConfigCells, error);
  // On failure the caller shows the message placed in `error`; no input is built.
  if (!stored) return std::nullopt;
  ConfigInput input;
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput ConfigResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<ConfigInput> input = ReadConfigInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  WriteConfigReport(SolveConfiguration(*input), output.screen);
  return output;
}

std::vector<std::pair<int, core::Record>> ConfigRecords(const ConfigInput& input) {
  return core::CellRecords(core::Record{" ", " ", " ", " ", " "}, input.cells, kConfigLastRecord);
}

namespace {

// One half's seven figures into Text<first>..; a refusal names the box of its input among
// `inputs` (λ, μ, M, N; 0 where the half has none) and shows no figure, so the last good ones
// stay on the screen.
core::ResultsOutput CalculatorOutput(const CalculatorOutcome& o, int first,
                                     const std::array<int, 4>& inputs) {
  core::ResultsOutput output;
  // faultIn indexes `inputs`, turning the refused input into a box number: a refused N in the left
  // half (kCustomers) gives inputs[3] = 3, box 3.
  if (o.fault) {
    output.refusal = core::BoxRefusal{inputs[static_cast<size_t>(o.faultIn)], *o.fault};
    return output;
  }
  // Text i goes to Text<first + i>: first = 4 gives Text4..Text10, first = 15 gives
  // Text15..Text21.
  for (size_t i = 0; i < o.texts.size(); ++i) {
    output.boxes.emplace_back("Text" + std::to_string(first + static_cast<int>(i)), o.texts[i]);
  }
  return output;
}

// One instance per half, each with the same signature as ConfigResults, so SrvconfPages can list
// all three as plain function pointers.
template <core::ResultsOutput (*compute)(const std::vector<std::string>&)>
core::ResultsOutput CalculatorPage(const core::SlotFile& file) {
  core::SlotError error;
  const std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kCalculatorLastRecord, kCalculatorLastBox, &error);
  if (!stored) {
    core::ResultsOutput output;
    output.screen.error(error.message);
    return output;
  }
  return compute(stored->boxes);
}

}  // namespace

core::ResultsOutput SingleChannelOutput(const std::vector<std::string>& cells) {
  return CalculatorOutput(SingleChannelCalculation(core::BoxText(cells, 1), core::BoxText(cells, 2),
                                                   core::BoxText(cells, 3)),
                          4, {1, 2, 0, 3});
}

core::ResultsOutput MultiChannelOutput(const std::vector<std::string>& cells) {
  return CalculatorOutput(
      MultiChannelCalculation(core::BoxText(cells, 11), core::BoxText(cells, 12),
                              core::BoxText(cells, 13), core::BoxText(cells, 14)),
      15, {11, 12, 13, 14});
}

std::vector<core::ResultsPage> SrvconfPages() {
  return {core::ResultsPage{"SRVCONF", "Form4", &ConfigResults},
          core::ResultsPage{"SRVCONF", "Form5_single", &CalculatorPage<&SingleChannelOutput>},
          core::ResultsPage{"SRVCONF", "Form5_multi", &CalculatorPage<&MultiChannelOutput>}};
}

}  // namespace stochastic
