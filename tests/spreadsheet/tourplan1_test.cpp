// TOURPLAN1: the worked examples through the in-memory workbook (routes, lengths and the
// golden report), the savings table's size limit, the cells that are not read, the refusals
// (the declared limits of the node count and the triangle cells, no positive saving), and a
// property test: every route visits each node exactly once and its length is the sum of its legs.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "edition_test_support.h"
#include "spreadsheet/tourplan1_edition.h"
#include "support/slot_test_support.h"

namespace spreadsheet {
namespace {

using sheet_test::SheetFrom;
using sheet_test::ShippedExample;

TEST(Tourplan1, TheFiveNodeExample) {
  auto workbook = ShippedExample("tourplan1/data/TOURPLAN0.txt");
  ASSERT_TRUE(workbook);
  const TourResult r = SolveTour(ReadTourSheet(*workbook));
  ASSERT_FALSE(r.fault) << TourFaultMessage(*r.fault);
  EXPECT_EQ(r.savings[1][2], 6);
  EXPECT_EQ(r.savings[1][3], 3);
  EXPECT_EQ(r.savings[1][4], 1);
  EXPECT_EQ(r.savings[2][3], 9);
  EXPECT_EQ(r.savings[2][4], 0);
  EXPECT_EQ(r.savings[3][4], 4);
  EXPECT_EQ(r.route, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(r.length, 17.0f);
}

TEST(Tourplan1, TheFiveNodeReport) {
  auto workbook = ShippedExample("tourplan1/data/TOURPLAN0.txt");
  ASSERT_TRUE(workbook);
  slot_test::ExpectGolden("tourplan1_worked_example", slot_test::DumpText(TourResults(*workbook)));
}

// Four tied savings: the last in scan order seeds (3, 2); node 1 joins on the right.
TEST(Tourplan1, TiedSavingsTakeTheLastPair) {
  auto workbook = SheetFrom("A2: 4\nA3: 10\nA4: 10 | 5\nA5: 10 | 14 | 5\n");
  const TourResult r = SolveTour(ReadTourSheet(*workbook));
  ASSERT_FALSE(r.fault);
  EXPECT_EQ(r.savings[1][2], 15);
  EXPECT_EQ(r.savings[2][3], 15);
  EXPECT_EQ(r.route, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(r.length, 30.0f);
}

std::string Triangle(int n, int distance) {
  std::string sheet = "A2: " + std::to_string(n) + "\n";
  for (int i = 1; i < n; ++i) {
    sheet += "A" + std::to_string(2 + i) + ": ";
    for (int j = 0; j < i; ++j) sheet += (j ? " | " : "") + std::to_string(j == 0 ? distance : 1);
    sheet += "\n";
  }
  return sheet;
}

TEST(Tourplan1, TheSavingsTableOnlyBelowElevenNodes) {
  const std::string ten = slot_test::DumpText(TourResults(*SheetFrom(Triangle(10, 9))));
  const std::string eleven = slot_test::DumpText(TourResults(*SheetFrom(Triangle(11, 9))));
  EXPECT_NE(ten.find("节约值===="), std::string::npos);
  EXPECT_EQ(eleven.find("节约值===="), std::string::npos);
  EXPECT_NE(eleven.find("路线里程:"), std::string::npos);
}

// A distance right of the triangle is not read; it cannot change the route.
TEST(Tourplan1, CellsRightOfTheTriangleAreIgnored) {
  auto plain = SheetFrom("A2: 4\nA3: 10\nA4: 10 | 5\nA5: 10 | 14 | 5\n");
  auto extra = SheetFrom("A2: 4\nA3: 10 | 99\nA4: 10 | 5 | 1\nA5: 10 | 14 | 5 | 7\n");
  const TourResult a = SolveTour(ReadTourSheet(*plain));
  const TourResult b = SolveTour(ReadTourSheet(*extra));
  EXPECT_EQ(a.route, b.route);
  EXPECT_EQ(a.length, b.length);
  EXPECT_EQ(a.distance, b.distance);
}

// Each declared limit refused in its cell, by its address beside what the cell holds, and its
// edges accepted ("" for no red line); and the one check of the whole problem.
TEST(Tourplan1, DeclaredLimitsNameTheCell) {
  struct Case {
    const char* sheet;
    const char* red;
  };
  // clang-format off
  const Case cases[] = {
      {"A2: 2",                      "结点数必须是 3 到 21 的整数（单元格A2“2”）"},
      {"A2: 22",                     "结点数必须是 3 到 21 的整数（单元格A2“22”）"},
      {"A2: abc",                    "结点数必须是 3 到 21 的整数（单元格A2“abc”）"},
      {"A2: 3.5\nA3: 4\nA4: 5 | 3",  "结点数必须是 3 到 21 的整数（单元格A2“3.5”）"},
      {"A1: 结点数",                 "结点数未填写（单元格A2“”）"},
      {"A2: 3\nA3: 4\nA4: 5",        "距离未填写（单元格B4“”）"},
      {"A2: 3\nA3: 4\nA4: 5 | 3km",  "距离必须是 0 到 1E15 之间的数（单元格B4“3km”）"},
      {"A2: 3\nA3: 4\nA4: 5 | 2E15", "距离必须是 0 到 1E15 之间的数（单元格B4“2E+15”）"},
      {"A2: 3\nA3: 4\nA4: 5 | -1",   "距离必须是 0 到 1E15 之间的数（单元格B4“-1”）"},
      {"A2: 3\nA3: 4\nA4: 5 | 0",    ""},
      {"A2: 3\nA4: 5 | 3",           "距离未填写（单元格A3“”）"},
      {"A2: 3\nA3: 4\nA4: 5 | -1E15", "距离必须是 0 到 1E15 之间的数（单元格B4“-1E+15”）"},
      {"A2: 3\nA3: 1\nA4: 1 | 9",    "没有大于0的节约值，节约法选不出起始的两个结点，不能给出运行路线"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const core::ResultsOutput out = TourResults(*SheetFrom(c.sheet));
    const std::string red = c.red;
    EXPECT_EQ(slot_test::RedLines(out.screen),
              red.empty() ? std::vector<std::string>{} : std::vector<std::string>{red})
        << c.sheet;
    EXPECT_EQ(slot_test::DumpText(out).find("运行路线:") == std::string::npos, !red.empty())
        << c.sheet;
  }
  // 21 nodes, the most, fill twenty rows of the triangle.
  std::string most = "A2: 21\n";
  for (int i = 1; i <= 20; ++i) {
    most += "A" + std::to_string(2 + i) + ": ";
    for (int j = 0; j < i; ++j) most += (j ? " | " : "") + std::to_string(10 + i + j);
    most += "\n";
  }
  const TourResult r = SolveTour(ReadTourSheet(*SheetFrom(most)));
  EXPECT_FALSE(r.fault) << TourFaultMessage(*r.fault);
  EXPECT_EQ(r.n, 21);
}

// Savings far below any fixed start value still let their node join the route once.
TEST(Tourplan1, VeryNegativeSavingsStillJoinTheRouteOnce) {
  auto workbook = SheetFrom("A2: 4\nA3: 100\nA4: 100 | 1\nA5: 1 | 20000 | 20000\n");
  const TourResult r = SolveTour(ReadTourSheet(*workbook));
  ASSERT_FALSE(r.fault);
  EXPECT_LT(r.savings[1][3], -9999);
  std::vector<int> sorted = r.route;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
}

TEST(Tourplan1, EveryRouteVisitsEachNodeOnceAndAddsUp) {
  std::mt19937 random(26);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = std::uniform_int_distribution<int>(3, kTourMaxNodes)(random);
    std::uniform_int_distribution<int> distance(0, 60);  // 0 included; below it is refused
    std::string sheet = "A2: " + std::to_string(n) + "\n";
    for (int i = 1; i < n; ++i) {
      sheet += "A" + std::to_string(2 + i) + ": ";
      for (int j = 0; j < i; ++j) sheet += (j ? " | " : "") + std::to_string(distance(random));
      sheet += "\n";
    }
    const TourResult r = SolveTour(ReadTourSheet(*SheetFrom(sheet)));
    ASSERT_FALSE(r.fault) << sheet;
    if (r.noSaving) continue;
    std::vector<int> sorted = r.route;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(static_cast<size_t>(n - 1));
    std::iota(all.begin(), all.end(), 1);
    ASSERT_EQ(sorted, all) << sheet;
    float length = r.distance[r.route.front()][0];
    for (size_t m = 1; m < r.route.size(); ++m) length += r.distance[r.route[m - 1]][r.route[m]];
    length += r.distance[r.route.back()][0];
    EXPECT_EQ(r.length, length) << sheet;
  }
}

}  // namespace
}  // namespace spreadsheet
