// TOURPLAN0's worked examples, each once with its expected answer, for the numeric, golden
// and screen tests. Texts are as a user would type them into the boxes.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "core/slot_file.h"
#include "routes/tourplan_route_codes_types.h"
#include "routes/tourplan_types.h"

namespace routes {

// Current generation ---------------------------------------------------------------------

// The texts of an N x N table typed into the grid: text(r, c) for every cell, the diagonal
// left empty.
inline TourInput TourTable(const std::string& count, const std::string& flag,
                           const std::string& tolerance, int n,
                           const std::function<std::string(int, int)>& text) {
  TourInput input;
  input.count = count;
  input.flag = flag;
  input.title = "路线例题";
  input.tolerance = tolerance;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      if (r != c) input.cells[GridBox(r, c)] = text(r, c);
    }
  }
  return input;
}

// The N = 4 worked example: equal directions, only the lower triangle typed.
inline TourInput WorkedTour(const std::string& tolerance) {
  static const int lower[5][5] = {{0}, {0}, {0, 3}, {0, 4, 2}, {0, 5, 6, 1}};
  return TourTable("4", "0", tolerance, 4, [](int r, int c) {
    return c < r ? std::to_string(lower[r][c]) : std::string();
  });
}

// Stations on a line: the distance between i and j is |i - j|, typed both ways.
inline TourInput LineTour(const std::string& count, int n, const std::string& tolerance) {
  return TourTable(count, "1", tolerance, n,
                   [](int r, int c) { return std::to_string(r > c ? r - c : c - r); });
}

struct TourExample {
  std::string name;  // test name and golden file stem
  TourKind kind;
  TourInput input;
  TourOutcome outcome;
  long long routeCount = 0;
  std::vector<int> best = {};  // expected stations between start and end
  long long bestRounded = 0;
  std::vector<std::vector<int>> similar = {};  // expected, in enumeration order
};

// A test case's name in GoogleTest's output.
inline void PrintTo(const TourExample& e, std::ostream* os) { *os << e.name; }

inline const std::vector<TourExample>& TourExamples() {
  // clang-format off
  static const std::vector<TourExample> examples = {
      // The worked example: 4 3 2 beats 2 3 4 (both 11) as the later one.
      {"closed_worked_example", TourKind::kClosed, WorkedTour("1"), TourOutcome::kSolved, 6,
       {4, 3, 2}, 11, {{2, 3, 4}}},
      {"closed_tolerance_3", TourKind::kClosed, WorkedTour("3"), TourOutcome::kSolved, 6,
       {4, 3, 2}, 11, {{2, 3, 4}, {2, 4, 3}, {3, 4, 2}}},
      {"closed_tolerance_0", TourKind::kClosed, WorkedTour("0"), TourOutcome::kSolved, 6,
       {4, 3, 2}, 11, {{2, 3, 4}}},
      {"closed_tolerance_empty", TourKind::kClosed, WorkedTour(""), TourOutcome::kSolved, 6,
       {4, 3, 2}, 11, {{2, 3, 4}}},
      {"closed_tolerance_minus_1", TourKind::kClosed, WorkedTour("-1"), TourOutcome::kSolved, 6,
       {4, 3, 2}, 11, {}},
      // Out of range: an empty line and the message.
      {"closed_three_stations", TourKind::kClosed, LineTour("3", 3, "1"), TourOutcome::kTooFew},
      {"closed_no_count", TourKind::kClosed, LineTour("", 4, "1"), TourOutcome::kTooFew},
      {"closed_twelve_stations", TourKind::kClosed, LineTour("12", 12, "1"),
       TourOutcome::kTooMany},
      {"open_four_stations", TourKind::kOpen, LineTour("4", 4, "1"), TourOutcome::kTooFew},
      {"open_thirteen_stations", TourKind::kOpen, LineTour("13", 13, "1"),
       TourOutcome::kTooMany},
      // The largest closed tour: 3628800 routes and the waiting note. On a line the shortest
      // tours go out and back (20); the last route of all, 3 4 .. 11 2, is one of them and wins.
      {"closed_eleven_stations", TourKind::kClosed, LineTour("11", 11, "-1"),
       TourOutcome::kSolved, 3628800, {3, 4, 5, 6, 7, 8, 9, 10, 11, 2}, 20},
      // The open route N = 5 over the worked example's stations and a fifth: 2 3 4 costs 8,
      // 4 3 2 costs 11 and lies within the tolerance 3.
      {"open_five_stations", TourKind::kOpen,
       TourTable("5", "0", "3", 5,
                 [](int r, int c) {
                   static const int lower[6][6] = {{0}, {0}, {0, 3}, {0, 4, 2}, {0, 5, 6, 1},
                                                   {0, 7, 3, 4, 2}};
                   return c < r ? std::to_string(lower[r][c]) : std::string();
                 }),
       TourOutcome::kSolved, 6, {2, 3, 4}, 8, {{4, 3, 2}}},
      // Exact costs decide: 2 3 4 costs 10.4 and comes first, 3 2 4 costs 10.3 and wins;
      // 2 3 4 rounds to 10 as well and is listed as similar.
      {"closed_exact_costs", TourKind::kClosed,
       TourTable("4", "1", "0", 4,
                 [](int r, int c) {
                   static const char* table[5][5] = {{}, {"", "", "1", "1", "5"},
                                                     {"", "5", "", "1", ".9"},
                                                     {"", "5", "1", "", "1"},
                                                     {"", "7.4", "5", "5", ""}};
                   return std::string(table[r][c]);
                 }),
       TourOutcome::kSolved, 6, {3, 2, 4}, 10, {{2, 3, 4}}},
      // Large distances: every route costs 20000000, the last one is the best (no route of
      // zeros) and the other five are similar.
      {"closed_large_distances", TourKind::kClosed,
       TourTable("4", "1", "0", 4, [](int, int) { return std::string("5000000"); }),
       TourOutcome::kSolved, 6, {3, 4, 2}, 20000000,
       {{2, 3, 4}, {3, 2, 4}, {2, 4, 3}, {4, 2, 3}, {4, 3, 2}}},
  };
  // clang-format on
  return examples;
}

