// NETPLAN1: the six-node example through the in-memory workbook (paths, labels and the
// golden reports of the load and of each path button), what the drawing adds to NETPLAN0's
// (the ring at place 9, the heading, the title line), the cells read and not read, the limits
// checked before the node rows are read, the refusals naming their cell, the order message,
// the presses, and a property test: on random networks of up to 32 rows the paths are real
// and no path is shorter (longer) than the one reported, by a forward search over the arcs.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "core/report.h"
#include "edition_test_support.h"
#include "routes/netplan_examples.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/netplan1_edition.h"
#include "support/slot_test_support.h"

namespace spreadsheet {
namespace {

using routes::NetButton;
using routes::NetOutcome;
using routes::NetResult;
using sheet_test::SheetFrom;
using sheet_test::ShippedExample;
using slot_test::DumpText;

const char* const kExample = "netplan1/data/NETPLAN0.txt";

NetResult Solve(const std::string& description) {
  return SolveNetplan(ReadNetplanSheet(*SheetFrom(description)));
}

std::string Load(const std::string& description) {
  return DumpText(NetplanResults(*SheetFrom(description)));
}

TEST(Netplan1, TheSixNodeExample) {
  auto workbook = ShippedExample(kExample);
  ASSERT_TRUE(workbook);
  const NetResult r = SolveNetplan(ReadNetplanSheet(*workbook));
  ASSERT_EQ(r.outcome, NetOutcome::kSolved);
  EXPECT_EQ(r.title, "网络分析例题");
  EXPECT_EQ(r.shortest.nodes, routes::kHelpShortestPath);  // node 2 wins the tie at node 1
  EXPECT_EQ(r.shortest.total, routes::kHelpShortestTotal);
  EXPECT_EQ(r.critical.nodes, routes::kHelpCriticalPath);
  EXPECT_EQ(r.critical.total, routes::kHelpCriticalTotal);
  EXPECT_EQ(r.shortestLabels.labels, routes::kHelpShortestLabels);
  EXPECT_EQ(r.longestLabels.labels, routes::kHelpLongestLabels);
  // Column C is the place, column D the successor text.
  EXPECT_EQ(r.rows[1].place, 3);
  EXPECT_EQ(r.rows[3].arcs.size(), 2u);
  EXPECT_EQ(r.rows[6].place, 23);
}

// The load and each path button on the example, as report-dump prints them.
TEST(Netplan1, TheExamplePagesMatchTheirGoldens) {
  // clang-format off
  const struct { const char* screen; const char* golden; } pages[] = {
      {"Form2",          "netplan1_worked_example"},
      {"Form2_Command1", "netplan1_critical_path"},
      {"Form2_Command3", "netplan1_shortest_path"},
  };
  // clang-format on
  for (const auto& p : pages) {
    const std::optional<WorkbookResultsPage> page = sheet_test::PageOf("NETPLAN1", p.screen);
    ASSERT_TRUE(page);
    auto workbook = ShippedExample(kExample);
    ASSERT_TRUE(workbook);
    slot_test::ExpectGolden(p.golden, DumpText(page->compute(*workbook)));
  }
}

TEST(Netplan1, TheDrawingAddsRingHeadingAndTitle) {
  const std::string text = DumpText(NetplanResults(*ShippedExample(kExample)));
  // No node stands at place 9 (2400, 7900): the ring is drawn all the same, before node 1.
  EXPECT_EQ(text.find("@circle 2400 7900 70 #0000FF\n"),
            text.find("@circle 150 5800 70 #0000FF\n") -
                std::string("@circle 2400 7900 70 #0000FF\n").size());
  EXPECT_NE(text.find("  网络示意图\n@x 20\n@y 2000\n" + std::string(135, '=') +
                      "\n@x 20\n@y 9700\n  标题:网络分析例题\n\n"),
            std::string::npos);
}

TEST(Netplan1, PlaceTwentyFiveAndASingleArc) {
  const std::string sheet =
      "A2: 2 | | | 一条弧\n"
      "A4: 1 | 1 | 25 | 2-9,\n"
      "A5: 2 | 0 | 30\n";
  const NetResult r = Solve(sheet);
  ASSERT_EQ(r.outcome, NetOutcome::kSolved);
  EXPECT_EQ(r.shortest.nodes, (std::vector<int>{1, 2}));
  EXPECT_EQ(r.critical.nodes, (std::vector<int>{1, 2}));
  EXPECT_EQ(r.shortest.total, 9.0f);
  const std::string text = DumpText(NetplanCriticalResults(*SheetFrom(sheet)));
  EXPECT_NE(text.find("@circle 9000 9200 20\n 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("主要矛盾线(红色):  1 → 2      总长度: 9\n"), std::string::npos) << text;
}

// Row 3 and B2, C2 hold headings; what stands there cannot change the network.
TEST(Netplan1, HeadingCellsAreNotRead) {
  const std::string plain =
      Load("A2: 3\nA4: 1 | 1 | 3 | 2-4,\nA5: 2 | 1 | 13 | 3-5,\nA6: 3 | 0 | 23\n");
  const std::string headed = Load(
      "A1: 结点数 | x | y | 题目\nA2: 3 | 99 | abc\nA3: 7 | 7 | 7 | 9-9,\n"
      "A4: 1 | 1 | 3 | 2-4,\nA5: 2 | 1 | 13 | 3-5,\nA6: 3 | 0 | 23\nA7: 4 | 1 | 5 | 1-1,\n");
  EXPECT_EQ(plain, headed);
}

// A workbook that counts its reads, to see that a refused N reads no node rows.
class CountingWorkbook : public sheet::Workbook {
 public:
  explicit CountingWorkbook(std::unique_ptr<sheet::Workbook> inner) : inner_(std::move(inner)) {}
  sheet::CellBlock read(int row, int column, int rows, int columns) override {
    reads.push_back({row, column, rows, columns});
    return inner_->read(row, column, rows, columns);
  }
  void write(int row, int column, const std::string& text) override {
    inner_->write(row, column, text);
  }
  std::string save() override { return inner_->save(); }
  void close() override { inner_->close(); }
  void showCells(int row, int column, int lastRow) override {
    inner_->showCells(row, column, lastRow);
  }
  std::vector<std::vector<int>> reads;

 private:
  std::unique_ptr<sheet::Workbook> inner_;
};

TEST(Netplan1, TheNodeRowsAreReadOnceAndOnlyWithinTheLimit) {
  CountingWorkbook good(SheetFrom("A2: 6\n"));
  ReadNetplanSheet(good);
  EXPECT_EQ(good.reads, (std::vector<std::vector<int>>{{2, 1, 1, 4}, {4, 1, 6, 4}}));
  for (const char* count : {"33", "1", "-5", "1E9", "abc", ""}) {
    CountingWorkbook refused(SheetFrom(std::string("A2: \"") + count + "\"\n"));
    ReadNetplanSheet(refused);
    EXPECT_EQ(refused.reads, (std::vector<std::vector<int>>{{2, 1, 1, 4}})) << count;
  }
}

// A chain of 32 nodes: the most rows, and paths longer than the 16 and 39 nodes that fixed
// path slots would hold, kept whole.
std::string Chain(int n) {
  std::string sheet = "A2: " + std::to_string(n) + " | | | 链\n";
  for (int k = 1; k <= n; ++k) {
    const int place = (k - 1) % 30 + 1;
    sheet += "A" + std::to_string(3 + k) + ": " + std::to_string(k) + " | " + (k < n ? "1" : "0") +
             " | " + std::to_string(place) + (k < n ? " | " + std::to_string(k + 1) + "-2," : "") +
             "\n";
  }
  return sheet;
}

TEST(Netplan1, ThirtyTwoRowsAndPathsOfEveryLength) {
  const NetResult r = Solve(Chain(32));
  ASSERT_EQ(r.outcome, NetOutcome::kSolved) << NetplanFaultMessage(r);
  EXPECT_EQ(r.critical.nodes.size(), 32u);
  EXPECT_EQ(r.critical.total, 62.0f);
  EXPECT_EQ(r.shortest.nodes.size(), 32u);
  const std::string text = DumpText(NetplanShortestResults(*SheetFrom(Chain(32))));
  EXPECT_NE(text.find("→ 31 → 32      总长度: 62\n"), std::string::npos);
}

TEST(Netplan1, RefusalsNameTheCell) {
  const std::string rows =
      "A4: 1 | 2 | 3 | 2-7,3-8,\nA5: 2 | 1 | 6 | 4-8,\nA6: 3 | 2 | 14 | 4-8,5-6,\n"
      "A7: 4 | 1 | 21 | 6-5,\nA8: 5 | 1 | 24 | 6-6,\nA9: 6 | 0 | 23\n";
  struct Case {
    std::string sheet;
    std::string red;
  };
  const std::string p = "结点数据错误:";
  // clang-format off
  const Case cases[] = {
      // The declared limits: what the cell holds, what is wrong, the cell.
      {"A2: 1\n" + rows,                       "结点数必须是 2 到 32 的整数（单元格A2“1”）"},
      {"A2: 33\n" + rows,                      "结点数必须是 2 到 32 的整数（单元格A2“33”）"},
      {"A2: abc\n" + rows,                     "结点数必须是 2 到 32 的整数（单元格A2“abc”）"},
      {rows,                                   "结点数未填写（单元格A2“”）"},
      {"A2: 6\n" + rows + "A6: 9",             "结点号必须是 1 到 6 的整数（单元格A6“9”）"},
      {"A2: 6\n" + rows + "A9: 0",             "结点号必须是 1 到 6 的整数（单元格A9“0”）"},
      {"A2: 6\n" + rows + "B7: x",             "链数必须是 0 到 64 的整数（单元格B7“x”）"},
      {"A2: 6\n" + rows + "B7: 65",            "链数必须是 0 到 64 的整数（单元格B7“65”）"},
      {"A2: 6\n" + rows + "C8: 31",            "图位必须是 1 到 30 的整数（单元格C8“31”）"},
      {"A2: 6\n" + rows + "C8: \" \"",         "图位未填写（单元格C8“ ”）"},
      {"A2: 6\n" + rows + "C8: 1E300",         "图位必须是 1 到 30 的整数（单元格C8“1E+300”）"},
      // The checks of the whole network.
      {"A2: 6\n" + rows + "A6: 2",             p + "结点2重复出现.（单元格A6“2”）"},
      {"A2: 6\n" + rows + "D7: 6-5",           p + "结点4的连点应写成“结点号-长度,”，减号和逗号不能省略，个数不能少于链数.（单元格D7“6-5”）"},
      {"A2: 6\n" + rows + "D7: 8-5,",          p + "结点4的连点8不在1到6之间.（单元格D7“8-5,”）"},
      {"A2: 6\n" + rows + "D7: 6-99999,",      p + "结点4到结点6的长度应是-32768到32767的整数.（单元格D7“6-99999,”）"},
      {"A2: 6\n" + rows + "B4: 0",             p + "起点结点1没有连点.（单元格B4“0”）"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const core::ResultsOutput out = NetplanResults(*SheetFrom(c.sheet));
    // One message (wrapped where it is long), each of its lines clear of the path buttons.
    EXPECT_EQ(slot_test::RedMessage(out.screen), c.red) << c.sheet;
    for (const std::string& line : slot_test::RedLines(out.screen)) {
      EXPECT_LE(100 + core::CellWidth(line) * NetplanLayout().points * 10, kNetplanButtonsLeft)
          << line;
    }
    EXPECT_EQ(DumpText(out).find("@circle"), std::string::npos) << c.sheet;
    // The path buttons add nothing: the refusal stands once, and nothing is traced.
    const core::ResultsOutput press = NetplanCriticalResults(*SheetFrom(c.sheet));
    EXPECT_EQ(slot_test::RedMessage(press.screen), c.red) << c.sheet;
    EXPECT_EQ(DumpText(press), DumpText(out)) << c.sheet;
    EXPECT_EQ(DumpText(NetplanShortestResults(*SheetFrom(c.sheet))), DumpText(out)) << c.sheet;
  }
}

// A successor in an earlier row: the order message at 100, 400, then a blank line, and
// nothing else: no drawing, no heading, no title.
TEST(Netplan1, OrderMessageAndNothingDrawn) {
  const std::string sheet =
      "A2: 3 | | | 顺序错误\nA4: 1 | 1 | 3 | 2-4,\nA5: 2 | 1 | 13 | 1-5,\nA6: 3 | 0 | 23\n";
  EXPECT_EQ(Solve(sheet).outcome, NetOutcome::kOrderError);
  EXPECT_EQ(Load(sheet), "@x 100\n@y 400\n结点数据顺序错误:结点 2 应往后排列.\n\n");
}

// A row in the middle without successors that a node names: the order message too.
TEST(Netplan1, NamedRowWithoutSuccessorsIsAnOrderError) {
  const NetResult r = Solve("A2: 3\nA4: 1 | 1 | 3 | 2-3,\nA5: 2 | 0 | 13\nA6: 3 | 0 | 23\n");
  EXPECT_EQ(r.outcome, NetOutcome::kOrderError);
  EXPECT_EQ(r.orderNode, 1);
}

// A printed line of a report: where it starts, in what font size, and its text.
struct PrintedLine {
  double x = 0;
  double points = 0;
  std::string text;
};

std::vector<PrintedLine> PrintedLines(const core::Report& report) {
  std::vector<PrintedLine> lines;
  PrintedLine open;
  double x = 0, points = 0;
  for (const core::ReportOp& op : report.ops()) {
    if (const auto* t = std::get_if<core::op::Text>(&op)) {
      if (open.text.empty()) open = {x, points, {}};
      open.text += t->text;
    } else if (std::holds_alternative<core::op::EndLine>(op)) {
      if (!open.text.empty()) lines.push_back(open);
      open = {};
    } else if (const auto* m = std::get_if<core::op::SetX>(&op)) {
      x = m->twips;
    } else if (const auto* f = std::get_if<core::op::FontSize>(&op)) {
      points = f->points;
    }
  }
  return lines;
}

// A long path's line keeps left of the path buttons: it goes on under its first node, and a
// chain through all 30 places, too long for two lines at the screen's size, is set smaller
// to fit them. Each path takes at most two lines and says every node and its total.
TEST(Netplan1, LongPathLinesStayLeftOfTheButtonsOnTwoLines) {
  std::string chain = "A2: 30 | | | 链\n";
  for (int node = 1; node <= 30; ++node) {
    chain += "A" + std::to_string(node + 3) + ": " + std::to_string(node) + " | " +
             (node < 30 ? "1" : "0") + " | " + std::to_string(node) + " | " +
             (node < 30 ? std::to_string(node + 1) + "-1," : "") + "\n";
  }
  const NetResult r = Solve(chain);
  ASSERT_EQ(r.outcome, NetOutcome::kSolved);
  ASSERT_EQ(r.critical.nodes.size(), 30u);
  for (const NetButton button : {NetButton::kCritical, NetButton::kShortest}) {
    const core::ResultsOutput out = NetplanReport(r, {button});
    std::vector<PrintedLine> path;
    for (const PrintedLine& line : PrintedLines(out.screen)) {
      if (line.text.find("→") != std::string::npos || line.text.find("总长度") != std::string::npos)
        path.push_back(line);
    }
    ASSERT_FALSE(path.empty());
    EXPECT_LE(path.size(), 2u);
    std::string joined;
    for (const PrintedLine& line : path) {
      EXPECT_GT(line.points, 0);
      // The Song face draws the arrow as wide as a Chinese character: two cells.
      int arrows = 0;
      for (size_t at = line.text.find("→"); at != std::string::npos;
           at = line.text.find("→", at + 1))
        ++arrows;
      const int cells = core::CellWidth(line.text) + arrows;
      EXPECT_LE(line.x + cells * line.points * 10, kNetplanButtonsLeft) << line.text;
      joined += line.text;
    }
    EXPECT_NE(joined.find(" 29 → 30"), std::string::npos) << joined;
    EXPECT_NE(joined.find("总长度: 29"), std::string::npos) << joined;
    EXPECT_NE(DumpText(out).find("@dots"), std::string::npos);
  }
  // A short path keeps the screen's size on one line.
  const core::ResultsOutput shortOne = NetplanCriticalResults(*ShippedExample(kExample));
  for (const PrintedLine& line : PrintedLines(shortOne.screen)) {
    if (line.text.find("→") != std::string::npos) {
      EXPECT_EQ(line.points, NetplanLayout().points);
    }
  }
}

// A button pressed again prints over its own line: only its latest press is drawn.
TEST(Netplan1, PressesKeepTheLatestOfEachButton) {
  const NetResult r = SolveNetplan(ReadNetplanSheet(*ShippedExample(kExample)));
  const std::string twice = DumpText(
      NetplanReport(r, {NetButton::kCritical, NetButton::kShortest, NetButton::kCritical}));
  EXPECT_EQ(twice, DumpText(NetplanReport(r, {NetButton::kShortest, NetButton::kCritical})));
  EXPECT_LT(twice.find("最短路径(兰色线)"), twice.find("主要矛盾线(红色)"));
}

// Two workbooks solved in turn each give their own report (nothing is kept between solves).
TEST(Netplan1, EachSolveReportsItsOwnWorkbook) {
  const std::string first = DumpText(NetplanResults(*ShippedExample(kExample)));
  const std::string second = Load(Chain(3));
  const std::string again = DumpText(NetplanResults(*ShippedExample(kExample)));
  EXPECT_NE(first, second);
  EXPECT_NE(second.find("  标题:链"), std::string::npos);
  EXPECT_EQ(first, again);
}

// ---- Property: the paths against a forward search ----

struct Arc {
  int to, length;
};

TEST(Netplan1, PathsAreRealAndBestOnRandomNetworks) {
  std::mt19937 rng(113);
  for (int trial = 0; trial < 200; ++trial) {
    const int n = std::uniform_int_distribution<int>(2, kNetplanMaxRows)(rng);
    std::uniform_int_distribution<int> length(-20, 50);
    std::vector<std::vector<Arc>> arcs(static_cast<size_t>(n) + 1);
    std::string sheet = "A2: " + std::to_string(n) + "\n";
    for (int k = 1; k <= n; ++k) {
      std::string list;
      if (k < n) {
        // Every row but the last names one to three later rows, so every row is labelled.
        const int count = std::uniform_int_distribution<int>(1, std::min(3, n - k))(rng);
        std::vector<int> later;
        for (int j = k + 1; j <= n; ++j) later.push_back(j);
        std::shuffle(later.begin(), later.end(), rng);
        for (int a = 0; a < count; ++a) {
          arcs[k].push_back({later[a], length(rng)});
          list += std::to_string(later[a]) + "-" + std::to_string(arcs[k].back().length) + ",";
        }
      }
      sheet += "A" + std::to_string(3 + k) + ": " + std::to_string(k) + " | " +
               std::to_string(arcs[k].size()) + " | " + std::to_string((k - 1) % 30 + 1) +
               (list.empty() ? "" : " | " + list) + "\n";
    }
    const NetResult r = Solve(sheet);
    ASSERT_EQ(r.outcome, NetOutcome::kSolved) << sheet;
    // Forward from node 1: the least and the greatest length to every node reached.
    constexpr long kNone = 1L << 40;
    std::vector<long> least(static_cast<size_t>(n) + 1, kNone), most(least.size(), -kNone);
    least[1] = most[1] = 0;
    for (int k = 1; k <= n; ++k) {
      if (least[k] == kNone) continue;
      for (const Arc& a : arcs[k]) {
        least[a.to] = std::min(least[a.to], least[k] + a.length);
        most[a.to] = std::max(most[a.to], most[k] + a.length);
      }
    }
    EXPECT_EQ(r.shortest.total, static_cast<float>(least[n])) << sheet;
    EXPECT_EQ(r.critical.total, static_cast<float>(most[n])) << sheet;
    for (const routes::NetPath* path : {&r.shortest, &r.critical}) {
      ASSERT_EQ(path->nodes.front(), 1);
      ASSERT_EQ(path->nodes.back(), n);
      long sum = 0;
      for (size_t i = 0; i + 1 < path->nodes.size(); ++i) {
        const auto& out = arcs[path->nodes[i]];
        const auto arc = std::find_if(out.begin(), out.end(),
                                      [&](const Arc& a) { return a.to == path->nodes[i + 1]; });
        ASSERT_NE(arc, out.end()) << sheet;
        sum += arc->length;
      }
      EXPECT_EQ(static_cast<float>(sum), path->total) << sheet;
    }
  }
}

}  // namespace
}  // namespace spreadsheet
