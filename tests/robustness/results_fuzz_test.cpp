// Bad slot files fed to every results screen of the suite.
//
// House rule: bad input never crashes a program. Letters where numbers belong, counts beyond
// a program's limits and damaged slot files end in a report (a clear red line where the data
// cannot be used), never in a crash, a hang, an escaped exception or a sanitizer report.
//
// For each page of report-dump's table the test makes a fixed number of seeded cases:
//   - the program's shipped worked example with a few boxes or header counts replaced by
//     nasty texts (letters, "", "1E400", "NaN", "-32769", "2147483648", Chinese text, ...);
//   - random records of digits, signs, points, letters and relation signs, and empty files;
//   - damaged raw bytes: cut-off files, field counts of 0xFFFF, flipped and random bytes.
// Every case must give a non-empty screen report. The cases run in both the plain and the
// sanitizer build; a case that does not return is a fault of the method's own step caps.
//
// Set ORC_FUZZ_TRACE=1 to print each case before it runs (to find the case behind a crash),
// and ORC_FUZZ_SCALE=N to run N times as many cases (a longer search by hand).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/number_text.h"
#include "core/report.h"
#include "core/results_page.h"
#include "core/slot_file.h"
#include "lp/linprog_results.h"
#include "results_pages.h"

namespace core {
// Names a page in failure messages (instead of its bytes).
void PrintTo(const ResultsPage& page, std::ostream* os) { *os << page.program << " " << page.screen; }
}  // namespace core

namespace {

namespace fs = std::filesystem;
using Records = std::vector<std::pair<int, core::Record>>;

// ---------------------------------------------------------------------------------------
// The worked examples, read from the descriptions that make-slot-file turns into the
// shipped slot files (same format: "#" comments, empty lines skipped, five "|" fields).

bool ParseDescriptionLine(const std::string& line, core::Record& record) {
  size_t start = 0;
  for (int field = 0; field < 5; ++field) {
    const size_t bar = line.find('|', start);
    if (field < 4) {
      if (bar == std::string::npos) return false;
      record[field] = line.substr(start, bar - start);
      start = bar + 1;
    } else {
      if (bar != std::string::npos) return false;
      record[field] = line.substr(start);
    }
  }
  return true;
}

Records ReadDescription(const fs::path& path) {
  Records records;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (line.empty() || line[0] == '#') continue;
    core::Record record;
    if (!ParseDescriptionLine(line, record)) return {};
    records.emplace_back(static_cast<int>(records.size()) + 1, std::move(record));
  }
  return records;
}

struct Seed {
  std::string_view program;
  std::string_view screen;
  std::string_view description;  // relative to the source tree
  bool relations = false;  // a 30-box grid: row i's relation in box 30i+n+1 (gh, Zgh files)
};

// Every results screen and the worked example its program ships.
constexpr Seed kSeeds[] = {
    {"DYNPROG", "Form4", "src/dp/dynprog/data/DT5.txt"},
    {"INVESTALLOC", "Form4", "src/dp/investalloc/data/investalloc5.txt"},
    {"CARGOLOAD", "Form4", "src/dp/cargoload/data/CARGOLOAD5.txt"},
    {"LOTSIZE", "Form4", "src/dp/lotsize/data/LOTSIZE5.txt"},
    {"LINPROG0", "Form4", "src/lp/linprog0/data/gh5.txt", true},
    {"LINPROG0", "Form5", "src/lp/linprog0/data/gh5.txt", true},
    {"LINPROG0", "Form9", "src/lp/linprog0/data/gh5.txt", true},
    {"LINPROG0", "Form12", "src/lp/linprog0/data/gh5.txt", true},
    {"LINPROG0", "Form4_printed", "src/lp/linprog0/data/gh5.txt", true},
    {"LINPROG0", "Form5_printed", "src/lp/linprog0/data/gh5.txt", true},
    {"LINPROG0", "Form9_printed", "src/lp/linprog0/data/gh5.txt", true},
    {"LINPROG0", "Form12_printed", "src/lp/linprog0/data/gh5.txt", true},
    {"INTPROG0", "Form4", "src/ip/intprog0/data/Zghs5.txt"},
    {"INTPROG0", "Form5", "src/ip/intprog0/data/Zghs5.txt"},
    {"INTPROG0", "Form9", "src/ip/intprog0/data/Zgh5.txt", true},
    {"INTPROG0", "Form10", "src/ip/intprog0/data/Zgh5.txt", true},
    {"INTPROG0", "Form11", "src/ip/intprog0/data/Zgh5.txt", true},
};

