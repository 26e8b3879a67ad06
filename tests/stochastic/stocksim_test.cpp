// STOCKSIM: the hand-worked scripted run (numbers and golden reports of both screens), the
// day rules (same-day receipts add up, day 1 loses sales like any day, orders due
// after the last day reported), the ordering rules, and properties of many runs from the
// clock-seeded source: the stock balances day by day and the totals add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/random_source.h"
#include "core/report.h"
#include "stochastic/simulation_results.h"
#include "stochastic/stocksim_examples.h"
#include "stochastic/stocksim_method.h"
#include "stochastic/stocksim_report.h"
#include "support/slot_test_support.h"

namespace stochastic {
namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

// Each call builds a fresh scripted source, so the simulation takes the scripted draws from their
// start, in order.
StockRun ScriptedRun() {
  core::ScriptedRandomSource source(StockScriptedDraws());
  return SimulateStock(StockScriptedTexts(), source);
}

TEST(StockScripted, RunsTheHandWorkedDays) {
  const StockRun run = ScriptedRun();
  ASSERT_FALSE(run.fault);
  // The table traces the run. Day 2 closes at 0 below the reorder level, so it orders with lead 1,
  // due 2 + 1 + 1 = day 4. Day 3 then loses all 100 of its demand, and day 4 opens with the 500
  // received.
  ASSERT_EQ(run.days.size(), 8u);
  // clang-format off
  const std::vector<std::vector<int>> expected = {
      // random receipt opening demand closing lost lead
      {451,    0,  500, 200, 300,   0, 0},
      {8566,   0,  300, 300,   0,   0, 1},   // orders: lead 1, due on day 4
      {209,    0,    0, 100,   0, 100, 0},
      {9012, 500,  500, 300, 200,   0, 0},   // ordering still blocked; allowed again after
      {3399,   0,  200, 200,   0,   0, 2},   // orders: lead 2, due on day 8
      {501,    0,    0, 100,   0, 100, 0},
      {6075,   0,    0, 200,   0, 200, 0},
      {7777, 500,  500, 200, 300,   0, 0}};
  // clang-format on
  for (size_t i = 0; i < expected.size(); ++i) {
    const StockDay& d = run.days[i];
    EXPECT_EQ((std::vector<int>{d.randomNumber, d.receipt, d.opening, d.demand, d.closing, d.lost,
                                d.leadTime}),
              expected[i])
        << "day " << i + 1;
  }
  // Demand sums 200+300+100+300+200+100+200+200 = 1600. Closings sum 300+200+300 = 800. Lost sums
  // 100+100+200 = 400.
  EXPECT_EQ(run.totalDemand, 1600);
  EXPECT_EQ(run.cumulativeStock, 800);
  EXPECT_EQ(run.totalLost, 400);
  EXPECT_EQ(run.orders, 2);
  EXPECT_TRUE(run.lateOrders.empty());
}

TEST(StockGolden, PrintedRunWithItsPrinterCopy) {
  SlotFolder folder;
  std::vector<std::string> texts = StockScriptedTexts();
  // Only this text differs from the list run below, and this test then requires the output to
  // carry a printer copy.
  texts[51] = "1";
  const core::SlotFile file =
      folder.Write("STOCKSIM5.dat", SimulationRecords(StockLayout(), texts));
  // A new source, so this run draws the same scripted numbers as the list run.
  core::ScriptedRandomSource source(StockScriptedDraws());
  const core::ResultsOutput output = PrintedRunResults(StockProgram(), file, source);
  ASSERT_TRUE(output.printer);
  ExpectGolden("stocksim_scripted_form4", DumpText(output));
}

TEST(StockGolden, ListRun) {
  SlotFolder folder;
  const core::SlotFile file =
      folder.Write("STOCKSIM5.dat", SimulationRecords(StockLayout(), StockScriptedTexts()));
  core::ScriptedRandomSource source(StockScriptedDraws());
  ExpectGolden("stocksim_scripted_form5", DumpText(ListRunResults(StockProgram(), file, source)));
}

// ---- Day rules, on draws given directly: (demand, lead time) per day ----

std::vector<StepDraw> Days(const std::vector<std::pair<int, int>>& demandAndLead) {
  // Each pair becomes one day's draw, demand in firstValue and lead time in secondValue, kept in
  // day order.
  std::vector<StepDraw> draws;
  for (const auto& [demand, lead] : demandAndLead) {
    StepDraw d;
    d.firstValue = demand;
    d.secondValue = lead;
    draws.push_back(d);
  }
  return draws;
}

struct StockDays {
  std::vector<StockDay> days;
  std::vector<LateOrder> late;
  int orders = 0;
};

// The third argument works as the reorder level and the fourth as the order quantity. Day 1 opens
// with the quantity, and late orders and the order count come back through RunStock's out
// parameters.
StockDays RunDays(const std::vector<std::pair<int, int>>& demandAndLead, double r, int q) {
  StockDays out;
  out.days = RunStock(Days(demandAndLead), r, q, out.late, out.orders);
  return out;
}

TEST(StockDays, FirstDayLosesSalesLikeAnyOtherDay) {
  // Day 1 opens with 500 against a demand of 700, so it closes at 0 and loses 200. Nothing was
  // ordered, so day 2 opens at 0 and loses its whole 100.
  const StockDays run = RunDays({{700, 0}, {100, 0}}, 0, 500);
  EXPECT_EQ(run.days[0].closing, 0);
  EXPECT_EQ(run.days[0].lost, 200);
  EXPECT_EQ(run.days[1].opening, 0);
  EXPECT_EQ(run.days[1].lost, 100);
  EXPECT_EQ(run.days[0].leadTime, 0);  // the first day orders nothing
}

TEST(StockDays, ReceiptsDueTheSameDayAddUp) {
  // Day 2 orders with lead 2 (due day 5); day 2 opened with Q, so ordering is allowed again;
  // day 3 orders with lead 1 (due day 5 too).
  const StockDays run = RunDays({{0, 0}, {400, 2}, {50, 1}, {0, 0}, {0, 0}}, 200, 100);
  EXPECT_EQ(run.orders, 2);
  EXPECT_EQ(run.days[1].leadTime, 2);
  EXPECT_EQ(run.days[2].leadTime, 1);
  // Both orders of 100 fall due on day 5, so that day receives 100 + 100 = 200.
  EXPECT_EQ(run.days[4].receipt, 200);
}

TEST(StockDays, LeadTimeZeroArrivesNextDayAndLArrivesOnDayIPlusLPlusOne) {
  // An order placed on day 2 with lead 0 is due on day 2 + 0 + 1 = 3, which is index 2.
  const StockDays zero = RunDays({{0, 0}, {450, 0}, {0, 0}}, 100, 500);
  EXPECT_EQ(zero.days[2].receipt, 500);
  const StockDays three =
      RunDays({{0, 0}, {450, 3}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, 100, 500);
  EXPECT_EQ(three.days[5].receipt, 500);  // day 2 + 3 + 1 = day 6
  EXPECT_EQ(three.days[4].receipt, 0);
}

TEST(StockDays, ClosingEqualToTheReorderLevelDoesNotOrderOneBelowDoes) {
  // Day 2 closes at 500 - 300 = 200, equal to the level, so it places no order. With 301 it closes
  // at 199, just below, and places one.
  EXPECT_EQ(RunDays({{0, 0}, {300, 1}}, 200, 500).orders, 0);  // closing 200
  EXPECT_EQ(RunDays({{0, 0}, {301, 1}}, 200, 500).orders, 1);  // closing 199
}

TEST(StockDays, OrdersDueAfterTheLastDayAreCountedAndReported) {
  // Day 2 orders with lead 5, due on 2 + 5 + 1 = day 8, past the third and last day. The order is
  // counted and listed as late, and no day receives anything.
  const StockDays run = RunDays({{10, 0}, {450, 5}, {0, 0}}, 100, 500);
  EXPECT_EQ(run.orders, 1);
  ASSERT_EQ(run.late.size(), 1u);
  EXPECT_EQ(run.late[0].placedOn, 2);
  EXPECT_EQ(run.late[0].dueOn, 8);
  for (const StockDay& d : run.days) EXPECT_EQ(d.receipt, 0);

  // The run is built by hand from the day results, so the report sees three steps and the one late
  // order.
  StockRun stock;
  stock.setup.steps = 3;
  stock.days = run.days;
  stock.lateOrders = run.late;
  stock.orders = 1;
  core::Report out;
  WriteStockReport(stock, out);
  EXPECT_NE(core::ReportToText(out).find("第2天订货, 第8天到货"), std::string::npos);
}

TEST(StockReport, RefusedNegativeLeadTimeIsOneRedLine) {
  std::vector<std::string> texts = StockExampleTexts();
  // A negative lead time in the first lead-time row. The report must hold exactly one red line,
  // and that line quotes the typed text.
  texts[27] = "-1";
  core::ScriptedRandomSource source({0.5f});
  const StockRun run = SimulateStock(texts, source);
  core::Report out;
  WriteStockReport(run, out);
  const auto red = RedLines(out);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0], "第1组交货时间必须是 0 到 1000000 的整数（输入的是“-1”）");
}

