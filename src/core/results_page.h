// A results screen's work without its window: read the slot file, run the method, write the
// report. The Qt screen paints what this returns; report-dump prints it as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/box_limits.h"
#include "core/report.h"
#include "core/slot_file.h"

namespace core {

// A press refused for what one of the computing screen's own boxes holds: the box, by the number
// the page's limits give it, and the message. The screen says it beside the box and keeps
// the last good run it shows.
struct BoxRefusal {
  int box = 0;
  std::string message;
};

// The refusal of a box beyond its limit, in core::BoxFaultMessage's words.
inline BoxRefusal RefusalOf(const BoxFault& fault) {
  return BoxRefusal{fault.box, BoxFaultMessage(fault)};
}

struct ResultsOutput {
  Report screen;
  std::optional<Report> printer;  // present when the data ask for a printer copy
  // A text the screen speaks when it shows the report (a failed check's warning); spoken
  // through the platform's speech where an engine is installed, never waited for.
  std::optional<std::string> speech;
  // Texts for the results screen's own boxes beside the report, by control name ("Text2"),
  // in the order they are set.
  // On a refusal, only the boxes that a refused press changes.
  std::vector<std::pair<std::string, std::string>> boxes;
  std::optional<BoxRefusal> refusal;
};

// The boxes as report-dump and the golden reports show them, after the screen's report:
// one line "@box NAME|TEXT" each (nothing when the screen fills no boxes), then a refusal as
// "@refused BOX|MESSAGE".
inline std::string BoxLines(const ResultsOutput& output) {
  std::string text;
  for (const auto& [name, value] : output.boxes) text += "@box " + name + "|" + value + "\n";
  if (output.refusal) {
    text +=
        "@refused " + std::to_string(output.refusal->box) + "|" + output.refusal->message + "\n";
  }
  return text;
}

using ResultsFn = ResultsOutput (*)(const SlotFile& file);

struct ResultsPage {
  std::string_view program;  // e.g. "DYNPROG"
  std::string_view screen;   // e.g. "Form4"
  ResultsFn compute;
};

}  // namespace core
