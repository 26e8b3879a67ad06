// The limits of a profit table as INVESTALLOC keeps it, for the checker's tests: N projects
// (box 9, 0..52) of M + 1 profits each within 100 boxes, M (0..64) in box `unitsBox`, its
// range ending where the table fills the boxes; `least`: the least M that makes the table of
// use (BoxLimit::hiShareLeast), 0 for none.
#pragma once

#include <vector>

#include "core/box_limits.h"

inline std::vector<core::BoxLimit> ProfitTableLimits(int unitsBox, int least = 0) {
  using core::BoxHolds;
  return {{.box = 9, .name = "项目个数", .holds = BoxHolds::kWhole, .lo = 0, .hi = 52},
          {.box = unitsBox,
           .name = "投资总额",
           .holds = BoxHolds::kWhole,
           .lo = 0,
           .hi = 64,
           .hiShareBox = 9,
           .hiShare = 100,
           .hiShareLess = 1,
           .hiShareSaid = "利润表最多 {n} 个数",
           .hiShareLeast = least}};
}
