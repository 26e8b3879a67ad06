// What the method tests share: a slot file in a fresh temporary folder, the report as
// report-dump prints it, golden-file comparison, and a report's red lines.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/report.h"
#include "core/results_page.h"
#include "core/slot_file.h"

namespace slot_test {

namespace fs = std::filesystem;

inline std::string SafeName(std::string name) {
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

// A fresh temporary folder named after the running test, removed afterwards.
class SlotFolder {
 public:
  SlotFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() /
              SafeName("orc_test_" + std::to_string(::getpid()) + "_" + info->test_suite_name() +
                       "_" + info->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~SlotFolder() { fs::remove_all(folder_); }
  SlotFolder(const SlotFolder&) = delete;
  SlotFolder& operator=(const SlotFolder&) = delete;

  fs::path Path(const std::string& name) const { return folder_ / name; }

  // The slot file `name` in this folder, holding `records`.
  core::SlotFile Write(const std::string& name,
                       const std::vector<std::pair<int, core::Record>>& records) const {
    core::SlotError error;
    auto file = core::SlotFile::Open(Path(name), &error);
    EXPECT_TRUE(file.has_value()) << error.message;
    const auto failure = file->Write(records);
    EXPECT_FALSE(failure.has_value()) << failure->message;
    return *file;
  }

 private:
  fs::path folder_;
};

// What report-dump prints: the screen, then "@printer" and the printer copy when present.
inline std::string DumpText(const core::ResultsOutput& output) {
  std::string text = core::ReportToText(output.screen);
  if (!text.empty() && text.back() != '\n') text += '\n';
  if (output.printer) {
    text += "@printer\n";
    text += core::ReportToText(*output.printer);
    if (!text.empty() && text.back() != '\n') text += '\n';
  }
  return text;
}

inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Compares with the golden file <stem>.txt beside the test; ORC_UPDATE_GOLDEN=1 rewrites it.
inline void ExpectGolden(const std::string& stem, const std::string& actual) {
  const fs::path golden = fs::path(ORC_TEST_DATA_DIR) / (stem + ".txt");
  if (std::getenv("ORC_UPDATE_GOLDEN")) {
    std::ofstream(golden, std::ios::binary) << actual;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden;
  EXPECT_EQ(actual, ReadText(golden)) << "golden " << golden;
}

// The red lines of a report.
inline std::vector<std::string> RedLines(const core::Report& report) {
  return core::TextsInColor(report, core::kRed);
}

}  // namespace slot_test
