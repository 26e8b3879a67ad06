// Bad slot files fed to every results screen of the suite.
//
// House rule: bad input never crashes a program. Letters where numbers belong, counts beyond
// a program's limits and damaged slot files end in a report (a clear red line where the data
// cannot be used), never in a crash, a hang, an escaped exception or a sanitizer report.
//
// For each page of report-dump's table (results_pages.cpp) the test makes a fixed number of seeded
// cases:
//   - the program's shipped worked example with a few boxes or header counts replaced by
//     nasty texts (letters, "", "1E400", "NaN", "-32769", "2147483648", Chinese text, ...);
//   - random records of digits, signs, points, letters and relation signs, and empty files;
//   - damaged raw bytes: cut-off files, field counts of 0xFFFF, flipped and random bytes.
// Every case must show something (a report, or for a screen that computes into its boxes, a
// box's text), and no result may show a number that is not finite ("Inf", "NaN", in any case
// and with any sign) in the report, a box or the printer copy. The cases run in both the
// plain and the sanitizer build; a case that does not return is a fault of the method's own
// step caps.
//
// Set ORC_FUZZ_TRACE=1 to print each case before it runs (to find the case behind a crash),
// and ORC_FUZZ_SCALE=N to run N times as many cases (a longer search by hand).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "core/report.h"
#include "core/results_page.h"
#include "core/slot_file.h"
#include "lp/linprog_results.h"
#include "non_finite_text.h"
#include "results_pages.h"
#include "slot_cases.h"
#include "support/slot_test_support.h"

namespace core {
// Names a page in failure messages (instead of its bytes).
void PrintTo(const ResultsPage& page, std::ostream* os) {
  *os << page.program << " " << page.screen;
}
}  // namespace core

namespace {

namespace fs = std::filesystem;
using robustness::Maker;
using robustness::ReadDescription;
using robustness::Records;

// The shipped example of a page of the table; the "_printed" pages of this test use their
// screen's example.
const report_dump::ShippedExample* ExampleOf(const core::ResultsPage& page) {
  std::string_view screen = page.screen;
  constexpr std::string_view kPrinted = "_printed";
  if (screen.ends_with(kPrinted)) screen.remove_suffix(kPrinted.size());
  return report_dump::ShippedExampleOf(page.program, screen);
}

Records WorkedExample(const core::ResultsPage& page) {
  const report_dump::ShippedExample* example = ExampleOf(page);
  if (!example) return {};
  return ReadDescription(fs::path(ORC_SOURCE_DIR) / example->description);
}

// ---------------------------------------------------------------------------------------
// Files and running one case.

class Workspace {
 public:
  Workspace() {
    folder_ = fs::temp_directory_path() /
              ("orc_results_fuzz_" + std::to_string(static_cast<long>(::getpid())));
    fs::create_directories(folder_);
  }
  ~Workspace() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  fs::path Fresh(std::string_view name) const {
    const fs::path path = folder_ / (std::string(name) + ".dat");
    std::error_code ignored;
    fs::remove(path, ignored);
    return path;
  }