// Old generation -------------------------------------------------------------------------

// An N x N table typed row by row into cells 1..N*N.
inline OldTourInput OldTable(int n, const std::string& printFlag,
                             const std::function<long long(int, int)>& value) {
  OldTourInput input;
  input.count = core::NumberTextInteger(n);
  input.title = "旅行路线例题";
  input.printFlag = printFlag;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j)
      input.cells[(i - 1) * n + j] = core::NumberTextInteger(value(i, j));
  }
  return input;
}

struct OldTourExample {
  std::string name;
  TourKind kind;
  OldTourInput input;
  OldTourOutcome outcome;
  int bestCode = 0;
  long long bestLength = 0;
  std::optional<int> secondCode = std::nullopt;
};

// A test case's name in GoogleTest's output.
inline void PrintTo(const OldTourExample& e, std::ostream* os) { *os << e.name; }

// Every distance 1 (the diagonal 0): every route ties.
inline OldTourInput AllEqual(int n, const std::string& printFlag) {
  return OldTable(n, printFlag, [](int i, int j) { return i == j ? 0 : 1; });
}

// A table with one strictly shortest route: i -> j costs 10|i - j| + i.
inline OldTourInput Sloped(int n, const std::string& printFlag) {
  return OldTable(n, printFlag, [](int i, int j) { return 10LL * (i > j ? i - j : j - i) + i; });
}

inline const std::vector<OldTourExample>& OldTourExamples() {
  static const std::vector<OldTourExample> examples = {
      // All routes tie: the last code of the list wins, the one before it is second.
      {"old_open_ties_6", TourKind::kOpen, AllEqual(6, "1"), OldTourOutcome::kSolved, 5432, 5,
       5423},
      {"old_open_ties_7", TourKind::kOpen, AllEqual(7, "1"), OldTourOutcome::kSolved, 65432, 6,
       65423},
      {"old_open_ties_8", TourKind::kOpen, AllEqual(8, "1"), OldTourOutcome::kSolved, 765432, 7,
       675432},
      {"old_open_ties_9", TourKind::kOpen, AllEqual(9, "1"), OldTourOutcome::kSolved, 8765432, 8,
       7865432},
      {"old_closed_ties_5", TourKind::kClosed, AllEqual(5, "1"), OldTourOutcome::kSolved, 5432, 5,
       5423},
      {"old_closed_ties_6", TourKind::kClosed, AllEqual(6, "1"), OldTourOutcome::kSolved, 65432, 6,
       65423},
      {"old_closed_ties_7", TourKind::kClosed, AllEqual(7, "1"), OldTourOutcome::kSolved, 765432, 7,
       675432},
      {"old_closed_ties_8", TourKind::kClosed, AllEqual(8, "1"), OldTourOutcome::kSolved, 8765432,
       8, 7865432},
      // One strictly shortest route: no second route line; only improving routes listed.
      {"old_open_unique_8", TourKind::kOpen, Sloped(8, "0"), OldTourOutcome::kSolved, 234567, 98},
      // Unequal directions, a printer copy: only the improving routes are listed, and the
      // printer's rule goes on the part-filled last line of the list.
      {"old_open_improving_8", TourKind::kOpen,
       OldTable(8, "1", [](int i, int j) { return i == j ? 0 : (7LL * i + 13LL * j) % 17 + 1; }),
       OldTourOutcome::kSolved, 623547, 12},
      {"old_closed_improving_7", TourKind::kClosed,
       OldTable(7, "1", [](int i, int j) { return i == j ? 0 : (5LL * i + 11LL * j) % 19 + 1; }),
       OldTourOutcome::kSolved, 534726, 18},
      // Large distances: every route is longer than 999999 and still one is found.
      {"old_open_large_distances", TourKind::kOpen,
       OldTable(6, "0", [](int i, int j) { return i == j ? 0 : 300000; }), OldTourOutcome::kSolved,
       5432, 1500000, 5423},
      // Out of range.
      {"old_open_five_nodes", TourKind::kOpen, AllEqual(5, "1"), OldTourOutcome::kOutOfRange},
      {"old_closed_nine_nodes", TourKind::kClosed, AllEqual(9, "1"), OldTourOutcome::kOutOfRange},
  };
  return examples;
}

// The LX records of an input, as Form6 saves them.
inline std::vector<std::pair<int, core::Record>> TourRecords(const TourInput& input) {
  return core::CellRecords({input.count, input.flag, input.title, input.tolerance, ""}, input.cells,
                           kLxLastRecord);
}

// The TRIPROUTE records of an input, as Form3 saves them (box 140 holds "空 ").
inline std::vector<std::pair<int, core::Record>> OldTourRecords(const OldTourInput& input) {
  return core::CellRecords({input.count, "空 ", input.title, input.printFlag, input.count},
                           input.cells, kOldLastRecord);
}

}  // namespace routes