const Seed* FindSeed(const core::ResultsPage& page) {
  for (const Seed& seed : kSeeds) {
    if (seed.program == page.program && seed.screen == page.screen) return &seed;
  }
  return nullptr;
}

Records WorkedExample(const core::ResultsPage& page) {
  const Seed* seed = FindSeed(page);
  if (!seed) return {};
  return ReadDescription(fs::path(ORC_SOURCE_DIR) / seed->description);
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
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool TraceWanted() {
  const char* trace = std::getenv("ORC_FUZZ_TRACE");
  return trace && *trace && std::string_view(trace) != "0";
}

bool MentionsNonFinite(std::string what) {
  std::transform(what.begin(), what.end(), what.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return what.find("nan") != std::string::npos || what.find("inf") != std::string::npos;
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
    const std::string text = core::ReportToText(output.screen);
    EXPECT_NE(text.find_first_not_of(" \n"), std::string::npos)
        << what << ": the screen report is empty";
    // A number beyond the data model must be refused, not carried into an answer of
    // "Inf" or "NaN" (which the reports never print on purpose). A case that typed such a
    // text may see it echoed, so it is not judged here.
    if (!MentionsNonFinite(what)) {
      for (const char* printed : {" NaN", " Inf", "-Inf"}) {
        EXPECT_EQ(text.find(printed), std::string::npos)
            << what << ": the report prints \"" << printed << "\"\n" << text;
      }
    }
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

std::string Describe(const Records& records) {
  std::string out;
  for (const auto& [n, record] : records) {
    bool empty = true;
    for (const std::string& field : record) empty = empty && field.empty();
    if (empty) continue;
    out += " r" + std::to_string(n) + "=[";
    for (int f = 0; f < 5; ++f) out += (f ? "|" : "") + record[f];
    out += "]";
  }
  return out;
}

// ---------------------------------------------------------------------------------------
// Case makers. Every text comes from the test's own generator with a fixed seed.

// Texts that have broken number readers before: letters, blanks, lone signs, values beyond
// double, single and 16/32-bit ranges, NaN, Chinese text.
const std::vector<std::string> kNastyTexts = {
    "a",       "x1",     "abc",        "",          " ",         "-",          "+",
    ".",       "1E400",  "-1E400",     "1E-400",    "NaN",       "nan",        "inf",
    "-inf",    "999999999", "-32769",  "32768",     "32767",     "-32768",     "2147483648",
    "-2147483649", "0",  "-1",         "0.5",       "-0.5",      "1.5",        "1E308",
    "-1E308",  "1D5",    "五",          "中文文字",   "1,5",       "1 2",        "\t",
    "65535",   "65536",  "1E9",        "3.4E38",    "-3.4E38",   "1E-45",      "4.5",
    "1E15",    "1E16",   "0.0000001",  "<",         ">",         "=",          "<=",
    "9.99999E14", "123456789012345678901234567890",
};

// Counts for the header: beyond every limit, just beyond, at it, fractions, letters.
const std::vector<std::string> kCountTexts = {
    "99999", "1E9", "2147483648", "65536", "32768", "-1", "0", "1", "2", "3", "5", "18",
    "19",    "20",  "21",         "22",    "23",    "27", "28", "29", "30", "31", "64",
    "65",    "95",  "96",         "100",   "139",   "400", "690", "1E400", "NaN", "2.5",
    "abc",   "",    " ",          "-0",    "0.4",   "五"};

// Numbers that are valid but awkward: tiny, fractional, large within the limits.
const std::vector<std::string> kOddNumbers = {
    "0.001", "1E-5", "0.333333", "7.5", "-0.25", "1E5", "99999", "1E10", "-1E10", "1E14",
    "0.1", "2.675", "1E-9", "-0", "+3", ".5", "5.", "1e2", "1d2"};

class Maker {
 public:
  explicit Maker(uint32_t seed) : rng_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  template <typename T>
  const T& Pick(const std::vector<T>& from) {
    return from[static_cast<size_t>(Int(0, static_cast<int>(from.size()) - 1))];
  }

  // A plausible number text: a small whole number, a decimal, or a relation sign.
  std::string SmallNumber() {
    switch (Int(0, 6)) {
      case 0: return std::to_string(Int(-3, 3));
      case 1: return std::to_string(Int(0, 12));
      case 2: return std::to_string(Int(-20, 40));
      case 3: return std::to_string(Int(-9, 9)) + "." + std::to_string(Int(0, 99));
      case 4: return std::string(1, "<>="[Int(0, 2)]);
      case 5: return Pick(kOddNumbers);
      default: return "";
    }
  }

  // Random characters from digits, signs, points, exponents, letters, blanks and Chinese.
  std::string RandomText() {
    static const std::vector<std::string> kPieces = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-", ".", "E", "e",
        "D", "a", "x", " ", "<", ">", "=", "\t", "中", "五", ",", "9"};
    std::string text;
    const int length = Int(0, 9);
    for (int i = 0; i < length; ++i) text += Pick(kPieces);
    return text;
  }

  // The worked example with one to four boxes or header fields replaced (now and then many
  // more, so that several bad texts meet in one problem).
  std::pair<Records, std::string> Mutated(const Records& example) {
    Records records = example;
    std::vector<std::pair<size_t, int>> filled;  // (record index, field) of the example's data
    for (size_t r = 1; r < records.size(); ++r) {
      for (int f = 0; f < 5; ++f) {
        if (!records[r].second[f].empty()) filled.emplace_back(r, f);
      }
    }
    std::string what = "mutated:";
    const int changes = Chance(0.15) ? Int(5, 30) : Int(1, 4);
    for (int i = 0; i < changes; ++i) {
      size_t r = 0;
      int f = 0;
      std::string text;
      if (Chance(0.3)) {  // a header field: counts, title, flags
        f = Int(0, 4);
        text = f == 2 ? (Chance(0.5) ? "中文标题文字" : RandomText()) : Pick(kCountTexts);
      } else {
        if (!filled.empty() && Chance(0.7)) {
          std::tie(r, f) = filled[static_cast<size_t>(Int(0, static_cast<int>(filled.size()) - 1))];
        } else {
          r = static_cast<size_t>(Int(1, static_cast<int>(records.size()) - 1));
          f = Int(0, 4);
        }
        text = Chance(0.65) ? Pick(kNastyTexts) : SmallNumber();
      }
      records[r].second[f] = text;
      what += " r" + std::to_string(r + 1) + ".sy" + std::to_string(f + 1) + "=\"" + text + "\"";
    }
    return {records, what};
  }

  // Records of random texts: plausible numbers most of the time, so the methods run on them.
  std::pair<Records, std::string> RandomRecords(int exampleRecords) {
    Records records;
    const int count = Int(1, exampleRecords + 2);
    const bool plausible = Chance(0.6);
    for (int n = 1; n <= count; ++n) {
      core::Record record;
      for (int f = 0; f < 5; ++f) {
        if (n == 1 && (f == 0 || f == 1 || f == 4) && plausible) {
          record[f] = std::to_string(Int(0, 8));
        } else if (n == 1 && f == 2) {
          record[f] = Chance(0.5) ? "标题" : "";
        } else if (Chance(0.35)) {
          record[f] = "";
        } else {
          record[f] = plausible && Chance(0.85) ? SmallNumber() : RandomText();
        }
      }
      records.emplace_back(n, std::move(record));
    }
    return {records, "random records:" + Describe(records)};
  }

  // The example's header with counts at, near and beyond the programs' limits, and every
  // box filled densely with small numbers: big problems that the methods really solve.
  std::pair<Records, std::string> Dense(const Records& example, bool relations) {
    static const std::vector<int> kCounts = {1,  2,  3,  4,  5,  8,  13, 14, 15, 18,
                                             19, 20, 21, 22, 23, 28, 29, 40, 41, 64, 65, 95, 96};
    Records records = example;
    const int n = Chance(0.5) ? Pick(kCounts) : Int(1, 8);
    const int m = Chance(0.5) ? Pick(kCounts) : Int(1, 8);
    core::Record& header = records[0].second;
    header[0] = std::to_string(n);
    header[1] = std::to_string(m);
    if (header[4] == example[0].second[0] && !relations) header[4] = header[0];
    // The old integer grid's N0 (a number 1 or more in sy4): up to N, or beyond it.
    if (!relations && core::ParseNumber(header[3]) >= 1) header[3] = std::to_string(Int(1, n + 1));
    const double density = Pick(std::vector<double>{0.3, 0.7, 0.95, 1.0});
    const int spread = Int(0, 2);  // 0: -2..2 (ties, zeros, degenerate rows), 1: 0..9, 2: wide
    const bool wide = spread == 2;
    for (size_t r = 1; r < records.size(); ++r) {
      for (int f = 0; f < 5; ++f) {
        std::string& box = records[r].second[f];
        box = !Chance(density) ? ""
              : wide           ? (Chance(0.85) ? std::to_string(Int(-1000, 1000)) : Pick(kOddNumbers))
              : spread == 0    ? std::to_string(Int(-2, 2))
                               : std::to_string(Int(Chance(0.2) ? -5 : 0, 9));
      }
    }
    if (relations) {
      for (int row = 1; row <= m && row <= 22; ++row) {
        const int box = 30 * row + n + 1;
        const size_t r = static_cast<size_t>((box - 1) / 5 + 1);
        if (r < records.size()) records[r].second[(box - 1) % 5] = std::string(1, "<<<>="[Int(0, 4)]);
      }
    }
    return {records, "dense n=" + std::to_string(n) + " m=" + std::to_string(m) + ":" +
                         Describe(records)};
  }

  // Raw damage to the worked example's bytes, or random bytes.
  std::pair<std::vector<uint8_t>, std::string> Damaged(std::vector<uint8_t> bytes) {
    switch (Int(0, 4)) {
      case 0: {
        const size_t keep = static_cast<size_t>(Int(0, static_cast<int>(bytes.size())));
        bytes.resize(keep);
        return {bytes, "cut off at byte " + std::to_string(keep)};
      }
      case 1: {  // a field count of 0xFFFF (or another count past the record)
        const int records = std::max<int>(1, static_cast<int>(bytes.size()) / core::kRecordBytes);
        const int record = Int(0, std::min(records - 1, 24));
        const uint16_t count = Chance(0.5) ? 0xFFFF : static_cast<uint16_t>(Int(0, 300));
        // Walk to the chosen field so the count replaces a real one.
        size_t at = static_cast<size_t>(record) * core::kRecordBytes;
        const int field = Int(0, 4);
        for (int f = 0; f < field && at + 1 < bytes.size(); ++f) {
          at += 2 + (bytes[at] | (bytes[at + 1] << 8));
        }
        if (at + 1 >= bytes.size()) bytes.resize(at + 2, 0);
        bytes[at] = static_cast<uint8_t>(count & 0xFF);
        bytes[at + 1] = static_cast<uint8_t>(count >> 8);
        return {bytes, "record " + std::to_string(record + 1) + " field " +
                           std::to_string(field + 1) + " count " + std::to_string(count)};
      }
      case 2: {
        std::string what = "flipped bytes:";
        const int flips = Int(1, 12);
        for (int i = 0; i < flips && !bytes.empty(); ++i) {
          const size_t at = static_cast<size_t>(Int(0, static_cast<int>(std::min<size_t>(bytes.size(), 640)) - 1));
          bytes[at] = static_cast<uint8_t>(Int(0, 255));
          what += " " + std::to_string(at);
        }
        return {bytes, what};
      }
      case 3: {
        std::vector<uint8_t> random(static_cast<size_t>(Int(0, 3000)));
        for (uint8_t& b : random) b = static_cast<uint8_t>(Int(0, 255));
        return {random, "random bytes, " + std::to_string(random.size())};
      }
      default: {  // a length that is not a whole number of records
        bytes.resize(bytes.size() + static_cast<size_t>(Int(1, 127)), 0x20);
        return {bytes, "trailing part record, " + std::to_string(bytes.size()) + " bytes"};
      }
    }
  }

 private:
  std::mt19937 rng_;
};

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
                                  << ": add the program's shipped description to kSeeds";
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
  const bool relations = FindSeed(page)->relations;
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
  const fs::path original = work.Fresh(PageName(page) + "_original");
  ASSERT_TRUE(WriteRecords(original, example));
  const std::vector<uint8_t> bytes = ReadBytes(original);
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
// with the boxes that broke it, and the red line the report must now end with.

struct Regression {
  const char* name;
  std::string_view program;
  std::string_view screen;
  std::vector<std::tuple<int, int, std::string>> changes;  // (record, field 1..5, text)
  std::string red;  // the report's red line
};

void PrintTo(const Regression& c, std::ostream* os) { *os << c.name; }

std::vector<Regression> Regressions() {
  return {
      // The old integer grid took any finite number: 1E308 as a cost printed "Inf" as the
      // optimum, -1E308 in a row "NaN".
      {"old_grid_cost_1E308_cutting_planes", "INTPROG0", "Form4", {{2, 4, "1E308"}},
       "   第4号文本框的数值超出范围！"},
      {"old_grid_cost_1E308_branching", "INTPROG0", "Form5", {{2, 2, "1E308"}},
       "   第2号文本框的数值超出范围！"},
      {"old_grid_row_minus_1E308_cutting_planes", "INTPROG0", "Form4", {{6, 2, "-1E308"}},
       "   第22号文本框的数值超出范围！"},
      {"old_grid_row_minus_1E308_branching", "INTPROG0", "Form5", {{10, 1, "-1E308"}},
       "   第41号文本框的数值超出范围！"},
      {"old_grid_single_range_cost_branching", "INTPROG0", "Form5", {{2, 1, "3.4E38"}},
       "   第1号文本框的数值超出范围！"},
  };
}

class ResultsRegression : public testing::TestWithParam<Regression> {};

TEST_P(ResultsRegression, RefusedWithARedLine) {
  const Regression& c = GetParam();
  const core::ResultsPage* page = report_dump::FindResultsPage(c.program, c.screen);
  ASSERT_NE(page, nullptr);
  Records records = WorkedExample(*page);
  ASSERT_FALSE(records.empty());
  for (const auto& [record, field, text] : c.changes) {
    ASSERT_LE(record, static_cast<int>(records.size()));
    records[static_cast<size_t>(record - 1)].second[static_cast<size_t>(field - 1)] = text;
  }
  Workspace work;
  const fs::path path = work.Fresh(c.name);
  ASSERT_TRUE(WriteRecords(path, records));
  core::SlotError error;
  const std::optional<core::SlotFile> file = core::SlotFile::Open(path, &error);
  ASSERT_TRUE(file) << error.message;
  const core::ResultsOutput output = page->compute(*file);
  const std::vector<std::string> red = core::TextsInColor(output.screen, core::kRed);
  ASSERT_FALSE(red.empty()) << core::ReportToText(output.screen);
  EXPECT_EQ(red.back(), c.red);
  const std::string text = core::ReportToText(output.screen);
  for (const char* printed : {" NaN", " Inf", "-Inf"}) {
    EXPECT_EQ(text.find(printed), std::string::npos) << text;
  }
  EXPECT_FALSE(output.printer.has_value());
}

INSTANTIATE_TEST_SUITE_P(FoundFaults, ResultsRegression, testing::ValuesIn(Regressions()),
                         [](const testing::TestParamInfo<Regression>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
