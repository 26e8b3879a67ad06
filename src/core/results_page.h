// A results screen's work without its window: read the slot file, run the method, write the
// report. The Qt screen paints what this returns; report-dump prints it as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/report.h"
#include "core/slot_file.h"

namespace core {

struct ResultsOutput {
  Report screen;
  std::optional<Report> printer;  // present when the data ask for a printer copy
  // A text the screen speaks when it shows the report (a failed check's warning); spoken
  // through the platform's speech where an engine is installed, never waited for.
  std::optional<std::string> speech;
  // Texts for the results screen's own boxes beside the report, by control name ("Text2"),
  // in the order they are set.
  std::vector<std::pair<std::string, std::string>> boxes;
};

// The boxes as report-dump and the golden reports show them, after the screen's report:
// one line "@box NAME|TEXT" each (nothing when the screen fills no boxes).
inline std::string BoxLines(const ResultsOutput& output) {
  std::string text;
  for (const auto& [name, value] : output.boxes) text += "@box " + name + "|" + value + "\n";
  return text;
}

using ResultsFn = ResultsOutput (*)(const SlotFile& file);

struct ResultsPage {
  std::string_view program;  // e.g. "DYNPROG"
  std::string_view screen;   // e.g. "Form4"
  ResultsFn compute;
};

}  // namespace core
