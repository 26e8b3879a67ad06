// TOURPLAN0's current generation: the order of DoPerms, the worked examples (numbers and
// golden reports), the mends (exact costs, no fixed best to start from, the capped list of
// similar routes), the limits checked before the method runs, and a property test against
// brute force over random tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "routes/route_perms.h"
#include "routes/tourplan_examples.h"
#include "routes/tourplan_method.h"
#include "routes/tourplan_report.h"
#include "routes/tourplan_results.h"
#include "support/slot_test_support.h"

namespace routes {

namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::SlotFolder;

// DoPerms permutes positions 1 to size−1 of the array, leaving index 0 as the unused slot of a
// 1-based station list, and calls back with the whole array; collect keeps each arrangement
// without that slot.
std::vector<std::vector<int>> AllPerms(std::vector<int> items) {
  std::vector<std::vector<int>> out;
  auto collect = [&](const std::vector<int>& a) { out.emplace_back(a.begin() + 1, a.end()); };
  DoPerms(items, static_cast<int>(items.size()) - 1, collect);
  return out;
}

TEST(DoPerms, DeliversTheOrderThatDecidesTies) {
  // For three items this is the full order in which routes are met; it is not next_permutation's
  // lexicographic order, since 3 2 4 comes second.
  EXPECT_EQ(AllPerms({0, 2, 3, 4}),
            (std::vector<std::vector<int>>{
                {2, 3, 4}, {3, 2, 4}, {2, 4, 3}, {4, 2, 3}, {4, 3, 2}, {3, 4, 2}}));
  const auto four = AllPerms({0, 2, 3, 4, 5});
  ASSERT_EQ(four.size(), 24u);
  const std::vector<std::vector<int>> firstTwelve = {
      {2, 3, 4, 5}, {3, 2, 4, 5}, {2, 4, 3, 5}, {4, 2, 3, 5}, {4, 3, 2, 5}, {3, 4, 2, 5},
      {2, 3, 5, 4}, {3, 2, 5, 4}, {2, 5, 3, 4}, {5, 2, 3, 4}, {5, 3, 2, 4}, {3, 5, 2, 4}};
  EXPECT_EQ(std::vector<std::vector<int>>(four.begin(), four.begin() + 12), firstTwelve);
  // The last item is held for each block of 3! = 6 rows and steps down from 5: rows 0 to 5 end in
  // 5, 6 to 11 in 4, 12 to 17 in 3, 18 to 23 in 2.
  for (int r = 0; r < 24; ++r) EXPECT_EQ(four[r][3], 5 - r / 6) << r;
  // This final arrangement, 3 4 5 2, is the route a closed solve with every cost equal reports as
  // best (see CostsBeyond32BitsKeepTheirDigits).
  EXPECT_EQ(four.back(), (std::vector<int>{3, 4, 5, 2}));
}

TEST(DoPerms, EqualItemsGiveEachDistinctOrderOnce) {
  // With two equal items only the three distinct orders come back, not 3! = 6, each once.
  EXPECT_EQ(AllPerms({0, 1, 1, 2}),
            (std::vector<std::vector<int>>{{1, 1, 2}, {1, 2, 1}, {2, 1, 1}}));
}

TEST(DoPerms, OneItemAndTheArrayRestored) {
  std::vector<int> items = {0, 7, 8, 9};
  int calls = 0;
  auto count = [&](const std::vector<int>& a) {
    ++calls;
    EXPECT_EQ(a, items);
  };
  // With one movable item there is a single call, on the array exactly as passed.
  DoPerms(items, 1, count);
  EXPECT_EQ(calls, 1);
  std::vector<int> ten = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  long long n = 0;
  std::vector<int> first, second, last;
  auto watch = [&](const std::vector<int>& a) {
    if (n == 0) first = a;
    if (n == 1) second = a;
    last = a;
    ++n;
  };
  // Ten movable items give 10! = 3,628,800 calls.
  DoPerms(ten, 10, watch);
  EXPECT_EQ(n, 3628800);
  EXPECT_EQ(first, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // The second call has the first two movable items swapped.
  EXPECT_EQ(second, (std::vector<int>{0, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(last, (std::vector<int>{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2}));
  // After DoPerms returns, the array is back in its starting order, so a caller may pass the same
  // array again.
  EXPECT_EQ(ten, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// PermutationAt(items, r) must rebuild DoPerms' r-th arrangement, counted from 0, directly from r,
// for every r of every size from 1 to 7 movable items; only the positions after index 0 are
// compared.
TEST(PermutationAt, GivesBackEveryOrderByItsNumber) {
  for (int m = 1; m <= 7; ++m) {
    std::vector<int> items = {0};
    for (int s = 2; s <= m + 1; ++s) items.push_back(s);
    const auto all = AllPerms(items);
    for (size_t r = 0; r < all.size(); ++r) {
      const std::vector<int> a = PermutationAt(items, static_cast<long long>(r));
      ASSERT_EQ(std::vector<int>(a.begin() + 1, a.end()), all[r]) << m << " " << r;
    }
  }
}

class TourExampleTest : public ::testing::TestWithParam<TourExample> {};

// Each example is solved, then written as slot file LX5.dat and shown through the results
// functions, whose text must match the golden report named after the example.
TEST_P(TourExampleTest, SolvesAndPrintsAsExpected) {
  const TourExample& e = GetParam();
  const TourResult r = SolveTour(e.input, e.kind);
  ASSERT_EQ(r.outcome, e.outcome);
  if (e.outcome == TourOutcome::kSolved) {
    EXPECT_EQ(r.routeCount, e.routeCount);
    EXPECT_EQ(r.best.stations, e.best);
    EXPECT_EQ(r.best.rounded, e.bestRounded);
    std::vector<std::vector<int>> similar;
    for (const TourRoute& route : r.similar) similar.push_back(route.stations);
    // Similar routes are compared as station lists in the order the solver lists them, so a change
    // of listing order fails here.
    EXPECT_EQ(similar, e.similar);
  }
  SlotFolder folder;
  const core::SlotFile file = folder.Write("LX5.dat", TourRecords(e.input));
  const core::ResultsOutput out =
      e.kind == TourKind::kClosed ? ClosedTourResults(file) : OpenRouteResults(file);
  // This generation never produces a printer copy, whatever the example's input.
  EXPECT_FALSE(out.printer.has_value());
  // Only the line of the number of routes is red; an N out of range prints no red at all.
  const auto red = slot_test::RedLines(out.screen);
  if (e.outcome == TourOutcome::kSolved) {
    // Checked first so front() is never called on an empty list.
    ASSERT_FALSE(red.empty());
    EXPECT_EQ(red.front(), "   可供选择的路线有");
  } else {
    EXPECT_TRUE(red.empty());
  }
  ExpectGolden(e.name, DumpText(out));
}

INSTANTIATE_TEST_SUITE_P(Examples, TourExampleTest, ::testing::ValuesIn(TourExamples()),
                         [](const auto& info) { return info.param.name; });

// Closed, N = 4: 1→4→3→2→1 costs 5+1+2+3 = 11, and its reverse 1→2→3→4→1 costs 3+2+1+5 = 11. 2 3 4
// comes first in DoPerms' order and 4 3 2 fifth, so the later one is reported best and the earlier
// one similar; the other orders cost more, e.g. 1→3→2→4→1 = 4+2+6+5 = 17.
TEST(TourReport, WorkedExampleLinesExactly) {
  core::Report report;
  WriteTourReport(SolveTour(WorkedTour("1"), TourKind::kClosed), report);
  EXPECT_EQ(core::ReportToText(report),
            "    原始数据： 站点个数：N= 4\n"
            "    各站点间的距离数据：(往返距离或成本相等）\n"
            "         0  3  4  5\n"
            "         3  0  2  6\n"
            "         4  2  0  1\n"
            "         5  6  1  0\n"
            "   可供选择的路线有 6 条，寻求路程最短或成本最低的路线。\n"
            "    最短路线：1→  4 →  3 →  2 → 1   路程： 11\n"
            "    相似路线：1→  2 →  3 →  4 → 1   路程： 11\n" +
                std::string(60, '-') + " END\n");
  // The first red text is the heading alone, without the number of routes that follows it on the
  // line.
  EXPECT_EQ(core::TextsInColor(report, core::kRed).front(), "   可供选择的路线有");
}

TEST(TourMethod, RoundsHalvesToEven) {
  // Halves go to the even neighbour: 10.5 to 10, 11.5 to 12, and -2.5 to -2 on the negative side;
  // other values round to nearest.
  EXPECT_EQ(RoundHalfEven(10.5), 10);
  EXPECT_EQ(RoundHalfEven(11.5), 12);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(10.4), 10);
}

TEST(TourMethod, FlagIsReadByItsValue) {
  // " 0" means equal directions: what is typed above the diagonal is ignored.
  TourInput input = WorkedTour("1");
  input.flag = " 0";
  // " 0" reads as 0 despite its blank, so the 100 typed at 1→2 above the diagonal is ignored and
  // the leg keeps the 3 mirrored from 2→1; the best route still costs 11.
  input.cells[GridBox(1, 2)] = "100";
  const TourResult r = SolveTour(input, TourKind::kClosed);
  ASSERT_EQ(r.outcome, TourOutcome::kSolved);
  EXPECT_TRUE(r.equalDirections);
  EXPECT_EQ(r.dist[1][2], 3);
  EXPECT_EQ(r.best.rounded, 11);
}

// TourLimits on the worked example (N = 4, equal directions): each box against letters, blank,
// beyond its range and at its edge; the header boxes always, the cells only for an N within
// the kind's range and only those the flag puts in use. A refused box is one red line, in
// the words of its label or its place in the grid, with the text as typed.
TEST(TourLimits, CheckedBeforeTheSearch) {
  // Ranges the cases check: count 0 to 23, with "23.5" rounding half to even to 24 and refused;
  // flag and tolerance ±1E15; cells ±1E12. With flag "0" the upper triangle is mirrored and never
  // read; with flag "1" it is read, and the worked grid leaves 1→2 blank.
  struct Case {
    const char* name;
    TourKind kind;
    std::string count, flag, tolerance;
    int row, column;  // a cell to change (0: none)
    std::string cell;
    int faultBox;         // the box the fault names
    std::string message;  // empty: every box holds
  };
  const TourKind closed = TourKind::kClosed, open = TourKind::kOpen;
  // A header fault names one of these boxes; a cell fault names GridBox(row, column).
  const int count = kTourCountBox, flag = kTourFlagBox, tolerance = kTourToleranceBox;
  // clang-format off
  const Case cases[] = {
      {"count letters",       closed, "four",  "0", "1",   0, 0, "",      count,           "站点个数必须是 0 到 23 的整数（输入的是“four”）"},
      {"count too large",     closed, "1E300", "0", "1",   0, 0, "",      count,           "站点个数必须是 0 到 23 的整数（输入的是“1E300”）"},
      {"count beyond grid",   open,   "24",    "0", "1",   0, 0, "",      count,           "站点个数必须是 0 到 23 的整数（输入的是“24”）"},
      {"count half to 24",    closed, "23.5",  "0", "1",   0, 0, "",      count,           "站点个数必须是 0 到 23 的整数（输入的是“23.5”）"},
      {"count negative",      open,   "-1",    "0", "1",   0, 0, "",      count,           "站点个数必须是 0 到 23 的整数（输入的是“-1”）"},
      {"count a whole grid",  closed, "23",    "0", "1",   0, 0, "",      0,               ""},
      {"count blank is 0",    closed, " ",     "0", "1",   0, 0, "",      0,               ""},
      {"flag letters",        closed, "4",     "x", "1",   0, 0, "",      flag,            "距离标志必须是 -1E15 到 1E15 之间的数（输入的是“x”）"},
      {"flag blank is 0",     closed, "4",     "",  "1",   0, 0, "",      0,               ""},
      {"tolerance letters",   closed, "4",     "0", "1a",  0, 0, "",      tolerance,       "允许误差必须是 -1E15 到 1E15 之间的数（输入的是“1a”）"},
      {"tolerance blank",     closed, "4",     "0", "",    0, 0, "",      0,               ""},
      {"cell letters",        closed, "4",     "0", "1",   3, 2, "2km",   GridBox(3, 2),   "第3站到第2站的距离必须是 -1E12 到 1E12 之间的数（输入的是“2km”）"},
      {"cell too large",      closed, "4",     "0", "1",   4, 1, "1E13",  GridBox(4, 1),   "第4站到第1站的距离必须是 -1E12 到 1E12 之间的数（输入的是“1E13”）"},
      {"cell at the edge",    closed, "4",     "0", "1",   4, 1, "-1E12", 0,               ""},
      {"cell beyond double",  closed, "4",     "0", "1",   4, 1, "1E400", GridBox(4, 1),   "第4站到第1站的距离必须是 -1E12 到 1E12 之间的数（输入的是“1E400”）"},
      {"lower cell blank",    closed, "4",     "0", "1",   2, 1, "",      GridBox(2, 1),   "第2站到第1站的距离未填写"},
      {"diagonal letters",    closed, "4",     "0", "1",   2, 2, "x",     GridBox(2, 2),   "第2站到第2站的距离必须是 -1E12 到 1E12 之间的数（输入的是“x”）"},
      {"upper cell mirrored", closed, "4",     "0", "1",   1, 2, "x",     0,               ""},
      {"beyond N unread",     closed, "4",     "0", "1",   5, 1, "x",     0,               ""},
      {"too few unread",      closed, "3",     "0", "1",   2, 1, "x",     0,               ""},
      {"too many unread",     closed, "12",    "0", "1",   2, 1, "x",     0,               ""},
      {"unequal upper blank", closed, "4",     "1", "1",   0, 0, "",      GridBox(1, 2),   "第1站到第2站的距离未填写"},
      {"open upper blank",    open,   "5",     "1", "1",   0, 0, "",      GridBox(1, 2),   "第1站到第2站的距离未填写"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // WorkedTour's argument is the tolerance text; the count and flag are then overwritten by the
    // case.
    TourInput input = WorkedTour(c.tolerance);
    input.count = c.count;
    input.flag = c.flag;
    if (c.row > 0) input.cells[GridBox(c.row, c.column)] = c.cell;
    const TourResult r = SolveTour(input, c.kind);
    // Only kRefused carries a message; 3 or 12 stations on a closed tour end in another outcome,
    // and their cells are never read.
    ASSERT_EQ(r.outcome == TourOutcome::kRefused, !c.message.empty());
    if (c.message.empty()) continue;
    // Checked before the dereference below.
    ASSERT_TRUE(r.fault.has_value());
    EXPECT_EQ(r.fault->box, c.faultBox);
    core::Report report;
    WriteTourReport(r, report);
    EXPECT_EQ(slot_test::RedLines(report), std::vector<std::string>{c.message});
  }
}

// What the solve reads is what the limits checked: a diagonal cell and the mirrored upper
// triangle never reach a route, and the tolerance's blank reads 0.
TEST(TourLimits, TheSearchReadsTheCheckedCells) {
  // The blank tolerance reads 0, so only routes whose rounded cost equals the best's can be listed
  // as similar.
  TourInput input = WorkedTour("");
  input.cells[GridBox(2, 2)] = "7";
  input.cells[GridBox(1, 3)] = "x";
  const TourResult r = SolveTour(input, TourKind::kClosed);
  ASSERT_EQ(r.outcome, TourOutcome::kSolved);
  // The diagonal 7 is stored but no route uses it, and the "x" at 1→3 is never parsed: with equal
  // directions 1→3 takes the 4 from 3→1.
  EXPECT_EQ(r.dist[2][2], 7);
  EXPECT_EQ(r.dist[1][3], 4);
  EXPECT_EQ(r.dist[4][3], 1);
  EXPECT_TRUE(r.similar.empty() || r.similar.front().rounded == r.best.rounded);
}

TEST(TourMethod, OpenNeedsFiveStationsAndCountIsRoundedHalfToEven) {
  // "4.5" reads 4: the open route refuses it as too few, "5.5" reads 6.
  TourInput input = LineTour("4.5", 6, "1");
  EXPECT_EQ(SolveTour(input, TourKind::kOpen).outcome, TourOutcome::kTooFew);
  input.count = "5.5";
  const TourResult r = SolveTour(input, TourKind::kOpen);
  ASSERT_EQ(r.outcome, TourOutcome::kSolved);
  // "5.5" rounds half to even to 6; an open route of 6 stations moves stations 2 to 5, so 4! = 24
  // routes.
  EXPECT_EQ(r.n, 6);
  EXPECT_EQ(r.routeCount, 24);
}

TEST(TourMethod, CostsBeyond32BitsKeepTheirDigits) {
  // Every route of 5 stations costs 5E11: the last route wins, the other 23 are similar.
  const TourInput input =
      TourTable("5", "1", "0", 5, [](int, int) { return std::string("100000000000"); });
  const TourResult r = SolveTour(input, TourKind::kClosed);
  ASSERT_EQ(r.outcome, TourOutcome::kSolved);
  // Five legs of 1E11 sum to 5E11, far past the 32-bit range, and the report prints every digit.
  EXPECT_EQ(r.best.rounded, 500000000000LL);
  // 3 4 5 2 is the last arrangement DoPerms delivers for four items, so among equal costs the
  // later route replaces the best.
  EXPECT_EQ(r.best.stations, (std::vector<int>{3, 4, 5, 2}));
  // The other 4! − 1 = 23 routes all lie within the tolerance of 0 and are listed.
  ASSERT_EQ(r.similar.size(), 23u);
  EXPECT_EQ(r.similar.back().rounded, 500000000000LL);
  core::Report report;
  WriteTourReport(r, report);
  EXPECT_NE(core::ReportToText(report).find("路程： 500000000000\n"), std::string::npos);
}

TEST(TourMethod, SimilarRoutesAreCappedAndCounted) {
  // Every route of 9 stations ties: 40320 routes, the best and 40319 similar ones.
  const TourInput input = TourTable("9", "1", "0", 9, [](int, int) { return std::string("1"); });
  const TourResult r = SolveTour(input, TourKind::kClosed);
  ASSERT_EQ(r.outcome, TourOutcome::kSolved);
  // A closed tour of 9 stations moves 8, so 8! = 40320 routes.
  EXPECT_EQ(r.routeCount, 40320);
  EXPECT_EQ(static_cast<int>(r.similar.size()), kSimilarRouteCap);
  // The report's 39319 = 40319 − 1000 puts the cap at 1000; routes beyond it are only counted, not
  // listed.
  EXPECT_EQ(r.similarNotListed, 40319 - kSimilarRouteCap);
  core::Report report;
  WriteTourReport(r, report);
  const std::string text = core::ReportToText(report);
  EXPECT_NE(text.find("    另有 39319 条相似路线未列出。\n"), std::string::npos);
}

// Brute force: the least cost over every order of the movable stations, by std::next_permutation.
double BruteForceBest(TourKind kind, const std::vector<std::vector<double>>& d) {
  const int n = static_cast<int>(d.size()) - 1;
  std::vector<int> order;
  for (int s = 2; s <= (kind == TourKind::kClosed ? n : n - 1); ++s) order.push_back(s);
  const int end = kind == TourKind::kClosed ? 1 : n;
  // Starting at infinity lets the first order's cost replace it.
  double best = std::numeric_limits<double>::infinity();
  do {
    double cost = d[1][order.front()] + d[order.back()][end];
    for (size_t k = 0; k + 1 < order.size(); ++k) cost += d[order[k]][order[k + 1]];
    best = std::min(best, cost);
  } while (std::next_permutation(order.begin(), order.end()));
  return best;
}

TEST(TourProperty, BestCostMatchesBruteForceOnRandomTables) {
  // The fixed seed gives the same 200 tables on every run. Kind alternates each trial, symmetry
  // every two and fractional text every four, so every combination of the three recurs every eight
  // trials.
  std::mt19937 rng(20261213);
  for (int trial = 0; trial < 200; ++trial) {
    const TourKind kind = trial % 2 ? TourKind::kOpen : TourKind::kClosed;
    const int n = std::uniform_int_distribution<int>(TourMinStations(kind), 8)(rng);
    const bool symmetric = (trial / 2) % 2 == 0;
    const bool fractional = (trial / 4) % 2 == 0;
    std::vector<std::vector<std::string>> text(n + 1, std::vector<std::string>(n + 1));
    std::uniform_int_distribution<int> value(0, 999);
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) {
        const int v = value(rng);
        // Fractional text has one decimal: v = 473 gives "47.3", v = 5 gives "0.5"; whole text
        // runs 0 to 999.
        text[r][c] =
            fractional ? std::to_string(v / 10) + "." + std::to_string(v % 10) : std::to_string(v);
      }
    }
    // Flag "0" makes the solver mirror the lower triangle and "1" makes it read every cell; the
    // tolerance is "0".
    const TourInput input = TourTable(std::to_string(n), symmetric ? "0" : "1", "0", n,
                                      [&](int r, int c) { return text[r][c]; });
    const TourResult r = SolveTour(input, kind);
    ASSERT_EQ(r.outcome, TourOutcome::kSolved) << trial;
    std::vector<std::vector<double>> d(n + 1, std::vector<double>(n + 1, 0.0));
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        // The diagonal stays 0; no route uses it.
        if (i == j) continue;
        // The brute force reads the same cell the solver does: with equal directions a leg above
        // the diagonal comes from its mirror below.
        const std::string& t = symmetric && j > i ? text[j][i] : text[i][j];
        d[i][j] = std::stod(t);
      }
    }
    const double expected = BruteForceBest(kind, d);
    // Costs are compared as doubles within 1e-9, since fractional legs such as 47.3 are not exact
    // in binary.
    EXPECT_NEAR(r.best.cost, expected, 1e-9) << trial;
    // The route reported is one of that cost, and every similar route lies within 0.
    std::vector<int> a = {0};
    a.insert(a.end(), r.best.stations.begin(), r.best.stations.end());
    // RouteCost takes the 1-based arrangement with a placeholder at index 0, as DoPerms uses, the
    // number of stations in the route and the end station from TourEnd.
    EXPECT_NEAR(RouteCost(d, a, static_cast<int>(r.best.stations.size()), TourEnd(kind, n)),
                expected, 1e-9);
    // With a tolerance of 0 every similar route rounds to the same cost as the best.
    for (const TourRoute& route : r.similar) EXPECT_EQ(route.rounded, r.best.rounded) << trial;
  }
}

TEST(TourResults, DamagedFileIsARedLine) {
  SlotFolder folder;
  const std::string path = folder.Path("LX5.dat");
  {
    std::ofstream out(path, std::ios::binary);
    const unsigned char bad[2] = {0xFF, 0x7F};  // sy1 claims 32767 bytes
    out.write(reinterpret_cast<const char*>(bad), 2);
  }
  core::SlotError error;
  // The damage does not stop Open: it returns a file, and the fault shows only when the results
  // are built.
  auto file = core::SlotFile::Open(path, &error);
  ASSERT_TRUE(file.has_value());
  const core::ResultsOutput out = ClosedTourResults(*file);
  // ClosedTourResults reports the damaged record as exactly one red line on screen.
  EXPECT_EQ(slot_test::RedLines(out.screen).size(), 1u);
}

}  // namespace
}  // namespace routes
