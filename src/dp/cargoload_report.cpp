/*
 * Writes CARGOLOAD's results for the screen and for the printer from a CargoLoadResult.
 * WriteCargoLoadReport picks one of three shapes by outcome. A refusal gives the title and one red
 * line, a negative-remainder stop gives the data section and the engine's stop line, and an
 * optimal result gives data, title, summary and stage lines between rules of equals signs. The
 * printer copy is written only for an optimal result and leaves out the data section.
 */
#include "dp/cargoload_report.h"

#include "core/box_limits.h"
#include "core/number_box.h"
#include "core/number_text.h"

namespace dp {

namespace {

const char* const kFont = "宋体";
constexpr double kFontPoints = 14.25;

// Returns the text as typed, so the data section echoes the boxes rather than their parsed values.
const std::string& Cell(const CargoLoadInput& input, int box) {
  return core::BoxText(input.cells, box);
}

// S1 to S4: the pairs as typed, and by value the constraint's weights and the load limit.
void WriteDataSection(const CargoLoadResult& r, core::Report& out) {
  const CargoLoadModel& m = r.model;
  out.endl();
  out.line("  原始数据:");
  out.put("  ");
  for (int i = 1; i <= m.n; ++i) {
    out.put(Cell(r.input, CargoLoadWeightBox(i))).put("--");
    out.put(Cell(r.input, CargoLoadAmountBox(i))).put(", ");
  }
  out.endl();
  if (m.byValue) {
    out.put("  约束方程:");
    for (int i = 1; i <= m.n; ++i) out.numSingle(m.weight[i]);
    // The load limit follows the weights as the constraint's right-hand side.
    out.num(m.limit).endl();
  }
}

// The stop at a negative remainder: kind, W + 3, decision, remainder, load, weight and the
// state's largest decision, in print zones.
void WriteStopLine(const CargoLoadResult& r, core::Report& out) {
  // Reached only on the kNegativeRemainder path, which is where the engine's stop is read.
  const core::StageTableStop& s = *r.engine.stop;
  out.numInt(s.stage).zone().num(r.model.limit + 3).zone().numInt(s.decision).zone();
  out.numSingle(s.remainder).zone().numInt(s.capacity).zone().numSingle(s.weight).zone();
  out.numInt(s.maxDecision).endl();
}

void WriteSummary(const CargoLoadResult& r, core::Report& out) {
  out.put("  动态规划计算结果:分为").num(r.model.count).put("阶段进行,每阶段有");
  // There are W + 1 states, one for each load 0..W; W = 10 gives 11, as in the by_weight example.
  out.num(r.model.limit + 1).put("种状态。");
  out.put("目标函数最大值：").numSingle(r.engine.maximum).endl();
}

void WriteStageLines(const core::StageTableResult& engine, core::Report& out) {
  for (const core::StageLine& line : engine.lines) {
    out.put("   阶段I=").numInt(line.stage).zone();
    out.put("函数最大值Z=").numSingle(line.z).zone();
    out.put("        x(").numInt(line.stage).put(")=").numInt(line.x).endl();
  }
}

}  // namespace

void WriteCargoLoadReport(const CargoLoadResult& r, core::Report& out) {
  out.fontName(kFont).fontSize(kFontPoints).bold(true);
  if (r.outcome == CargoLoadOutcome::kRefused) {
    out.endl();
    out.put("  题目:").put(r.input.title).endl();
    // A refused result without a fault falls back to the general out-of-range message.
    out.error(r.fault ? core::BoxFaultMessage(*r.fault) : "数据超出程序的范围");
    out.line(" ");
    return;
  }
  WriteDataSection(r, out);
  if (r.outcome == CargoLoadOutcome::kNegativeRemainder) {
    WriteStopLine(r, out);
    out.line(" ");
    return;
  }
  const std::string equals = "  " + std::string(79, '=');
  out.endl();
  out.put("  题目:").put(r.input.title).endl();
  WriteSummary(r, out);
  out.line(equals);
  out.endl();
  WriteStageLines(r.engine, out);
  out.endl();
  out.line(equals);
  out.line(" ");
}

void WriteCargoLoadPrinterReport(const CargoLoadResult& r, core::Report& out) {
  if (r.outcome != CargoLoadOutcome::kOptimal) return;
  out.put("  题目:").put(r.input.title).endl();
  WriteSummary(r, out);
  // The printer's rules differ from the screen's: 75 and then 76 equals signs, with no leading
  // spaces.
  out.line(std::string(75, '='));
  WriteStageLines(r.engine, out);
  out.line(std::string(76, '='));
  // endDoc closes the printed document after the closing rule.
  out.endDoc();
}

}  // namespace dp