 private:
  fs::path folder_;
};

// Writes the records through SlotFile::Write; false when a record does not fit.
bool WriteRecords(const fs::path& path, const Records& records) {
  core::SlotError error;
  std::optional<core::SlotFile> file = core::SlotFile::Open(path, &error);
  return file && !file->Write(records);
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool TraceWanted() {
  const char* trace = std::getenv("ORC_FUZZ_TRACE");
  return trace && *trace && std::string_view(trace) != "0";
}

// A report with a non-blank line, a box with a non-blank text, or a refusal.
bool ShowsSomething(const core::ResultsOutput& output) {
  if (core::ReportToText(output.screen).find_first_not_of(" \n") != std::string::npos) return true;
  if (output.refusal && !output.refusal->message.empty()) return true;
  return std::any_of(output.boxes.begin(), output.boxes.end(), [](const auto& box) {
    return box.second.find_first_not_of(' ') != std::string::npos;
  });
}

// Runs the page on the file and checks what the house rule asks. `what` names the case in
// every failure message.
void RunCase(const core::ResultsPage& page, const fs::path& path, const std::string& what) {
  if (TraceWanted()) std::fprintf(stderr, "[fuzz] %s\n", what.c_str());
  core::SlotError error;
  const std::optional<core::SlotFile> file = core::SlotFile::Open(path, &error);
  ASSERT_TRUE(file) << what << ": " << error.message;
  try {
    const core::ResultsOutput output = page.compute(*file);
    EXPECT_TRUE(ShowsSomething(output)) << what << ": neither a report nor a box text";
    // A number beyond the data model must be refused, not carried into an answer of "Inf" or
    // "NaN". The case's own typed texts (in `what`) may be echoed and are passed over.
    EXPECT_EQ(robustness::NonFiniteShown(output, what), "")
        << what << ": a result is not a finite number\n"
        << slot_test::DumpText(output);
    if (TraceWanted()) {
      const std::vector<std::string> red = core::TextsInColor(output.screen, core::kRed);
      std::fprintf(stderr, "[fuzz]   -> %s\n", red.empty() ? "solved" : red.front().c_str());
    }
    if (output.printer) {
      EXPECT_FALSE(output.printer->empty()) << what << ": the printer copy is empty";
    }
  } catch (const std::exception& e) {
    ADD_FAILURE() << what << ": exception escaped: " << e.what();
  } catch (...) {
    ADD_FAILURE() << what << ": unknown exception escaped";
  }
}

// ---------------------------------------------------------------------------------------
// Every page of the table.

std::string PageName(const core::ResultsPage& page) {
  return std::string(page.program) + "_" + std::string(page.screen);
}

// LINPROG0's screens also run with the entry screen's print flag set, which the table's
// pages (and the slot file) leave out: those runs are pages of their own here.
std::vector<core::ResultsPage> Pages() {
  std::vector<core::ResultsPage> pages = report_dump::AllResultsPages();
  pages.push_back({"LINPROG0", "Form4_printed", [](const core::SlotFile& file) {
                     return lp::LinprogResults(lp::Solver::kBigM, file, true);
                   }});
  pages.push_back({"LINPROG0", "Form5_printed", [](const core::SlotFile& file) {
                     return lp::LinprogResults(lp::Solver::kCorrected, file, true);
                   }});
  pages.push_back({"LINPROG0", "Form9_printed", [](const core::SlotFile& file) {
                     return lp::LinprogResults(lp::Solver::kTableau, file, true);
                   }});
  pages.push_back({"LINPROG0", "Form12_printed", [](const core::SlotFile& file) {
                     return lp::LinprogResults(lp::Solver::kDisplay, file, true);
                   }});
  return pages;
}

TEST(ResultsFuzzSeeds, EveryPageHasItsWorkedExample) {
  for (const core::ResultsPage& page : Pages()) {
    const Records example = WorkedExample(page);
    EXPECT_FALSE(example.empty()) << PageName(page)
                                  << ": list the program's shipped example in results_pages.cpp";
  }
}

class ResultsFuzz : public testing::TestWithParam<core::ResultsPage> {};

// Cases per page and kind: enough to reach every reader and limit check, few enough that
// the sanitizer build stays well under a minute for the whole table.
constexpr int kMutatedCases = 160;
constexpr int kRandomCases = 60;
constexpr int kDamagedCases = 60;
constexpr int kDenseCases = 40;

int Scaled(int cases) {
  const char* scale = std::getenv("ORC_FUZZ_SCALE");
  const int factor = scale ? std::atoi(scale) : 1;
  return cases * std::clamp(factor, 1, 1000);
}

uint32_t PageSeed(const core::ResultsPage& page) {
  uint32_t h = 2166136261u;  // FNV-1a of the page name: the same cases on every run
  for (char c : PageName(page)) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

TEST_P(ResultsFuzz, WorkedExampleStillReports) {
  const core::ResultsPage& page = GetParam();
  const Records example = WorkedExample(page);
  ASSERT_FALSE(example.empty());
  Workspace work;
  const fs::path path = work.Fresh(PageName(page));
  ASSERT_TRUE(WriteRecords(path, example));
  RunCase(page, path, PageName(page) + " worked example");
}

TEST_P(ResultsFuzz, MutatedWorkedExamples) {
  const core::ResultsPage& page = GetParam();
  const Records example = WorkedExample(page);
  ASSERT_FALSE(example.empty());
  Workspace work;
  Maker maker(PageSeed(page));
  for (int i = 0; i < Scaled(kMutatedCases); ++i) {
    const auto [records, what] = maker.Mutated(example);
    const fs::path path = work.Fresh(PageName(page));
    ASSERT_TRUE(WriteRecords(path, records)) << what;
    RunCase(page, path, PageName(page) + " #" + std::to_string(i) + " " + what);
    if (HasFatalFailure()) return;
  }
}

TEST_P(ResultsFuzz, RandomRecordsAndEmptyFiles) {
  const core::ResultsPage& page = GetParam();
  const Records example = WorkedExample(page);
  Workspace work;
  RunCase(page, work.Fresh(PageName(page)), PageName(page) + " empty file");
  Maker maker(PageSeed(page) ^ 0x5eed0001u);
  for (int i = 0; i < Scaled(kRandomCases); ++i) {
    const auto [records, what] = maker.RandomRecords(static_cast<int>(example.size()));
    const fs::path path = work.Fresh(PageName(page));
    ASSERT_TRUE(WriteRecords(path, records)) << what;
    RunCase(page, path, PageName(page) + " #" + std::to_string(i) + " " + what);
    if (HasFatalFailure()) return;
  }
}

TEST_P(ResultsFuzz, DenseProblemsAtTheLimits) {
  const core::ResultsPage& page = GetParam();
  const Records example = WorkedExample(page);
  ASSERT_FALSE(example.empty());
  const bool relations = ExampleOf(page)->relations;
  Workspace work;
  Maker maker(PageSeed(page) ^ 0x5eed0003u);
  for (int i = 0; i < Scaled(kDenseCases); ++i) {
    const auto [records, what] = maker.Dense(example, relations);
    const fs::path path = work.Fresh(PageName(page));
    ASSERT_TRUE(WriteRecords(path, records)) << what;
    RunCase(page, path, PageName(page) + " #" + std::to_string(i) + " " + what);
    if (HasFatalFailure()) return;
  }
}

TEST_P(ResultsFuzz, DamagedBytes) {
  const core::ResultsPage& page = GetParam();
  const Records example = WorkedExample(page);
  ASSERT_FALSE(example.empty());
  Workspace work;
  const fs::path unmutated = work.Fresh(PageName(page) + "_unmutated");
  ASSERT_TRUE(WriteRecords(unmutated, example));
  const std::vector<uint8_t> bytes = ReadBytes(unmutated);
  Maker maker(PageSeed(page) ^ 0x5eed0002u);
  for (int i = 0; i < Scaled(kDamagedCases); ++i) {
    const auto [damaged, what] = maker.Damaged(bytes);
    const fs::path path = work.Fresh(PageName(page));
    WriteBytes(path, damaged);
    RunCase(page, path, PageName(page) + " #" + std::to_string(i) + " " + what);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryResultsScreen, ResultsFuzz, testing::ValuesIn(Pages()),
                         [](const testing::TestParamInfo<core::ResultsPage>& info) {
                           return PageName(info.param);
                         });

// ---------------------------------------------------------------------------------------
// Faults the cases above found, each kept as a named case: the worked example of a page
// with the boxes that broke it.

using Changes = std::vector<std::tuple<int, int, std::string>>;  // (record, field 1..5, text)

// The page on its worked example with `changes` made, into `output`.
void ComputeChanged(std::string_view program, std::string_view screen, const Changes& changes,
                    const std::string& name, std::optional<core::ResultsOutput>& output) {
  const std::optional<core::ResultsPage> page = report_dump::FindResultsPage(program, screen);
  ASSERT_TRUE(page.has_value());
  Records records = WorkedExample(*page);
  ASSERT_FALSE(records.empty());
  for (const auto& [record, field, text] : changes) {
    ASSERT_LE(record, static_cast<int>(records.size()));
    records[static_cast<size_t>(record - 1)].second[static_cast<size_t>(field - 1)] = text;
  }
  Workspace work;
  const fs::path path = work.Fresh(name);
  ASSERT_TRUE(WriteRecords(path, records));
  core::SlotError error;
  const std::optional<core::SlotFile> file = core::SlotFile::Open(path, &error);
  ASSERT_TRUE(file) << error.message;
  output = page->compute(*file);
}

struct Regression {
  const char* name;
  std::string_view program;
  std::string_view screen;
  Changes changes;
  std::string red;  // the red line the report must now end with
};

void PrintTo(const Regression& c, std::ostream* os) { *os << c.name; }

std::vector<Regression> Regressions() {
  // clang-format off
  return {
      // The equality grid once took any finite number: 1E308 as a cost printed "Inf" as the
      // optimum, -1E308 in a row "NaN".
      {"equality_grid_cost_1E308_cutting_planes", "INTPROG0", "Form4", {{2, 4, "1E308"}},
       "第4个目标函数系数必须是 -1E15 到 1E15 之间的数（输入的是“1E308”）"},
      {"equality_grid_cost_1E308_branching", "INTPROG0", "Form5", {{2, 2, "1E308"}},
       "第2个目标函数系数必须是 -1E15 到 1E15 之间的数（输入的是“1E308”）"},
      {"equality_grid_row_minus_1E308_cutting_planes", "INTPROG0", "Form4", {{6, 2, "-1E308"}},
       "约束方程矩阵第1行第2列必须是 -1E15 到 1E15 之间的数（输入的是“-1E308”）"},
      {"equality_grid_row_minus_1E308_branching", "INTPROG0", "Form5", {{10, 1, "-1E308"}},
       "约束方程矩阵第2行第1列必须是 -1E15 到 1E15 之间的数（输入的是“-1E308”）"},
      {"equality_grid_single_range_cost_branching", "INTPROG0", "Form5", {{2, 1, "3.4E38"}},
       "第1个目标函数系数必须是 -1E15 到 1E15 之间的数（输入的是“3.4E38”）"},
      // A damaged sense field was read as minimise: the maximisation example reported 求极小,
      // F = 0 on every page.
      {"linprog_sense_nan_bigm", "LINPROG0", "Form4", {{1, 5, "NaN"}},
       "求极大/求极小标志必须是 -1 到 1 的整数（输入的是“NaN”）"},
      {"linprog_sense_letters_corrected", "LINPROG0", "Form5", {{1, 5, "12abc"}},
       "求极大/求极小标志必须是 -1 到 1 的整数（输入的是“12abc”）"},
      {"linprog_sense_nan_tableau", "LINPROG0", "Form9", {{1, 5, "NaN"}},
       "求极大/求极小标志必须是 -1 到 1 的整数（输入的是“NaN”）"},
      {"linprog_sense_letters_display", "LINPROG0", "Form12", {{1, 5, "12abc"}},
       "求极大/求极小标志必须是 -1 到 1 的整数（输入的是“12abc”）"},
      // A damaged equal-interval flag was read as unequal spacing.
      {"forecast_flag_letters", "FORECAST0", "Form4", {{1, 2, "12abc"}},
       "等间隔采样标志必须是 -1E15 到 1E15 之间的数（输入的是“12abc”）"},
      {"forecast_flag_nan", "FORECAST0", "Form4", {{1, 2, "NaN"}},
       "等间隔采样标志必须是 -1E15 到 1E15 之间的数（输入的是“NaN”）"},
      {"forecast_flag_infinity", "FORECAST0", "Form4", {{1, 2, "Infinity"}},
       "等间隔采样标志必须是 -1E15 到 1E15 之间的数（输入的是“Infinity”）"},
  };
  // clang-format on
}

class ResultsRegression : public testing::TestWithParam<Regression> {};

TEST_P(ResultsRegression, RefusedWithARedLine) {
  const Regression& c = GetParam();
  std::optional<core::ResultsOutput> computed;
  ASSERT_NO_FATAL_FAILURE(ComputeChanged(c.program, c.screen, c.changes, c.name, computed));
  const core::ResultsOutput& output = *computed;
  const std::vector<std::string> red = core::TextsInColor(output.screen, core::kRed);
  ASSERT_FALSE(red.empty()) << core::ReportToText(output.screen);
  EXPECT_EQ(red.back(), c.red);
  // No non-finite number shown but the texts the case stored, echoed in the refusal.
  std::string typed;
  for (const auto& [record, field, text] : c.changes) typed += text + " ";
  EXPECT_EQ(robustness::NonFiniteShown(output, typed), "") << slot_test::DumpText(output);
  EXPECT_FALSE(output.printer.has_value());
}

INSTANTIATE_TEST_SUITE_P(FoundFaults, ResultsRegression, testing::ValuesIn(Regressions()),
                         [](const testing::TestParamInfo<Regression>& info) {
                           return std::string(info.param.name);
                         });

// Inputs whose results came out as "Inf" or "NaN": on the worked example with these boxes
// the page must show finite numbers or a refusal.
struct NonFiniteFault {
  const char* name;
  std::string_view program;
  std::string_view screen;
  Changes changes;
};

void PrintTo(const NonFiniteFault& c, std::ostream* os) { *os << c.name; }

std::vector<NonFiniteFault> NonFiniteFaults() {
  // clang-format off
  return {
      // S = 1E-300 is above 0 but 0 in single precision: sqrt(D·H/2/S) divided by zero.
      {"quick_order_cost_below_single_precision", "STOCKAN", "Form3_Command3",
       {{2, 1, "7"}, {2, 2, "1E-300"}, {2, 3, "0.5"}}},
      // A tiny A under a huge B: the larger root B/A lies beyond double.
      {"quadratic_tiny_a_huge_b", "EQSOLVE", "Form5", {{2, 1, "1E-300"}, {2, 2, "1E15"}, {2, 3, "7"}}},
      // Equity 1E-45 is not 0 in single precision, but net profit / equity lies beyond it.
      {"ratio_divisor_below_single_range", "INVEVAL", "Form2", {{3, 3, "1E-45"}}},
      // [0, 1E-45]: the drawing scale 10000 / length was beyond single precision, so the
      // rows were drawn at "inf" and "-nan".
      {"golden_interval_below_single_scale", "EQSOLVE", "Form2", {{2, 1, "0"}, {2, 2, "1E-45"}}},
  };
  // clang-format on
}

class ResultsNonFinite : public testing::TestWithParam<NonFiniteFault> {};

TEST_P(ResultsNonFinite, ShowsOnlyFiniteNumbers) {
  const NonFiniteFault& c = GetParam();
  std::optional<core::ResultsOutput> computed;
  ASSERT_NO_FATAL_FAILURE(ComputeChanged(c.program, c.screen, c.changes, c.name, computed));
  const core::ResultsOutput& output = *computed;
  EXPECT_TRUE(ShowsSomething(output));
  EXPECT_EQ(robustness::NonFiniteShown(output, ""), "") << slot_test::DumpText(output);
}

INSTANTIATE_TEST_SUITE_P(FoundFaults, ResultsNonFinite, testing::ValuesIn(NonFiniteFaults()),
                         [](const testing::TestParamInfo<NonFiniteFault>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
