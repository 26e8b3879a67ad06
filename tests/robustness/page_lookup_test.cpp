// report-dump's lookups: a page is found among its own program's page functions, and a
// workbook page only for an edition; each finds what the whole table lists, and nothing for
// a name the table does not list.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/program_manifest.h"
#include "manifest_pages.h"
#include "results_pages.h"

namespace {

TEST(PageLookup, FindsEveryListedPageAsTheTableListsIt) {
  ASSERT_FALSE(report_dump::AllResultsPages().empty());
  for (const core::ResultsPage& listed : report_dump::AllResultsPages()) {
    const std::string name = std::string(listed.program) + " " + std::string(listed.screen);
    const std::optional<core::ResultsPage> found =
        report_dump::FindResultsPage(listed.program, listed.screen);
    ASSERT_TRUE(found.has_value()) << name;
    EXPECT_EQ(found->program, listed.program) << name;
    EXPECT_EQ(found->screen, listed.screen) << name;
    EXPECT_EQ(found->compute, listed.compute) << name;
  }
}

// The lookup reads only the named program's page functions: each lists its program's pages.
TEST(PageLookup, EachProgramsFunctionsListOnlyItsOwnPages) {
  ASSERT_FALSE(report_dump::PagesOfListedPrograms().empty());
  for (const report_dump::ManifestPages& listed : report_dump::PagesOfListedPrograms()) {
    for (const core::ResultsPage& page : listed.pages()) {
      EXPECT_EQ(page.program, listed.program) << page.screen;
    }
  }
}

TEST(PageLookup, FindsNothingForAnUnlistedName) {
  EXPECT_FALSE(report_dump::FindResultsPage("LINPROG0", "Form99").has_value());
  EXPECT_FALSE(report_dump::FindResultsPage("NOSUCHPROG", "Form9").has_value());
  EXPECT_FALSE(report_dump::FindResultsPage("", "").has_value());
  // A screen of one program is not found under another program's name.
  EXPECT_FALSE(report_dump::FindResultsPage("LINPROG1", "Form9").has_value());
}

TEST(PageLookup, WorkbookPagesAreFoundForEditionsOnly) {
  ASSERT_FALSE(report_dump::ListedWorkbookPages().empty());
  for (const report_dump::ListedWorkbookPage& listed : report_dump::ListedWorkbookPages()) {
    const std::string name =
        std::string(listed.page.program) + " " + std::string(listed.page.screen);
    const core::manifest::Program* program = core::manifest::FindProgram(listed.page.program);
    ASSERT_NE(program, nullptr) << name;
    EXPECT_EQ(program->kind, core::manifest::ProgramKind::kEdition) << name;
    const report_dump::ListedWorkbookPage* found =
        report_dump::FindWorkbookPage(listed.page.program, listed.page.screen);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found->page.program, listed.page.program) << name;
    EXPECT_EQ(found->page.screen, listed.page.screen) << name;
    // Not under a program that is no edition.
    EXPECT_EQ(report_dump::FindWorkbookPage("LINPROG0", listed.page.screen), nullptr) << name;
  }
  EXPECT_EQ(report_dump::FindWorkbookPage("NOSUCHPROG", "Form2"), nullptr);
}

}  // namespace
