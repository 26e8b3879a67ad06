// Every program's shipped worked example, listed beside its pages in report-dump's table
// (results_pages.cpp): the readable description (what make-slot-file turns into the shipped
// slot file) holds the records the entry screen writes, and each page given a golden report
// prints exactly that report on it, screen and printer copy as report-dump prints them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "results_pages.h"
#include "slot_cases.h"
#include "support/slot_test_support.h"

namespace {

namespace fs = std::filesystem;
using report_dump::ListedProgram;

std::string ProgramName(const ListedProgram& listed) {
  const auto pages = listed.pages();
  return pages.empty() ? std::string("(no pages)") : std::string(pages.front().program);
}

class ShippedExample : public testing::TestWithParam<ListedProgram> {};

TEST_P(ShippedExample, HoldsTheEntryScreensRecords) {
  const report_dump::ShippedExample& example = GetParam().example;
  const robustness::Records records =
      robustness::ReadDescription(fs::path(ORC_SOURCE_DIR) / example.description);
  ASSERT_FALSE(records.empty()) << example.description;
  // The slot file runs to its last record: the entry screen's count of 128-byte records.
  EXPECT_EQ(records.back().first, example.records) << example.description;
}

TEST_P(ShippedExample, DumpsAsTheGoldenReports) {
  const ListedProgram& listed = GetParam();
  const report_dump::ShippedExample& example = listed.example;
  ASSERT_FALSE(example.goldens.empty()) << "no golden report for " << example.description;
  slot_test::SlotFolder folder;
  const core::SlotFile file = folder.Write(
      "example.dat", robustness::ReadDescription(fs::path(ORC_SOURCE_DIR) / example.description));
  const auto pages = listed.pages();
  for (const auto& [screen, golden] : example.goldens) {
    const core::ResultsPage* page = nullptr;
    for (const core::ResultsPage& p : pages) {
      if (p.screen == screen) page = &p;
    }
    ASSERT_NE(page, nullptr) << "no page " << screen << " for " << golden;
    const fs::path path = fs::path(ORC_SOURCE_DIR) / golden;
    ASSERT_TRUE(fs::exists(path)) << path;
    EXPECT_EQ(slot_test::DumpText(page->compute(file)), slot_test::ReadText(path))
        << page->program << " " << screen << " on " << example.description << " differs from "
        << golden;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryListedProgram, ShippedExample,
                         testing::ValuesIn(report_dump::ListedPrograms()),
                         [](const testing::TestParamInfo<ListedProgram>& info) {
                           return ProgramName(info.param) + "_" + std::to_string(info.index);
                         });

}  // namespace
