/*
 * Turns a GameResult into the Form4 report without solving anything. A refused result gets one
 * error line. Any other result first echoes the matrix and then either states the saddle point or
 * states that there is none. A note follows when payoffs were shifted, and then the unbounded or
 * step-cap notice or the column player's shares and the value.
 */
#include "decision/compstrat_report.h"

#include "core/cell_text.h"
#include "core/number_box.h"
#include "core/number_text.h"
#include "transport/equality_report.h"

namespace decision {
namespace {

using core::Report;

// Echoes each payoff from its box text, so the report shows the numbers as the user typed them.
void WriteMatrix(const GameResult& r, Report& out) {
  out.line("  ");
  out.line("读盘排表 ...........................");
  for (int i = 1; i <= r.m; ++i) {
    for (int j = 1; j <= r.n; ++j)
      out.put(core::BoxText(r.input.boxes, CompstratPayoffBox(i, j, r.n)) + " ");
    out.endl();
  }
  out.endl();
}

void WriteSaddle(const GameResult& r, Report& out) {
  out.put("此项竞争为既定竞争，甲方的既定策略为：").numInt(r.saddleRow);
  out.zone().put("       乙方的既定策略为：").numInt(r.saddleColumn).endl();
  // The saddle value is also printed from the box text of that cell, not from r.value.
  out.line("竞争值为：" +
           core::BoxText(r.input.boxes, CompstratPayoffBox(r.saddleRow, r.saddleColumn, r.n)));
  out.line("  ");
}

std::string ShareItem(const StrategyShare& s) {
  return "      X(" + core::PlainNumberText(s.column) + ")=" + core::GeneralText(s.share);
}

void WriteMixed(const GameResult& r, Report& out) {
  out.line("   ");
  out.line("题目:" + r.input.title);
  out.line(
      "================================== 乙方混合策略比例 ===================================");
  out.line("  ");
  // Two shares per line, the second in the next zone. With three rows, line one holds items 0 and
  // 1 and line two holds item 2 alone.
  for (size_t k = 0; k < r.lines.size(); k += 2) {
    out.put(ShareItem(r.lines[k]));
    if (k + 1 < r.lines.size()) out.zone().put(ShareItem(r.lines[k + 1]));
    out.endl();
  }
  out.endl();
  out.line(std::string(86, '-'));
  out.put("竞争值: F=")
      .numSingle(static_cast<float>(r.value))
      .put("（正值表示甲方胜值，负值表示乙方胜值。）")
      .endl();
  out.line("  ");
}

}  // namespace

void WriteGameReport(const GameResult& r, Report& out) {
  if (r.outcome == GameOutcome::kRefused) {
    // A refused result that carries no fault gets the general out-of-range message.
    out.error(r.fault ? core::BoxFaultMessage(*r.fault) : "数据超出程序的范围，无法求解。");
    return;
  }
  WriteMatrix(r, out);
  if (r.outcome == GameOutcome::kSaddle) {
    WriteSaddle(r, out);
    return;
  }
  out.line("此项竞争为非既定竞争，请看如下混合策略。");
  // Least payoff -2 gives shift 3, so the note reads "3".
  if (r.shift != 0) {
    out.line("（各竞争矩阵系数先加上" + core::PlainNumberText(r.shift) +
             "使其全为正数再求解，竞争值已减去此数。）");
  }
  switch (r.outcome) {
    case GameOutcome::kUnbounded:
      transport::WriteUnbounded(out);
      return;
    case GameOutcome::kStepCap:
      transport::WriteStepCap(r.cap, out);
      return;
    default:
      break;
  }
  WriteMixed(r, out);
}

}  // namespace decision
