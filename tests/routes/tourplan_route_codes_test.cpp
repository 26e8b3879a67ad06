// TOURPLAN0's old generation: the fixed lists of route codes, the worked examples (numbers
// and golden reports of every screen and printer layout), the mends (no fixed best to start
// from, 64-bit lengths), the limits, and a property test against brute force.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "routes/tourplan_examples.h"
#include "routes/tourplan_results.h"
#include "routes/tourplan_route_codes_method.h"
#include "routes/tourplan_route_codes_report.h"
#include "support/slot_test_support.h"

namespace routes {

namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::SlotFolder;

// The codes are decimal numbers whose digits name the stations 2 to m+1 in visiting order, so
// OldRouteCodes(m) covers m movable stations; the expected lists pin down the exact order, not
// just the set.
TEST(OldRouteCodes, FixedListsInTheirOrder) {
  const std::vector<int> c24 = OldRouteCodes(4);
  // Inside each leading digit the six codes ascend, but the leading digits run 2, 4, 3, 5, so the
  // list as a whole is not sorted and a sorted copy would fail here.
  EXPECT_EQ(c24, (std::vector<int>{2345, 2354, 2435, 2453, 2534, 2543, 4235, 4253,
                                   4325, 4352, 4523, 4532, 3245, 3254, 3425, 3452,
                                   3524, 3542, 5234, 5243, 5324, 5342, 5423, 5432}));
  const std::vector<int> c120 = OldRouteCodes(5);
  ASSERT_EQ(c120.size(), 120u);
  EXPECT_EQ(std::vector<int>(c120.begin(), c120.begin() + 6),
            (std::vector<int>{23456, 23465, 23546, 23564, 23645, 23654}));
  // Codes 24 to 29 all start with 3, yet 32564 comes before 32546: for five stations even a block
  // sharing its first digit is not in ascending order.
  EXPECT_EQ(std::vector<int>(c120.begin() + 24, c120.begin() + 30),
            (std::vector<int>{32456, 32465, 32564, 32546, 32645, 32654}));
  // The list ends with the stations in descending order.
  EXPECT_EQ(c120.back(), 65432);
  const std::vector<int> c720 = OldRouteCodes(6);
  ASSERT_EQ(c720.size(), 720u);
  EXPECT_EQ(std::vector<int>(c720.begin(), c720.begin() + 6),
            (std::vector<int>{234567, 234576, 234756, 237456, 273456, 723456}));
  const std::vector<int> c5040 = OldRouteCodes(7);
  ASSERT_EQ(c5040.size(), 5040u);
  EXPECT_EQ(std::vector<int>(c5040.begin(), c5040.begin() + 7),
            (std::vector<int>{2345678, 2345687, 2345867, 2348567, 2384567, 2834567, 8234567}));
  // Every ordering occurs exactly once.
  for (int m = 4; m <= 7; ++m) {
    const std::vector<int> codes = OldRouteCodes(m);
    std::set<int> distinct(codes.begin(), codes.end());
    EXPECT_EQ(distinct.size(), codes.size()) << m;
    for (int code : codes) {
      std::vector<int> digits = CodeDigits(code);
      std::sort(digits.begin(), digits.end());
      // The sorted digits must read exactly 2, 3, up to m+1 (4235 sorts to 2345), so each code is
      // an ordering of the movable stations; with no duplicates and a size of m! (24, 120, 720,
      // 5040), every ordering is present. Single decimal digits are enough because m stops at 7,
      // whose highest station is 8.
      for (int k = 0; k < m; ++k) ASSERT_EQ(digits[k], k + 2) << code;
    }
  }
}

class OldTourExampleTest : public ::testing::TestWithParam<OldTourExample> {};

// Each example is checked twice: on the solver's own result, and through a slot file read back by
// the results functions, whose screen and printer text must match the stored golden report named
// after the example.
TEST_P(OldTourExampleTest, SolvesAndPrintsAsExpected) {
  const OldTourExample& e = GetParam();
  const OldTourResult r = SolveOldTour(e.input, e.kind);
  ASSERT_EQ(r.outcome, e.outcome);
  if (e.outcome == OldTourOutcome::kSolved) {
    EXPECT_EQ(r.best.code, e.bestCode);
    EXPECT_EQ(r.best.length, e.bestLength);
    // tie must be set exactly when the example lists a second route of the same best length;
    // r.second is only compared then.
    EXPECT_EQ(r.tie, e.secondCode.has_value());
    if (e.secondCode) {
      EXPECT_EQ(r.second.code, *e.secondCode);
    }
  }
  SlotFolder folder;
  // The records go to disk as slot file TRIPROUTE5.dat, so the results functions read the input
  // the same way they would after a save.
  const core::SlotFile file = folder.Write("TRIPROUTE5.dat", OldTourRecords(e.input));
  const core::ResultsOutput out =
      e.kind == TourKind::kOpen ? OldOpenRouteResults(file) : OldClosedTourResults(file);
  // A printer copy comes only with a solved tour whose print flag reads numerically as 1; any
  // other outcome prints to screen only.
  EXPECT_EQ(out.printer.has_value(),
            e.outcome == OldTourOutcome::kSolved && core::ParseNumber(e.input.printFlag) == 1);
  ExpectGolden(e.name, DumpText(out));
}

INSTANTIATE_TEST_SUITE_P(Examples, OldTourExampleTest, ::testing::ValuesIn(OldTourExamples()),
                         [](const auto& info) { return info.param.name; });

// With every distance equal every route ties, so listed holds every ordering of the n − 2 movable
// stations of an open route: 6! = 720 for 8 nodes, 7! = 5040 for 9.
TEST(OldTour, AllTiesListEveryRouteOfTheLongLists) {
  for (int n : {8, 9}) {
    const OldTourResult r = SolveOldTour(AllEqual(n, "0"), TourKind::kOpen);
    EXPECT_EQ(r.listed.size(), n == 8 ? 720u : 5040u);
  }
}

// AllEqual's second argument is the print flag, read by its numeric value: blanks around it and
// zeros after the point still give 1, while blank (read as 0), 2 and 11 do not.
TEST(OldTour, PrintFlagByItsValue) {
  for (const std::string flag : {"1", " 1 ", "1.00"}) {
    EXPECT_TRUE(SolveOldTour(AllEqual(6, flag), TourKind::kOpen).printerCopy) << flag;
  }
  for (const std::string flag : {" 0", "2", "", "11"}) {
    EXPECT_FALSE(SolveOldTour(AllEqual(6, flag), TourKind::kOpen).printerCopy) << flag;
  }
}

// Cells are numbered row by row from 1, so cells[2] and cells[3] are legs 1→2 and 1→3 of the
// 6-node table; 2.5 rounds down to the even 2 and 3.5 up to the even 4.
TEST(OldTour, CellsRoundHalfToEven) {
  OldTourInput input = AllEqual(6, "0");
  input.cells[2] = "2.5";
  input.cells[3] = "3.5";
  const OldTourResult r = SolveOldTour(input, TourKind::kOpen);
  EXPECT_EQ(r.dist[1][2], 2);
  EXPECT_EQ(r.dist[1][3], 4);
}

// OldTourLimits on a 6-node table: the count always, the N x N cells typed one after
// another only for an N within the kind's range. A refused box is one red line naming the
// count or the leg as the student reads it, with the text as typed.
TEST(OldTourLimits, CheckedBeforeTheSearch) {
  // One row per box: the count text, an optional cell replaced by text, and the box and red line a
  // refusal must report. Cell numbering is row-major, so for N = 6 box 7 is 2→1, box 8 is 2→2, box
  // 12 is 2→6 and box 36 is 6→6.
  struct Case {
    const char* name;
    TourKind kind;
    std::string count;
    int box;  // a cell to change (0: none)
    std::string text;
    int faultBox;
    std::string message;  // empty: every box holds
  };
  const TourKind open = TourKind::kOpen, closed = TourKind::kClosed;
  // clang-format off
  const Case cases[] = {
      {"count letters",      open,   "six",   0,  "",            kOldCountBox, "结点个数必须是 0 到 11 的整数（输入的是“six”）"},
      {"count too large",    open,   "1E300", 0,  "",            kOldCountBox, "结点个数必须是 0 到 11 的整数（输入的是“1E300”）"},
      {"count beyond table", closed, "12",    0,  "",            kOldCountBox, "结点个数必须是 0 到 11 的整数（输入的是“12”）"},
      {"count negative",     open,   "-6",    0,  "",            kOldCountBox, "结点个数必须是 0 到 11 的整数（输入的是“-6”）"},
      {"count fills table",  open,   "11",    0,  "",            0,            ""},
      {"count blank is 0",   open,   "",      0,  "",            0,            ""},
      {"cell letters",       open,   "6",     8,  "abc",         8,            "第2点到第2点的距离必须是 -2147483648 到 2147483647 的整数（输入的是“abc”）"},
      {"cell beyond 32 bits",open,   "6",     36, "3E9",         36,           "第6点到第6点的距离必须是 -2147483648 到 2147483647 的整数（输入的是“3E9”）"},
      {"cell half up beyond",open,   "6",     7,  "2147483647.5",7,            "第2点到第1点的距离必须是 -2147483648 到 2147483647 的整数（输入的是“2147483647.5”）"},
      {"cell at the edge",   open,   "6",     7,  "-2147483648", 0,            ""},
      {"cell beyond double", closed, "6",     2,  "1E400",       2,            "第1点到第2点的距离必须是 -2147483648 到 2147483647 的整数（输入的是“1E400”）"},
      {"own distance blank", open,   "6",     8,  " ",           0,            ""},
      {"leg blank",          open,   "6",     7,  " ",           7,            "第2点到第1点的距离未填写"},
      {"leg empty",          closed, "6",     12, "",            12,           "第2点到第6点的距离未填写"},
      {"past N x N unread",  open,   "6",     37, "abc",         0,            ""},
      {"N out of range",     open,   "5",     8,  "abc",         0,            ""},
      {"closed N 9 unread",  closed, "9",     8,  "abc",         0,            ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the same filled 6-node table with print flag "1"; only the count and
    // at most one cell differ, so any refusal comes from the case's own box.
    OldTourInput input = AllEqual(6, "1");
    input.count = c.count;
    if (c.box > 0) input.cells[c.box] = c.text;
    const OldTourResult r = SolveOldTour(input, c.kind);
    // Only kRefused counts as a refusal; a solved tour and an N outside the kind's range both pass
    // this line with an empty message.
    ASSERT_EQ(r.outcome == OldTourOutcome::kRefused, !c.message.empty());
    if (c.message.empty()) continue;
    // The fault must name the exact box: kOldCountBox or the cell's row-major number.
    EXPECT_EQ(r.fault->box, c.faultBox);
    core::Report report;
    WriteOldTourReport(r, report);
    // The report holds exactly one red line, quoting the student's text unchanged, e.g. "1E300"
    // rather than a converted number.
    EXPECT_EQ(slot_test::RedLines(report), std::vector<std::string>{c.message});
  }
}

// The fixed seed gives the same 120 tables on every run. Kind alternates with the trial's parity
// and symmetry every two trials, so each kind meets both symmetric and unsymmetric tables.
TEST(OldTourProperty, BestLengthMatchesBruteForceOnRandomTables) {
  std::mt19937 rng(1213);
  for (int trial = 0; trial < 120; ++trial) {
    const TourKind kind = trial % 2 ? TourKind::kOpen : TourKind::kClosed;
    const int n = std::uniform_int_distribution<int>(OldTourMinStations(kind), 8)(rng);
    const bool symmetric = (trial / 2) % 2 == 0;
    std::vector<std::vector<long long>> d(n + 1, std::vector<long long>(n + 1, 0));
    std::uniform_int_distribution<int> value(0, 50);
    for (int i = 1; i <= n; ++i) {
      // A symmetric table copies each cell below the diagonal from its mirror above; the diagonal
      // is random either way but no route uses it, since every leg joins two different stations.
      for (int j = 1; j <= n; ++j) d[i][j] = (symmetric && j < i) ? d[j][i] : value(rng);
    }
    const OldTourInput input = OldTable(n, "0", [&](int i, int j) { return d[i][j]; });
    const OldTourResult r = SolveOldTour(input, kind);
    ASSERT_EQ(r.outcome, OldTourOutcome::kSolved);
    std::vector<int> order;
    // The movable stations: 2 to n for a closed tour, which returns to 1, and 2 to n−1 for an open
    // route, which always ends at n.
    for (int s = 2; s <= (kind == TourKind::kClosed ? n : n - 1); ++s) order.push_back(s);
    const int end = kind == TourKind::kClosed ? 1 : n;
    long long best = std::numeric_limits<long long>::max();
    int ties = 0;
    // next_permutation from the ascending start visits every order once and returns false after
    // the last, so the loop sees (n−1)! closed or (n−2)! open orders.
    do {
      // Closed n = 3, order {2, 3}: d[1][2] + d[3][1], then the inner loop adds d[2][3]; with a
      // single movable station it adds nothing.
      long long length = d[1][order.front()] + d[order.back()][end];
      for (size_t k = 0; k + 1 < order.size(); ++k) length += d[order[k]][order[k + 1]];
      // ties counts the orders that reach the current best and restarts at 1 on each new minimum.
      // On a symmetric closed table with two or more movable stations every route ties with its
      // reverse, so tie must be true there.
      if (length < best) {
        best = length;
        ties = 1;
      } else if (length == best) {
        ++ties;
      }
    } while (std::next_permutation(order.begin(), order.end()));
    // Only the length and the tie flag are compared, since which of several tied routes the solver
    // reports depends on its own order.
    EXPECT_EQ(r.best.length, best) << trial;
    EXPECT_EQ(r.tie, ties > 1) << trial;
  }
}

}  // namespace
}  // namespace routes
