// NETPLAN0's method: successor lists, the PositionGrid, both labellings and paths of the help
// example, the checks of the network and the paths of long chains.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "routes/netplan_examples.h"
#include "routes/netplan_method.h"
#include "routes/netplan_report.h"

namespace routes {
namespace {

// ---- SuccessorList ----

struct ListCase {
  // Test label, also used as the generated test name through the suite's name lambda.
  const char* name;
  // Raw successor-list text as typed in a row, in the form "node-length," repeated.
  std::string text;
  // How many pairs the reader is told to take from the text. For example, count 1 on "4-8,5-6,"
  // yields only (4,8).
  int count;
  std::optional<std::vector<std::pair<int, int>>> arcs;  // empty: the row is refused
};

// Turns the reader's NetArc list into (to, length) pairs, so each case's expectation can be
// written as a plain literal and compared with EXPECT_EQ.
std::optional<std::vector<std::pair<int, int>>> Pairs(
    const std::optional<std::vector<NetArc>>& arcs) {
  // A refused list passes through as nullopt. An accepted list with no arcs stays an empty vector,
  // so the NoSuccessors case (empty vector) and the refusal cases (nullopt) remain distinct.
  if (!arcs) return std::nullopt;
  std::vector<std::pair<int, int>> pairs;
  // Keeps the arcs in the order they were read and drops any other NetArc fields.
  for (const NetArc& a : *arcs) pairs.emplace_back(a.to, a.length);
  return pairs;
}

// Value-parameterised fixture: each ListCase below runs once through ReadSuccessorList.
class SuccessorListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(SuccessorListTest, ReadsTheCountedPairs) {
  const ListCase& c = GetParam();
  // Rounding shows here too. "4.5-7.5," compares equal to (4,8), because each half goes to the
  // even neighbour.
  EXPECT_EQ(Pairs(ReadSuccessorList(c.text, c.count)), c.arcs);
}

using P = std::vector<std::pair<int, int>>;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, SuccessorListTest,
    ::testing::Values(
        ListCase{"TwoPairs",             "4-8,5-6,",           2, P{{4, 8}, {5, 6}}},
        ListCase{"CountOneReadsOne",     "4-8,5-6,",           1, P{{4, 8}}},
        ListCase{"BlanksAroundParts",    " 3 - 25 , 23-125,",  2, P{{3, 25}, {23, 125}}},
        ListCase{"FirstDashSeparates",   "3--5,",              1, P{{3, -5}}},
        ListCase{"FullWidthDashComma",   "4－8，5－6，",       2, P{{4, 8}, {5, 6}}},
        ListCase{"HalvesToEven",         "4.5-7.5,",           1, P{{4, 8}}},
        ListCase{"NoSuccessors",         " ",                  0, P{}},
        ListCase{"MissingComma",         "4-8",                1, std::nullopt},
        ListCase{"MissingDash",          "48,",                1, std::nullopt},
        ListCase{"DashOfTheNextPair",    "4,5-6,",             1, std::nullopt},
        ListCase{"FewerPairsThanCount",  "4-8,",               2, std::nullopt},
        ListCase{"LettersInAPart",       "x-5,",               1, std::nullopt},
        ListCase{"EmptyLength",          "4-,",                1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- PositionGrid ----

TEST(NetPlaces, FollowTheGridWithPlace25OutOfItsColumn) {
  // clang-format off
  const struct { int place; double x, y; } cases[] = {
      {1, 150, 2500}, {3, 150, 5800}, {5, 150, 9200}, {6, 2400, 2500}, {14, 4800, 7900},
      {20, 7000, 9200}, {21, 11000, 2500}, {23, 11000, 5800}, {24, 11000, 7900},
      {25, 9000, 9200}, {26, 14500, 2500}, {30, 14500, 9200}};
  // clang-format on
  for (const auto& c : cases) {
    // Exact equality on doubles holds because the grid values are whole numbers. Place 25 sits at
    // x 9000, off the 11000 column that places 21, 23 and 24 share.
    EXPECT_EQ(PlaceX(c.place), c.x) << c.place;
    // The streamed place number identifies which grid entry failed, since all twelve share one
    // test.
    EXPECT_EQ(PlaceY(c.place), c.y) << c.place;
  }
}

// ---- Labellings and paths ----

TEST(NetSolve, HelpNetworkBothLabellingsAndPaths) {
  // The help network must solve before any label or path is checked; ASSERT stops the test
  // otherwise.
  const NetResult r = SolveNetwork(HelpNetwork());
  ASSERT_EQ(r.outcome, NetOutcome::kSolved);
  // Both labellings come from one solve, compared against the constants in netplan_examples.h.
  EXPECT_EQ(r.shortestLabels.labels, kHelpShortestLabels);
  EXPECT_EQ(r.longestLabels.labels, kHelpLongestLabels);
  EXPECT_EQ(r.shortest.nodes, kHelpShortestPath);
  EXPECT_EQ(r.shortest.total, kHelpShortestTotal);
  EXPECT_EQ(r.critical.nodes, kHelpCriticalPath);
  EXPECT_EQ(r.critical.total, kHelpCriticalTotal);
}

// With a single arc there is only one path. The shortest and critical results must therefore
// coincide, and both totals equal that arc's length, 9.
TEST(NetSolve, TwoNodesGiveOneArcBothWays) {
  const NetResult r = SolveNetwork(TwoNodeNetwork());
  ASSERT_EQ(r.outcome, NetOutcome::kSolved);
  EXPECT_EQ(r.shortest.nodes, (std::vector<int>{1, 2}));
  EXPECT_EQ(r.critical.nodes, (std::vector<int>{1, 2}));
  EXPECT_EQ(r.shortest.total, 9);
  EXPECT_EQ(r.critical.total, 9);
}

// Each path has its own store: a chain longer than 16 nodes keeps every node and its total.
TEST(NetSolve, LongChainsKeepTheirWholePathsAndTotals) {
  // All three sizes exceed 16, per the comment above; 30 is the largest place number the grid has.
  for (const int n : {17, 21, 30}) {
    const NetResult r = SolveNetwork(ChainNetwork(n));
    ASSERT_EQ(r.outcome, NetOutcome::kSolved) << n;
    std::vector<int> chain;
    // The expected path visits nodes 1 to n in order.
    for (int k = 1; k <= n; ++k) chain.push_back(k);
    EXPECT_EQ(r.critical.nodes, chain) << n;
    EXPECT_EQ(r.shortest.nodes, chain) << n;
    // The total is compared as a float. For n = 17 the chain's 16 arcs must sum to 16.
    EXPECT_EQ(r.critical.total, static_cast<float>(n - 1)) << n;
    EXPECT_EQ(r.shortest.total, static_cast<float>(n - 1)) << n;
  }
}

// Builds 31 rows directly, bypassing the entry screen.
TEST(NetSolve, ThirtyOneRowsFromRecordsBeyondTheEntryScreen) {
  std::vector<NetRowText> rows;
  for (int k = 1; k <= 31; ++k) {
    // Fields are node, successor count, list and place. Each row k < 31 links to k+1 with length
    // 2. Places wrap by (k-1)%30+1, so row 31 reuses place 1.
    rows.push_back({std::to_string(k), k < 31 ? "1" : "0",
                    k < 31 ? std::to_string(k + 1) + "-2," : "", std::to_string((k - 1) % 30 + 1)});
  }
  // SolveNetwork accepts a count of 31, while the CountBeyondTheFile case below refuses 32.
  const NetResult r = SolveNetwork(NetNetwork("31", rows));
  ASSERT_EQ(r.outcome, NetOutcome::kSolved);
  // The 30 arcs of length 2 give 60, and all 31 nodes lie on the critical path.
  EXPECT_EQ(r.critical.total, 60);
  EXPECT_EQ(r.critical.nodes.size(), 31u);
}

// A negative label is a label: arcs of negative length do not read as an order error.
TEST(NetSolve, NegativeLengthsLabelNormally) {
  // Node 1 has arcs to 2 (-5) and to 3 (1); node 2 has an arc to 3 (-4). The shortest path is
  // 1→2→3 with -5 + -4 = -9. The longest is the direct 1→3 with 1, which beats -9.
  const NetResult r = SolveNetwork(NetNetwork(
      "3", {{"1", "2", "2--5,3-1,", "3"}, {"2", "1", "3--4,", "13"}, {"3", "0", "", "23"}}));
  ASSERT_EQ(r.outcome, NetOutcome::kSolved);
  EXPECT_EQ(r.shortest.nodes, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(r.shortest.total, -9);
  EXPECT_EQ(r.critical.nodes, (std::vector<int>{1, 3}));
  EXPECT_EQ(r.critical.total, 1);
}

// Node 2 has no successors, but no list names it, since node 1 goes straight to 4. Solving
// therefore continues.
TEST(NetSolve, UnnamedMiddleRowWithoutSuccessorsDoesNotStop) {
  const NetResult r = SolveNetwork(NetNetwork("4", {{"1", "1", "4-3,", "3"},
                                                    {"2", "0", " ", "8"},
                                                    {"3", "1", "4-1,", "13"},
                                                    {"4", "0", " ", "23"}}));
  ASSERT_EQ(r.outcome, NetOutcome::kSolved);
  EXPECT_EQ(r.shortest.nodes, (std::vector<int>{1, 4}));
  // Index 2 is both row 2 and node 2 here. Its shortest label is expected to be -1.
  EXPECT_EQ(r.shortestLabels.labels[2], -1);
}

// ---- Order errors ----

TEST(NetOrder, SuccessorInAnEarlierRowNamesTheNode) {
  // OrderErrorNetwork is built so that the node reported is 2.
  const NetResult r = SolveNetwork(OrderErrorNetwork());
  EXPECT_EQ(r.outcome, NetOutcome::kOrderError);
  EXPECT_EQ(r.orderNode, 2);
}

// Rows not in node order: the message names the node of the row being labelled (node 2 in
// row 3), not its row index nor the row that holds node 3.
TEST(NetOrder, NamesTheNodeNotTheRow) {
  // Row 3 holds node 2, whose successor 1 lives in row 1, before it. The report names node 2, not
  // row 3, and not node 3's row 4.
  const NetResult r = SolveNetwork(NetNetwork("4", {{"1", "1", "4-1,", "3"},
                                                    {"4", "1", "3-1,", "8"},
                                                    {"2", "1", "1-1,", "13"},
                                                    {"3", "0", "", "23"}}));
  EXPECT_EQ(r.outcome, NetOutcome::kOrderError);
  EXPECT_EQ(r.orderNode, 2);
}

// Unlike the unnamed case above, node 2 is named by row 1's list yet has no successors. The error
// is reported against node 1, the node whose list names it.
TEST(NetOrder, NamedMiddleRowWithoutSuccessorsIsAnOrderError) {
  const NetResult r = SolveNetwork(
      NetNetwork("3", {{"1", "1", "2-3,", "3"}, {"2", "0", "", "13"}, {"3", "0", "", "23"}}));
  EXPECT_EQ(r.outcome, NetOutcome::kOrderError);
  EXPECT_EQ(r.orderNode, 1);
}

// NETPLAN0 names a dead end as what it is: the row a successor list names has no successor
// of its own. A successor in an earlier row stays an order error.
TEST(NetOrder, Netplan0NamesADeadEndByItsNode) {
  // Node 1 names node 3 in row 3, which has count 0. SolveNetplan0 turns this into a kNoStart
  // fault on row 3 rather than an order error.
  const NetResult dead = SolveNetplan0(NetNetwork("4", {{"1", "2", "3-1,2-3,", "3"},
                                                        {"2", "1", "4-1,", "8"},
                                                        {"3", "0", " ", "13"},
                                                        {"4", "0", "", "23"}}));
  ASSERT_EQ(dead.outcome, NetOutcome::kFault);
  EXPECT_EQ(dead.fault.fault, NetFault::kNoStart);
  EXPECT_EQ(dead.fault.row, 3);
  // The fault carries the count text of the offending row.
  EXPECT_EQ(dead.fault.text, "0");
  EXPECT_EQ(NetFaultMessage(dead), "结点数据错误:结点3没有连点.");
  // The same entry point still reports an order error when a successor sits in an earlier row.
  const NetResult order = SolveNetplan0(OrderErrorNetwork());
  EXPECT_EQ(order.outcome, NetOutcome::kOrderError);
  EXPECT_EQ(order.orderNode, 2);
}

TEST(NetOrder, SuccessorInTheSameRow) {
  // Row 2's list names node 2 itself, which counts as an order error on node 2.
  const NetResult r = SolveNetwork(NetNetwork(
      "3", {{"1", "1", "2-3,", "3"}, {"2", "2", "2-1,3-1,", "13"}, {"3", "0", "", "23"}}));
  EXPECT_EQ(r.outcome, NetOutcome::kOrderError);
  EXPECT_EQ(r.orderNode, 2);
}

// ---- Checks of the network before any labelling ----

struct FaultCase {
  // Label, also used as the generated test name.
  const char* name;
  NetInput input;
  // Expected fault kind, followed by the row, node and other value the fault must report.
  NetFault fault;
  int row, node, other;
};

// Copies the help network, sets its count (default "6", the help network's node count) and
// overwrites one box. Columns seen in the cases: 1 node, 2 successor count, 3 list, 4 place.
NetInput Help(int row, int column, const std::string& text, std::string count = "6") {
  NetInput input = HelpNetwork();
  input.count = std::move(count);
  input.texts[NetBox(row, column)] = text;
  return input;
}

class NetFaultTest : public ::testing::TestWithParam<FaultCase> {};

// Each case must end in kFault with the kind and all three location fields matching.
TEST_P(NetFaultTest, IsFoundBeforeLabelling) {
  const FaultCase& c = GetParam();
  const NetResult r = SolveNetwork(c.input);
  ASSERT_EQ(r.outcome, NetOutcome::kFault);
  EXPECT_EQ(r.fault.fault, c.fault);
  EXPECT_EQ(r.fault.row, c.row);
  EXPECT_EQ(r.fault.node, c.node);
  EXPECT_EQ(r.fault.other, c.other);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, NetFaultTest,
    ::testing::Values(
        FaultCase{"OneNode",            Help(1, 1, "1", "1"),        NetFault::kCount, 0, 0, 0},
        FaultCase{"CountBeyondTheFile", Help(1, 1, "1", "32"),       NetFault::kCount, 0, 0, 0},
        FaultCase{"CountLetters",       Help(1, 1, "1", "六"),       NetFault::kCount, 0, 0, 0},
        FaultCase{"CountEmpty",         Help(1, 1, "1", ""),         NetFault::kCount, 0, 0, 0},
        FaultCase{"NodeAboveN",         Help(3, 1, "7"),             NetFault::kNodeNumber, 3, 0, 0},
        FaultCase{"NodeZero",           Help(3, 1, "0"),             NetFault::kNodeNumber, 3, 0, 0},
        FaultCase{"NodeEmpty",          Help(2, 1, ""),              NetFault::kNodeNumber, 2, 0, 0},
        FaultCase{"NodeTwice",          Help(4, 1, "2"),             NetFault::kDuplicateNode, 4, 2, 0},
        FaultCase{"CountNegative",      Help(2, 2, "-1"),            NetFault::kSuccessorCount, 2, 2, 0},
        FaultCase{"CountAbove64",       Help(2, 2, "65"),            NetFault::kSuccessorCount, 2, 2, 0},
        FaultCase{"CountBlankAtTheEnd", Help(6, 2, " "),             NetFault::kSuccessorCount, 6, 6, 0},
        FaultCase{"ListWithoutComma",   Help(3, 3, "4-8,5-6"),       NetFault::kSuccessorText, 3, 3, 0},
        FaultCase{"ListTooShort",       Help(2, 2, "2"),             NetFault::kSuccessorText, 2, 2, 0},
        FaultCase{"ListInFullWidthDigits", Help(4, 3, "６－５，"),   NetFault::kSuccessorFullWidth, 4, 4, 0},
        FaultCase{"ListWideSpaceForComma", Help(4, 3, "6-5　"),       NetFault::kSuccessorFullWidth, 4, 4, 0},
        FaultCase{"SuccessorAboveN",    Help(4, 3, "9-5,"),          NetFault::kSuccessorNode, 4, 4, 9},
        FaultCase{"SuccessorZero",      Help(4, 3, "0-5,"),          NetFault::kSuccessorNode, 4, 4, 0},
        FaultCase{"LengthBeyond16Bits", Help(4, 3, "6-40000,"),      NetFault::kLength, 4, 4, 6},
        FaultCase{"PlaceZero",          Help(5, 4, "0"),             NetFault::kPlace, 5, 5, 0},
        FaultCase{"PlaceAbove30",       Help(5, 4, "31"),            NetFault::kPlace, 5, 5, 0},
        FaultCase{"PlaceLetters",       Help(5, 4, "二十"),          NetFault::kPlace, 5, 5, 0},
        FaultCase{"StartWithoutArcs",   Help(1, 2, "0"),             NetFault::kNoStart, 1, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- NETPLAN0's declared limits ----

// Each box NetLimits declares, on the help network: letters, blank, beyond its range, at its
// edge. A fault is named by the row and column heading the student sees, and NETPLAN0's
// results page says it in those words before it reads the network.
TEST(NetLimits, CheckedBeforeTheNetwork) {
  struct Case {
    const char* name;
    // Either kNetCountBox or a NetBox(row, column) index into input.texts.
    int box;
    // Text placed in that box before checking.
    std::string typed;
    int faultBox;         // the box the fault names (a count moves the run's end)
    std::string message;  // empty: the table passes it
  };
  // The count has its own field in NetInput, so this value routes a case to input.count instead of
  // texts.
  const int count = kNetCountBox;
  // clang-format off
  const Case cases[] = {
      {"count 1",              count,        "1",     count,        "结点总数必须是 2 到 25 的整数（输入的是“1”）"},
      {"count 26",             count,        "26",    count,        "结点总数必须是 2 到 25 的整数（输入的是“26”）"},
      {"count 31",             count,        "31",    count,        "结点总数必须是 2 到 25 的整数（输入的是“31”）"},
      {"count letters",        count,        "六",    count,        "结点总数必须是 2 到 25 的整数（输入的是“六”）"},
      {"count blank",          count,        " ",     count,        "结点总数未填写"},
      {"count 6.5 to even",    count,        "6.5",   0,            ""},
      {"count 7 reads row 7",  count,        "7",     NetBox(7, 1), "第7行结点未填写"},
      {"node above N",         NetBox(3, 1), "7",     NetBox(3, 1), "第3行结点必须是 1 到 6 的整数（输入的是“7”）"},
      {"node 0",               NetBox(3, 1), "0",     NetBox(3, 1), "第3行结点必须是 1 到 6 的整数（输入的是“0”）"},
      {"node blank",           NetBox(2, 1), "",      NetBox(2, 1), "第2行结点未填写"},
      {"node at N",            NetBox(6, 1), "6.4",   0,            ""},
      {"links -1",             NetBox(2, 2), "-1",    NetBox(2, 2), "第2行链数必须是 0 到 64 的整数（输入的是“-1”）"},
      {"links 65",             NetBox(2, 2), "65",    NetBox(2, 2), "第2行链数必须是 0 到 64 的整数（输入的是“65”）"},
      {"links letters",        NetBox(2, 2), "x",     NetBox(2, 2), "第2行链数必须是 0 到 64 的整数（输入的是“x”）"},
      {"links blank",          NetBox(6, 2), " ",     NetBox(6, 2), "第6行链数未填写"},
      {"links empty",          NetBox(3, 2), "",      NetBox(3, 2), "第3行链数未填写"},
      {"links 0 at the end",   NetBox(6, 2), "0",     0,            ""},
      {"links at 64",          NetBox(6, 2), "64",    0,            ""},
      {"place 0",              NetBox(5, 4), "0",     NetBox(5, 4), "第5行图位必须是 1 到 30 的整数（输入的是“0”）"},
      {"place 31",             NetBox(5, 4), "31",    NetBox(5, 4), "第5行图位必须是 1 到 30 的整数（输入的是“31”）"},
      {"place letters",        NetBox(5, 4), "二十",  NetBox(5, 4), "第5行图位必须是 1 到 30 的整数（输入的是“二十”）"},
      {"place blank",          NetBox(5, 4), "",      NetBox(5, 4), "第5行图位未填写"},
      {"place too large",      NetBox(5, 4), "1E300", NetBox(5, 4), "第5行图位必须是 1 到 30 的整数（输入的是“1E300”）"},
      {"place at 30",          NetBox(5, 4), "30",    0,            ""},
      {"list is not a limit",  NetBox(4, 3), "6-5",   0,            ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Names the failing case, since all cases share one test.
    SCOPED_TRACE(c.name);
    // A fresh help network per case, so exactly one box differs from it.
    NetInput input = HelpNetwork();
    if (c.box == count) {
      input.count = c.typed;
    } else {
      input.texts[c.box] = c.typed;
    }
    // Checks the boxes against the declared limits alone, before any solving.
    const std::optional<core::BoxFault> fault = core::CheckBoxes(NetLimits(), NetCells(input));
    // A fault is expected exactly when a message is given. "6.5", "6.4" and "6-5" pass the table.
    // "6-5" lacks a comma and still faults in SolveNetwork, which is why a list is not a limit.
    ASSERT_EQ(fault.has_value(), !c.message.empty());
    // The full run is made whether or not the table faulted, so both paths are checked against it.
    const NetResult result = SolveNetplan0(input);
    if (!fault) {
      // When the table passes, the run must not flag a limit; continue skips the fault checks.
      EXPECT_FALSE(result.limit);
      continue;
    }
    // Count "7" names NetBox(7, 1): the run now reads a seventh row, whose blank node box is the
    // first fault found.
    EXPECT_EQ(fault->box, c.faultBox);
    EXPECT_EQ(result.outcome, NetOutcome::kFault);
    // The results page must print the same words the table produces.
    EXPECT_EQ(NetFaultMessage(result), c.message);
  }
}

}  // namespace
}  // namespace routes
