/*
 * Turns a solved VehResult into the results screen. WriteVehReport sets bold, then either prints
 * the refused box's message alone or writes the head (title, distance table, demands, capacity),
 * the savings table for small n, a results heading, each route's line and one red line per
 * customer no vehicle can carry. WriteSavingsRows is the only helper used outside this file.
 */
#include "transport/vehsched_report.h"

#include "core/box_limits.h"
#include "core/number_box.h"
#include "core/number_text.h"

namespace transport {

namespace {

// The savings table is written only for n below this, so for n = 11..20 it is left out.
constexpr int kSavingsTableBelow = 11;

void WriteHead(const VehResult& r, core::Report& out) {
  const int n = r.n;
  out.endl();
  out.put("  标题:")
      .put(core::BoxText(r.input.cells, kVehTitleBox))
      .put("   结点之间的距离数据:")
      .endl();
  out.line("  ┌---┰-----------------------------------------------------------");
  out.put("  ｜").put("   ｜").put(" 0  ").put("  ");
  for (int k = 1; k < n; ++k) out.numInt(k).put("   ");
  out.endl();
  out.put("  ├")
      .put("---")
      .put("┼")
      .put("-----------------------------------------------------------")
      .endl();
  // Rows start at customer 1, but each prints all n columns 0..n-1 of the mirrored table, so cells
  // above the diagonal show too.
  for (int i = 1; i < n; ++i) {
    out.put("  ｜").numInt(i).put("｜");
    for (int j = 0; j < n; ++j) out.numSingle(r.distance[i][j]).put("  ");
    out.endl();
  }
  out.line("  └---┴-----------------------------------------------------------");
  out.put("  货运量:");
  for (int k = 1; k < n; ++k) out.numSingle(r.demand[k]);
  out.put("  V    载重量:").numSingle(r.capacity).endl();
}

void WriteSavings(const VehResult& r, core::Report& out) {
  out.line("    ==========================  节约值  ============================");
  WriteSavingsRows(r.savings, r.n, out);
  out.endl();
}

void WriteRoute(const VehRoute& route, core::Report& out) {
  out.put("      运行路线").numInt(route.number);
  // A lastPair route prints just its first two stops, with spaced arrows; any other route prints
  // every stop followed by an arrow.
  if (route.lastPair) {
    out.put(": 0 →").numInt(route.stops[0]).put(" →").numInt(route.stops[1]);
    out.put(" → 0          路线里程:").numSingle(route.mileage).endl();
    return;
  }
  out.put(": 0 →");
  for (const int v : route.stops) out.numInt(v).put("→");
  out.put("0  ").put("       路线里程:").numSingle(route.mileage).endl();
}

}  // namespace

void WriteSavingsRows(const std::vector<std::vector<float>>& savings, int n, core::Report& out) {
  for (int i = 1; i < n; ++i) {
    for (int j = 1; j < n; ++j) {
      // A customer has no saving with itself, so the diagonal shows stars.
      if (j == i) {
        out.put("   **");
      } else {
        out.put("   ").put(core::FormatNumber(savings[i][j], "#0#.#"));
      }
    }
    out.endl();
  }
}

void WriteVehReport(const VehResult& r, core::Report& out) {
  out.bold(true);  // the results screen prints in bold 宋体
  if (r.fault) {
    out.error(core::BoxFaultMessage(*r.fault));
    return;
  }
  WriteHead(r, out);
  if (r.n < kSavingsTableBelow) WriteSavings(r, out);
  // A lone pair that ends the savings at once stands without the heading, as for n = 3.
  const bool lonePair = r.routes.size() == 1 && r.routes[0].lastPair && r.unloadable.empty();
  // The heading is also skipped when nothing follows it: no routes and no unloadable customers.
  if (!lonePair && (!r.routes.empty() || !r.unloadable.empty())) {
    out.line("  ==========================  计算结果  ============================");
    out.endl();
  }
  for (const VehRoute& route : r.routes) WriteRoute(route, out);
  for (const int k : r.unloadable) {
    out.error("      用户" + std::to_string(k) + "的货运量" + core::NumberTextSingle(r.demand[k]) +
              "超过车载重量" + core::NumberTextSingle(r.capacity) + "，不能装车。");
  }
  out.endl();
}

}  // namespace transport
