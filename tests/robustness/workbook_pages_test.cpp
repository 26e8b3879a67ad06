// The spreadsheet editions' results pages (report-dump's workbook list): each example
// workbook dumps as its golden report, and every page survives damaged worksheets (counts
// beyond the limits, letters, huge and negative numbers, empty cells, error values, random
// sheets) with a report, never a crash, and never with a result shown as "Inf" or "NaN".
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/program_manifest.h"
#include "core/report.h"
#include "non_finite_text.h"
#include "results_pages.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "spreadsheet/workbook/sheet_description.h"
#include "support/slot_test_support.h"

namespace {

namespace fs = std::filesystem;
using report_dump::ListedWorkbookPage;

std::string Name(const ListedWorkbookPage& listed) {
  return std::string(listed.page.program) + "_" + std::string(listed.page.screen);
}

class WorkbookPage : public testing::TestWithParam<ListedWorkbookPage> {};

TEST_P(WorkbookPage, TheExampleDumpsAsItsGolden) {
  const ListedWorkbookPage& listed = GetParam();
  sheet::MemoryWorkbookApp app;
  sheet::OpenedWorkbook opened =
      app.open((fs::path(ORC_SOURCE_DIR) / listed.example).string(), sheet::Visibility::kHidden);
  ASSERT_TRUE(opened.workbook) << opened.message;
  const core::ResultsOutput out = listed.page.compute(*opened.workbook);
  EXPECT_EQ(slot_test::DumpText(out), slot_test::ReadText(fs::path(ORC_SOURCE_DIR) / listed.golden))
      << Name(listed);
  EXPECT_EQ(robustness::NonFiniteShown(out, ""), "") << Name(listed);
}

// clang-format off
const char* const kNastyTexts[] = {
    "", " ", "abc", "12abc", "1E400", "-1E400", "1E15", "-1E15", "1E16", "-1", "0", "-0", "0.5",
    "2.5", "3", "19", "20", "21", "22", "52", "53", "64", "65", "99999", "-99999", "32768",
    "1.#INF", "NaN", "１２", "1,5", "--1", "1e-300",
};
// clang-format on

TEST_P(WorkbookPage, DamagedWorksheetsGiveAReport) {
  const ListedWorkbookPage& listed = GetParam();
  const std::optional<sheet::SheetDescription> example =
      sheet::ReadSheetDescription((fs::path(ORC_SOURCE_DIR) / listed.example).string());
  ASSERT_TRUE(example);
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> row(1, 30), column(1, 24),
      nasty(0, std::size(kNastyTexts) - 1);
  std::uniform_real_distribution<double> number(-1e6, 1e6);
  std::uniform_int_distribution<size_t> error(0, sheet::kErrorTexts.size() - 1);
  for (int trial = 0; trial < 400; ++trial) {
    // From the example (most trials) or from an empty sheet; then up to 12 cells damaged,
    // the count cells A2 and B2 often among them.
    std::vector<sheet::CellValue> cells;
    if (trial % 5 != 0) cells = example->cells;
    std::string typed;  // the texts written into the sheet, which a report may echo
    const int damage = 1 + trial % 12;
    for (int d = 0; d < damage; ++d) {
      sheet::CellValue cell;
      cell.row = d < 2 && trial % 3 == 0 ? 2 : row(random);
      cell.column = d < 2 && trial % 3 == 0 ? d + 1 : column(random);
      if (trial % 4 == 1) {
        cell.isNumber = true;
        cell.number = number(random);
      } else if (trial % 4 == 3 && d % 2 == 0) {
        cell.isError = true;  // the cell of a formula that failed
        cell.text = sheet::kErrorTexts[error(random)];
      } else {
        cell.text = kNastyTexts[nasty(random)];
        typed += " " + cell.text;
      }
      cells.push_back(cell);
    }
    sheet::MemoryWorkbookApp app;
    ASSERT_EQ(app.create("DAMAGED.XLS", cells), "");
    sheet::OpenedWorkbook opened = app.open("DAMAGED.XLS", sheet::Visibility::kHidden);
    ASSERT_TRUE(opened.workbook);
    const core::ResultsOutput out = listed.page.compute(*opened.workbook);
    EXPECT_FALSE(core::ReportToText(out.screen).empty()) << Name(listed) << " trial " << trial;
    EXPECT_EQ(robustness::NonFiniteShown(out, typed), "")
        << Name(listed) << " trial " << trial << " typed:" << typed;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWorkbookPage, WorkbookPage,
                         testing::ValuesIn(report_dump::ListedWorkbookPages()),
                         [](const testing::TestParamInfo<ListedWorkbookPage>& info) {
                           return Name(info.param);
                         });

TEST(WorkbookPages, EveryEditionPageIsListed) {
  EXPECT_EQ(report_dump::ListedWorkbookPages().size(), report_dump::AllWorkbookPages().size());
  // Every edition of the manifest has pages.
  for (const core::manifest::Program& program : core::manifest::Programs()) {
    if (program.kind != core::manifest::ProgramKind::kEdition) continue;
    EXPECT_TRUE(std::any_of(report_dump::AllWorkbookPages().begin(),
                            report_dump::AllWorkbookPages().end(),
                            [&](const auto& page) { return page.program == program.name; }))
        << program.name << " lists no page";
  }
}

}  // namespace
