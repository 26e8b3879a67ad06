// A results screen's work without its window: read the slot file, run the method, write the
// report. The Qt screen paints what this returns; report-dump prints it as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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
};

using ResultsFn = ResultsOutput (*)(const SlotFile& file);

struct ResultsPage {
  std::string_view program;  // e.g. "DYNPROG"
  std::string_view screen;   // e.g. "Form4"
  ResultsFn compute;
};

}  // namespace core
