// INTPROG0's equality-grid results screens: reading the Zghs/Zs slot file, the limits checked
// before a solver runs (a table of bad inputs for Form4 and Form5), damaged files, report-dump
// pages.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "core/slot_file.h"
#include "ip/equality_grid_examples.h"
#include "ip/equality_grid_input.h"
#include "ip/equality_grid_results.h"
#include "ip_test_support.h"

namespace ip {
namespace {

using ip_test::Join;
using ip_test::SlotFolder;

// Form4 and Form5 both show this red line when the N0 box is empty; the n0_empty case below
// expects it.
const char kN0Message[] = "原始变量个数未填写";
// A new file holds nothing: N, checked first, is not filled in.
const char kNewFileMessage[] = "变量个数未填写";

// Writes the first example through SlotFolder into a slot file and reads it back, so the reader
// must take each record just as the writer laid it out. The texts and every box must come back
// unchanged.
TEST(EqualityGridInputTest, ReadsTheRecordsAsTheEntryScreenSavesThem) {
  const EqualityGridInput written = EqualityGridExamples()[0].input;
  SlotFolder folder;
  const core::SlotFile file = folder.Write(written);
  core::SlotError error;
  // On failure the reader gives no value and fills error, whose message the assertion prints.
  const std::optional<EqualityGridInput> read = ReadEqualityGridInput(file, &error);
  ASSERT_TRUE(read.has_value()) << error.message;
  EXPECT_EQ(read->nText, written.nText);
  EXPECT_EQ(read->mText, written.mText);
  EXPECT_EQ(read->title, "例1");
  EXPECT_EQ(read->n0Text, "2");
  EXPECT_EQ(read->boxes, written.boxes);
  // Row 2's right-hand side (N = 4) is box 20*2 + 5 = 45, in record 10 as its fifth field.
  const std::optional<core::Record> record = file.Read(10, &error);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ((*record)[4], "11");
}

// Blanking one objective box and one row box shows the two kinds differ. The objective text stays
// blank, while the row text becomes "0". The problem's arrays are indexed from 1 like the boxes,
// so row[2][5] is row 2's right-hand side, 11.
TEST(EqualityGridInputTest, EmptyRowBoxesReadZeroAndEmptyObjectiveTextsStayEmpty) {
  EqualityGridInput input = EqualityGridExamples()[0].input;
  input.boxes[GridObjectiveBox(4)] = "";
  input.boxes[GridRowBox(1, 4)] = "";
  const EqualityGridProblem problem = MakeEqualityGridProblem(input);
  EXPECT_EQ(problem.objectiveText[4], "");
  EXPECT_EQ(problem.rowText[1][4], "0");
  EXPECT_EQ(problem.n, 4);
  EXPECT_EQ(problem.m, 2);
  EXPECT_EQ(problem.n0, 2);
  EXPECT_DOUBLE_EQ(problem.row[2][5], 11.0);
}

// The file is opened on a path that was never written, so every page reads an empty input. Join
// ends each red line with a newline, which is why the expected text gets "\n".
TEST(EqualityGridInputTest, NewFileReadsAsEmptyAndIsRefusedByTheN0Check) {
  SlotFolder folder;
  core::SlotError error;
  const auto file = core::SlotFile::Open(folder.Path("Zs.dat"), &error);
  ASSERT_TRUE(file.has_value()) << error.message;
  for (const core::ResultsPage& page : IntprogEqualityGridPages()) {
    const core::ResultsOutput output = page.compute(*file);
    EXPECT_EQ(Join(core::TextsInColor(output.screen, core::kRed)),
              std::string(kNewFileMessage) + "\n")
        << page.screen;
  }
}

// ---- The declared limits: each row against letters, blanks, its edges and beyond ----

struct BadInputCase {
  // Names the test instance after dots are replaced; PrintTo also prints it.
  const char* name;
  // Edits a copy of the base input; it never touches the example list itself.
  std::function<void(EqualityGridInput&)> change;
  int box;            // the box the fault names; 0: both screens take the input
  const char* form4;  // the red line of Form4; empty when Form4 takes the input
  // Form5's red line, or empty when Form5 takes the input, matching form4.
  const char* form5;
};

// Each case starts from a fresh copy, so one case's change never reaches the next.
EqualityGridInput Base() { return EqualityGridExamples()[0].input; }  // N 4, M 2, N0 2

// Makes gtest print only the case name when a case fails, not the raw bytes of the struct.
void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }

std::vector<BadInputCase> BadInputCases() {
  const int n0 = kGridN0BoxIndex;
  const int n = kGridVariablesBoxIndex;
  const int m = kGridRowsBoxIndex;
  // Builds a case in which both screens refuse, or both accept, with the same red line. Only the
  // last case gives the two screens different lines.
  auto both = [](const char* name, std::function<void(EqualityGridInput&)> change, int box,
                 const char* red) {
    return BadInputCase{name, std::move(change), box, red, red};
  };
  // clang-format off
  return {
      both("n0_empty",     [](EqualityGridInput& in) { in.n0Text = ""; },      n0, kN0Message),
      both("n0_zero",      [](EqualityGridInput& in) { in.n0Text = "0"; },     n0, "原始变量个数必须是 1 到 4 的整数（输入的是“0”）"),
      both("n0_below_one", [](EqualityGridInput& in) { in.n0Text = "0.9"; },   n0, "原始变量个数必须是 1 到 4 的整数（输入的是“0.9”）"),
      both("n0_letters",   [](EqualityGridInput& in) { in.n0Text = "abc"; },   n0, "原始变量个数必须是 1 到 4 的整数（输入的是“abc”）"),
      both("n0_negative",  [](EqualityGridInput& in) { in.n0Text = "-3"; },    n0, "原始变量个数必须是 1 到 4 的整数（输入的是“-3”）"),
      both("n0_above_n",   [](EqualityGridInput& in) { in.n0Text = "5"; },     n0, "原始变量个数必须是 1 到 4 的整数（输入的是“5”）"),
      both("n0_4.5_no_whole_number", [](EqualityGridInput& in) { in.n0Text = "4.5"; }, n0, "原始变量个数必须是 1 到 4 的整数（输入的是“4.5”）"),
      both("n0_1.4_no_whole_number", [](EqualityGridInput& in) { in.n0Text = "1.4"; }, n0, "原始变量个数必须是 1 到 4 的整数（输入的是“1.4”）"),
      both("n0_at_n",      [](EqualityGridInput& in) { in.n0Text = "4"; },     0,  ""),
      both("n0_one",       [](EqualityGridInput& in) { in.n0Text = "1.0"; },   0,  ""),
      both("n0_huge",      [](EqualityGridInput& in) { in.n0Text = "1E300"; }, n0, "原始变量个数必须是 1 到 4 的整数（输入的是“1E300”）"),
      both("n_empty",      [](EqualityGridInput& in) { in.nText = ""; },       n,  "变量个数未填写"),
      both("n_twenty",     [](EqualityGridInput& in) { in.nText = "20"; },     n,  "变量个数必须是 1 到 19 的整数（输入的是“20”）"),
      both("n_letters",    [](EqualityGridInput& in) { in.nText = "四"; },     n,  "变量个数必须是 1 到 19 的整数（输入的是“四”）"),
      both("n_huge",       [](EqualityGridInput& in) { in.nText = "1E10"; },   n,  "变量个数必须是 1 到 19 的整数（输入的是“1E10”）"),
      both("n_negative",   [](EqualityGridInput& in) { in.nText = "-4"; },     n,  "变量个数必须是 1 到 19 的整数（输入的是“-4”）"),
      both("m_zero",       [](EqualityGridInput& in) { in.mText = "0"; },      m,  "约束条件个数必须是 1 到 19 的整数（输入的是“0”）"),
      both("m_twenty",     [](EqualityGridInput& in) { in.mText = "20"; },     m,  "约束条件个数必须是 1 到 19 的整数（输入的是“20”）"),
      both("m_letters",    [](EqualityGridInput& in) { in.mText = "two"; },    m,  "约束条件个数必须是 1 到 19 的整数（输入的是“two”）"),
      both("objective_beyond_range", [](EqualityGridInput& in) { in.boxes[GridObjectiveBox(2)] = "1E999"; },
           GridObjectiveBox(2), "第2个目标函数系数必须是 -1E15 到 1E15 之间的数（输入的是“1E999”）"),
      both("objective_at_the_edge", [](EqualityGridInput& in) { in.boxes[GridObjectiveBox(2)] = "1E15"; }, 0, ""),
      both("coefficient_letters", [](EqualityGridInput& in) { in.boxes[GridRowBox(1, 2)] = "1o"; },
           GridRowBox(1, 2), "约束方程矩阵第1行第2列必须是 -1E15 到 1E15 之间的数（输入的是“1o”）"),
      both("rhs_beyond_range", [](EqualityGridInput& in) { in.boxes[GridRowBox(2, 5)] = "-1E400"; },
           GridRowBox(2, 5), "约束方程矩阵第2行第5列必须是 -1E15 到 1E15 之间的数（输入的是“-1E400”）"),
      both("rhs_blank_reads_0", [](EqualityGridInput& in) { in.boxes[GridRowBox(2, 5)] = " "; }, 0, ""),
      {"n0_fifteen_for_branching",
       [](EqualityGridInput& in) {
         // N is raised to 19 so that N0 = 15 stays within N. The case then tests only Form5's
         // limit of 14, which Form4 does not have.
         in.nText = "19";
         in.n0Text = "15";
       },
       n0, "", "原始变量个数必须是 1 到 14 的整数（输入的是“15”）"},
  };
  // clang-format on
}

class EqualityGridBadInputTest : public ::testing::TestWithParam<BadInputCase> {};

// For each screen, the limit check must agree with the case. A refused input must then give
// exactly one red line from the screen's results function, with no 原始数据 section and no printer
// output.
TEST_P(EqualityGridBadInputTest, RefusedWithOneRedLine) {
  const BadInputCase& c = GetParam();
  EqualityGridInput input = Base();
  c.change(input);
  SlotFolder folder;
  const core::SlotFile file = folder.Write(input);
  // The table pairs each screen's name, limit kind, results function and expected line, so both
  // screens run through the same checks.
  const struct {
    const char* screen;
    EqualityGridScreen kind;
    core::ResultsFn fn;
    const char* expected;
  } screens[] = {{"Form4", EqualityGridScreen::kCuttingPlanes, &IntprogForm4Results, c.form4},
                 {"Form5", EqualityGridScreen::kBranching, &IntprogForm5Results, c.form5}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.screen);
    const std::optional<core::BoxFault> fault = CheckEqualityGridLimits(input, s.kind);
    // A fault must exist exactly when the case gives that screen a red line. On a mismatch the
    // ASSERT ends the whole test, and SCOPED_TRACE names the screen that failed.
    ASSERT_EQ(fault.has_value(), !std::string(s.expected).empty());
    // An accepted input has nothing more to check, which is why accepted cases give box 0.
    if (!fault) continue;
    EXPECT_EQ(fault->box, c.box);
    const core::ResultsOutput output = s.fn(file);
    EXPECT_EQ(Join(core::TextsInColor(output.screen, core::kRed)), std::string(s.expected) + "\n");
    const std::string text = core::ReportToText(output.screen);
    EXPECT_EQ(text.find("原始数据"), std::string::npos) << text;
    EXPECT_FALSE(output.printer.has_value());
  }
}

