// The tests find an edition's results page through sheet_test::PageOf: an edition or a screen
// missing from its page function fails the test that looks for it, so a golden comparison is never
// skipped unseen.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>

#include "edition_test_support.h"

namespace spreadsheet {
namespace {

TEST(EditionPageLookup, AListedEditionGivesItsFirstPage) {
  const std::optional<WorkbookResultsPage> page = sheet_test::PageOf("NETPLAN1");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->screen, "Form2");  // the load, before the path buttons' pages
  const std::optional<WorkbookResultsPage> press = sheet_test::PageOf("NETPLAN1", "Form2_Command3");
  ASSERT_TRUE(press);
  EXPECT_EQ(press->screen, "Form2_Command3");
}

TEST(EditionPageLookup, AMissingEditionOrScreenFails) {
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(sheet_test::PageOf("NOSUCH1")), "NOSUCH1");
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(sheet_test::PageOf("LINPROG1", "Form9")), "Form9");
}

}  // namespace
}  // namespace spreadsheet
