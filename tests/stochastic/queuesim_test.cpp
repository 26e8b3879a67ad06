// QUEUESIM: the hand-worked scripted run (numbers and golden reports of both screens), the
// printer copy and its flag, refusals, 32-bit times, and properties of many runs from the
// clock-seeded source checked against an independent recomputation from the drawn values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/random_source.h"
#include "core/report.h"
#include "stochastic/queuesim_examples.h"
#include "stochastic/queuesim_method.h"
#include "stochastic/queuesim_report.h"
#include "stochastic/simulation_results.h"
#include "support/slot_test_support.h"

namespace stochastic {
namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

// Each call builds a fresh scripted source, so every run starts again from the first scripted
// draw, whatever ran before it.
QueueRun ScriptedRun(const std::vector<std::string>& texts) {
  core::ScriptedRandomSource source(WithWarmUp(QueueLayout(), QueueScriptedDraws()));
  return SimulateQueue(texts, source);
}

// The expected rows follow from the queue rule: customer 2 arrives at 4 while customer 1 is served
// until 5, so it starts at 5 with wait 1 and queued 1. Customer 3 arrives at 8 after the finish at
// 6, so the server idles 2.
TEST(QueueScripted, ServesTheHandWorkedCustomers) {
  const QueueRun run = ScriptedRun(QueueScriptedTexts());
  ASSERT_FALSE(run.fault);
  ASSERT_EQ(run.customers.size(), 6u);
  struct Row {
    int random, inter, arrival, start, service, finish, idle, wait, queued;
  };
  // clang-format off
  const std::vector<Row> expected = {
      {7055, 3,  3,  3, 2,  5, 0, 0, 0},
      {1203, 1,  4,  5, 1,  6, 0, 1, 1},
      {  95, 4,  8,  8, 1,  9, 2, 0, 0},   // the server waited 2
      { 995, 1,  9,  9, 4, 13, 0, 0, 0},   // arrives as the one before finishes
      {   5, 1, 10, 13, 1, 14, 0, 3, 1},
      { 512, 1, 11, 14, 1, 15, 0, 3, 1}};
  // clang-format on
  for (size_t i = 0; i < expected.size(); ++i) {
    const QueueCustomer& c = run.customers[i];
    const Row& e = expected[i];
    EXPECT_EQ((std::vector<int>{c.randomNumber, c.interArrival, c.arrival, c.start, c.service,
                                c.finish, c.idle, c.wait, c.queued}),
              (std::vector<int>{e.random, e.inter, e.arrival, e.start, e.service, e.finish, e.idle,
                                e.wait, e.queued}))
        << "customer " << i + 1;
  }
  // The sums behind the averages: service 2+1+1+4+1+1 = 10, idle 2, wait 1+3+3 = 7, queued 3, each
  // over the six customers.
  EXPECT_DOUBLE_EQ(run.averageService, 10.0 / 6);
  EXPECT_DOUBLE_EQ(run.averageIdle, 2.0 / 6);
  EXPECT_DOUBLE_EQ(run.averageWait, 7.0 / 6);
  EXPECT_DOUBLE_EQ(run.averageQueue, 3.0 / 6);
}

// The first customer arrives at 3, yet the idle time before the first arrival is not counted.
TEST(QueueScripted, FirstCustomerShowsNoIdleTimeWhateverItsArrival) {
  const QueueRun run = ScriptedRun(QueueScriptedTexts());
  EXPECT_EQ(run.customers.front().arrival, 3);
  EXPECT_EQ(run.customers.front().idle, 0);
}

class QueueGolden : public testing::Test {
 protected:
  // Text 53 is the printer-copy flag box; the texts go through a slot file in the folder, the way
  // a saved run is read back.
  core::ResultsOutput Printed(const std::string& flag) {
    std::vector<std::string> texts = QueueScriptedTexts();
    texts[53] = flag;
    const core::SlotFile file =
        folder_.Write("QUEUESIM5.dat", SimulationRecords(QueueLayout(), texts));
    core::ScriptedRandomSource source(WithWarmUp(QueueLayout(), QueueScriptedDraws()));
    return PrintedRunResults(QueueProgram(), file, source);
  }
  // Holds the slot files written by each test of this fixture.
  SlotFolder folder_;
};

TEST_F(QueueGolden, PrintedRunWithItsPrinterCopy) {
  const core::ResultsOutput output = Printed("1");
  ASSERT_TRUE(output.printer);
  ExpectGolden("queuesim_scripted_form4", DumpText(output));
}

// The unchanged scripted data through the list screen, which never makes a printer copy.
TEST_F(QueueGolden, ListRun) {
  const core::SlotFile file =
      folder_.Write("QUEUESIM5.dat", SimulationRecords(QueueLayout(), QueueScriptedTexts()));
  core::ScriptedRandomSource source(WithWarmUp(QueueLayout(), QueueScriptedDraws()));
  const core::ResultsOutput output = ListRunResults(QueueProgram(), file, source);
  EXPECT_FALSE(output.printer);
  ExpectGolden("queuesim_scripted_form5", DumpText(output));
}

// The flag counts as one by its number, not its text: "1.0" and " 1" print, while "2", "0" and an
// empty box do not.
TEST_F(QueueGolden, PrinterCopyOnlyWhenTheFlagReadsAsOne) {
  EXPECT_TRUE(Printed("1.0").printer);
  EXPECT_TRUE(Printed(" 1").printer);
  EXPECT_FALSE(Printed("2").printer);
  EXPECT_FALSE(Printed("0").printer);
  EXPECT_FALSE(Printed("").printer);
}

// Empty, zero, fractional and 201 are refused, although 200 is accepted elsewhere. Each gives
// exactly one red line naming the count, and no printer copy even though the flag is "1".
TEST_F(QueueGolden, RefusedCustomerCountIsOneRedLineAndNoPrinterCopy) {
  for (const char* n : {"", "0", "0.5", "201"}) {
    std::vector<std::string> texts = QueueScriptedTexts();
    texts[53] = "1";
    texts[kCountBox] = n;
    const core::SlotFile file =
        folder_.Write("QUEUESIM5.dat", SimulationRecords(QueueLayout(), texts));
    // One spare draw is scripted so that drawsMade() can show that refusal comes before any
    // drawing.
    core::ScriptedRandomSource source({0.5f});
    const core::ResultsOutput output = PrintedRunResults(QueueProgram(), file, source);
    const auto red = RedLines(output.screen);
    ASSERT_EQ(red.size(), 1u) << n;
    EXPECT_NE(red[0].find("模拟次数"), std::string::npos) << red[0];
    EXPECT_FALSE(output.printer) << n;
    EXPECT_EQ(source.drawsMade(), 0) << "nothing is drawn for refused data";
  }
}

TEST(QueueReport, NotesWhatTheAverageQueueLengthMeasuresAndWarnsOfMissingPercent) {
  std::vector<std::string> texts = QueueScriptedTexts();
  // Text 30 is one service percentage; changing it makes the table sum 90 instead of 100, which
  // calls for the warning.
  texts[30] = "10";  // service percentages 10 + 40 + 30 + 10 = 90
  const QueueRun run = ScriptedRun(texts);
  core::Report out;
  WriteQueueReport(run, out);
  const std::string text = core::ReportToText(out);
  EXPECT_NE(text.find("等待线平均长度: "), std::string::npos);
  EXPECT_NE(text.find("注: 等待线平均长度 = 排队等待的顾客数 / 模拟顾客数"), std::string::npos);
  // One warning, wrapped so that it ends before the screen's right edge (it starts beside the
  // table, half way across).
  const auto warnings = core::TextsInColor(out, kWarningColor);
  ASSERT_FALSE(warnings.empty());
  // Every wrapped warning line must fit the cells between x = 7500 and the results' right edge at
  // the results' point size.
  const int room = core::TextRoom{7500, kResultsRight, kQueueResultsPoints}.cells();
  std::string warning;
  for (const std::string& line : warnings) {
    EXPECT_LE(core::CellWidth(line), room) << line;
    warning += line;
  }
  EXPECT_EQ(warning.find("注意: 服务时间的概率合计为 90%"), 0u) << warning;
  EXPECT_NE(warning.find("时取值 0。"), std::string::npos) << warning;
}

// ---- 32-bit times ----

TEST(QueueTimes, LongTimesOfManyCustomersKeepTheirValue) {
  // Single-row tables at 100% make every draw the same. The arrivals reach 200 × 1000000 =
  // 200000000, and each customer after the first finds the server idle for 1000000 − 999999 = 1,
  // so the total idle is 199.
  std::vector<std::string> texts = BlankTexts();
  PutTable(texts, QueueLayout().first, {{"1000000", "100"}});
  PutTable(texts, QueueLayout().second, {{"999999", "100"}});
  texts[kCountBox] = "200";
  core::ScriptedRandomSource source({0.5f});
  const QueueRun run = SimulateQueue(texts, source);
  ASSERT_FALSE(run.fault);
  EXPECT_EQ(run.customers.back().arrival, 200000000);
  EXPECT_EQ(run.customers.back().finish, 200000000 + 999999);
  EXPECT_EQ(run.totalIdle, 199);
  EXPECT_DOUBLE_EQ(run.averageIdle, 199.0 / 200);
}

// ---- Properties over many runs from the clock-seeded source ----

// Random tables of 1..13 and 1..12 rows whose percentages add up to 100.
std::vector<std::string> RandomTables(std::mt19937& rng, int customers) {
  // Rows are filled from 1 up to each layout's maxRows, with values from 0 to 30, so duplicate
  // values and 0% rows can occur.
  std::vector<std::string> texts = BlankTexts();
  for (const TableLayout* layout : {&QueueLayout().first, &QueueLayout().second}) {
    const int rows = std::uniform_int_distribution<int>(1, layout->maxRows)(rng);
    TypedTable table;
    int left = 100;
    for (int r = 1; r <= rows; ++r) {
      // The last row takes whatever is left, so the sum is always 100. For example, draws of 60
      // and then 30 leave 10 for a third and last row.
      const int percent = r == rows ? left : std::uniform_int_distribution<int>(0, left)(rng);
      left -= percent;
      table.push_back({std::to_string(std::uniform_int_distribution<int>(0, 30)(rng)),
                       std::to_string(percent)});
    }
    PutTable(texts, *layout, table);
  }
  texts[kCountBox] = std::to_string(customers);
  return texts;
}

TEST(QueueProperty, ManyRunsServeInOrderAndAveragesMatchAnIndependentCount) {
  // The fixed seed repeats the same tables on every run, while the source's draws differ. So the
  // checks recompute each customer from the values actually drawn, not from fixed numbers.
  std::mt19937 rng(11);
  core::MixedRandomSource source;
  for (int trial = 0; trial < 300; ++trial) {
    const int n = std::uniform_int_distribution<int>(1, kMaxSteps)(rng);
    const std::vector<std::string> texts = RandomTables(rng, n);
    const QueueRun run = SimulateQueue(texts, source);
    ASSERT_FALSE(run.fault);
    ASSERT_EQ(static_cast<int>(run.customers.size()), n);
    std::set<int> interValues, serviceValues;
    // The allowed values come from the tables as the run parsed them, so each drawn time must be
    // one of its own table's values.
    for (const TableRow& row : run.setup.first.rows) interValues.insert(row.value);
    for (const TableRow& row : run.setup.second.rows) serviceValues.insert(row.value);
    // 64-bit sums keep the recomputation free of the overflow the run itself is being checked for.
    int64_t previousFinish = 0, arrival = 0, idle = 0, wait = 0, queued = 0, service = 0;
    for (int i = 0; i < n; ++i) {
      const QueueCustomer& c = run.customers[static_cast<size_t>(i)];
      ASSERT_TRUE(interValues.count(c.interArrival)) << "drawn value not in the table";
      ASSERT_TRUE(serviceValues.count(c.service));
      arrival += c.interArrival;
      ASSERT_EQ(c.arrival, arrival);
      // The first customer starts on arrival; later ones start at the later of their arrival and
      // the previous finish. Idle is the gap before an arrival that comes after the previous
      // finish, and it is 0 for the first customer.
      const int64_t start = i == 0 ? arrival : std::max(arrival, previousFinish);
      ASSERT_EQ(c.start, start);
      ASSERT_EQ(c.finish, start + c.service);
      ASSERT_EQ(c.wait, start - arrival);
      ASSERT_EQ(c.queued, start > arrival ? 1 : 0);
      ASSERT_EQ(c.idle, i == 0 ? 0 : std::max<int64_t>(0, arrival - previousFinish));
      previousFinish = c.finish;
      idle += c.idle;
      wait += c.wait;
      queued += c.queued;
      service += c.service;
    }
    EXPECT_DOUBLE_EQ(run.averageService, static_cast<double>(service) / n);
    EXPECT_DOUBLE_EQ(run.averageIdle, static_cast<double>(idle) / n);
    EXPECT_DOUBLE_EQ(run.averageWait, static_cast<double>(wait) / n);
    EXPECT_DOUBLE_EQ(run.averageQueue, static_cast<double>(queued) / n);
    // The queued count is 0 or 1 per customer, so its average must lie between 0 and 1.
    EXPECT_GE(run.averageQueue, 0.0);
    EXPECT_LE(run.averageQueue, 1.0);
  }
}

TEST(QueueProperty, FrequenciesOfALongRunFollowThePercentageTable) {
  const std::vector<std::string> texts = QueueExampleTexts();
  std::vector<std::string> full = texts;
  full[kCountBox] = "200";
  // A fixed seed keeps the frequency check repeatable.
  core::MixedRandomSource source = core::SeededRandomSource(99);
  std::map<int, int> inter, service;
  constexpr int kRuns = 100;
  for (int r = 0; r < kRuns; ++r) {
    const QueueRun run = SimulateQueue(full, source);
    for (const QueueCustomer& c : run.customers) {
      ++inter[c.interArrival];
      ++service[c.service];
    }
  }
  // 100 runs of 200 customers give 20000 draws from each table. Each value's share must come
  // within 0.015 of its percentage.
  const double total = kRuns * 200.0;
  // Shipped tables: inter-arrival 1..4 at 25, 40, 20, 15 %; service 1..4 at 20, 40, 30, 10 %.
  const std::map<int, double> interShare = {{1, .25}, {2, .40}, {3, .20}, {4, .15}};
  const std::map<int, double> serviceShare = {{1, .20}, {2, .40}, {3, .30}, {4, .10}};
  for (const auto& [value, share] : interShare) {
    EXPECT_NEAR(inter[value] / total, share, 0.015) << "inter-arrival " << value;
  }
  for (const auto& [value, share] : serviceShare) {
    EXPECT_NEAR(service[value] / total, share, 0.015) << "service " << value;
  }
}

}  // namespace
}  // namespace stochastic
