/*
 * Prints a TourResult. A refused box or an N out of range gives a single message. Otherwise it
 * prints the data table, the route count, the best and similar routes through WriteRoute, and a
 * dashed closing line.
 */
#include "routes/tourplan_report.h"

#include <string>

namespace routes {

namespace {

void WriteRoute(const TourResult& r, const TourRoute& route, std::string_view lead,
                core::Report& out) {
  // Stations are printed after station 1. A closed tour returns to 1, and an open route ends at N,
  // which route.stations does not hold.
  out.put(lead).put("1");
  for (int station : route.stations) out.put("→ ").numInt(station);
  if (r.kind == TourKind::kClosed) {
    out.put("→ 1   路程：");
  } else {
    out.put("→ ").numInt(r.n).put("   路程：");
  }
  out.numInt(route.rounded).endl();
}

}  // namespace

void WriteTourReport(const TourResult& r, core::Report& out) {
  switch (r.outcome) {
    case TourOutcome::kRefused:
      out.error(r.fault ? core::BoxFaultMessage(*r.fault) : "数据超出程序的范围");
      return;
    case TourOutcome::kTooFew:
      out.endl().line("    站点太少，可以人工分析!");
      return;
    case TourOutcome::kTooMany:
      out.endl().line("    站点太多，运算困难!可考虑把相近的站点合并。");
      return;
    case TourOutcome::kSolved:
      break;
  }
  out.put("    原始数据： 站点个数：N=").numInt(r.n).endl();
  out.put("    各站点间的距离数据：");
  if (r.equalDirections) out.put("(往返距离或成本相等）");
  out.endl();
  for (int row = 1; row <= r.n; ++row) {
    out.put("        ");
    for (int c = 1; c <= r.n; ++c) out.num(r.dist[row][c]);
    out.endl();
  }
  out.fontSize(12).color(core::kRed);
  out.put("   可供选择的路线有").numInt(r.routeCount).put("条，寻求路程最短或成本最低的路线。");
  // Only a closed tour of 11 stations, the largest accepted, gets the wait notice.
  if (r.kind == TourKind::kClosed && r.n > 10) out.put("       请耐心等待！");
  out.endl();
  out.color(core::kBlue);
  WriteRoute(r, r.best, "    最短路线：", out);
  for (const TourRoute& route : r.similar) WriteRoute(r, route, "    相似路线：", out);
  if (r.similarNotListed > 0) {
    out.put("    另有").numInt(r.similarNotListed).put("条相似路线未列出。").endl();
  }
  // The dashes grow with N: 6 stations give 70 for a closed tour and 65 for an open one.
  const int dashes = 5 * r.n + (r.kind == TourKind::kClosed ? 40 : 35);
  out.put(std::string(dashes, '-')).put(" END").endl();
}

}  // namespace routes
