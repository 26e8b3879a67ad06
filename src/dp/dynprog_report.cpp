/*
 * Turns a DynprogResult into text on a core::Report. The results screen echoes the title and the
 * model as typed, then prints either a red refusal line or the summary and stage lines between
 * rules of "=". The printer copy carries only a solved problem's title, summary and stage lines.
 * Both writers share WriteSummary and WriteDynprogStageLines, and DynprogRefusal decides which red
 * line a refused input gets.
 */
#include "dp/dynprog_report.h"

#include "core/box_limits.h"
#include "core/number_box.h"
#include "core/number_text.h"
#include "dp/dynprog_method.h"

namespace dp {

namespace {

const std::string kRule(79, '=');

// Box k's text as typed: boxes 1..n hold a_j, box n+1 holds b, and boxes 19+2j and 20+2j hold c_j
// and p_j.
const std::string& Cell(const DynprogInput& input, int box) {
  return core::BoxText(input.cells, box);
}

// "  目标： MAX  F=" and the terms as typed: 4Ｘ+9Ｘ+2Ｘ↑2.
void WriteObjective(const DynprogInput& input, int n, core::Report& out) {
  out.put("  目标：").put(" MAX  F=");
  for (int j = 1; j <= n; ++j) {
    const std::string& c = Cell(input, DynprogCoefficientBox(j));
    const std::string& p = Cell(input, DynprogExponentBox(j));
    const bool last = j == n;
    // An exponent that reads exactly 1 drops the "↑p" part: c=4, p=1 gives "4Ｘ", while c=2, p=2
    // gives "2Ｘ↑2".
    if (core::ParseNumber(p) == 1.0) {
      out.put(c).put(last ? "Ｘ" : "Ｘ+");
    } else {
      out.put(c).put("Ｘ↑").put(p);
      if (!last) out.put("+");
    }
  }
  out.endl();
}

// "  约束条件：" and 2ｘ+4ｘ+3ｘ≤ 10, the texts as typed.
void WriteConstraint(const DynprogInput& input, int n, core::Report& out) {
  out.put("  约束条件：").put("    ");
  // Each a_j is followed by "ｘ+", except the last, which is followed by "ｘ≤ " and then b from box
  // n+1.
  for (int j = 1; j <= n; ++j) out.put(Cell(input, j)).put(j == n ? "ｘ≤ " : "ｘ+");
  out.put(Cell(input, n + 1)).endl();
}

void WriteSummary(const DynprogResult& result, core::Report& out) {
  out.put("  动态规划计算结果:分为")
      .num(result.model.count)
      .put("阶段进行,每阶段有")
      .num(result.model.capacity + 1)
      .put("种状态。");
  out.put("目标函数最大值：").numSingle(result.engine.maximum).endl();
}

}  // namespace

void WriteDynprogStageLines(const core::StageTableResult& engine, core::Report& out) {
  for (const core::StageLine& line : engine.lines) {
    out.put("   阶段I=").numInt(line.stage).zone();
    out.put("函数最大值Z=").numSingle(line.z).zone();
    out.put("        x(").numInt(line.stage).put(")=").numInt(line.x).endl();
  }
}

std::string DynprogTermBeyondSingleMessage(const DynprogResult& result, DynprogPlaceName name) {
  const int j = result.termBeyondSingle;
  const int cBox = DynprogCoefficientBox(j);
  const int pBox = DynprogExponentBox(j);
  return "目标函数值超出单精度数的范围（" + name(cBox, Cell(result.input, cBox)) + "，" +
         name(pBox, Cell(result.input, pBox)) + "）";
}

std::string DynprogBoxQuote(int box, const std::string& text) {
  // The name of the row of c_1.. or p_1.. in DynprogLimits, for term j.
  const int j = (box - DynprogCoefficientBox(1)) / 2 + 1;
  const int first =
      box == DynprogCoefficientBox(j) ? DynprogCoefficientBox(1) : DynprogExponentBox(1);
  std::string name;
  for (const core::BoxLimit& row : DynprogLimits()) {
    // Only the row whose run is counted by N qualifies. If no row matches, the name stays empty
    // and just the quoted text is returned.
    if (row.box == first && row.runCountBox == kDynprogCountBox) name = row.name;
  }
  if (const size_t at = name.find("{k}"); at != std::string::npos) {
    name.replace(at, 3, std::to_string(j));
  }
  return name + "“" + text + "”";
}

std::string DynprogRefusal(const DynprogResult& result) {
  // A box fault is reported first, then a term whose values pass single precision, and otherwise a
  // general out-of-range message.
  if (result.fault) return core::BoxFaultMessage(*result.fault);
  if (result.termBeyondSingle != 0) return DynprogTermBeyondSingleMessage(result, &DynprogBoxQuote);
  return "数据超出程序的范围";
}

void WriteDynprogReport(const DynprogResult& result, core::Report& out) {
  const DynprogInput& input = result.input;
  out.fontName("宋体").fontSize(12);
  out.endl();
  out.endl();
  out.put("  题目: ").put(input.title).endl();
  out.endl();

  // With N itself at fault, n is unknown, so no model lines can be echoed.
  if (result.fault && result.fault->box == kDynprogCountBox) {
    out.error(DynprogRefusal(result));
    return;
  }
  // From here N is read from its text to choose which boxes to echo, so a refusal past this point
  // still shows the model before its red line.
  const int n = static_cast<int>(core::ParseNumber(input.count));
  WriteObjective(input, n, out);
  WriteConstraint(input, n, out);
  out.endl();
  out.line("       (  注： ↑ 后面的数字表示幂，变量X下标未显示，依次为1，2，... , n )");
  out.endl();
  if (result.outcome != Outcome::kOptimal) {
    out.error(DynprogRefusal(result));
    return;
  }

  WriteSummary(result, out);
  out.line(kRule);
  out.endl();
  WriteDynprogStageLines(result.engine, out);
  out.endl();
  out.line(kRule);
  out.line(" ");
}

void WriteDynprogPrinterReport(const DynprogResult& result, core::Report& out) {
  // A refused problem prints nothing, and the page's printer test also requires the print flag.
  if (result.outcome != Outcome::kOptimal) return;
  out.put("  题目:").put(result.input.title).endl();
  WriteSummary(result, out);
  out.line(kRule);
  WriteDynprogStageLines(result.engine, out);
  out.line(kRule);
  out.endDoc();
}

}  // namespace dp
