/*
 * Turns a TheoResult into the screen and printer reports. WriteTheofcstReport sets the font and
 * then follows one of three paths by outcome. A refused input gets a single error line. A failed
 * fit gets Form5's trace and then the failure advice. A fitted one gets its form's header,
 * parameters and forecast table, then the chart, and for Form5 the trace below the chart. The
 * table and the chart read r.single and r.curve, which hold values only after a fit; the printer
 * copy checks the outcome itself and writes nothing otherwise.
 */
#include "forecast/theofcst_report.h"

#include "core/number_box.h"
#include "core/number_text.h"
#include "forecast/forecast_chart.h"

namespace forecast {

namespace {

constexpr const char* kFont = "宋体";
constexpr double kFontPoints = 12;
constexpr const char* kHeading =
    "        序号    预测值       序号    预测值        序号    预测值       序号     预测值";
constexpr const char* kTablePattern = "######.00";
const std::string kRule(100, '=');
// The screen's whole client area: the chart stays inside it.
constexpr ChartFrame kScreenFrame = {0, 0, 15735, 11010};
// First line below the chart's horizontal axis and the period numbers printed under it.
constexpr double kBelowChart = 9400;

// The singular-system line is printed only for kSingular; every other failure goes straight to the
// blank lines and the same advice.
void WriteFailure(const TheoResult& r, core::Report& out) {
  if (r.fit.failure == TheoFailure::kSingular) out.line("无有界解");
  out.endl().endl().endl();
  out.line("此组统计数据不适合生长理论曲线模型,数据太少或拟合偏差太大!");
  out.line("可试验如下修正办法:");
  out.line("理论预测计算使用累计值,可以把第一个值之前的累计值(可用第一个值的4--8倍估计)");
  out.line("加到第一个值上,再进行迭代计算.");
  out.line("  ");
}

// Prints A, B and C on one line after the caller's labels, so each form keeps its own spacing.
void WriteParameters(const TheoResult& r, const char* a, const char* b, const char* c,
                     core::Report& out) {
  out.put(a).num(r.fit.a).put(b).num(r.fit.b).put(c).num(r.fit.c).endl();
}

// Ten lines of four columns: period q and its own increase, q = N+1 .. N+40.
void WriteTable(const TheoResult& r, core::Report& out) {
  auto increase = [&](int q) { return core::FormatNumber(r.single[q], kTablePattern); };
  for (int p = r.n + 1; p <= r.n + 10; ++p) {
    out.put("       ").numInt(p).put("    ").put(increase(p));
    out.put("      ").numInt(p + 10).put("  ").put(increase(p + 10));
    out.put("       ").numInt(p + 20).put("  ").put(increase(p + 20));
    out.put("      ").numInt(p + 30).put("  ").put(increase(p + 30)).endl();
  }
}

// The corrections of A, B and C made by each iteration of the fit, one line each.
void WriteTrace(const TheoResult& r, core::Report& out) {
  for (const TheoStep& d : r.fit.trace) out.put("A=").num(d.dA).num(d.dB).num(d.dC).endl();
}

void WriteChart(const TheoResult& r, core::Report& out) {
  const int n = r.n;
  out.setX(8000).setY(4500).line("生长理论曲线示意图");
  out.drawLine(200, 4200, 200, 9000, core::kBlack).drawLine(210, 4200, 210, 9000, core::kRed);
  out.drawLine(200, 9000, 9200, 9000, core::kBlack).drawLine(200, 9010, 9200, 9010, core::kRed);
  out.setX(9200).setY(9010).numInt(n).zone().numInt(n).zone().numInt(n).endl();
  // Scales the fitted cumulative value of period N+39 to 4000 units, so that point sits 4000 above
  // the baseline at 8000; the increase curve uses eight times this scale on a baseline of 8100.
  const double s = 4000 / r.curve[n + 39];
  // Maps t = 0..N+40 onto 200..5200 across the chart; for N = 21 each period is 5000/61, about 82
  // units.
  auto x = [&](int t) { return 200 + t * 5000.0 / (n + 40); };
  auto cumulativeAt = [&](int t) { return ChartPoint{x(t), 8000 - s * r.curve[t]}; };
  auto singleAt = [&](int t) { return ChartPoint{x(t), 8100 - 8 * s * r.single[t]}; };
  for (int t = 2; t <= n + 39; ++t) {
    DrawClippedLine(out, kScreenFrame, cumulativeAt(t), cumulativeAt(t - 1), core::kBlack);
  }
  // The label goes at period N+38 of the curve, pulled back into the screen frame if the curve has
  // left it.
  MoveTo(out, HeldInFrame(kScreenFrame, cumulativeAt(n + 38)));
  out.line("生长理论曲线");
  for (int t = 2; t <= n + 39; ++t) {
    DrawClippedLine(out, kScreenFrame, singleAt(t), singleAt(t - 1), core::kRed);
  }
  MoveTo(out, HeldInFrame(kScreenFrame, singleAt(n + 38)));
  out.line("微分曲线");
  // The data points are the cumulative series drawn over the curve; the last one drawn, period N,
  // sets where the text resumes.
  ChartPoint last{};
  for (int t = 1; t <= n; ++t) {
    last = HeldInFrame(kScreenFrame, ChartPoint{x(t), 8000 - s * r.cumulative[t]});
    out.drawCircle(last.x, last.y, 15, core::kRed).drawCircle(last.x, last.y, 25, core::kBlue);
  }
  MoveTo(out, last);
  out.line("  ");
}

void WriteEstimatedStock(const TheoResult& r, core::Report& out) {
  out.put("  迭代次数:").numInt(r.fit.iterations).put("    生长理论曲线参数:").endl();
  WriteParameters(r, "                 A=", "    B=", "    C=", out);
  out.line("  预测数据:");
  out.line(kHeading);
  WriteTable(r, out);
  out.line("  " + kRule);
}

void WriteGivenStock(const TheoResult& r, core::Report& out) {
  // Prints the stored texts of boxes 129 and 130 as they are, so a blank box shows blank even
  // though the fit read it as 0.
  const std::string& stock = core::BoxText(r.input.cells, kTheoPriorStockBox);
  const std::string& k = core::BoxText(r.input.cells, kTheoInflectionBox);
  out.put("迭代次数:").numInt(r.fit.iterations).put("  (前期数量:").put(stock);
  out.put("  速度拐点:").put(k).put(" )").endl();
  out.put("生长理论曲线参数:");
  WriteParameters(r, " A=", " B=", " C=", out);
  out.line("预测数据:");
  out.line(kHeading);
  WriteTable(r, out);
  out.line(kRule);
  out.put("拟合差 S=").num(r.deviation).endl();
}

}  // namespace

void WriteTheofcstReport(const TheoResult& r, core::Report& out) {
  out.fontName(kFont).fontSize(kFontPoints);
  if (r.outcome == TheoOutcome::kRefused) {
    // The fallback text covers a refused result that carries no box fault.
    out.error(r.fault ? core::BoxFaultMessage(*r.fault) : "数据超出程序的范围");
    return;
  }
  if (r.outcome == TheoOutcome::kFailed) {
    if (r.form == TheoForm::kGivenStock) WriteTrace(r, out);
    WriteFailure(r, out);
    return;
  }
  if (r.form == TheoForm::kGivenStock) {
    WriteGivenStock(r, out);
  } else {
    WriteEstimatedStock(r, out);
  }
  WriteChart(r, out);
  // The chart stands at fixed places below the fit's own lines; the corrections of every
  // iteration (as many as a hundred lines) follow under it, where they cannot run through it.
  if (r.form == TheoForm::kGivenStock) {
    out.setX(0).setY(kBelowChart);
    WriteTrace(r, out);
  }
}

void WriteTheofcstPrinterReport(const TheoResult& r, core::Report& out) {
  if (r.outcome != TheoOutcome::kFitted) return;
  out.put("迭代次数:").numInt(r.fit.iterations).endl();
  out.line("生长理论曲线参数:");
  WriteParameters(r, "                 A=", "    B=", "    C=", out);
  out.line("预测数据:");
  out.line(kHeading);
  WriteTable(r, out);
  out.line(kRule);
  out.endDoc();
}

}  // namespace forecast
