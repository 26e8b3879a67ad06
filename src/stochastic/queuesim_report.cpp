/*
 * Formats a QueueRun three ways: the printed screen run, the printer copy and the list screen.
 * WriteTable writes a two-line heading between dash rules and one fixed-layout row per customer.
 * AverageLines yields the four averages, which WriteQueueReport places beside the table and
 * WriteQueueListTotals places below the list. Each is followed by a closing rule, the queue-length
 * note and any percent warnings. On both screens a run with a fault prints only its box message,
 * while the printer copy writes the table and totals without looking at the fault.
 */
#include "stochastic/queuesim_report.h"

#include "core/number_text.h"
#include "stochastic/simulation_method.h"
#include "stochastic/simulation_report.h"

namespace stochastic {
namespace {

// The 53 dashes span the table's width; the totals block uses 23 dashes, and its closing rule 24
// plus a space.
const std::string kDashes53(53, '-');
const char* const kAveragePattern = "###0.##";
constexpr int kQueueListWidth = 8;  // a list value's column, in character cells

std::vector<std::string> Heading() {
  return {"模拟过程:", kDashes53, "序  随机 到达  到达 开始 服务 完成  服务  顾客  排队",
          "号   数  间隔  时刻 时刻 时间 时刻  等待  等待  长度", kDashes53};
}

void WriteCustomer(int i, const QueueCustomer& c, core::Report& out) {
  using core::FormatNumber;
  // Fixed pictures and literal spaces keep each value under its heading column, in QueueCustomer's
  // column order 0..8.
  out.put(FormatNumber(i, "#00")).put(FormatNumber(c.randomNumber, "  0000  "));
  out.numInt(c.interArrival).put("  ").put(FormatNumber(c.arrival, "000")).put("  ");
  out.put(FormatNumber(c.start, "000")).put("  ").numInt(c.service).put("  ");
  out.put(FormatNumber(c.finish, "000")).put("    ").numInt(c.idle).put("   ");
  out.numInt(c.wait).put("   ").numInt(c.queued).endl();
}

void WriteTable(const QueueRun& run, core::Report& out) {
  for (const std::string& line : Heading()) out.line(line);
  // Customer numbers start at 1, so customer i is customers[i-1].
  for (size_t i = 0; i < run.customers.size(); ++i) {
    WriteCustomer(static_cast<int>(i) + 1, run.customers[i], out);
  }
}

// The four averages with their labels, in the order of the totals block.
std::vector<std::string> AverageLines(const QueueRun& run) {
  using core::FormatNumber;
  return {"平均服务时间: " + FormatNumber(run.averageService, kAveragePattern),
          "服务员平均等待时间: " + FormatNumber(run.averageIdle, kAveragePattern),
          "顾客平均等待时间: " + FormatNumber(run.averageWait, kAveragePattern),
          "等待线平均长度: " + FormatNumber(run.averageQueue, kAveragePattern)};
}

const char* const kTotalsHeading = "模拟结果统计:";
const std::string kDashes23(23, '-');
const std::string kClosingDashes = std::string(24, '-') + " ";
// The queue mark counts a customer who waited once, however many stood before it.
const char* const kQueueNote = "注: 等待线平均长度 = 排队等待的顾客数 / 模拟顾客数";

}  // namespace

std::vector<std::string> QueueListStartUp() {
  return {"  ",
          "欢",
          "迎",
          "使",
          "用",
          "点击屏幕下面的“开始模拟”按钮进行模拟计算。",
          "文本框“模拟次数”可以人工设置，多次模拟。"};
}

void WriteQueueReport(const QueueRun& run, core::Report& out) {
  if (run.fault) {
    out.error(core::BoxFaultMessage(*run.fault));
    return;
  }
  WriteTable(run, out);
  // Right of the table: clear of the end of its 53 dashes (some 7550 twips in the report's
  // font) and of its rows beside the block, whose times grow to three digits.
  constexpr double kX = 7800;
  // The heading goes at 1400, the rule at 1700 and the averages from 2000 at 300 apart; the
  // closing rule and the note follow at the y that LinesAt hands back.
  LineAt(out, kX, 1400, kTotalsHeading);
  LineAt(out, kX, 1700, kDashes23);
  double y = LinesAt(out, kX, 2000, 300, AverageLines(run));
  LineAt(out, kX, y, kClosingDashes);
  LineAt(out, kX, y + 300, kQueueNote);
  LinesAt(out, kX, y + 600, 300,
          PercentWarnings(QueueLayout(), run.setup, {kX, kResultsRight, kQueueResultsPoints}),
          kWarningColor);
}

void WriteQueuePrinterCopy(const QueueRun& run, core::Report& out) {
  WriteTable(run, out);
  // The printer copy has no positions, so the totals follow straight after the table, one line
  // under another.
  out.line(kTotalsHeading).line(kDashes23);
  for (const std::string& line : AverageLines(run)) out.line(line);
  out.line(kClosingDashes).line(kQueueNote);
  // The printer copy omits the placement argument the screen run passes.
  for (const std::string& line : PercentWarnings(QueueLayout(), run.setup)) out.line(line);
  out.endDoc();
}

std::vector<std::string> QueueListHeading() {
  // Both heading lines use the same column width as QueueListRows, so each heading stands over its
  // column.
  return {
      ListHeadingLine(
          {"序", "随机", "到达", "到达", "开始", "服务", "完成", "服务", "顾客", "排队"},
          kQueueListWidth),
      ListHeadingLine({"号", "数", "间隔", "时刻", "时刻", "时间", "时刻", "等待", "等待", "长度"},
                      kQueueListWidth)};
}

std::vector<std::string> QueueListRows(const QueueRun& run) {
  std::vector<std::string> rows;
  for (size_t i = 0; i < run.customers.size(); ++i) {
    const QueueCustomer& c = run.customers[i];
    // After the 1-based customer number, the nine values go in QueueCustomer's column order.
    rows.push_back(ListRow(static_cast<int>(i) + 1,
                           {c.randomNumber, c.interArrival, c.arrival, c.start, c.service, c.finish,
                            c.idle, c.wait, c.queued},
                           kQueueListWidth));
  }
  return rows;
}

void WriteQueueListTotals(const QueueRun& run, core::Report& out) {
  if (run.fault) {
    // The fault message takes the place where the totals heading would stand.
    out.setX(7000).setY(7700);
    out.error(core::BoxFaultMessage(*run.fault));
    return;
  }
  LineAt(out, 7000, 7700, kTotalsHeading);
  // The averages are indented 500 right of the heading at 7000 and start 300 below it.
  constexpr double kX = 7500;
  double y = LinesAt(out, kX, 8000, 300, AverageLines(run));
  LineAt(out, kX, y, kClosingDashes);
  LineAt(out, kX, y + 300, kQueueNote);
  LinesAt(out, kX, y + 600, 300, PercentWarnings(QueueLayout(), run.setup), kWarningColor);
}

}  // namespace stochastic