// Test names may not contain '.', so the dots become underscores: "n0_4.5_no_whole_number" becomes
// "n0_4_5_no_whole_number".
INSTANTIATE_TEST_SUITE_P(Cases, EqualityGridBadInputTest, ::testing::ValuesIn(BadInputCases()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (ch == '.') ch = '_';
                           }
                           return name;
                         });

// Form4 has no limit of 14 decision variables: fifteen columns of x_j + s = 1 sum to at most 1.
TEST(EqualityGridLimits, CuttingPlanesTakeFifteenDecisionVariables) {
  // There are sixteen columns: fifteen decision columns with cost 1 and a last column with cost 0.
  std::vector<std::string> objective(16, "1");
  objective[15] = "0";
  // The row has a coefficient of 1 in each of the sixteen columns and a right-hand side of 1 as
  // its seventeenth number.
  std::vector<std::string> row(17, "1");
  row[16] = "1";
  const EqualityGridInput input = MakeEqualityGridInput("十五", "15", objective, {row});
  EXPECT_FALSE(CheckEqualityGridLimits(input, EqualityGridScreen::kCuttingPlanes));
  // The same input fails the branching limit, and that fault names the N0 box.
  EXPECT_EQ(CheckEqualityGridLimits(input, EqualityGridScreen::kBranching)->box, kGridN0BoxIndex);
  SlotFolder folder;
  const core::ResultsOutput output = IntprogForm4Results(folder.Write(input));
  EXPECT_TRUE(core::TextsInColor(output.screen, core::kRed).empty());
  // The linear optimum puts 1 on a single column, so Form4 must report that the linear solution is
  // already whole, with no red line.
  EXPECT_NE(core::ReportToText(output.screen).find("线性规划解已经是整数解"), std::string::npos);
}

