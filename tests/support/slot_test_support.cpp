/*
 * Provides gtest helpers for slot-file tests. SlotFolder gives each test its own temporary folder,
 * named from the process id, suite and test, emptied when made and removed when destroyed, and
 * Write fills a slot file in it. DumpText flattens a results output into text, and ExpectGoldenIn
 * compares that text with a golden file. ReadDescription loads records from a slot description
 * file.
 */
#include "support/slot_test_support.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "core/slot_description.h"

namespace slot_test {

std::string SafeName(std::string name) {
  for (char& ch : name) {
    // The unsigned cast keeps bytes above 127 valid for isalnum. Any other character becomes '_',
    // so "orc_test_12_Slot.Write" becomes "orc_test_12_Slot_Write".
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

SlotFolder::SlotFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  folder_ = fs::temp_directory_path() / SafeName("orc_test_" + std::to_string(::getpid()) + "_" +
                                                 info->test_suite_name() + "_" + info->name());
  // Clears any leftover folder from an earlier run with the same pid and test names.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
}

SlotFolder::~SlotFolder() { fs::remove_all(folder_); }

core::SlotFile SlotFolder::Write(const std::string& name,
                                 const std::vector<std::pair<int, core::Record>>& records) const {
  core::SlotError error;
  auto file = core::SlotFile::Open(Path(name), &error);
  EXPECT_TRUE(file.has_value()) << error.message;
  const auto failure = file->Write(records);
  EXPECT_FALSE(failure.has_value()) << failure->message;
  return *file;
}

std::string DumpText(const core::ResultsOutput& output) {
  std::string text = core::ReportToText(output.screen);
  // The box lines must start on a line of their own after the screen text.
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += core::BoxLines(output);
  if (output.printer) {
    text += "@printer\n";
    text += core::ReportToText(*output.printer);
    if (!text.empty() && text.back() != '\n') text += '\n';
  }
  return text;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::vector<std::pair<int, core::Record>> ReadDescription(const fs::path& path) {
  std::vector<std::pair<int, core::Record>> records;
  std::ifstream in(path, std::ios::binary);
  // Empty when the file cannot be opened or when ParseSlotDescription reports a failure by
  // returning true.
  if (!in || core::ParseSlotDescription(in, records)) return {};
  return records;
}

void ExpectGoldenIn(const fs::path& folder, const std::string& stem, const std::string& actual) {
  const fs::path golden = folder / (stem + ".txt");
  // With ORC_UPDATE_GOLDEN set, the actual text first overwrites the golden file, so the
  // comparison below passes and the golden file is refreshed.
  if (std::getenv("ORC_UPDATE_GOLDEN")) {
    std::ofstream(golden, std::ios::binary) << actual;
  }
  // Stops the test when no golden file exists, instead of comparing against empty text.
  ASSERT_TRUE(fs::exists(golden)) << golden;
  EXPECT_EQ(actual, ReadText(golden)) << "golden " << golden;
}

}  // namespace slot_test
