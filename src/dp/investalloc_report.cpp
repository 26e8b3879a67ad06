/*
 * Prints INVESTALLOC's results screen and printer copy. An InvestAllocLayout chooses the indents,
 * the data heading, how N is shown and which function words a refusal, and the two-argument
 * overloads pass the default layout. The screen shows the profit table between dash rules, then
 * the title, summary and stage lines between rules of "=". A refused result shows only its title
 * and red line.
 */
#include "dp/investalloc_report.h"

#include "core/box_limits.h"
#include "core/number_text.h"

namespace dp {

namespace {

const char* const kFont = "宋体";
constexpr double kFontPoints = 14.25;

// S3 / P2: one line per project, every profit followed by a blank.
void WriteTableRows(const InvestAllocModel& m, const std::string& indent, core::Report& out) {
  for (int j = 1; j <= m.n; ++j) {
    out.put(indent);
    // Every profit, from x = 0 to M, is written as a single-precision number followed by a blank.
    for (int x = 0; x <= m.m; ++x) out.numSingle(m.profit[j][x]).put(" ");
    out.endl();
  }
}

// S10 / P8: the engine's result lines, project N first.
void WriteStageLines(const core::StageTableResult& engine, core::Report& out) {
  for (const core::StageLine& line : engine.lines) {
    out.put("   阶段I=").numInt(line.stage).zone();
    out.put("函数最大值Z=").numSingle(line.z).zone();
    out.put("        x(").numInt(line.stage).put(")=").numInt(line.x).endl();
  }
}

void WriteSummary(const InvestAllocResult& r, const std::string& in, bool countAsTyped,
                  core::Report& out) {
  out.put(in + "投资分配计算结果:有");
  // With countAsTyped, N appears as the text in its box; otherwise it appears as the number read.
  if (countAsTyped) {
    out.put(r.input.count);
  } else {
    out.num(r.model.count);
  }
  out.put("个项目可供选择,每项目投资有");
  // M units give M+1 states, 0..M, so M=4 prints 5.
  out.num(r.model.units + 1).put("种状态。").endl();
  out.put(in + "最佳投资方案的投资利润值：").numSingle(r.engine.maximum).endl();
}

}  // namespace

std::string InvestAllocRefusal(const InvestAllocResult& r) {
  if (r.fault) return core::BoxFaultMessage(*r.fault);
  return "数据超出程序的范围";
}

void WriteInvestAllocReport(const InvestAllocResult& r, core::Report& out,
                            const InvestAllocLayout& layout) {
  out.fontName(kFont).fontSize(kFontPoints).bold(false);
  const std::string& in = layout.resultIndent;
  if (r.outcome != InvestAllocOutcome::kOptimal) {
    out.put(in + "题目:").put(r.input.title).endl();
    // The layout's refusal function writes the red line, so an edition can name cells instead of
    // boxes.
    out.error(layout.refusal(r));
    out.line(" ");
    return;
  }
  const InvestAllocModel& m = r.model;
  const std::string rule(73, '-');
  if (layout.dataHeading) {
    out.put("    原始数据：N=").num(m.count).put("   M=").num(m.units).endl();
    out.line(layout.ruleIndent + rule);
  }
  WriteTableRows(m, layout.rowIndent, out);
  out.line(layout.ruleIndent + rule);
  out.line(" ");
  out.put(in + "题目:").put(r.input.title).endl();
  WriteSummary(r, in, layout.countAsTyped, out);
  const std::string equals = in + std::string(79, '=');
  out.line(equals);
  WriteStageLines(r.engine, out);
  out.line(equals);
  out.line(" ");
}

void WriteInvestAllocPrinterReport(const InvestAllocResult& r, core::Report& out,
                                   const InvestAllocLayout& layout) {
  // Only a solved problem is printed. The copy has no indents and uses rules of 74 dashes, where
  // the screen uses 73.
  if (r.outcome != InvestAllocOutcome::kOptimal) return;
  // Before the computation: the table.
  const std::string rule(74, '-');
  out.line(rule);
  WriteTableRows(r.model, "", out);
  out.line(rule);
  // After it: the result.
  out.put("题目:").put(r.input.title).endl();
  WriteSummary(r, "", layout.countAsTyped, out);
  const std::string equals(79, '=');
  out.line(equals);
  WriteStageLines(r.engine, out);
  out.line(equals);
  // One document holds both the table and the result, and it is closed only here.
  out.endDoc();
}

void WriteInvestAllocReport(const InvestAllocResult& result, core::Report& screen) {
  WriteInvestAllocReport(result, screen, InvestAllocLayout{});
}

void WriteInvestAllocPrinterReport(const InvestAllocResult& result, core::Report& printer) {
  WriteInvestAllocPrinterReport(result, printer, InvestAllocLayout{});
}

}  // namespace dp
