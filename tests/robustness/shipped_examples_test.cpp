// Every program's shipped worked example, as programs.manifest lists it beside its pages: the
// readable description (what make-slot-file turns into the shipped slot file) holds the
// records the entry screen writes, and each page given a golden report prints exactly that
// report on it, screen and printer copy as report-dump prints them.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "results_pages.h"
#include "slot_cases.h"
#include "support/slot_test_support.h"

namespace {

namespace fs = std::filesystem;
using report_dump::ListedProgram;

// One shipped example with the program that lists it.
struct ListedExample {
  const ListedProgram* listed;
  const report_dump::ShippedExample* example;
};

std::vector<ListedExample> EveryExample() {
  std::vector<ListedExample> all;
  for (const ListedProgram& listed : report_dump::ListedPrograms()) {
    for (const report_dump::ShippedExample& example : listed.examples) {
      all.push_back({&listed, &example});
    }
  }
  return all;
}

std::string ProgramName(const ListedProgram& listed) { return std::string(listed.name); }

// A test's name: the program and its example's file ("LINPROG0_gh5").
std::string ExampleName(const ListedExample& listed) {
  std::string stem = fs::path(listed.example->description).stem().string();
  for (char& c : stem) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return ProgramName(*listed.listed) + "_" + stem;
}

class ShippedExample : public testing::TestWithParam<ListedExample> {};

TEST(ShippedExamples, EveryListedProgramShipsOne) {
  for (const ListedProgram& listed : report_dump::ListedPrograms()) {
    EXPECT_FALSE(listed.examples.empty()) << ProgramName(listed);
  }
}

TEST_P(ShippedExample, HoldsTheEntryScreensRecords) {
  const report_dump::ShippedExample& example = *GetParam().example;
  const robustness::Records records =
      robustness::ReadDescription(fs::path(ORC_SOURCE_DIR) / example.description);
  ASSERT_FALSE(records.empty()) << example.description;
  // The slot file runs to its last record: the entry screen's count of 128-byte records.
  EXPECT_EQ(records.back().first, example.records) << example.description;
}

TEST_P(ShippedExample, DumpsAsTheGoldenReports) {
  const ListedProgram& listed = *GetParam().listed;
  const report_dump::ShippedExample& example = *GetParam().example;
  slot_test::SlotFolder folder;
  const core::SlotFile file = folder.Write(
      "example.dat", robustness::ReadDescription(fs::path(ORC_SOURCE_DIR) / example.description));
  int checked = 0;
  for (const auto& [screen, golden] : example.goldens) {
    const std::optional<core::ResultsPage> page = report_dump::FindResultsPage(listed.name, screen);
    ASSERT_TRUE(page.has_value()) << "no page " << screen << " on " << example.description;
    if (golden.empty()) continue;  // served by this example, its report not checked
    const fs::path path = fs::path(ORC_SOURCE_DIR) / golden;
    ASSERT_TRUE(fs::exists(path)) << path;
    EXPECT_EQ(slot_test::DumpText(page->compute(file)), slot_test::ReadText(path))
        << page->program << " " << screen << " on " << example.description << " differs from "
        << golden;
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no golden report for " << example.description;
}

INSTANTIATE_TEST_SUITE_P(EveryListedExample, ShippedExample, testing::ValuesIn(EveryExample()),
                         [](const testing::TestParamInfo<ListedExample>& info) {
                           return ExampleName(info.param);
                         });

}  // namespace