// ---- Properties over many runs from the clock-seeded source ----

TEST(StockProperty, StockBalancesDayByDayAndTotalsAddUp) {
  // The fixed seed repeats the same 300 generated problems each time. Only the simulation's own
  // draws come from the mixed source.
  std::mt19937 rng(5);
  core::MixedRandomSource source;
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<std::string> texts = BlankTexts();
    TypedTable demand, lead;
    // Equal shares of 100 / rows each: the last cumulative percentage rounds to 100.
    const int demandRows = std::uniform_int_distribution<int>(1, 12)(rng);
    const int leadRows = std::uniform_int_distribution<int>(1, 12)(rng);
    // Each row gets an equal share. With 7 rows each share prints as 14.285714, and the seven
    // shares total 99.999998.
    for (int r = 0; r < demandRows; ++r) {
      demand.push_back({std::to_string(std::uniform_int_distribution<int>(0, 400)(rng)),
                        std::to_string(100.0 / demandRows)});
    }
    for (int r = 0; r < leadRows; ++r) {
      lead.push_back({std::to_string(std::uniform_int_distribution<int>(0, 15)(rng)),
                      std::to_string(100.0 / leadRows)});
    }
    PutTable(texts, StockLayout().first, demand);
    PutTable(texts, StockLayout().second, lead);
    texts[52] = std::to_string(std::uniform_int_distribution<int>(0, 1500)(rng));
    texts[53] = std::to_string(std::uniform_int_distribution<int>(0, 2000)(rng));
    // Any day count from 1 up to kMaxSteps, so the run must yield exactly n days.
    const int n = std::uniform_int_distribution<int>(1, kMaxSteps)(rng);
    texts[kCountBox] = std::to_string(n);
    const StockRun run = SimulateStock(texts, source);
    ASSERT_FALSE(run.fault) << trial;
    ASSERT_EQ(static_cast<int>(run.days.size()), n);
    std::set<int> demandValues;
    for (const TableRow& row : run.setup.first.rows) demandValues.insert(row.value);
    std::set<int> leadValues;
    for (const TableRow& row : run.setup.second.rows) leadValues.insert(row.value);
    int64_t received = 0, demandSum = 0, stockSum = 0, lostSum = 0;
    for (int i = 0; i < n; ++i) {
      const StockDay& d = run.days[static_cast<size_t>(i)];
      ASSERT_TRUE(demandValues.count(d.demand)) << "drawn demand not in the table";
      ASSERT_TRUE(d.leadTime == 0 || leadValues.count(d.leadTime));
      // Day 1 opens with the order quantity. Every later day opens with yesterday's closing plus
      // that day's receipt.
      const int64_t yesterday = i == 0 ? 0 : run.days[static_cast<size_t>(i) - 1].closing;
      ASSERT_EQ(d.opening, i == 0 ? run.orderQuantity : yesterday + d.receipt);
      ASSERT_GE(d.closing, 0);
      // For example, opening 100 with demand 300 gives closing 0 and lost 200, and 0 - 200 = 100 -
      // 300.
      ASSERT_EQ(d.closing - d.lost, d.opening - d.demand);  // the balance of the day
      // Sales are lost only on a day that sells out.
      ASSERT_TRUE(d.lost == 0 || d.closing == 0);
      ASSERT_LE(d.lost, d.demand);
      // A lead time above zero marks an order, which is allowed only below the reorder level. A
      // lead-0 order cannot be told from no order, so only positive leads are checked.
      if (i > 0 && d.leadTime > 0) {
        ASSERT_LT(d.closing, run.reorderLevel);
      }
      received += d.receipt;
      demandSum += d.demand;
      stockSum += d.closing;
      lostSum += d.lost;
    }
    // Every order is received within the run or reported as late.
    if (run.orderQuantity > 0) {
      // Receipts come in whole order quantities. For example, Q 500 with 1000 received and one
      // late order gives 2 + 1 = 3 orders.
      EXPECT_EQ(received / run.orderQuantity + static_cast<int64_t>(run.lateOrders.size()),
                run.orders)
          << trial;
    }
    // The max keeps the remainder defined when the order quantity is 0. Every receipt is then 0,
    // so the check still holds.
    EXPECT_EQ(received % std::max(1, run.orderQuantity), 0);
    EXPECT_EQ(run.totalDemand, demandSum);
    EXPECT_EQ(run.cumulativeStock, stockSum);
    EXPECT_EQ(run.totalLost, lostSum);
    EXPECT_LE(run.totalLost, run.totalDemand);
  }
}

}  // namespace
}  // namespace stochastic
