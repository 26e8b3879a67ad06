/*
 * Lays out an OldTourResult as text on a core::Report, once for the screen and once for the
 * printer copy. Both print the title, N and the distance table through PutMatrix, then the route
 * list, then the best route (and on a tie the other one) through PutRoute, with its length. The
 * list's shape and the widths of the rules of '=' depend on m and on whether the route is open or
 * closed. The screen version also reports a refused box or an N out of range.
 */
#include "routes/tourplan_route_codes_report.h"

#include <string>

#include "routes/tourplan_route_codes_method.h"

namespace routes {

namespace {

bool Open(const OldTourResult& r) { return r.kind == TourKind::kOpen; }

std::string Rule(int length) { return std::string(length, '='); }

// The route list's rules by m (4..7): screen and printer, before the result lines.
int ScreenRule(const OldTourResult& r) {
  switch (r.m) {
    // clang-format off
    case 4: return 80;
    case 5: return 90;
    case 6: return 67;
    default: return 79;
      // clang-format on
  }
}
// m = 5 and m = 7 share the width 71.
int PrinterRule(int m) {
  switch (m) {
    // clang-format off
    case 4: return 91;
    case 6: return 81;
    default: return 71;
      // clang-format on
  }
}

// "最短路径:  1-- 5 -- 4 -- 3 -- 2 -- 6 " without ending the line.
void PutRoute(const OldTourResult& r, const OldRoute& route, std::string_view lead,
              core::Report& out) {
  // The lead ends in "1--", so station 1 comes from it. A closed tour with N = 5 and code 5432
  // prints the lead, then 5, 4, 3, 2 joined by "--", then "-- 1".
  out.put(lead);
  const std::vector<int> digits = CodeDigits(route.code);
  for (size_t k = 0; k < digits.size(); ++k) {
    if (k > 0) out.put("--");
    out.numInt(digits[k]);
  }
  if (Open(r)) {
    out.put("-- ").numInt(r.n);
  } else {
    out.put("-- 1");
  }
}

void PutMatrix(const OldTourResult& r, int indent, core::Report& out) {
  // Row and column 0 of dist are unused, so the table starts at 1.
  for (int i = 1; i <= r.n; ++i) {
    out.put(std::string(indent, ' '));
    for (int j = 1; j <= r.n; ++j) out.numInt(r.dist[i][j]);
    out.endl();
  }
}

void ScreenRouteList(const OldTourResult& r, core::Report& out) {
  // The 24 routes go three to a line: a break comes before each i with i % 6 == 3 and after each i
  // with i % 6 == 5, so i = 0..2 form one line and 3..5 the next.
  if (r.m == 4) {
    out.line("   各路线计算比较").line(Rule(80));
    for (size_t i = 0; i < r.listed.size(); ++i) {
      if (i % 6 == 3) out.endl();
      for (int d : CodeDigits(r.listed[i].code)) out.numInt(d);
      out.put("L=").numInt(r.listed[i].length).zone();
      if (i % 6 == 5) out.endl();
    }
    return;
  }
  if (r.m == 5) {
    if (Open(r)) {
      out.line("=====各路线计算比较" + Rule(71));
    } else {
      out.endl().line("  各路线计算比较" + Rule(63));
    }
    // All 120 routes go six to a line. A closed tour indents each line's first route and sets the
    // font size before every route.
    for (size_t i = 0; i < r.listed.size(); ++i) {
      if (!Open(r)) {
        if (i % 6 == 0) out.put("    ");
        out.fontSize(10);
      }
      out.put(std::to_string(r.listed[i].code)).put("=").numInt(r.listed[i].length).zone();
      if (i % 6 == 5) out.endl();
    }
    return;
  }
  out.endl().line("      各路线计算比较").line(Rule(ScreenRule(r)));
  // With 720 or 5040 routes only r.listed is shown, five to a line. counter starts at 1, so the
  // break falls after the fifth route.
  int counter = 1;
  for (const OldRoute& route : r.listed) {
    out.numInt(route.code).numInt(route.length).put("  ");
    if (++counter > 5) {
      counter = 1;
      out.endl();
    }
  }
  out.endl();
}

void ScreenResultLines(const OldTourResult& r, core::Report& out) {
  const bool closedFive = !Open(r) && r.m == 5;
  if (closedFive) out.fontSize(14);
  out.line(closedFive ? "  " + Rule(78) : Rule(ScreenRule(r)));
  PutRoute(r, r.best, closedFive ? "  最短路径:  1--" : "最短路径:  1--", out);
  // With 120 routes the length stands on the best route's line and the second route follows it.
  // Otherwise the routes come first and the length follows on its own line.
  if (r.m == 5) {
    out.put("    路径长度: ").numInt(r.best.length).endl();
    if (r.tie) {
      PutRoute(r, r.second, closedFive ? "  最短路径2: 1--" : "最短路径2: 1--", out);
      out.endl();
    }
    out.endl();
    return;
  }
  out.endl();
  if (r.tie) {
    PutRoute(r, r.second, "最短路径2: 1--", out);
    out.endl();
  }
  out.put("路径长度:").numInt(r.best.length).endl();
}

}  // namespace

void WriteOldTourReport(const OldTourResult& r, core::Report& out) {
  // kRefused is a result's default outcome. Without a fault, the general out-of-range line is
  // shown.
  if (r.outcome == OldTourOutcome::kRefused) {
    out.error(r.fault ? core::BoxFaultMessage(*r.fault) : "数据超出程序的范围");
    return;
  }
  if (!Open(r)) out.endl();
  if (r.outcome == OldTourOutcome::kOutOfRange) {
    out.endl();
    out.line(Open(r) ? "    结点个数约定为：N=6,7,8或9 !!!" : "    结点个数约定为：N=5,6,7或8 !!!");
    out.line("    如果要解更多结点的路线规划问题,可运行本程序的\"求解程序\"(最多12个站点) ");
    out.line("  ");
    return;
  }
  // Both kinds get two blank lines before the title. The closed tour's first one comes before the
  // range test, so only its out-of-range screen starts with two.
  if (Open(r)) out.endl();
  out.endl();
  const std::string lead = Open(r) ? "" : "  ";
  out.put(lead + "课题名称:").put(r.title).endl();
  out.put(lead + "结点个数:N=").numInt(r.n).put("  结点间的距离(或时间)数据:  ").endl();
  PutMatrix(r, Open(r) ? 12 : 10, out);
  ScreenRouteList(r, out);
  ScreenResultLines(r, out);
  out.line("  ");
}

void WriteOldTourPrinterReport(const OldTourResult& r, core::Report& out) {
  out.put("课题名称:").put(r.title).put("   [求解方法一:穷举法]").endl();
  out.put("结点个数:N=").numInt(r.n).put("  结点间的距离(或时间)数据:  ").endl();
  PutMatrix(r, Open(r) ? 16 : 10, out);
  out.line(Open(r) ? "各条路线计算比较(序号，成本）:" : "各条路线计算比较:");
  out.line(Rule(96));
  int counter = 1;
  // Unlike the screen, m = 4 prints one route per line, with a blank line after every sixth. The
  // other m group as on the screen.
  for (size_t i = 0; i < r.listed.size(); ++i) {
    const OldRoute& route = r.listed[i];
    if (r.m == 4) {
      out.numInt(route.code).put(" L=").numInt(route.length).endl();
      if (i % 6 == 5) out.endl();
    } else if (r.m == 5) {
      out.numInt(route.code).numInt(route.length).zone();
      if (i % 6 == 5) out.endl();
    } else {
      out.numInt(route.code).numInt(route.length).put("  ");
      if (++counter > 5) {
        counter = 1;
        out.endl();
      }
    }
  }
  // With 720 or 5040 routes a part-filled last line goes on with the rule.
  out.line((!Open(r) && r.m == 5 ? "    " : "") + Rule(PrinterRule(r.m)));
  PutRoute(r, r.best, "最短路径:  1--", out);
  out.endl();
  if (r.tie) {
    PutRoute(r, r.second, "最短路径2: 1--", out);
    out.endl();
  }
  out.put("路径长度:").numInt(r.best.length).endl();
  out.endDoc();
}

}  // namespace routes
