/*
 * Writes EQREPLACE's results screen from a solved RenewalResult: the fault's message alone when
 * there is one, otherwise the data line, the year table, the table of each life's costs and the
 * year of replacement. The year table re-reads the typed texts in `cells`, while the results table
 * prints the result's stored singles.
 */
#include "decision/eqreplace_report.h"

#include "core/number_box.h"
#include "core/number_text.h"

namespace decision {

void WriteRenewalReport(const RenewalResult& r, const std::vector<std::string>& cells,
                        core::Report& out) {
  if (r.fault) {
    out.error(core::BoxFaultMessage(*r.fault));
    return;
  }
  out.line("  ");
  out.put("    设备初购置成本C=").num(r.cost).put(",  使用年限N0=").numInt(r.years);
  // r.rate is the fraction, so a typed 5 per cent prints here as 0.05.
  out.put(",  年利率").num(r.rate).endl();
  if (r.plainAverage) {
    out.line("    年利率为0:年平均成本取(C-残值+各年操作成本之和)/使用年限。");
  }
  const std::string table = "  " + std::string(94, '-');
  out.line(table);
  out.line("           年限        设备残值      操作成本");
  for (int i = 1; i <= r.years; ++i) {
    out.put(std::string(13, ' ')).put(core::BoxText(cells, YearNumberBox(i)));
    out.put(std::string(9, ' ')).put(core::BoxText(cells, SalvageBox(i)));
    out.put(std::string(12, ' ')).put(core::BoxText(cells, OperatingBox(i))).endl();
  }
  out.line(table);

  out.endl();
  out.line("    设备更新问题计算结果:");
  const std::string results = "  " + std::string(96, '-');
  out.line(results);
  out.line("    年限      设备残值      操作成本     年平均成本");
  for (int n = 1; n <= r.years; ++n) {
    const size_t k = static_cast<size_t>(n - 1);
    // Row k is life n = k + 1; its annual cost A(n) is printed to three decimals.
    out.put("     ").numSingle(r.yearNumbers[k]).zone();
    out.put(core::FormatNumber(r.salvage[k], "###.00")).zone();
    out.put(core::FormatNumber(r.operating[k], "###.00")).zone();
    out.put(core::FormatNumber(r.annual[k], "#####.000")).endl();
  }
  out.line(results);
  out.endl();
  out.put("    分析结果:设备在第").numInt(r.best).line("年底进行更新最为适宜。");
}

}  // namespace decision
