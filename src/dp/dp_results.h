// What the results pages of the dynamic-programming programs share: the slot layout (record
// 1 the header; records 2..21 boxes 1..100) and the page's work (read the file, solve, write
// the screen report, and the printer copy when the data ask for one). Each program gives its
// part as a DpPage; its results page is then DpResults(page, file).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"

namespace dp {

inline constexpr int kDpLastRecord = 21;  // records 2..21 hold boxes 1..100

template <typename Input, typename Result>
struct DpPage {
  void (*readHeader)(const core::Record& header, Input& input);  // the fields of record 1
  Result (*solve)(const Input& input);
  void (*writeReport)(const Result& result, core::Report& screen);
  void (*writePrinterReport)(const Result& result, core::Report& printer);
  bool (*wantsPrinterCopy)(const Input& input, const Result& result);
};

// Record 1 through the page's readHeader and records 2..21 into input.cells (boxes 1..100,
// kept to the input's own count of boxes). Empty with *error set when a record is damaged.
template <typename Input, typename Result>
std::optional<Input> ReadDpInput(const DpPage<Input, Result>& page, const core::SlotFile& file,
                                 core::SlotError* error) {
  Input input;
  const int lastBox = static_cast<int>(input.cells.size()) - 1;
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kDpLastRecord, lastBox, error);
  if (!stored) return std::nullopt;
  page.readHeader(stored->header, input);
  input.cells = std::move(stored->boxes);
  return input;
}

// The page's work: a damaged record is the report's red message; otherwise the method's
// report, and the printer copy when the page says the data ask for one.
template <typename Input, typename Result>
core::ResultsOutput DpResults(const DpPage<Input, Result>& page, const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<Input> input = ReadDpInput(page, file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  const Result result = page.solve(*input);
  page.writeReport(result, output.screen);
  if (page.wantsPrinterCopy(*input, result)) {
    output.printer.emplace();
    page.writePrinterReport(result, *output.printer);
  }
  return output;
}

}  // namespace dp
