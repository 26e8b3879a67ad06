/*
 * Writes STOCKSIM's results: Form4's day table with the totals placed beside it, a plain printer
 * copy, and Form5's list heading, rows and totals. TotalLines, LateOrderLines and PercentWarnings
 * feed all three outputs. The placed writers call LinesAt, which returns the y below its lines, so
 * each block starts where the one above ends. A run with a fault prints only the fault's message,
 * in red on Form4.
 */
#include "stochastic/stocksim_report.h"

#include "core/number_text.h"
#include "stochastic/simulation_method.h"
#include "stochastic/simulation_report.h"

namespace stochastic {
namespace {

const std::string kDashes59(59, '-');
constexpr int kStockListWidth = 10;  // a list value's column, in character cells

std::vector<std::string> Heading() {
  return {"模拟过程:", kDashes59, "序号 随机数 收货量 期初库存 需求量 库存节余 脱销量 交货天数",
          kDashes59};
}

// Each column has a fixed picture so the rows line up under Heading's captions, in StockDay's
// column order.
void WriteDay(int i, const StockDay& d, core::Report& out) {
  using core::FormatNumber;
  out.put(FormatNumber(i, "#00    ")).put(FormatNumber(d.randomNumber, "0000     "));
  out.put(FormatNumber(d.receipt, "##0000")).put("    ").put(FormatNumber(d.opening, "##0000"));
  out.put("    ").put(FormatNumber(d.demand, "####")).put("    ");
  out.put(FormatNumber(d.closing, "###000")).put("    ").put(FormatNumber(d.lost, "###00"));
  out.put("      ").put(FormatNumber(d.leadTime, "#0")).endl();
}

void WriteTable(const StockRun& run, core::Report& out) {
  for (const std::string& line : Heading()) out.line(line);
  for (size_t i = 0; i < run.days.size(); ++i) WriteDay(static_cast<int>(i) + 1, run.days[i], out);
}

const char* const kTotalsHeading = "模拟结果统计:";
const std::string kDashes23(23, '-');
const std::string kClosingDashes = std::string(24, '-') + " ";

// The five totals with their labels, in the order of the totals block.
std::vector<std::string> TotalLines(const StockRun& run) {
  using core::FormatNumber;
  // The totals are cast to double so the decimal pictures apply. The order count includes orders
  // that fall due after the last day.
  return {"模拟天数: " + FormatNumber(run.setup.steps, "####"),
          "累计库存量: " + FormatNumber(static_cast<double>(run.cumulativeStock), "#######.##"),
          "需求量: " + FormatNumber(static_cast<double>(run.totalDemand), "######.##"),
          "脱销量: " + FormatNumber(static_cast<double>(run.totalLost), "#####.##"),
          "订货次数:  " + core::NumberTextInteger(run.orders) + " "};
}

// Orders placed but due after the last day: counted among the orders, never received.
std::vector<std::string> LateOrderLines(const StockRun& run) {
  std::vector<std::string> lines;
  // With no late orders, even their heading line is left out.
  if (run.lateOrders.empty()) return lines;
  lines.push_back("模拟期内未到货的订货:");
  for (const LateOrder& order : run.lateOrders) {
    lines.push_back("  第" + std::to_string(order.placedOn) + "天订货, 第" +
                    std::to_string(order.dueOn) + "天到货");
  }
  return lines;
}

// The block's lines after the totals: late orders, then warnings (wrapped within `room`).
double WriteAfterTotals(const StockRun& run, core::Report& out, double x, double y,
                        const core::TextRoom& room = {}) {
  // Lines are 300 apart; the late orders come first, then the percent warnings in kWarningColor,
  // wrapped only when a room is given.
  y = LinesAt(out, x, y, 300, LateOrderLines(run));
  return LinesAt(out, x, y, 300, PercentWarnings(StockLayout(), run.setup, room), kWarningColor);
}

}  // namespace

std::vector<std::string> StockListStartUp() {
  // Seven list items; the single characters each take a line of their own.
  return {"  ",
          "欢",
          "迎",
          "使",
          "用",
          "点击屏幕下面的“模拟开始”按钮进行模拟计算。",
          "文本框“安全库存”，“订货批量”，“模拟次数”可以人工设置，多次模拟。"};
}

void WriteStockReport(const StockRun& run, core::Report& out) {
  // With a fault nothing else was computed, so only the message is shown.
  if (run.fault) {
    out.error(core::BoxFaultMessage(*run.fault));
    return;
  }
  WriteTable(run, out);
  // The totals block stands at x 7500, to the right of the day table, from y 1400 down.
  constexpr double kX = 7500;
  LineAt(out, kX, 1400, kTotalsHeading);
  LineAt(out, kX, 1700, kDashes23);
  const double y = LinesAt(out, kX, 2000, 300, TotalLines(run));
  LineAt(out, kX, y, kClosingDashes);
  // The room runs from kX to kResultsRight at the results' point size, so long warnings wrap
  // inside the screen.
  WriteAfterTotals(run, out, kX, y + 300, {kX, kResultsRight, kStockResultsPoints});
}

void WriteStockPrinterCopy(const StockRun& run, core::Report& out) {
  // The same blocks as the screen, but as plain consecutive lines with no positions or colour,
  // followed by the end of the document.
  WriteTable(run, out);
  out.line(kTotalsHeading).line(kDashes23);
  for (const std::string& line : TotalLines(run)) out.line(line);
  out.line(kClosingDashes);
  for (const std::string& line : LateOrderLines(run)) out.line(line);
  for (const std::string& line : PercentWarnings(StockLayout(), run.setup)) out.line(line);
  out.endDoc();
}

std::vector<std::string> StockListHeading() {
  return {ListHeadingLine(
      {"序号", "随机数", "收货量", "期初库存", "需求量", "库存节余", "脱销量", "交货天数"},
      kStockListWidth)};
}

// Each row carries the day's number, then its seven values in the order of StockListHeading's
// captions, each in a column 10 cells wide.
std::vector<std::string> StockListRows(const StockRun& run) {
  std::vector<std::string> rows;
  for (size_t i = 0; i < run.days.size(); ++i) {
    const StockDay& d = run.days[i];
    rows.push_back(
        ListRow(static_cast<int>(i) + 1,
                {d.randomNumber, d.receipt, d.opening, d.demand, d.closing, d.lost, d.leadTime},
                kStockListWidth));
  }
  return rows;
}

void WriteStockListTotals(const StockRun& run, core::Report& out) {
  if (run.fault) {
    // The message goes where the totals heading would stand.
    out.setX(6800).setY(7900);
    out.error(core::BoxFaultMessage(*run.fault));
    return;
  }
  constexpr double kX = 8500;
  LineAt(out, kX, 7700, kDashes23);
  LineAt(out, 6800, 7900, kTotalsHeading);
  const double y = LinesAt(out, kX, 8000, 300, TotalLines(run));
  LineAt(out, kX, y, kClosingDashes);
  // No room is passed here, so the warnings are not wrapped.
  WriteAfterTotals(run, out, kX, y + 300);
}

}  // namespace stochastic
