// NETPLAN0's results screen as report-dump prints it: goldens of the load and of each
// button on the help network, the two-node network, the order error and the successor-list
// forms, and the buttons adding nothing after a fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report.h"
#include "routes/netplan_examples.h"
#include "routes/netplan_method.h"
#include "routes/netplan_report.h"
#include "routes/netplan_results.h"
#include "support/slot_test_support.h"

namespace routes {
namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::SlotFolder;

core::ResultsOutput Results(const NetInput& input, const std::vector<NetButton>& presses,
                            int lastRecord = kNetStoredLastRecord) {
  SlotFolder folder;
  const core::SlotFile file = folder.Write("TC5.dat", NetRecords(input, lastRecord));
  return NetPlanResults(file, presses);
}

struct GoldenCase {
  const char* name;
  NetInput input;
  std::vector<NetButton> presses;
};

class NetGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(NetGoldenTest, MatchesItsGolden) {
  const GoldenCase& c = GetParam();
  ExpectGolden(c.name, DumpText(Results(c.input, c.presses)));
}

// Rows with the successor-list forms: blanks around the parts, "3--5," as -5, a full-width
// dash and comma.
NetInput SuccessorForms() {
  return NetNetwork(
      "3", {{"1", "2", " 2 - 25 , 3-125,", "3"}, {"2", "1", "3--5，", "13"}, {"3", "0", " ", "23"}},
      "连点格式");
}

using B = NetButton;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, NetGoldenTest,
    ::testing::Values(
        GoldenCase{"netplan_help_network",     HelpNetwork(),       {}},
        GoldenCase{"netplan_help_critical",    HelpNetwork(),       {B::kCritical}},
        GoldenCase{"netplan_help_shortest",    HelpNetwork(),       {B::kShortest}},
        GoldenCase{"netplan_two_nodes",        TwoNodeNetwork(),    {B::kCritical, B::kShortest}},
        GoldenCase{"netplan_order_error",      OrderErrorNetwork(), {B::kCritical, B::kShortest}},
        GoldenCase{"netplan_successor_list",   SuccessorForms(),    {B::kShortest, B::kCritical}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(NetReport, HelpNetworkDrawsAtThePlaces) {
  const std::string text = DumpText(Results(HelpNetwork(), {}));
  // Node 1 at place 3 as three rings, its number at the centre; node 6 at place 23.
  EXPECT_NE(text.find("@circle 150 5800 70 #0000FF\n@circle 150 5800 40 #FF0000\n"
                      "@circle 150 5800 20\n 1\n"),
            std::string::npos);
  EXPECT_NE(text.find("@circle 11000 5800 20\n 6\n"), std::string::npos);
  // Arc 1-2 from place 3 to place 6, its length 7 at the middle.
  EXPECT_NE(text.find("@line 150 5800 2400 2500\n@x 1275\n@y 4150\n 7\n"), std::string::npos);
  // The heading above the rule, clear of the drawing under it.
  EXPECT_NE(
      text.find("@x 20\n@y 1550\n 网络示意图\n@x 20\n@y 2000\n" + std::string(135, '=') + "\n"),
      std::string::npos);
}

TEST(NetReport, PathLinesAndTraces) {
  const NetResult result = SolveNetwork(HelpNetwork());
  core::Report critical;
  WritePathReport(result, NetButton::kCritical, critical);
  EXPECT_EQ(core::ReportToText(critical),
            "@x 120\n@y 400\n主要矛盾线(红色):  1 → 3 → 4 → 6      总长度: 21\n"
            "@dots 150 5800 4800 7900 19000 6 #FF0000\n"
            "@dots 4800 7900 11000 2500 19000 6 #FF0000\n"
            "@dots 11000 2500 11000 5800 19000 6 #FF0000\n");
  core::Report shortest;
  WritePathReport(result, NetButton::kShortest, shortest);
  EXPECT_EQ(core::ReportToText(shortest),
            "@x 120\n@y 1100\n最短路径(兰色线):  1 → 2 → 4 → 6      总长度: 20\n"
            "@dots 150 5800 2400 2500 25000 6 #0000FF\n"
            "@dots 2400 2500 11000 2500 25000 6 #0000FF\n"
            "@dots 11000 2500 11000 5800 25000 6 #0000FF\n");
}

// After an order error or a fault the buttons add nothing: the refusal the load printed
// stands once, never a copy over it or on the button's line, and no path is traced.
TEST(NetReport, ButtonsAddNothingToARefusal) {
  NetInput noComma = HelpNetwork();
  noComma.texts[NetBox(4, 3)] = "6-5";  // no comma
  const struct {
    const char* name;
    NetResult result;
  } cases[] = {{"order", SolveNetwork(OrderErrorNetwork())}, {"fault", SolveNetwork(noComma)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.result.outcome, NetOutcome::kSolved);
    for (const NetButton button : {NetButton::kCritical, NetButton::kShortest}) {
      core::Report press;
      WritePathReport(c.result, button, press);
      EXPECT_EQ(core::ReportToText(press), "");
    }
  }
  // On the results page, the load's refusal once, whatever is pressed after it.
  const std::string load = DumpText(Results(noComma, {}));
  EXPECT_EQ(DumpText(Results(noComma, {NetButton::kCritical, NetButton::kShortest})), load);
  const core::ResultsOutput pressed =
      Results(noComma, {NetButton::kShortest, NetButton::kCritical});
  EXPECT_EQ(
      slot_test::RedLines(pressed.screen),
      std::vector<std::string>{"结点数据错误:第4行的连点应写成“结点号-长度,”，减号和逗号不能省略，"
                               "个数不能少于链数."});
  EXPECT_EQ(load.find("@circle"), std::string::npos);  // nothing drawn
}

TEST(NetReport, FaultMessagesNameTheNodeOrRow) {
  // clang-format off
  const struct { int row, column; const char* text; const char* message; } cases[] = {
      {3, 1, "9", "结点数据错误:第3行的结点号应是1到6的整数."},
      {4, 1, "2", "结点数据错误:结点2在第4行重复出现."},
      {2, 2, "99", "结点数据错误:结点2的链数应是0到64的整数."},
      {4, 3, "8-5,", "结点数据错误:结点4的连点8不在1到6之间."},
      {4, 3, "6-99999,", "结点数据错误:结点4到结点6的长度应是-32768到32767的整数."},
      {4, 3, "６－５，", "结点数据错误:第4行的连点含有全角字符，请用半角数字输入."},
      {5, 4, "40", "结点数据错误:结点5的图位应是1到30的整数."},
      {1, 2, "0", "结点数据错误:起点结点1没有连点."},
  };
  // clang-format on
  for (const auto& c : cases) {
    NetInput input = HelpNetwork();
    input.texts[NetBox(c.row, c.column)] = c.text;
    EXPECT_EQ(NetFaultMessage(SolveNetwork(input)), c.message) << c.text;
  }
  NetInput one = HelpNetwork();
  one.count = "1";
  EXPECT_EQ(NetFaultMessage(SolveNetwork(one)), "结点数据错误:结点总数应是2到31的整数.");
}

// The entry screen holds 25 node rows: a slot file that announces more (its rows 26 and on
// in records 22 to 26, which only another program writes) is refused by its count, naming
// the value and the range, on the load, and neither button adds to the refusal.
TEST(NetReport, ACountBeyondTheEntryScreensRowsIsRefused) {
  std::vector<NetRowText> rows;
  for (int k = 1; k <= 27; ++k) {
    rows.push_back({std::to_string(k), k < 27 ? "1" : "0",
                    k < 27 ? std::to_string(k + 1) + "-1," : "", std::to_string(k)});
  }
  for (const std::string count : {"26", "27"}) {
    SCOPED_TRACE(count);
    for (const std::vector<NetButton>& presses :
         std::vector<std::vector<NetButton>>{{}, {NetButton::kCritical}, {NetButton::kShortest}}) {
      const core::ResultsOutput out = Results(NetNetwork(count, rows), presses, kNetReadLastRecord);
      // The load says it, once: a press adds nothing to a refused network.
      EXPECT_EQ(
          slot_test::RedLines(out.screen),
          std::vector<std::string>{"结点总数必须是 2 到 25 的整数（输入的是“" + count + "”）"});
      EXPECT_EQ(DumpText(out).find("总长度"), std::string::npos);
    }
  }
  // 25 rows, all the entry screen holds, are read and solved.
  rows.resize(25);
  rows.back() = {"25", "0", "", "25"};
  const std::string text = DumpText(Results(NetNetwork("25", rows), {NetButton::kCritical}));
  EXPECT_NE(text.find("→ 24 → 25      总长度: 24\n"), std::string::npos) << text;
}

// Pressing a button again prints over its own line and traces the same dots: only its
// latest press is kept, after the other button's.
TEST(NetPresses, APressAgainMovesToTheEnd) {
  std::vector<NetButton> presses;
  AddPress(presses, NetButton::kCritical);
  AddPress(presses, NetButton::kShortest);
  AddPress(presses, NetButton::kCritical);
  EXPECT_EQ(presses, (std::vector<NetButton>{NetButton::kShortest, NetButton::kCritical}));
  AddPress(presses, NetButton::kCritical);
  EXPECT_EQ(presses.size(), 2u);
}

}  // namespace
}  // namespace routes
