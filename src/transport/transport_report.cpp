/*
 * Writes a TransportResult as text: the screen report through WriteTransportReport and the
 * optional printer copy through WriteTransportPrinterReport. Both use the same header, route
 * labels and no-solution lines, and both print the (M+1) × (N+1) table from r.shown. They differ
 * in the corner cell: the screen shows the demand total or the unbalanced message, the printer
 * copy the corner box as typed. TransportWantsPrinterCopy decides whether the printer copy is
 * written; once started, it is always closed with endDoc.
 */
#include "transport/transport_report.h"

#include <string>

#include "core/box_limits.h"
#include "core/cell_text.h"
#include "core/number_text.h"
#include "transport/equality_report.h"
#include "transport/label_digits.h"

namespace transport {
namespace {

using core::Report;

// A count of 0 or below gives an empty string.
std::string Repeat(int count, const std::string& piece) {
  std::string text;
  for (int k = 0; k < count; ++k) text += piece;
  return text;
}

// The screen and printer solution lines share this label, so both name routes alike.
std::string RouteLabel(const Route& route) {
  return "X(" + LabelDigits(route.i) + "-" + LabelDigits(route.j) + ")=";
}

void WriteHeader(const TransportResult& r, Report& out) {
  out.put("    原始数据: M=")
      .numInt(r.m)
      .put(" N=")
      .numInt(r.n)
      .put("    题目:")
      .put(r.input.title);
}

// The table, row by row; the corner holds the balance check. False when unbalanced.
bool WriteTable(const TransportResult& r, Report& out) {
  // Rows run to m+1 and columns to n+1, so the supplies (last column) and demands (last row) print
  // with the costs.
  for (int i = 1; i <= r.m + 1; ++i) {
    out.put("      ");
    for (int j = 1; j <= r.n + 1; ++j) {
      if (i == r.m + 1 && j == r.n + 1) {
        // An unbalanced table stops at the corner: the red ≠ line replaces the sum, and false
        // tells the caller to print nothing more.
        if (r.outcome == Outcome::kUnbalanced) {
          out.fontSize(20).color(core::kRed).endl().endl();
          out.put(UnbalancedText(r.demandTotal, r.supplyTotal)).endl();
          out.color(core::kBlack).line("  ");
          return false;
        }
        out.put("∑").numSingle(static_cast<float>(r.demandTotal)).put("  ").endl();
        continue;
      }
      out.put(r.shown[i][j] + ", ");
    }
    out.endl();
  }
  return true;
}

void WriteSolution(const TransportResult& r, Report& out) {
  out.endl();
  out.line("    最优解" + Repeat(91, "="));
  out.put("       ");
  int printed = 0;
  for (const Route& route : r.routes) {
    out.put("    " + RouteLabel(route) + core::GeneralText(route.value));
    // Six routes per line: after every sixth, a new indented line begins.
    if (++printed % 6 == 0) out.endl().put("       ");
  }
  out.endl();
  out.line("    " + Repeat(97, "-"));
  out.line("      运输总成本值: F=" + core::GeneralText(r.total));
}

// The lines of a run that reached no solution (after the data print).
void WriteNoSolution(const TransportResult& r, Report& out) {
  switch (r.outcome) {
    case Outcome::kUnbounded:
      WriteUnbounded(out);
      break;
    case Outcome::kInfeasible:
      out.error(InfeasibleText());
      break;
    case Outcome::kStepCap:
      WriteStepCap(r.cap, out);
      break;
    // kOptimal and the outcomes already handled by the caller print nothing here.
    default:
      break;
  }
}

// The demand total as a single prints it while its 7 digits hold the total, otherwise at all
// its digits: the line must show the totals the balance test compared, never "1000000 ≠
// 1000000.1" for totals 0.2 apart.
std::string DemandTotalText(double demandTotal) {
  if (core::SingleHolds(demandTotal))
    return core::NumberTextSingle(static_cast<float>(demandTotal));
  return core::NumberText(demandTotal);
}

}  // namespace

std::string UnbalancedText(double demandTotal, double supplyTotal) {
  // Only the demand side gets the single form; the supply total is always printed at all its
  // digits.
  return " 这是不平衡运输问题，请化为平衡运输问题后再求解！" + DemandTotalText(demandTotal) + " ≠" +
         core::NumberText(supplyTotal) + " 退出!";
}

std::string InfeasibleText() {
  return "供应量与需求量不能同时满足（人工变量仍在基中且大于0），无可行解，"
         "请化为平衡运输问题后再求解！";
}

std::string AssignmentNotSquareText() { return "指派问题的行数必须等于列数"; }

std::string AssignmentNotSquareText(int m, int n) {
  return AssignmentNotSquareText() + "（行数为 " + std::to_string(m) + "，列数为 " +
         std::to_string(n) + "）";
}

void WriteTransportReport(const TransportResult& r, Report& out) {
  if (r.outcome == Outcome::kRefused) {
    // A refused result without a fault gets the general out-of-range message.
    out.error(r.fault ? core::BoxFaultMessage(*r.fault) : "数据超出程序的范围，无法求解。");
    return;
  }
  // A non-square table has no data table or totals, so only the error is written.
  if (r.outcome == Outcome::kNotSquare) {
    out.error(AssignmentNotSquareText(r.m, r.n));
    return;
  }
  out.setY(600).color(core::kBlack);
  WriteHeader(r, out);
  if (r.waitLine) {
    out.color(core::kRed)
        .put("    如果站点较多，计算时间较长，请耐心等待！")
        .endl()
        .color(core::kBlack);
  }
  out.endl();
  // An unbalanced table ends the report right after its ≠ line.
  if (!WriteTable(r, out)) return;
  if (r.outcome == Outcome::kOptimal) {
    WriteSolution(r, out);
  } else {
    WriteNoSolution(r, out);
    // Only an optimal run gets the closing blank line.
    return;
  }
  out.line("  ");
}

bool TransportWantsPrinterCopy(const TransportResult& r) {
  // Infeasible, unbounded and step-capped runs are still printed; refused, non-square and
  // unbalanced ones never are.
  return r.printCopy && r.outcome != Outcome::kRefused && r.outcome != Outcome::kNotSquare &&
         r.outcome != Outcome::kUnbalanced;
}

void WriteTransportPrinterReport(const TransportResult& r, Report& out) {
  WriteHeader(r, out);
  out.endl();
  out.endl();
  for (int i = 1; i <= r.m + 1; ++i) {
    out.put("    ");
    for (int j = 1; j <= r.n + 1; ++j) {
      const bool corner = i == r.m + 1 && j == r.n + 1;
      // The printer corner shows the corner box's text as typed, not the demand total.
      out.put((corner ? r.input.boxes[CornerBox(r.m, r.n)] : r.shown[i][j]) + " , ");
    }
    out.endl();
  }
  if (r.outcome == Outcome::kOptimal) {
    out.put("题目:").put(r.input.title).endl();
    out.line(
        "======================================= 最优解 ======================================");
    // Routes print two per line, the second in the next print zone; an odd last route stands
    // alone.
    for (size_t k = 0; k < r.routes.size(); k += 2) {
      out.put("           " + RouteLabel(r.routes[k]) + core::GeneralText(r.routes[k].value));
      if (k + 1 < r.routes.size()) {
        out.zone().put(RouteLabel(r.routes[k + 1]) + core::GeneralText(r.routes[k + 1].value));
      }
      out.endl();
    }
    out.line(Repeat(86, "-"));
    out.line("运输总成本值: F=" + core::GeneralText(r.total));
  } else {
    WriteNoSolution(r, out);
  }
  out.endDoc();  // the document is always ended, so the printer releases the page
}

}  // namespace transport