// The grid's largest problem: 19 columns, 19 rows, N0 = 14 for both screens.
TEST(EqualityGridLimits, LargestGridSolvesOnBothScreens) {
  std::vector<std::string> objective(19, "0");
  std::vector<std::vector<std::string>> rows;
  // The first 14 columns cost 1, 2, 3 in turn; columns 15 to 19 cost 0.
  for (int j = 0; j < 14; ++j) objective[j] = std::to_string(1 + j % 3);
  for (int i = 0; i < 19; ++i) {
    std::vector<std::string> row(20, "0");
    // Coefficients are (i + 2j) mod 4, so they lie in 0..3. For example, i = 1 and j = 2 give 5
    // mod 4 = 1.
    for (int j = 0; j < 14; ++j) row[j] = std::to_string((i + 2 * j) % 4);
    // Rows 0 to 4 get a 1 in one of columns 15 to 19. The other rows set coefficient i mod 14 to
    // 1, for example row 16 sets index 2.
    if (i < 5)
      row[14 + i] = "1";
    else
      row[i % 14] = "1";
    // Right-hand sides cycle through 7 to 11.
    row[19] = std::to_string(7 + i % 5);
    rows.push_back(row);
  }
  const EqualityGridInput input = MakeEqualityGridInput("最大", "14", objective, rows);
  // Branching has the stricter limit on N0, so passing it means Form4's check passes too.
  EXPECT_FALSE(CheckEqualityGridLimits(input, EqualityGridScreen::kBranching));
  SlotFolder folder;
  const core::SlotFile file = folder.Write(input);
  for (const core::ResultsPage& page : IntprogEqualityGridPages()) {
    const core::ResultsOutput output = page.compute(file);
    // The test only requires that each screen produces a report.
    EXPECT_FALSE(core::ReportToText(output.screen).empty()) << page.screen;
  }
}

