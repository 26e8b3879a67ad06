#include "decision/gamean_report.h"

#include <cmath>

#include "core/number_text.h"
#include "core/report_reach.h"

namespace decision {

namespace {

using core::FormatNumber;

// The block of the four choices stands at a fixed place right of the tables, its lines from
// kChoicesTop to kChoicesLast, twips.
constexpr double kChoicesLeft = 8000;
constexpr double kChoicesTop = 2800;
constexpr double kChoicesLast = 5200;
// The tables' lines on the screen's 12-point face.
constexpr core::CellModel kScreenCells = core::SongCells(12);

std::string Dashes(int blanks, int count) {
  return std::string(blanks, ' ') + std::string(count, '-');
}

// The payoff rows: `indent`, then "  " and each payoff as a plain number.
void WritePayoffRows(const GameanResult& r, const std::string& indent, core::Report& out) {
  for (const std::vector<double>& row : r.payoffs) {
    out.put(indent);
    for (const double x : row) out.put("  ").num(x);
    out.endl();
  }
}

// The eight lines of the four choices; `place` puts each at its height on the right.
template <typename Place>
void WriteChoices(const GameanResult& r, core::Report& out, Place place) {
  const auto i = [](int k) { return static_cast<size_t>(k - 1); };
  place(3100);
  out.put("  一、悲观原则:选择第").numInt(r.pessimistic).line("方案,");
  place(3400);
  out.put("      期望收益值:").numSingle(r.minimum[i(r.pessimistic)]).endl();
  place(3700);
  out.put("  二、乐观原则:选择第").numInt(r.optimistic).line("方案,");
  place(4000);
  out.put("      期望收益值:").numSingle(r.maximum[i(r.optimistic)]).endl();
  place(4300);
  out.put("  三、最小遗憾原则：选择第").numInt(r.leastRegret).endl();
  place(4600);
  out.put("      方案,最大遗憾值:")
      .numSingle(static_cast<float>(r.largestRegret[i(r.leastRegret)]))
      .endl();
  place(4900);
  out.put("  四、平均原则:选择第").numInt(r.average).line("方案,");
  place(5200);
  out.put("      期望收益值:").numSingle(r.mean[i(r.average)]).endl();
}

}  // namespace

void WriteGameanReport(const GameanResult& r, core::Report& out) {
  if (r.fault) {
    out.error(core::BoxFaultMessage(*r.fault));
    return;
  }
  const size_t tablesStart = out.opCount();
  out.line("    原始数据:");
  out.line(Dashes(4, 46));
  WritePayoffRows(r, "    ", out);
  out.line(Dashes(4, 46));

  if (r.risk) {
    out.line("风险(已知概率)情况下的决策:");
    out.numInt(r.n).put("种状态对应的概率为:");
    for (const std::string& p : r.probabilityTexts) out.put(p).put("％，");
    out.endl();
    if (r.sumWarning) {
      // The sum as a single while its 7 digits hold it, otherwise at its own digits: never
      // 100.0001 for a sum of 100.000102, which the warning would not be given for.
      out.put("注意:各状态的概率之和为");
      const float single = static_cast<float>(r.probabilitySum);
      if (core::SingleHolds(r.probabilitySum)) {
        out.numSingle(single);
      } else {
        out.num(r.probabilitySum);
      }
      out.line("％,不等于100％。");
    }
    out.numInt(r.m).put("种方案的期望收益为:");
    for (const float e : r.expected) out.numSingle(e);
    out.endl();
    out.put("最优方案为:第").numInt(r.bestExpected).put("种方案, 期望收益为:");
    out.numSingle(r.expected[static_cast<size_t>(r.bestExpected - 1)]).endl();
  }

  out.endl();
  out.line("    决策分析表");
  out.line(Dashes(4, 44));
  out.line("      方案    最小收益     最大收益     平均收益");
  out.line(Dashes(4, 44));
  for (int i = 1; i <= r.m; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    out.put("     方案").numInt(i);
    out.put("      ").put(FormatNumber(r.minimum[k], "#####0.##"));
    out.put("      ").put(FormatNumber(r.maximum[k], "#####0.##"));
    out.put("      ").put(FormatNumber(r.mean[k], "#####0.##")).endl();
  }
  out.line(Dashes(3, 44));

  out.endl();
  out.line("   遗憾值表");
  out.line(Dashes(3, 44));
  for (size_t i = 0; i < r.regrets.size(); ++i) {
    out.put("    ");
    for (const double x : r.regrets[i]) out.put("  ").put(FormatNumber(x, "###000.##"));
    out.put("  最大值:").put(FormatNumber(r.largestRegret[i], "######.##")).endl();
  }
  out.line(Dashes(3, 43));

  // A table wide enough to run under the block (many states, a long line of probabilities)
  // moves it below the tables, in its column.
  const double line = kScreenCells.lineTwips;
  if (core::LinesReachInto(out, tablesStart, kScreenCells, kChoicesLeft, kChoicesTop - line,
                           kChoicesLast + 2 * line)) {
    out.endl();
    out.setX(kChoicesLeft).line("不同决策原则下的决策方案:");
    WriteChoices(r, out, [&out](double) { out.setX(kChoicesLeft); });
  } else {
    out.setX(kChoicesLeft).setY(kChoicesTop).line("不同决策原则下的决策方案:");
    WriteChoices(r, out, [&out](double y) { out.setX(kChoicesLeft).setY(y); });
  }
  out.line("  ");
}

void WriteGameanPrinterReport(const GameanResult& r, core::Report& out) {
  out.line("原始数据:");
  out.line(std::string(46, '-'));
  WritePayoffRows(r, "", out);
  out.line(std::string(46, '-'));
  out.line(std::string(53, '-'));
  out.line("不同决策原则下的决策方案:");
  WriteChoices(r, out, [](double) {});
  out.endDoc();
}

}  // namespace decision
