// What the method tests share: a slot file in a fresh temporary folder, the report as
// report-dump prints it, golden-file comparison, and a report's red lines. Compiled once into
// orc_slot_test_support (slot_test_support.cpp), which the families' GoogleTest executables link.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/box_limits.h"
#include "core/number_box.h"
#include "core/report.h"
#include "core/results_page.h"
#include "core/slot_file.h"

namespace slot_test {

namespace fs = std::filesystem;

// `name` with every character but letters and digits turned into "_".
std::string SafeName(std::string name);

// A fresh temporary folder named after the running test, removed afterwards.
class SlotFolder {
 public:
  SlotFolder();
  ~SlotFolder();
  SlotFolder(const SlotFolder&) = delete;
  SlotFolder& operator=(const SlotFolder&) = delete;

  fs::path Path(const std::string& name) const { return folder_ / name; }

  // The slot file `name` in this folder, holding `records`.
  core::SlotFile Write(const std::string& name,
                       const std::vector<std::pair<int, core::Record>>& records) const;

 private:
  fs::path folder_;
};

// What report-dump prints: the screen, the screen's own boxes ("@box" lines), then "@printer"
// and the printer copy when present.
std::string DumpText(const core::ResultsOutput& output);

std::string ReadText(const fs::path& path);

// The records of a readable slot description (what make-slot-file turns into a shipped slot
// file); none when the file is missing or not a description.
std::vector<std::pair<int, core::Record>> ReadDescription(const fs::path& path);

// Compares with the golden file `folder`/<stem>.txt; ORC_UPDATE_GOLDEN=1 rewrites it.
void ExpectGoldenIn(const fs::path& folder, const std::string& stem, const std::string& actual);

#ifdef ORC_TEST_DATA_DIR
// Compares with the golden file <stem>.txt beside the test (the family's test folder).
inline void ExpectGolden(const std::string& stem, const std::string& actual) {
  ExpectGoldenIn(ORC_TEST_DATA_DIR, stem, actual);
}
#endif

// The red lines of a report.
inline std::vector<std::string> RedLines(const core::Report& report) {
  return core::TextsInColor(report, core::kRed);
}

// The red text of a report read as one: its red lines joined (a long message wraps over
// several lines where its screen leaves it too little room).
inline std::string RedMessage(const core::Report& report) {
  std::string joined;
  for (const std::string& line : RedLines(report)) joined += line;
  return joined;
}

// Types `value` into every blank box from..to of `boxes` (indexed by box number), so a count
// larger than a fixture's finds each datum it announces typed: a blank inside it is refused.
inline void FillBlankBoxes(std::vector<std::string>& boxes, int from, int to,
                           const std::string& value) {
  for (int box = from; box <= to; ++box) {
    if (core::IsBlankBox(boxes.at(static_cast<size_t>(box))))
      boxes[static_cast<size_t>(box)] = value;
  }
}

// A table of limit cases' verdict: no fault where `box` is 0, else the fault at `box` in the
// words `message`.
inline testing::AssertionResult FaultIs(const std::optional<core::BoxFault>& fault, int box,
                                        const std::string& message) {
  if (box == 0) {
    if (!fault) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "refused: " << core::BoxFaultMessage(*fault);
  }
  if (!fault) return testing::AssertionFailure() << "accepted; expected box " << box;
  if (fault->box != box || core::BoxFaultMessage(*fault) != message) {
    return testing::AssertionFailure()
           << "box " << fault->box << " " << core::BoxFaultMessage(*fault) << "; expected box "
           << box << " " << message;
  }
  return testing::AssertionSuccess();
}

}  // namespace slot_test
