// The launcher's table against the suite's programs: every program with results pages (report-
// dump's table) is started by exactly one launch button, so a program added to the manifest
// cannot be left without its button.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "launcher/launch_table.h"
#include "results_pages.h"

namespace launcher {
namespace {

TEST(LaunchTableAndResultsPages, EveryListedProgramHasOneLaunchButton) {
  std::set<std::string> programs;
  for (const core::ResultsPage& page : report_dump::AllResultsPages()) {
    programs.insert(std::string(page.program));
  }
  ASSERT_FALSE(programs.empty());
  for (const std::string& program : programs) {
    const auto buttons =
        std::count_if(LaunchTable().begin(), LaunchTable().end(),
                      [&](const LaunchButton& b) { return SuiteProgramOf(b) == program; });
    EXPECT_EQ(buttons, 1) << program << " has results pages but " << buttons << " launch buttons";
  }
}

}  // namespace
}  // namespace launcher