TEST(EqualityGridBadData, DamagedHeaderRecordGivesARedMessage) {
  SlotFolder folder;
  const ip_test::fs::path path = folder.Path("Zghs5.dat");
  {
    // The file holds three records of zero bytes, with only the header's first byte changed.
    std::string bytes(3 * core::kRecordBytes, '\0');
    bytes[0] = static_cast<char>(200);  // sy1 claims 200 bytes
    std::ofstream(path, std::ios::binary) << bytes;
  }
  core::SlotError error;
  const auto file = core::SlotFile::Open(path, &error);
  ASSERT_TRUE(file.has_value()) << error.message;
  for (const core::ResultsPage& page : IntprogEqualityGridPages()) {
    const core::ResultsOutput output = page.compute(*file);
    // Each page must show one red line and no printer output, whichever reading fails.
    EXPECT_EQ(core::TextsInColor(output.screen, core::kRed).size(), 1u) << page.screen;
    EXPECT_FALSE(output.printer.has_value());
  }
}

TEST(EqualityGridBadData, DamagedBoxRecordGivesARedMessage) {
  SlotFolder folder;
  core::SlotFile file = folder.Write(EqualityGridExamples()[0].input);
  {
    // Record 6 (boxes 21..25, row 1) claims a length that runs past its end.
    std::fstream out(file.path(), std::ios::binary | std::ios::in | std::ios::out);
    // Records count from 1, so record 6 starts five records into the file.
    out.seekp(5 * core::kRecordBytes);
    const char bad[2] = {static_cast<char>(0x7F), 0};
    out.write(bad, 2);
  }
  for (const core::ResultsPage& page : IntprogEqualityGridPages()) {
    const core::ResultsOutput output = page.compute(file);
    EXPECT_EQ(core::TextsInColor(output.screen, core::kRed).size(), 1u) << page.screen;
    // The box record fails before anything is shown, so no 原始数据 section appears.
    EXPECT_EQ(core::ReportToText(output.screen).find("原始数据"), std::string::npos);
  }
}

// The other tests loop over this list, so it must hold exactly Form4 then Form5 of INTPROG0. The
// compute functions are compared by address.
TEST(EqualityGridPages, ReportDumpFindsForm4AndForm5) {
  const std::vector<core::ResultsPage> pages = IntprogEqualityGridPages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].program, "INTPROG0");
  EXPECT_EQ(pages[0].screen, "Form4");
  EXPECT_EQ(pages[0].compute, &IntprogForm4Results);
  EXPECT_EQ(pages[1].screen, "Form5");
  EXPECT_EQ(pages[1].compute, &IntprogForm5Results);
}

}  // namespace
}  // namespace ip
