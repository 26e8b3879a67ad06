/*
 * Checks that ParseSlotDescription turns '|'-separated text lines into numbered five-field
 * records, keeps every field's blanks, and skips comment and empty lines. On a line without
 * exactly five fields it returns a fault that gives that text line.
 */
#include "core/slot_description.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Records = std::vector<std::pair<int, core::Record>>;

TEST(SlotDescription, KeepsFieldsExactlyAndSkipsCommentsAndEmptyLines) {
  // The UTF-8 byte-order mark before '#' still leaves a comment line, and the CRLF's '\r' is not
  // kept in the last field.
  std::istringstream in("\xEF\xBB\xBF# header first\n 3||题目| 0| 3\r\n\n||||\n 2| 4|| x |\n");
  Records records;
  ASSERT_FALSE(core::ParseSlotDescription(in, records));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].first, 1);
  EXPECT_EQ(records[0].second, (core::Record{" 3", "", "题目", " 0", " 3"}));
  EXPECT_EQ(records[1].first, 2);
  EXPECT_EQ(records[1].second, (core::Record{"", "", "", "", ""}));
  EXPECT_EQ(records[2].second, (core::Record{" 2", " 4", "", " x ", ""}));
}

TEST(SlotDescription, NamesTheFirstLineThatIsNotARecord) {
  for (const char* text : {"1|2|3|4|5\n# ok\n1|2|3|4\n", "1|2|3|4|5\n\n1|2|3|4|5|6\n"}) {
    std::istringstream in(text);
    Records records;
    const auto fault = core::ParseSlotDescription(in, records);
    ASSERT_TRUE(fault) << text;
    EXPECT_EQ(fault->line, 3) << text;
  }
}

}  // namespace
