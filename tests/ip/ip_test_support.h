// What the tests of INTPROG0's old solvers share: a slot file in a fresh temporary folder,
// the report as report-dump prints it, golden-file comparison, and the listed X items.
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
#include "ip/cutting_plane_method.h"
#include "ip/intprog_old_input.h"
#include "ip/intprog_old_types.h"

namespace ip_test {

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
              SafeName("ip_test_" + std::to_string(::getpid()) + "_" + info->test_suite_name() +
                       "_" + info->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~SlotFolder() { fs::remove_all(folder_); }
  SlotFolder(const SlotFolder&) = delete;
  SlotFolder& operator=(const SlotFolder&) = delete;

  fs::path Path(const std::string& name) const { return folder_ / name; }

  // The entry screen's save: Zghs5.dat holding `input`.
  core::SlotFile Write(const ip::OldIpInput& input) const {
    core::SlotError error;
    auto file = core::SlotFile::Open(Path("Zghs5.dat"), &error);
    EXPECT_TRUE(file.has_value()) << error.message;
    const auto failure = file->Write(ip::OldIpRecords(input));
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

// Compares with tests/ip/<stem>.txt; ORC_UPDATE_GOLDEN=1 rewrites it.
inline void ExpectGolden(const std::string& stem, const std::string& actual) {
  const fs::path golden = fs::path(ORC_TEST_DATA_DIR) / (stem + ".txt");
  if (std::getenv("ORC_UPDATE_GOLDEN")) {
    std::ofstream(golden, std::ios::binary) << actual;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden;
  EXPECT_EQ(actual, ReadText(golden)) << "golden " << golden;
}

// The decision variables that the report lists for a basis, in listing order.
inline std::vector<std::pair<int, double>> ListedX(const ip::BasisSnapshot& basis, int n0) {
  std::vector<std::pair<int, double>> x;
  for (int i = 1; i <= basis.m(); ++i) {
    if (ip::IsDecisionColumn(basis.rows[i].column, n0)) {
      x.emplace_back(basis.rows[i].column, basis.rows[i].value);
    }
  }
  return x;
}

inline std::string Join(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& t : texts) all += t + "\n";
  return all;
}

}  // namespace ip_test
