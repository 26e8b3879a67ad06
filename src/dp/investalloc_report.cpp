#include "dp/investalloc_report.h"

#include "core/box_note.h"
#include "core/number_text.h"

namespace dp {

namespace {

const char* const kFont = "宋体";
constexpr double kFontPoints = 14.25;

// S3 / P2: one line per project, every profit followed by a blank.
void WriteTableRows(const InvestAllocModel& m, const char* indent, core::Report& out) {
  for (int j = 1; j <= m.n; ++j) {
    out.put(indent);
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

void WriteSummary(const InvestAllocResult& r, const char* indent, core::Report& out) {
  const std::string in = indent;
  out.put(in + "投资分配计算结果:有").num(r.model.count).put("个项目可供选择,每项目投资有");
  out.num(r.model.units + 1).put("种状态。").endl();
  out.put(in + "最佳投资方案的投资利润值：").numSingle(r.engine.maximum).endl();
}

}  // namespace

std::string InvestAllocFaultMessage(const InvestAllocLimitFault& f) {
  switch (f.fault) {
    case InvestAllocFault::kProjects:
      return "项目个数 N 必须是 0 到 " + std::to_string(kInvestAllocCells) + " 的整数" +
             core::BoxNote(f.box, f.text);
    case InvestAllocFault::kUnits:
      return "投资总额 M 必须是 0 到 " + std::to_string(kInvestAllocMaxUnits) + " 的整数" +
             core::BoxNote(f.box, f.text);
    case InvestAllocFault::kTableSize:
      return "利润表有 N×(M+1) = " + std::to_string(f.size) + " 个数，超过磁盘文件能存的 " +
             std::to_string(kInvestAllocCells) + " 个（第139框项目个数，第140框投资总额）";
    case InvestAllocFault::kProfit:
      return "项目" + std::to_string(f.project) + "投资" + std::to_string(f.units) +
             "的利润必须是绝对值不超过 1E15 的数" + core::BoxNote(f.box, f.text);
  }
  return "数据超出程序的范围";
}

void WriteInvestAllocReport(const InvestAllocResult& r, core::Report& out) {
  out.fontName(kFont).fontSize(kFontPoints).bold(false);
  if (r.outcome != InvestAllocOutcome::kOptimal) {
    out.put("  题目:").put(r.input.title).endl();
    out.error(r.fault ? InvestAllocFaultMessage(*r.fault) : "数据超出程序的范围");
    out.line(" ");
    return;
  }
  const InvestAllocModel& m = r.model;
  const std::string rule(73, '-');
  out.put("    原始数据：N=").num(m.count).put("   M=").num(m.units).endl();
  out.line("  " + rule);
  WriteTableRows(m, "    ", out);
  out.line("  " + rule);
  out.line(" ");
  out.put("  题目:").put(r.input.title).endl();
  WriteSummary(r, "  ", out);
  const std::string equals = "  " + std::string(79, '=');
  out.line(equals);
  WriteStageLines(r.engine, out);
  out.line(equals);
  out.line(" ");
}

void WriteInvestAllocPrinterReport(const InvestAllocResult& r, core::Report& out) {
  if (r.outcome != InvestAllocOutcome::kOptimal) return;
  // Before the computation: the table.
  const std::string rule(74, '-');
  out.line(rule);
  WriteTableRows(r.model, "", out);
  out.line(rule);
  // After it: the result.
  out.put("题目:").put(r.input.title).endl();
  WriteSummary(r, "", out);
  const std::string equals(79, '=');
  out.line(equals);
  WriteStageLines(r.engine, out);
  out.line(equals);
  out.endDoc();
}

}  // namespace dp
